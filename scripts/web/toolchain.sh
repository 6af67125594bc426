#!/usr/bin/env bash
# The web toolchain: Debian's emscripten, run with Debian's node modules (acorn) whatever node
# is first on PATH. Sourced by the web scripts.

TAROT_WEB_PACKAGES=(emscripten nlohmann-json3-dev dpkg-dev tcl ninja-build cmake pkg-config gzip)

tarot_web_toolchain() {
  local missing=() p
  for p in "${TAROT_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "The web build needs these Debian packages; install them as root and run this again:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
  fi
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export EM_FROZEN_CACHE=1
}
