# shellcheck shell=bash
# An X server of our own (Xvfb) on a free display, for the scripts that run the real
# program: the end-to-end test, the screen-reader test and the measuring scripts.
# Source it; then `start_xvfb LOG` starts the server, writing its output to LOG, and
# sets xvfb_pid and display and exports DISPLAY, or returns 1. `stop_xvfb` ends it.

xvfb_pid=
display=

# Xvfb takes a display by its lock file, atomically: ours is up when the lock names it
# and the server answers. 0: up; 1: not yet; 2: another server has it, or ours died.
xvfb_is_up() {
  local holder=
  kill -0 "$xvfb_pid" 2>/dev/null || return 2
  [ -S "/tmp/.X11-unix/X$1" ] || return 1
  { read -r holder <"/tmp/.X$1-lock"; } 2>/dev/null || return 1
  [ "$holder" = "$xvfb_pid" ] || return 2
  xdpyinfo -display ":$1" >/dev/null 2>&1
}

start_xvfb() {
  local log=${1:-/dev/null} n status _ _try
  for _try in $(seq 1 30); do
    n=$((100 + RANDOM % 800))
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    # -noreset: by default the server resets when its last client leaves, and a program
    # that connects during that reset is refused (seen between two starts of the game).
    Xvfb ":$n" -nolisten tcp -noreset -screen 0 1280x1024x24 >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 200); do  # 10 s
      status=0
      xvfb_is_up "$n" || status=$?
      if [ "$status" -eq 0 ]; then
        display=:$n
        export DISPLAY=$display
        return 0
      fi
      [ "$status" -eq 2 ] && break
      sleep 0.05
    done
    # Another run took this display, or ours never came up: stop ours and try another.
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  return 1
}

# Ends the server that start_xvfb started, if it still runs.
stop_xvfb() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
}
