#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree with `dpkg-buildpackage -us -uc -b`,
# fails on any lintian error (warnings are printed), and checks what the package holds and
# depends on. Leaves the two packages (tarot_*.deb, the program; tarot-data_*.deb, the assets that
# are the same on every architecture) and a summary in OUT_DIR for deb_fresh_root.sh.
#   deb_build.sh SOURCE_DIR OUT_DIR
# The package is built without its tests, debug symbols or -g (the fresh-root test runs the
# program instead), on all the processors this process may use (TAROT_DEB_JOBS to choose).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: deb_build.sh SOURCE_DIR OUT_DIR" >&2; exit 2; }
src="$(cd "$1" && pwd)" out="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-buildpackage dh lintian; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing: install it with 'apt-get install -y dpkg-dev debhelper lintian' (scripts/test.sh does)"
done

mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -f "$out"/tarot_*.deb "$out"/tarot-data_*.deb "$out"/deb-summary.txt
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# dpkg-buildpackage builds in place and writes into the parent folder: both stay in $work. From a
# git checkout the copy is what git tracks plus new files it does not ignore (no build folders).
mkdir "$work/tarot"
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"; done | tar --null -T - -cf -) | tar -C "$work/tarot" -xf -
else
  tar -C "$src" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$work/tarot" -xf -
fi

jobs="${TAROT_DEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
start=$(date +%s)
if ! (cd "$work/tarot" && DEB_BUILD_OPTIONS="nocheck noddebs parallel=$jobs" DEB_CXXFLAGS_STRIP=-g \
      dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 40 "$work/build.log" >&2
  fail "dpkg-buildpackage failed (the last 40 lines of its log are above)"
fi
echo "dpkg-buildpackage: $(($(date +%s) - start)) s with $jobs jobs"
debs=("$work"/tarot_*.deb)
datas=("$work"/tarot-data_*_all.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tarot_*.deb, found: $(ls "$work")"
[ ${#datas[@]} -eq 1 ] && [ -f "${datas[0]}" ] || fail "expected one tarot-data_*_all.deb, found: $(ls "$work")"
deb="${debs[0]}" data="${datas[0]}"

# lintian, informational tags included: no error at all; the rest is listed for whoever reads the log.
lintian -I --pedantic "$deb" "$data" "$work"/tarot_*.changes >"$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.txt" || true
if grep -q '^E: ' "$work/lintian.txt"; then fail "lintian reports errors"; fi
echo "lintian: $(grep -c '^[WIP]: ' "$work/lintian.txt" || true) tags, no errors"

# What the packages hold: the program, its manual page, the desktop entry, the metadata and the
# icons in tarot; the assets, with the fonts as links into the font packages (not copies), in
# tarot-data; each has its copyright file and NEWS.
contents() { dpkg-deb -c "$1" | awk '{ print $1, $6, $7, $8 }' | sed 's| \./| /|; s|^\(.\)[^ ]* |\1 |'; }
contents "$deb" >"$work/contents.txt"
contents "$data" >"$work/data-contents.txt"
has() { grep -q -- "$1" "${3:-$work/contents.txt}" || fail "${4:-tarot} lacks $2"; }
data_has() { has "$1" "$2" "$work/data-contents.txt" tarot-data; }
has '^- /usr/bin/tarot ' "the program /usr/bin/tarot"
has '^- /usr/share/man/man6/tarot\.6\.gz ' "the manual page"
has '^- /usr/share/applications/org\.tarotapp\.Tarot\.desktop ' "the desktop entry"
has '^- /usr/share/metainfo/org\.tarotapp\.Tarot\.metainfo\.xml ' "the AppStream metadata"
has '^- /usr/share/icons/hicolor/scalable/apps/org\.tarotapp\.Tarot\.svg ' "the scalable icon"
for n in 16 24 32 48 64 128 256; do
  has "^- /usr/share/icons/hicolor/${n}x${n}/apps/org\.tarotapp\.Tarot\.png " "the ${n}x${n} icon"
done
has '^- /usr/share/doc/tarot/copyright ' "the copyright file"
has '^- /usr/share/doc/tarot/NEWS\.gz ' "NEWS"
if grep -q ' /usr/share/tarot/' "$work/contents.txt"; then fail "tarot carries assets, which belong in tarot-data"; fi
data_has '^- /usr/share/doc/tarot-data/copyright ' "the copyright file"
data_has '^- /usr/share/tarot/assets/scenes/scenes\.json ' "the assets"
data_has '^l /usr/share/tarot/assets/fonts/EBGaramond12-Regular\.otf -> \.\./\.\./\.\./fonts/opentype/ebgaramond/EBGaramond12-Regular\.otf$' \
  "EB Garamond as a relative link to fonts-ebgaramond's file"
data_has '^l /usr/share/tarot/assets/fonts/DejaVuSans\.ttf -> \.\./\.\./\.\./fonts/truetype/dejavu/DejaVuSans\.ttf$' \
  "DejaVu Sans as a relative link to fonts-dejavu-core's file"
if grep -hE '^- .*\.(otf|ttf)$' "$work/contents.txt" "$work/data-contents.txt"; then fail "the packages carry font files of their own"; fi

# The dependencies: the libraries found by the scan, SDL_mixer (opened by name for the sound, so no
# scan finds it) and this version's data; the data depends on the font packages it links to.
depends="$(dpkg-deb -f "$deb" Depends)"
version="$(dpkg-deb -f "$deb" Version)"
for p in libsdl2-mixer-2.0-0 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libsqlite3-0 "tarot-data (= $version)"; do
  grep -Eq "(^|, )${p//[()]/.}( |,|$)" <<<"$depends" || fail "tarot does not depend on $p: $depends"
done
for p in libsdl2-image-2.0-0 libcairo2; do
  if grep -Eq "(^|, )$p( |,|$)" <<<"$depends"; then fail "tarot depends on $p, which the program does not use"; fi
done
data_depends="$(dpkg-deb -f "$data" Depends)"
for p in fonts-ebgaramond fonts-dejavu-core; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$data_depends" || fail "tarot-data does not depend on $p: $data_depends"
done
size="$(dpkg-deb -f "$deb" Installed-Size)"
data_size="$(dpkg-deb -f "$data" Installed-Size)"

cp "$deb" "$data" "$out/"
{
  echo "packages: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB), $(basename "$data") ($(du -k "$data" | cut -f1) KiB)"
  echo "installed size: $size KiB + $data_size KiB"
  echo "depends: $depends"
  echo "tarot-data depends: $data_depends"
} | tee "$out/deb-summary.txt"
echo "PASS"
