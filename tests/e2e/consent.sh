#!/usr/bin/env bash
# First launch where consent rules apply: the form shows over the start-up screen in the language
# the app opens in (a French device with nothing saved: English, as the app), holds the app until
# it is answered (the back key and stray taps do nothing), and the answer lasts: a second launch
# goes straight to the main menu and consent.json keeps the choice.
#   consent.sh LANG [accept|decline]

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086,SC2206
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
ANSWER="${2:-accept}"
case "$ANSWER" in accept) STATUS=accepted ;; decline) STATUS=declined ;; *) e2e_fail "answer must be accept or decline" ;; esac
E2E_NAME="consent-$ANSWER"
e2e_init "${1:-}"


# Spain and France are in the EEA, so their device locales alone bring the form; a British device
# is not, so that run names the region on the command line. The other form is one in another
# language than this device's app shows.
REGION=()
case "$E2E_LANG" in en_GB) OTHER=es_ES REGION=(--consent-region eea) ;; es_ES) OTHER=en_GB ;; *) OTHER=es_ES ;; esac

# References from the headless app: the form in this language and in another one, and the main menu.
printf 'wait 0.5\nexpect-scene Presentacion\nshot %s\n' "$ART/ref-form.png" >"$WORK/ref-form.txt"
printf 'wait 0.5\nshot %s\n' "$ART/ref-form-other.png" >"$WORK/ref-form-other.txt"
printf 'wait 2.5\nexpect-scene MenuInicio\nshot %s\n' "$ART/ref-menu.png" >"$WORK/ref-menu.txt"
mkdir -p "$WORK/ref1" "$WORK/ref2" "$WORK/ref3"
headless "$WORK/ref1" "$WORK/ref-form.txt" "${REGION[@]}" &
p1=$!
headless "$WORK/ref2" "$WORK/ref-form-other.txt" --consent-region eea --device-language "$OTHER" &
p2=$!
headless "$WORK/ref3" "$WORK/ref-menu.txt" --consent-region other &
p3=$!
for p in $p1 $p2 $p3; do wait $p || e2e_fail "a headless reference run failed"; done

CONFIG="$WORK/config"
mkdir -p "$CONFIG"
# The first launch draws at the canvas's own size, where text is laid out exactly as in the headless
# reference, so the form's language is checked to the pixel; the second runs at the default size.
app_start "$CONFIG" "${REGION[@]}" --window 1080x1920

wait_screen form "$ART/ref-form.png" 15 --max 3
closer_than "$ART/form.png" "$ART/ref-form.png" "$ART/ref-form-other.png" 2
mapfile -t RUNS < <(form_buttons "$ART/form.png")
[ ${#RUNS[@]} -eq 2 ] || e2e_fail "expected the two buttons of the form, found ${#RUNS[@]} (${RUNS[*]:-none})"
read -r A0 A1 <<<"${RUNS[0]}"
read -r D0 D1 <<<"${RUNS[1]}"
e2e_note "accept at y ${A0}..${A1}, decline at y ${D0}..${D1}"

# Neither the back key, nor a tap on the text, nor a tap on the veil answers the form, and the
# start-up screen waits behind it: the form came up a fraction of a second after the start, so two
# more seconds pass the moment the start-up screen would have moved on.
key_back
tap 540 $((A0 - 200))
tap 540 30
sleep 2
expect_screen form-held "$ART/form.png" --max 1
[ ! -e "$CONFIG/consent.json" ] || e2e_fail "consent.json was written before any answer"

if [ "$ANSWER" = accept ]; then tap 540 $(((A0 + A1) / 2)); else tap 540 $(((D0 + D1) / 2)); fi
wait_screen menu "$ART/ref-menu.png" 15 --max 3
[ -f "$CONFIG/consent.json" ] || e2e_fail "no consent.json after answering"
grep -Eq "\"status\"[[:space:]]*:[[:space:]]*\"$STATUS\"" "$CONFIG/consent.json" ||
  e2e_fail "consent.json does not hold \"$STATUS\": $(cat "$CONFIG/consent.json")"
app_stop

# Second launch, same folder: never the form, straight to the main menu.
app_start "$CONFIG" "${REGION[@]}"
deadline=$((SECONDS + 15))
while :; do
  shot relaunch
  ! "$PNGDIFF" diff "$ART/relaunch.png" "$ART/ref-form.png" --max 6 >/dev/null 2>&1 ||
    e2e_fail "the consent form showed again on the second launch"
  "$PNGDIFF" diff "$ART/relaunch.png" "$ART/ref-menu.png" --max 6 >/dev/null 2>&1 && break
  [ $SECONDS -lt $deadline ] || e2e_fail "the second launch never reached the main menu"
  sleep 0.2
done
e2e_note "second launch: main menu without the form"
app_stop
grep -Eq "\"status\"[[:space:]]*:[[:space:]]*\"$STATUS\"" "$CONFIG/consent.json" ||
  e2e_fail "consent.json lost the choice on the second launch: $(cat "$CONFIG/consent.json")"
e2e_note "PASS"
