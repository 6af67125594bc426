#!/usr/bin/env bash
# The web build's tests, after the native build (whose assets and binary they use):
#   bash tests/web/run.sh [NATIVE_BUILD_DIR]      (default build/ci)
# 1. builds the web version once (the library prefix comes from its cache outside the clone);
# 2. runs the whole-program script tests against the wasm build under node (the spelling check
#    stays with the native build: the web build has no spelling library);
# 3. checks the site server's answers (tests/web/serve.test.mjs), then drives the site in Debian's
#    chromium through puppeteer-core (tests/web/browser.test.mjs, and
#    tests/web/pwa.test.mjs: installed, offline, updated, read aloud; tests/web/ondemand.test.mjs:
#    pictures on demand on a throttled link; tests/web/reversed.test.mjs: reversed cards dealt as
#    natively, in a Celtic Cross kept, reopened and shared; tests/web/storage.test.mjs: the journal's
#    saves in the browser's storage; tests/web/field.test.mjs: the question typed in the page's own
#    text field), and the lean journeys in all three engines phones run
#    (tests/web/engines.test.mjs: Blink, Gecko through firefox-esr, WebKit through WebKitWebDriver),
#    and the layout check on a turned phone, a tablet and a laptop window in the same three
#    (tests/web/shapes.test.mjs).
# Screenshots and measurements go to TAROT_WEB_ART (default: a folder it names at the end).
set -euo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build/ci}"
[ -x "$native/tarot" ] || { echo "web tests: no native build in $native (build it first)" >&2; exit 1; }
command -v chromium >/dev/null || [ -n "${TAROT_CHROMIUM:-}" ] \
  || { echo "web tests: chromium is missing (apt-get install chromium, or set TAROT_CHROMIUM)" >&2; exit 1; }

site="$(bash scripts/web/build.sh --assets "$native/assets" | tail -1)"
modules="$(bash tests/web/deps.sh | tail -1)"
art="${TAROT_WEB_ART:-$(mktemp -d /tmp/tarot-web-art-XXXXXX)}"
mkdir -p "$art"

passed=0 failed=0
for t in tests/scripts/headless_script.sh tests/scripts/bad_files.sh; do
  if bash "$t" build/web/tarot-node "$native/assets"; then passed=$((passed + 1)); else
    echo "web tests: $t failed against the wasm build" >&2
    failed=$((failed + 1))
  fi
done

# WebKitGTK needs a display: a private Xvfb when there is none.
display=()
# Its screen holds the largest window the tests open at its pixel ratio (a 1280x800 laptop page and
# an 820x1180 tablet page at 2x): a window larger than the screen is not laid out as asked.
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 2600x2400x24")
if TAROT_WEB_SITE="$site" TAROT_NATIVE="$native/tarot" TAROT_ASSETS="$native/assets" TAROT_WEB_MODULES="$modules" \
   TAROT_WEB_ART="$art" "${display[@]}" node --test --test-concurrency=1 tests/web/serve.test.mjs tests/web/browser.test.mjs \
   tests/web/pwa.test.mjs tests/web/ondemand.test.mjs tests/web/roles.test.mjs tests/web/reversed.test.mjs \
   tests/web/storage.test.mjs tests/web/field.test.mjs \
   tests/web/engines.test.mjs tests/web/shapes.test.mjs; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "web tests: screenshots and measurements in $art"
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
