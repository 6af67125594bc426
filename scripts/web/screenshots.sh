#!/usr/bin/env bash
# Draws the pictures the web app's manifest shows on a browser's install sheet: a seven-card
# reading on a phone held upright (narrow, 1080x1920) and in a wide window (wide, 1920x1080), in
# English with a fixed seed, by the program itself run headless (the node build of the same code).
#   screenshots.sh TAROT OUT_DIR [ASSETS_DIR]
# Run by scripts/web/build.sh; OUT_DIR gets narrow.png and wide.png.
set -euo pipefail
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: screenshots.sh TAROT OUT_DIR [ASSETS_DIR]" >&2; exit 2; }
tarot="$1" out="$2"
assets=()
[ $# -eq 3 ] && assets=(--assets "$3")
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-web-shots.XXXXXX")"
trap 'rm -rf "$work"' EXIT

shoot() {
  local size="$1" file="$2"
  {
    echo "wait 2.5"
    echo "tap Canvas/BotonBaraja78"
    echo "wait 1"
    echo "tap Canvas/Cuerpo/BotonTirada7"
    echo "wait 1"
    for i in 0 1 2 3 4 5 6; do
      echo "tap Canvas/Cuerpo/PanelBaraja/Carta$i"
      echo "wait 0.4"
    done
    echo "wait 7"
    echo "shot $file"
  } >"$work/$size.txt"
  "$tarot" --headless --window "$size" --seed 11 --device-language en_GB --consent-region other \
    --config-dir "$work/config-$size" "${assets[@]}" --script "$work/$size.txt" >"$work/$size.log" 2>&1 || {
    echo "screenshots.sh: the $size run failed:" >&2
    tail -n 5 "$work/$size.log" >&2
    exit 1
  }
}
shoot 1080x1920 "$out/narrow.png"
shoot 1920x1080 "$out/wide.png"
