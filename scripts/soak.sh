#!/usr/bin/env bash
# A long run of the bot under AddressSanitizer and UndefinedBehaviorSanitizer: N levels in one
# process, headless, with the ads answered in turn (watched, closed early, unfilled) and the
# shop visited between levels where the game has it. Reports levels played, wins, sanitizer
# reports, leaks, and the process's memory after level 10 and after the last level.
#
#   scripts/soak.sh [N=500] [SEED=1]
#
# Builds the asan preset's game first. The whole log is kept in build/soak-<seed>.log.
set -euo pipefail

levels=${1:-500}
seed=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --target game >/dev/null
game=$root/build/asan/app/game
log=$root/build/soak-$seed.log
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

options=(--headless --autoplay --levels "$levels" --seed "$seed" --ads mixed --save-dir "$data")
if "$game" --help | grep -q -- '--shop'; then options+=(--shop); fi

start=$(date +%s)
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$game" "${options[@]}" >"$log" 2>&1 || status=$?
seconds=$(($(date +%s) - start))

played=$(grep -c '^level ' "$log" || true)
wins=$(grep -c '^level .*  win  ' "$log" || true)
unfinished=$(grep -c '^level .*  unfinished  ' "$log" || true)
asan=$(grep -c 'ERROR: AddressSanitizer' "$log" || true)
ubsan=$(grep -c 'runtime error:' "$log" || true)
leaks=$(grep -c 'ERROR: LeakSanitizer' "$log" || true)
memory_at() { grep '^level ' "$log" | sed -n "${1}p" | sed -n 's/.*memory \([0-9.]*\) MB$/\1/p'; }
first=$(memory_at 10)
last=$(grep '^level ' "$log" | tail -n 1 | sed -n 's/.*memory \([0-9.]*\) MB$/\1/p')

echo "soak: ${options[*]}"
echo "levels played $played of $levels: $wins won, $((played - wins - unfinished)) lost, $unfinished unfinished"
echo "sanitizer reports: $asan AddressSanitizer, $ubsan UndefinedBehaviorSanitizer; leak reports: $leaks"
if [[ -n $first && -n $last ]]; then
    awk -v a="$first" -v b="$last" -v n="$played" \
        'BEGIN { printf "memory: %.1f MB after level 10, %.1f MB after level %d (%+.1f %%)\n", a, b, n, (b - a) / a * 100 }'
fi
echo "exit status $status, $seconds s; log in $log"
[[ $status -eq 0 && $asan -eq 0 && $ubsan -eq 0 && $leaks -eq 0 && $played -eq $levels ]]
