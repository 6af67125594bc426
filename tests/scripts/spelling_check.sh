#!/usr/bin/env bash
# The spelling check of --check: it runs for the three languages on the shipped texts, names the
# card and the word of a misspelling or of a refused spelling, and says that it was skipped, without
# failing, when no dictionary is installed. Usage: spelling_check.sh TAROT ASSETS
set -euo pipefail
tarot="$1"; assets="$2"
source "$(dirname "$0")/lib/test_setup.sh"

"$tarot" --check --assets "$assets" >"$work/out" 2>&1 || { cat "$work/out"; fail "--check on the shipped assets"; }
for l in es en fr; do
  grep -q "spelling of the $l card texts and interface texts checked" "$work/out" || { cat "$work/out"; fail "no spelling check for $l"; }
done

rm -rf "$work/a"; cp -r "$assets" "$work/a"
sed -i '0,/^You leap into the unknown/s//You leap into the unknwon toward/' "$work/a/content/cartas_en.txt"
if "$tarot" --check --assets "$work/a" >"$work/out" 2>&1; then fail "--check passed a misspelt word"; fi
grep -q 'en: card 0, general text: spelling: unknown word "unknwon"' "$work/out" || { cat "$work/out"; fail "misspelling not named"; }
grep -q 'en: card 0, general text: spelling: "toward" is refused' "$work/out" || { cat "$work/out"; fail "American spelling not named"; }

mkdir -p "$work/nodict"
DICPATH="$work/nodict" "$tarot" --check --assets "$assets" >"$work/out" 2>&1 || { cat "$work/out"; fail "--check failed without dictionaries"; }
for l in es en fr; do
  grep -q "spelling check of the $l card texts skipped" "$work/out" || { cat "$work/out"; fail "no word that the $l check was skipped"; }
done
echo "spelling check: all cases passed"
