#!/usr/bin/env bash
# The browser driver (playwright-core, from npm, pinned by package-lock.json); it drives Debian's
# Chromium and downloads no browser of its own.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
