#!/usr/bin/env bash
# Runs a screen-reader session of The Marvolt Wizard: an X server of its own (Xvfb),
# a private D-Bus session with the AT-SPI bus, and in it play_by_keys.py, which starts
# the game (and Orca, when asked), plays a whole game by keys and checks what a screen
# reader hears.
#
# Usage: session.sh PATH-TO-marvolt-wizard [--orca LOG] [--speech OUT] [--linger] [--coach]
#   --orca LOG    also runs Orca 43 with its debug log in LOG and checks its speech
#   --speech OUT  writes the speech Orca logged, one utterance a line, to OUT
#   --linger      keeps How to Play and About open two seconds, for Orca to read
#   --coach       plays with Game, Coach on and checks what the Coach window says
set -euo pipefail

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "session.sh: give the path of the built marvolt-wizard program (got '${program}')" >&2
  exit 1
fi
shift
here=$(cd "$(dirname "$0")" && pwd)

missing=()
for tool in Xvfb xdotool xdpyinfo dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
if [ ${#missing[@]} -gt 0 ]; then
  echo "session.sh: missing ${missing[*]}; scripts/setup.sh installs them" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-reader.XXXXXX")
cleanup() {
  local status=$?
  [ -z "${xvfb_pid:-}" ] || stop_xvfb  # set only once the server helper is sourced
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

source "$here/../common/xvfb.sh"
start_xvfb "$work/xvfb.log" || true
[ -n "$display" ] || { echo "session.sh: no X server could be started" >&2; exit 1; }

# A home and runtime folder of the session's own, so no settings of the machine's
# user (Orca's, dconf's) take part, and no sound server is found; the game speaks
# English, the language whose texts the player checks.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u PULSE_SERVER -u LANGUAGE -u LC_ALL \
    -u LC_MESSAGES LANG=C.UTF-8 DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    dbus-run-session -- /usr/bin/python3 "$here/play_by_keys.py" "$program" --work "$work" "$@"
