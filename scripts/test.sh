#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; exits non-zero on any failure.
# The whole suite runs once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tarot_ensure_packages
jobs="$(tarot_jobs)"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

if [ "${TAROT_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake --preset asan-ubsan >/dev/null
  cmake --build --preset asan-ubsan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan-ubsan -j "$jobs"
fi
echo "All tests passed."
