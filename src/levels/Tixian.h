#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Widgets.h"

class UIPayout;
class Jifen;

// The shop's "提现" control, which opens the cash-out panel. Each opening adds the plays left to
// the panel's running amount and each cash-out pays all of it, so the control works once per level
// (it comes back when the level number next rises), only while the panel is down, and only while the
// game is at rest: the panel's follow-up steps hang on the tween's shared completion, so its own
// slide must be the next movement to finish. The scene makes Usable the control's rule, and greys
// it out while that says no.
class Tixian : public platform::Component {
 public:
  platform::Handle<UIPayout> payout;
  platform::Handle<Jifen> jifen;
  platform::Handle<platform::Button> button;  // the "提现" control
  int32_t usedInLevel = 0;                    // the level number it was last used in

  bool Usable() const;
  void OnClickTixian();

  void Describe(nlohmann::json& fields) const override;
};
