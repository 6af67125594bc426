#!/usr/bin/env bash
# Every screen and layer by the keyboard alone, in a real window under a window manager: the consent
# form of a first launch, a 2-card reading with Return pressed twice on the first card (it is drawn
# once), the closer look at a drawn card, the advert, the journal (a reading reopened, a deletion
# cancelled and then confirmed), the options (French chosen), the About screen from the options and
# by F1, the card of the day, the gallery to its 78th card and its closer look; Ctrl+Q quits.
# Each checkpoint is compared with the headless app given the same keys and seed.
#   keys_everywhere.sh LANG

# Positions and regions are "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
e2e_start_wm

SEED=5
# One step a word pair: "k KEYS" (xdotool key names), "w S" (wait S seconds), "e SCENE" (the headless
# run checks the screen), "s NAME [X Y W H]" (a checkpoint, and the region where the ring must be).
STEPS=(
  "w 2.5" "s consent-form"
  "k Tab" "s consent-ring 110 1220 860 190" "k Tab" "k shift+Tab" "k Return" "w 3" "e MenuInicio"
  # A reading: the 22-card deck, the 2-card spread, Return twice on the first card.
  "k Tab" "k Return" "w 1" "e MenuTiradas"
  "k Tab" "k Tab" "k Return" "w 1" "e EscenaTiradaCartas"
  # Past the back button, the question's line and "With my own cards" to the first card.
  "k Tab" "k Tab" "k Tab" "k Tab" "k Return Return" "w 1" "s one-drawn"
  "k Tab" "k Return" "w 3.5" "s reading"
  # The closer look at a drawn card, and back to it.
  "k Tab" "k Tab" "k Tab" "k Return" "w 0.5" "s closer"
  "k Return" "w 0.5"
  # Leaving: the advert takes the focus; Return on its close control.
  "k Escape" "w 1" "e EscenaIntermediaIntersticial" "s advert 870 10 200 200"
  "k Return" "w 3" "e MenuInicio"
  # The journal: reopen the reading, then delete it (Cancel first).
  "k Down" "k Down" "k Down" "k Left" "k Return" "w 1" "e EscenaDiario"
  "k Tab" "k Tab" "k Return" "w 1" "e EscenaLecturaGuardada" "s saved"
  "k Escape" "w 1" "e EscenaDiario"
  "k Tab" "k Return" "w 0.5" "s confirm"
  "k Right" "k Return" "w 0.5" "s cancelled"
  "k Return" "w 0.5" "k Return" "w 0.5" "s deleted"
  "k Escape" "w 1" "e MenuInicio"
  # The options: French, then the About screen, scrolled.
  "k Down" "k Return" "w 1" "e EscenaOpciones"
  "k Tab" "k Tab" "k Tab" "k Tab" "k Tab" "k Return" "w 0.5" "s french"
  "k shift+Tab" "k shift+Tab" "k shift+Tab" "k Return" "w 1" "e EscenaAcercaDe"
  "k Next" "w 0.5" "s about-scrolled"
  "k Escape" "w 1" "e EscenaOpciones" "k Escape" "w 1" "e MenuInicio"
  # F1 from the main menu.
  "k F1" "w 1" "e EscenaAcercaDe" "s about-f1" "k Escape" "w 1" "e MenuInicio"
  # The card of the day.
  "k Right" "k Return" "w 1.5" "e EscenaCartaDelDia" "s card-of-the-day" "k Escape" "w 1" "e MenuInicio"
  # The gallery's last card: Shift+Tab from nothing focused goes to the last control.
  "k Left" "k Up" "k Return" "w 1" "e EscenaExplicacionArcanos"
  "k Tab" "k Tab" "k Return" "w 1" "e EscenaGaleria"
  "k shift+Tab" "w 0.5" "s gallery-last 270 1480 280 440" "k Return" "w 0.5" "s gallery-closer"
  "k Return" "w 0.5" "s gallery-back"
)

# The headless script's names of the keys.
script_key() {
  case "$1" in
    Tab) echo tab ;; shift+Tab) echo shift-tab ;; Return) echo enter ;; space) echo space ;;
    Up) echo up ;; Down) echo down ;; Left) echo left ;; Right) echo right ;;
    Next) echo pagedown ;; Prior) echo pageup ;; Home) echo home ;; End) echo end ;;
    Escape) echo back ;; F1) echo help ;;
    *) e2e_fail "no script name for the key $1" ;;
  esac
}

