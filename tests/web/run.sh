#!/usr/bin/env bash
# The web version's tests in a real browser: installs what is missing (emscripten, chromium,
# puppeteer-core), builds build/web/, and runs tests/web/web.test.js with node's test runner.
# Screenshots go to build/web-tests/. Needs a native build of the game for the replay test
# (./test makes build/asan first).
set -euo pipefail
cd "$(dirname "$0")/../.."
start=$(date +%s)
./scripts/build-web.sh --browser-tests
echo "web build ready after $(($(date +%s) - start)) s"
NODE_PATH=$PWD/build/web-node/node_modules node --test --test-concurrency=1 tests/web/web.test.js
echo "web tests done after $(($(date +%s) - start)) s"
