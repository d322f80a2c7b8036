#include "app_icon.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Bilinear sample at (x, y) in pixel units, edges clamped; straight alpha mixed by coverage.
Rgba Sample(const Canvas& c, float x, float y) {
  x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(c.width() - 1));
  y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(c.height() - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, c.width() - 1), y1 = std::min(y0 + 1, c.height() - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  Rgba out{0, 0, 0, 0};
  auto add = [&](int px, int py, float w) {
    const Rgba& p = c.At(px, py);
    out.r += p.r * p.a * w, out.g += p.g * p.a * w, out.b += p.b * p.a * w, out.a += p.a * w;
  };
  add(x0, y0, (1 - fx) * (1 - fy));
  add(x1, y0, fx * (1 - fy));
  add(x0, y1, (1 - fx) * fy);
  add(x1, y1, fx * fy);
  if (out.a > 0) out.r /= out.a, out.g /= out.a, out.b /= out.a;
  return out;
}

}  // namespace

Canvas AppIcon(const Canvas& cardBack, const Canvas& table, int size) {
  Canvas icon(size, size);
  icon.Fill(table.At(table.width() / 2, table.height() / 2));
  // The card takes two thirds of the height: the safe zone of a masked icon is the inner 80%.
  const float scale = static_cast<float>(size) * 2 / 3 / static_cast<float>(cardBack.height());
  const float w = static_cast<float>(cardBack.width()) * scale,
              h = static_cast<float>(cardBack.height()) * scale;
  const float left = (static_cast<float>(size) - w) / 2, top = (static_cast<float>(size) - h) / 2;
  // Four samples a pixel, averaged with their alpha: the card is shrunk several times over.
  for (int y = static_cast<int>(top); y < static_cast<int>(std::ceil(top + h)); ++y)
    for (int x = static_cast<int>(left); x < static_cast<int>(std::ceil(left + w)); ++x) {
      Rgba sum{0, 0, 0, 0};
      for (const float dy : {0.25f, 0.75f})
        for (const float dx : {0.25f, 0.75f}) {
          const float sx = static_cast<float>(x) + dx - left, sy = static_cast<float>(y) + dy - top;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          const Rgba c = Sample(cardBack, sx / scale, sy / scale);
          sum.r += c.r * c.a / 4, sum.g += c.g * c.a / 4, sum.b += c.b * c.a / 4, sum.a += c.a / 4;
        }
      if (sum.a <= 0) continue;
      icon.Blend(x, y, Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1}, sum.a);
    }
  return icon;
}

}  // namespace artgen
