#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's archive, when missing.
# Sourced by run.sh and test.sh. As root it installs; otherwise it prints the list and stops.
set -euo pipefail

TAROT_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcairo2-dev libpng-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ebgaramond fonts-dejavu-core
  xvfb xdotool x11-utils
  clang libclang-rt-14-dev
  desktop-file-utils appstream
)

tarot_missing_packages() {
  local missing=()
  for p in "${TAROT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

tarot_ensure_packages() {
  local missing
  missing="$(tarot_missing_packages)"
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
