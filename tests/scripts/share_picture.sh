#!/usr/bin/env bash
# Sharing a reading from the real binary, headless: the picture is a PNG 1080 wide and taller than
# the screen (the whole interpretation), in the pictures folder the desktop names (user-dirs.dirs,
# $XDG_PICTURES_DIR, ~/Pictures), or in the data folder without a home folder, never in a folder
# removed at exit; the notice says where it went.
# Usage: share_picture.sh TAROT_BINARY ASSETS_DIR
set -u
bin=${1:?usage: $0 TAROT_BINARY ASSETS_DIR}
source "$(dirname "$0")/lib/test_setup.sh"

{
  echo "wait 2.5"
  seven_card_reading
  printf '%s\n' "tap Canvas/BarraSuperior/BotonCompartir" "wait 0.5" "text Canvas/AvisoCompartir/Caja/Texto"
} >"$work/share.txt"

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

run_share() { # NAME LANGUAGE [ENV...] -- [OPTIONS...]: one headless share, its output in $work/out-NAME
  local name="$1" lang="$2"
  shift 2
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  env "${env[@]}" "$bin" --headless --seed 2 --consent-region other --device-language "$lang" \
    --config-dir "$work/c-$name" --script "$work/share.txt" "$@" >"$work/out-$name" 2>&1 ||
    fail "the $name run failed: $(tail -3 "$work/out-$name")"
}
mkdir -p "$work/home/Pictures" "$work/home/Bilder" "$work/cfg" "$work/elsewhere"
# The desktop's own setting, with $HOME in it.
printf '# written by xdg-user-dirs-update\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >"$work/cfg/user-dirs.dirs"
run_share dirs en_GB -u XDG_PICTURES_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/cfg" -- --data-dir "$work/d1"
check_share "user-dirs.dirs" "$work/home/Bilder" "$work/out-dirs"
grep -q 'Picture saved as' "$work/out-dirs" || fail "the English notice is missing: $(grep AvisoCompartir "$work/out-dirs")"
# No setting file: the variable, then ~/Pictures.
run_share variable es_ES HOME="$work/home" XDG_CONFIG_HOME="$work/none" XDG_PICTURES_DIR="$work/elsewhere" -- \
  --data-dir "$work/d2"
check_share "XDG_PICTURES_DIR" "$work/elsewhere" "$work/out-variable"
run_share fallback es_ES -u XDG_PICTURES_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/none" -- --data-dir "$work/d3"
check_share "~/Pictures" "$work/home/Pictures" "$work/out-fallback"
# No home folder at all: the data folder.
run_share nohome es_ES -u HOME -- --data-dir "$work/d4"
check_share "data folder" "$work/d4" "$work/out-nohome"
# ...unless it is the headless run's temporary one, removed at exit: the notice must say the
# picture could not be kept rather than name a file that will vanish.
run_share temporary en_GB -u HOME --
grep -q 'AvisoCompartir.*The picture could not be saved.' "$work/out-temporary" &&
  grep -q 'could not be shared: no pictures folder in this run' "$work/out-temporary" ||
  fail "a temporary data folder: $(grep AvisoCompartir "$work/out-temporary")"
echo "share picture: pass"
