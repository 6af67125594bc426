#!/usr/bin/env bash
# Windows of other shapes than a phone's (a turned phone, an upright tablet, a laptop window): the
# window lays each screen out as a headless run of the same size does, whose layout the shape
# checks pass (tests/scripts/every_shape.sh), and a click lands where that layout puts the button.
# The menu and the spread menu at each size, against headless references.
#   shapes.sh LANG
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

for size in 844x390 820x1180 1280x800; do
  w="${size%x*}" h="${size#*x}"
  script="$WORK/ref-$size.txt"
  printf '%s\n' "wait 2.5" "shot $ART/ref-menu-$size.png" "rect Canvas" "rect Canvas/BotonBaraja78" \
    "tap Canvas/BotonBaraja78" "wait 1" "expect-scene MenuTiradas" "shot $ART/ref-spreads-$size.png" >"$script"
  mkdir -p "$WORK/ref-config-$size"
  headless "$WORK/ref-config-$size" "$script" --window "$size" --consent-region other
  # The canvas in units and the deck button's centre, as the program laid them out.
  read -r cw button < <(awk '$1 == "Canvas" { cw = $5 } $1 == "Canvas/BotonBaraja78" { b = ($3 + $5 / 2) " " ($4 + $6 / 2) }
                              END { print cw, b }' "$ART/ref-$size.out")
  [ -n "$button" ] || e2e_fail "the headless run at $size did not say where its canvas and deck button are"

  mkdir -p "$WORK/config-$size"
  app_start "$WORK/config-$size" --window "$size" --consent-region other
  [ "$WW" -eq "$w" ] && [ "$WH" -eq "$h" ] || e2e_fail "asked for a ${size} window, got ${WW}x${WH}"
  wait_screen "menu-$size" "$ART/ref-menu-$size.png" 15 --any-shape --max 6
  # shellcheck disable=SC2086
  xdotool mousemove $(awk -v b="$button" -v cw="$cw" -v wx="$WX" -v wy="$WY" -v ww="$WW" 'BEGIN {
    split(b, p, " "); s = ww / cw; printf "%d %d\n", wx + p[1] * s + 0.5, wy + p[2] * s + 0.5 }') click 1
  wait_screen "spreads-$size" "$ART/ref-spreads-$size.png" 10 --any-shape --max 6
  app_stop
done
e2e_note "passed"
