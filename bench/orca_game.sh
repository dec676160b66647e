#!/usr/bin/env bash
# What Orca 43 says during one whole game played by keys: runs the screen-reader
# session of tests/screen_reader with Orca and its debug log, checks that Orca spoke
# every notification of the game (each roll, start choice, move, refusal and the end),
# and prints Orca's speech output, one utterance a line.
#
# Usage: bench/orca_game.sh [PATH-TO-marvolt-wizard]   (default: build/ui/marvolt-wizard)
# Installs Orca, speech-dispatcher and espeak-ng if they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh orca
program=${1:-build/ui/marvolt-wizard}
out=$(mktemp -d "${TMPDIR:-/tmp}/marvolt-orca.XXXXXX")
trap 'rm -rf "$out"' EXIT
tests/screen_reader/session.sh "$program" --orca "$out/orca.log" --speech "$out/speech.txt" --linger
echo "--- Orca's speech output:"
cat "$out/speech.txt"
