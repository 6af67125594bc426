#!/usr/bin/env bash
# A 7-card reading with the 78-card deck, at the phone-like window size: seven faces land in the
# seven places and the interpretation panel appears in the interface's language. A seeded run
# deals the same cards as a headless run given the same taps, which is the reference.
#   reading.sh LANG

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086,SC2206
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

# One seed per language, so the three runs read different cards. (A window of another shape has a
# canvas of its own shape, laid out for it: the headless shape checks cover those.)
case "$E2E_LANG" in es_ES) SEED=7 ;; en_GB) SEED=19 ;; fr_FR) SEED=23 ;; esac
UI="$(ui_language_for_device "$E2E_LANG")"
DECK_CARDS=("130 1260" "335 1260" "540 1260" "745 1260" "950 1260" "130 1640" "335 1640")
# Top left corners of the seven places of the 7-card spread (app/scenes/EscenaTiradaCartas.json:
# centred offsets from the canvas middle); cards are 200 x 344.
SEVEN_SLOTS=("95 268" "325 268" "555 268" "785 268" "210 638" "440 638" "670 638")

# Headless references of the same taps, in each interface language (another language's panel
# shows the same cards with other words, which the panel check must tell apart).
reference() {
  local lang="$1" script="$WORK/ref-$1.txt"
  {
    echo "wait 2.5"
    [ "$lang" = "$(ui_language_for_device "$E2E_LANG")" ] || choose_language_steps "$lang"
    printf 'expect-scene MenuInicio\nshot %s\n' "$ART/ref-menu-$lang.png"
    printf 'tap 540 1110\nwait 1\nshot %s\n' "$ART/ref-spreads-$lang.png"
    printf 'tap 540 920\nwait 1\nexpect-scene EscenaTiradaCartas\nshot %s\n' "$ART/ref-deck-$lang.png"
    for p in "${DECK_CARDS[@]}"; do echo "tap $p"; done
    printf 'wait 3\nshot %s\n' "$ART/ref-reading-$lang.png"
  } >"$script"
  mkdir -p "$WORK/ref-config-$lang"
  headless "$WORK/ref-config-$lang" "$script" --seed "$SEED" --consent-region other
}
# The three are independent: run them side by side.
pids=()
for lang in es en fr; do
  reference "$lang" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || e2e_fail "a headless reference run failed"; done
REF="$ART/ref-reading-$UI.png"
C="$TAROT_ASSETS/cards"

# The reference itself must show seven distinct faces with at least one of the 56 minor cards,
# or it could not tell the 78-card deck from the 22-card one.
REGIONS=()
for slot in "${SEVEN_SLOTS[@]}"; do REGIONS+=(--region $slot 200 344); done
found="$("$PNGDIFF" match "$REF" "${REGIONS[@]}" --max 4 --margin 1 "$C"/[0-7][0-9].png "$C"/back.png)" ||
  e2e_fail "the headless reference does not show a clear card in every place: $found"
mapfile -t FACES < <(awk '{ n = split($1, p, "/"); sub(/\.png$/, "", p[n]); print p[n] }' <<<"$found")
[ ${#FACES[@]} -eq 7 ] || e2e_fail "expected seven places, read ${#FACES[@]}"
e2e_note "the seed deals ${FACES[*]}"
[ "$(printf '%s\n' "${FACES[@]}" | sort -u | wc -l)" -eq 7 ] || e2e_fail "the reference repeats a card: ${FACES[*]}"
! printf '%s\n' "${FACES[@]}" | grep -qx back || e2e_fail "the reference shows a card back in a place"
minor=0
for f in "${FACES[@]}"; do [ $((10#$f)) -ge 22 ] && minor=1; done
[ $minor -eq 1 ] || e2e_fail "seed $SEED deals only major cards: choose another seed"

CONFIG="$WORK/config"
mkdir -p "$CONFIG"
app_start "$CONFIG" --seed "$SEED" --consent-region other --window 1080x1920
wait_screen menu "$ART/ref-menu-$UI.png" 15 --max 6
tap 540 1110
wait_screen spreads "$ART/ref-spreads-$UI.png" 10 --max 6
tap 540 920
wait_screen deck "$ART/ref-deck-$UI.png" 10 --max 6

# The first card is tapped twice in a row: it is already on its way, so the second tap must not
# count. An eighth tap right after the seventh must not deal another card.
tap ${DECK_CARDS[0]}
for p in "${DECK_CARDS[@]}"; do tap $p; done
tap 540 1790
# The panel comes two seconds after the last card; wait for it on the reference's panel.
wait_screen reading "$REF" 10 --region 30 1010 1020 880 --cell 24 --max 9.5
for lang in es en fr; do
  [ "$lang" = "$UI" ] || closer_than "$ART/reading.png" "$REF" "$ART/ref-reading-$lang.png" 2 --region 30 1010 1020 880 --cell 24
done

# Each place shows the reference's card: near it, far from the back and from the empty place.
for n in 0 1 2 3 4 5 6; do
  slot="${SEVEN_SLOTS[$n]}"
  d_ref="$(diff_value "$ART/reading.png" "$REF" --region $slot 200 344)"
  d_back="$(diff_value "$ART/reading.png" "$C/back.png" --region $slot 200 344 --picture)"
  d_empty="$(diff_value "$ART/reading.png" "$ART/ref-deck-$UI.png" --region $slot 200 344)"
  awk -v r="$d_ref" -v b="$d_back" -v e="$d_empty" 'BEGIN { exit !(r <= 10 && b >= r + 8 && e >= r + 8) }' ||
    e2e_fail "place $((n + 1)) is not card ${FACES[$n]}: $d_ref from the reference, $d_back from the back, $d_empty from the empty place"
done
e2e_note "seven faces in place: ${FACES[*]}"

app_stop
e2e_note "PASS"
