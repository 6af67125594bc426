#!/usr/bin/env bash
# Installs what is missing from Debian's archive. Sourced by run.sh (building and running the app)
# and test.sh (the same plus the test tools). As root it installs; otherwise it prints the list and
# stops.
set -euo pipefail

# Building and running the app: compiler and build tools, the libraries it links or opens (SDL_mixer
# only as the library it opens for sound: nothing of it is needed to build), the generators'
# cairo, and the fonts copied into the assets.
TAROT_RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-2.0-0
  nlohmann-json3-dev libcairo2-dev libpng-dev
  libsqlite3-dev
  fonts-ebgaramond fonts-dejavu-core
  libhunspell-dev
)

# What the tests add: test and benchmark libraries, SDL_mixer's header (to check the sound device's
# declarations against it), the X11 tools of the end-to-end runs, clang for the fuzzers, clang-format for the format check, the
# metadata and manual page checks, the spelling dictionaries of the content check, the Debian
# package's build, lint and fresh root; the web build's compiler, the tools that make its
# libraries from Debian's sources, its compressors (zopfli, brotli), the font subsetter, and the
# three browser engines phones run (chromium; firefox-esr; WebKitGTK's MiniBrowser and its
# WebDriver, with the locales' sources that give it a page language).
TAROT_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-mixer-dev
  xvfb xdotool x11-utils libx11-dev openbox
  hunspell-en-gb hunspell-es hunspell-fr
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream groff-base
  debhelper lintian debootstrap
  emscripten tcl dpkg-dev zopfli brotli chromium python3-fonttools
  firefox-esr webkit2gtk-driver locales
)

# Prints the packages of the given lists (names of arrays) that are not installed.
tarot_missing_packages() {
  local missing=() list p
  for list in "$@"; do
    local -n packages="$list"
    for p in "${packages[@]}"; do
      if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
      fi
    done
    unset -n packages
  done
  echo "${missing[@]:-}"
}

# tarot_ensure_packages run | test: "test" installs the run packages too.
tarot_ensure_packages() {
  local lists=(TAROT_RUN_PACKAGES)
  case "${1:-}" in
    run) ;;
    test) lists+=(TAROT_TEST_PACKAGES) ;;
    *) echo "tarot_ensure_packages: say 'run' or 'test', not '${1:-}'" >&2; exit 2 ;;
  esac
  local missing
  missing="$(tarot_missing_packages "${lists[@]}")"
  if [ -z "$missing" ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing; install them as root and run this again:" >&2
    echo "  apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
}

tarot_jobs() {
  nproc 2>/dev/null || echo 2
}
