/*
 * Paints the faces and the back of the cards, layer over layer, on a fresh Canvas. Shapes are
 * distance functions, negative inside, paired with a function or constant for the colour; text
 * goes on through the TextPainter the caller passes in. Later layers cover earlier ones, so the
 * order of the calls is part of the design. The face and the petals on the back take their colours
 * from the same season palettes.
 */
#include "card_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "motifs.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr float kW = static_cast<float>(kCardWidth);
constexpr float kH = static_cast<float>(kCardHeight);
constexpr float kCorner = 14.0f;
// The outline runs half a pixel inside the canvas: 0.5 to 149.5 across and 0.5 to 209.5 down.
const Box kCardBox{0.5f, 0.5f, kW - 0.5f, kH - 0.5f};

// The paper fills the whole card shape, so this has to come before the rest of the face.
void DrawFaceFrame(Canvas& canvas, const SeasonPalette& pal) {
  const Sdf card = RoundRect(kCardBox, kCorner);
  Draw(canvas, card, VerticalGradient(0, Hex(0xfffdf6), kH, pal.paper));
  Draw(canvas, InnerStroke(card, 2.5f), Solid(pal.main));
  const Box inner{7.5f, 7.5f, kW - 7.5f, kH - 7.5f};
  Draw(canvas, InnerStroke(RoundRect(inner, 8.0f), 1.0f), Solid(WithAlpha(pal.main, 0.45f)));
}

void DrawIndex(Canvas& canvas, TextPainter& text, const SeasonPalette& pal, int suit, int value,
               bool upsideDown) {
  // The bottom-right index is the top-left one turned half a circle, as on a printed card.
  auto at = [upsideDown](Vec2 p) { return upsideDown ? Vec2{kW - p.x, kH - p.y} : p; };
  const std::string rank = std::to_string(value);
  // Two-digit ranks, 10 to 14, are set smaller than single digits. On a 150 by 210 card the turned
  // copy of (24, 26) lands at (126, 184).
  text.DrawCentred(canvas, rank, at({24, 26}), pal.dark,
                   {.size = value >= 10 ? 22 : 25, .bold = true, .upsideDown = upsideDown});
  text.DrawCentred(canvas, SeasonName(suit), at({24, 51}), pal.main,
                   {.size = 19, .bold = false, .upsideDown = upsideDown});
}

void DrawMedallion(Canvas& canvas, TextPainter& text, const SeasonPalette& pal, int value) {
  const Vec2 c{kW / 2, kH / 2};
  // Paler in the middle, as if lit, so the name stands out.
  Draw(canvas, Circle(c, 41), [&pal, c](Vec2 p) {
    // At the centre the colour is 60 % of the way from the light tone to white; it reaches the
    // plain light tone at radius 41. The min keeps it there for edge pixels slightly further out.
    return Mix(Mix(pal.light, Hex(0xffffff), 0.6f), pal.light, std::min(1.0f, Length(p - c) / 41));
  });
  Draw(canvas, Ring(c, 41, 2.5f), Solid(pal.main));
  Draw(canvas, Ring(c, 47, 1.0f), Solid(WithAlpha(pal.main, 0.5f)));
  for (int i = 0; i < 4; ++i) {
    // Small diamonds at the ring's four quarters tie it to the frame.
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 2;
    // Each diamond sits on the outer ring of radius 47 and is turned a quarter further than its
    // own direction from the centre.
    Draw(canvas, Vesica(c + Polar(47, angle), 9, 5, angle + std::numbers::pi_v<float> / 2), Solid(pal.main));
  }
  // The pale outlined pass goes first; the dark pass at the same place and size then leaves just a
  // light rim around the strokes.
  text.DrawCentred(canvas, AnimalName(value), c, WithAlpha(Hex(0xffffff), 0.9f),
                   {.size = 54, .bold = true, .outline = 2});
  text.DrawCentred(canvas, AnimalName(value), c, pal.dark, {.size = 54, .bold = true});
}

}  // namespace

// Suits from 4 up wrap around, so 5 gives 夏. The suit must not be negative, because % keeps the
// sign and the cast would make a huge index.
std::string SeasonName(int suit) {
  static const std::array<const char*, 4> names{"春", "夏", "秋", "冬"};
  return names[static_cast<std::size_t>(suit % 4)];
}

std::string AnimalName(int value) {
  // Indexed directly by rank: 2 is 鼠 and 14 is 猫. Entries 0 and 1 lie below kLowestValue and
  // repeat the cat, which is also what 15 wraps to. As with suits, the value must not be negative.
  static const std::array<const char*, 15> names{"猫", "猫", "鼠", "牛", "虎", "兔", "龙", "蛇",
                                                 "马", "羊", "猴", "鸡", "狗", "猪", "猫"};
  return names[static_cast<std::size_t>(value % 15)];
}

