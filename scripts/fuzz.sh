#!/usr/bin/env bash
# Runs the fuzz targets for as long as asked.
#
#   scripts/fuzz.sh TARGET SECONDS [JOBS]     TARGET: calculator, fieldinput, texts, replay, paste or all
#   scripts/fuzz.sh --scratch TARGET SECONDS  the bounded run of ./test.sh
#
# Each target runs SECONDS (each one, with all) in JOBS processes at once (1 or 2; default 1). Its
# corpus lives in fuzz/out/TARGET/, seeded from fuzz/corpus/TARGET/ and kept from run to run;
# inputs that break a rule go to fuzz/out/crashes/, logs to fuzz/out/logs/. With --scratch the
# corpus is a temporary copy of the seeds, removed afterwards, and crashes and logs go to
# build/fuzz/, so the repository is left as it was. One summary line per target; the exit status
# is not 0 when a target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

TARGETS=(calculator fieldinput texts replay paste)

usage() {
  echo "usage: $0 [--scratch] calculator|fieldinput|texts|replay|paste|all SECONDS [JOBS]" >&2
  exit 2
}

scratch=0
if [ "${1:-}" = "--scratch" ]; then
  scratch=1
  shift
fi
[ $# -ge 2 ] || usage
target="$1"
seconds="$2"
jobs="${3:-1}"
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage
[[ "$jobs" =~ ^[12]$ ]] || usage
if [ "$target" = all ]; then
  selected=("${TARGETS[@]}")
elif [[ " ${TARGETS[*]} " == *" $target "* ]]; then
  selected=("$target")
else
  usage
fi

if [ $scratch -eq 1 ]; then
  out="$PWD/build/fuzz"
else
  out="$PWD/fuzz/out"
fi
mkdir -p "$out/crashes" "$out/logs"

vexaro_install_packages clang libclang-rt-14-dev
vexaro_build fuzz

# Runs one target; prints its summary line; fails when the target found a fault.
run_target() {
  local name="$1"
  local binary="$PWD/build/fuzz/fuzz/${name}_fuzzer"
  local work corpus tally
  work="$(mktemp -d)"
  tally="$work/tally"
  if [ $scratch -eq 1 ]; then
    corpus="$work/corpus"
  else
    corpus="$out/$name"
  fi
  mkdir -p "$corpus"
  local seed
  for seed in "fuzz/corpus/$name"/*; do
    [ -e "$corpus/${seed##*/}" ] || cp "$seed" "$corpus/"
  done

  local args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
              -artifact_prefix="$out/crashes/$name-")
  [ "$jobs" -gt 1 ] && args+=(-jobs="$jobs" -workers="$jobs")
  local status=0
  # With several jobs libFuzzer writes each job's output to fuzz-N.log in the working folder.
  (cd "$work" && VEXARO_FUZZ_TALLY="$tally" "$binary" "${args[@]}" "$corpus" >"$work/fuzz.log" 2>&1) || status=$?
  local log="$out/logs/$name.log"
  cat "$work"/fuzz*.log >"$log"

  local runs actions
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | awk '{ total += $1 } END { print total + 0 }')"
  actions="$(awk '{ total += $1 } END { print total + 0 }' "$tally" 2>/dev/null || echo 0)"
  rm -rf "$work"

  if [ $status -ne 0 ] || grep -q -E '^(==[0-9]+==ERROR|Broken rule|SUMMARY: )' "$log"; then
    echo "fuzz $name: FAULT after $runs runs; see $log and $out/crashes/"
    grep -m 3 -E 'Broken rule|ERROR|runtime error|Test unit written' "$log" | sed 's/^/    /'
    return 1
  fi
  echo "fuzz $name: $runs runs, $actions actions in ${seconds} s, no fault"
}

failed=0
for name in "${selected[@]}"; do
  run_target "$name" || failed=1
done
exit $failed
