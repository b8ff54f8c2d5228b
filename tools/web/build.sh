#!/usr/bin/env bash
# make web: the libraries (cached per machine), then the game for the browser into build-web/site.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${WEB_BUILD_DIR:-build-web}
jobs=${JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
prefix=$(JOBS=$jobs tools/web/build-deps.sh | tail -1)
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DVOYAGE_WEB_PREFIX="$prefix" \
    -DVOYAGE_BUILD_BENCH=OFF -DVOYAGE_BUILD_TESTS=ON >/dev/null
fi
# The site (the game, its fonts, data and icons) and the tests that prove the browser build's own
# pieces (cipher, number texts, font) and that a seed plays the same voyage as on the desktop.
cmake --build "$build" -j "$jobs" --target web_site storage_test web_charconv_test voyage_random_test
echo "Built $build/site (index.html, sw.js, the game's files named by their content, compressed copies)"
