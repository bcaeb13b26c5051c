#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang-14 (AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and runs each on its seed corpus, nproc (or
# --jobs) at a time. Any finding fails the run and prints its reproducer.
#
#   bash scripts/fuzz.sh [--seconds N | --minutes N] [--jobs J] [--keep DIR] [target...]
#
# Targets are named as the folders of tests/fuzz/corpus (logstream, dfu, ...); no names
# means all. --keep DIR keeps each target's grown corpus and findings under DIR (to pick
# regression inputs from); otherwise they go with the run's temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)

seconds=20
jobs=$(nproc)
keep=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --minutes) seconds=$(( $2 * 60 )); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
for t in "${targets[@]}"; do
  if [ ! -d "tests/fuzz/corpus/$t" ]; then
    echo "no corpus for target $t" >&2
    exit 2
  fi
done

build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
echo "== Building the fuzz targets (clang-14) in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_FUZZ=ON -DVYR_BUILD_TESTS=OFF \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Files the targets write per input go to memory where the machine has room for them
# (containers often give /dev/shm only 64 MiB).
base="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ] \
   && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge $((1024 * 1024)) ]; then
  base=/dev/shm
fi
work=$(mktemp -d "$base/vyr-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$src/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8

run_target() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/scratch" "$dir/home"
  cp -r "tests/fuzz/corpus/$name/." "$dir/corpus/"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
              -print_final_stats=1 -artifact_prefix="$dir/artifacts/")
  [ -f "tests/fuzz/dict/$name.dict" ] && args+=(-dict="tests/fuzz/dict/$name.dict")
  [ -f "tests/fuzz/options/$name.options" ] \
    && mapfile -t -O "${#args[@]}" args < <(grep -v -e '^#' -e '^$' "tests/fuzz/options/$name.options")
  local rc=0
  HOME="$dir/home" VYR_FUZZ_SCRATCH="$dir/scratch" \
    "$build/tests/fuzz/fuzz_$name" "${args[@]}" "$dir/corpus" >"$dir/log" 2>&1 || rc=$?
  echo "$rc" >"$dir/rc"
}

echo "== Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-16s %12s %9s %8s %8s  %s\n' target executions exec/s cov ft result
for t in "${targets[@]}"; do
  dir="$work/$t"
  rc=$(cat "$dir/rc" 2>/dev/null || echo 1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)
  cov=$(grep -o ' cov: [0-9]*' "$dir/log" | tail -1 | tr -dc 0-9 || true)
  ft=$(grep -o ' ft: [0-9]*' "$dir/log" | tail -1 | tr -dc 0-9 || true)
  result=ok
  artifacts=("$dir"/artifacts/*)
  if [ "$rc" != 0 ] || [ -e "${artifacts[0]}" ]; then
    result=FAILED
    status=1
  elif [ "${rate:-0}" -lt 1000 ]; then
    result="ok (below 1000 exec/s)"
  fi
  printf '%-16s %12s %9s %8s %8s  %s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$result"
done

for t in "${targets[@]}"; do
  dir="$work/$t"
  artifacts=("$dir"/artifacts/*)
  if [ "$(cat "$dir/rc" 2>/dev/null || echo 1)" != 0 ] || [ -e "${artifacts[0]}" ]; then
    echo
    echo "== $t: finding (exit $(cat "$dir/rc" 2>/dev/null || echo '?'))"
    grep -v '^#[0-9]' "$dir/log" | tail -n 80
    for a in "${artifacts[@]}"; do
      [ -e "$a" ] || continue
      mkdir -p "$build/findings"
      cp "$a" "$build/findings/$t-$(basename "$a")"
      echo "-- reproducer $build/findings/$t-$(basename "$a") ($(stat -c %s "$a") bytes), base64:"
      base64 -w 76 "$a"
      echo "-- run it again: $build/tests/fuzz/fuzz_$t $build/findings/$t-$(basename "$a")"
      echo "-- keep it as a regression input: cp it to tests/fuzz/corpus/$t/regression-<what>"
    done
  fi
done

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  for t in "${targets[@]}"; do
    rm -rf "$keep/$t"
    cp -r "$work/$t" "$keep/$t"
  done
  echo "Corpora, logs and findings kept under $keep"
fi
exit $status
