#!/usr/bin/env bash
# The bot's results per level over a number of seeds: every (seed, level) pair is one fight,
# started from a fresh save that has the earlier levels completed, so a lost level does not
# hide the later ones. Prints per level: wins, losses, stalemates (fights called by the
# stalemate rule, counted apart from the wins and losses), unfinished, the median and shortest
# fight and the share of fights decided within 3 s.
#
#   scripts/bot-stats.sh [SEEDS=20] [LEVELS=10] [FIRST=1] [SKILL=expert]
#
# SKILL is the bot's (expert, casual or idle; also taken from the SKILL variable).
# Uses the release build (cmake --preset release && cmake --build --preset release --target game).
# JOBS (default 4) runs that many fights at once; GAME overrides the binary.
set -euo pipefail

seeds=${1:-20}
levels=${2:-10}
first=${3:-1}
skill=${4:-${SKILL:-expert}}
jobs=${JOBS:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/release/app/game}
[[ -x $game ]] || { echo "no release game at $game (build the release 'game' target)" >&2; exit 1; }
case $skill in expert | casual | idle) ;; *) echo "SKILL must be expert, casual or idle" >&2; exit 2 ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play_one() {  # seed level
    local dir=$work/s$1-l$2 done_count=$(($2 - 1)) out outcome
    mkdir -p "$dir"
    printf '{"saveKey":"{\\"completedLevelCount\\":%d,\\"currentLevelIndex\\":%d,\\"levelCount\\":%d}"}\n' \
        "$done_count" "$done_count" "$done_count" >"$dir/prefs.json"
    out=$("$game" --headless --bot "$skill" --levels 1 --seed "$1" --save-dir "$dir" 2>&1 || true)
    sed -n "s/^level \([0-9]*\) *enemy \([^ ]*\) *\([a-z]*\) .*fight \([0-9.]*\) s.*/\1 \2 \3 \4/p" \
        <<<"$out" >"$dir/line"
    [[ -s $dir/line ]] || echo "$2 ? unfinished 0" >"$dir/line"
    if grep -q "^Stalemate after" <<<"$out"; then
        read -r lvl name outcome secs <"$dir/line"
        echo "$lvl $name stalemate $secs" >"$dir/line"
    fi
}
export -f play_one
export work game skill

for ((s = 0; s < seeds; ++s)); do
    for ((l = first; l <= levels; ++l)); do echo "$s $l"; done
done | xargs -P "$jobs" -n 2 bash -c 'play_one "$0" "$1"'

cat "$work"/*/line | sort -n -k1,1 -k4,4n | awk -v seeds="$seeds" -v skill="$skill" '
    function report() {
        if (lvl == "") return
        m = n % 2 ? f[(n + 1) / 2] : (f[n / 2] + f[n / 2 + 1]) / 2
        printf "%5d  %-11s %4d %6d %10d %10d %9.1f %10.1f %8d%%\n", lvl, name, w, lo, st, u, m, f[1],
            n ? int(100 * quick / n + 0.5) : 0
    }
    BEGIN { printf "bot %s, %d seeds, fight seconds\n", skill, seeds
            printf "level  enemy        wins losses stalemates unfinished  median_s shortest_s  under_3s\n" }
    $1 != lvl { report(); lvl = $1; name = $2; w = lo = st = u = n = quick = 0; delete f }
    { if ($2 != "?") name = $2
      if ($3 == "win") ++w; else if ($3 == "loss") ++lo; else if ($3 == "stalemate") ++st; else ++u
      f[++n] = $4
      if ($3 != "unfinished" && $4 < 3) ++quick }
    END { report() }'
