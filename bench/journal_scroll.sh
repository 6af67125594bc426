#!/usr/bin/env bash
# Scrolling the journal through 5,000 readings, headless, every frame drawn: the step time of each
# frame on the journal screen, against the goal of 16.7 ms (60 frames a second) for every one.
# A measurement, not a test.
#   bash bench/journal_scroll.sh [BUILD_DIR]   (default build/perf; needs journal_fill and tarot)
set -euo pipefail
BUILD="${1:-build/perf}"
TAROT="$BUILD/tarot"
FILL="$BUILD/bench/journal_fill"
[ -x "$TAROT" ] && [ -x "$FILL" ] || { echo "build $BUILD first (tarot and bench/journal_fill)" >&2; exit 1; }
OUT="$(mktemp -d "${TMPDIR:-/tmp}/tarot-journal-bench.XXXXXX")"
N=5000
"$FILL" "$OUT/data" "$N" >/dev/null

# Down the whole list three rows' worth a frame with the wheel, then flings back up by drag, whose
# inertia carries the list on by itself.
{
  echo "wait 2.5"
  echo "tap 180 1640"
  echo "wait 1"
  echo "expect-scene EscenaDiario"
  for _ in $(seq 1 1700); do printf 'wheel 540 1000 -7\nframes 1\n'; done
  for _ in $(seq 1 60); do printf 'drag 540 500 540 1500\nframes 20\n'; done
  echo "scene"
} >"$OUT/scroll.txt"
TAROT_FRAME_TIMES="$OUT/frames.tsv" "$TAROT" --headless --draw-every-frame --seed 1 --consent-region other \
  --config-dir "$OUT/config" --data-dir "$OUT/data" --script "$OUT/scroll.txt" >"$OUT/run.out" 2>&1

# The screen's first drawn frame opens it (pictures decoded, fonts opened): told apart from scrolling.
awk -F'\t' '!/^#/ && $4 == "EscenaDiario" && $3 == 1 { print $2 / 1000 }' "$OUT/frames.tsv" >"$OUT/drawn.txt"
FIRST=$(head -n1 "$OUT/drawn.txt")
tail -n +2 "$OUT/drawn.txt" | sort -n >"$OUT/ms.txt"
COUNT=$(wc -l <"$OUT/ms.txt")
MEDIAN=$(awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }' "$OUT/ms.txt")
P99=$(awk '{ a[NR] = $1 } END { print a[int(NR * 0.99)] }' "$OUT/ms.txt")
MAX=$(tail -n1 "$OUT/ms.txt")
OVER=$(awk '$1 > 16.7' "$OUT/ms.txt" | wc -l)
VERDICT=PASS
[ "$OVER" -eq 0 ] || VERDICT=MISS
echo "journal screen's first frame (opening it): $FIRST ms"
echo "journal scroll, $N entries: $COUNT frames drawn while scrolling; median $MEDIAN ms, 99th $P99 ms, slowest $MAX ms; $OVER over 16.7 ms: $VERDICT"
echo "raw step times: $OUT/frames.tsv"
