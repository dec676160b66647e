#!/usr/bin/env bash
# Plays N seeded games (default 1000) with a random, a greedy and the hint player
# at the budget the game ships with, prints their figures and draws the histogram of
# their final scores to docs/hint_scores.png (or the file given second). Given a
# record that coach_games wrote for the same seeds (0 to N - 1), the hint player's
# scores are read from it instead of played again.
#
#   bench/hint_plot.sh [N] [OUT.png] [RECORD.jsonl]      (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-1000}
out=${2:-docs/hint_scores.png}
record=${3:-}
scores=$(mktemp)
trap 'rm -f "$scores"' EXIT
if [[ -n $record ]]; then
    build/bench/hint_games --games "$games" --jobs "$(nproc)" --players rg --scores "$scores"
    head -n "$games" "$record" | sed -E 's/^\{"seed": ([0-9]+), "final": ([0-9]+).*/hint,\1,\2/' >> "$scores"
else
    build/bench/hint_games --games "$games" --jobs "$(nproc)" --scores "$scores"
fi
build/bench/hint_plot "$scores" "$out"
echo "wrote $out"
