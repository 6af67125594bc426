#!/usr/bin/env bash
# On phones taller than 1080x1920 (most phones now), the spread screen keeps every card clear of
# the interpretation, and the interpretation reaches down to the bottom of the screen instead of
# leaving an empty band under it: a 7-card reading and a Celtic Cross, from the scene's rects.
# Usage: tall_phone_spread.sh TAROT_BINARY ASSETS_DIR
set -euo pipefail
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}
# shellcheck source=tests/scripts/lib/test_setup.sh
source "$(dirname "$0")/lib/test_setup.sh"

check() {
  local size=$1 button=$2 spread=$3 count=$4 i
  {
    echo "wait 2.5"
    echo "tap Canvas/BotonBaraja78"
    echo "wait 1"
    echo "tap Canvas/Cuerpo/$button"
    echo "wait 1"
    for ((i = 0; i < count; ++i)); do echo "tap Canvas/Cuerpo/PanelBaraja/Carta$i"; done
    echo "wait 3"
    echo "rect Canvas"
    echo "rect Canvas/Cuerpo/PanelInterpretacion"
    for ((i = 0; i < count; ++i)); do echo "rect Canvas/Cuerpo/PanelTirada/$spread/Hueco$i"; done
  } >"$work/$size-$spread.txt"
  "$bin" --headless --window "$size" --seed 4 --consent-region other --assets "$assets" \
    --config-dir "$work/config-$size-$spread" --script "$work/$size-$spread.txt" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "$size $spread: the run failed: $(tail -n 3 "$work/err.txt")"
  awk -v what="$size $spread" -v count="$count" '
    / = / { split($0, p, " = "); split(p[2], r, " "); top[p[1]] = r[2]; bottom[p[1]] = r[2] + r[4]; n++ }
    END {
      if (n != count + 2) { print what ": " n " rects answered of " count + 2; exit 1 }
      panel = "Canvas/Cuerpo/PanelInterpretacion"
      for (k in top) if (k ~ /Hueco/ && bottom[k] > top[panel]) { print what ": " k " reaches " bottom[k] ", under the interpretation at " top[panel]; bad = 1 }
      if (bottom["Canvas"] - bottom[panel] > 60) { print what ": the interpretation ends at " bottom[panel] " of " bottom["Canvas"]; bad = 1 }
      exit bad
    }' "$work/out.txt" || fail "the spread screen at $size"
}

# A 1080x1920 phone as a reference, then 19.5:9 and 20:9 phones.
for size in 1080x1920 390x844 360x800; do
  check "$size" BotonTirada7 Tirada7 7
  check "$size" BotonTiradaCruzCelta Tirada10 10
done
echo "tall_phone_spread: passed"
