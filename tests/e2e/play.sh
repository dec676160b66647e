#!/usr/bin/env bash
# The real program in a real X server (Xvfb) under a real window manager (openbox),
# played as a player would with xdotool: the main window comes up at its size and
# place, Help, About holds up a click on Roll until its OK, F1 opens How to Play, Help,
# Scoring opens Scoring, Game, Exit brings up the closing window, and its Exit button,
# clicked with the mouse, ends the program with status 0 while How to Play is still
# open. Every window asks the window manager for the boxes of its design
# (_MOTIF_WM_HINTS) and gets the actions that follow from them
# (_NET_WM_ALLOWED_ACTIONS); a close request (Alt+F4) closes Scoring, brings up the
# closing window from the main window, and changes nothing in About or the closing
# window.
#
# Usage: play.sh PATH-TO-marvolt-wizard
# A screenshot is taken at every step; on failure (or with MARVOLT_E2E_KEEP=1) they are
# kept under artifacts/e2e/ in the repository.
set -euo pipefail

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "play.sh: give the path of the built marvolt-wizard program (got '${program}')" >&2
  exit 1
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

missing=()
for tool in Xvfb openbox xdotool xprop xwininfo xdpyinfo import convert; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "play.sh: missing ${missing[*]}; scripts/setup.sh installs them" \
       "(Debian packages xvfb, openbox, xdotool, x11-utils, imagemagick)" >&2
  exit 1
fi

repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-e2e.XXXXXX")
shots=$work/shots
mkdir -p "$shots" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"

display=
xvfb_pid=
wm_pid=
game_pid=
step=0

