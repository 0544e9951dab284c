#!/usr/bin/env bash
# Builds the web version into build/web/ (index.html, page.js, game.js, game.wasm, game.data and
# the icon), installing what is missing first. The build tree is build/web-build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-web-deps.sh "$@"
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs acorn
launcher=()
command -v ccache >/dev/null 2>&1 &&
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [[ ! -f build/web-build/build.ninja ]]; then
  emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build build/web-build --target game -j"${WEB_JOBS:-8}"
# The page's icon is the one the game draws; any native build of the game can write it.
if [[ ! -f build/web/icon.png ]]; then
  native=""
  for candidate in build/release/app/game build/asan/app/game; do
    [[ -x $candidate ]] && native=$candidate && break
  done
  if [[ -z $native ]]; then
    ./scripts/install-deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target game
    native=build/release/app/game
  fi
  ASAN_OPTIONS=detect_leaks=0 "$native" --export-icon build/web/icon.png >/dev/null
fi
echo "web build: $(du -sh build/web | cut -f1) in build/web/"