{
  for step in "${STEPS[@]}"; do
    read -r kind rest <<<"$step"
    case "$kind" in
      k) for k in $rest; do echo "key $(script_key "$k")"; done ;;
      w) echo "wait $rest" ;;
      e) echo "expect-scene $rest" ;;
      s)
        echo "shot $ART/ref-${rest%% *}.png"
        [ "$rest" = "${rest%% *}" ] || echo "focus"
        ;;
    esac
  done
} >"$WORK/ref-keys.txt"
# The same folders as the window's (emptied between), as the About screen shows them.
CONFIG="$WORK/config"
DATA="$WORK/data"
mkdir -p "$CONFIG" "$DATA"
headless "$CONFIG" "$WORK/ref-keys.txt" --seed $SEED --consent-region eea --data-dir "$DATA"
rm -rf "$CONFIG" "$DATA"
# At each checkpoint with a region the reference shows the ring (the window is then held to it).
RINGS="$(grep -c '^focus = .* (ring)$' "$ART/ref-keys.out" || true)"
WANT="$(printf '%s\n' "${STEPS[@]}" | grep -c '^s [^ ]* [0-9]' || true)"
[ "$RINGS" = "$WANT" ] || e2e_fail "the reference shows the ring at $RINGS of $WANT checkpoints: $(grep '^focus' "$ART/ref-keys.out")"

# In the reference, the first card was drawn once: the hint still asks for one more.
printf 'wait 2.5\nkey tab\nkey enter\nwait 3\nkey tab\nkey enter\nwait 1\nkey tab\nkey tab\nkey enter\nwait 1\n%s\n' \
  'key tab' >"$WORK/ref-twice.txt"
printf 'key tab\nkey tab\nkey tab\nkey enter\nkey enter\nwait 1\ntext Canvas/Cuerpo/Pista\n' >>"$WORK/ref-twice.txt"
mkdir -p "$WORK/ref-twice"
headless "$WORK/ref-twice" "$WORK/ref-twice.txt" --seed $SEED --consent-region eea
ONE_LEFT="$(sed -n 's/^Canvas\/Cuerpo\/Pista = //p' "$ART/ref-twice.out")"
case "$E2E_LANG" in es_*) want='"Queda 1"' ;; fr_*) want='"Plus qu’une carte"' ;; *) want='"1 left"' ;; esac
[ "$ONE_LEFT" = "$want" ] || e2e_fail "after Return twice on one card the hint says $ONE_LEFT, not $want"

mkdir -p "$CONFIG" "$DATA"
app_start "$CONFIG" --seed $SEED --consent-region eea --window 1080x1920 --data-dir "$DATA"
keys() {
  app_alive
  xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  xdotool key --delay 80 "$@"
}
for step in "${STEPS[@]}"; do
  read -r kind rest <<<"$step"
  case "$kind" in
    k) keys $rest ;;
    w) sleep "$rest" ;;
    e) ;;
    # The journal's rows carry the minute they were kept: a few cells may differ there.
    s)
      read -r name region <<<"$rest"
      wait_screen "$name" "$ART/ref-$name.png" 20 --max 3
      # Where the ring must be, closely: a ring missing there differs by far more.
      [ -z "$region" ] || expect_screen "$name-ring" "$ART/ref-$name.png" --region $region --max 4
      ;;
  esac
done
grep -Eq '"status"[[:space:]]*:[[:space:]]*"accepted"' "$CONFIG/consent.json" ||
  e2e_fail "the consent form's answer by keys was not stored: $(cat "$CONFIG/consent.json")"
grep -q '"Idioma"[[:space:]]*:[[:space:]]*2' "$CONFIG/settings.json" ||
  e2e_fail "French chosen by keys was not saved: $(cat "$CONFIG/settings.json")"

# Ctrl+Q quits, cleanly.
keys ctrl+q
deadline=$((SECONDS + 10))
while kill -0 "$APP_PID" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || e2e_fail "Ctrl+Q did not quit within 10 s"
  sleep 0.1
done
rc=0
wait "$APP_PID" || rc=$?
APP_PID=""
[ "$rc" -eq 0 ] || e2e_fail "the app exited with status $rc after Ctrl+Q"
e2e_note "every screen and layer by keys alone; Ctrl+Q quit"
e2e_note "PASS"
