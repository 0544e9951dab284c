#!/usr/bin/env bash
# Time from the start of the game to its first frame, headless and in a window (SDL's offscreen
# driver, so no display is needed), as the median of RUNS starts of the release build, with the
# steps on the way: the scene built (beside the window opening, in a window), the window open.
#
#   scripts/startup-time.sh [RUNS=9]
#
# Then the whole process of each start beside its floor, in turn: `game --headless --frames 1`
# beside a program that starts SDL and quits, and `game --frames 1` in a window beside one that
# opens a GL window and draws one frame (the bench targets bench_minimal_sdl, _sdl_gl).
# GAME overrides the binary (default: build/release/app/game).
set -euo pipefail

runs=${1:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/game}
[[ -x $game ]] || { echo "no release game at $game (build the release 'game' target)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

median() {  # label, then the game's arguments
    local label=$1
    shift
    for _ in $(seq "$runs"); do
        "$game" "$@" --frames 1 --startup-time --save-dir "$data" 2>/dev/null |
            sed -n 's/^\(.*\) after \([0-9.]*\) ms$/\1\t\2/p'
    done | awk -F '\t' -v label="$label" -v runs="$runs" '
        { if (!($1 in n)) order[++steps] = $1; t[$1, ++n[$1]] = $2 }
        END {
            for (s = 1; s <= steps; ++s) {
                step = order[s]; k = n[step]
                # a plain insertion sort: a handful of runs
                for (i = 2; i <= k; ++i) for (j = i; j > 1 && t[step, j - 1] + 0 > t[step, j] + 0; --j) {
                    x = t[step, j]; t[step, j] = t[step, j - 1]; t[step, j - 1] = x
                }
                printf "%-8s %-12s median %6.1f ms, fastest %6.1f ms, slowest %6.1f ms (%d runs)\n",
                       label, step, t[step, int((k + 1) / 2)], t[step, 1], t[step, k], k
            }
        }'
}

median headless --headless
SDL_VIDEODRIVER=offscreen median window

floors=$root/build/release/bench
[[ -x $floors/bench_minimal_sdl && -x $floors/bench_minimal_sdl_gl ]] || {
    echo "no floor programs in $floors (build bench_minimal_sdl and bench_minimal_sdl_gl)" >&2
    exit 0
}
wall_ms() {  # the whole run of a command, in ms
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median_of() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
beside() {  # label, floor program, then the game's arguments
    local label=$1 floor=$2 games="" floors=""
    shift 2
    for _ in $(seq "$runs"); do  # in turn, so that a drifting machine slows both alike
        games+="$(wall_ms "$game" "$@" --frames 1 --save-dir "$data")"$'\n'
        floors+="$(wall_ms "$floor")"$'\n'
    done
    local g f
    g=$(printf '%s' "$games" | median_of)
    f=$(printf '%s' "$floors" | median_of)
    awk -v label="$label" -v g="$g" -v f="$f" -v runs="$runs" 'BEGIN {
        printf "%-8s whole run  median %6.1f ms, floor %6.1f ms: %.1f x (%d runs)\n",
               label, g / 1000, f / 1000, g / f, runs }'
}
beside headless "$floors/bench_minimal_sdl" --headless
SDL_VIDEODRIVER=offscreen beside window "$floors/bench_minimal_sdl_gl"
