#!/usr/bin/env bash
# The installed program works from its prefix alone: `--check` validates the installed assets (not
# the build's), from any working folder and after the prefix is moved; it names the folder when
# the assets are missing or broken; and a headless run reaches the main menu. Prints the installed
# size (program and share/tarot), as installed and stripped, and keeps it in the build folder.
#   installed.sh BUILD_DIR VERSION
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: installed.sh BUILD_DIR VERSION" >&2; exit 2; }
build="$(cd "$1" && pwd)" version="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(cd "$(mktemp -d "${TMPDIR:-/tmp}/tarot-installed.XXXXXX")" && pwd -P)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
tarot="$prefix/bin/tarot"

# check PREFIX: --check from an unrelated folder must pass and name PREFIX's assets.
check() {
  local out
  out="$(cd / && "$1/bin/tarot" --check 2>&1)" || fail "--check failed from $1: $out"
  grep -qF "$1/share/tarot/assets" <<<"$out" || fail "--check did not use the assets in $1: $out"
  echo "$out"
}
check "$prefix"
[ "$("$tarot" --version)" = "tarot $version" ] || fail "--version says '$("$tarot" --version)'"

# Moved elsewhere, it still finds its own assets: nothing absolute was baked in.
mv "$prefix" "$work/moved"
prefix="$work/moved" tarot="$work/moved/bin/tarot"
check "$prefix"

# A broken install is reported, naming what is wrong, and is not rescued by the build's assets.
mv "$prefix/share/tarot/assets/scenes/MenuInicio.json" "$work/MenuInicio.json"
if out="$("$tarot" --check 2>&1)"; then fail "--check passed without scenes/MenuInicio.json"; fi
grep -q "MenuInicio" <<<"$out" || fail "--check did not name the missing scene: $out"
mv "$work/MenuInicio.json" "$prefix/share/tarot/assets/scenes/MenuInicio.json"
mv "$prefix/share/tarot/assets" "$work/assets-aside"
if out="$("$tarot" --check 2>&1)"; then fail "--check passed without any assets"; fi
grep -q "assets folder" <<<"$out" || fail "no clear message without the assets: $out"
mv "$work/assets-aside" "$prefix/share/tarot/assets"
check "$prefix" >/dev/null

# The installed app runs: a headless session from the prefix reaches the main menu and draws it.
mkdir -p "$work/config"
printf 'wait 2.5\nexpect-scene MenuInicio\nshot %s\n' "$work/menu.png" >"$work/menu.txt"
(cd / && SDL_AUDIODRIVER=dummy "$tarot" --headless --script "$work/menu.txt" --config-dir "$work/config" \
  --consent-region other >"$work/run.log" 2>&1) || { cat "$work/run.log" >&2; fail "the installed app did not reach the main menu"; }
[ -s "$work/menu.png" ] || fail "the installed app drew no screenshot"

# Sizes: as installed, and with the program stripped as a distribution would ship it.
bytes() { du -sb "$@" | awk '{ s += $1 } END { print s }'; }
mib() { awk -v b="$1" 'BEGIN { printf "%.1f MiB", b / 1048576 }'; }
bin_size="$(bytes "$tarot")" share_size="$(bytes "$prefix/share/tarot")"
cmake --install "$build" --prefix "$work/stripped" --strip >/dev/null 2>&1 || fail "cmake --install --strip failed"
stripped="$(bytes "$work/stripped/bin/tarot")"
report="installed size: $(mib $((bin_size + share_size))) (bin/tarot $(mib "$bin_size"), share/tarot $(mib "$share_size")); stripped: $(mib $((stripped + share_size))) (bin/tarot $(mib "$stripped"))"
echo "$report"
mkdir -p "$build/packaging"
echo "$report" >"$build/packaging/installed-size.txt"
echo "PASS"
