#!/usr/bin/env bash
# Installs what is missing, builds an optimised game, and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target siji
exec build/release/src/siji "$@"
