#!/usr/bin/env bash
# Rebuilds every picture and sound in assets/ from code (tools/artgen).
# Needs the SDL2, SDL2_ttf, SDL2_image and fontconfig development packages and a Chinese font
# (fonts-wqy-microhei).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if cmake --preset release >/dev/null && cmake --build --preset release --target siji_artgen; then
  tool="$root/build/release/tools/artgen/siji_artgen"
else
  # The game's own build may be broken mid-change; the generator configures on its own too.
  echo "make-assets: the release build failed; building the generator alone" >&2
  cmake -S tools/artgen -B build/artgen -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/artgen --target siji_artgen
  tool="$root/build/artgen/siji_artgen"
fi

"$tool" "$root/assets"
