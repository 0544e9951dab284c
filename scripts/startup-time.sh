#!/usr/bin/env bash
# Time from the start of the game to its first frame, headless and in a window (SDL's offscreen
# driver, so no display is needed), as the median of RUNS starts of the release build.
#
#   scripts/startup-time.sh [RUNS=9]
#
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
            sed -n 's/^first frame after \([0-9.]*\) ms$/\1/p'
    done | sort -n | awk -v label="$label" -v runs="$runs" \
        '{ t[NR] = $1 } END { printf "%-10s median %.1f ms, fastest %.1f ms, slowest %.1f ms (%d runs)\n", label, t[int((NR + 1) / 2)], t[1], t[NR], runs }'
}

median headless --headless
SDL_VIDEODRIVER=offscreen median window
