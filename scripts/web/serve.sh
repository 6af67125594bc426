#!/usr/bin/env bash
# Serves the web build on this machine: bash scripts/web/serve.sh [SITE_DIR] [--port N]
# (default site: build/web/site, port 8080). Open the address it prints in a browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
site="build/web/site"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then site="$1"; shift; fi
exec python3 scripts/web/serve.py "$site" "$@"
