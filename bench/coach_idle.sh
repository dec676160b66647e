#!/usr/bin/env bash
# Processor time of the game with the coach on, in a private Xvfb: the game starts,
# C turns the coach on, and then, for each of a few positions (before the first roll,
# after it, after the start choice), the process's processor time is read over
# ANALYSE seconds while the coach analyses and then over IDLE seconds once its worker
# has gone quiet. Goal: 0 ticks (1 at most) while idle.
#   RUNS=3 ANALYSE=8 IDLE=5 BUILD_DIR=build SKIP_BUILD=0 bench/coach_idle.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

runs=${RUNS:-3}
analyse=${ANALYSE:-8}
idle=${IDLE:-5}

build_all
start_bench_xvfb

# Ticks of the process over SECONDS.
ticks_over() {
    local t0
    t0=$(cpu_ticks "$pid")
    sleep "$1"
    echo $(($(cpu_ticks "$pid") - t0))
}

echo "Display $DISPLAY; $runs starts; each position: $analyse s analysing, then $idle s idle"
for run in $(seq "$runs"); do
    launch "$game"
    sleep 1
    xdotool windowfocus --sync "$window"
    before=$(ticks_over "$idle")
    line="  run $run: coach off, idle: $before ticks;"
    for step in "c:coach on" "Return:after the first roll" "Return:after the start choice"; do
        xdotool key "${step%%:*}"
        busy=$(ticks_over "$analyse")
        quiet=$(ticks_over "$idle")
        line="$line ${step#*:}: $busy then $quiet;"
    done
    echo "$line"
    echo "$quiet" >>"$workdir/idle"
    stop_program
done
echo "idle after the analysis: median $(median <"$workdir/idle") ticks over $idle s (one tick: 10 ms)"
