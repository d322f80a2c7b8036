#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"

// The way a sliding panel travels while its offset is positive.
enum class SlideDirection { Left, Right, Up };

// The panels' slides take this many steps unless they say otherwise.
inline constexpr int kSlideSteps = 10;

// The one slide every sliding panel makes: from where `rect` stands now, by `offset` along
// `direction`, in `steps` steps through the tween with no flow request; then the offset changes sign,
// so the same call brings the panel back next time. Returns at once; the slide runs over the next
// frames. An unset rectangle or a missing tween stops it with the offset unchanged.
void SlidePanel(const platform::Handle<platform::RectTransform>& rect, SlideDirection direction,
                float& offset, int steps = kSlideSteps);
