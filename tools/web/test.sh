#!/usr/bin/env bash
# make web-test: build (cache warm or cold), the browser build's own tests under node (cipher
# identical to the desktop's, font covering every text, a seed's draws and voyage as the desktop's
# tables have them), then the game in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${WEB_BUILD_DIR:-build-web}
tools/web/build.sh
ctest --test-dir "$build" --output-on-failure -R '^(AESHelper|FileTool|WebCharconv|VoyageRandom|SeededVoyage|VoyageCode|VoyageLog)|^web_'
tools/web/npm-install.sh
node tools/web/e2e.mjs "$build/site" "$build/screenshots"
