#!/usr/bin/env bash
# make web-test: build (cache warm or cold), the browser build's own tests under node (cipher
# identical to the desktop's, font covering every text, a seed's draws and voyage as the desktop's
# tables have them), the desktop's offscreen renders the browser's controls are compared with,
# then the game in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${WEB_BUILD_DIR:-build-web}
tools/web/build.sh
ctest --test-dir "$build" --output-on-failure -R '^(AESHelper|FileTool|WebCharconv|VoyageRandom|SeededVoyage|VoyageCode|VoyageLog)|^web_'
# The desktop's offscreen renders of the pages whose controls the browser test compares.
make -s deps configure
cmake --build build -j "${JOBS:-3}" --target startup_screenshot_tests gaming_screenshot_tests
ctest --test-dir build -R 'StartupScreenshots.AgreementTermsAndPrivacyOfAFirstLaunch|GamingScreenshots.HomeWithASavedVoyageAndSettings' >/dev/null
tools/web/npm-install.sh
VOYAGE_DESKTOP_SHOTS=build/screenshots node tools/web/e2e.mjs "$build/site" "$build/screenshots"
