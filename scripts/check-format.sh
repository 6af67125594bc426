#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from .clang-format. Uses Debian 12's
# clang-format 14, the version the tree is formatted with (another version may format otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    bad+=("$f")
  fi
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z '*.cpp' '*.h'
         else find app engine services tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0; fi)
if [ "${#bad[@]}" -ne 0 ]; then
  echo "These files differ from .clang-format (clang-format -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "Format: every C++ file matches .clang-format."
