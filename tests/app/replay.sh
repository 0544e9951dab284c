#!/usr/bin/env bash
# A bot level recorded headless by the game and replayed headless ends in the recorded state
# hash; a replay file cut short, from another version or edited into nonsense, and a recording
# that cannot be written, each stop with a message and a non-zero exit, never a crash. A resize
# put into the file is played: the same taps then make another run.
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "$1"
  failed=1
}

recorded="$("$game" --headless --autoplay --levels 1 --seed 2 --save-dir "$tmp/save" \
  --record "$tmp/run.txt" --hash 2>&1)" || fail "the recorded run failed: $recorded"
hash="$(sed -n 's/^state hash //p' <<<"$recorded")"
[[ -n "$hash" ]] || fail "no state hash printed: $recorded"
grep -q "^end [0-9]* hash $hash\$" "$tmp/run.txt" || fail "the file's end line lacks the hash"
replayed="$("$game" --headless --replay "$tmp/run.txt" --hash 2>&1)"
[[ $? -eq 0 && "$replayed" == *"state hash $hash"* ]] || fail "the replay differs: $replayed"

# expect_refused NAME FILE TEXT: the replay of FILE exits non-zero, saying TEXT.
expect_refused() {
  local out code
  out="$("$game" --headless --replay "$2" 2>&1)"
  code=$?
  if [[ $code -eq 0 || $code -ge 128 || "$out" != *"$3"* ]]; then
    fail "$1: exit $code, output: $out"
  fi
}
head -c "$(($(wc -c <"$tmp/run.txt") / 2))" "$tmp/run.txt" >"$tmp/cut.txt"
expect_refused "cut short" "$tmp/cut.txt" "cut short"
sed '/^end /d' "$tmp/run.txt" >"$tmp/no_end.txt"
expect_refused "no end line" "$tmp/no_end.txt" "cut short"
sed 's/^version .*/version "0.0.1"/' "$tmp/run.txt" >"$tmp/old.txt"
expect_refused "another version" "$tmp/old.txt" "recorded by version 0.0.1"
sed '0,/ move /s/ move / fly /' "$tmp/run.txt" >"$tmp/edited.txt"
expect_refused "hand-edited" "$tmp/edited.txt" "unknown event kind 'fly'"
sed 's/^end \([0-9]*\) hash .*/end \1 hash 0000000000000000/' "$tmp/run.txt" >"$tmp/other.txt"
expect_refused "another outcome" "$tmp/other.txt" "another state than the recorded run"
expect_refused "missing file" "$tmp/none.txt" "does not exist"
# resized FILE SIZE: the run with the window resized to SIZE before its first event.
resized() {
  awk -v size="$2" '!done && /^[0-9]/ { print $1 " resize " size; done = 1 } { print }' \
    "$tmp/run.txt" >"$1"
}
resized "$tmp/bad_resize.txt" "0 960"
line="$(grep -n -m1 '^[0-9]' "$tmp/run.txt" | cut -d: -f1)"
expect_refused "resized to nothing" "$tmp/bad_resize.txt" "line $line: 'resize' needs a width"
# The replay takes the size, twice the recorded one: every tap lands in the lower-left quarter of
# the frame and makes another run.
resized "$tmp/resized.txt" "1080 1920"
expect_refused "resized" "$tmp/resized.txt" "another state than the recorded run"

out="$("$game" --headless --frames 1 --record "$tmp/no/such/folder/run.txt" 2>&1)"
code=$?
[[ $code -eq 2 && "$out" == *"cannot be written"* ]] || fail "unwritable: exit $code, $out"
exit $failed
