#!/usr/bin/env bash
# Measures the performance goals on this machine and prints each figure with its goal and PASS or
# MISS; then writes the table, with the date, the commit and the machine's load, into README.md and
# bench/PERFORMANCE.md (between their "bench:results" markers). A measuring script, not a test:
# nothing here is registered with CTest.
#
#   bash bench/run_all.sh [BUILD_DIR]      (default: build/perf, a Release build with BUILD_TESTING=ON)
#
# Build first:
#   cmake -S . -B build/perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON && ninja -C build/perf
# Needs hyperfine, valgrind, Xvfb, xdotool and GNU time (/usr/bin/time); as root it installs what is
# missing. Every raw output is kept in OUT_DIR, printed at the end. RUNS=N changes the number of
# hyperfine runs (default 40); NO_WRITE=1 leaves README.md and bench/PERFORMANCE.md alone.
# Times are given with a reference measured in the same invocation, as a ratio: wall times on a
# shared machine move with its load.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build/perf}" && pwd)" || { echo "no build folder ${1:-$ROOT/build/perf}"; exit 2; }
TAROT="$BUILD/tarot"
ASSETS="$BUILD/assets"
BARE="$BUILD/bench/bare_sdl_line"
INTERP="$BUILD/bench/bench_interpretation"
SCRIPTS="$ROOT/bench/scripts"
RUNS="${RUNS:-40}"
OUT="$(mktemp -d "${TMPDIR:-/tmp}/tarot-bench.XXXXXX")"
FONT="$ASSETS/fonts/DejaVuSans.ttf"
LOAD_BEFORE="$(cut -d' ' -f1-3 /proc/loadavg)"

for f in "$TAROT" "$BARE" "$INTERP"; do
  [ -x "$f" ] || { echo "missing $f: build the project first (see the top of this script)"; exit 2; }
done

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v valgrind >/dev/null || need+=(valgrind)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y "${need[@]}" >/dev/null
  else
    echo "missing tools; as root: apt-get install ${need[*]}"
    exit 2
  fi
fi

