#!/usr/bin/env bash
# Builds the bench preset, measures the game against its performance budgets on this machine and
# prints one table. The window figures run under Xvfb with SDL's software renderer (the CPU draws
# every pixel), sound through SDL's dummy driver.
#
#   bench/run.sh           everything (about two minutes)
#
# Installs what it needs first (scripts/setup.sh --test --bench: Google Benchmark, Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
exe=$build/src/siji
probe=$build/bench/siji_probe

if [ "${1:-}" = --window ]; then  # the window figures; run.sh calls itself under xvfb-run
  out=$2
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
  "$probe" startup "$exe" 10 >"$out/startup" || true
  "$probe" idle "$exe" 20 >"$out/idle" || true
  "$probe" wobble "$exe" 10 >"$out/wobble" || true
  "$probe" game "$exe" >"$out/game" || true
  exit 0
fi

[ "${1:-}" = --window ] || scripts/setup.sh --test --bench
echo "building the bench preset..." >&2
cmake --preset bench >/dev/null
cmake --build "$build" --target siji siji_bench siji_probe >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "micro-benchmarks..." >&2
"$build/bench/siji_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json >/dev/null 2>&1
"$probe" bench "$out/bench.json" >"$out/bench"

# Whole bot games, one core, once the executable has them. Three runs and their median: this
# machine's virtual cores share the host, and a neighbour's burst can cost one run a fifth.
games=200
if "$exe" --help 2>&1 | grep -q -- '--simulate'; then
  echo "simulated games..." >&2
  rates=()
  for _ in 1 2 3; do
    start=$EPOCHREALTIME
    taskset -c 0 "$exe" --simulate "$games" --seed 1 >"$out/simulate" 2>&1 || { rates=(); break; }
    rates+=("$(awk -v n=$games -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", n / (b - a) }')")
  done
  if [ ${#rates[@]} -eq 3 ]; then
    read -r low mid high <<<"$(printf '%s\n' "${rates[@]}" | sort -n | tr '\n' ' ')"
    echo "games_per_second $mid runs $low-$high" >>"$out/simulate"
  fi
fi

echo "the window, under Xvfb..." >&2
# -noreset: an X server whose last client leaves resets itself, and the next client's connection
# waits for that (25 ms here). Every measured start follows one that just quit, which no desktop
# does to a starting game: its server runs on with its other clients.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" --window "$out"

# The value after `key` in a result file; empty when missing.
value() { [ -f "$out/$1" ] && awk -v k="$2" -v pick="${3:-}" \
  '(pick == "" || $1 == pick) { for (i = 1; i < NF; ++i) if ($i == k) { print $(i + 1); exit } }' "$out/$1" || true; }
# PASS when `measured op limit` holds, FAIL otherwise, "-" when not measured.
verdict() { [ -z "$1" ] && { echo "-"; return; }
  awk -v m="$1" -v l="$3" -v op="$2" 'BEGIN { ok = op == "<" ? m < l : op == ">=" ? m >= l : m == l; print ok ? "PASS" : "FAIL" }'; }
row() { printf '%-50s %-10s %-34s %s\n' "$1" "$2" "$3" "$4"; }

judge=$(value bench ns BM_JudgeSixCards)
menu=$(value bench ns BM_FrameMenu)
table=$(value bench ns BM_FrameTable)
cards=$(value bench hand_cards BM_FrameTable)
a_menu=$(value bench allocs_per_frame BM_FrameMenu)
a_table=$(value bench allocs_per_frame BM_FrameTable)
a_list=$(value bench allocs_per_frame BM_DrawListTable)
us() { [ -n "$1" ] && awk -v n="$1" 'BEGIN { printf "%.2f", n / 1000 }'; }

echo
row "figure" "budget" "measured" "pass"
row "hand-type evaluation, six cards" "< 100 ns" "${judge:-?} ns" "$(verdict "$judge" "<" 100)"
row "engine frame, menu (headless)" "< 20 us" "$(us "$menu") us" "$(verdict "$(us "$menu")" "<" 20)"
row "engine frame, table: ${cards:-?} cards wobbling, a movement" "< 20 us" "$(us "$table") us" \
  "$(verdict "$(us "$table")" "<" 20)"
allocs=$(awk -v a="${a_menu:-1}" -v b="${a_table:-1}" -v c="${a_list:-1}" 'BEGIN { print a + b + c }')
row "heap allocations per steady frame" "0" "menu ${a_menu:-?}, table ${a_table:-?}, draw list ${a_list:-?}" \
  "$(verdict "$allocs" "=" 0)"
gps=$(value simulate games_per_second)
if [ -f "$out/simulate" ]; then
  shown=${gps:+$gps (median of 3, $(value simulate runs))}
  row "--simulate, whole bot games per second, one core" ">= 100" "${shown:-failed}" "$(verdict "$gps" ">=" 100)"
else
  row "--simulate, whole bot games per second, one core" ">= 100" "not built yet" "-"
fi
startup=$(value startup mean_ms)
row "start-up to the first presented frame" "< 60 ms" \
  "${startup:-?} ms (mean of $(value startup runs), $(value startup min_ms)-$(value startup max_ms))" \
  "$(verdict "$startup" "<" 60)"
idle=$(value idle cpu_percent)
row "idle CPU, still menu, window open" "< 0.5 %" "${idle:-?} % ($(value idle presented_fps) frames/s drawn)" \
  "$(verdict "$idle" "<" 0.5)"
wobble=$(value wobble cpu_percent)
row "CPU with $(value wobble hand_cards) cards wobbling on the table" "< 10 %" \
  "${wobble:-?} % ($(value wobble presented_fps) frames/s drawn)" "$(verdict "$wobble" "<" 10)"
peak=$(value game peak_kib)
peak_mb=$([ -n "$peak" ] && awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')
row "peak resident memory after a whole game" "< 40 MiB" \
  "${peak_mb:-?} MiB ($(value game levels_won) levels won, then lost)" "$(verdict "$peak_mb" "<" 40)"
