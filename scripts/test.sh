#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test, then builds again
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test again (the debug test
# preset sets the sanitizers' options). Between the two, builds the browser version and runs its
# tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
# The browser build, once, and its tests in headless Chromium (tests/web); the judge there is
# compared with the ci build's.
scripts/web.sh --no-serve
/usr/bin/python3 -m unittest discover -s tests/web
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
