#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; exits non-zero on any failure.
# The whole suite runs once more under AddressSanitizer and UndefinedBehaviorSanitizer, except the
# end-to-end runs in a real window (the same binary, far slower there), the short libFuzzer run
# (its fuzzers are built with those sanitizers already; their corpus replays do run) and the
# Debian package's build and fresh-root install (it builds its own binary).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tarot_ensure_packages test
jobs="$(tarot_jobs)"

bash scripts/check-format.sh

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
# The null platform, where a new port starts: it builds, links and runs headless.
TAROT_NULL_JOBS="$jobs" bash tests/null/run.sh build/ci
# The web build: the script tests under node and the browser test (tests/web/run.sh).
TAROT_WEB_JOBS="$jobs" bash tests/web/run.sh build/ci

if [ "${TAROT_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake --preset asan-ubsan >/dev/null
  cmake --build --preset asan-ubsan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    ctest --preset asan-ubsan -j "$jobs" -LE 'e2e|deb' -E fuzz_libfuzzer_short
fi
echo "All tests passed."
