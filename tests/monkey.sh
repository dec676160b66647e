#!/usr/bin/env bash
# The monkey's long run: SEEDS seeds from FIRST_SEED on, EVENTS events each, as many at
# once as there are processors, in the sanitizer build (built here when it is missing).
# Prints each seed's counts and the sum; stops with status 1 when any seed fails, and
# its account (the seed, the last events, how to replay it) is printed.
#   tests/monkey.sh [EVENTS=100000] [SEEDS=10] [FIRST_SEED=101]
# 1,000,000 events take about 10 minutes of one core for every 100,000 under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
seeds=${2:-10}
first=${3:-101}
build=${BUILD_DIR:-build-sanitize}

scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVOLT_SANITIZE=ON >/dev/null
fi
cmake --build "$build" --target monkey >/dev/null

out=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-monkey.XXXXXX")
trap 'rm -rf "$out"' EXIT
start=$(date +%s)
status=0
seq "$first" $((first + seeds - 1)) |
  xargs -P "$(nproc)" -I{} sh -c '"$1" {} "$2" >"$3/{}.out" 2>"$3/{}.err" || echo {} >>"$3/failed"' \
        sh "$build/tests/monkey" "$events" "$out"
for seed in $(seq "$first" $((first + seeds - 1))); do
  grep '^seed ' "$out/$seed.out" || true
done
if [ -f "$out/failed" ]; then
  for seed in $(sort -n "$out/failed"); do
    echo "--- seed $seed failed:" >&2
    grep -v '^QStandardPaths' "$out/$seed.err" >&2 || true
  done
  status=1
fi
awk '/^seed [0-9]/ { n++; e += $3; r += substr($5, 2) }
     END { printf "%d seeds: %d events checked, %d more thrown during rolls\n", n, e, r }' \
    "$out"/*.out
echo "in $(( $(date +%s) - start )) s"
exit "$status"
