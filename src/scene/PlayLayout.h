#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/Widgets.h"

// Where the hand, the played-cards row, the scoring display and the shop sit on the canvas, shared
// by their builders. Canvas points are measured from the bottom-left corner, y up.
namespace scene::play_layout {

// A canvas point as a position measured from the canvas centre, which is where kit::Place measures.
constexpr platform::Vec2 FromCentre(platform::Vec2 canvasPoint) {
  return {canvasPoint.x - platform::Canvas::kWidth / 2, canvasPoint.y - platform::Canvas::kHeight / 2};
}

// The hand's computed slots run from x 300 over 1070 and the played row from x 100 over 900, both
// measured from the hand area's origin, so the area is drawn smaller and a little left of the
// canvas edge: six hand cards and six played cards then fit in the 1080 width.
constexpr float kHandScale = 0.85f;
constexpr platform::Vec2 kHandOrigin{-9, 460};  // canvas point of the hand area's origin
// The hand area's coordinates of a canvas point: where discarded and scored cards fly.
constexpr platform::Vec2 HandPoint(platform::Vec2 canvasPoint) {
  return {(canvasPoint.x - kHandOrigin.x) / kHandScale, (canvasPoint.y - kHandOrigin.y) / kHandScale};
}
constexpr float kPlayedRowY = kHandOrigin.y + 950 * kHandScale;  // canvas y of the played row

constexpr platform::Vec2 kShopCentre{540, 1170};  // the shop's display row runs through it
constexpr float kScoringY = 1480;                 // the scoring display, under the score panel
// Played and discarded cards leave the table past the right edge, at the draw pile's height. They
// stay children of the hand area until the level ends, so they lie to the right of every hand card.
constexpr platform::Vec2 kOffTable{1260, 700};

constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
constexpr platform::Color kRed{0.93f, 0.45f, 0.38f, 1};
constexpr platform::Color kBlue{0.55f, 0.78f, 0.98f, 1};
constexpr platform::Color kShade{0.08f, 0.1f, 0.12f, 0.8f};

}  // namespace scene::play_layout
