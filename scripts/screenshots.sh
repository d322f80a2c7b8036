#!/usr/bin/env bash
# Regenerates the pictures in docs/screenshots/: builds the game and tools/screenshots, which plays
# one scripted game in the window front end (the dummy video driver: no display needed) and has the
# game photograph every screen, in Chinese and (in docs/screenshots/en/) in English. A fixed seed
# and a fresh data folder give the same pictures each run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target siji siji_screenshots
rm -f docs/screenshots/*.png docs/screenshots/en/*.png
build/release/tools/screenshots/siji_screenshots build/release/src/siji docs/screenshots
build/release/tools/screenshots/siji_screenshots build/release/src/siji docs/screenshots/en --language en
