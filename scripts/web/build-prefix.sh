#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf, FreeType, HarfBuzz, libpng, zlib,
# SDL2_mixer, SQLite) to WebAssembly from Debian's source packages, into a prefix cached outside
# the clone. emscripten's ports download their sources at build time, which cannot work here.
#
# Prints the prefix on stdout's last line. The cache key covers the pinned versions, this script
# and the compiler, so a change of any of them builds a new prefix beside the old one.
#   TAROT_WEB_CACHE   cache root (default ~/.cache/tarot-web)
#   TAROT_WEB_JOBS    parallel jobs (default 6)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/web/toolchain.sh
source "$here/toolchain.sh"

# Source package and version: the native build's versions, pinned to the main archive (the
# security archive's source files are not all reachable from here).
SOURCES=(
  "zlib 1:1.2.13.dfsg-1"
  "libpng1.6 1.6.39-2+deb12u5"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "harfbuzz 6.0.0+dfsg-3"
  "libsdl2 2.26.5+dfsg-1"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-mixer 2.6.2+dfsg-2"
  "sqlite3 3.40.1-2+deb12u2"
)

tarot_web_toolchain

cache_root="${TAROT_WEB_CACHE:-$HOME/.cache/tarot-web}"
jobs="${TAROT_WEB_JOBS:-6}"
compiler="$(emcc --version)"
key="$( { printf '%s\n' "${SOURCES[@]}"; cat "${BASH_SOURCE[0]}" "$here/toolchain.sh"; echo "${compiler%%$'\n'*}"; dpkg-query -W nlohmann-json3-dev; } \
        | sha256sum | cut -c1-16)"
prefix="$cache_root/prefix-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
# One builder at a time per cache: a second run waits, then finds the finished prefix.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-$key"
stage="$cache_root/stage-$key"
# Under the lock, any work or stage folder is a failed or killed earlier build.
rm -rf "$cache_root"/work-* "$cache_root"/stage-*
mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src" "$stage"

# A private apt state with source lines: the system's sources and lists stay as they are.
cat > "$work/apt/sources/tarot-web-src.sources" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt"
             -o APT::Sandbox::User=root)
echo "web prefix: fetching Debian sources" >&2
apt-get "${apt_private[@]}" -q update >&2
for entry in "${SOURCES[@]}"; do
  read -r name version <<<"$entry"
  if ! (cd "$work/src" && apt-get "${apt_private[@]}" -q -y --only-source source "$name=$version" >&2); then
    echo "web prefix: could not fetch the source of $name $version from Debian's archive." >&2
    echo "  The pinned versions live at the top of $0; update them to what 'apt-cache showsrc $name' offers." >&2
    exit 1
  fi
done

src_dir() {  # the unpacked tree of a source package
  find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1
}

export PKG_CONFIG_LIBDIR="$stage/lib/pkgconfig"   # never the host's .pc files
export PKG_CONFIG_PATH=""
# Exceptions and setjmp/longjmp as WebAssembly instructions, as the app is built (cmake/Web.cmake):
# one mode for every object, since the two cannot be mixed. The first download is mostly code, so
# the libraries are built for size; zlib and libpng keep -O2, they unpack every picture at start.
eh=(-fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
fast="-O2 ${eh[*]}"
small="-Os ${eh[*]}"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage"
        -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_C_FLAGS_RELEASE="-DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG")

cmake_build() {  # folder, compile flags, then cmake options
  local dir="$1" flags="$2"; shift 2
  echo "web prefix: building $(basename "$dir")" >&2
  emcmake cmake -S "$dir" -B "$dir/_web" "${common[@]}" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    "$@" >"$dir/_web.log" 2>&1 \
    || { tail -30 "$dir/_web.log" >&2; exit 1; }
  cmake --build "$dir/_web" -j "$jobs" >>"$dir/_web.log" 2>&1 || { tail -30 "$dir/_web.log" >&2; exit 1; }
  cmake --install "$dir/_web" >>"$dir/_web.log" 2>&1 || { tail -30 "$dir/_web.log" >&2; exit 1; }
}

# zlib: its configure, since Debian's source drops a file its CMake wants.
d="$(src_dir zlib)"
echo "web prefix: building zlib" >&2
(cd "$d" && CFLAGS="$fast" emconfigure ./configure --static --prefix="$stage" >"$d/_web.log" 2>&1 \
  && emmake make -j "$jobs" libz.a >>"$d/_web.log" 2>&1 && emmake make install >>"$d/_web.log" 2>&1) \
  || { tail -30 "$d/_web.log" >&2; exit 1; }

cmake_build "$(src_dir libpng1.6)" "$fast" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$stage" -DSKIP_INSTALL_EXECUTABLES=ON \
  -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=OFF

