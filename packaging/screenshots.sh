#!/usr/bin/env bash
# Draws the screenshots the AppStream metadata names (menu, spreads, reading) into OUT_DIR, from a
# headless run of the built program in English with a fixed seed, so they repeat exactly. They are
# published under TAROT_SCREENSHOT_URL (see cmake/Install.cmake); `ninja screenshots` runs this.
#   screenshots.sh TAROT_BINARY OUT_DIR [ASSETS_DIR]
set -euo pipefail
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: screenshots.sh TAROT_BINARY OUT_DIR [ASSETS_DIR]" >&2; exit 2; }
tarot="$1" out="$2"
assets=()
[ $# -eq 3 ] && assets=(--assets "$3")
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-shots.XXXXXX")"
trap 'rm -rf "$work"' EXIT

cat >"$work/shots.txt" <<SCRIPT
wait 2.5
expect-scene MenuInicio
shot $out/menu.png
tap Canvas/BotonBaraja78
wait 1
expect-scene MenuTiradas
shot $out/spreads.png
tap Canvas/BotonTirada7
wait 1
expect-scene EscenaTiradaCartas
$(for i in 0 1 2 3 4 5 6; do echo "tap Canvas/PanelBaraja/Carta$i"; done)
wait 6
shot $out/reading.png
SCRIPT
if ! "$tarot" --headless --seed 11 --device-language en_GB --consent-region other "${assets[@]}" \
     --config-dir "$work/config" --script "$work/shots.txt" >"$work/log" 2>&1; then
  cat "$work/log" >&2
  echo "screenshots.sh: the headless run failed" >&2
  exit 1
fi
echo "screenshots: $out/{menu,spreads,reading}.png"
