#!/usr/bin/env bash
# Every screen at the shapes the app is laid out for, headless: a portrait phone large and small,
# a landscape phone large and small, a 16:9 desktop window, and the shapes between a tall phone and
# a wide landscape (a square, 16:10 and 4:3 either way, a tablet upright and turned). At each the
# run walks the screens (the start-up screen, the menu, options, the Arcana text and scrolled, the
# gallery and its closer look, the spread menu, a 7-card spread half drawn and read, the pause
# screen with its advert, the journal, whose 7-card row shows the names that fit it, a saved
# reading, the card of the day, About) and checks each from the scene tree (check-layout: text
# below 14 points, a touch area below 44, text outside its frame, objects off the canvas or
# their frame, overlapping controls).
# Screenshots of every step stay in TAROT_SHAPE_SHOTS when it is set.
# Usage: every_shape.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}
work=$(mktemp -d /tmp/tarot-shapes-XXXXXX)
trap 'rm -rf "$work"' EXIT
shots=${TAROT_SHAPE_SHOTS:-$work/shots}

walk() {
  local out=$1
  cat <<EOF2
frames 2
shot $out/01-start.png
check-layout
wait 2.5
shot $out/02-menu.png
check-layout
tap Canvas/BotonOpciones
wait 0.6
shot $out/03-options.png
check-layout
key back
wait 0.6
tap Canvas/BotonArcanos
wait 0.6
shot $out/04-arcana.png
check-layout
wheel 540 700 -6
frames 30
shot $out/05-arcana-scrolled.png
check-layout
tap Canvas/BarraSuperior/BotonGaleria
wait 0.6
shot $out/06-gallery.png
check-layout
tap Canvas/Cuerpo/Rejilla/Contenido/Carta5
wait 0.6
shot $out/07-gallery-closer-look.png
check-layout
key back
wait 0.3
key back
wait 0.6
key back
wait 0.6
tap Canvas/BotonBaraja78
wait 0.6
shot $out/08-spreads.png
check-layout
tap Canvas/Cuerpo/BotonTirada7
wait 0.6
shot $out/09-spread.png
check-layout
tap Canvas/Cuerpo/PanelBaraja/Carta0
tap Canvas/Cuerpo/PanelBaraja/Carta1
tap Canvas/Cuerpo/PanelBaraja/Carta2
wait 4
shot $out/10-spread-half-drawn.png
check-layout
tap Canvas/Cuerpo/PanelBaraja/Carta3
tap Canvas/Cuerpo/PanelBaraja/Carta4
tap Canvas/Cuerpo/PanelBaraja/Carta5
tap Canvas/Cuerpo/PanelBaraja/Carta6
wait 6
shot $out/11-reading.png
check-layout
tap Canvas/BarraSuperior/BotonAtras
wait 0.6
shot $out/12-pause-advert.png
check-layout
key back
wait 3
expect-scene MenuInicio
tap Canvas/BotonDiario
wait 0.6
shot $out/13-journal.png
check-layout
tap Canvas/Cuerpo/Panel/Vista/Contenido/Fila0
wait 1
shot $out/14-saved-reading.png
check-layout
key back
wait 1
key back
wait 1
tap Canvas/BotonCartaDelDia
wait 1.5
shot $out/15-card-of-the-day.png
check-layout
key back
wait 1
tap Canvas/BotonOpciones
wait 0.6
tap Canvas/BarraSuperior/BotonAcercaDe
wait 1
shot $out/16-about.png
check-layout
EOF2
}

# TAROT_SHAPES=WxH... walks only those.
all_shapes="1080x1920 390x844 320x568 844x390 568x320 1920x1080 1080x1080 1280x800 800x1280 1024x768 768x1024 820x1180 1180x820"
failures=0
for shape in ${TAROT_SHAPES:-$all_shapes}; do
  mkdir -p "$shots/$shape"
  walk "$shots/$shape" >"$work/$shape.txt"
  if ! timeout 120 "$bin" --headless --seed 3 --window "$shape" --consent-region other --assets "$assets" \
    --config-dir "$work/config-$shape" --data-dir "$work/data-$shape" --script "$work/$shape.txt" \
    >"$work/$shape.out" 2>"$work/$shape.err"; then
    echo "FAIL: $shape:" >&2
    grep -v '^info:' "$work/$shape.err" | sed 's/^/  /' >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every screen reads and taps at every shape"
exit $((failures > 0))