# FreeType with the modules our two fonts (TrueType, CFF-flavoured OpenType) go through, in the
# stock order; the other drivers and renderers stay out of the link.
d="$(src_dir freetype)"
sed -i -E '/\b(t1|t1cid|pfr|t42|winfnt|pcf|bdf)_driver_class|\bft_(sdf|bitmap_sdf|svg)_renderer_class/d' \
  "$d/include/freetype/config/ftmodule.h"
cmake_build "$d" "$small" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$stage"

# HarfBuzz without what SDL_ttf never asks (it shapes through FreeType's font functions): no
# threads, no CFF/colour/bitmap/math/vertical/AAT/variation tables (neither font has them), no
# debugging or serialising. Kerning, device tables and fallbacks stay as the native library has them.
hb_lean="-DHB_NO_MT -DHB_NDEBUG -DHB_NO_ATEXIT -DHB_NO_BUFFER_MESSAGE -DHB_NO_BUFFER_SERIALIZE
 -DHB_NO_BUFFER_VERIFY -DHB_NO_BITMAP -DHB_NO_CFF -DHB_NO_COLOR -DHB_NO_DRAW -DHB_NO_ERRNO
 -DHB_NO_FACE_COLLECT_UNICODES -DHB_NO_GETENV -DHB_NO_LAYOUT_FEATURE_PARAMS -DHB_NO_LAYOUT_COLLECT_GLYPHS
 -DHB_NO_MATH -DHB_NO_META -DHB_NO_METRICS -DHB_NO_MMAP -DHB_NO_NAME -DHB_NO_OPEN -DHB_NO_SETLOCALE
 -DHB_NO_OT_FONT_GLYPH_NAMES -DHB_NO_STYLE -DHB_NO_VERTICAL -DHB_NO_VAR -DHB_NO_AAT"
cmake_build "$(src_dir harfbuzz)" "$small ${hb_lean//$'\n'/}" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
# harfbuzz.pc asks for -pthread, which would make every object need shared memory.
sed -i 's/ *-pthread//g' "$stage"/lib/pkgconfig/harfbuzz*.pc

# SDL without the subsystems the engine never starts (it asks for video, events and audio).
cmake_build "$(src_dir libsdl2)" "$small" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_SENSOR=OFF -DSDL_POWER=OFF

cmake_build "$(src_dir libsdl2-ttf)" "$small" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON

cmake_build "$(src_dir libsdl2-mixer)" "$small" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_INSTALL=ON

# SQLite: the amalgamation, made from Debian's source tree and compiled here once (it takes minutes)
# with the options the journal asks for (cmake/Sqlite.cmake) and without what it never uses
# (deprecated and shared-cache interfaces, progress callbacks, JSON, memory statistics); the build
# links it through pkg-config like the system library. The source stays beside it.
d="$(src_dir sqlite3)"
echo "web prefix: building sqlite3" >&2
(cd "$d" && mkdir -p _web && cd _web && ../configure --disable-tcl >"$d/_web.log" 2>&1 \
  && make sqlite3.c >>"$d/_web.log" 2>&1 \
  && emcc $small -w -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DQS=0 \
       -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK \
       -DSQLITE_OMIT_JSON -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DECLTYPE -c sqlite3.c -o sqlite3.o >>"$d/_web.log" 2>&1 \
  && emar rcs "$stage/lib/libsqlite3.a" sqlite3.o \
  && cp sqlite3.h "$stage/include/" \
  && mkdir -p "$stage/src/sqlite" && cp sqlite3.c sqlite3.h "$stage/src/sqlite/") \
  || { tail -30 "$d/_web.log" >&2; exit 1; }

# pkg-config files where the libraries install none on emscripten, so the build finds every
# library the same way as natively.
write_pc() {  # name, version, requires, libs
  [ -f "$stage/lib/pkgconfig/$1.pc" ] && return 0
  cat > "$stage/lib/pkgconfig/$1.pc" <<PC
prefix=$stage
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for the web build
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir} -I\${includedir}/SDL2
PC
}
write_pc SDL2_ttf 2.20.1 "sdl2 freetype2 harfbuzz" -lSDL2_ttf
write_pc SDL2_mixer 2.6.2 sdl2 -lSDL2_mixer
write_pc sqlite3 3.40.1 "" -lsqlite3
# The prefix moves into place below: its .pc files name where it ends up.
sed -i "s|$stage|$prefix|g" "$stage"/lib/pkgconfig/*.pc "$stage"/lib/cmake/*/*.cmake 2>/dev/null || true

# nlohmann-json is header-only: the system's copy, so the cross build never looks into /usr.
mkdir -p "$stage/share/cmake"
cp -r /usr/include/nlohmann "$stage/include/"
cp -r /usr/share/cmake/nlohmann_json "$stage/share/cmake/"

printf '%s\n' "${SOURCES[@]}" > "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
rm -rf "$work"
echo "$prefix"
