#!/usr/bin/env bash
# Every scene draws some frames offscreen and exits 0. Under the asan build this fails on any
# leak outside the system libraries (the graphics driver's own memory once failed every run).
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
scenes="$("$game" --scene '?' 2>&1 | sed -n 's/.*known scenes: //p')"
[[ -n "$scenes" ]] || { echo "no scene list"; exit 1; }
failed=0
for scene in $scenes; do
  if ! out="$("$game" --scene "$scene" --frames 20 --save-dir "$tmp/save" \
    --screenshot "$tmp/$scene.png" 2>&1)"; then
    echo "scene $scene failed: $out"
    failed=1
  fi
done
exit $failed
