#!/usr/bin/env bash
# Builds the browser version with Debian's emscripten into build/web/ (a static site: index.html,
# the script, the .wasm, the packed assets, the manifest, the service worker and the icons) and
# serves it on 127.0.0.1. Put build/web/ on any static web host to play it from elsewhere.
#   --port N     serve on port N (default 8080)
#   --no-serve   build only
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    --no-serve) serve=0; shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port needs a number" >&2; exit 2 ;; esac

scripts/setup.sh --web
# Emscripten's optimiser runs under node and looks for its modules there.
export NODE_PATH=/usr/share/nodejs
jobs="${SIJI_WEB_JOBS:-$(nproc)}"
emcmake cmake -S src/frontends/web -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-build -j "$jobs"

out=build/web
cp assets/web/icon-192.png assets/web/icon-512.png "$out/"
# The service worker's cache is named after the build, so a new build replaces what phones kept.
stamp="$(cat "$out/index.html" "$out/siji.js" "$out/siji.wasm" "$out/siji.data" "$out/manifest.webmanifest" \
  src/frontends/web/page/sw.js | sha256sum | cut -c1-16)"
sed "s/@SIJI_BUILD@/$stamp/" src/frontends/web/page/sw.js >"$out/sw.js"
echo "web.sh: built $out (build $stamp)"

[ "$serve" -eq 1 ] || exit 0
echo "web.sh: serving http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server --bind 127.0.0.1 "$port" --directory "$out"
