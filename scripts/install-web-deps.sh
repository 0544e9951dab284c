#!/usr/bin/env bash
# Installs what the web build needs and only what is missing: Debian's emscripten (with binaryen
# and acorn for its optimiser), chromium for the browser tests, puppeteer-core from npm under
# build/web-node/, and SDL2 and Box2D built for the web from Debian's source packages into
# build/web-deps/. Safe to run again: what is present is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DEPS=$ROOT/build/web-deps
NODE_DIR=$ROOT/build/web-node

PACKAGES=(emscripten binaryen node-acorn chromium libglm-dev nlohmann-json3-dev libstb-dev
  fonts-dejavu-core dpkg-dev)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else
    echo "install-web-deps: not root and no sudo; run as root: $*" >&2
    exit 1
  fi
}

install_packages() {
  local missing=() pkg status
  for pkg in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  echo "install-web-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Source packages come from the same archive as the machine's binary ones: the deb-src entry is
# the machine's own entry with its type changed, so no host is named here.
enable_source_packages() {
  local list=/etc/apt/sources.list.d/game-web-src.sources
  [[ -f $list ]] && return
  local own=/etc/apt/sources.list.d/debian.sources
  if [[ -f $own ]]; then
    sed 's/^Types: deb$/Types: deb-src/' "$own" | as_root tee "$list" >/dev/null
  elif [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      as_root tee /etc/apt/sources.list.d/game-web-src.list >/dev/null
    list=/etc/apt/sources.list.d/game-web-src.list
  else
    echo "install-web-deps: no apt sources entry to derive a source entry from" >&2
    exit 1
  fi
  as_root apt-get update -qq
}

fetch_source() {  # package, folder glob under $DEPS/src
  local pkg=$1 glob=$2
  compgen -G "$DEPS/src/$glob" >/dev/null && return
  enable_source_packages
  mkdir -p "$DEPS/src"
  (cd "$DEPS/src" && apt-get source -qq "$pkg" >/dev/null)
}

build_sdl() {
  [[ -f $DEPS/prefix/lib/libSDL2.a ]] && return
  fetch_source libsdl2 'libsdl2-2*/'
  local src
  src=$(compgen -G "$DEPS/src/libsdl2-2*/" | head -1)
  echo "install-web-deps: building SDL2 for the web"
  emcmake cmake -S "$src" -B "$DEPS/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DEPS/prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    >"$DEPS/sdl-configure.log"
  cmake --build "$DEPS/sdl-build" -j"${WEB_JOBS:-8}" >"$DEPS/sdl-build.log"
  cmake --install "$DEPS/sdl-build" >/dev/null
}

build_box2d() {
  [[ -f $DEPS/prefix/lib/libbox2d.a ]] && return
  fetch_source box2d 'box2d-2*/'
  local src
  src=$(compgen -G "$DEPS/src/box2d-2*/" | head -1)
  echo "install-web-deps: building Box2D for the web"
  emcmake cmake -S "$src" -B "$DEPS/box2d-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$DEPS/prefix" -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF \
    >"$DEPS/box2d-configure.log"
  cmake --build "$DEPS/box2d-build" -j"${WEB_JOBS:-8}" >"$DEPS/box2d-build.log"
  cmake --install "$DEPS/box2d-build" >/dev/null
}

# Emscripten sees only these headers, never the whole of /usr/include.
link_header_libraries() {
  local inc=$DEPS/headers
  [[ -d $inc/glm && -d $inc/nlohmann && -d $inc/stb ]] && return
  mkdir -p "$inc"
  ln -sfn /usr/include/glm "$inc/glm"
  ln -sfn /usr/include/nlohmann "$inc/nlohmann"
  ln -sfn /usr/include/stb "$inc/stb"
}

install_puppeteer() {
  [[ -d $NODE_DIR/node_modules/puppeteer-core ]] && return
  echo "install-web-deps: installing puppeteer-core"
  mkdir -p "$NODE_DIR"
  cp tests/web/package.json "$NODE_DIR/package.json"
  [[ -f tests/web/package-lock.json ]] && cp tests/web/package-lock.json "$NODE_DIR/"
  (cd "$NODE_DIR" && npm install --no-audit --no-fund --silent >/dev/null)
}

install_packages
export NODE_PATH=/usr/share/nodejs
build_sdl
build_box2d
link_header_libraries
if [[ ${1:-} == --browser-tests ]]; then install_puppeteer; fi
