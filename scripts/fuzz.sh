#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for SECONDS (default 5) from its seed inputs in fuzz/corpus/<target>/. What a run learns is
# kept in build/fuzz/runs/<target>/corpus for the next run; an input that breaks a reader is written
# to build/fuzz/runs/<target>/findings/ and fails the script.
#   scripts/fuzz.sh            # the CI smoke run
#   scripts/fuzz.sh 1800       # half an hour per target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [seconds per target]" >&2; exit 2; }

scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

runs=build/fuzz/runs
mkdir -p "$runs"
# The scene's button handlers and the game's own commands are words the automation reader should try.
{
  cat fuzz/dict/automation.dict
  {
    grep -rhoE '"[A-Z][A-Za-z0-9]*\.On[A-Za-z0-9]+"' src/scene
    grep -rhoE 'AddCommand\("[a-z]+"' src | grep -oE '"[a-z]+"'
  } | sort -u | sed 's/"/\\"/g; s/.*/"&"/'
} >"$runs/automation.dict"

passed=0
failed=0
for source in fuzz/targets/*.cpp; do
  name="$(basename "$source" .cpp)"
  work="$runs/$name"
  mkdir -p "$work/corpus" "$work/findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1
           -artifact_prefix="$work/findings/")
  if [ -f "$runs/$name.dict" ]; then
    options+=(-dict="$runs/$name.dict")
  elif [ -f "fuzz/dict/$name.dict" ]; then
    options+=(-dict="fuzz/dict/$name.dict")
  fi
  if build/fuzz/fuzz/"fuzz_$name" "${options[@]}" "$work/corpus" "fuzz/corpus/$name" >"$work/log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -oE 'stat::number_of_executed_units: [0-9]+' "$work/log" | grep -oE '[0-9]+$') inputs in ${seconds} s, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz_$name FAILED; its log ($work/log) ends:"
    tail -n 40 "$work/log"
    ls "$work/findings"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
