#!/usr/bin/env bash
# The journal across a restart: a 7-card reading in the window, the app killed outright the moment
# the interpretation shows, started again on the same data folder, and the reading reopened from
# the journal with the same seven faces and the same interpretation as a headless run of the same
# taps shows.
#   journal.sh LANG

# Positions and regions are "X Y" and "X Y W H" words, split into arguments on purpose.
# shellcheck disable=SC2086
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

SEED=5
UI="$(ui_language_for_device "$E2E_LANG")"
DECK_CARDS=("130 1260" "335 1260" "540 1260" "745 1260" "950 1260" "130 1640" "335 1640")
JOURNAL_BUTTON="315 1600"      # Canvas/BotonDiario
FIRST_ROW="480 497"            # Canvas/Cuerpo/Panel/Vista/Contenido/Fila0, left of its delete button
PANEL="30 1010 1020 880"       # the interpretation panel
SPREAD="60 250 960 740"        # the seven places

# The reference: the same taps headless, then the journal and the reopened reading.
{
  echo "wait 2.5"
  printf 'shot %s\n' "$ART/ref-menu.png"
  printf 'tap 540 1110\nwait 1\ntap 540 920\nwait 1\nexpect-scene EscenaTiradaCartas\n'
  for p in "${DECK_CARDS[@]}"; do echo "tap $p"; done
  printf 'wait 3\nshot %s\n' "$ART/ref-reading.png"
  # Back through the pause screen, closing its advert if one shows (HouseAdvert/Veil/Close in services/ads/HouseAdvert.json).
  printf 'key back\nwait 1\ntap 970 110\nwait 3\nexpect-scene MenuInicio\n'
  printf 'tap %s\nwait 1\nexpect-scene EscenaDiario\nshot %s\n' "$JOURNAL_BUTTON" "$ART/ref-journal.png"
  printf 'tap %s\nwait 1\nexpect-scene EscenaLecturaGuardada\nshot %s\n' "$FIRST_ROW" "$ART/ref-reopened.png"
} >"$WORK/ref.txt"
mkdir -p "$WORK/ref-config" "$WORK/ref-data"
headless "$WORK/ref-config" "$WORK/ref.txt" --seed "$SEED" --consent-region other --data-dir "$WORK/ref-data"

CONFIG="$WORK/config"
DATA="$WORK/data"
mkdir -p "$CONFIG"
app_start "$CONFIG" --seed "$SEED" --consent-region other --data-dir "$DATA" --window 1080x1920
wait_screen menu "$ART/ref-menu.png" 15 --max 6
tap 540 1110
sleep 1
tap 540 920
sleep 1
for p in "${DECK_CARDS[@]}"; do tap $p; done
wait_screen reading "$ART/ref-reading.png" 10 --region $PANEL --cell 24 --max 9.5
# No quit, no flush: the reading must already be on disk.
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
[ -f "$DATA/journal.db" ] || e2e_fail "no journal in $DATA"
e2e_note "killed after the reading; the data folder holds $(ls "$DATA" | tr '\n' ' ')"

app_start "$CONFIG" --seed "$SEED" --consent-region other --data-dir "$DATA" --window 1080x1920
wait_screen menu2 "$ART/ref-menu.png" 15 --max 6
tap $JOURNAL_BUTTON
# The row's date line differs from the reference's by the minutes between the runs: compare the
# top bar, the spread's name and the card names below it.
wait_screen journal "$ART/ref-journal.png" 10 --region 0 0 1080 330 --max 6
wait_screen journal-row "$ART/ref-journal.png" 10 --region 60 420 700 230 --cell 24 --max 9.5
tap $FIRST_ROW
wait_screen reopened "$ART/ref-reopened.png" 10 --region $PANEL --cell 24 --max 9.5
expect_screen reopened-spread "$ART/ref-reopened.png" --region $SPREAD --max 8
# The reopened spread is the reading's own.
expect_screen reopened-vs-reading "$ART/ref-reading.png" --region $SPREAD --max 8
if grep -q "error:.*journal" "$APP_LOG"; then e2e_fail "the journal reported a problem: $(grep 'journal' "$APP_LOG")"; fi
app_stop
e2e_note "PASS"
