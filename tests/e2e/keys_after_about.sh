#!/usr/bin/env bash
# The real program in a real X server (Xvfb) with no window manager: once OK closes
# About, the main window has the keys again, and Alt+H opens its Help menu without
# anyone giving it the focus. Nothing else hands the keys back where no window manager
# runs. Two ways there: the focus left where the game put it (on About, which gives it
# to the screen's root when it closes), and the focus put on the main window from
# outside while About is open (the X server then refuses Qt's request to hand it to
# About, and the main window has it already when About closes, so no focus event comes).
#
# Usage: keys_after_about.sh PATH-TO-marvolt-wizard
set -euo pipefail

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "keys_after_about.sh: give the path of the built marvolt-wizard program (got '${program}')" >&2
  exit 1
fi

missing=()
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "keys_after_about.sh: missing ${missing[*]}; scripts/setup.sh installs them" >&2
  exit 1
fi

repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-keys.XXXXXX")
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
game_pid=

cleanup() {
  local status=$?
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  [ -z "${xvfb_pid:-}" ] || stop_xvfb  # set only once the server helper is sourced
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or time runs out.
poll() {
  local tries=$(($1 * 20))
  shift
  while [ "$tries" -gt 0 ]; do
    "$@" && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}

source "$repo/tests/common/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "no X server could be started"

env -u SESSION_MANAGER -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program" >"$work/program.log" 2>&1 &
game_pid=$!

windows_named() { xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null || true; }
visible_count() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }
shown() { [ -n "$(windows_named "$1")" ]; }
gone() { ! shown "$1"; }
more_than() { [ "$(visible_count)" -gt "$1" ]; }
no_more_than() { [ "$(visible_count)" -le "$1" ]; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus_stays() {
  xdotool windowfocus --sync "$1" 2>/dev/null || return 1
  sleep 0.2
  focused "$1"
}

poll 20 shown "The Marvolt Wizard" || fail "the main window did not appear"
main=$(windows_named "The Marvolt Wizard")
# With no window manager a window has the keys only when someone gives them to it.
xdotool windowfocus --sync "$main"

for focus_while_open in no yes; do
  what="the focus moved onto the main window while About was open: $focus_while_open"
  before=$(visible_count)
  xdotool key alt+h
  poll 5 more_than "$before" || fail "Alt+H opened no menu before About ($what)"
  xdotool key a
  poll 5 shown "About The Marvolt Wizard" || fail "Help, About did not open About ($what)"
  about=$(windows_named "About The Marvolt Wizard")
  if [ "$focus_while_open" = yes ]; then
    # Qt hands the focus on to About with the time of the last event it has seen, which
    # the X server takes if that is later than our focus: focus again until it stays.
    poll 5 focus_stays "$main" || fail "the focus put on the main window did not stay there ($what)"
  fi
  # OK, 1200,5160 1575 x 495 twips: its centre is at 132,360 in About's client area.
  xdotool mousemove --window "$about" 132 360 click 1
  poll 5 gone "About The Marvolt Wizard" || fail "OK did not close About ($what)"
  # No one gives the main window the focus now: the game must have taken it back.
  before=$(visible_count)
  xdotool key alt+h
  poll 5 more_than "$before" || fail "after About, Alt+H opened no menu ($what)"
  # Escape closes the menu and the second leaves the menu bar, whose own keys would
  # open a menu even without the focus.
  xdotool key Escape
  poll 5 no_more_than "$before" || fail "Escape did not close the Help menu ($what)"
  xdotool key Escape
done
echo "no window manager: after About the main window has the keys, its focus left alone or put on it from outside"
