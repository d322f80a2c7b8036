#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

class JiesuanLoss;

// The quit confirmation the lost-game panel opens. It waits off the left edge and slides right.
class GonggongTanchuang : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> ggtf;  // the popup's own rectangle, taken when it is created
  platform::Handle<::JiesuanLoss> JiesuanLoss;     // the panel that owns the popup
  platform::Handle<platform::Button> Queding;      // confirm
  platform::Handle<platform::Button> Quxiao;       // cancel
  float dHeight = 0;                               // 1120 once created

  void MovePanel();
  // Whether its answers act: the popup is in (its offset negative) and the game at rest, so that a
  // second press as the popup slides out does not bring it back.
  bool CanAnswer() const;
  // Confirm: the lost-game panel's quit action slides the popup back out; the scene then quits.
  void OnClickQueding();
  // Cancel: slides the popup back out.
  void OnClickQuxiao();

  void Describe(nlohmann::json& fields) const override;

 protected:
  // Taken at creation, not at the first frame, so that a press that comes before it slides the popup.
  void Awake() override;
};
