#!/usr/bin/env bash
# Options with values the app cannot use: each is refused at once with a message naming the option
# and exit status 2, before anything starts. Usage: bad_options.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"
while IFS='|' read -r option value message; do
  [ -n "$option" ] || continue
  rc=0
  timeout 30 "$tarot" --headless --assets "$assets" --config-dir "$work/c" "$option" "$value" > "$work/out" 2>&1 || rc=$?
  [ "$rc" -eq 2 ] || { cat "$work/out"; fail "$option '$value': exit $rc, expected 2"; }
  grep -qF -- "$message" "$work/out" || { cat "$work/out"; fail "$option '$value': no message \"$message\""; }
  [ ! -e "$work/c" ] || fail "$option '$value': the app started before refusing it"
done <<'CASES'
--ads-latency|nan|--ads-latency takes seconds from 0 to 600
--ads-latency|-1|--ads-latency takes seconds from 0 to 600
--ads-latency|inf|--ads-latency takes seconds from 0 to 600
--seed|-1|--seed takes a whole number
--seed|18446744073709551616|--seed takes a whole number
--window|abc|--window takes a width and a height
--window|450x|--window takes a width and a height
--dt|1e-300|--dt takes seconds from 0.0001 to 1
--dt|nan|--dt takes seconds from 0.0001 to 1
--config-dir||--config-dir takes a folder, not an empty name
--data-dir||--data-dir takes a folder, not an empty name
CASES
echo "bad options: all refused"
