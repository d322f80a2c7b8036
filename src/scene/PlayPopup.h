#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"

namespace platform {
class GameObject;
}
class TextPupText;

namespace scene {

// A timed popup on the canvas at `canvasPoint`: the message's label, hidden until shown.
// It hangs under the canvas, not under its area, so an area that hides does not cut a message off
// and leave it standing.
platform::Handle<TextPupText> BuildPopup(platform::GameObject& canvas, const char* name,
                                         platform::Vec2 canvasPoint);

}  // namespace scene
