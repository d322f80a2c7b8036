#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

class JiesuanLoss;
class PlayAds;

// The popup that offers a rewarded video after a lost game. The lost-game panel's restart button
// slides it in; confirm shows the video and slides it out, cancel only slides it out.
class GonggongTanchuang_isLook : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> ggtf;  // the popup's own rectangle, taken when it is created
  platform::Handle<::JiesuanLoss> JiesuanLoss;     // set in the scene; not read
  platform::Handle<PlayAds> ads;                   // set in the scene
  platform::Handle<platform::Button> Queding;      // confirm: watch the video
  platform::Handle<platform::Button> Quxiao;       // cancel
  float dHeight = 0;                               // 1120 once created

  // Whether its answers act: the popup is in (its offset negative) and the game at rest, so that a
  // second press as the popup slides out neither brings it back nor asks for a second video.
  bool CanAnswer() const;
  void OnClickQueding();
  void OnClickQuxiao();
  // Virtual so that the lost-game panel's tests can stand in.
  virtual void MovePanel();

  void Describe(nlohmann::json& fields) const override;

 protected:
  // Taken at creation, not at the first frame, so that a press that comes before it slides the popup.
  void Awake() override;
};
