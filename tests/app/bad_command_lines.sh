#!/usr/bin/env bash
# Command lines the game must refuse before it runs, each with its exit code and a message that
# names the option and the problem. Regressions: a seed beyond 2^63 - 1 was taken as the
# largest; a start time after 2262 overflowed the clock; a missing --assets folder was told as
# its first missing file; a screenshot into a missing folder failed only after every frame; a
# machine file that could not be written still exited 0; an option given twice kept the last; a
# replay that was a folder or /dev/zero gave a library message or grew without end.
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/a-file"
mkdir "$tmp/save"
failed=0

# refused CODE TEXT ARGS...: the game with ARGS exits CODE, saying TEXT.
refused() {
  local code="$1" text="$2" out status
  shift 2
  out="$("$game" --headless --frames 1 --save-dir "$tmp/save" "$@" 2>&1)"
  status=$?
  if [[ $status -ne $code || "$out" != *"$text"* ]]; then
    echo "$*: exit $status (expected $code), output: $out"
    failed=1
  fi
}

refused 2 "--seed: '9223372036854775808' is not a number" --seed 9223372036854775808
refused 2 "--seed: '99999999999999999999' is not a number" --seed 99999999999999999999
refused 2 "--start-time: '9214646400' is not a number from 0 to 9214646399" \
  --start-time 9214646400
refused 2 "--start-time: '9223372037'" --start-time 9223372037
refused 2 "--assets: the game's data folder '$tmp/missing' does not exist" --assets "$tmp/missing"
refused 2 "--assets: the game's data folder '$tmp/a-file' is not a folder" --assets "$tmp/a-file"
refused 2 "--save-machine: '$tmp/none/m.json' cannot be written: the folder '$tmp/none' does not" \
  --save-machine "$tmp/none/m.json"
refused 2 "--save-machine: '$tmp/a-file/m.json' cannot be written: '$tmp/a-file' is not a folder" \
  --save-machine "$tmp/a-file/m.json"
refused 2 "--save-machine: '/proc/m.json' cannot be written: the folder '/proc' cannot be written" \
  --save-machine /proc/m.json
refused 2 "--save-machine: '$tmp' cannot be written: it is a folder" --save-machine "$tmp"
refused 2 "--frames is given twice" --frames 2
refused 2 "--seed is given twice" --seed 1 --seed 1
refused 2 "--save-dir is given twice" --save-dir "$tmp/other"
refused 2 "--replay is given twice" --replay "$tmp/a" --replay "$tmp/b"
# replay_refused TEXT FILE: the replay of FILE exits 2, saying TEXT (a replay fixes its frames and
# data folder, so it goes without them).
replay_refused() {
  local text="$1" out status
  out="$("$game" --headless --replay "$2" 2>&1)"
  status=$?
  if [[ $status -ne 2 || "$out" != *"$text"* ]]; then
    echo "--replay $2: exit $status (expected 2), output: $out"
    failed=1
  fi
}
replay_refused "the replay '$tmp' is a folder" "$tmp"
replay_refused "the replay '/dev/zero' is larger than 256 MiB" /dev/zero
replay_refused "the replay '$tmp/none.txt' does not exist" "$tmp/none.txt"
printf 'replay 1\nversion "v"\nseed 1\nscreen 540 960\nstart 9223372037\nend 1\n' >"$tmp/late.txt"
replay_refused "line 5: 'start' must be from 0 to 9214646399" "$tmp/late.txt"

# Screenshots are drawn offscreen: the check comes before the window.
out="$(SDL_VIDEODRIVER=offscreen "$game" --frames 1 --save-dir "$tmp/save" \
  --screenshot "$tmp/none/x.png" 2>&1)"
status=$?
if [[ $status -ne 2 || "$out" != *"--screenshot: '$tmp/none/x.png' cannot be written"* ]]; then
  echo "--screenshot into a missing folder: exit $status, output: $out"
  failed=1
fi
# The latest start the clock holds, and --equip given twice, are taken.
"$game" --headless --frames 1 --save-dir "$tmp/save" --start-time 9214646399 \
  --equip ball_ruby --equip pilot_ace >/dev/null 2>&1 ||
  { echo "the latest start time or two --equip were refused"; failed=1; }
exit $failed
