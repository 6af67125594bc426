#!/usr/bin/env bash
# The binary's automation script in a headless run: each kind of line, the exit codes (0 done,
# 1 an expectation failed, 2 a line not understood) and a screenshot that is a real PNG.
# Usage: headless_script.sh TAROT_BINARY ASSETS_DIR
set -u

bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
assets=${2:?usage: $0 TAROT_BINARY ASSETS_DIR}

if [[ ! -f "$assets/scenes/scenes.json" ]]; then
  echo "SKIP: $assets has no scenes/scenes.json yet"
  exit 0
fi
if [[ ! -x "$bin" ]]; then
  echo "FAIL: $bin is not an executable" >&2
  exit 1
fi

work=$(mktemp -d /tmp/tarot-script-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The start-up scene is the first name of the catalogue.
first=$(tr -d '\n\r' <"$assets/scenes/scenes.json" |
  sed -nE 's/.*"scenes"[[:space:]]*:[[:space:]]*\[[[:space:]]*"([^"]+)".*/\1/p')
if [[ -z "$first" ]]; then
  echo "FAIL: no scene name in $assets/scenes/scenes.json" >&2
  exit 1
fi

# A run whose assets do not validate says so here, not as a puzzling script failure below.
if ! "$bin" --check --assets "$assets" >"$work/check.out" 2>"$work/check.err"; then
  echo "FAIL: the assets in $assets do not pass --check:" >&2
  cat "$work/check.err" >&2
  exit 1
fi

# run NAME EXPECTED_EXIT: runs the script $work/NAME.txt; output in $work/NAME.out and NAME.err.
run() {
  local name=$1 expected=$2 rc=0
  timeout 120 "$bin" --headless --seed 7 --assets "$assets" --config-dir "$work/config" \
    --script "$work/$name.txt" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  if [[ $rc -ne $expected ]]; then
    fail "$name: exit $rc, expected $expected"
    sed 's/^/  /' "$work/$name.err" >&2
    return 1
  fi
  return 0
}

is_png() {
  [[ -s "$1" ]] && [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]]
}

# 1. Every kind of line that needs no knowledge of the app's objects, ending well.
cat >"$work/ok.txt" <<EOF
# a comment line, then blank lines

wait 0.5
frames 3   # a comment after a line
scene
expect-scene $first
tap 540 960
key back
wheel 540 960 -1
drag 540 1400 540 600
wait 0
frames 0
shot $work/shot.png
EOF
if run ok 0; then
  grep -qx "$first" "$work/ok.out" || fail "ok: 'scene' did not print $first (stdout: $(cat "$work/ok.out"))"
  is_png "$work/shot.png" || fail "ok: shot did not write a PNG"
fi

# 2. A failed expectation: exit 1, the line named, and nothing after it runs.
cat >"$work/expect.txt" <<EOF
frames 1
expect-scene NoSuchScene_$$
shot $work/never.png
EOF
if run expect 1; then
  grep -q "expect.txt:2: expected scene NoSuchScene_$$" "$work/expect.err" || fail "expect: no message naming line 2"
  [[ ! -e "$work/never.png" ]] || fail "expect: the line after the failure ran"
fi

# 3. Lines that cannot be understood: exit 2 with the line number, for each kind of mistake.
n=0
for bad in "fly to the moon" "wait" "wait -1" "wait soon" "frames 2000000" "tap 1 2 3" "key menu" "scene extra" \
  "wheel 1 2" "drag 1 2 3" "wait inf"; do
  n=$((n + 1))
  printf 'frames 1\n%s\nshot %s\n' "$bad" "$work/bad$n.png" >"$work/bad$n.txt"
  if run "bad$n" 2; then
    grep -q "bad$n.txt:2: cannot understand" "$work/bad$n.err" || fail "bad$n ($bad): no message naming line 2"
    [[ ! -e "$work/bad$n.png" ]] || fail "bad$n ($bad): the line after it ran"
  fi
done

# 4. A shot that cannot be saved is a failed step (exit 1), not a crash.
printf 'shot %s\n' "$work/no/such/folder/x.png" >"$work/badshot.txt"
if run badshot 1; then
  grep -q "cannot save" "$work/badshot.err" || fail "badshot: no 'cannot save' message"
fi

# 5. A tap on an object path that does not exist is a failed step.
printf 'tap NoSuchRoot_%s/Child\n' "$$" >"$work/badtap.txt"
run badtap 1 || true

# 6. A script file that does not exist cannot be run at all.
rc=0
timeout 60 "$bin" --headless --assets "$assets" --config-dir "$work/config" --script "$work/missing.txt" \
  >/dev/null 2>"$work/missing.err" || rc=$?
[[ $rc -eq 2 ]] || fail "missing script: exit $rc, expected 2"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "headless script: all checks passed"
exit 0
