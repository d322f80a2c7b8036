/*
 * Turns a direction and a signed offset into one tween movement, then flips the sign for the way
 * back.
 */
#include "presentation/SlidingPanel.h"

#include "flow/State.h"
#include "presentation/Tools.h"

namespace {

platform::Vec2 Along(SlideDirection direction) {
  switch (direction) {
    case SlideDirection::Left:
      return {-1, 0};
    case SlideDirection::Right:
      return {1, 0};
    case SlideDirection::Up:
      return {0, 1};
  }
  return {};
}

}  // namespace

void SlidePanel(const platform::Handle<platform::RectTransform>& rect, SlideDirection direction,
                float& offset, int steps) {
  const platform::Vec2 from = rect->anchoredPosition;
  // From x = 1070, Left with offset 1070 targets 0; the next call, with -1070, targets 1070.
  Tools::Instance()->Move(rect, from + Along(direction) * offset, steps, State::None);
  offset = -offset;
}
