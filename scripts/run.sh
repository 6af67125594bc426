#!/usr/bin/env bash
# Builds the app and starts it: in a window when there is a display, otherwise a short headless
# demo whose screenshots it names.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tarot_ensure_packages run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(tarot_jobs)"
exec ./build/release/tarot "$@"
