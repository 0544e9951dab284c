#!/usr/bin/env bash
# --export-waves writes the wave texture of the scene's data as a PNG of its size (an even width
# grows by one) and exits; a file it cannot write fails with exit 1.
set -u
game="$1"
assets="$(dirname "$0")/../../assets"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0
"$game" --export-waves "$tmp/wave.png" >/dev/null || { echo "export failed"; failed=1; }
size="$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$tmp/wave.png")" || failed=1
width="$(python3 -c '
import json, sys
w = json.load(open(sys.argv[1]))["wave"]["widthOfTexture"]
print(w + 1 if w % 2 == 0 else w)' "$assets/scene/battle_view.json")"
[[ "$size" == "${width}x${width}" ]] || { echo "size $size, not ${width}x${width}"; failed=1; }
if "$game" --export-waves "$tmp/missing/wave.png" >/dev/null 2>&1; then
  echo "a folder that does not exist was accepted"
  failed=1
fi
exit $failed
