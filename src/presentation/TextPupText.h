#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {
class Text;
}

// A short message to the player that shows for a few seconds. A new message replaces the one shown
// and gets its own full time: an earlier message's time running out does not hide it.
class TextPupText : public platform::Component {
 public:
  platform::Handle<platform::Text> popupText;  // its object is shown and hidden
  float displayTime = 3.5f;                    // seconds

  // Starts the timed display of `message` and returns at once.
  void ShowPopup(std::string message);
  platform::Routine Showing(std::string message);

  void Describe(nlohmann::json& fields) const override;

 private:
  uint64_t shown_ = 0;  // counts the messages; a routine hides only the one it showed
};
