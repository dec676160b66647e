#!/usr/bin/env bash
# Installs a built tree into a scratch root under /usr, as a distribution
# package would, and checks that a desktop finds the game there: a valid
# launcher and AppStream entry, the icons at their sizes, the program itself
# and its manual page in every language the game speaks.
#
#   check_install.sh CMAKE BUILD_DIR RENDER_ICON [BINDIR [MANDIR]]
#
# BINDIR and MANDIR are the build's CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_MANDIR,
# relative to the prefix or absolute (bin and share/man unless given; a Debian
# package puts the program in games).
set -euo pipefail

cmake=$1
build_dir=$2
render_icon=$3
bindir=${4:-bin}
mandir=${5:-share/man}
app_id=org.marvolt.MarvoltWizard
icon_sizes=(16 32 48 64 128 256)

scratch=$(mktemp -d)
stage=$scratch/root
# cmake --install overwrites the build directory's record of what it
# installed, which is what uninstalling a real installation goes by: keep it.
manifest=$build_dir/install_manifest.txt
if [ -f "$manifest" ]; then cp -p "$manifest" "$scratch/"; fi
restore() {
  if [ -f "$scratch/install_manifest.txt" ]; then
    mv "$scratch/install_manifest.txt" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$scratch"
}
trap restore EXIT

DESTDIR="$stage" "$cmake" --install "$build_dir" --prefix /usr >/dev/null
root=$stage/usr
desktop=$root/share/applications/$app_id.desktop
metainfo=$root/share/metainfo/$app_id.metainfo.xml

# Every problem is reported, not just the first.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for f in "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "${f#"$stage"} is not installed"
done

# Some versions of both validators exit 0 on warnings, so any message counts.
if [ -f "$desktop" ]; then
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate: $out"
  fi

  # The launcher's keys, read from its [Desktop Entry] group only.
  entry() {
    awk -v key="$1" '
      /^\[/ { in_entry = ($0 == "[Desktop Entry]"); next }
      in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$desktop"
  }
  case ";$(entry Categories);" in
    *";Game;"*) ;;
    *) fail "Categories lacks Game: $(entry Categories)" ;;
  esac
  # The launcher must name the files installed beside it.
  exec_name=$(entry Exec)
  exec_name=${exec_name%% *}
  [ "$exec_name" = marvolt-wizard ] || fail "Exec runs '$exec_name', not marvolt-wizard"
  [ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)', not $app_id"
fi

# Every language the game speaks names and describes it in the launcher and
# the software centre too (English's own file holds only its plural forms: the
# launcher's English is its untranslated text).
languages=()
for ts in "$(dirname "$0")"/../i18n/marvolt_*.ts; do
  [ -f "$ts" ] || continue
  ts=${ts##*/marvolt_}
  [ "${ts%.ts}" = en ] && continue
  languages+=("${ts%.ts}")
done
for lang in "${languages[@]}"; do
  if [ -f "$desktop" ]; then
    for key in Name Comment; do
      [ -n "$(entry "$key[$lang]")" ] || fail "the launcher has no $key[$lang]"
    done
  fi
  if [ -f "$metainfo" ]; then
    for tag in name summary; do
      grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "the AppStream entry has no $tag in $lang"
    done
  fi
done

# Pedantic, but the id is the game's reverse-DNS name with its capitals, which
# the desktop file's name and the running program's desktop file name must
# share; AppStream only frowns on capitals at pedantic level.
appstream() {
  local status=0 out issues
  out=$(appstreamcli "$@" --no-net --pedantic 2>&1) || status=$?
  issues=$(grep -E '^ *[EWIP]: ' <<<"$out" | grep -v ': cid-contains-uppercase-letter ' || true)
  if [ "$status" -ne 0 ] || [ -n "$issues" ]; then
    fail "appstreamcli $1: ${issues:-$out}"
  fi
}
if [ -f "$metainfo" ]; then
  appstream validate "$metainfo"
  # The whole tree: the launchable must name the installed launcher.
  appstream validate-tree "$stage"
fi

icons=$root/share/icons/hicolor
svg=$icons/scalable/apps/$app_id.svg
if [ -f "$svg" ]; then
  "$render_icon" --check-svg "$svg" || fail "${svg#"$stage"} is not a usable icon"
else
  fail "${svg#"$stage"} is not installed"
fi
for size in "${icon_sizes[@]}"; do
  png=$icons/${size}x$size/apps/$app_id.png
  if [ -f "$png" ]; then
    "$render_icon" --check-png "$size" "$png" || fail "${png#"$stage"} is not a usable ${size}x$size icon"
  else
    fail "${png#"$stage"} is not installed"
  fi
done

# Under the prefix unless the build named an absolute folder.
under_prefix() {
  case $1 in
    /*) echo "$stage$1" ;;
    *) echo "$root/$1" ;;
  esac
}
program=$(under_prefix "$bindir")/marvolt-wizard
{ [ -f "$program" ] && [ -x "$program" ]; } || fail "${program#"$stage"} is not an installed program"

# The manual page in English, and in every language the game speaks.
for folder in "" "${languages[@]/%//}"; do
  manual=$(under_prefix "$mandir")/${folder}man6/marvolt-wizard.6
  if [ -f "$manual" ]; then
    # What lintian asks of a manual page: man reads it without a warning.
    if ! out=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) || [ -n "$out" ]; then
      fail "man --warnings ${manual#"$stage"}: $out"
    fi
  else
    fail "${manual#"$stage"} is not installed"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the installed tree" >&2
  exit 1
fi
echo "installed tree is complete and valid"
