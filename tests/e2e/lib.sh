# Shared helpers for the end-to-end scenarios: a private Xvfb, the real app in a real window, input
# through xdotool only, and assertions on what the screen shows. Sourced by the scenario scripts.
#
# The environment names the pieces (CTest sets it; see tests/e2e/CMakeLists.txt):
#   TAROT_BIN      the app           TAROT_ASSETS  its assets (for pictures to compare with)
#   XSHOT PNGDIFF  the capture and comparison helpers built beside the tests
#   E2E_ARTIFACTS  a folder for screenshots and logs; each run replaces its own sub-folder
#
# Every position is in canvas units (1080 x 1920 in the 9:16 windows used here); they are mapped
# onto the window as the app maps its canvas.

E2E_NAME="$(basename "${BASH_SOURCE[1]:-$0}" .sh)"

e2e_fail() {
  echo "FAIL [$E2E_NAME ${E2E_LANG:-}]: $*" >&2
  [ -n "${ART:-}" ] && echo "  screenshots and logs: $ART" >&2
  exit 1
}

E2E_T0="${EPOCHREALTIME:-0}"
e2e_note() { awk -v t0="$E2E_T0" -v t="${EPOCHREALTIME:-0}" -v m="[$E2E_NAME ${E2E_LANG:-}]" -v s="$*" 'BEGIN { printf "%s %6.1fs %s\n", m, t - t0, s }'; }

# The tools are checked when the test runs, not when it is configured, so that a machine without
# them fails loudly instead of skipping.
e2e_require() {
  local missing=()
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    e2e_fail "missing ${missing[*]}: install them with 'apt-get install -y xvfb xdotool' (scripts/test.sh does)"
  fi
  for v in TAROT_BIN TAROT_ASSETS XSHOT PNGDIFF E2E_ARTIFACTS; do
    [ -n "${!v:-}" ] || e2e_fail "$v is not set; run the end-to-end tests through ctest"
  done
  [ -x "$TAROT_BIN" ] || e2e_fail "the app $TAROT_BIN is not built"
  [ -x "$XSHOT" ] || e2e_fail "the capture helper $XSHOT is not built (it needs libx11-dev and libpng-dev)"
  [ -x "$PNGDIFF" ] || e2e_fail "the comparison helper $PNGDIFF is not built (it needs libpng-dev)"
}

# Starts a private X server. -displayfd lets the server pick a free display itself and report it
# once it accepts clients, so parallel tests never race for a number.
e2e_start_x() {
  local screen="$1" fdfile="$WORK/display"
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$fdfile" >"$ART/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + 15))
  while ! grep -q '[0-9]' "$fdfile" 2>/dev/null; do
    kill -0 "$XVFB_PID" 2>/dev/null || e2e_fail "Xvfb exited at start (see $ART/xvfb.log)"
    [ $SECONDS -lt $deadline ] || e2e_fail "Xvfb did not report a display within 15 s"
    sleep 0.05
  done
  DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
  export DISPLAY
  e2e_note "Xvfb on $DISPLAY ($screen)"
}

# Starts a window manager on the private display, as a desktop has one: it decorates, places and
# focuses the window, so keys reach the app the way a person's do.
e2e_start_wm() {
  command -v openbox >/dev/null 2>&1 || e2e_fail "missing openbox: install it with 'apt-get install -y openbox' (scripts/test.sh does)"
  openbox --sm-disable >"$ART/wm.log" 2>&1 &
  WM_PID=$!
  local deadline=$((SECONDS + 10))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$WM_PID" 2>/dev/null || e2e_fail "the window manager exited at start (see $ART/wm.log)"
    [ $SECONDS -lt $deadline ] || e2e_fail "the window manager did not start within 10 s"
    sleep 0.05
  done
  e2e_note "window manager openbox"
}

e2e_cleanup() {
  local rc=$?
  if [ -n "${APP_PID:-}" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill -TERM "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  if [ -n "${WM_PID:-}" ]; then
    kill -TERM "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill -TERM "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
  exit $rc
}

# e2e_init LANG: the device language for this run (es_ES, en_GB, fr_FR). Gives a fresh work folder
# ($WORK, removed at exit), a fresh artifacts folder ($ART, kept) and a private X server.
e2e_init() {
  E2E_LANG="$1"
  case "$E2E_LANG" in es_ES | en_GB | fr_FR) ;; *) e2e_fail "device language must be es_ES, en_GB or fr_FR" ;; esac
  e2e_require
  ART="$E2E_ARTIFACTS/$E2E_NAME-$E2E_LANG"
  rm -rf "$ART"
  mkdir -p "$ART"
  WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarot-e2e.XXXXXX")"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  # Tall enough for a window at the canvas's own size, for pixel-exact comparisons.
  e2e_start_x 1280x2048
  export SDL_AUDIODRIVER=dummy  # no sound card under test; the app's audio path still runs
  # Window runs keep their journal in the work folder, never in the user's.
  export XDG_DATA_HOME="$WORK/xdg-data"
}

