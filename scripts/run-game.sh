#!/usr/bin/env bash
# Installs what is missing, builds the game (only the program and its baked tracks, not the tests or
# benchmarks), and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
TARGETS=gridlight scripts/build.sh
exec "${BUILD_DIR:-build}/gridlight" "$@"
