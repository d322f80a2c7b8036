#!/usr/bin/env bash
# The browser build's figures on this machine, in Debian's headless Chromium on 127.0.0.1 at a
# phone's size (390 x 844, three pixels a point): load to first drawn frame (cold and warm), the
# download as a static host serves it compressed, script time per frame with four cards wobbling,
# frames drawn on a still screen, and the page's memory after a whole game. Prints one table.
#
#   bench/web.sh            builds build/web/ first (scripts/web.sh --no-serve)
#   bench/web.sh --no-build measures the build already there
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --no-build ] || scripts/web.sh --no-serve >/dev/null
exec /usr/bin/python3 bench/web.py
