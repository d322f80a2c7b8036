#!/usr/bin/env bash
# Installs the Debian 12 packages a purpose needs, and returns at once when they are all there.
# Safe to run any number of times.
#   scripts/setup.sh            building and playing the game
#   scripts/setup.sh --test     and running the tests (scripts/test.sh, scripts/soak.sh)
#   scripts/setup.sh --bench    and the benchmarks (bench/run.sh)
#   scripts/setup.sh --fuzz     and the fuzz targets' compiler (scripts/fuzz.sh)
#   scripts/setup.sh --web      and the browser build's compiler (scripts/web.sh)
# The purposes add up: `--test --fuzz` installs both sets. To need a new package, add it to the
# set of the purpose that needs it.
set -euo pipefail

# Building and playing.
play=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfontconfig-dev libcli11-dev fonts-wqy-microhei
)
# The tests: GoogleTest, a display server for the window tests, the formatter CI checks against,
# and dpkg-shlibdeps for the package test.
test=(
  libgtest-dev libgmock-dev googletest
  xvfb xauth xdotool clang-format dpkg-dev
)
# The browser build's compiler; its tests (part of --test) drive Debian's Chromium.
web=(emscripten)
test+=("${web[@]}" chromium chromium-driver python3-selenium imagemagick)
bench=(libbenchmark-dev xvfb xauth)
fuzz=(clang libclang-rt-14-dev)  # libFuzzer

packages=("${play[@]}")
for purpose in "$@"; do
  case "$purpose" in
    --test) packages+=("${test[@]}") ;;
    --bench) packages+=("${bench[@]}") ;;
    --fuzz) packages+=("${fuzz[@]}") ;;
    --web) packages+=("${web[@]}") ;;
    *) echo "usage: scripts/setup.sh [--test] [--bench] [--fuzz] [--web]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
