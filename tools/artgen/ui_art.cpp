/*
 * Paints the interface pictures: a panel, two buttons, a table background and a plain white tile.
 * Panel and buttons stack rounded rectangles from back to front through Draw, while the table
 * computes each pixel directly and stores it with Set. Each function returns a finished canvas and
 * shares no state with the others.
 */
#include "ui_art.h"

#include <cmath>
#include <numbers>

#include "shapes.h"

namespace artgen {

namespace {

// `edge` colours both the lip under the face and the border around it.
struct ButtonColours {
  Rgba top;
  Rgba bottom;
  Rgba edge;
};

Canvas Button(const ButtonColours& colours) {
  constexpr float kW = 240;
  constexpr float kH = 96;
  constexpr float kRadius = 28;
  constexpr float kDepth = 6;  // the darker lip below the face makes it look pressable
  Canvas canvas(static_cast<int>(kW), static_cast<int>(kH));
  // Lip and face are both 88 pixels tall, with the lip 6 lower, so only its bottom strip shows
  // once the face covers it. The 1 pixel inset leaves room for soft edges.
  const Box lip{1, 1 + kDepth, kW - 1, kH - 1};
  const Box face{1, 1, kW - 1, kH - 1 - kDepth};
  Draw(canvas, RoundRect(lip, kRadius), Solid(colours.edge));
  const Sdf faceShape = RoundRect(face, kRadius);
  Draw(canvas, faceShape, VerticalGradient(face.y0, colours.top, face.y1, colours.bottom));
  // A soft gloss over the upper half.
  const Box gloss{10, 5, kW - 10, (face.y0 + face.y1) * 0.5f};
  // The gloss is 40 pixels tall, so radius 20 makes its ends full half circles.
  Draw(canvas, RoundRect(gloss, 20),
       VerticalGradient(gloss.y0, Hex(0xffffff, 0.32f), gloss.y1, Hex(0xffffff, 0.04f)));
  Draw(canvas, InnerStroke(faceShape, 2.0f), Solid(WithAlpha(colours.edge, 0.85f)));
  // This highlight starts 2 pixels inside the face, just where the border ends; taking the same 2
  // off the radius keeps the corners concentric.
  Draw(canvas, InnerStroke(RoundRect({3, 3, kW - 3, face.y1 - 2}, kRadius - 2), 1.0f),
       Solid(Hex(0xffffff, 0.25f)));
  return canvas;
}

}  // namespace

Canvas Panel() {
  constexpr float kSize = 256;
  Canvas canvas(static_cast<int>(kSize), static_cast<int>(kSize));
  const Box box{1, 1, kSize - 1, kSize - 1};
  const Sdf shape = RoundRect(box, 28);
  Draw(canvas, shape, VerticalGradient(0, Hex(0x23303a, 0.88f), kSize, Hex(0x141b22, 0.9f)));
  Draw(canvas, InnerStroke(shape, 2.0f), Solid(Hex(0xd9b46a, 0.75f)));
  // Inset by 5 from the outer box, with the radius cut from 28 to 23 to match.
  Draw(canvas, InnerStroke(RoundRect({6, 6, kSize - 6, kSize - 6}, 23), 1.0f), Solid(Hex(0xffffff, 0.10f)));
  return canvas;
}

Canvas WarmButton() {
  return Button({Hex(0xf8b54a), Hex(0xe0701f), Hex(0x9a3f0e)});
}

Canvas CoolButton() {
  return Button({Hex(0x5cc3cf), Hex(0x2b83a3), Hex(0x174a66)});
}

Canvas Table() {
  constexpr int kW = 1080;
  constexpr int kH = 1920;
  Canvas canvas(kW, kH);
  const Rgba centreColour = Hex(0x1f6552);
  const Rgba edgeColour = Hex(0x0a2b25);
  const float cx = kW * 0.5f;
  const float cy = kH * 0.46f;
  const float reach = std::hypot(cx, cy) * 1.05f;
  constexpr float kCell = 60.0f;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      // Scaling the vertical distance by 0.8 stretches the glow into a tall ellipse.
      const float t = std::hypot(px - cx, (py - cy) * 0.8f) / reach;
      // Few distinct colours keep the picture small: 48 shades of the glow times five textures.
      const float shade = std::round(std::clamp(t * t * 1.3f, 0.0f, 1.0f) * 47.0f) / 47.0f;
      Rgba c = Mix(centreColour, edgeColour, shade);
      // A faint woven twill gives the felt its texture without noise, which would not compress.
      const int twill = ((x + y) / 2 + (x - y + 4096) / 6) % 3;
      float lift = twill == 0 ? 0.012f : (twill == 1 ? -0.008f : 0.0f);
      // And a large, barely visible diamond lattice, drawn over the weave.
      const float u = (px + py) / std::numbers::sqrt2_v<float>;
      const float v = (px - py) / std::numbers::sqrt2_v<float>;
      // std::remainder measures to the nearest multiple, on either side of zero: 59 gives -1, so
      // the pixel is 1 from a line.
      const float line = std::min(std::abs(std::remainder(u, kCell)), std::abs(std::remainder(v, kCell)));
      if (line < 0.6f) {
        // The lattice replaces the weave's lift instead of adding to it, which holds the textures
        // to five values.
        lift = 0.035f;
      } else if (line < 1.2f) {
        lift = 0.018f;
      }
      c.r += lift;
      c.g += lift;
      c.b += lift;
      canvas.Set(x, y, c);
    }
  }
  return canvas;
}

Canvas White() {
  Canvas canvas(8, 8);
  canvas.Fill(Hex(0xffffff));
  return canvas;
}

}  // namespace artgen
