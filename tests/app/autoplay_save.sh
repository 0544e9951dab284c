#!/usr/bin/env bash
# Regression: the bot's levels without --save-dir advanced the player's own saved progress. The
# bot keeps its record in memory unless --save-dir names a folder; a run without the bot still
# saves into the per-user folder (here one under a temporary XDG_DATA_HOME).
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home"
failed=0
saved() { find "$1" -name prefs.json 2>/dev/null | grep -q .; }

"$game" --headless --frames 1 >/dev/null 2>&1 || { echo "a plain run failed"; failed=1; }
saved "$tmp/xdg" || { echo "a plain run saved nothing in the per-user folder"; failed=1; }
rm -rf "$tmp/xdg"
"$game" --headless --autoplay --levels 1 --seed 2 >/dev/null 2>&1 ||
  { echo "the bot's level failed"; failed=1; }
if saved "$tmp/xdg"; then
  echo "the bot saved into the player's per-user folder"
  failed=1
fi
"$game" --headless --autoplay --levels 1 --seed 2 --save-dir "$tmp/bot" >/dev/null 2>&1 ||
  { echo "the bot's level with --save-dir failed"; failed=1; }
saved "$tmp/bot" || { echo "the bot saved nothing into --save-dir"; failed=1; }
exit $failed
