#!/usr/bin/env bash
# Builds the web version and lays out its site, ready to serve (scripts/web/serve.sh):
#   bash scripts/web/build.sh [--assets DIR]
# 1. the libraries, built once from Debian's sources into a cache outside the clone;
# 2. the assets: DIR when given (a native build's, e.g. build/ci/assets), else a native build of
#    just the assets in build/web-assets (the generators run here, not in the browser);
# 3. the app for browsers and for node (build/web, the `web` preset), with the fonts subset to our
#    texts' characters (build/web-light-assets); node's build reads all of them;
# 4. the split (scripts/web/split_assets.py): the first download keeps the pictures the start-up
#    screen and the menu draw and every placeholder (the program's --list-pictures, run under
#    node); the other pictures are fetched when needed, from the site's assets/ folder;
# 5. build/web/site: the page, tarot.js, tarot.wasm, tarot.data (the first download), assets/, the
#    icons, the manifest and its screenshots (scripts/web/screenshots.sh), the service worker stamped with the build's version
#    (scripts/web/stamp.py), and gzip copies that the server sends to browsers that take them.
# Prints the site folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
assets=""
while [ $# -gt 0 ]; do
  case "$1" in
    --assets) assets="${2:?--assets needs a folder}"; shift 2 ;;
    *) echo "build.sh: unknown argument $1 (see the top of $0)" >&2; exit 2 ;;
  esac
done
# shellcheck source=scripts/web/toolchain.sh
source scripts/web/toolchain.sh
tarot_web_toolchain
jobs="${TAROT_WEB_JOBS:-$(n=$(nproc 2>/dev/null || echo 2); echo $((n < 6 ? n : 6)))}"

prefix="$(bash scripts/web/build-prefix.sh | tail -1)"

if [ -z "$assets" ]; then
  echo "web: building the assets natively (build/web-assets)" >&2
  cmake -S . -B build/web-assets -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build build/web-assets -j "$jobs" --target app_assets generated_assets >&2
  assets="$root/build/web-assets/assets"
fi
assets="$(cd "$assets" && pwd)"
[ -f "$assets/scenes/scenes.json" ] || { echo "build.sh: $assets holds no built assets" >&2; exit 1; }

# The browser downloads the fonts: only the characters our texts use (scripts/web/subset_fonts.py).
light="$(python3 scripts/web/subset_fonts.py "$assets" "$root/build/web-light-assets" app services engine | tail -1)"
export TAROT_WEB_PREFIX="$prefix" TAROT_WEB_ASSETS="$light"
# pkg-config's answers stay in CMake's cache: another prefix needs a fresh configure.
if [ "$(cat build/web/.prefix 2>/dev/null)" != "$prefix" ]; then
  rm -rf build/web/CMakeCache.txt build/web/CMakeFiles
fi
echo "web: building the app (build/web)" >&2
core="$root/build/web-core-assets"
later="$root/build/web-later-assets"
# The packed folder must exist at configure time; the split below fills it before tarot links.
[ -f "$core/scenes/scenes.json" ] || { rm -rf "$core"; cp -al "$light" "$core"; }
cmake --preset web -DTAROT_WEB_PACKED="$core" >/dev/null
echo "$prefix" > build/web/.prefix
cmake --build --preset web -j "$jobs" --target tarot_node >&2
# The first screens' pictures and the placeholders, as the program itself lists them.
build/web/tarot-node --list-pictures Presentacion,MenuInicio --assets "$light" > build/web/first-pictures.txt
python3 scripts/web/split_assets.py "$light" build/web/first-pictures.txt "$core" "$later" >&2
# The install sheet's pictures, drawn by the same program (the manifest names them).
bash scripts/web/screenshots.sh build/web/tarot-node build/web/screenshots "$light" >&2
cmake --build --preset web -j "$jobs" >&2

out="build/web"
site="$out/site"
rm -rf "$site.tmp"
mkdir -p "$site.tmp"
cp "$out/tarot.js" "$out/tarot.wasm" "$out/tarot.data" "$site.tmp/"
# Pictures on demand: PNGs, already compressed (no gzip copies); copies, not links into the assets.
cp -r "$later" "$site.tmp/assets"
# Installable: the manifest and the icons it and the page name (drawn by tools/gen/gen_icons.cpp).
cp app/web/manifest.webmanifest "$site.tmp/"
cp -r build/web/screenshots "$site.tmp/screenshots"
mkdir -p "$site.tmp/icons"
cp "$assets"/../web-icons/*.png "$site.tmp/icons/"
wasm_size=$(stat -c %s "$out/tarot.wasm")
data_size=$(stat -c %s "$out/tarot.data")
# The page's progress bar counts against the real sizes.
python3 - "$root/app/web/index.html" "$site.tmp/index.html" "$wasm_size" "$data_size" <<'PY'
import re, sys
src, dst, wasm, data = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
text = open(src, encoding="utf-8").read()
files = '{"tarot.wasm": %d, "tarot.data": %d}' % (wasm, data)
text, n = re.subn(r"/\*TAROT_FILES\*/.*?/\*END\*/", files, text, flags=re.S)
if n != 1:
    sys.exit("build.sh: the page has no /*TAROT_FILES*/ marker")
open(dst, "w", encoding="utf-8").write(text)
PY
# zopfli: gzip that any browser reads, a few percent smaller; one iteration has nearly all of it.
# Brotli copies too, another sixth smaller, for the browsers that take them (all current ones),
# of the big files the stamp below leaves as they are; written after their files and dated so
# (-n: not the file's time, which brotli would keep to the second), as the server checks.
for tool in zopfli brotli; do
  command -v "$tool" >/dev/null || { echo "build.sh: $tool is missing: apt-get install -y $tool" >&2; exit 1; }
done
pids=()
for f in index.html tarot.js tarot.wasm tarot.data; do zopfli --i1 "$site.tmp/$f" & pids+=($!); done
for f in tarot.js tarot.wasm tarot.data; do brotli -q 11 -w 24 -k -n "$site.tmp/$f" & pids+=($!); done
for p in "${pids[@]}"; do wait "$p" || { echo "build.sh: compressing the site failed" >&2; exit 1; }; done
# brotli writes its copies readable by their owner alone; a web server runs as another user.
chmod 644 "$site.tmp"/*.br
# The build's version over every file, in the page and in the service worker that caches them.
python3 scripts/web/stamp.py "$site.tmp" app/web/sw.js >&2
rm -rf "$site"
mv "$site.tmp" "$site"
echo "$root/$site"
