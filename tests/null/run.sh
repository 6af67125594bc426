#!/usr/bin/env bash
# The null platform (engine/platform/null/, where a new port starts) still builds with warnings as
# errors, links, and runs the app headless. It is built as the release preset builds (-O3), whose
# optimiser sees warnings the ci preset's -O2 does not:
#   bash tests/null/run.sh [NATIVE_BUILD_DIR]      (default build/ci; its assets are used)
set -euo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build/ci}"
[ -d "$native/assets" ] || { echo "null platform: no native build in $native (build it first)" >&2; exit 1; }
cmake -S . -B build/null -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTAROT_WERROR=ON \
  -DTAROT_PLATFORM=null >/dev/null
cmake --build build/null -j "${TAROT_NULL_JOBS:-6}" --target tarot
bash tests/scripts/headless_script.sh build/null/tarot "$native/assets"
echo "null platform: built and ran headless"
