#!/usr/bin/env bash
# Regression: the game started (exit 0) with a --save-dir it could not write, or with an empty
# one (which silently meant the real per-user folder). Each must stop at once with exit 2.
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/a-file"
failed=0
for dir in "$tmp/a-file" "$tmp/a-file/below" ""; do
  out="$("$game" --headless --frames 1 --save-dir "$dir" 2>&1)"
  code=$?
  if [[ $code -ne 2 || "$out" != *"data folder"* ]]; then
    echo "--save-dir '$dir': exit $code, output: $out"
    failed=1
  fi
done
"$game" --headless --frames 1 --save-dir "$tmp/fresh" >/dev/null 2>&1 || {
  echo "a new folder was refused"
  failed=1
}
exit $failed