# The scripts name their output files through placeholders.
for s in "$SCRIPTS"/*.txt; do
  sed -e "s|FIRST_PNG|$OUT/first.png|" -e "s|OUT_DIR|$OUT|g" "$s" >"$OUT/$(basename "$s")"
done

declare -a SUMMARY=() TABLE=()
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v + 0 <= g + 0) ? "PASS" : "MISS" }'; }
# row GOAL MEASURED TARGET RESULT: one line of the printed summary and of the written table.
row() {
  SUMMARY+=("$(printf '%-60s %-40s %-14s %s' "$1" "$2" "$3" "$4")")
  TABLE+=("| $1 | $2 | $3 | ${4:+**$4**} |")
}
fresh() { mktemp -d "$OUT/config.XXXXXX"; }  # settings of a first run
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
irefs() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/refs:/ { gsub(",", "", $NF); print $NF }'; }

echo "== measuring; raw outputs in $OUT"

# --- Window runs under Xvfb: tap feedback and idle still screens --------------------------------
exec 7>"$OUT/xvfb.display"
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XPID=$!
exec 7>&-
for _ in $(seq 50); do [ -s "$OUT/xvfb.display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$OUT/xvfb.display")"

# Window geometry of the process $1 into WX WY WW WH (waits for the window).
find_window() {
  local win="" X Y WIDTH HEIGHT
  for _ in $(seq 100); do
    win="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT WIN=$win
}
to_screen() {  # canvas point to screen point: the canvas is scaled to fit the window and centred
  awk -v cx="$1" -v cy="$2" -v wx="$WX" -v wy="$WY" -v ww="$WW" -v wh="$WH" 'BEGIN {
    s = ww / 1080; if (wh / 1920 < s) s = wh / 1920
    printf "%d %d\n", wx + (ww - 1080 * s) / 2 + cx * s + 0.5, wy + (wh - 1920 * s) / 2 + cy * s + 0.5 }'
}
# press CX CY: a finger's press and release a tenth of a second apart.
press() {
  # shellcheck disable=SC2046
  xdotool mousemove $(to_screen "$1" "$2") mousedown 1
  sleep 0.1
  xdotool mouseup 1
}
cpu() {  # CPU time of every thread of process $1, in nanoseconds
  local t=0 v
  for f in /proc/"$1"/task/*/schedstat; do v=$(cut -d' ' -f1 "$f" 2>/dev/null) && t=$((t + v)); done
  echo "$t"
}
wakes() {  # times any thread of process $1 was put back on a CPU (context switches), so far
  local n=0 v
  for f in /proc/"$1"/task/*/status; do
    v=$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$f" 2>/dev/null) && n=$((n + v))
  done
  echo "$n"
}
declare -a IDLE_ROWS=()
# idle NAME PID: CPU share of the process over 10 s on the screen it shows, and its wake-ups a second.
idle() {
  local c0 t0 c1 t1 w0 w1
  c0=$(cpu "$2"); w0=$(wakes "$2"); t0=$(date +%s%N)
  sleep 10
  c1=$(cpu "$2"); w1=$(wakes "$2"); t1=$(date +%s%N)
  IDLE_ROWS+=("$1 $(awk -v c="$((c1 - c0))" -v t="$((t1 - t0))" 'BEGIN { printf "%.3f", 100 * c / t }') $(awk -v w="$((w1 - w0))" -v t="$((t1 - t0))" 'BEGIN { printf "%.1f", w * 1e9 / t }')")
}

# The reference: a bare SDL window answering presses with a cleared, presented frame.
"$BARE" "$FONT" --window >"$OUT/bare-window.txt" 2>&1 &
BPID=$!
if find_window "$BPID"; then
  for _ in 1 2 3 4 5 6; do press 225 400; sleep 0.3; done
fi
kill "$BPID" 2>/dev/null; wait "$BPID" 2>/dev/null
BARE_TAP=$(awk '/press_to_shown_ms/ { print $2 }' "$OUT/bare-window.txt" | sort -n | awk '{ a[NR] = $1 } END { print NR ? a[int((NR + 1) / 2)] : 0 }')

# The app: every press answered by its pressed look; 10 s of idle on each still screen. SDL's dummy
# sound driver stands in for a sound card (its mixing thread wakes as often as a real one's).
SDL_AUDIODRIVER=dummy TAROT_STATS="$OUT/window-stats.txt" "$TAROT" --config-dir "$(fresh)" --device-language en_GB --consent-region other \
  --seed 5 >"$OUT/window.log" 2>&1 &
WPID=$!
DECK_CARDS=("130 1260" "335 1260" "540 1260" "745 1260" "950 1260" "130 1640" "335 1640")
if find_window "$WPID"; then
  sleep 6                                 # the start-up screen (2 s), then the menu settles
  idle "main menu" "$WPID"
  press 540 1110; sleep 2                 # the 78-card deck
  idle "spread menu" "$WPID"
  press 540 920; sleep 1.5                # the 7-card spread
  for p in "${DECK_CARDS[@]}"; do
    # shellcheck disable=SC2086
    press $p; sleep 0.2
  done
  sleep 5                                 # flights, then the interpretation panel
  idle "reading" "$WPID"
  press 110 110; sleep 0.5                # the pause screen and its advert, if one is ready
  xdotool key Escape; sleep 3             # closes the advert; the pause screen goes back to the menu
  press 540 1370; sleep 2                 # the Arcana
  idle "Arcana" "$WPID"
  press 110 110; sleep 1.5
  press 540 1640; sleep 2                 # options
  idle "options" "$WPID"
  press 110 110; sleep 1
fi
WALIVE=$(kill -0 "$WPID" 2>/dev/null && echo yes || echo no)
kill -TERM "$WPID" 2>/dev/null; wait "$WPID" 2>/dev/null
kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null
unset DISPLAY

awk '/press_to_shown_ms/ { print $2 }' "$OUT/window-stats.txt" 2>/dev/null | sort -n >"$OUT/press-ms.txt"
NP=$(wc -l <"$OUT/press-ms.txt")
TAPMAX=$(tail -1 "$OUT/press-ms.txt"); TAPMAX=${TAPMAX:-0}
TAPMED=$(awk '{ a[NR] = $1 } END { print NR ? a[int((NR + 1) / 2)] : 0 }' "$OUT/press-ms.txt")
if [ "$NP" -gt 0 ] && [ "$WALIVE" = yes ]; then
  row "1. tap to visible feedback, window under Xvfb (slowest of $NP presses)" \
    "${TAPMAX} ms (median ${TAPMED}); bare SDL window ${BARE_TAP} ms = $(ratio "$TAPMAX" "$BARE_TAP")x" "< 17 ms" "$(verdict "$TAPMAX" 16.999)"
else
  row "1. tap to visible feedback, window under Xvfb" "no press measured (see window.log)" "< 17 ms" "MISS"
fi

# --- 2. Every frame of a whole session, headless ------------------------------------------------
TAROT_FRAME_TIMES="$OUT/whole.tsv" "$TAROT" --headless --draw-every-frame --seed 11 --ads-latency 0.1 \
  --script "$OUT/whole_session.txt" --config-dir "$(fresh)" >"$OUT/whole.log" 2>&1
WRC=$?
BARE_FRAME=$("$BARE" "$FONT" --frames 300 | awk '/frame_us/ { printf "%.2f", $2 / 1000 }')
read -r WORST WSCENE WFRAME < <(awk -F'\t' '!/^#/ { if ($2 > m) { m = $2; s = $4; f = $1 } } END { printf "%.1f %s %d\n", m / 1000, s, f }' "$OUT/whole.tsv")
OVER=$(awk -F'\t' '!/^#/ && $2 > 16700' "$OUT/whole.tsv" | wc -l)
NSTEPS=$(grep -vc '^#' "$OUT/whole.tsv")
awk -F'\t' '!/^#/ && $2 > 16700 { print $4 }' "$OUT/whole.tsv" | sort | uniq -c | sort -rn >"$OUT/whole-over.txt"
ADS_WHOLE=$(grep -c "Showing interstitial ad." "$OUT/whole.log")
row "2. every frame of a whole session, headless 1080x1920 (worst of $NSTEPS)" \
  "${WORST} ms on ${WSCENE} (frame ${WFRAME}); ${OVER} over 16.7; bare frame ${BARE_FRAME} ms = $(ratio "$WORST" "$BARE_FRAME")x" \
  "< 16.7 ms" "$([ "$WRC" = 0 ] && [ "$ADS_WHOLE" -ge 1 ] && verdict "$WORST" 16.699 || echo MISS)"
[ "$WRC" = 0 ] || row "   the whole-session script failed (rc $WRC)" "see whole.log" "" "MISS"
[ -s "$OUT/whole-over.txt" ] && row "   frames over 16.7 ms by screen" "$(awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $1 }' "$OUT/whole-over.txt")" "(figure)" ""

# Every screen a user meets (closer look, journal, a reopened reading, card of the day, gallery):
# the worst step, and the steps whose drawing had to decode or resample a picture (what preparing
# ahead missed; a count of work, not a time, so it does not move with the machine's load).
TAROT_FRAME_TIMES="$OUT/every.tsv" "$TAROT" --headless --draw-every-frame --seed 11 --ads-latency 0.1 \
  --script "$OUT/every_screen.txt" --config-dir "$(fresh)" >"$OUT/every.log" 2>&1
ERC=$?
read -r EWORST ESCENE EFRAME < <(awk -F'\t' '!/^#/ { if ($2 > m) { m = $2; s = $4; f = $1 } } END { printf "%.1f %s %d\n", m / 1000, s, f }' "$OUT/every.tsv")
row "2. every frame over every screen, headless 1080x1920 (worst of $(grep -vc '^#' "$OUT/every.tsv"))" \
  "${EWORST} ms on ${ESCENE} (frame ${EFRAME}); bare frame ${BARE_FRAME} ms = $(ratio "$EWORST" "$BARE_FRAME")x" \
  "< 16.7 ms" "$([ "$ERC" = 0 ] && verdict "$EWORST" 16.699 || echo MISS)"
awk -F'\t' '!/^#/ && $5 > 0 { n[$4]++; w[$4] += $5 } END { for (s in n) printf "%s %d %d\n", s, n[s], w[s] }' "$OUT/every.tsv" | sort >"$OUT/every-draw-work.txt"
row "   steps decoding in the draw by screen (steps, pictures)" \
  "$(awk '{ printf "%s%s %d/%d", (NR > 1 ? ", " : ""), $1, $2, $3 }' "$OUT/every-draw-work.txt")" "(figure)" ""

# --- 3. Idle on every still screen (measured in the window run above) ----------------------------
for r in "${IDLE_ROWS[@]}"; do
  read -r -a f <<<"$r"
  w="${f[-1]}"; v="${f[-2]}"; name="${f[*]:0:${#f[@]}-2}"
  row "3. idle, still ${name}, 10 s in the window" "${v} % of a core" "< 0.2 %" "$([ "$WALIVE" = yes ] && verdict "$v" 0.1999 || echo MISS)"
  row "   wake-ups a second on it, with a sound device (dummy driver)" "${w}" "<= 2" "$([ "$WALIVE" = yes ] && verdict "$w" 2 || echo MISS)"
done
[ ${#IDLE_ROWS[@]} -gt 0 ] || row "3. idle on the still screens" "not measured (no window)" "< 0.2 %" "MISS"

# --- 4. Cold start to the first drawn frame -------------------------------------------------------
# A returning user's start: settings and a journal already there (a headless run without
# --data-dir makes a new journal database each time, which a phone does once).
CFG1="$(fresh)"
DATA1="$(mktemp -d "$OUT/data.XXXXXX")"
"$TAROT" --headless --script "$OUT/first_draw.txt" --config-dir "$CFG1" --data-dir "$DATA1" >/dev/null 2>&1
hyperfine -N --warmup 3 --runs "$RUNS" --export-csv "$OUT/startup.csv" \
  -n bare-draw "$BARE $FONT" \
  -n tarot-draw "$TAROT --headless --draw-every-frame --script $OUT/first_draw.txt --config-dir $CFG1 --data-dir $DATA1" \
  -n bare-png "$BARE $FONT $OUT/bare.png" \
  -n tarot-shot "$TAROT --headless --script $OUT/first.txt --config-dir $CFG1 --data-dir $DATA1" \
  -n tarot-new-journal "$TAROT --headless --draw-every-frame --script $OUT/first_draw.txt --config-dir $CFG1" \
  >"$OUT/startup.txt" 2>&1
median() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$OUT/startup.csv"; }
BD=$(median bare-draw); TD=$(median tarot-draw); BP=$(median bare-png); TS=$(median tarot-shot)
R1D=$(ratio "$TD" "$BD")
row "4. cold start to first drawn frame / bare SDL2 + SDL_ttf (median)" "${TD} / ${BD} ms = ${R1D}x" "<= 1.3x" "$(verdict "$R1D" 1.3)"
row "   the same, both saving the frame as PNG (median)" "${TS} / ${BP} ms = $(ratio "$TS" "$BP")x" "(figure)" ""
TN=$(median tarot-new-journal)
row "   the same on a first run, a new journal database made (median)" "${TN} / ${BD} ms = $(ratio "$TN" "$BD")x" "(figure)" ""
IBD=$(irefs "$BARE" "$FONT")
ITD=$(irefs "$TAROT" --headless --draw-every-frame --script "$OUT/first_draw.txt" --config-dir "$CFG1" --data-dir "$DATA1")
row "   instructions to the first drawn frame (callgrind)" "$((ITD / 1000000))M / $((IBD / 1000000))M = $(ratio "$ITD" "$IBD")x" "(figure)" ""

# --- 5. Peak memory over a whole session ------------------------------------------------------------
mem() {  # $1: extra option, $2: tag; prints peak RSS in kB
  TAROT_STATS="$OUT/stats$2.txt" /usr/bin/time -v "$TAROT" --headless $1 --seed 11 --ads-latency 0.1 \
    --script "$OUT/session.txt" --config-dir "$(fresh)" >"$OUT/session$2.log" 2>&1
  echo "rc=$?" >>"$OUT/session$2.log"
  awk '/Maximum resident set size/ { print $NF }' "$OUT/session$2.log"
}
M1=$(mem --draw-every-frame -every)
M2=$(mem "" -shots)
for tag in every shots; do
  shown=$(grep -c "Showing interstitial ad." "$OUT/session-$tag.log")
  ok=$(grep -c "^rc=0" "$OUT/session-$tag.log")
  [ "$ok" = 1 ] && [ "$shown" -ge 1 ] || row "   session ($tag): the script failed or showed no advert" "see session-$tag.log" "" "MISS"
done
row "5. peak RSS, whole session with the advert, every frame drawn" "$(mib "$M1") MiB" "<= 45 MiB" "$(verdict "$(mib "$M1")" 45)"
row "   peak RSS, the same drawn at the shots only" "$(mib "$M2") MiB" "<= 45 MiB" "$(verdict "$(mib "$M2")" 45)"
# The same over every screen a user meets (every_screen.txt: the closer look, journal, a reopened
# reading, card of the day, Arcana, the gallery scrolled), every frame drawn.
ME=$(TAROT_STATS="$OUT/stats-screens.txt" /usr/bin/time -v "$TAROT" --headless --draw-every-frame --seed 11 \
  --ads-latency 0.1 --script "$OUT/every_screen.txt" --config-dir "$(fresh)" 2>&1 >/dev/null |
  awk '/Maximum resident set size/ { print $NF }')
row "   peak RSS, every screen (every_screen.txt), every frame drawn" "$(mib "${ME:-0}") MiB" "<= 45 MiB" \
  "$([ -n "$ME" ] && verdict "$(mib "$ME")" 45 || echo MISS)"
row "   pictures decoded at once, at most (cards among them)" \
  "$(awk '/^decoded_pictures_peak/ { print $2 }' "$OUT/stats-every.txt") ($(awk '/decoded_card_pictures_peak/ { print $2 }' "$OUT/stats-every.txt"))" "(figure)" ""

# --- 6. Readings one after another in one process: memory flat after the first few -------------
readings() {  # $1: how many; writes the script
  {
    echo "wait 2.5"
    for _ in $(seq "$1"); do
      printf '%s\n' "tap Canvas/BotonBaraja78" "wait 0.3" "tap Canvas/Cuerpo/BotonTirada7" "wait 0.3"
      for i in 0 1 2 3 4 5 6; do echo "tap Canvas/Cuerpo/PanelBaraja/Carta$i"; done
      printf '%s\n' "wait 2.5" "tap Canvas/BarraSuperior/BotonAtras" "wait 0.4" "key back" "wait 2.2" "expect-scene MenuInicio"
    done
  } >"$OUT/readings-$1.txt"
  /usr/bin/time -v "$TAROT" --headless --draw-every-frame --seed 3 --ads-latency 0.1 --script "$OUT/readings-$1.txt" \
    --config-dir "$(fresh)" >"$OUT/readings-$1.log" 2>&1
  echo "rc=$?" >>"$OUT/readings-$1.log"
  awk '/Maximum resident set size/ { print $NF }' "$OUT/readings-$1.log"
}
R10=$(readings 10)
R100=$(readings 100)
GROWTH=$(awk -v a="$R10" -v b="$R100" 'BEGIN { printf "%.1f", (b - a) / 1024 }')
ROK=$(grep -c "^rc=0" "$OUT/readings-100.log")
row "6. peak RSS after 10 and after 100 readings in one process" "$(mib "$R10") / $(mib "$R100") MiB: +${GROWTH} MiB" \
  "flat (+1 MiB)" "$([ "$ROK" = 1 ] && verdict "$GROWTH" 1 || echo MISS)"

# --- Also watched: the flights, composing a reading, the install size -----------------------------
CFG3="$(fresh)"
TAROT_FRAME_TIMES="$OUT/prefix.tsv" "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights_prefix.txt" --config-dir "$CFG3" >/dev/null 2>&1
CFG3="$(fresh)"
TAROT_FRAME_TIMES="$OUT/flights.tsv" "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights.txt" --config-dir "$CFG3" >/dev/null 2>&1
CFG3="$(fresh)"
TAROT_FRAME_TIMES="$OUT/panel.tsv" "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/panel.txt" --config-dir "$CFG3" >/dev/null 2>&1
START=$(grep -vc '^#' "$OUT/prefix.tsv")
STEPS=$(($(grep -vc '^#' "$OUT/flights.tsv") - START))
awk -F'\t' -v s="$START" '!/^#/ && $1 >= s && $3 == 1 { print $2 / 1000 }' "$OUT/flights.tsv" | sort -n >"$OUT/flight-ms.txt"
N3=$(wc -l <"$OUT/flight-ms.txt")
MED=$(awk '{ a[NR] = $1 } END { printf "%.2f", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }' "$OUT/flight-ms.txt")
MAX=$(tail -1 "$OUT/flight-ms.txt")
row "   flight frames, median / slowest of $N3 drawn" "$MED / $MAX ms = $(ratio "$MED" "$BARE_FRAME")x / $(ratio "$MAX" "$BARE_FRAME")x the bare frame" "<= 8 / 16.7 ms" "$(awk -v a="$MED" -v b="$MAX" 'BEGIN { print (a <= 8 && b <= 16.7) ? "PASS" : "MISS" }')"
PANEL=$(awk -F'\t' -v s="$((START + STEPS))" '!/^#/ && $1 >= s && $3 == 1 { printf "%.1f", $2 / 1000; exit }' "$OUT/panel.tsv")
row "   frame on which the interpretation appears" "$PANEL ms" "(figure)" ""
IP=$(irefs "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights_prefix.txt" --config-dir "$(fresh)")
IF=$(irefs "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights.txt" --config-dir "$(fresh)")
row "   instructions per flight frame (callgrind, $STEPS frames)" "$(((IF - IP) / STEPS / 1000))k" "(figure)" ""

"$INTERP" --assets "$ASSETS" --benchmark_out="$OUT/interpretation.csv" --benchmark_out_format=csv >"$OUT/interpretation.txt" 2>&1
bench() { awk -F, -v n="\"$1\"" '$1 == n { printf "%.3f", $3 }' "$OUT/interpretation.csv"; }  # real_time, ms
L9=$(bench "BM_ComposeAndLayoutReading/lang:2/extend_to:9000")
row "   compose + lay out a 9,000-character reading, fonts fresh" "$L9 ms" "< 5 ms" "$(verdict "${L9:-99}" 4.999)"

if cmake --install "$BUILD" --prefix "$OUT/install" --strip >"$OUT/install.log" 2>&1 && [ -d "$OUT/install/share/tarot/assets" ]; then
  BIN=$(du -sb "$OUT/install/bin/tarot" | cut -f1)
  AS=$(du -sb "$OUT/install/share/tarot/assets" | cut -f1)
else
  cp "$TAROT" "$OUT/tarot.stripped" && strip "$OUT/tarot.stripped"
  BIN=$(du -sb "$OUT/tarot.stripped" | cut -f1)
  AS=$(du -sb "$ASSETS" | cut -f1)
fi
SZ=$((BIN + AS))
row "   binary + installed assets" "$(awk -v b="$SZ" 'BEGIN { printf "%.2f MB", b / 1e6 }')" "< 10 MB" "$(verdict "$SZ" 9999999)"

# --- 7. The web build in Chromium: flight frames with the CPU slowed 4x, against a floor page -----
# WEB_SITE (default build/web/site, from scripts/web/build.sh); WEB_PROFILE_SITE optionally a copy
# linked with --profiling-funcs, for named wasm functions in the profile (tests/web/bench_frames.mjs).
WEB_SITE="${WEB_SITE:-$ROOT/build/web/site}"
WEB_SKIP=""
if ! command -v node >/dev/null; then WEB_SKIP="node is not installed"
elif [ -z "${TAROT_CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  WEB_SKIP="chromium is not installed (apt-get install chromium)"
elif [ ! -f "$WEB_SITE/tarot.wasm" ]; then WEB_SKIP="no web site in $WEB_SITE (bash scripts/web/build.sh)"
elif ! WEB_MODULES="$(bash "$ROOT/tests/web/deps.sh" 2>"$OUT/web_deps.log" | tail -1)"; then
  WEB_SKIP="the browser tests' npm packages are missing (see $OUT/web_deps.log)"
fi
if [ -n "$WEB_SKIP" ]; then
  echo "web rows skipped: $WEB_SKIP"
  row "7. web: flight frames at 4x CPU throttling, Chromium" "skipped: $WEB_SKIP" "<= 16.7 ms, 0 over 33" ""
else
  node "$ROOT/tests/web/bench_frames.mjs" "$WEB_SITE" "$WEB_MODULES" 4 ${WEB_PROFILE_SITE:+"$WEB_PROFILE_SITE"} \
    >"$OUT/web_frames.txt" 2>"$OUT/web_frames.log"
  # frames reading MEDIAN OVER WORST floor MEDIAN OVER WORST VERDICT
  read -r _ _ WM WO WW _ FM FO FW WV < <(grep '^frames reading' "$OUT/web_frames.txt" || echo "- - ? ? ? - ? ? ? MISS")
  row "7. web: flight frames at 4x CPU throttling, Chromium 390x844 @3 (median / over 33 ms / worst)" \
    "$WM ms / $WO / $WW ms" "<= 16.7 ms, 0 over 33" "$WV"
  row "   floor page: a canvas of the same size animated by WebGL, same throttling" "$FM ms / $FO / $FW ms" "(floor)" ""
  WTOP=$(grep '^top ' "$OUT/web_frames.txt" | head -3 | sed -e 's/^top [0-9]*: //' -e 's/(.*//' | paste -sd ';' -)
  row "   profile during the flights: top self time (see web_frames.txt)" "${WTOP:-no profile}" "(figure)" ""
fi

LOAD_AFTER="$(cut -d' ' -f1-3 /proc/loadavg)"
echo
printf '%-60s %-40s %-14s %s\n' "figure" "measured" "goal" "result"
printf '%s\n' "${SUMMARY[@]}"
echo
echo "load average before / after: $LOAD_BEFORE / $LOAD_AFTER on $(nproc) cores"
echo "raw outputs: $OUT"

# --- The figures into the README and bench/PERFORMANCE.md ----------------------------------------
if [ "${NO_WRITE:-0}" != 1 ]; then
  COMMIT="$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown)"
  git -C "$ROOT" diff --quiet HEAD -- 2>/dev/null || COMMIT="$COMMIT with local changes"
  {
    echo "<!-- bench:results:begin (written by bench/run_all.sh) -->"
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on commit $COMMIT; $(nproc) cores, load average $LOAD_BEFORE before and $LOAD_AFTER after."
    echo
    echo "| goal | measured | target | result |"
    echo "|---|---|---|---|"
    printf '%s\n' "${TABLE[@]}"
    echo "<!-- bench:results:end -->"
  } >"$OUT/table.md"
  for doc in "$ROOT/README.md" "$ROOT/bench/PERFORMANCE.md"; do
    if grep -q "bench:results:begin" "$doc" && grep -q "bench:results:end" "$doc"; then
      awk -v table="$OUT/table.md" '
        /bench:results:begin/ { while ((getline l < table) > 0) print l; skip = 1; next }
        /bench:results:end/ { skip = 0; next }
        !skip' "$doc" >"$OUT/doc.tmp" && cat "$OUT/doc.tmp" >"$doc"
      echo "figures written into $doc"
    else
      echo "no bench:results markers in $doc: left alone"
    fi
  done
fi
