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

// A framed panel under `parent` at `position` (from the parent's centre), `size` wide and high. The
// panel's own rectangle carries no picture: its first children are an opaque "Plate" inside the
// border, which hides what lies beneath, and the frame, "Frame".
platform::GameObject& SolidPanel(platform::GameObject& parent, std::string name, platform::Vec2 position,
                                 platform::Vec2 size);

// Dims the whole canvas under `panel` and takes every tap that misses the panel, so nothing under
// an open panel can be pressed. The shade is the panel's first child and moves with it: `shown` is
// where the panel is shown, from the canvas centre, so the shade covers the canvas there and lies
// off it wherever the panel waits a slide to the side. For a panel without a picture of its own.
// Three canvases high, so that it still covers the canvas while a panel slides up or down by less
// than a canvas; such a panel, which waits below, hides it at rest.
platform::GameObject& AddShade(platform::GameObject& panel, platform::Vec2 shown);

}  // namespace scene::look
