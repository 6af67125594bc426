#!/usr/bin/env bash
# The house advert on the pause screen and the way back: leaving a spread screen by its back arrow
# shows the loaded advert (the creative the log names, the label in the interface's language); a tap
# on the creative keeps it open; its close control, and in a second round the back key, close it;
# the pause screen then leads to the main menu. The log tells the same story in order.
#   advert.sh LANG

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086,SC2206
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

# A device whose interface language differs from this one's (a French device gets English).
case "$E2E_LANG" in es_*) OTHER=en_GB ;; *) OTHER=es_ES ;; esac
CREATIVE="90 210 900 1500"  # services/ads/HouseAdvert.json: the creative's place on the canvas
LABEL="90 80 420 60"        # the "Advert" label, level with the close control
# Two rounds from the main menu: deck button, spread button, and how the advert is closed.
ROUNDS=("850 670 control" "1110 420 back-key")

# Headless references along the same path, with adverts that load at once, in this interface
# language and in another one.
reference() {
  local tag="$1" script="$WORK/ref-$1.txt" r=0
  shift
  {
    printf '%s\n' "wait 2.5" "expect-scene MenuInicio" "shot $ART/ref-$tag-menu.png"
    for round in "${ROUNDS[@]}"; do
      read -r deck spread close <<<"$round"
      r=$((r + 1))
      printf '%s\n' "tap 540 $deck" "wait 1" "shot $ART/ref-$tag-spreads-$r.png" \
        "tap 540 $spread" "wait 1" "expect-scene EscenaTiradaCartas" "shot $ART/ref-$tag-spread-$r.png" \
        "tap 110 110" "wait 0.5" "shot $ART/ref-$tag-advert-$r.png"
      if [ "$close" = control ]; then echo "tap 970 110"; else echo "key back"; fi
      printf '%s\n' "wait 2.5" "expect-scene MenuInicio"
    done
  } >"$script"
  mkdir -p "$WORK/ref-config-$tag"
  headless "$WORK/ref-config-$tag" "$script" --consent-region other --ads-latency 0 "$@"
}
reference same &
p1=$!
reference other --device-language "$OTHER" &
p2=$!
wait $p1 || e2e_fail "the headless reference run failed"
wait $p2 || e2e_fail "the headless reference run in $OTHER failed"

# advert_round N: from the main menu to the advert and back, the Nth way.
advert_round() {
  local r="$1" deck spread close
  read -r deck spread close <<<"${ROUNDS[$((r - 1))]}"
  local shown clicked closed
  shown="$(log_count 'Showing interstitial ad.')"
  clicked="$(log_count 'Interstitial ad was clicked.')"
  closed="$(log_count 'Interstitial ad full screen content closed.')"

  tap 540 "$deck"
  wait_screen "spreads-$r" "$ART/ref-same-spreads-$r.png" 10 --max 6
  tap 540 "$spread"
  wait_screen "spread-$r" "$ART/ref-same-spread-$r.png" 10 --max 6
  tap 110 110
  wait_log_count 'Showing interstitial ad.' $((shown + 1)) 10
  wait_screen "advert-$r" "$ART/ref-same-advert-$r.png" 10 --max 8

  # The creative on screen is the one the log says was loaded last.
  local logged match
  logged="$(grep -o 'creative=[^ ]*' "$APP_LOG" | tail -n1 | cut -d= -f2)"
  [ -n "$logged" ] || e2e_fail "round $r: the log names no loaded creative"
  match="$("$PNGDIFF" match "$ART/advert-$r.png" --region $CREATIVE --max 10 --margin 3 "$TAROT_ASSETS"/ads/house_*.png)" ||
    e2e_fail "round $r: the creative on screen is none of the house adverts: $match"
  [ "$(basename "${match%% *}")" = "$(basename "$logged")" ] ||
    e2e_fail "round $r: the screen shows $(basename "${match%% *}") but the log loaded $logged"
  e2e_note "round $r: creative $(basename "$logged") on screen"

  # A tap on the creative counts as a tap on the advert and leaves it open. (Its log line may wait
  # until the advert closes: the app's queue stands still while the advert covers it.)
  tap 540 960
  sleep 0.5
  expect_screen "advert-$r-tapped" "$ART/advert-$r.png" --max 1

  if [ "$close" = control ]; then tap 970 110; else key_back; fi
  wait_log_count 'Interstitial ad full screen content closed.' $((closed + 1)) 5
  [ "$(log_count 'Interstitial ad was clicked.')" -eq $((clicked + 1)) ] ||
    e2e_fail "round $r: the tap on the creative was not logged once as a click"
  wait_screen "menu-after-$r" "$ART/ref-same-menu.png" 10 --max 6
}

CONFIG="$WORK/config"
mkdir -p "$CONFIG"
app_start "$CONFIG" --consent-region other --ads-latency 0.2 --window 1080x1920
wait_screen menu "$ART/ref-same-menu.png" 15 --max 6

for r in 1 2; do
  # Each visit to the main menu asks for a fresh advert; it must be in before the pause screen.
  wait_log_count 'Interstitial ad loaded' $((r + 1)) 10
  advert_round "$r"
  # The label is in the interface's language; it is small, so it is compared alone.
  closer_than "$ART/advert-$r.png" "$ART/ref-same-advert-$r.png" "$ART/ref-other-advert-$r.png" 3 --region $LABEL
done

log_in_order "Showing interstitial ad." "Interstitial ad full screen content opened." "Interstitial ad was clicked." \
  "Interstitial ad full screen content closed." "Destroying interstitial ad." "Loading interstitial ad." \
  "Showing interstitial ad." "Interstitial ad full screen content opened." "Interstitial ad was clicked." \
  "Interstitial ad full screen content closed."
[ "$(log_count 'Showing interstitial ad.')" -eq 2 ] || e2e_fail "expected exactly two adverts shown"
! grep -q '^error:' "$APP_LOG" || e2e_fail "the log has errors: $(grep '^error:' "$APP_LOG" | head -n3)"
app_stop
e2e_note "PASS"
