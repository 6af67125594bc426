#!/usr/bin/env bash
# Measures the performance goals on this machine and prints each figure with its goal and PASS or
# MISS. A measuring script, not a test: nothing here is registered with CTest.
#
#   bash bench/run_all.sh [BUILD_DIR]      (default: build/perf, a Release build with BUILD_TESTING=ON)
#
# Build first:
#   cmake -S . -B build/perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON && ninja -C build/perf
# Needs hyperfine, valgrind, Xvfb and GNU time (/usr/bin/time); as root it installs what is missing.
# Every raw output (hyperfine CSV, frame times, callgrind totals, benchmark CSV) is kept in OUT_DIR,
# printed at the end. Set RUNS=N to change the number of hyperfine runs (default 40).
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

for f in "$TAROT" "$BARE" "$INTERP"; do
  [ -x "$f" ] || { echo "missing $f: build the project first (see the top of this script)"; exit 2; }
done

need=()
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v valgrind >/dev/null || need+=(valgrind)
command -v Xvfb >/dev/null || need+=(xvfb)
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

declare -a SUMMARY=()
verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v + 0 <= g + 0) ? "PASS" : "MISS" }'; }
row() { SUMMARY+=("$(printf '%-58s %-22s %-16s %s' "$1" "$2" "$3" "$4")"); }
fresh() { mktemp -d "$OUT/config.XXXXXX"; }  # settings of a first run

echo "== measuring; raw outputs in $OUT"

# --- 1. Cold start to the first drawn frame ------------------------------------------------------
# Both programs save their first frame as a PNG with the same writer settings (libpng, zlib level 1,
# no row filter), so the save costs each the same per byte; then the same without saving anything.
FONT="$ASSETS/fonts/DejaVuSans.ttf"
CFG1="$(fresh)"
hyperfine -N --warmup 3 --runs "$RUNS" --export-csv "$OUT/startup.csv" \
  -n bare-png "$BARE $FONT $OUT/bare.png" \
  -n tarot-shot "$TAROT --headless --script $OUT/first.txt --config-dir $CFG1" \
  -n bare-draw "$BARE $FONT" \
  -n tarot-draw "$TAROT --headless --draw-every-frame --script $OUT/first_draw.txt --config-dir $CFG1" \
  >"$OUT/startup.txt" 2>&1
median() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$OUT/startup.csv"; }
BP=$(median bare-png); TS=$(median tarot-shot); BD=$(median bare-draw); TD=$(median tarot-draw)
R1=$(awk -v a="$TS" -v b="$BP" 'BEGIN { printf "%.2f", a / b }')
R1D=$(awk -v a="$TD" -v b="$BD" 'BEGIN { printf "%.2f", a / b }')
row "1. start to first frame, shot / bare PNG (median)" "${TS} / ${BP} ms = ${R1}x" "<= 1.5x" "$(verdict "$R1" 1.5)"
row "   start to first frame, drawn only / bare draw (median)" "${TD} / ${BD} ms = ${R1D}x" "<= 1.5x" "$(verdict "$R1D" 1.5)"
# Instructions are steady where wall time is not.
irefs() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/refs:/ { gsub(",", "", $NF); print $NF }'; }
IB=$(irefs "$BARE" "$FONT" "$OUT/bare-cg.png")
IT=$(irefs "$TAROT" --headless --script "$OUT/first.txt" --config-dir "$(fresh)")
row "   instructions, shot / bare PNG (callgrind)" "$((IT / 1000000))M / $((IB / 1000000))M = $(awk -v a="$IT" -v b="$IB" 'BEGIN { printf "%.2f", a / b }')x" "(figure)" ""
IBD=$(irefs "$BARE" "$FONT")
ITD=$(irefs "$TAROT" --headless --draw-every-frame --script "$OUT/first_draw.txt" --config-dir "$(fresh)")
row "   instructions, drawn only / bare draw (callgrind)" "$((ITD / 1000000))M / $((IBD / 1000000))M = $(awk -v a="$ITD" -v b="$IBD" 'BEGIN { printf "%.2f", a / b }')x" "(figure)" ""

# --- 2. Peak memory over a whole session -----------------------------------------------------------
mem() {  # $1: extra option; prints peak RSS in kB, leaves the counters in $OUT/stats$2.txt
  TAROT_STATS="$OUT/stats$2.txt" /usr/bin/time -v "$TAROT" --headless $1 --seed 11 --ads-latency 0.1 \
    --script "$OUT/session.txt" --config-dir "$(fresh)" >"$OUT/session$2.log" 2>&1
  echo "rc=$?" >>"$OUT/session$2.log"
  awk '/Maximum resident set size/ { print $NF }' "$OUT/session$2.log"
}
M1=$(mem --draw-every-frame -every)
M2=$(mem "" -shots)
closed=$(grep -c "full screen content closed" "$OUT/session-every.log")
ok=$(grep -c "^rc=0" "$OUT/session-every.log")
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
row "2. peak RSS, whole session, every frame drawn" "$(mib "$M1") MiB" "<= 45 MiB" "$(verdict "$(mib "$M1")" 45)"
row "   peak RSS, whole session, drawn at the shots only" "$(mib "$M2") MiB" "<= 45 MiB" "$(verdict "$(mib "$M2")" 45)"
[ "$ok" = 1 ] && [ "$closed" -ge 1 ] || row "   the session script failed or the advert was not closed" "see session-every.log" "" "MISS"
cards=$(awk '/decoded_card_pictures_peak/ { print $2 }' "$OUT/stats-every.txt")
pics=$(awk '/decoded_pictures_peak/ { print $2 }' "$OUT/stats-every.txt")
row "   card pictures decoded at once (7 faces + back)" "$cards (all pictures: $pics)" "<= 8" "$(verdict "$cards" 8)"

