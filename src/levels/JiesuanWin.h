#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

class UIPanel;
class Jifen;

// The won-level settlement panel: the next level's target, and the way back to the shop. It waits
// off the left edge and slides right.
class JiesuanWin : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // the panel's own rectangle, taken when created
  int32_t NextJifen = 0;
  platform::Handle<platform::Text> NextJifenText;  // "下一关所需积分:N"
  platform::Handle<UIPanel> GetTotal;
  platform::Handle<Jifen> GetTargetScore;
  platform::Handle<platform::Button> NextButton;
  float dHeight = 0;  // 1130 once created

  // Virtual so that the flow's tests can stand in.
  virtual void JiesuanToJifen();
  virtual void MovePanel();
  // Whether the next button acts: the panel is in (its offset negative) and the game at rest. It
  // toggles the shop, so a press while the panel is out, or a second press as it leaves, would close
  // the shop again.
  bool CanNext() const;
  // Slides the panel out, reopens the shop and goes on to the next level.
  void OnClickNext();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
