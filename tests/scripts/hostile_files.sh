#!/usr/bin/env bash
# A damaged install, a hand-edited assets folder and hostile config files: the app still reaches its
# menus, says what is wrong once, into the log and the --log file, never hangs, and --check names
# every fault with its file. Usage: hostile_files.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"
# A run that would hang (the faults below once did) fails here instead of stalling the suite.
run() { timeout 60 "$tarot" "$@"; }

# A PNG chunk with its CRC-32 (gzip's trailer holds the CRC-32 of what it compressed).
be32() { printf "\\x$(printf %02x $(($1 >> 24 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 & 255)))"; }
chunk() {  # TYPE BODYFILE
  local len; len=$(stat -c %s "$2")
  be32 "$len"; { printf '%s' "$1"; cat "$2"; } > "$work/crc_in"; cat "$work/crc_in"
  gzip -c "$work/crc_in" | tail -c 8 | head -c 4 | od -An -tu1 | { read -r a b c d; be32 $((d << 24 | c << 16 | b << 8 | a)); }
}
# The first bytes of a decompression bomb: a 16384 x 16384 header and a little data.
bomb() {
  { be32 16384; be32 16384; printf '\x08\x06\x00\x00\x00'; } > "$work/ihdr"
  printf '\x78\x01\x01\x00\x00\xff\xff' > "$work/idat"; : > "$work/iend"
  printf '\x89PNG\r\n\x1a\n'; chunk IHDR "$work/ihdr"; chunk IDAT "$work/idat"; chunk IEND "$work/iend"
}
# The click with a byte rate of 1 in its format header (offset 28 of a plain WAVE header).
byte_rate_one() { cp "$assets/sounds/click.wav" "$1"; be32 16777216 | dd of="$1" bs=1 seek=28 conv=notrunc status=none; }

cp -r "$assets" "$work/a"; a="$work/a"
head -c 300 "$assets/cards/03.png" > "$a/cards/03.png"
printf 'not a picture' > "$a/cards/04.png"
rm "$a/cards/05.png" "$a/ui/emblem.png"
head -c 1000 "$assets/cards/back.png" > "$a/cards/back.png"
bomb > "$a/cards/06.png"
cp "$assets/cards/07.png" "$a/cards/07.png"; truncate -s 9M "$a/cards/07.png"
byte_rate_one "$a/sounds/click.wav"
for i in 0 1 2; do head -c 2000 "$assets/ads/house_$i.png" > "$a/ads/house_$i.png"; done
sed -i '0,/^[A-Za-z]/s/^\([A-Za-z]\)/\1\xC3\x28/' "$a/content/cartas_en.txt"
{ printf '\xEF\xBB\xBF'; cat "$assets/content/cartas_fr.txt"; } > "$a/content/cartas_fr.txt"

# --check: each fault with its file.
if run --check --assets "$a" > "$work/check" 2>&1; then cat "$work/check"; fail "--check passed a damaged install"; fi
for expected in "cards/03.png: PNG cut short" "cards/04.png: not a PNG file" \
                "cards/06.png: picture of 16384 x 16384 pixels is refused" "cards/07.png: file of 9437184 bytes is refused" \
                "sounds/click.wav: not a PCM WAVE file (inconsistent format header)" \
                "ads/house_1.png: PNG cut short" "creative ads/house_1.png cannot be shown" \
                "cartas_en.txt: line .*, byte .*: invalid UTF-8"; do
  grep -q -- "$expected" "$work/check" || { cat "$work/check"; fail "--check did not say: $expected"; }
done
if grep -q "cartas_fr.txt" "$work/check"; then cat "$work/check"; fail "a byte-order mark was taken for a fault"; fi
mv "$a/ads/catalogue.json" "$work/catalogue.json"
if run --check --assets "$a" > "$work/check" 2>&1; then fail "--check passed without the advert catalogue"; fi
grep -q "ads/catalogue.json: cannot open" "$work/check" || { cat "$work/check"; fail "no fault for a missing advert catalogue"; }
printf '{"units": ' > "$a/ads/catalogue.json"
if run --check --assets "$a" > "$work/check" 2>&1; then fail "--check passed a broken advert catalogue"; fi
grep -q "ads/catalogue.json: .*not valid JSON" "$work/check" || { cat "$work/check"; fail "no fault for a broken advert catalogue"; }
mv "$work/catalogue.json" "$a/ads/catalogue.json"

