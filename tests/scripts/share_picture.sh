#!/usr/bin/env bash
# Sharing a reading from the real binary, headless: the picture is a PNG 1080 wide and taller than
# the screen (the whole interpretation), in the folder xdg-user-dir names, or in the data folder
# when there is no xdg-user-dir to ask; the notice says where it went.
# Usage: share_picture.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
work=$(mktemp -d /tmp/tarot-share-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cat >"$work/share.txt" <<'EOS'
wait 2.5
tap Canvas/BotonBaraja78
wait 1
tap Canvas/BotonTirada7
wait 1
tap Canvas/PanelBaraja/Carta0
tap Canvas/PanelBaraja/Carta1
tap Canvas/PanelBaraja/Carta2
tap Canvas/PanelBaraja/Carta3
tap Canvas/PanelBaraja/Carta4
tap Canvas/PanelBaraja/Carta5
tap Canvas/PanelBaraja/Carta6
wait 3
tap Canvas/BarraSuperior/BotonCompartir
wait 0.5
text Canvas/AvisoCompartir/Caja/Texto
EOS

# Width and height from a PNG's header, or nothing when it is not a PNG.
png_size() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 1
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d\n", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_share() {
  local what="$1" folder="$2" out="$3"
  local files=("$folder"/tarot-*.png)
  [ -f "${files[0]}" ] || { fail "$what: no picture in $folder"; return; }
  read -r w h < <(png_size "${files[0]}") || { fail "$what: ${files[0]} is not a PNG"; return; }
  [ "$w" -eq 1080 ] || fail "$what: the picture is $w wide, not 1080"
  [ "$h" -gt 1920 ] || fail "$what: the picture is $h tall: not the whole interpretation"
  grep -qF "${files[0]}" "$out" || fail "$what: the notice does not name ${files[0]}: $(grep AvisoCompartir "$out")"
}

# The folder xdg-user-dir names (it reads XDG_PICTURES_DIR as the user's own setting).
mkdir -p "$work/pictures"
if command -v xdg-user-dir >/dev/null; then
  XDG_PICTURES_DIR="$work/pictures" "$bin" --headless --seed 2 --consent-region other --device-language en_GB \
    --config-dir "$work/c1" --data-dir "$work/d1" --script "$work/share.txt" >"$work/out1" 2>&1 ||
    fail "the run with a pictures folder failed: $(tail -3 "$work/out1")"
  check_share "pictures folder" "$work/pictures" "$work/out1"
  grep -q 'Picture saved as' "$work/out1" || fail "the English notice is missing: $(grep AvisoCompartir "$work/out1")"
else
  echo "note: no xdg-user-dir here; only the fallback is checked"
fi
# No xdg-user-dir to run: the data folder.
PATH=/nonexistent "$bin" --headless --seed 2 --consent-region other --device-language es_ES \
  --config-dir "$work/c2" --data-dir "$work/d2" --script "$work/share.txt" >"$work/out2" 2>&1 ||
  fail "the run without xdg-user-dir failed: $(tail -3 "$work/out2")"
check_share "data folder" "$work/d2" "$work/out2"

# Headless without --data-dir and with no pictures folder: the data folder is removed at exit, so
# the notice must say the picture could not be kept rather than name a file that will vanish.
PATH=/nonexistent "$bin" --headless --seed 2 --consent-region other --device-language en_GB \
  --config-dir "$work/c3" --script "$work/share.txt" >"$work/out3" 2>&1 ||
  fail "the run with a temporary data folder failed: $(tail -3 "$work/out3")"
grep -q 'AvisoCompartir.*The picture could not be saved.' "$work/out3" ||
  fail "a temporary data folder: $(grep AvisoCompartir "$work/out3")"

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "share picture: pass"
