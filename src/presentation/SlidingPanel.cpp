#include "presentation/SlidingPanel.h"

#include "flow/State.h"
#include "presentation/Tools.h"

void SlidePanel(const platform::Handle<platform::RectTransform>& rect, SlideDirection direction,
                float& offset) {
  const platform::Vec2 from = rect->anchoredPosition;
  const platform::Vec2 along{direction == SlideDirection::Right ? 1.0f : -1.0f, 0};
  Tools::Instance()->Move(rect, from + along * offset, kSlideSteps, State::None);
  offset = -offset;
}