# The same install runs: the start-up screen without its emblem, the menu, a spread over a broken
# card back, a whole reading (random faces, some of them broken), and the pause screen, whose
# damaged advert is not shown.
shot="shot $work/shot.png"
{
  printf '%s\n' "$shot" "wait 2.5" "expect-scene MenuInicio"
  seven_card_reading "expect-scene EscenaTiradaCartas" "$shot"
  printf '%s\n' "$shot" "tap Canvas/BarraSuperior/BotonAtras" "wait 1" "expect-scene EscenaIntermediaIntersticial" \
    "wait 3" "expect-scene MenuInicio"
} > "$work/reading.txt"
run --headless --seed 1 --ads-latency 0 --script "$work/reading.txt" --assets "$a" --config-dir "$work/c" \
  --consent-region other --log "$work/log" > "$work/out" 2>&1 || { cat "$work/out"; fail "the damaged install did not get through a reading"; }
[ "$(grep -c 'sounds/click.wav' "$work/log")" -eq 1 ] || { cat "$work/log"; fail "the broken click was not told exactly once"; }
for picture in ui/emblem.png cards/back.png; do
  [ "$(grep -c "cannot load picture .*$picture: .*drawn as a placeholder" "$work/log")" -eq 1 ] ||
    { cat "$work/log"; fail "$picture was not told exactly once"; }
done
grep -q "Interstitial ad is not ready yet." "$work/log" || { cat "$work/log"; fail "a damaged advert was not refused"; }
if grep -q "recorded an impression" "$work/log"; then fail "a damaged advert was shown and counted"; fi

# Config files that are FIFOs: start-up neither hangs nor touches them.
printf 'wait 2.5\nexpect-scene MenuInicio\n' > "$work/start.txt"
mkdir -p "$work/fifo"; mkfifo "$work/fifo/settings.json" "$work/fifo/consent.json"
run --headless --script "$work/start.txt" --config-dir "$work/fifo" --consent-region other > "$work/out" 2>&1 \
  || { cat "$work/out"; fail "FIFOs as settings and consent files stopped the start"; }
grep -q "settings file .* cannot be read (not a regular file)" "$work/out" && grep -q "consent.json cannot be read (not a regular file)" "$work/out" || { cat "$work/out"; fail "no message for a FIFO"; }
[ -p "$work/fifo/settings.json" ] && [ -p "$work/fifo/consent.json" ] || fail "a FIFO was replaced"

# A folder where nothing can be saved: said once, into the --log file too, however often the
# language changes; the choice still holds for the run.
: > "$work/not-a-folder"
cat > "$work/langs.txt" <<'EOF'
wait 2.5
tap Canvas/BotonOpciones
wait 0.5
tap Canvas/Cuerpo/BotonFr
frames 30
tap Canvas/Cuerpo/BotonEs
frames 30
tap Canvas/Cuerpo/BotonFr
frames 30
EOF
rm -f "$work/log"
run --headless --script "$work/langs.txt" --config-dir "$work/not-a-folder/tarot" --consent-region other \
  --log "$work/log" > "$work/out" 2> "$work/err" || { cat "$work/out" "$work/err"; fail "an unwritable config folder stopped the app"; }
[ "$(grep -c "could not save settings" "$work/log")" -eq 1 ] || { cat "$work/log"; fail "the failed save was not told exactly once in the log file"; }
[ "$(grep -c "could not save settings" "$work/err")" -eq 1 ] || { cat "$work/err"; fail "the failed save was not told exactly once on stderr"; }
echo "hostile files: all handled"
