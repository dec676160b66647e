#!/usr/bin/env bash
# Start-up, memory and idle processor time of the game beside a bare Qt Widgets window
# of the same size (bench/bare_window.cpp), in a private Xvfb, the two taking turns.
# For each run: the time from the start to the window's mapping, the resident memory
# and the processor time used so far RSS_AT seconds after the start (the window is up
# and painted by then), the processor time over the IDLE_SECONDS after that, and the
# most resident memory the process had by the end of them (max RSS).
# Goals: start and memory within 1.2 times the bare window's, idle time 0 ticks (1 at most).
# BESIDE=PROGRAM takes turns with that program (another build of the game) in place of
# the bare window, to compare two builds.
#   RUNS=20 RSS_AT=3 IDLE_SECONDS=5 BUILD_DIR=build SKIP_BUILD=0 BESIDE= bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

runs=${RUNS:-20}
rss_at=${RSS_AT:-3}
idle_seconds=${IDLE_SECONDS:-5}

build_all
start_bench_xvfb
bare=${BESIDE:-$tools/bare_window}

# measure NAME PROGRAM: one run, its figures appended to $workdir/NAME.
measure() {
    launch "$2"
    sleep_until_after_start "$rss_at"
    local rss ticks0 ns0 ticks1 ns1
    rss=$(rss_kb "$pid")
    ticks0=$(cpu_ticks "$pid")
    ns0=$(cpu_ns "$pid")
    sleep "$idle_seconds"
    ticks1=$(cpu_ticks "$pid")
    ns1=$(cpu_ns "$pid")
    local hwm
    hwm=$(max_rss_kb "$pid")
    stop_program
    local idle_ms start_cpu_ms
    idle_ms=$(awk -v a="$ns0" -v b="$ns1" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')
    start_cpu_ms=$(awk -v a="$ns0" 'BEGIN { printf "%.2f", a / 1e6 }')
    echo "$mapped_ms $rss $((ticks1 - ticks0)) $idle_ms $start_cpu_ms $hwm" >>"$workdir/$1"
    printf '  %-5s mapped %8.2f ms   RSS %7d kB   CPU so far %7.2f ms   idle %d ticks (%s ms)\n' \
        "$1" "$mapped_ms" "$rss" "$start_cpu_ms" "$((ticks1 - ticks0))" "$idle_ms"
}

echo "Display $DISPLAY; $runs runs each, taking turns; RSS at $rss_at s; idle over $idle_seconds s"
# One start of each first, not counted, so both find the libraries and fonts cached.
launch "$game"
stop_program
launch "$bare"
stop_program
for run in $(seq "$runs"); do
    echo "run $run"
    measure game "$game"
    measure bare "$bare"
done

column() { awk -v c="$2" '{ print $c }' "$workdir/$1" | median; }
max_of() { awk -v c="$2" 'NR == 1 || $c > m { m = $c } END { print m }' "$workdir/$1"; }
game_start=$(column game 1)
bare_start=$(column bare 1)
game_rss=$(column game 2)
bare_rss=$(column bare 2)

echo
echo "medians over $runs runs        game       bare      game/bare  goal"
awk -v g="$game_start" -v b="$bare_start" 'BEGIN {
    printf "start to window mapped  %8.2f ms %8.2f ms  %6.3f     <= 1.2  %s\n", g, b, g / b, g / b <= 1.2 ? "met" : "MISSED" }'
awk -v g="$game_rss" -v b="$bare_rss" -v t="$rss_at" 'BEGIN {
    printf "RSS at %s s            %8d kB %8d kB  %6.3f     <= 1.2  %s\n", t, g, b, g / b, g / b <= 1.2 ? "met" : "MISSED" }'
awk -v g="$(column game 6)" -v b="$(column bare 6)" 'BEGIN {
    printf "max RSS                 %8d kB %8d kB  %6.3f\n", g, b, g / b }'
awk -v g="$(column game 5)" -v b="$(column bare 5)" -v t="$rss_at" 'BEGIN {
    printf "CPU used by %s s        %8.2f ms %8.2f ms  %6.3f     (for reading the above)\n", t, g, b, g / b }'
awk -v gm="$(column game 3)" -v bm="$(column bare 3)" -v gx="$(max_of game 3)" -v bx="$(max_of bare 3)" \
    -v gms="$(column game 4)" -v bms="$(column bare 4)" -v s="$idle_seconds" 'BEGIN {
    printf "idle CPU over %s s       %5d ticks %5d ticks (median; max game %d, bare %d)  <= 1 tick  %s\n", s, gm, bm, gx, bx, gx <= 1 ? "met" : "MISSED"
    printf "idle CPU over %s s       %8.2f ms %8.2f ms  (median, from the threads'"'"' schedstat)\n", s, gms, bms }'
