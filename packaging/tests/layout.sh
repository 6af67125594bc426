#!/usr/bin/env bash
# Installs the build into a fresh folder and checks what lands there: the binary, the complete
# assets, the desktop entry, the AppStream metadata and the themed icons, and nothing else; then
# validates the entry and the metadata as a software centre would.
#   layout.sh BUILD_DIR APP_ID VERSION ASSETS_DIR
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: layout.sh BUILD_DIR APP_ID VERSION ASSETS_DIR" >&2; exit 2; }
build="$1" id="$2" version="$3" assets="$4"
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing: install it with 'apt-get install -y desktop-file-utils appstream groff-base' (scripts/test.sh does)"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-layout.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# Exactly these, nothing more: a stray file (a test helper, a library's headers) is a packaging bug.
expected=(
  "bin/tarot"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/16x16/apps/$id.png"
  "share/icons/hicolor/24x24/apps/$id.png"
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/64x64/apps/$id.png"
  "share/icons/hicolor/128x128/apps/$id.png"
  "share/icons/hicolor/256x256/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/man/man6/tarot.6"
)
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/bin/tarot" ] || fail "bin/tarot is not executable"
stray="$(cd "$prefix" && { find . -type f | sed 's|^\./||' | grep -v -e '^share/tarot/assets/' -e '^share/doc/tarot/' |
  grep -vxF -f <(printf '%s\n' "${expected[@]}") || true; })"
[ -z "$stray" ] || fail "unexpected files installed: $stray"

# The assets arrive whole and unchanged, every folder of them.
for sub in cards ui ads fonts scenes content sounds icons; do
  [ -n "$(ls -A "$prefix/share/tarot/assets/$sub" 2>/dev/null)" ] || fail "share/tarot/assets/$sub is missing or empty"
done
diff -r "$assets" "$prefix/share/tarot/assets" >"$work/assets.diff" || { head -n 20 "$work/assets.diff" >&2; fail "the installed assets differ from the build's"; }
echo "assets: $(find "$prefix/share/tarot/assets" -type f | wc -l) files, identical to the build's"

# Each icon is the size its folder says (width and height from the PNG header), and the scalable
# one is SVG.
for n in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  w=$((16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n')))
  h=$((16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n')))
  { [ "$w" -eq "$n" ] && [ "$h" -eq "$n" ]; } || fail "the ${n}x${n} icon is ${w}x${h}"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"
echo "icons: 16, 24, 32, 48, 64, 128, 256 px and SVG"

# The desktop entry: valid without a single warning, naming the installed program and icon.
desktop="$prefix/share/applications/$id.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
grep -qx "Exec=tarot" "$desktop" || fail "the entry does not start the program tarot"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
echo "desktop entry: valid"

# The metainfo: valid offline with no note at all, pedantic ones included, but those named below, alone and with the tree it
# describes (the launchable entry and the icons), for this version. One note is expected, whichever
# side of AppStream 1.0 the validator is: the metainfo carries both the 1.0 <developer id> element
# and the older <developer_name> that 0.16 readers (Debian 12's) use. 0.16 calls the first an
# unknown tag, 1.0 the second deprecated; any other note fails.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
as_version="$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+(\.[0-9]+)?' | head -n 1)"
if [ "${as_version%%.*}" -ge 1 ]; then expected_note='developer-name-tag-deprecated'; else expected_note='unknown-tag developer$'; fi
# Pedantic notes too: the one expected is the id's capitals (org.tarotapp.Tarot), kept because the
# desktop entry, the icons and every installed copy are named after it.
out="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || true
notes="$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE "^[EWI]: $id:[0-9]+: $expected_note" |
  grep -vE "^P: $id:[0-9]+: cid-contains-uppercase-letter $id\$" || true)"
[ -z "$notes" ] || fail "appstreamcli validate --pedantic: $out"
grep -q '^✔\|^✘' <<<"$out" || fail "appstreamcli validate did not run: $out"
echo "appstreamcli $as_version validate --pedantic: no notes but the expected ones (${expected_note%\$}, the id's capitals)"
out="$(appstreamcli validate-tree --no-net "$prefix" 2>&1)" || fail "appstreamcli validate-tree: $out"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
  fail "the metainfo has no dated release $version"
[ "$("$prefix/bin/tarot" --version)" = "tarot $version" ] || fail "the program reports '$("$prefix/bin/tarot" --version)', not version $version"
echo "metainfo: valid, release $version"

# The manual page describes this version and every option the program accepts.
man="$prefix/share/man/man6/tarot.6"
grep -q "^\.TH TAROT 6 [0-9-]* \"tarot $version\"" "$man" || fail "the manual page is not for tarot $version: $(head -n 1 "$man")"
missing="" man_text="$(sed 's/\\-/-/g' "$man")"
for opt in $("$prefix/bin/tarot" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qE -- "(^|[^a-z-])$opt([^a-z-]|\$)" <<<"$man_text" || missing+=" $opt"
done
[ -z "$missing" ] || fail "the manual page does not describe:$missing"
out="$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$man" 2>&1)" || fail "groff: $out"
[ -z "$out" ] || fail "groff warns about the manual page: $out"
echo "manual page: every option of --help"
echo "PASS"
