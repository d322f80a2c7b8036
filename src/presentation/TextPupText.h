#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {
class Text;
}

// A short message to the player that shows for a few seconds. Every call runs a routine of its own
// and none is cancelled, so an earlier routine may hide a later message early.
class TextPupText : public platform::Component {
 public:
  platform::Handle<platform::Text> popupText;  // its object is shown and hidden
  float displayTime = 3.5f;                    // seconds

  // Starts the timed display of `message` and returns at once.
  void ShowPopup(std::string message);
  platform::Routine Showing(std::string message);

  void Describe(nlohmann::json& fields) const override;
};
