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
# JavaScript inside EM_JS is text to the formatter, which splits '===' into '== =': each such block
# sits between "// clang-format off" and "// clang-format on".
js=()
while IFS= read -r -d '' f; do
  awk '/\/\/ clang-format off/ { off = 1 } /\/\/ clang-format on/ { off = 0 }
       /^[ \t]*EM_JS\(/ && !off { bad = 1 } END { exit bad }' "$f" || js+=("$f")
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z '*.cpp' '*.h'
         else find app engine services tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0; fi)
if [ "${#js[@]}" -ne 0 ]; then
  echo "These files have JavaScript (EM_JS) the formatter may rewrite; put it between // clang-format off and on:" >&2
  printf '  %s\n' "${js[@]}" >&2
  exit 1
fi
echo "Format: every C++ file matches .clang-format."
