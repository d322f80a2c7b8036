#include "palette.h"

#include <array>

namespace artgen {

const SeasonPalette& PaletteFor(int season) {
  static const std::array<SeasonPalette, kSeasonCount> palettes{{
      // spring: young leaves and plum blossom
      {Hex(0x3f9a4a), Hex(0x1d5a2a), Hex(0xe3f2dc), Hex(0xeef6e4), Hex(0xe98aa6)},
      // summer: vermilion and a high sun
      {Hex(0xe0542c), Hex(0x9c2612), Hex(0xfde4d4), Hex(0xfdf0e4), Hex(0xf5b427)},
      // autumn: ripe grain and fallen leaves
      {Hex(0xc98b1f), Hex(0x6f4210), Hex(0xf8ebc9), Hex(0xf9f0da), Hex(0xb9521c)},
      // winter: ice and deep sky
      {Hex(0x2f72c0), Hex(0x163e78), Hex(0xdde9f8), Hex(0xebf1f9), Hex(0x86bde8)},
  }};
  return palettes[static_cast<std::size_t>(season % kSeasonCount)];
}

}  // namespace artgen
