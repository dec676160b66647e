#!/usr/bin/env bash
# The Debian package's size and build time at two commits, built in turns so that the
# machine's load falls on both alike: for each commit, the .deb's size, its
# Installed-Size, the source package's size, and the median wall time of its builds
# by scripts/package.sh (on this machine, which has the build dependencies).
#   RUNS=3 JOBS=6 CHECK=0 bench/package_figures.sh BEFORE [AFTER]
# BEFORE and AFTER are commits (AFTER is HEAD unless given); CHECK=1 builds with the
# tests (DEB_BUILD_OPTIONS without nocheck), which takes minutes a build.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: bench/package_figures.sh BEFORE [AFTER]" >&2; exit 2; }
runs=${RUNS:-3}
jobs=${JOBS:-6}
options="parallel=$jobs"
[ "${CHECK:-0}" = 1 ] || options="nocheck $options"

work=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-package-figures.XXXXXX")
trap 'rm -rf "$work"' EXIT
names=(before after)
revs=("$(git rev-parse --short "$1")" "$(git rev-parse --short "${2:-HEAD}")")
for i in 0 1; do
  git clone -q --shared --no-checkout . "$work/${names[i]}"
  git -C "$work/${names[i]}" checkout -q --detach "${revs[i]}"
done

for run in $(seq 1 "$runs"); do
  for i in 0 1; do
    name=${names[i]}
    rm -rf "$work/$name.dist"
    start=$(date +%s.%N)
    if ! DEB_BUILD_OPTIONS=$options "$work/$name/scripts/package.sh" "$work/$name.dist" \
         >"$work/$name.log" 2>&1; then
      tail -n 20 "$work/$name.log" >&2
      echo "package_figures.sh: the build of ${revs[i]} failed" >&2
      exit 1
    fi
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
    echo "$seconds" >>"$work/$name.times"
    printf 'run %d  %-6s %-9s %7s s   load %s\n' "$run" "$name" "${revs[i]}" "$seconds" \
           "$(cut -d' ' -f1-3 /proc/loadavg)"
  done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo
printf '%-6s %-9s %-14s %12s %16s %14s %10s\n' "" commit version ".deb bytes" "Installed-Size" "source bytes" "median s"
for i in 0 1; do
  name=${names[i]}
  deb=$(tail -n 1 "$work/$name.log")
  source_bytes=$(find "$work/$name.dist" -maxdepth 1 \( -name '*.orig.tar.*' -o -name '*.debian.tar.*' -o -name '*.dsc' \) \
                   -printf '%s\n' | awk '{ s += $1 } END { print s }')
  printf '%-6s %-9s %-14s %12s %13s KiB %14s %10s\n' "$name" "${revs[i]}" \
         "$(dpkg-deb -f "$deb" Version)" "$(stat -c %s "$deb")" "$(dpkg-deb -f "$deb" Installed-Size)" \
         "$source_bytes" "$(median "$work/$name.times")"
done
