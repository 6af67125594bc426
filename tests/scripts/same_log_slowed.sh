#!/usr/bin/env bash
# One clock: a headless run gives the same log and output however fast the machine is. The same
# script and seed run once as they are and once slowed down (one core, shared with a busy loop, at a
# lower priority); the house advert, whose latency is set in its catalogue, must be shown in both
# at the same point, and the logs and outputs must be equal.
# Usage: same_log_slowed.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}
work=$(mktemp -d /tmp/tarot-same-log-XXXXXX)
burner=
trap '[ -n "$burner" ] && kill "$burner" 2>/dev/null; rm -rf "$work"' EXIT

cat >"$work/script.txt" <<'SCRIPT'
wait 2.5
expect-scene MenuInicio
tap Canvas/BotonBaraja78
wait 1
tap Canvas/Cuerpo/BotonTirada7
wait 1
tap Canvas/Cuerpo/PanelBaraja/Carta0
tap Canvas/Cuerpo/PanelBaraja/Carta1
tap Canvas/Cuerpo/PanelBaraja/Carta2
wait 3
text Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion
tap Canvas/BarraSuperior/BotonAtras
wait 1
key back
wait 3
expect-scene MenuInicio
SCRIPT

run() {  # run NAME [PREFIX...]
  local name=$1
  shift
  "$@" "$bin" --headless --seed 5 --consent-region other --assets "$assets" --config-dir "$work/config-$name" \
    --script "$work/script.txt" --log "$work/$name.log" >"$work/$name.out" 2>/dev/null
}

run normal || { echo "FAIL: the normal run failed" >&2; exit 1; }
grep -qx "info: Showing interstitial ad." "$work/normal.log" || {
  echo "FAIL: the advert was not shown in the normal run:" >&2
  cat "$work/normal.log" >&2
  exit 1
}

( while :; do :; done ) &
burner=$!
taskset -p -c 0 "$burner" >/dev/null
run slowed taskset -c 0 nice -n 10 || { echo "FAIL: the slowed run failed" >&2; exit 1; }

status=0
diff -u "$work/normal.log" "$work/slowed.log" >&2 || { echo "FAIL: the slowed run logged otherwise" >&2; status=1; }
diff -u "$work/normal.out" "$work/slowed.out" >&2 || { echo "FAIL: the slowed run printed otherwise" >&2; status=1; }
[ $status -eq 0 ] && echo "same log and output on a slowed run ($(wc -l <"$work/normal.log") log lines)"
exit $status
