#!/usr/bin/env bash
# This build's figures beside another build's (OLD, its build directory), in one run so
# that the shared machine's load falls on both alike: coach_gui_time's event times with
# the coach on, the two builds taking turns ROUNDS times (each round GAMES games, the
# same seeded games for both), then start-up, memory and idle processor time with the
# coach off (startup.sh, the other build's game in place of the bare window).
# For each line of coach_gui_time it prints, per build, the median over the rounds of
# the round's median and of its maximum, the largest of all rounds, and the ratios of
# this build's medians to the other's.
#   ROUNDS=5 GAMES=2 RUNS=20 BUILD_DIR=build OLD=/tmp/old/build bench/side_by_side.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
old=${OLD:?OLD=the other build directory}
rounds=${ROUNDS:-5}
games=${GAMES:-2}
out=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-side.XXXXXX")
trap 'rm -rf "$out"' EXIT

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
    for which in new old; do
        dir=$build
        [ "$which" = old ] && dir=$old
        "$dir/bench/coach_gui_time" "$games" 2>/dev/null | sed -n 's/^\(.*[^ ]\) \+\([0-9]\+\) events  median \+\([0-9.]\+\) ms  max \+\([0-9.]\+\) ms$/\1|\3|\4/p' >"$out/$which.$round"
    done
    echo "round $round done, load $(cut -d' ' -f1 /proc/loadavg)"
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# figure WHICH LINE FIELD: the median over the rounds of that line's field (2 median, 3 max).
figure() { cat "$out/$1".* | awk -F'|' -v l="$2" -v f="$3" '$1 == l { print $f }' | median; }
largest() { cat "$out/$1".* | awk -F'|' -v l="$2" '$1 == l && ($3 > m || m == "") { m = $3 } END { print (m == "" ? "nan" : m) }'; }

echo
printf '%-38s %-28s %-28s %s\n' "coach_gui_time, $rounds rounds of $games games" "this build: median / max / largest" "other build: median / max / largest" "ratios (median, max)"
cut -d'|' -f1 "$out"/new.* "$out"/old.* | sort -u | while IFS= read -r line; do
    awk -v l="$line" -v nm="$(figure new "$line" 2)" -v nx="$(figure new "$line" 3)" -v nl="$(largest new "$line")" \
        -v om="$(figure old "$line" 2)" -v ox="$(figure old "$line" 3)" -v ol="$(largest old "$line")" 'BEGIN {
        rm = (om == "nan" || nm == "nan" || om == 0) ? "-" : sprintf("%.3f", nm / om)
        rx = (ox == "nan" || nx == "nan" || ox == 0) ? "-" : sprintf("%.3f", nx / ox)
        printf "%-38s %6s / %6s / %6s ms   %6s / %6s / %6s ms   %s, %s\n", l, nm, nx, nl, om, ox, ol, rm, rx }'
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "start-up, memory and idle time with the coach off: this build (game) beside the other (bare)"
RUNS=${RUNS:-20} BUILD_DIR="$build" SKIP_BUILD=1 BESIDE="$old/ui/marvolt-wizard" bench/startup.sh
