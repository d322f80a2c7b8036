#!/usr/bin/env bash
# The long soak: the random player of tests/soak plays every seed for FRAMES frames at full speed,
# in the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer, with the options of the
# debug test preset), checking the game's books after every action and frame and its progress after
# every frame. Each seed runs in a process of its own, JOBS at a time, so a sanitizer report or a
# crash names its seed and the other seeds go on. Prints the figures and every kind of failure with
# the actions before it; a failure is found again by running its seed up to its frame.
#   scripts/soak.sh                                  # 20 seeds of 10000 frames: 200000 frames
#   scripts/soak.sh --seeds 50 --frames 20000 --first 100 --jobs 8
#   scripts/soak.sh --seeds 1 --first 17 --frames 4321 --every   # one seed, every failure in full
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=20
frames=10000
first=1
jobs="$(nproc)"
every=0
usage() {
  echo "usage: scripts/soak.sh [--seeds N] [--frames FRAMES_PER_SEED] [--first SEED] [--jobs J] [--every]" >&2
  exit 2
}
number() { [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; printf -v "$1" '%s' "$2"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) number seeds "${2:-}"; shift 2 ;;
    --frames) number frames "${2:-}"; shift 2 ;;
    --first) number first "${2:-}"; shift 2 ;;
    --jobs) number jobs "${2:-}"; shift 2 ;;
    --every) every=1; shift ;;
    *) usage ;;
  esac
done
[ "$seeds" -gt 0 ] && [ "$frames" -gt 0 ] && [ "$jobs" -gt 0 ] || usage

scripts/setup.sh --test
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)" --target soak_tests

out=build/debug/soak
rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="print_suppressions=0"
export SIJI_SOAK_SEEDS=1 SIJI_SOAK_FRAMES="$frames" SIJI_SOAK_EVERY_FAILURE="$every" OUT="$out"
start=$(date +%s)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c \
  'SIJI_SOAK_FIRST_SEED={} build/debug/tests/soak_tests --gtest_filter=Soak.* >"$OUT/seed-{}.txt" 2>&1; echo $? >"$OUT/seed-{}.rc"'
seconds=$(($(date +%s) - start))

total_frames=0 actions=0 checks=0 failures=0 crashed=0 starts=0 restarts=0 won=0 lost=0
for s in $(seq "$first" $((first + seeds - 1))); do
  log="$out/seed-$s.txt"
  # soak: seeds 1, frames F, actions A, invariant checks C, failures N
  line="$(grep -m1 '^soak: seeds' "$log" || true)"
  if [ -z "$line" ]; then
    crashed=$((crashed + 1))
    failures=$((failures + 1))
    echo "seed $s stopped without its figures (exit $(cat "$out/seed-$s.rc")); the end of its output:"
    tail -n 25 "$log" | sed 's/^/    /'
    continue
  fi
  read -r f a c n < <(echo "$line" | sed -E 's/.*frames ([0-9]+), actions ([0-9]+), invariant checks ([0-9]+), failures ([0-9]+).*/\1 \2 \3 \4/')
  total_frames=$((total_frames + f)) actions=$((actions + a)) checks=$((checks + c)) failures=$((failures + n))
  #       game starts W, new games through the video R, levels won L, games lost G, S s
  read -r w r l g < <(grep -m1 '^      game starts' "$log" |
    sed -E 's/.*starts ([0-9]+), .*video ([0-9]+), levels won ([0-9]+), games lost ([0-9]+).*/\1 \2 \3 \4/')
  starts=$((starts + w)) restarts=$((restarts + r)) won=$((won + l)) lost=$((lost + g))
  # The failures as the report shows them: after its three lines of figures, up to the test's verdict.
  [ "$n" -gt 0 ] && awk '/^soak: seeds/ { on = 1; skip = 3 } on && /^(\/|\[)/ { exit } on && skip-- <= 0' "$log"
done

echo "soak: seeds $seeds ($first to $((first + seeds - 1))), frames $total_frames, actions $actions," \
     "invariant checks $checks, failures $failures ($crashed seeds crashed), $seconds s on $jobs jobs"
echo "      game starts $starts, new games through the video $restarts, levels won $won, games lost $lost"
echo "(each seed's output: $out/seed-N.txt)"
[ "$failures" -eq 0 ]