# Ends what this run started, by its own process ids, whatever happened.
cleanup() {
  local status=$?
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  [ -z "${xvfb_pid:-}" ] || stop_xvfb  # set only once the server helper is sourced
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Screenshots come from ImageMagick's import: xwd -root shows a Qt window that was
# mapped over another one as black here, though the window is painted.
shot() {
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")
  if [ -n "$display" ]; then
    import -display "$display" -window root "$file" 2>/dev/null || true
  fi
}

# Copies the screenshots and logs of this run to its own folder under artifacts/e2e/.
keep_artifacts() {
  local keep
  keep=$repo/artifacts/e2e/$(date +%Y%m%d-%H%M%S)-$$
  mkdir -p "$keep"
  cp "$shots"/*.png "$keep"/ 2>/dev/null || true
  [ -f "$work/program.log" ] && cp "$work/program.log" "$keep"/
  [ -f "$work/xvfb.log" ] && cp "$work/xvfb.log" "$keep"/
  [ -f "$work/openbox.log" ] && cp "$work/openbox.log" "$keep"/
  echo "Screenshots and logs kept in $keep" >&2
}

fail() {
  echo "FAIL: $*" >&2
  shot failure
  if [ -s "$work/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  keep_artifacts
  exit 1
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds or time runs out,
# or until it answers 3: no use waiting.
poll() {
  local tries=$(($1 * 20)) status
  shift
  while [ "$tries" -gt 0 ]; do
    status=0
    "$@" || status=$?
    [ "$status" -eq 0 ] && return 0
    [ "$status" -eq 3 ] && return 1
    sleep 0.05
    tries=$((tries - 1))
  done
  return 1
}

# ---- An X server of our own on a free display ----

source "$repo/tests/common/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "no X server could be started (Xvfb's last words: $(tail -n 3 "$work/xvfb.log" 2>/dev/null))"
export DISPLAY=$display
echo "Xvfb on $DISPLAY"

# ---- A window manager on it, as on a player's desktop ----

# openbox with Debian's own settings (focus to new windows, Alt+F4 closes), none of the
# machine user's: its home is ours.
# It names itself the window manager (_NET_SUPPORTING_WM_CHECK) early in its start, and
# a window mapped between then and its main loop is never managed, so never shown; its
# --startup command runs once it is ready.
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  openbox --sm-disable --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_up() {
  kill -0 "$wm_pid" 2>/dev/null || return 3
  [ -e "$work/openbox-ready" ]
}
poll 10 wm_up || fail "openbox did not come up ($(tail -n 3 "$work/openbox.log" 2>/dev/null))"
echo "openbox $(openbox --version | head -n 1 | awk '{print $2}') manages $DISPLAY"

# ---- Helpers that look at the program's windows ----

# The visible windows of the program whose caption is exactly $1.
windows_named() {
  xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null || true
}
visible_count() {
  xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l
}
# WIDTH HEIGHT X Y of a window's client area, from the X server.
geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h, x, y }'
}
# X,Y of a window's frame, its outer corner: where the program placed the window. The
# window manager puts its title bar and border around the client area.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p' | tr -d ' '; }
framed() { [ -n "$(frame_extents "$1")" ]; }
frame_place() {
  local left top cx cy
  poll 5 framed "$1" || fail "openbox put no frame around window $1"
  IFS=, read -r left _ top _ <<<"$(frame_extents "$1")"
  read -r _ _ cx cy < <(geometry "$1")
  echo "$((cx - left)),$((cy - top))"
}

# The boxes a window asks for, and the actions openbox then allows it. _MOTIF_WM_HINTS
# is flags, functions, decorations: flag 1 marks the functions given, flag 2 the
# decorations (unmarked: all); function bits 1 all, 2 resize, 4 move, 8 minimize,
# 16 maximize, 32 close; decoration bits 1 all, 16 system menu and icon, 32 minimize
# box, 64 maximize box. openbox keeps its close, minimize and maximize boxes on every
# window with a title bar whatever the functions say, so for a window without a control
# box it is the request that is checked, and what openbox makes of the border.
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/^.* = //p'; }
has_actions() { [ -n "$(allowed_actions "$1")" ]; }
check_decorations() {  # ID WHAT BOXES(control-box|none) BORDER(sizable|fixed)
  local hints flags functions decorations actions action
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/^.* = //p' | tr -d ' ')
  [ -n "$hints" ] || fail "$2 sets no _MOTIF_WM_HINTS"
  IFS=, read -r flags functions decorations _ <<<"$hints"
  flags=$((flags)) functions=$((functions)) decorations=$((decorations))
  poll 5 has_actions "$1" || fail "openbox set no _NET_WM_ALLOWED_ACTIONS on $2"
  actions=" $(allowed_actions "$1" | tr -d ',') "
  has() { [[ $actions == *" _NET_WM_ACTION_$1 "* ]]; }
  echo "$2: _MOTIF_WM_HINTS $hints; openbox allows$(echo "$actions" | sed 's/_NET_WM_ACTION_//g; s/_OB_WM_ACTION_//g')"
  if [ "$3" = control-box ]; then
    if ((flags & 1)) && ! ((functions & 1)) && (((functions & 56) != 56)); then
      fail "$2 does not ask for minimize, maximize and close ($hints)"
    fi
    if ((flags & 2)) && ! ((decorations & 1)) && (((decorations & 112) != 112)); then
      fail "$2 does not ask for its system menu, minimize and maximize boxes ($hints)"
    fi
    for action in CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT MOVE RESIZE; do
      has "$action" || fail "$2 is not allowed $action ($actions)"
    done
  else
    ((flags & 1)) && ! ((functions & 1)) && ! ((functions & 56)) ||
      fail "$2 asks for a minimize, maximize or close function ($hints)"
    if ((flags & 2)) && (((decorations & 1) || (decorations & 112))); then
      fail "$2 asks for a system menu, minimize or maximize box ($hints)"
    fi
    has MOVE || fail "$2 cannot be moved ($actions)"
  fi
  if [ "$4" = sizable ]; then
    has RESIZE || fail "$2 is not sizable ($actions)"
  else
    ! has RESIZE && ! has MAXIMIZE_HORZ && ! has MAXIMIZE_VERT || fail "$2 is sizable ($actions)"
  fi
}

# A close request from the window manager, as Alt+F4 makes one, to window $1.
close_request() {
  focus "$1"
  xdotool key alt+F4
}
# A close request that must change nothing: the window is still shown a second later.
expect_close_refused() {  # ID TITLE WHAT
  close_request "$1"
  sleep 1
  windows_named "$2" | grep -qxF "$1" || fail "a close request closed $3"
}

# The colour of the screen's pixel at X Y, as "r,g,b", from a fresh picture of the screen.
pixel() {
  import -display "$display" -window root -crop "1x1+$1+$2" \
         -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
# The window may still be painting when it maps: give it a moment.
expect_pixel() {  # X Y R,G,B WHAT
  poll 5 pixel_is "$1" "$2" "$3" || fail "$4: the pixel at $1,$2 is $(pixel "$1" "$2"), expected $3"
}
# A fingerprint of the screen's pixels in the box W H X Y.
region() {
  import -display "$display" -window root -crop "${1}x${2}+${3}+${4}" +repage -format '%#' info: 2>/dev/null
}
region_differs() { [ "$(region "$1" "$2" "$3" "$4")" != "$5" ]; }
gone() { [ -z "$(windows_named "$1")" ]; }

# Gives a window the keyboard, asking the window manager as a pager does.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  poll 5 has_focus "$1" || fail "window $1 does not take the focus"
}
# Alt+LETTER opens a menu of the main window; waits until its popup shows.
open_menu() {
  local before
  before=$(visible_count)
  more_than() { [ "$(visible_count)" -gt "$1" ]; }
  xdotool key "alt+$1"
  poll 5 more_than "$before" || fail "Alt+$1 opened no menu"
}
# One visible window named $1 other than the windows $2...: its id in $found.
found=
one_new_window() {
  game_alive || return 3
  found=$(windows_named "$1" | grep -vxF -f <(printf '%s\n' "${@:2}") || true)
  [ -n "$found" ] && [ "$(printf '%s\n' "$found" | wc -l)" -eq 1 ]
}
# Waits for that window and prints its id; gives up at once if the program ends.
await_window() {
  poll 20 one_new_window "$@" || return 1
  printf '%s\n' "$found"
}
# True while the program runs: not yet reaped, and no zombie.
game_alive() {
  local stat
  stat=$(cat "/proc/$game_pid/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# ---- The game ----

env -u SESSION_MANAGER -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program" >"$work/program.log" 2>&1 &
game_pid=$!

main=$(await_window "The Marvolt Wizard") || fail "the main window \"The Marvolt Wizard\" did not appear"
read -r w h x y < <(geometry "$main")
menu_bar=$((h - 562))
echo "Main window $main: ${w} x ${h} at $x,$y (client area 573 x 562 below a menu bar ${menu_bar} high)"
[ "$w" -eq 573 ] || fail "the main window is $w wide, expected 573"
# The client area is 562 high below the menu bar, whose height is the style's: 15 to 40.
if [ "$menu_bar" -lt 15 ] || [ "$menu_bar" -gt 40 ]; then
  fail "the main window is $h high: that leaves a menu bar of $menu_bar above a client area of 562"
fi
place=$(frame_place "$main")
[ "$place" = "114,43" ] || fail "the main window is at $place, expected 114,43"
check_decorations "$main" "the main window" control-box sizable
# The grey of the left half, beside the wizard, and the white score box.
expect_pixel $((x + 20)) $((y + menu_bar + 200)) 192,192,192 "the main window's background"
expect_pixel $((x + 164)) $((y + menu_bar + 300)) 255,255,255 "the score box"
shot main-window

# About holds up the main window: a click on Roll does nothing until OK.
focus "$main"
open_menu h
xdotool key a
about=$(await_window "About The Marvolt Wizard") || fail "Help, About did not open \"About The Marvolt Wizard\""
read -r w h ax ay < <(geometry "$about")
[ "$w x $h" = "258 x 388" ] || fail "About is $w x $h, expected 258 x 388"
place=$(frame_place "$about")
[ "$place" = "338,105" ] || fail "About is at $place, expected 338,105"
expect_pixel $((ax + 5)) $((ay + 5)) 255,255,255 "About's background"
shot about
check_decorations "$about" "About" none fixed
expect_close_refused "$about" "About The Marvolt Wizard" "About"
read -r w h x y < <(geometry "$main")
# The Roll button and the dice, left of the About window.
left_top=$(region 210 40 "$x" $((y + menu_bar + 4)))
# cmdRoll, 600,120 2175 x 495 twips: its centre is at 112,24 in the client area.
xdotool mousemove --window "$main" 112 $((menu_bar + 24)) click 1
# OK, 1200,5160 1575 x 495 twips: its centre is at 132,360. Once About is gone, the
# click on Roll before it has been dealt with too.
xdotool mousemove --window "$about" 132 360 click 1
poll 10 gone "About The Marvolt Wizard" || fail "OK did not close About"
shot about-closed
[ "$(region 210 40 "$x" $((y + menu_bar + 4)))" = "$left_top" ] ||
  fail "the dice rolled on a click made while About was open"
# lblInstructions, 840,4920 3015 x 975 twips, changes once a roll is over.
instructions=$(region 201 65 $((x + 56)) $((y + menu_bar + 328)))
# Now the same click rolls: Roll goes grey at once, and the roll is over when the
# instructions change.
xdotool mousemove --window "$main" 112 $((menu_bar + 24)) click 1
poll 10 region_differs 210 40 "$x" $((y + menu_bar + 4)) "$left_top" ||
  fail "a click on Roll after About did not roll"
poll 10 region_differs 201 65 $((x + 56)) $((y + menu_bar + 328)) "$instructions" ||
  fail "the roll after About never ended"
shot rolled

focus "$main"
xdotool key F1
help=$(await_window "Playing The Marvolt Wizard") || fail "F1 did not open \"Playing The Marvolt Wizard\""
read -r w h x y < <(geometry "$help")
[ "$w x $h" = "340 x 420" ] || fail "How to Play is $w x $h, expected 340 x 420"
expect_pixel $((x + 5)) $((y + 410)) 128,255,255 "How to Play's background"
shot how-to-play
check_decorations "$help" "How to Play" control-box sizable

focus "$main"
open_menu h
shot help-menu
xdotool key s
score=$(await_window "Scoring") || fail "Help, Scoring did not open \"Scoring\""
read -r w h x y < <(geometry "$score")
[ "$w x $h" = "446 x 338" ] || fail "Scoring is $w x $h, expected 446 x 338"
expect_pixel $((x + 5)) $((y + 330)) 255,255,128 "Scoring's background"
shot scoring
check_decorations "$score" "Scoring" control-box sizable

# C opens the Coach window beside the main window, inside the screen, without taking
# the keys from the game; Escape there gives them back; C again closes it.
focus "$main"
xdotool key c
coach=$(await_window "Coach") || fail "C did not open the Coach window"
poll 5 framed "$coach" || fail "openbox put no frame around the Coach window"
shot coach
check_decorations "$coach" "the Coach window" control-box sizable
has_focus "$main" || fail "the Coach window took the keys from the game as it opened"
frame_box() {  # LEFT TOP RIGHT BOTTOM of a window's frame, edges included
  local left right top bottom w h cx cy
  IFS=, read -r left right top bottom <<<"$(frame_extents "$1")"
  read -r w h cx cy < <(geometry "$1")
  echo "$((cx - left)) $((cy - top)) $((cx + w + right - 1)) $((cy + h + bottom - 1))"
}
read -r cl ct cr cb < <(frame_box "$coach")
read -r ml mt mr mb < <(frame_box "$main")
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
echo "Coach window frame $cl,$ct to $cr,$cb; the main window's $ml,$mt to $mr,$mb; screen $screen_w x $screen_h"
[ "$cl" -ge 0 ] && [ "$ct" -ge 0 ] && [ "$cr" -lt "$screen_w" ] && [ "$cb" -lt "$screen_h" ] ||
  fail "the Coach window is not inside the screen"
[ "$cl" -gt "$mr" ] || [ "$cr" -lt "$ml" ] || fail "the Coach window lies over the main window"
focus "$coach"
xdotool key Escape
poll 5 has_focus "$main" || fail "Escape in the Coach window did not give the keys back to the game"
[ -n "$(windows_named "Coach")" ] || fail "Escape closed the Coach window"
xdotool key c
poll 10 gone "Coach" || fail "C again did not close the Coach window"

focus "$main"
open_menu g
shot game-menu
xdotool key x
closing=$(await_window "The Marvolt Wizard" "$main") || fail "Game, Exit did not bring up the closing window"
main_gone() { ! windows_named "The Marvolt Wizard" | grep -qxF "$main"; }
poll 10 main_gone ||
  fail "the main window is still shown beside the closing window"
read -r w h x y < <(geometry "$closing")
echo "Closing window $closing: ${w} x ${h} at $x,$y"
[ "$w x $h" = "446 x 396" ] || fail "the closing window is $w x $h, expected 446 x 396"
place=$(frame_place "$closing")
[ "$place" = "190,101" ] || fail "the closing window is at $place, expected 190,101"
expect_pixel $((x + 5)) $((y + 5)) 255,255,255 "the closing window's background"
expect_pixel $((x + 420)) $((y + 340)) 192,255,255 "the closing window's notice"
shot closing-window
[ -n "$(windows_named "Playing The Marvolt Wizard")" ] || fail "How to Play closed with the game"
[ -n "$(windows_named "Scoring")" ] || fail "Scoring closed with the game"
check_decorations "$closing" "the closing window" none sizable
# Leaving is only by its buttons; a close request that arrives anyway changes nothing.
expect_close_refused "$closing" "The Marvolt Wizard" "the closing window"
# Scoring closes on a close request, as by its close box.
close_request "$score"
poll 10 gone "Scoring" || fail "a close request did not close Scoring"
shot scoring-closed

# E&xit at 3360,5280 twips, 2055 x 495: its centre is at 292,368 in the client area.
xdotool mousemove --window "$closing" 292 368 click 1
poll 20 eval '! game_alive' || fail "the program still runs after Exit in the closing window"
shot after-exit
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status, expected 0"

# A termination signal (the session ending, a shutdown) ends the program cleanly too.
env -u SESSION_MANAGER -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$program" >>"$work/program.log" 2>&1 &
game_pid=$!
main=$(await_window "The Marvolt Wizard") || fail "the main window did not appear a second time"
# A close request to the main window does what its close box does: the closing window.
close_request "$main"
closing=$(await_window "The Marvolt Wizard" "$main") || fail "a close request to the main window did not bring up the closing window"
poll 10 main_gone || fail "the main window is still shown after a close request"
shot closed-by-request
kill -TERM "$game_pid"
poll 20 eval '! game_alive' || fail "the program still runs after SIGTERM"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "after SIGTERM the program ended with status $status, expected 0"

if [ "${MARVOLT_E2E_KEEP:-}" = 1 ]; then keep_artifacts; fi
echo "end to end under openbox: the main window, About holding up Roll, How to Play by F1," \
     "Scoring from the Help menu, the Coach window by C beside it and Escape back, Game, Exit to the closing window and its Exit with status 0;" \
     "the six windows' decorations; close requests; SIGTERM ends it with status 0"
