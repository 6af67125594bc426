#!/usr/bin/env bash
# One log: what the engine reports itself (here a settings file that is not JSON) and what the app
# logs reach stderr and the --log file alike, as "LEVEL: MESSAGE" lines.
# Usage: one_log.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}
work=$(mktemp -d /tmp/tarot-one-log-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
echo '{broken' >"$work/config/settings.json"
printf 'frames 2\n' >"$work/script.txt"
"$bin" --headless --consent-region other --assets "$assets" --config-dir "$work/config" --script "$work/script.txt" \
  --log "$work/file.log" >/dev/null 2>"$work/stderr" || { echo "FAIL: the run failed" >&2; cat "$work/stderr" >&2; exit 1; }
status=0
for where in stderr file.log; do
  grep -Eq '^(warning|error): settings file .*settings.json could not be read' "$work/$where" ||
    { echo "FAIL: the engine's report is not in $where" >&2; status=1; }
  grep -qx 'info: Loading interstitial ad.' "$work/$where" || { echo "FAIL: the app's entry is not in $where" >&2; status=1; }
done
# Every line of the log file is on stderr too, in the same order.
grep -E '^(info|warning|error): ' "$work/stderr" | diff -u "$work/file.log" - >&2 ||
  { echo "FAIL: the log file and stderr differ" >&2; status=1; }
[ $status -eq 0 ] && echo "one log: $(wc -l <"$work/file.log") lines on stderr and in the file"
exit $status
