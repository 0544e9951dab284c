#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts the game, its data, a desktop entry and an icon
# there; the installed game, started from elsewhere without --assets, reads the installed data
# (a broken installed file stops it, naming that file); a prefix that cannot be made fails with
# cmake's own error.
set -u
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix with space"
failed=0
fail() { echo "$1"; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "the install failed"; }
program="$prefix/bin/ballmachines"
[[ -x "$program" ]] || fail "no program at $program"
[[ -f "$prefix/share/ballmachines/assets/sound/sounds.json" ]] || fail "no assets"
desktop="$prefix/share/applications/ballmachines.desktop"
grep -qx "Exec=$program" "$desktop" || fail "the desktop entry does not start $program"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
assert struct.unpack(">II", data[16:24]) == (256, 256), "not 256 x 256"' "$icon" ||
  fail "the desktop entry's icon $icon is not the game's icon"

cd "$tmp"
env -u GAME_ASSETS "$program" --headless --frames 20 --save-dir "$tmp/save" >"$tmp/run.log" 2>&1 ||
  { cat "$tmp/run.log"; fail "the installed game did not run"; }
echo "{" >"$prefix/share/ballmachines/assets/sound/sounds.json"
if env -u GAME_ASSETS "$program" --headless --frames 20 --save-dir "$tmp/save" >"$tmp/run.log" 2>&1; then
  fail "the installed game did not read its installed data"
fi
grep -q "$prefix/share/ballmachines/assets/sound/sounds.json" "$tmp/run.log" ||
  { cat "$tmp/run.log"; fail "the message does not name the installed file"; }

touch "$tmp/a-file"
if cmake --install "$build" --prefix "$tmp/a-file/prefix" >"$tmp/bad.log" 2>&1; then
  fail "an install under a file succeeded"
fi
grep -q "CMake Error" "$tmp/bad.log" || { cat "$tmp/bad.log"; fail "no error from cmake"; }
exit $failed
