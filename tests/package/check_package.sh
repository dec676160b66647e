#!/usr/bin/env bash
# The Debian package as a player gets it: built by scripts/package.sh from the
# committed tree without its tests (nocheck), its debian/ formatted by wrap-and-sort
# -ast, clean for lintian (pedantic, information included), holding the program in
# /usr/games with its launcher, AppStream entry, icons, manual pages in every
# language the game speaks, upstream changelog and copyright; the program unpacked
# from it starts under Xvfb and maps its window; and its autopkgtest passes against
# the package installed by apt. Nothing is installed into the machine: the package
# is unpacked into a scratch folder, and installed only in a throwaway root
# (tests/package/autopkgtest.sh).
#
# Usage: tests/package/check_package.sh
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
app_id=org.marvolt.MarvoltWizard
work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-package-test.XXXXXX")
mkdir -m 700 "$work/runtime"
game_pid=
xvfb_pid=

cleanup() {
  local status=$?
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  [ -z "$xvfb_pid" ] || stop_xvfb
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Every problem is reported, then the run fails.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
give_up() {
  echo "FAIL: $*" >&2
  exit 1
}

# ---- The build ----

echo "Building the package (nocheck)..."
if ! DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" \
     "$repo/scripts/package.sh" "$work/dist" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  give_up "scripts/package.sh failed"
fi
deb=$(tail -n 1 "$work/build.log")
[ -f "$deb" ] || give_up "scripts/package.sh printed '$deb', which is no file"
case ${deb##*/} in
  marvolt-wizard_*_*.deb) ;;
  *) fail "the package is named ${deb##*/}, not marvolt-wizard_VERSION_ARCH.deb" ;;
esac
changes=${deb%.deb}.changes
[ -f "$changes" ] || give_up "no ${changes##*/} beside the package"
echo "Built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# ---- debian/ as Debian's tools format it ----

if ! out=$(cd "$repo" && wrap-and-sort -ast --dry-run 2>&1) || [ -n "$out" ]; then
  fail "wrap-and-sort -ast would change: $out"
fi

# ---- lintian ----

# The .changes names the source package (.dsc) and the binary packages. One tag is
# allowed: the first upload of a new package closes no ITP bug here.
status=0
report=$(lintian -I --pedantic --fail-on error,warning \
                 --suppress-tags initial-upload-closes-no-bugs "$changes" 2>&1) || status=$?
issues=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
if [ "$status" -ne 0 ] || [ -n "$issues" ]; then
  fail "lintian (status $status): ${issues:-$report}"
fi

# ---- What the package holds ----

listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
expected=(
  ./usr/games/marvolt-wizard
  ./usr/share/applications/$app_id.desktop
  ./usr/share/metainfo/$app_id.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
  ./usr/share/man/man6/marvolt-wizard.6.gz
  ./usr/share/doc/marvolt-wizard/changelog.gz
  ./usr/share/doc/marvolt-wizard/copyright
)
# The translated pages: English's own translation file holds only its plural forms,
# and its page is the one above.
for ts in "$repo"/i18n/marvolt_*.ts; do
  lang=${ts##*/marvolt_}
  lang=${lang%.ts}
  [ "$lang" = en ] || expected+=("./usr/share/man/$lang/man6/marvolt-wizard.6.gz")
done
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "the package lacks ${path#.}"
done
# The program is a player's command in /usr/games, not in /usr/bin.
grep -q '^\./usr/bin/' <<<"$listing" && fail "the package puts files in /usr/bin: $(grep '^\./usr/bin/' <<<"$listing")"

# ---- The program, unpacked, starts and maps its window ----

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/games/marvolt-wizard
[ -x "$program" ] || give_up "/usr/games/marvolt-wizard is not an executable in the package"

source "$repo/tests/common/xvfb.sh"
start_xvfb "$work/xvfb.log" || give_up "no X server could be started ($(tail -n 3 "$work/xvfb.log" 2>/dev/null))"

# English titles, whatever the desktop's language.
env -u SESSION_MANAGER -u WAYLAND_DISPLAY LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    "$program" >"$work/program.log" 2>&1 &
game_pid=$!

main=
for _ in $(seq 1 400); do  # 20 s
  main=$(xdotool search --onlyvisible --pid "$game_pid" --name '^The Marvolt Wizard$' 2>/dev/null | head -n 1 || true)
  [ -n "$main" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$main" ]; then
  fail "the unpacked program mapped no window \"The Marvolt Wizard\"; its output: $(cat "$work/program.log")"
elif ! xwininfo -id "$main" | grep -q 'Map State: IsViewable'; then
  fail "the main window $main is not viewable"
else
  echo "The unpacked program mapped its main window ($main)"
fi

# A termination signal ends it through its event loop, with status 0.
if kill -0 "$game_pid" 2>/dev/null; then
  kill -TERM "$game_pid"
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
else
  fail "the program ended on its own; its output: $(cat "$work/program.log")"
fi

# ---- The autopkgtest, against the package installed by apt in a throwaway root ----

echo "Running the autopkgtest in a throwaway Debian root..."
started=$(date +%s)
if "$repo/tests/package/autopkgtest.sh" "$changes" "$work/autopkgtest.log"; then
  echo "autopkgtest passed ($(( $(date +%s) - started )) s): $(grep -E '^[a-z-]+ +PASS' "$work/autopkgtest.log" | sort -u | tr -s ' ' | paste -sd ';')"
else
  tail -n 40 "$work/autopkgtest.log" >&2
  fail "the autopkgtest failed"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) with the package" >&2
  exit 1
fi
echo "the package is complete, lintian-clean, its program starts and its autopkgtest passes"
