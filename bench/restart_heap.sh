#!/usr/bin/env bash
# The heap over RESTARTS restarts of the main window in a private Xvfb, where the
# window system takes the windows' icons as a desktop does (bench/restart_heap.cpp).
# Fails when the last restart leaves the heap more than 1 MB above the first.
#   RESTARTS=1000 BUILD_DIR=build bench/restart_heap.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

if ! { [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja; } >"$workdir/build.log" 2>&1 ||
   ! cmake --build "$build" --target bench_restart_heap >>"$workdir/build.log" 2>&1; then
    cat "$workdir/build.log" >&2
    exit 1
fi
start_bench_xvfb
"$build/bench/bench_restart_heap" "${RESTARTS:-1000}"
