#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree with `dpkg-buildpackage -us -uc -b`,
# fails on any lintian error (warnings are printed), and checks what the package holds and
# depends on. Leaves tarot_*.deb and a summary in OUT_DIR for deb_fresh_root.sh.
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
rm -f "$out"/tarot_*.deb "$out"/deb-summary.txt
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
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tarot_*.deb, found: $(ls "$work")"
deb="${debs[0]}"

# lintian: no error at all; warnings are listed for whoever reads the log.
lintian --pedantic "$deb" "$work"/tarot_*.changes >"$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.txt" || true
if grep -q '^E: ' "$work/lintian.txt"; then fail "lintian reports errors"; fi
echo "lintian: $(grep -c '^W: ' "$work/lintian.txt" || true) warnings, no errors"

# What the package holds: the program, its manual page, the desktop entry, the metadata, the
# icons, and the fonts as links into the font packages (not copies).
dpkg-deb -c "$deb" | awk '{ print $1, $6, $7, $8 }' | sed 's| \./| /|; s|^\(.\)[^ ]* |\1 |' >"$work/contents.txt"
has() { grep -q -- "$1" "$work/contents.txt" || fail "the package lacks $2"; }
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
has '^- /usr/share/tarot/assets/scenes/scenes\.json ' "the assets"
has '^l /usr/share/tarot/assets/fonts/EBGaramond12-Regular\.otf -> \.\./\.\./\.\./fonts/opentype/ebgaramond/EBGaramond12-Regular\.otf$' \
  "EB Garamond as a relative link to fonts-ebgaramond's file"
has '^l /usr/share/tarot/assets/fonts/DejaVuSans\.ttf -> \.\./\.\./\.\./fonts/truetype/dejavu/DejaVuSans\.ttf$' \
  "DejaVu Sans as a relative link to fonts-dejavu-core's file"
if grep -E '^- .*\.(otf|ttf)$' "$work/contents.txt"; then fail "the package carries font files of its own"; fi

# The dependencies: the libraries found by the scan, plus what no scan can find, the fonts it
# links to and SDL_mixer, which the program opens by name for its sound.
depends="$(dpkg-deb -f "$deb" Depends)"
for p in fonts-ebgaramond fonts-dejavu-core libsdl2-mixer-2.0-0 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 libsqlite3-0; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
for p in libsdl2-image-2.0-0 libcairo2; do
  if grep -Eq "(^|, )$p( |,|$)" <<<"$depends"; then fail "the package depends on $p, which the program does not use"; fi
done
size="$(dpkg-deb -f "$deb" Installed-Size)"

cp "$deb" "$out/"
{
  echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
  echo "installed size: $size KiB"
  echo "depends: $depends"
} | tee "$out/deb-summary.txt"
echo "PASS"
