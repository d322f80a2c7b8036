/*
 * Paints one of four season emblems onto a canvas. The entry point picks a palette and an emblem
 * from the season number; the emblem builds distance shapes in proportion to its radius `r` and
 * passes them to Draw with solid colours. Later Draw calls land on top of earlier ones, so their
 * order is the layering from back to front. Angles follow the downward y axis, so -kPi / 2 points
 * straight up.
 */
#include "motifs.h"

#include <numbers>

#include "palette.h"

namespace artgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draw visits hardly anything beyond this box, so a shape reaching further is cropped. The 2
// pixels of margin leave room for the soft edge, which extends half a pixel past the outline.
Box Around(Vec2 c, float r) {
  return {c.x - r - 2, c.y - r - 2, c.x + r + 2, c.y + r + 2};
}

void Blossom(Canvas& canvas, Vec2 c, float r, const SeasonPalette& pal, float opacity) {
  Sdf petals = Empty();
  for (int i = 0; i < 5; ++i) {
    const float angle = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
    // A round petal: a circle pushed outwards, slightly notched by the next one's overlap.
    petals = Union(petals, Circle(c + Polar(r * 0.52f, angle), r * 0.42f));
  }
  Draw(canvas, Around(c, r), petals, Solid(WithAlpha(pal.accent, opacity)));
  // Stroking the union rather than each petal keeps the line off the overlaps: where one petal's
  // edge runs inside its neighbour, the neighbour's deeper distance wins the minimum.
  Draw(canvas, Around(c, r), InnerStroke(petals, r * 0.07f),
       Solid(WithAlpha(Mix(pal.accent, pal.dark, 0.35f), opacity * 0.8f)));
  Sdf stamens = Empty();
  for (int i = 0; i < 5; ++i) {
    // The extra kPi / 5 is half the petal spacing, which puts each stamen between two petals.
    const float angle = -kPi / 2 + kPi / 5 + static_cast<float>(i) * 2 * kPi / 5;
    stamens = Union(stamens, Segment(c, c + Polar(r * 0.36f, angle), r * 0.06f));
    stamens = Union(stamens, Circle(c + Polar(r * 0.38f, angle), r * 0.07f));
  }
  Draw(canvas, Around(c, r), stamens, Solid(WithAlpha(Hex(0xc2762c), opacity)));
  // The petals begin 0.52 - 0.42 = 0.10 r from the centre and leave a small gap there, which this
  // 0.16 r disc covers.
  Draw(canvas, Around(c, r), Circle(c, r * 0.16f), Solid(WithAlpha(Hex(0xf4cf4a), opacity)));
}

void Sun(Canvas& canvas, Vec2 c, float r, const SeasonPalette& pal, float opacity) {
  Sdf rays = Empty();
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 2 * kPi / 12;
    const float outer = (i % 2 == 0) ? r * 0.95f : r * 0.8f;
    // Round ends add half the width: a long ray reaches 0.95 + 0.05 = 1.0 r, and its inner end at
    // 0.57 r stays clear of the ring, which ends at 0.52 r.
    rays = Union(rays, Segment(c + Polar(r * 0.62f, angle), c + Polar(outer, angle), r * 0.1f));
  }
  Draw(canvas, Around(c, r), rays, Solid(WithAlpha(pal.main, opacity)));
  Draw(canvas, Around(c, r), Circle(c, r * 0.48f), Solid(WithAlpha(pal.accent, opacity)));
  Draw(canvas, Around(c, r), Ring(c, r * 0.48f, r * 0.08f), Solid(WithAlpha(pal.main, opacity)));
}

void Leaves(Canvas& canvas, Vec2 c, float r, const SeasonPalette& pal, float opacity) {
  struct Leaf {
    float angle;
    Rgba colour;
  };
  const Leaf leaves[] = {{-0.55f, pal.accent}, {0.55f, pal.main}};
  const Vec2 stemFoot = c + Vec2{0, r * 0.9f};
  for (const Leaf& leaf : leaves) {
    // Each leaf grows up and outwards from a shared stem at the bottom.
    const Vec2 dir = Rotate({0, -1}, leaf.angle);
    const Vec2 centre = stemFoot + dir * (r * 0.95f);
    const float turn = leaf.angle + kPi;  // the vesica points along +y; turn it to `dir`
    // The leaf's far tip lies 0.95 + 0.75 = 1.7 r from the stem's foot, about 1.05 r from `c`, so
    // the box is widened to 1.2 r.
    Draw(canvas, Around(c, r * 1.2f), Vesica(centre, r * 1.5f, r * 0.72f, turn),
         Solid(WithAlpha(leaf.colour, opacity)));
    const Vec2 tip = centre + dir * (r * 0.62f);
    const Vec2 base = centre - dir * (r * 0.72f);
    Sdf veins = Segment(base, tip, r * 0.06f);
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 2; ++k) {
        const Vec2 from = centre + dir * (r * (-0.2f + 0.38f * static_cast<float>(k)));
        const Vec2 out = Rotate(dir, static_cast<float>(side) * 0.9f) * (r * 0.28f);
        veins = Union(veins, Segment(from, from + out, r * 0.045f));
      }
    }
    Draw(canvas, Around(c, r * 1.2f), veins,
         Solid(WithAlpha(Mix(leaf.colour, Hex(0xfff6dc), 0.55f), opacity)));
  }
  Draw(canvas, Around(c, r * 1.2f), Segment(stemFoot, stemFoot + Vec2{0, -r * 0.35f}, r * 0.08f),
       Solid(WithAlpha(pal.dark, opacity)));
}

void Snowflake(Canvas& canvas, Vec2 c, float r, const SeasonPalette& pal, float opacity) {
  Sdf flake = Circle(c, r * 0.12f);
  for (int i = 0; i < 6; ++i) {
    const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 3;
    // Arms and branches join one union, so a pixel under several of them is blended once and a
    // translucent flake shows no heavier joints.
    flake = Union(flake, Segment(c, c + Polar(r * 0.95f, angle), r * 0.085f));
    for (float along : {0.45f, 0.7f}) {
      const Vec2 from = c + Polar(r * along, angle);
      const float branch = r * (along < 0.5f ? 0.3f : 0.22f);
      flake = Union(flake, Segment(from, from + Polar(branch, angle + kPi / 4), r * 0.07f));
      flake = Union(flake, Segment(from, from + Polar(branch, angle - kPi / 4), r * 0.07f));
    }
  }
  Draw(canvas, Around(c, r), flake, Solid(WithAlpha(pal.main, opacity)));
  Draw(canvas, Around(c, r), Circle(c, r * 0.07f), Solid(WithAlpha(pal.light, opacity)));
}

}  // namespace

// Seasons repeat every four, so 6 draws the leaves of 2. `season` must not be negative, because
// PaletteFor turns the same remainder into an array index.
void DrawSeasonMotif(Canvas& canvas, int season, Vec2 centre, float radius, float opacity) {
  const SeasonPalette& pal = PaletteFor(season);
  switch (season % kSeasonCount) {
    case 0:
      Blossom(canvas, centre, radius, pal, opacity);
      break;
    case 1:
      Sun(canvas, centre, radius, pal, opacity);
      break;
    case 2:
      Leaves(canvas, centre, radius, pal, opacity);
      break;
    default:
      Snowflake(canvas, centre, radius, pal, opacity);
      break;
  }
}

}  // namespace artgen
