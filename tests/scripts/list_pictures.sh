#!/usr/bin/env bash
# --list-pictures: the pictures the named scenes draw (hidden panels too), every scene's
# placeholders and the window icon, sorted, each once; nothing that only another scene draws, nor a picture a scene
# names without drawing it (the menu's deck list); an unknown scene is an error. Then the same
# split into a first folder and an on-demand index, which --check accepts, and which it refuses
# when a listed file that is there has another size. Usage: list_pictures.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"
root="$(cd "$(dirname "$0")/../.." && pwd)"

"$tarot" --assets "$assets" --list-pictures Presentacion,MenuInicio > "$work/first" || fail "the list failed"
grep -qx "ui/emblem.png" "$work/first" || fail "the menu's emblem is not listed: $(cat "$work/first")"
grep -qx "cards/back.png" "$work/first" || fail "the cards' placeholder is not listed"
grep -qx "icons/tarot-64.png" "$work/first" || fail "the window icon, which the host reads, is not listed"
! grep -q "^cards/[0-9]" "$work/first" || fail "a card face is listed for the first screens"
[ "$(sort -u "$work/first")" = "$(cat "$work/first")" ] || fail "the list is not sorted and unique"
"$tarot" --assets "$assets" --list-pictures EscenaGaleria > "$work/gallery"
grep -qx "ui/panel.png" "$work/gallery" || fail "the gallery's panel is not listed: $(cat "$work/gallery")"
! grep -qx "ui/panel.png" "$work/first" || fail "a picture of another screen is in the first list"
if "$tarot" --assets "$assets" --list-pictures MenuInicio,Nada > "$work/out" 2>&1; then fail "an unknown scene was accepted"; fi
grep -q "no scene named Nada" "$work/out" || fail "the unknown scene is not named: $(cat "$work/out")"

python3 "$root/scripts/web/split_assets.py" "$assets" "$work/first" "$work/core" "$work/later" > /dev/null
[ -f "$work/later/cards/00.png" ] && [ ! -e "$work/core/cards/00.png" ] || fail "the faces did not go to later"
[ -f "$work/core/cards/back.png" ] || fail "the placeholder left the first folder"
[ -f "$work/core/icons/tarot-64.png" ] || fail "the window icon left the first folder"
[ ! -e "$work/core/icons/tarot-256.png" ] && [ ! -e "$work/later/icons/tarot-256.png" ] \
  || fail "the desktop's icons went to the web build"
! grep -q '"icons/' "$work/core/ondemand.json" || fail "a desktop icon is in the on-demand index"
"$tarot" --assets "$work/core" --check > "$work/check" 2>&1 || { cat "$work/check"; fail "--check refused the split folder"; }
cp "$work/later/ui/panel.png" "$work/core/ui/panel.png"
printf 'x' >> "$work/core/ui/panel.png"
if "$tarot" --assets "$work/core" --check > "$work/check" 2>&1; then fail "--check took a listed file of another size"; fi
grep -q "ui/panel.png is .* bytes, the on-demand index says" "$work/check" || { cat "$work/check"; fail "the size fault is not named"; }
echo "list_pictures: ok"
