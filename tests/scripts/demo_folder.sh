#!/usr/bin/env bash
# The demo that runs when there is no display: its screenshots go to a new private folder of its
# own (not a fixed name in the shared temporary directory, where another user could have planted a
# link or a folder first), and it leaves the user's settings alone. Usage: demo_folder.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"
mkdir -p "$work/tmp" "$work/home/.config/tarot"
printf 'the victim'"'"'s dotfile\n' > "$work/home/.profile"
printf '{\n  "Idioma": 2\n}\n' > "$work/home/.config/tarot/settings.json"
cp "$work/home/.config/tarot/settings.json" "$work/saved.json"
# What another local user could plant under the old fixed name.
ln -s "$work/home/.profile" "$work/tmp/tarot-demo"
ln -s "$work/home" "$work/tmp/tarot-demo-dir"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TMPDIR="$work/tmp" HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/.config" timeout 120 "$tarot" --assets "$assets" > "$work/out" 2>&1 \
  || { cat "$work/out"; fail "the demo did not finish"; }
grep -q "no display available" "$work/out" || { cat "$work/out"; fail "this was not the no-display demo"; }
folder="$(sed -n 's/^tarot: demo finished; screenshots are in //p' "$work/out")"
[ -n "$folder" ] || { cat "$work/out"; fail "the demo did not say where its screenshots are"; }
case "$folder" in "$work/tmp/tarot-demo-"??????) ;; *) fail "unexpected folder $folder";; esac
[ -d "$folder" ] && [ ! -L "$folder" ] || fail "$folder is not a folder of its own"
[ "$(stat -c %a "$folder")" = 700 ] || fail "$folder can be entered by others ($(stat -c %a "$folder"))"
for shot in 1-menu.png 2-reading.png; do
  [ "$(head -c 4 "$folder/$shot" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "$shot is not a PNG"
done
[ "$(cat "$work/home/.profile")" = "the victim's dotfile" ] || fail "a file was written through the planted link"
[ "$(readlink "$work/tmp/tarot-demo")" = "$work/home/.profile" ] || fail "the planted link was replaced"
cmp -s "$work/saved.json" "$work/home/.config/tarot/settings.json" || fail "the demo changed the user's settings"
[ "$(ls "$work/home/.config/tarot")" = settings.json ] || fail "the demo wrote into the user's config folder"
leftovers="$(cd "$work/tmp" && ls -d tarot-config-* tarot-data-* 2>/dev/null || true)"
[ -z "$leftovers" ] || fail "temporary folders were left: $leftovers"
echo "demo folder: private, settings untouched"
