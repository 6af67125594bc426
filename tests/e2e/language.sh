#!/usr/bin/env bash
# Choosing French on the options screen: the options screen and then the main menu change to
# French at once, and the choice outlives the process: the next launch (whatever the device's
# language) opens on the French main menu, pixel for pixel what the headless app draws from the
# same settings folder. The back key leaves the options screen as its back arrow does.
#   language.sh LANG

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086,SC2206
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

UI="$(ui_language_for_device "$E2E_LANG")"

# References for the first run: the start language, then French chosen through the options screen.
printf '%s\n' "wait 2.5" "expect-scene MenuInicio" "shot $ART/ref-menu-start.png" \
  "tap 540 1790" "wait 1" "expect-scene EscenaOpciones" "shot $ART/ref-options-start.png" \
  "tap 540 1065" "wait 0.5" "shot $ART/ref-options-fr.png" \
  "tap 110 110" "wait 1" "expect-scene MenuInicio" "shot $ART/ref-menu-fr.png" >"$WORK/ref-first.txt"
mkdir -p "$WORK/ref-first"
headless "$WORK/ref-first" "$WORK/ref-first.txt" --consent-region other

CONFIG="$WORK/config"
mkdir -p "$CONFIG"
app_start "$CONFIG" --consent-region other
wait_screen menu-start "$ART/ref-menu-start.png" 15 --max 6
tap 540 1790
wait_screen options-start "$ART/ref-options-start.png" 10 --max 6
tap 540 1065
wait_screen options-fr "$ART/ref-options-fr.png" 10 --max 6
closer_than "$ART/options-fr.png" "$ART/ref-options-fr.png" "$ART/ref-options-start.png" 1
tap 110 110
wait_screen menu-fr "$ART/ref-menu-fr.png" 10 --max 6
# At this size text is laid out a little differently from the headless app; the label of the
# "About the Arcana" button differs most in length between the languages, so it is compared alone.
closer_than "$ART/menu-fr.png" "$ART/ref-menu-fr.png" "$ART/ref-menu-start.png" 2 --region 130 1310 820 120 --cell 16
app_stop

# The headless app reads the same settings folder and draws what the next launch must show; two
# more runs in the other interfaces show that the comparison tells languages apart.
printf '%s\n' "wait 2.5" "expect-scene MenuInicio" "shot $ART/ref-relaunch.png" >"$WORK/ref-relaunch.txt"
headless "$CONFIG" "$WORK/ref-relaunch.txt" --consent-region other
for lang in es en; do
  printf '%s\n' "wait 2.5" "expect-scene MenuInicio" "shot $ART/ref-relaunch-$lang.png" >"$WORK/ref-relaunch-$lang.txt"
  mkdir -p "$WORK/ref-$lang"
  headless "$WORK/ref-$lang" "$WORK/ref-relaunch-$lang.txt" --consent-region other \
    --device-language "$([ $lang = es ] && echo es_ES || echo en_GB)"
done

# At the canvas's own size the window and the headless app lay text out alike, so the main menu
# must match to within a few levels of colour.
app_start "$CONFIG" --consent-region other --window 1080x1920
wait_screen relaunch "$ART/ref-relaunch.png" 15 --max 3
for lang in es en; do closer_than "$ART/relaunch.png" "$ART/ref-relaunch.png" "$ART/ref-relaunch-$lang.png" 1; done

# The back key on the options screen returns to the same French main menu.
tap 540 1790
wait_screen options-again "$ART/ref-options-fr.png" 10 --max 4
key_back
wait_screen menu-again "$ART/ref-relaunch.png" 10 --max 3
app_stop
e2e_note "PASS (started in $UI)"
