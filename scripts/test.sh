#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test, then builds again
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test again (the debug test
# preset sets the sanitizers' options).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
