#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Geometry.h"

namespace platform {
class RectTransform;
}
class PokerTable;
class Poker;
class Qipaidui;
class Stack;
class TextPupText;
class UIPayout;

// The shop: up to three cards dealt from the draw pile, bought into the hand. The player can also
// pay to replace the offer, and ends shopping to play. Its object is shown exactly while it is open.
class Shangdian : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // shop cards are its children
  platform::Handle<Stack> stack;
  platform::Handle<PokerTable> pokerTable;
  platform::Handle<Qipaidui> qipaidui;
  int32_t ShangdianZhanshiCount = 0;  // cards on display; always the length of shangdianCards
  int32_t maxCount = 3;
  float leftLimit = -400;
  float range = 1070;
  float normalHeight = 0.14f;
  platform::Handle<TextPupText> shangdianText;
  bool isShopOpen = true;
  int32_t shuangxinNum = 1;  // the price of a fresh offer
  std::vector<platform::Handle<Poker>> shangdianCards;
  platform::Handle<UIPayout> payout;  // the cash-out panel, opened from the shop

  // Deals the display full from the draw pile. Virtual so that the flow's tests can stand in.
  virtual void DrawCards();
  void AddPoker(platform::Handle<Poker> poker);
  std::vector<platform::Vec2> GetPositions() const;
  // Checks the money (at least 3) and then the hand space before the card goes to the hand.
  // Virtual so that tests can stand in.
  virtual void BuyPoker(platform::Handle<Poker> poker);
  // Whether an empty hand can get a card with `money`: a purchase from the offer, or a fresh offer
  // and then a purchase.
  bool CanFillEmptyHand(int32_t money) const;
  // Returns the offer to the draw pile.
  void BackPaidui();
  // Pays for a fresh offer. Like the end of buying, only while the game is at rest: a refresh during
  // the deal would take back the cards the deal is moving, and a second one before the flow deals
  // would be paid for and never dealt.
  void OnClickShuangxin();
  // Closes the shop and goes over to play; not while the offer is still dealt, whose movement would
  // then end under the play's and take its completion, nor while the cash-out panel is up, whose
  // shade covers the button: the panel would stay up over the level, its cash-out out of reach.
  bool CanEndBuying() const;
  void OnClickEndBuy();
  // Opens a closed shop and closes an open one.
  void CloseIsShop();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
};
