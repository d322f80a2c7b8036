#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Geometry.h"

// The shop and the upgrade panel deal their three cards to places measured from their rectangle's
// centre, and those places are not centred on it. An offer panel's pivot lies at the places'
// middle instead, so the panel's position is where the offer is centred, and the panel's own
// children are placed from that middle too (with OfferAnchor).
namespace scene {

// A rectangle `localSize` big before it is drawn at play_layout::kOfferScale, whose pivot is the
// middle of the three offer places, at `position` from the parent's centre.
platform::GameObject& OfferPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 localSize);

// The anchor that measures a child of an offer panel from the offer's middle.
platform::Vec2 OfferAnchor(const platform::GameObject& panel);

}  // namespace scene