# The interface language the app starts in on a first launch: Spanish on a Spanish device, English
# on any other until one is chosen on the options screen (the consent form and the advert label
# follow the device's language instead).
ui_language_for_device() {
  case "$1" in es_*) echo es ;; *) echo en ;; esac
}

# app_start CONFIG_DIR [app options...]: launches the app in a window and waits until it is mapped.
# Sets APP_PID, WIN and the window's geometry WX WY WW WH.
app_start() {
  local config="$1"
  shift
  APP_RUN=$((${APP_RUN:-0} + 1))
  APP_LOG="$ART/app-$APP_RUN.log"
  # In a sanitizer build, leak checking is off for the window only: Mesa's software GL driver
  # (swrast_dri.so, loaded by SDL for the window under Xvfb) leaks a few bytes and is unloaded
  # before LeakSanitizer reports, so that leak can be neither attributed nor suppressed by name.
  # Every other check stays on, and the headless runs of the same app code keep leak checking.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$TAROT_BIN" --config-dir "$config" --device-language "$E2E_LANG" --log "$APP_LOG" "$@" \
    >"$ART/app-$APP_RUN.out" 2>&1 &
  APP_PID=$!
  local deadline=$((SECONDS + 20))
  WIN=""
  while [ -z "$WIN" ]; do
    kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the app exited before its window appeared (see $ART/app-$APP_RUN.out)"
    [ $SECONDS -lt $deadline ] || e2e_fail "no window named Tarot within 20 s"
    WIN="$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Tarot$' 2>/dev/null | head -n1 || true)"
    [ -n "$WIN" ] || sleep 0.1
  done
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$WIN" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
  # The canvas takes the window's shape (engine/ui/Canvas.h): it covers the whole window.
  CANVAS_X=0 CANVAS_Y=0 CANVAS_W=$WW CANVAS_H=$WH
  e2e_note "window $WIN at ${WX},${WY} size ${WW}x${WH}, canvas ${CANVAS_W}x${CANVAS_H} at ${CANVAS_X},${CANVAS_Y} (run $APP_RUN)"
}

# Asks the app to quit as a desktop would (SIGTERM becomes SDL's quit event) and requires a clean
# exit: a crash on the way out loses settings just as surely as one on screen.
app_stop() {
  kill -TERM "$APP_PID" 2>/dev/null || e2e_fail "the app (run $APP_RUN) had already exited (see $ART/app-$APP_RUN.out)"
  local rc=0
  wait "$APP_PID" || rc=$?
  APP_PID=""
  [ "$rc" -eq 0 ] || e2e_fail "the app exited with status $rc on quit (see $ART/app-$APP_RUN.out)"
}

app_alive() {
  kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the app died (see $ART/app-$APP_RUN.out)"
}

# Screen position of a canvas point: the canvas's short side of 1080 units spans the window's.
to_screen() {
  awk -v cx="$1" -v cy="$2" -v wx="$WX" -v wy="$WY" -v ww="$WW" -v wh="$WH" 'BEGIN {
    s = (ww < wh ? ww : wh) / 1080
    printf "%d %d\n", wx + cx * s + 0.5, wy + cy * s + 0.5 }'
}

# tap CX CY: a real left click at a canvas point.
tap() {
  app_alive
  # No --sync: it waits for the pointer to move and stalls when it is already there, and the
  # server handles fake motion and clicks in order anyway.
  # shellcheck disable=SC2046
  xdotool mousemove $(to_screen "$1" "$2") click 1
}

# The phone's back key, as the desktop's Escape, sent to the focused window like a real key press.
key_back() {
  app_alive
  xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  xdotool key Escape
}

# shot NAME: captures the canvas part of the window to $ART/NAME.png.
shot() {
  app_alive
  "$XSHOT" "$ART/$1.png" --window "$WIN" --crop "$CANVAS_X" "$CANVAS_Y" "$CANVAS_W" "$CANVAS_H" ||
    e2e_fail "cannot capture the window"
}

