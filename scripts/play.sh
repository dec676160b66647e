#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/ui/marvolt-wizard
