#!/usr/bin/env bash
# A first run without a display, as on a fresh machine or over SSH (no DISPLAY, no Wayland, no
# XDG_RUNTIME_DIR): the terminal shows only the app's own lines ("tarot: ..." and its log's
# "info:"/"warning:" entries; an error on a clean first run is a fault too), none of what SDL's
# video probing prints; with --verbose those may show.
# Usage: quiet_first_run.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}
work=$(mktemp -d /tmp/tarot-quiet-XXXXXX)
trap 'rm -rf "$work"' EXIT

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TMPDIR="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" timeout 120 "$bin" --assets "$assets" "$@" >"$work/out" 2>"$work/err"
}
if ! run; then
  echo "FAIL: the first run without a display failed:" >&2
  cat "$work/err" >&2
  exit 1
fi
grep -q '^tarot: no display available' "$work/err" || { echo "FAIL: the run did not say it had no display:" >&2; cat "$work/err" >&2; exit 1; }
demo=$(sed -n 's/^tarot: demo finished; screenshots are in //p' "$work/err")
[ -n "$demo" ] && [ -n "$(ls "$demo"/*.png 2>/dev/null)" ] ||
  { echo "FAIL: the headless demo drew nothing (folder: '$demo'):" >&2; cat "$work/err" >&2; exit 1; }
others=$(grep -v -e '^tarot: ' -e '^info: ' -e '^warning: ' "$work/err" "$work/out" || true)
if [ -n "$others" ]; then
  echo "FAIL: lines that are not the app's reached the terminal:" >&2
  echo "$others" >&2
  exit 1
fi
run --verbose || { echo "FAIL: the run with --verbose failed:" >&2; cat "$work/err" >&2; exit 1; }
echo "PASS: $(wc -l <"$work/err") lines with --verbose, only the app's own without"
