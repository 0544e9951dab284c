#!/usr/bin/env bash
# How large the fight's camera shows the two main machines, per level, over a number of seeds:
# every (seed, level) pair is one fight of the bot from a fresh save with the earlier levels
# completed. Prints per level the mean (and the smallest) share of the frame's height each main
# machine covers over a fight, the share of fight frames with its pilot outside the frame, and
# the share with part of the player's machine outside it.
#
#   scripts/framing-stats.sh [SEEDS=10] [LEVELS=12] [FIRST=1] [SKILL=expert]
#
# Uses the release build; JOBS (default 4) runs that many fights at once, GAME overrides the
# binary and ASSETS another data folder (to try a camera's tuning).
set -euo pipefail

seeds=${1:-10}
levels=${2:-12}
first=${3:-1}
skill=${4:-${SKILL:-expert}}
jobs=${JOBS:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/game}
assets=${ASSETS:-$root/assets}
[[ -x $game ]] || { echo "no release game at $game (build the release 'game' target)" >&2; exit 1; }
case $skill in expert | casual | idle) ;; *) echo "SKILL must be expert, casual or idle" >&2; exit 2 ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play_one() {  # seed level
    local dir=$work/s$1-l$2 done_count=$(($2 - 1)) out
    mkdir -p "$dir"
    printf '{"saveKey":"{\\"completedLevelCount\\":%d,\\"currentLevelIndex\\":%d,\\"levelCount\\":%d}"}\n' \
        "$done_count" "$done_count" "$done_count" >"$dir/prefs.json"
    out=$("$game" --headless --bot "$skill" --levels 1 --seed "$1" --save-dir "$dir" \
        --assets "$assets" 2>&1 || true)
    # framing level N  frames F  player height P %  enemy height E %  player off-screen O %  ...
    sed -n "s/^framing level \([0-9]*\) *frames \([0-9]*\) *player height \([0-9.]*\) % *enemy height \([0-9.]*\) % *player off-screen \([0-9.]*\) % *enemy off-screen \([0-9.]*\) % *player cut \([0-9.]*\) %.*/\1 \2 \3 \4 \5 \6 \7/p" \
        <<<"$out" >"$dir/line"
    [[ -s $dir/line ]] || echo "$2 0 0 0 100 100 100" >"$dir/line"
}
export -f play_one
export work game skill assets

for ((s = 0; s < seeds; ++s)); do
    for ((l = first; l <= levels; ++l)); do echo "$s $l"; done
done | xargs -P "$jobs" -n 2 bash -c 'play_one "$0" "$1"'

cat "$work"/*/line | sort -n -k1,1 | awk -v seeds="$seeds" -v skill="$skill" '
    function report() {
        if (lvl == "") return
        printf "%5d %8.1f %8.1f %8.1f %8.1f %11.1f %10.1f %10.1f\n", lvl, ph / n, pmin, eh / n,
            emin, po / n, eo / n, pc / n
    }
    BEGIN { printf "bot %s, %d seeds, percent of the frame over a fight\n", skill, seeds
            printf "level  player  (least)   enemy  (least)  player_off  enemy_off  player_cut\n" }
    $1 != lvl { report(); lvl = $1; n = ph = eh = po = eo = pc = 0; pmin = emin = 1000 }
    { ++n; ph += $3; eh += $4; po += $5; eo += $6; pc += $7
      if ($3 < pmin) pmin = $3
      if ($4 < emin) emin = $4 }
    END { report() }'
