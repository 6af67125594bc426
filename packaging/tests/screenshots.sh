#!/usr/bin/env bash
# Every screenshot the AppStream metadata names is taken by packaging/screenshots.sh, of the real
# window, as a PNG of the width and height the metadata states, under the URL the build was
# configured with.
#   screenshots.sh TAROT_BINARY ASSETS_DIR METAINFO SCREENSHOT_URL XSHOT
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: screenshots.sh TAROT_BINARY ASSETS_DIR METAINFO SCREENSHOT_URL XSHOT" >&2; exit 2; }
tarot="$1" assets="$2" metainfo="$3" url="$4" xshot="$5"
fail() { echo "FAIL: $*" >&2; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-shots-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT

bash "$here/../screenshots.sh" "$tarot" "$xshot" "$work/shots" "$assets" >/dev/null
images="$(grep -oE '<image type="source" width="[0-9]+" height="[0-9]+">[^<]+</image>' "$metainfo")" ||
  fail "the metainfo names no source screenshots"
count=0
while IFS= read -r line; do
  w="$(sed -E 's/.*width="([0-9]+)".*/\1/' <<<"$line")"
  h="$(sed -E 's/.*height="([0-9]+)".*/\1/' <<<"$line")"
  link="$(sed -E 's/.*>([^<]+)<\/image>/\1/' <<<"$line")"
  [ "${link%/*}" = "$url" ] || fail "$link is not under $url"
  png="$work/shots/${link##*/}"
  [ -s "$png" ] || fail "screenshots.sh draws no ${link##*/} (named in the metainfo)"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "${link##*/} is not a PNG"
  pw=$((16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n')))
  ph=$((16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n')))
  [ "$pw" -eq "$w" ] && [ "$ph" -eq "$h" ] || fail "${link##*/} is ${pw}x${ph}, the metainfo says ${w}x${h}"
  count=$((count + 1))
done <<<"$images"
extra="$(cd "$work/shots" && ls | grep -vxF -f <(sed -E 's/.*\/([^/<]+)<\/image>/\1/' <<<"$images") || true)"
[ -z "$extra" ] || fail "screenshots.sh draws files the metainfo does not name: $extra"
echo "screenshots: $count, as the metainfo names them"
echo "PASS"
