#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Geometry.h"

// The look the level panels and popups share: a framed panel that hides what lies under it, and the
// palette of their texts.
namespace scene::look {

inline constexpr platform::Color kGold{0.98f, 0.84f, 0.45f, 1};
inline constexpr platform::Color kCream{0.96f, 0.93f, 0.85f, 1};
inline constexpr platform::Color kRed{0.93f, 0.45f, 0.38f, 1};

// A framed panel under `parent` at `position` (from the parent's centre), `size` wide and high.
platform::GameObject& SolidPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 size);

}  // namespace scene::look