# wait_screen NAME REFERENCE TIMEOUT [pngdiff diff options...]: captures until the window matches
# the reference under the given bounds (for instance --max 5) twice in a row, and keeps the second
# capture as NAME.png. A screen's very first frame can still lack its texts; the second capture
# never shows that frame, so later checks on NAME.png see the settled screen.
wait_screen() {
  local name="$1" ref="$2" timeout="$3"
  shift 3
  local deadline=$((SECONDS + timeout)) last="" matched=0
  while :; do
    shot "$name"
    if last="$("$PNGDIFF" diff "$ART/$name.png" "$ref" "$@" 2>&1)"; then
      matched=$((matched + 1))
      if [ $matched -ge 2 ]; then
        e2e_note "$name matches $(basename "$ref"): $last"
        return 0
      fi
      continue
    fi
    matched=0
    [ $SECONDS -lt $deadline ] || e2e_fail "the window never matched $(basename "$ref") within ${timeout} s; last: $last"
    sleep 0.1
  done
}

# expect_screen NAME REFERENCE [pngdiff diff options...]: one capture that must match now.
expect_screen() {
  local name="$1" ref="$2"
  shift 2
  shot "$name"
  local out
  out="$("$PNGDIFF" diff "$ART/$name.png" "$ref" "$@" 2>&1)" || e2e_fail "$name: $out"
  e2e_note "$name matches $(basename "$ref"): $out"
}

# diff_value A B [options]: the mean difference alone, for comparisons between candidates.
diff_value() {
  "$PNGDIFF" diff "$@" | sed -n 's/^mean=\([0-9.]*\).*/\1/p'
}

# closer_than A SAME OTHER MARGIN [options]: A must be nearer SAME than OTHER by MARGIN, so a check
# against SAME is shown to tell the two apart.
closer_than() {
  local a="$1" same="$2" other="$3" margin="$4"
  shift 4
  local d_same d_other
  d_same="$(diff_value "$a" "$same" "$@")"
  d_other="$(diff_value "$a" "$other" "$@")"
  awk -v s="$d_same" -v o="$d_other" -v m="$margin" 'BEGIN { exit !(s + m <= o) }' ||
    e2e_fail "$(basename "$a") is $d_same from $(basename "$same") but $d_other from $(basename "$other"): not told apart by $margin"
  e2e_note "$(basename "$a"): $d_same from $(basename "$same"), $d_other from $(basename "$other")"
}

# How many lines of the current run's log contain TEXT.
log_count() { grep -cF -- "$1" "$APP_LOG" 2>/dev/null || true; }

# wait_log_count TEXT N TIMEOUT: waits until at least N lines contain TEXT.
wait_log_count() {
  local text="$1" n="$2" deadline=$((SECONDS + $3))
  until [ "$(log_count "$text")" -ge "$n" ]; do
    app_alive
    [ $SECONDS -lt $deadline ] || e2e_fail "fewer than $n log lines '$text' within $3 s (see $APP_LOG)"
    sleep 0.1
  done
}

# log_in_order LINE...: each line appears in the current run's log after the one before it.
log_in_order() {
  local from=0 n
  for text in "$@"; do
    n="$(awk -v f="$from" -v t="$text" 'NR > f && index($0, t) { print NR; exit }' "$APP_LOG")"
    [ -n "$n" ] || e2e_fail "log line '$text' missing after line $from of $APP_LOG"
    from="$n"
  done
  e2e_note "log in order: $*"
}

# headless CONFIG_DIR SCRIPT_FILE [app options...]: the same app offscreen, for reference shots of
# the state a window test reaches. Its scripts write shots with "shot FILE".
headless() {
  local config="$1" script="$2"
  shift 2
  local name
  name="$(basename "$script" .txt)"
  "$TAROT_BIN" --headless --script "$script" --config-dir "$config" --device-language "$E2E_LANG" \
    --log "$ART/$name.log" "$@" >"$ART/$name.out" 2>&1 ||
    e2e_fail "the headless reference run $name failed (see $ART/$name.out)"
}

# Headless steps that put the interface in a language through the options screen, as a user would.
choose_language_steps() {
  local button
  case "$1" in es) button=615 ;; en) button=840 ;; fr) button=1065 ;; *) e2e_fail "no language $1" ;; esac
  printf 'tap 540 1790\nwait 1\nexpect-scene EscenaOpciones\ntap 540 %s\nwait 0.5\ntap 110 110\nwait 1\nexpect-scene MenuInicio\n' "$button"
}

# form_buttons SHOT: the consent form's two buttons as "Y0 Y1" lines, accept first: each that shows
# the app's button picture where the form's data puts it (services/consent/ConsentForm.json: a
# 1370-high panel centred on the canvas, its buttons 820 x 150 at 965 and 1147 from its top).
form_buttons() {
  local y
  for y in 1240 1422; do
    "$PNGDIFF" diff "$1" "$TAROT_ASSETS/ui/row.png" --region 130 "$y" 820 150 --picture --max 40 >/dev/null 2>&1 &&
      echo "$y $((y + 150))"
  done
  return 0
}
