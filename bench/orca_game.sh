#!/usr/bin/env bash
# What Orca 43 says during one whole game played by keys: runs the screen-reader
# session of tests/screen_reader with Orca and its debug log, checks that Orca spoke
# every notification of the game (each roll, start choice, move, refusal and the end),
# and prints Orca's speech output, one utterance a line. With --coach the game is
# played with Game, Coach on: Orca must also speak the coach's ranking after each
# roll, the map of the throws cell by cell with its headers and the review's list.
#
# Usage: bench/orca_game.sh [PATH-TO-marvolt-wizard] [--coach]   (default: build/ui/marvolt-wizard)
# Installs Orca, speech-dispatcher and espeak-ng if they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh orca
program=build/ui/marvolt-wizard
extra=()
for arg in "$@"; do
  case "$arg" in
    --coach) extra+=(--coach) ;;
    *) program=$arg ;;
  esac
done
out=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-orca.XXXXXX")
trap 'rm -rf "$out"' EXIT
tests/screen_reader/session.sh "$program" --orca "$out/orca.log" --speech "$out/speech.txt" --linger "${extra[@]}"
echo "--- Orca's speech output:"
cat "$out/speech.txt"
