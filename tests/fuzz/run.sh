#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and fuzzes each of them for a while.
#
#   bash tests/fuzz/run.sh            # 20 s per target (the CTest "fuzz" test)
#   bash tests/fuzz/run.sh 600        # 10 minutes per target
#   bash tests/fuzz/run.sh 600 rich_text settings
#
# Each target first replays tests/fuzz/regressions/<target>/ (inputs of past findings), then fuzzes
# from its committed seeds (tests/fuzz/corpus/<target>/) into a working corpus in
# build/fuzz/corpus/<target>/, which later runs keep growing. Findings land in
# build/fuzz/artifacts/<target>/. Exits non-zero when anything was found.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
fuzz_src="$root/tests/fuzz"
build="$root/build/fuzz"
seconds="${1:-20}"
shift || true
all_targets=(scene_loader card_texts settings consent_file rich_text house_catalogue)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
usage="usage: run.sh [seconds per target] [target...]; targets: ${all_targets[*]}"
case "$seconds" in '' | *[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
for t in "${targets[@]}"; do
  case " ${all_targets[*]} " in *" $t "*) ;; *) echo "$usage" >&2; exit 2 ;; esac
done

cxx="$(command -v clang++ || command -v clang++-14 || true)"
cc="$(command -v clang || command -v clang-14 || true)"
if [ -z "$cxx" ] || [ -z "$cc" ]; then
  echo "run.sh: clang is missing (Debian: apt-get install clang libclang-rt-14-dev)" >&2
  exit 2
fi
jobs="$(nproc 2>/dev/null || echo 2)"
mkdir -p "$(dirname "$build")"
# One run at a time per tree: test commands started side by side share build/fuzz.
exec 9>"$build.lock"
flock 9

# Asserts stay on (no NDEBUG): the JSON library's checks are findings too. Without the "function"
# check: clang 14 cannot assemble it together with the coverage tables in coroutines ("Cannot
# represent a difference across sections").
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
flags="$flags -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags" -DTAROT_FUZZ=ON -DBUILD_TESTING=OFF >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; exit 2; }
cmake --build "$build" --target fuzz_all -j "$jobs" >"$build.build.log" 2>&1 ||
  { tail -n 60 "$build.build.log" >&2; exit 2; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1"
export TAROT_ASSETS="$build/assets"
mkdir -p "$build/logs"

# Past findings first: each must run cleanly now.
status=0
for t in "${targets[@]}"; do
  reg="$fuzz_src/regressions/$t"
  if [ -d "$reg" ] && [ -n "$(ls -A "$reg")" ]; then
    if ! "$build/tests/fuzz/fuzz_$t" -runs=1 "$reg"/* >"$build/logs/$t.regressions.log" 2>&1; then
      echo "$t: a regression input fails again, see $build/logs/$t.regressions.log" >&2
      status=1
    fi
  fi
done

# The targets fuzz side by side; each writes its own log.
pids=()
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  art="$build/artifacts/$t"
  mkdir -p "$work" "$art"
  extra=()
  case "$t" in
    scene_loader | card_texts | rich_text) extra+=(-dict="$fuzz_src/dict/$t.dict") ;;
    *) extra+=(-dict="$fuzz_src/dict/json.dict") ;;
  esac
  # Whole content files are seeds, but mutating 70 KB inputs is slow; their first 8 KB are enough.
  if [ "$t" = card_texts ]; then extra+=(-max_len=8192); fi
  # -timeout and -rss_limit_mb turn a hang or a runaway allocation into a finding.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    "${extra[@]}" -artifact_prefix="$art/" "$work" "$fuzz_src/corpus/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

printf '%-16s %12s %10s %8s  %s\n' target executions exec/s corpus result
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  rc=0
  wait "${pids[$i]}" || rc=$?
  log="$build/logs/$t.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  corpus="$(find "$build/corpus/$t" -type f | wc -l)"
  found="$(find "$build/artifacts/$t" -type f -newer "$build.build.log" \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)"
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    result="FOUND something (exit $rc): see $log and $build/artifacts/$t/"
    status=1
  else
    result="nothing found"
  fi
  printf '%-16s %12s %10s %8s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "$corpus" "$result"
done
exit "$status"
