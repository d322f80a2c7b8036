/*
 * Paints back to front on a transparent canvas: the gradient tile, its gold outline, one petal per
 * season in that season's main colour, then the ring over the petals. Lengths are multiples of u,
 * so proportions hold at any size.
 */
#include "icon_art.h"

#include <algorithm>
#include <numbers>

#include "palette.h"
#include "shapes.h"

namespace artgen {

Canvas Icon(int size) {
  Canvas canvas(size, size);
  canvas.Fill(Hex(0x000000, 0));
  const float s = static_cast<float>(size);
  const float u = s / 128.0f;  // drawn on a 128-unit grid
  const Rgba gold = Hex(0xe2bb63);
  const Sdf tile = RoundRect({2 * u, 2 * u, s - 2 * u, s - 2 * u}, 22 * u);
  Draw(canvas, tile, VerticalGradient(0, Hex(0x8e2434), s, Hex(0x5a1221)));
  // Outlines never thinner than a pixel, or the smallest sizes lose them.
  Draw(canvas, InnerStroke(tile, std::max(1.0f, 3 * u)), Solid(gold));

  const Vec2 c{s / 2, s / 2};
  const float pi = std::numbers::pi_v<float>;
  for (int season = 0; season < kSeasonCount; ++season) {
    // Quarter turns from -135 degrees set the petals on the diagonals: -135, -45, 45 and 135 for
    // seasons 0 to 3.
    const float angle = -pi * 0.75f + static_cast<float>(season) * pi / 2;
    const Vec2 at = c + Polar(24 * u, angle);
    const Sdf petal = Vesica(at, 36 * u, 21 * u, angle + pi / 2);
    Draw(canvas, petal, Solid(PaletteFor(season).main));
    if (size >= 32) Draw(canvas, InnerStroke(petal, 1.2f * u), Solid(gold));
  }
  Draw(canvas, Ring(c, 46 * u, std::max(1.0f, 3.5f * u)), Solid(gold));
  return canvas;
}

}  // namespace artgen