// Has to keep up with the two name tables above, the digits of the ranks and the 季 on the back.
// main picks the font by this set, so a character drawn but not listed here would go unchecked.
std::u32string CardCharacters() {
  return U"春夏秋冬鼠牛虎兔龙蛇马羊猴鸡狗猪猫四季0123456789";
}

Canvas CardFace(TextPainter& text, int suit, int value) {
  Canvas canvas(kCardWidth, kCardHeight);
  const SeasonPalette& pal = PaletteFor(suit);
  DrawFaceFrame(canvas, pal);
  // The motifs take the top right (124, 30) and bottom left (26, 180), the two corners the indexes
  // leave free.
  DrawSeasonMotif(canvas, suit, {kW - 26, 30}, 14);
  DrawSeasonMotif(canvas, suit, {26, kH - 30}, 14);
  DrawIndex(canvas, text, pal, suit, value, false);
  DrawIndex(canvas, text, pal, suit, value, true);
  DrawMedallion(canvas, text, pal, value);
  return canvas;
}

Canvas CardBack(TextPainter& text) {
  Canvas canvas(kCardWidth, kCardHeight);
  const Rgba gold = Hex(0xe2bb63);
  const Sdf card = RoundRect(kCardBox, kCorner);
  Draw(canvas, card, VerticalGradient(0, Hex(0x8e2434), kH, Hex(0x5a1221)));

  // A diamond lattice with a dot at every crossing, kept inside an inner frame.
  const Box field{10, 10, kW - 10, kH - 10};
  const Sdf fieldShape = RoundRect(field, 7);
  constexpr float kSpacing = 15.0f;
  // u and v measure along the two diagonals. The remainder gives the signed distance to the
  // nearest multiple of 15, so u = 29 is 1 away from the line at 30. The smaller of du and dv
  // picks the nearer line, subtracting 0.55 makes it 1.1 wide, and the max with fieldShape cuts
  // off what lies outside the inner field.
  const Sdf lattice = [&fieldShape](Vec2 p) {
    const float u = (p.x + p.y) / std::numbers::sqrt2_v<float>;
    const float v = (p.x - p.y) / std::numbers::sqrt2_v<float>;
    const float du = std::abs(std::remainder(u, kSpacing));
    const float dv = std::abs(std::remainder(v, kSpacing));
    return std::max(std::min(du, dv) - 0.55f, fieldShape(p));
  };
  Draw(canvas, lattice, Solid(WithAlpha(gold, 0.35f)));
  const Sdf dots = [&fieldShape](Vec2 p) {
    // The dots repeat every 15·√2, about 21.2, across and down. Counting from the card's middle
    // keeps their pattern symmetric about it.
    const float s = kSpacing * std::numbers::sqrt2_v<float>;
    const float cx = std::remainder(p.x - kW / 2, s);
    const float cy = std::remainder(p.y - kH / 2, s);
    return std::max(Length({cx, cy}) - 1.6f, fieldShape(p));
  };
  Draw(canvas, dots, Solid(WithAlpha(gold, 0.7f)));
  Draw(canvas, InnerStroke(fieldShape, 1.2f), Solid(gold));
  Draw(canvas, InnerStroke(card, 3.0f), Solid(gold));
  Draw(canvas, InnerStroke(RoundRect({4, 4, kW - 4, kH - 4}, 11), 1.0f), Solid(WithAlpha(gold, 0.6f)));

  // The emblem: the four seasons as four petals around the name of the game.
  const Vec2 c{kW / 2, kH / 2};
  Draw(canvas, Circle(c, 42), Solid(Hex(0x4a0e1a)));
  for (int season = 0; season < 4; ++season) {
    // The angles are -135, -45, 45 and 135 degrees, so the petals lie on the diagonals.
    const float angle =
        -std::numbers::pi_v<float> * 0.75f + static_cast<float>(season) * std::numbers::pi_v<float> / 2;
    const Vec2 at = c + Polar(24, angle);
    Draw(canvas, Vesica(at, 30, 17, angle + std::numbers::pi_v<float> / 2), Solid(PaletteFor(season).main));
    Draw(canvas, InnerStroke(Vesica(at, 30, 17, angle + std::numbers::pi_v<float> / 2), 1.2f), Solid(gold));
  }
  Draw(canvas, Ring(c, 42, 2.5f), Solid(gold));
  Draw(canvas, Ring(c, 47, 1.0f), Solid(WithAlpha(gold, 0.7f)));
  // Drawn after the petals, this covers whatever they put within 15 of the centre and gives the
  // character a plain ground.
  Draw(canvas, Circle(c, 15), Solid(Hex(0x4a0e1a)));
  Draw(canvas, Ring(c, 15, 1.5f), Solid(gold));
  text.DrawCentred(canvas, "季", c, gold, {.size = 19, .bold = true});
  return canvas;
}

}  // namespace artgen
