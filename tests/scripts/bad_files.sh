#!/usr/bin/env bash
# Bad files, as a user's disk can hold them: every one gives a clear message and loses nothing the
# user chose. Usage: bad_files.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"

"$tarot" --check --assets "$assets" >/dev/null || fail "--check on the shipped assets"

# A copy of the assets to break, one fault at a time.
fresh() { rm -rf "$work/a"; cp -r "$assets" "$work/a"; }
expect_check_fault() {  # description, pattern
  if "$tarot" --check --assets "$work/a" >"$work/out" 2>&1; then fail "--check passed with $1"; fi
  grep -q -- "$2" "$work/out" || { cat "$work/out"; fail "--check did not say: $2 ($1)"; }
}
fresh; : > "$work/a/scenes/MenuTiradas.json"
expect_check_fault "an empty scene file" "MenuTiradas.json: file is empty"
fresh; head -c 300 "$assets/scenes/MenuInicio.json" > "$work/a/scenes/MenuInicio.json"
expect_check_fault "a truncated scene file" "MenuInicio.json: not valid JSON"
fresh; sed -i 's/"BotonBaraja"/"BotonBarajas"/' "$work/a/scenes/MenuInicio.json"
expect_check_fault "an unknown operation" 'object "Canvas/BotonBaraja22": field "Button.onTap": LogicaEscenaMenuPrincipal has no operation "BotonBarajas"'
fresh; rm "$work/a/scenes/pieces/BarraSuperior.json"
expect_check_fault "a missing shared piece" 'MenuTiradas.json: object "Canvas": field "piece": no piece named "BarraSuperior"'
fresh; head -c 200 "$assets/scenes/pieces/BarraSuperior.json" > "$work/a/scenes/pieces/BarraSuperior.json"
expect_check_fault "a truncated shared piece" 'piece "BarraSuperior": not valid JSON'
fresh; rm "$work/a/cards/05.png"
expect_check_fault "a missing card face" 'picture "cards/05.png" is missing'
fresh; rm "$work/a/content/cartas_fr.txt"
expect_check_fault "a missing content file" "cartas_fr.txt: cannot open"
fresh; printf '[3 general] X\nShort.\n' > "$work/a/content/cartas_en.txt"
expect_check_fault "a content file missing texts" "en: card 4, general text: missing"
fresh; cp "$assets/cards/00.png" "$work/a/scenes/scenes.json"
if "$tarot" --check --assets "$work/a" >"$work/out" 2>&1; then fail "a scene list of the wrong type passed"; fi
grep -q "scene list is unusable" "$work/out" || fail "no clear message for a scene list of the wrong type"

# The settings file: zero-length, truncated, wrong type. The app starts, says so, keeps the file
# aside, and a choice made afterwards is saved.
printf 'wait 2.5\nexpect-scene MenuInicio\n' > "$work/start.txt"
for bad in "" '{"Idioma": 2' '["Idioma"]' "$(head -c 64 "$assets/cards/01.png" | tr -d '\0')"; do
  rm -rf "$work/c"; mkdir -p "$work/c"
  printf '%s' "$bad" > "$work/c/settings.json"
  "$tarot" --headless --script "$work/start.txt" --config-dir "$work/c" --consent-region other >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "a bad settings file stopped the app"; }
  grep -q "settings file .* could not be read" "$work/out" || fail "no message for a bad settings file"
done
# The bad file is kept as .bak once something is saved.
printf 'wait 2.5\ntap Canvas/BotonOpciones\nwait 0.5\ntap Canvas/Cuerpo/BotonFr\nframes 2\n' > "$work/fr.txt"
rm -rf "$work/c"; mkdir -p "$work/c"; printf '{"Idioma": ' > "$work/c/settings.json"
"$tarot" --headless --script "$work/fr.txt" --config-dir "$work/c" --consent-region other >/dev/null 2>&1 || fail "choosing French"
grep -q '"Idioma": 2' "$work/c/settings.json" || fail "the choice was not saved"
[ "$(cat "$work/c/settings.json.bak")" = '{"Idioma": ' ] || fail "the bad settings file was not kept aside"

# The consent file: broken ones read as "no answer yet" (the form comes back), the app carries on.
for bad in "" '{"status": "acce' '42' "$(printf '\x89PNG')"; do
  rm -rf "$work/c"; mkdir -p "$work/c"; printf '%s' "$bad" > "$work/c/consent.json"
  printf 'wait 1\nscene\n' > "$work/s.txt"
  "$tarot" --headless --script "$work/s.txt" --config-dir "$work/c" --consent-region eea >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "a bad consent file stopped the app"; }
done

# A missing assets folder or font: a clear message, not a crash.
if "$tarot" --headless --assets "$work/none" >"$work/out" 2>&1; then fail "ran without assets"; fi
grep -q "assets folder is missing" "$work/out" || fail "no message for missing assets"
fresh; rm "$work/a/fonts/DejaVuSans.ttf"
if "$tarot" --headless --assets "$work/a" --script "$work/start.txt" >"$work/out" 2>&1; then fail "ran without its font"; fi
grep -q "font is missing" "$work/out" || fail "no message for a missing font"
echo "bad files: all handled"
