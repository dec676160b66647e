#!/usr/bin/env bash
# Builds the package from its source package twice in a clean root of this machine's
# Debian release (mmdebstrap's buildd variant, from this machine's apt sources, with
# only the build dependencies added), with its tests, and compares the two builds'
# binary packages byte for byte. The second build differs from the first where a
# build must not matter: the build path, the time zone, the umask and the time itself.
# Nothing is installed into the machine; the root is gone afterwards. It takes
# minutes, so it is run by hand, not by the test command.
#
# Usage: tests/package/rebuild.sh [OUT_DIR]
# OUT_DIR (rebuild/ unless given) keeps the source package, each build's binary
# packages and logs in first/ and second/, and rebuild.log.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-rebuild}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/source" "$out/first" "$out/second"

# The files' times in a package are clamped to the changelog's date, and only those
# later than it: a date still to come leaves each build its own times.
changelog() { git -C "$repo" show HEAD:debian/changelog | dpkg-parsechangelog -l - -S "$1"; }
if [ "$(changelog Timestamp)" -gt "$(date +%s)" ]; then
  echo "rebuild.sh: debian/changelog is dated $(changelog Date), later than now:" \
       "the two builds cannot be the same" >&2
  exit 1
fi

# The source package of the committed tree (package.sh builds the binaries too, quickly
# without tests; those are not compared).
DEB_BUILD_OPTIONS=nocheck "$repo/scripts/package.sh" "$out/source" >"$out/source.log" 2>&1 ||
  { tail -n 20 "$out/source.log" >&2; exit 1; }
dsc=$(cd "$out/source" && ls ./*.dsc)
dsc=${dsc#./}

suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
          awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 { print "deb " $1 " " $2 " " $3 }' |
          sort -u)
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8

# build NAME PATH TZ UMASK: one build from the source package in PATH inside the root.
build() {
  printf '%s' "chroot \"\$1\" sh -ec '
    mkdir -p $2 && cd $2
    dpkg-source -x /tmp/source/$dsc src >/dev/null
    cd src
    start=\$(date +%s)
    umask $4
    TZ=$3 DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -b --no-sign >../build.log 2>&1 ||
      { tail -n 40 ../build.log; exit 1; }
    echo \"$1 build: \$((\$(date +%s) - start)) s\"
    mkdir -p /tmp/$1 && cp ../*.deb ../*.buildinfo ../build.log /tmp/$1/'"
}
started=$(date +%s)
mmdebstrap --variant=buildd \
  --customize-hook="copy-in $out/source /tmp" \
  --customize-hook="chroot \"\$1\" apt-get build-dep -y -q /tmp/source/$dsc" \
  --customize-hook="$(build first /build/marvolt-wizard UTC 022)" \
  --customize-hook="$(build second /tmp/a/much/longer/path/to/the/build Pacific/Kiritimati 002)" \
  --customize-hook="copy-out /tmp/first /tmp/second $out" \
  "$suite" /dev/null - <<<"$sources" >"$out/rebuild.log" 2>&1 ||
  { tail -n 40 "$out/rebuild.log" >&2; echo "rebuild.sh: the builds failed" >&2; exit 1; }
grep -E '^(first|second) build: ' "$out/rebuild.log"
echo "both builds in the clean root: $(( $(date +%s) - started )) s"
grep -hE '^ *[0-9]+% tests passed' "$out/first/build.log" "$out/second/build.log" || true

status=0
for deb in "$out"/first/*.deb; do
  other=$out/second/${deb##*/}
  if cmp -s "$deb" "$other"; then
    echo "identical: ${deb##*/} ($(stat -c %s "$deb") bytes, sha256 $(sha256sum "$deb" | cut -c1-16)…)"
  else
    echo "DIFFERENT: ${deb##*/}" >&2
    status=1
  fi
done
exit "$status"
