#!/usr/bin/env bash
# The app by keyboard alone, in a real window: Tab and Return from the main menu to a finished
# 7-card reading (the ring shows where the focus is), Escape back to the main menu; then, where
# consent applies, the options screen's advert privacy row reopens the consent form and the new
# answer is stored.
#   keyboard.sh LANG

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

SEED=5
# xdotool key names, and the same keys as the headless script names them.
keys() { app_alive; xdotool windowfocus --sync "$WIN" 2>/dev/null || true; xdotool key --delay 60 "$@"; }
TABS2="key tab\nkey tab\n"

# The references: the same keys in the headless app, with the same seed.
{
  printf 'wait 2.5\nexpect-scene MenuInicio\nshot %s\n' "$ART/ref-menu.png"
  printf "$TABS2"'frames 1\nshot %s\n' "$ART/ref-ring.png"
  printf 'key enter\nwait 1\nexpect-scene MenuTiradas\n'
  printf 'key tab\nkey tab\nkey tab\nkey tab\nkey enter\nwait 1\nexpect-scene EscenaTiradaCartas\n'
  printf "$TABS2"'key enter\n'
  for _ in 1 2 3 4 5 6; do printf 'key tab\nkey enter\n'; done
  printf 'wait 3\nshot %s\n' "$ART/ref-reading.png"
} >"$WORK/ref-keys.txt"
mkdir -p "$WORK/ref"
headless "$WORK/ref" "$WORK/ref-keys.txt" --seed $SEED --consent-region other

CONFIG="$WORK/config"
mkdir -p "$CONFIG"
app_start "$CONFIG" --seed $SEED --consent-region other --window 1080x1920
wait_screen menu "$ART/ref-menu.png" 15 --max 3
keys Tab Tab
wait_screen ring "$ART/ref-ring.png" 5 --max 3
# The ring is drawn around the deck button: the two shots differ where the ring is.
"$PNGDIFF" diff "$ART/ring.png" "$ART/ref-menu.png" --max 1 >/dev/null 2>&1 && e2e_fail "no ring drawn after Tab"
keys Return
sleep 1
keys Tab Tab Tab Tab Return
sleep 1
keys Tab Tab Return
for _ in 1 2 3 4 5 6; do keys Tab Return; done
wait_screen reading "$ART/ref-reading.png" 15 --region 30 1010 1020 880 --cell 24 --max 6
e2e_note "a 7-card reading by Tab and Return alone"
# Escape leaves the reading; on the pause screen the advert shows, and Escape closes it too.
keys Escape
wait_log_count "Interstitial ad full screen content opened." 1 10
keys Escape
wait_screen back "$ART/ref-menu.png" 20 --max 3
app_stop

# Where consent applies and an answer is stored, the options screen offers the form again.
printf '{"status":"accepted","version":1}\n' >"$CONFIG/consent.json"
printf 'wait 2.5\ntap 540 1790\nwait 1\nexpect-scene EscenaOpciones\ntap 540 1725\nframes 2\nshot %s\n' \
  "$ART/ref-form.png" >"$WORK/ref-form.txt"
cp "$CONFIG/consent.json" "$WORK/ref/consent.json"
headless "$WORK/ref" "$WORK/ref-form.txt" --consent-region eea
app_start "$CONFIG" --consent-region eea --window 1080x1920
wait_screen menu-again "$ART/ref-menu.png" 15 --max 3
tap 540 1790
sleep 1
tap 540 1725
wait_screen form "$ART/ref-form.png" 10 --max 3
mapfile -t RUNS < <(form_buttons "$ART/form.png")
[ ${#RUNS[@]} -eq 2 ] || e2e_fail "expected the two buttons of the form, found ${#RUNS[@]} (${RUNS[*]:-none})"
read -r D0 D1 <<<"${RUNS[1]}"
tap 540 $(((D0 + D1) / 2))
deadline=$((SECONDS + 10))
until grep -Eq '"status"[[:space:]]*:[[:space:]]*"declined"' "$CONFIG/consent.json"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the new answer was not stored: $(cat "$CONFIG/consent.json")"
  sleep 0.1
done
e2e_note "the reopened form's answer is stored"
app_stop
e2e_note "PASS"
