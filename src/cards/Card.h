#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// The look and feel every card shares: face and back, selection (a selected card stands raised),
// the info box shown while hovered, and a short pulse.
class Card : public platform::Component,
             public platform::IPointerClickHandler,
             public platform::IPointerEnterHandler,
             public platform::IPointerExitHandler {
 public:
  platform::Handle<platform::Image> Icon;      // the face; the card's own image
  platform::Handle<platform::Image> IconBack;  // drawn over the face while the card lies face down
  platform::Handle<platform::RectTransform> rtf;
  platform::Handle<platform::GameObject> Info;  // shown only while the pointer is over the card
  platform::Handle<platform::Text> Name;
  int nameFontSize = 34;  // the name's size, made smaller for a long one
  platform::Handle<platform::Text> description;
  bool isSelected = false;
  float moveDis = 0;  // how far a selected card stands raised

  // Selects or deselects the card, raising or lowering it by moveDis.
  void OnPointerClick(const platform::PointerEvent& e) override;
  void OnPointerEnter(const platform::PointerEvent&) override { MouseEnter(); }
  void OnPointerExit(const platform::PointerEvent&) override { MouseExit(); }

  // Shows the info box where there is room: above the card, or over the card's own face when a
  // label or heading lies above it. Read on every hover, so it follows panels that moved.
  void MouseEnter();
  void MouseExit();
  void PlayAnimation();
  // The pulse: a little larger for 0.1 s.
  platform::Routine Playing();

 protected:
  void Awake() override;

 private:
  // Whether the info box, where it stands now, covers any label shown outside it, or leaves the canvas.
  bool InfoCoversSomething() const;

  platform::Vec2 infoAbove_;  // where the template puts the box: above the card
};
