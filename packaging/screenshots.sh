#!/usr/bin/env bash
# Draws the screenshots the AppStream metadata names into OUT_DIR: the real program in a real
# window under a private Xvfb (no window manager, so no frame and no desktop around it), in English
# with a fixed seed, driven by xdotool's clicks and captured by xshot (tests/e2e/xshot.cpp).
# They are published under TAROT_SCREENSHOT_URL (see cmake/Install.cmake); `ninja screenshots`
# runs this.
#   screenshots.sh TAROT_BINARY XSHOT OUT_DIR [ASSETS_DIR]
# Each window is the size the metadata states: a phone held upright (1080x1920) and a desktop
# window (1600x900). Where to click is asked of the program itself (a headless run at the same
# window size, `rect` lines), so the clicks follow the layout of each shape.
set -euo pipefail
[ $# -ge 3 ] && [ $# -le 4 ] || { echo "usage: screenshots.sh TAROT_BINARY XSHOT OUT_DIR [ASSETS_DIR]" >&2; exit 2; }
tarot="$1" xshot="$2" out="$3"
assets=()
[ $# -eq 4 ] && assets=(--assets "$4")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing: apt-get install -y xvfb xdotool" >&2; exit 1; }
done
[ -x "$xshot" ] || { echo "screenshots.sh: the capture helper $xshot is not built" >&2; exit 1; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-shots.XXXXXX")"
xvfb="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "screenshots.sh: $*" >&2; exit 1; }
common=(--seed 11 --device-language en_GB --consent-region other "${assets[@]}")

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1920x2048x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 150); do grep -q '[0-9]' "$work/display" && break; sleep 0.1; done
grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -dc '0-9' <"$work/display")" SDL_AUDIODRIVER=dummy

# ask SIZE LINE...: runs a headless script at that window size and prints its `PATH = X Y W H`
# answers, so the clicks follow the layout of each shape.
ask() {
  local size="$1"
  shift
  printf '%s\n' "$@" >"$work/ask.txt"
  rm -rf "$work/ask-config"
  "$tarot" --headless --window "$size" "${common[@]}" --config-dir "$work/ask-config" --script "$work/ask.txt" \
    2>/dev/null | sed -n 's/^[^ ]* = //p'
}

# window_shots W H NAME SHOT...: at that size, the menu, the spreads and a reading are walked through
# and the named ones kept (menu, spreads, reading), as NAME-menu.png and so on.
window_shots() {
  local w="$1" h="$2" prefix="$3" menu spreads cards=() canvas
  local keep=" ${*:4} "
  canvas="$(ask "${w}x${h}" "rect Canvas")"
  menu="$(ask "${w}x${h}" "wait 2.5" "rect Canvas/BotonBaraja78")"
  spreads="$(ask "${w}x${h}" "wait 2.5" "tap Canvas/BotonBaraja78" "wait 1" "rect Canvas/Cuerpo/BotonTirada7")"
  mapfile -t cards < <(ask "${w}x${h}" "wait 2.5" "tap Canvas/BotonBaraja78" "wait 1" "tap Canvas/Cuerpo/BotonTirada7" "wait 1" \
    "rect Canvas/Cuerpo/PanelBaraja/Carta"{0..6})
  [ -n "$canvas" ] && [ -n "$menu" ] && [ -n "$spreads" ] && [ ${#cards[@]} -eq 7 ] ||
    fail "the program did not tell where its canvas and buttons are at ${w}x${h}"
  local cw ch
  read -r _ _ cw ch <<<"$canvas"

  "$tarot" --window "${w}x${h}" "${common[@]}" --config-dir "$work/$prefix-config" >"$work/$prefix.log" 2>&1 &
  app=$!
  local win=""
  for _ in $(seq 200); do
    win="$(xdotool search --onlyvisible --pid "$app" --name '^Tarot$' 2>/dev/null | head -n1 || true)"
    [ -n "$win" ] && break
    kill -0 "$app" 2>/dev/null || fail "the program exited: $(tail -n 5 "$work/$prefix.log")"
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window named Tarot"
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  [ "$WIDTH" -eq "$w" ] && [ "$HEIGHT" -eq "$h" ] || fail "the window is ${WIDTH}x${HEIGHT}, not ${w}x${h}"
  # click "X Y W H": the centre of a canvas rect on the screen; the canvas is scaled to fit the
  # window and centred in it.
  click() {
    # shellcheck disable=SC2046
    xdotool mousemove $(awk -v r="$1" -v wx="$X" -v wy="$Y" -v ww="$w" -v wh="$h" -v cw="$cw" -v ch="$ch" 'BEGIN {
      split(r, q, " "); s = ww / cw; if (wh / ch < s) s = wh / ch
      printf "%d %d\n", wx + (ww - cw * s) / 2 + (q[1] + q[3] / 2) * s, wy + (wh - ch * s) / 2 + (q[2] + q[4] / 2) * s }') click 1
  }
  capture() {
    [[ "$keep" == *" $1 "* ]] || return 0
    "$xshot" "$out/$prefix-$1.png" --window "$win" || fail "cannot capture the window"
  }
  sleep 3.5
  capture menu
  click "$menu"
  sleep 1.5
  capture spreads
  click "$spreads"
  sleep 1.5
  for c in "${cards[@]}"; do click "$c"; sleep 0.3; done
  sleep 7
  capture reading
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
}

window_shots 1080 1920 phone menu spreads reading
window_shots 1600 900 desktop reading
echo "screenshots: $out/phone-{menu,spreads,reading}.png, $out/desktop-reading.png"
