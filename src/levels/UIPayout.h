#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// The cash-out panel: turns the plays left into money. It waits 700 below its shown place; each
// opening adds the plays then left to a running amount, and each cash-out pays the whole amount.
class UIPayout : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;      // taken when the panel is created
  platform::Handle<platform::GameObject> timesPanel;  // the plays left and the amount; hidden at first
  platform::Handle<platform::Text> payMoney;          // "提现:$N"
  platform::Handle<platform::Text> money;             // one "$" per play left
  int32_t money_value = 0;                            // the running amount; only grows
  float height = 700;                                 // vertical offset; its sign flips every slide
  // Covers the canvas under the panel. Its slide is up and down, so, unlike the other panels' shades,
  // it cannot lie off the canvas at rest: it is shown from the moment the panel starts to open until
  // the panel is back at rest.
  platform::Handle<platform::GameObject> shade;

  // Slides the panel up (then fills it) or down (then clears the played cards and asks for Shop).
  void SwitchSettle();
  void ShowLeftTimes();
  // Whether the panel is up, or on its way up or down.
  bool IsUp() const { return height < 0; }
  // Whether the cash-out button acts: the panel is up, the game at rest and the shop open. Its button
  // stays shown once the panel has first opened, down or up; a cash-out with the panel down would pay
  // again, and one outside the shop would clear a play's cards off the table under its scoring and
  // then request the shop's state in the middle of the level.
  bool CanCashOut() const;
  void OnClickCashout();
  void ToShopState();

  void Describe(nlohmann::json& fields) const override;

 protected:
  // At creation rather than at the first frame, so that an opening that comes before it slides the
  // panel and is not undone.
  void Awake() override;
  void Update(float deltaTime) override;

 private:
  platform::Vec2 rest_;  // where the scene puts the panel: down
};
