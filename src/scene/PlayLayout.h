#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/Widgets.h"

// Where the table's areas sit on the canvas, shared by their builders. Canvas points are measured
// from the bottom-left corner, y up. From the top down: the score panel, the scoring display, the
// shop (while shopping) or the played row (while playing), the latest total and the draw pile, the
// hand, and the bar of hand buttons.
namespace scene::play_layout {

// A canvas point as a position measured from the canvas centre, which is where kit::Place measures.
constexpr platform::Vec2 FromCentre(platform::Vec2 canvasPoint) {
  return {canvasPoint.x - platform::Canvas::kWidth / 2, canvasPoint.y - platform::Canvas::kHeight / 2};
}

// Every card is made from one template at this size. The hand's six places lie 1070 / 6 apart, so
// a card may be a little narrower than that.
constexpr platform::Vec2 kCardSize{170, 238};

// The hand's computed places run from x 300 over 1070 and the played row's from x 100 over 900, both
// measured from the hand area's origin; together, with a card's width, they span 1262. Drawn at
// this scale that fills the canvas' width but for a small margin on each side.
constexpr float kHandScale = 0.84f;
constexpr float kPlayedRowHeight = 950;         // the played row's y in the hand area
constexpr platform::Vec2 kHandOrigin{-3, 420};  // canvas point of the hand area's origin
constexpr float kPlayedRowY = kHandOrigin.y + kPlayedRowHeight * kHandScale;  // canvas y of the played row
// The hand area's coordinates of a canvas point: where discarded and scored cards fly.
constexpr platform::Vec2 HandPoint(platform::Vec2 canvasPoint) {
  return {(canvasPoint.x - kHandOrigin.x) / kHandScale, (canvasPoint.y - kHandOrigin.y) / kHandScale};
}
// Played and discarded cards leave the table past the right edge, between the hand and the played
// row. They stay children of the hand area until the level ends, so they lie right of every hand card.
constexpr platform::Vec2 kOffTable{1260, 830};

// The shop's and the upgrade panel's three places lie at x -400, -43.3 and 313.3 from their
// rectangle's centre; the middle of the three is the offer's middle.
constexpr float kOfferMiddle = (-400.0f + (-400.0f + 2 * 1070.0f / 3)) / 2;
// Both offers are drawn larger than the hand, where a card is looked at before it is chosen.
constexpr float kOfferScale = 1.15f;
constexpr platform::Vec2 kShopCentre{540, 1200};  // canvas point of the shop's offer
constexpr platform::Vec2 kScoringCentre{540, 1605};
constexpr platform::Vec2 kScoringSize{1060, 230};
// The forecast's line: under the scoring display, between the shop's title and the cash-out button.
constexpr platform::Vec2 kForecastCentre{515, 1430};
constexpr platform::Vec2 kForecastSize{600, 56};
constexpr platform::Vec2 kScorePanelCentre{540, 1822};
constexpr platform::Vec2 kPileCentre{968, 715};
constexpr platform::Vec2 kPileSize{124, 174};

constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
constexpr platform::Color kRed{0.93f, 0.45f, 0.38f, 1};
constexpr platform::Color kGreen{0.55f, 0.9f, 0.5f, 1};
constexpr platform::Color kBlue{0.55f, 0.78f, 0.98f, 1};
constexpr platform::Color kShade{0.08f, 0.1f, 0.12f, 0.8f};

}  // namespace scene::play_layout
