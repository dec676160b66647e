# shellcheck shell=bash disable=SC2034  # sets variables for the scripts that source it
# Shared by the measuring scripts in bench/: builds the game and the measuring tools,
# runs a private Xvfb, starts programs timed to their window's mapping, reads their
# processor time and memory from /proc, and ends everything it started on exit.
# Source it from a script that has `set -euo pipefail` and stands in the source tree's root.

build=${BUILD_DIR:-build}
game=$build/ui/marvolt-wizard
tools=$build/bench-tools
workdir=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-bench.XXXXXX")
xvfb_pid=
pid=
helper=

cleanup() {
    stop_program
    [ -z "${xvfb_pid:-}" ] || stop_xvfb
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The game with the build's own flags, and the bare window built with the same build type.
# SKIP_BUILD=1 takes the game as it stands in the build directory.
build_all() {
    local log=$workdir/build.log type
    if [ "${SKIP_BUILD:-0}" = 1 ] && [ -x "$game" ]; then
        :
    elif ! { [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja; } >"$log" 2>&1 ||
       ! cmake --build "$build" --target marvolt-wizard >>"$log" 2>&1; then
        cat "$log" >&2
        return 1
    fi
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    if ! cmake -S bench/bare -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE="$type" >>"$log" 2>&1 ||
       ! cmake --build "$tools" >>"$log" 2>&1; then
        cat "$log" >&2
        return 1
    fi
}

# Xvfb on a free display; sets DISPLAY.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/common/xvfb.sh"
start_bench_xvfb() {
    start_xvfb "$workdir/xvfb.log" || { echo "no free display for Xvfb" >&2; return 1; }
}

# The same surroundings for every program measured.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_DEBUG_PLUGINS
export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# launch PROGRAM: starts it, waits for its window; sets pid, window, mapped_ms and
# started_ns (the script's clock just before the start).
launch() {
    local out=$workdir/launch.$RANDOM.out
    started_ns=$(date +%s%N)
    "$tools/map_time" "$@" >"$out" 2>>"$workdir/programs.log" &
    helper=$!
    # The helper writes its one line in one go.
    while [ ! -s "$out" ]; do
        if ! kill -0 "$helper" 2>/dev/null; then
            wait "$helper" || true
            helper=
            echo "$1 did not show its window:" >&2
            tail -5 "$workdir/programs.log" >&2
            return 1
        fi
        sleep 0.005
    done
    read -r pid window mapped_ms <"$out"
}

# Ends the program launch started last; its helper reaps it and ends too.
stop_program() {
    if [ -n "$helper" ]; then
        kill "$helper" 2>/dev/null || true  # passed on to the program
        wait "$helper" 2>/dev/null || true
    fi
    pid=
    helper=
}

# Sleeps until SECONDS after the last launch.
sleep_until_after_start() {
    local now
    now=$(date +%s%N)
    local left
    left=$(awk -v s="$1" -v a="$started_ns" -v b="$now" 'BEGIN { d = s - (b - a) / 1e9; printf "%.3f", (d > 0 ? d : 0) }')
    sleep "$left"
}

# Processor time of the whole process in clock ticks: utime + stime from /proc/PID/stat
# (the fields after the command name, which may hold spaces).
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

# Processor time of all the process's threads in nanoseconds, from their schedstat.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

# The most resident memory the process has had so far.
max_rss_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# Median of numbers, one a line on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
