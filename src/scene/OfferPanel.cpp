/*
 * Makes the rectangle an offer is dealt in and gives the anchor that places children from its
 * pivot.
 */
#include "scene/OfferPanel.h"

#include "platform/ui/RectTransform.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {

platform::GameObject& OfferPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 localSize) {
  platform::GameObject& panel = kit::Place(parent, std::move(name), position, localSize);
  // kOfferMiddle is about -43.3, so a localSize.x of 1000 puts the pivot at about 0.457 of the
  // width.
  panel.rect().pivot = {0.5f + play_layout::kOfferMiddle / localSize.x, 0.5f};
  panel.rect().localScale = {play_layout::kOfferScale, play_layout::kOfferScale, 1};
  return panel;
}

platform::Vec2 OfferAnchor(const platform::GameObject& panel) {
  return {panel.rect().pivot.x, 0.5f};
}

}  // namespace scene
