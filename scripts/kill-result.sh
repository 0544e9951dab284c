#!/usr/bin/env bash
# Closes the game by force (kill -9) on the result screen of won levels, again and again, and
# checks the player's record after every kill. The bot plays headless from one data folder, and
# each run goes on from the record the last one left, as a player starting the game again would.
#
#   scripts/kill-result.sh [KILLS=300] [GAME=build/release/app/game]
#
# A run is killed a random 50 to 300 ms after its first won level shows its result, or as that
# result is left if that comes first. Its record must then count the won level once, and hold
# every coin the game had paid when the result was entered (earlier levels, daily missions, the
# small enemies' pilots, whose coins the fight's counter showed), and no more coins than the run
# paid in all: so the next run starts the next level and nothing is paid twice. Coins that the
# result's panels pay (claim, chests) are saved a little later (the claim panel saves 3 s after
# its coins fly); how many of them a kill found saved is counted apart. Prints each kill whose
# record breaks a rule, then a summary; exits non-zero when there was one.
set -euo pipefail

kills=${1:-300}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$root/build/release/app/game}
[[ -x "$game" ]] || {
  echo "no game at $game (build the release preset)" >&2
  exit 2
}
tmp=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
data=$tmp/data
mkfifo "$tmp/out"

# Level count and coins of the stored record ("0 0" before the first save).
record() {
  python3 - "$data/prefs.json" <<'PY'
import json, sys
try:
    stored = json.loads(json.load(open(sys.argv[1]))["saveKey"])
    print(stored["completedLevelCount"], stored["Currencies"]["_money"])
except FileNotFoundError:
    print(0, 0)
PY
}

# The verdict on a kill, from the run's log and the records before and after the run. Prints
# "VERDICT KIND FIGHTCOINS PANELCOINS PANELCOINSKEPT": KIND is "result" (killed on the won
# result) or "leaving" (killed as it was left); VERDICT is "ok", "win-lost" (the level is not
# counted: a new start replays it), "counted-twice", "coins-lost" (fewer coins than were paid
# when the result was entered) or "overpaid" (more than the run ever paid).
verdict() {
  python3 - "$@" <<'PY'
import re, sys
log = sys.argv[1]
level, coins, after, after_coins = map(int, sys.argv[2:6])
paid = 0       # coins granted in this run
entry = None   # paid when the won result was entered
fight = shown = 0
kind = "result"
kept = set()   # coin counts a save from the result's entry on may have written
for line in open(log, errors="replace"):
    grant = re.search(r"TO ADD AMMOUNT: (\d+)", line)
    if grant:
        paid += int(grant.group(1))
        if entry is not None:
            kept.add(coins + paid)
    pilot = re.search(r"Coins shown: pilot (\d+)", line)
    if pilot and entry is None:
        shown += int(pilot.group(1))
    if "game.win: False" in line and entry is None:
        shown = 0
    if "game.win: True" in line and entry is None:
        entry, fight = paid, shown
        kept.add(coins + paid)
    if "Seconds since the last rewarded video" in line and entry is not None:
        kind = "leaving"
panels = paid - entry
panels_kept = max(0, after_coins - coins - entry)
if after < level + 1:
    verdict = "win-lost"
elif after > level + 1:
    verdict = "counted-twice"
elif after_coins < coins + entry:
    verdict = "coins-lost"
elif after_coins > coins + paid:
    verdict = "overpaid"
else:
    verdict = "ok" if after_coins in kept else "coins-off"
print(verdict, kind, fight, panels, panels_kept)
PY
}

made=0 onResult=0 leaving=0 bad=0 winsLost=0 fightCoins=0
panelKills=0 panelPaid=0 panelKept=0
for ((i = 1; i <= kills; ++i)); do
  read -r level coins < <(record)
  log=$tmp/run.log
  : >"$log"
  "$game" --headless --autoplay --seed "$i" --frames 100000000 --save-dir "$data" \
    >"$tmp/out" 2>&1 &
  pid=$!
  delay=$(printf "0.%03d" $((50 + RANDOM % 251)))
  armed=0
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if ((armed == 0)) && [[ $line == *"game.win: True"* ]]; then
      armed=1
      (sleep "$delay" && kill -9 "$pid" 2>/dev/null) &
    elif ((armed == 1)) && [[ $line == "Seconds since the last rewarded video"* ]]; then
      kill -9 "$pid" 2>/dev/null  # the result is being left: the kill comes now
    fi
  done <"$tmp/out"
  wait "$pid" 2>/dev/null || true
  pid=""
  if ((armed == 0)); then
    echo "run $i ended without a won level:"
    tail -3 "$log"
    continue
  fi
  made=$((made + 1))
  read -r after afterCoins < <(record)
  read -r result kind fight panels kept < <(verdict "$log" "$level" "$coins" "$after" "$afterCoins")
  if [[ $kind == result ]]; then onResult=$((onResult + 1)); else leaving=$((leaving + 1)); fi
  fightCoins=$((fightCoins + fight))
  if ((panels > 0)); then
    panelKills=$((panelKills + 1))
    panelPaid=$((panelPaid + panels))
    panelKept=$((panelKept + kept))
  fi
  if [[ $result != ok ]]; then
    bad=$((bad + 1))
    [[ $result != win-lost ]] || winsLost=$((winsLost + 1))
    echo "kill $i ($kind, ${delay}s): $result; record $level levels/$coins coins ->" \
      "$after/$afterCoins; the fight paid $fight"
  fi
done
echo "kills made: $made; on the result screen of a won level: $onResult, as it was left: $leaving"
echo "coins the fights' counters showed in those levels: $fightCoins"
echo "records not as expected: $bad (wins lost: $winsLost)"
echo "kills after the result's panels had paid: $panelKills; they paid $panelPaid coins," \
  "$panelKept of them saved before the kill"
((bad == 0))
