#!/usr/bin/env bash
# Closes the game by force (kill -9) on the result screen of won levels, again and again, and
# checks the player's record after every kill. The bot plays headless from one data folder, and
# each run goes on from the record the last one left, as a player starting the game again would.
#
#   scripts/kill-result.sh [KILLS=300] [GAME=build/release/app/game]
#
# A run is killed a random 5 to 600 ms after its first won level shows its result. Its record
# must then hold the win (counted once) and exactly the coins the game had paid by then: those
# of earlier levels, of daily missions, and of the small enemies' pilots in the fight (their
# counter's "Coins shown" lines), so that the next run starts the next level and nothing is paid
# twice. A kill that came after the level was left must find the record of the result's entry
# or of its leaving. Coins the panels of the killed result paid (claim, chests) are saved when
# the level is left; they are counted apart. Prints each kill that breaks a rule, then a summary.
set -euo pipefail

kills=${1:-300}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$root/build/release/app/game}
[[ -x "$game" ]] || { echo "no game at $game (build the release preset)" >&2; exit 2; }
tmp=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
data=$tmp/data
mkfifo "$tmp/out"

# Level count and coins of the stored record ("0 0" before the first save).
record() {
  python3 - "$data/prefs.json" <<'EOF'
import json, sys
try:
    stored = json.loads(json.load(open(sys.argv[1]))["saveKey"])
    print(stored["completedLevelCount"], stored["Currencies"]["_money"])
except FileNotFoundError:
    print(0, 0)
EOF
}

# What the run's log says the record may hold after the kill, given the record before the run:
# prints "landed|left|early|none LEVEL COINS [LEVEL COINS] PANELCOINS FIGHTCOINS".
expected() {
  python3 - "$1" "$2" "$3" <<'EOF'
import re, sys
log, level, coins = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
paid = 0             # coins granted so far in this run
durable = coins      # coins of the last save this run made before the win
fight = 0            # coins the fight's counter showed in the won level
won = left = False
panels = 0
for line in open(log, errors="replace"):
    grant = re.search(r"TO ADD AMMOUNT: (\d+)", line)
    if grant:
        paid += int(grant.group(1))
        if won and not left:
            panels += int(grant.group(1))
    shown = re.search(r"Coins shown: pilot (\d+)", line)
    if shown and not won:
        fight += int(shown.group(1))
    if "game.win: False" in line and not won:
        durable = coins + paid  # a lost level is saved and left with every coin so far
        fight = 0
    if "game.win: True" in line and not won:
        won, entry = True, coins + paid
    if "Seconds since the last rewarded video" in line and won and not left:
        left, leaving = True, coins + paid
if not won:
    print("none", level, durable, 0, 0)
elif not left:
    print("landed", level + 1, entry, level, durable, panels, fight)
else:
    print("left", level + 1, entry, level + 1, leaving, panels, fight)
EOF
}

made=0 landed=0 left=0 early=0 discrepancies=0 winsLost=0 paidTwice=0
panelKills=0 panelCoins=0 fightCoins=0
for ((i = 1; i <= kills; ++i)); do
  read -r level coins < <(record)
  log=$tmp/run.log
  : >"$log"
  "$game" --headless --autoplay --seed "$i" --frames 100000000 --save-dir "$data" \
    >"$tmp/out" 2>&1 &
  pid=$!
  delay=$(printf '0.%03d' $((5 + RANDOM % 596)))
  armed=0
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if ((armed == 0)) && [[ $line == *"game.win: True"* ]]; then
      armed=1
      (sleep "$delay" && kill -9 "$pid" 2>/dev/null) &
    fi
  done <"$tmp/out"
  wait "$pid" 2>/dev/null || true
  pid=""
  ((armed == 1)) || { echo "run $i ended without a won level"; tail -3 "$log"; continue; }
  made=$((made + 1))
  read -r after afterCoins < <(record)
  read -r kind level1 coins1 level2 coins2 panels fight < <(expected "$log" "$level" "$coins")
  fightCoins=$((fightCoins + fight))
  verdict=ok
  case $kind in
    landed)
      if [[ "$after $afterCoins" == "$level1 $coins1" ]]; then
        landed=$((landed + 1))
      elif [[ "$after $afterCoins" == "$level2 $coins2" ]]; then
        early=$((early + 1))  # killed between the result's first log line and its save
      else
        verdict=bad
      fi
      if ((panels > 0)); then panelKills=$((panelKills + 1)) panelCoins=$((panelCoins + panels)); fi
      ;;
    left)
      left=$((left + 1))
      [[ "$after $afterCoins" == "$level1 $coins1" || "$after $afterCoins" == "$level2 $coins2" ]] ||
        verdict=bad
      ;;
  esac
  if [[ $verdict == bad ]]; then
    discrepancies=$((discrepancies + 1))
    ((after == level + 1)) || winsLost=$((winsLost + 1))
    ((after == level + 1 || afterCoins <= coins)) || paidTwice=$((paidTwice + 1))
    echo "kill $i ($kind, ${delay}s): record $level/$coins -> $after/$afterCoins," \
      "expected $level1/$coins1 (or $level2/$coins2)"
  fi
done
echo "kills made: $made"
echo "landed on the result screen of a won level: $landed" \
  "(after its save; $early more in the instant before it, $left after the level was left)"
echo "coins the fights' counters showed in the killed levels: $fightCoins"
echo "records not as expected: $discrepancies (wins lost: $winsLost," \
  "coins kept with the win not counted: $paidTwice)"
echo "kills after a panel had paid on the result screen: $panelKills" \
  "($panelCoins coins, saved only when a level is left, so not in the record)"
((discrepancies == 0))
