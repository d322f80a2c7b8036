#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// The help panel over the main menu. It waits off the right edge and slides left.
class HelpPanel : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // the panel's own rectangle, taken when created
  platform::Handle<platform::Button> BackBtn;     // wired to OnClickClose in the scene
  float dHeight = 0;                              // 1070 once created

  // Slides the panel in, or back out. Virtual so that the menu's tests can stand in.
  virtual void MovePanel();
  // Whether the back button acts: the panel is in (its offset negative) and the game at rest, so
  // that a second press as it leaves does not bring it back.
  bool CanClose() const;
  void OnClickClose();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