# --- 3. Frames during the card flights ------------------------------------------------------------
# Step times of every frame after the prefix (the seven taps and the flights), drawn frames only.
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
row "3. flight frames, median of $N3 drawn (1080x1920, software)" "$MED ms" "<= 8 ms" "$(verdict "$MED" 8)"
row "   flight frames, slowest" "$MAX ms" "<= 16.7 ms" "$(verdict "$MAX" 16.7)"
PANEL=$(awk -F'\t' -v s="$((START + STEPS))" '!/^#/ && $1 >= s && $3 == 1 { printf "%.1f", $2 / 1000; exit }' "$OUT/panel.tsv")
row "   (after the flights) frame the interpretation appears" "$PANEL ms" "(figure)" ""
IP=$(irefs "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights_prefix.txt" --config-dir "$(fresh)")
IF=$(irefs "$TAROT" --headless --draw-every-frame --seed 5 --script "$OUT/flights.txt" --config-dir "$(fresh)")
row "   instructions per flight frame (callgrind, $STEPS frames)" "$(((IF - IP) / STEPS / 1000))k" "(figure)" ""

# --- 4. Composing and laying out a reading ---------------------------------------------------------
"$INTERP" --assets "$ASSETS" --benchmark_out="$OUT/interpretation.csv" --benchmark_out_format=csv >"$OUT/interpretation.txt" 2>&1
bench() { awk -F, -v n="\"$1\"" '$1 == n { printf "%.3f", $3 }' "$OUT/interpretation.csv"; }  # real_time, ms
chars() { sed -n "s|^$1.*chars=\([0-9.]*k\).*|\1|p" "$OUT/interpretation.txt" | head -1; }
L9=$(bench "BM_ComposeAndLayoutReading/lang:2/extend_to:9000")
row "4. compose + lay out, 9,000 chars ($(chars 'BM_ComposeAndLayoutReading/lang:2/extend_to:9000'), fonts fresh)" "$L9 ms" "< 5 ms" "$(verdict "$L9" 4.999)"
for l in 0 1 2; do
  v=$(bench "BM_ComposeAndLayoutReading/lang:$l/extend_to:0")
  row "   heaviest real 7-card reading, lang $l ($(chars "BM_ComposeAndLayoutReading/lang:$l/extend_to:0"))" "$v ms" "< 5 ms" "$(verdict "$v" 4.999)"
done

# --- 5. Idle window on a still screen ------------------------------------------------------------
exec 7>"$OUT/xvfb.display"
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XPID=$!
exec 7>&-
for _ in $(seq 50); do [ -s "$OUT/xvfb.display" ] && break; sleep 0.1; done
DISPLAY=":$(head -1 "$OUT/xvfb.display")" "$TAROT" --config-dir "$(fresh)" >"$OUT/window.log" 2>&1 &
WPID=$!
sleep 6  # the start-up screen (2 s), then the menu and its advert request settle
cpu() {  # CPU time of every thread of the process, in nanoseconds
  local t=0 v
  for f in /proc/"$WPID"/task/*/schedstat; do v=$(cut -d' ' -f1 "$f" 2>/dev/null) && t=$((t + v)); done
  echo "$t"
}
ticks() { awk '{ print $14 + $15 }' /proc/"$WPID"/stat; }
C0=$(cpu); K0=$(ticks); T0=$(date +%s%N)
sleep 10
C1=$(cpu); K1=$(ticks); T1=$(date +%s%N)
alive=$(kill -0 "$WPID" 2>/dev/null && echo yes || echo no)
kill "$WPID" 2>/dev/null; wait "$WPID" 2>/dev/null
kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null
IDLE=$(awk -v c="$((C1 - C0))" -v t="$((T1 - T0))" 'BEGIN { printf "%.3f", 100 * c / t }')
IDLET=$(awk -v k="$((K1 - K0))" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * k / hz / 10 }')
row "5. idle window, still menu, 10 s under Xvfb (schedstat)" "$IDLE % of a core" "< 0.5 %" "$( [ "$alive" = yes ] && verdict "$IDLE" 0.4999 || echo MISS)"
row "   same from /proc/PID/stat utime+stime" "$IDLET %" "(figure)" ""

# --- 6. Binary and installed assets --------------------------------------------------------------
if cmake --install "$BUILD" --prefix "$OUT/install" --strip >"$OUT/install.log" 2>&1 && [ -d "$OUT/install/share/tarot/assets" ]; then
  BIN=$(du -sb "$OUT/install/bin/tarot" | cut -f1)
  AS=$(du -sb "$OUT/install/share/tarot/assets" | cut -f1)
  how="installed, stripped"
else
  cp "$TAROT" "$OUT/tarot.stripped" && strip "$OUT/tarot.stripped"
  BIN=$(du -sb "$OUT/tarot.stripped" | cut -f1)
  AS=$(du -sb "$ASSETS" | cut -f1)
  how="build folder, stripped"
fi
SZ=$((BIN + AS))
du -sb "$OUT"/install/share/tarot/assets/* "$ASSETS"/* >"$OUT/sizes.txt" 2>/dev/null
row "6. binary + assets ($how)" "$(awk -v b="$SZ" 'BEGIN { printf "%.2f MB (%.2f MiB)", b / 1e6, b / 1048576 }')" "< 10 MB" "$(verdict "$SZ" 9999999)"
row "   binary / assets" "$(awk -v b="$BIN" -v a="$AS" 'BEGIN { printf "%.2f / %.2f MB", b / 1e6, a / 1e6 }')" "(figure)" ""

echo
printf '%-58s %-22s %-16s %s\n' "figure" "measured" "goal" "result"
printf '%s\n' "${SUMMARY[@]}"
echo
echo "raw outputs: $OUT"
