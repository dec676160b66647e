#!/usr/bin/env bash
# Plays N seeded games (default 1000) with a random, a greedy and the hint player
# at the budget the game ships with, prints their figures and draws the histogram of
# their final scores to docs/hint_scores.png (or the file given second).
#
#   bench/hint_plot.sh [N] [OUT.png]      (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-1000}
out=${2:-docs/hint_scores.png}
scores=$(mktemp)
trap 'rm -f "$scores"' EXIT
build/bench/hint_games --games "$games" --jobs "$(nproc)" --scores "$scores"
build/bench/hint_plot "$scores" "$out"
echo "wrote $out"
