#!/usr/bin/env bash
# Processor time of one roll of the dice: in a private Xvfb the game starts, Enter
# rolls, and the process's processor time is read before the key and a while after
# the roll's 0.8 s. One roll per start, since Roll waits for a start circle after it.
# Goal: at most 10 % of one core over the 0.8 s.
#   RUNS=10 SETTLE=1 AFTER=1.2 BUILD_DIR=build SKIP_BUILD=0 bench/roll_cpu.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

runs=${RUNS:-10}
settle=${SETTLE:-1}   # seconds after the window is mapped before the roll
after=${AFTER:-1.2}   # seconds after Enter before the second reading
roll_ms=800           # sixteen frames of 50 ms

build_all
start_bench_xvfb

# A picture of the window, to see that the roll changed it.
snapshot() { xwd -silent -id "$window" | md5sum; }

echo "Display $DISPLAY; $runs rolls, one per start; readings ${after} s apart"
for run in $(seq "$runs"); do
    launch "$game"
    sleep "$settle"
    xdotool windowfocus --sync "$window"
    sleep 0.3
    before=$(snapshot)
    ticks0=$(cpu_ticks "$pid")
    ns0=$(cpu_ns "$pid")
    xdotool key Return
    sleep "$after"
    ticks1=$(cpu_ticks "$pid")
    ns1=$(cpu_ns "$pid")
    now=$(snapshot)
    stop_program
    if [ "$before" = "$now" ]; then
        echo "run $run: the window did not change: no roll seen" >&2
        exit 1
    fi
    ms=$(awk -v a="$ns0" -v b="$ns1" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')
    echo "$ms $((ticks1 - ticks0))" >>"$workdir/rolls"
    printf 'run %2d: %7.2f ms of CPU (%d ticks)\n' "$run" "$ms" "$((ticks1 - ticks0))"
done

median_ms=$(awk '{ print $1 }' "$workdir/rolls" | median)
median_ticks=$(awk '{ print $2 }' "$workdir/rolls" | median)
max_ms=$(awk 'NR == 1 || $1 > m { m = $1 } END { print m }' "$workdir/rolls")
echo
awk -v m="$median_ms" -v t="$median_ticks" -v x="$max_ms" -v r="$roll_ms" -v n="$runs" 'BEGIN {
    printf "median over %d rolls: %.2f ms of CPU per roll (%s ticks; max %.2f ms)\n", n, m, t, x
    printf "share of one core over the roll'"'"'s %d ms: %.2f %% (goal <= 10 %%)  %s\n", r, 100 * m / r, (100 * m / r <= 10 ? "met" : "MISSED") }'
