#!/usr/bin/env bash
# Installs the browser tests' npm packages (puppeteer-core, pinned with integrity hashes in
# package-lock.json) into a cache outside the clone, keyed by the lock file, and prints the folder
# that holds node_modules. `npm ci` checks every package against the lock's hash; no install
# script runs, and puppeteer-core downloads no browser (Debian's chromium is used).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache_root="${TAROT_WEB_CACHE:-$HOME/.cache/tarot-web}"
key="$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)"
dir="$cache_root/npm-$key"
if [ -f "$dir/.complete" ]; then
  echo "$dir"
  exit 0
fi
if ! command -v npm >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "web tests: npm is missing; install it as root (apt-get install npm) and run this again" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends npm >&2
fi
mkdir -p "$cache_root"
exec 9>"$cache_root/.npm-lock"
flock 9
if [ ! -f "$dir/.complete" ]; then
  rm -rf "$dir.tmp"
  mkdir -p "$dir.tmp"
  cp "$here/package.json" "$here/package-lock.json" "$dir.tmp/"
  if ! (cd "$dir.tmp" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2); then
    echo "web tests: npm could not install puppeteer-core from the registry (see above)" >&2
    rm -rf "$dir.tmp"
    exit 1
  fi
  touch "$dir.tmp/.complete"
  rm -rf "$dir"
  mv "$dir.tmp" "$dir"
fi
echo "$dir"
