#include "levels/Shangdian.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "levels/UIPayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/TextPupText.h"

namespace {

constexpr int32_t kLeastMoneyToBuy = 3;  // checked against this, not against the card's price
constexpr int32_t kFullHand = 6;
constexpr int32_t kLowPile = 4;  // below this a refresh pours the discard pile back first
constexpr int32_t kLittleMoney = 3;

constexpr const char* kNoMoney = "余额不足！";
constexpr const char* kHandFull = "手牌已满6张，可点击手牌进行售卖腾出位置";
constexpr const char* kNeedHandCard = "至少需要一张手牌！";

}  // namespace

// Taken this early as well: the draw pile takes the shop's rectangle as the parent of dealt cards
// when it starts, which may come before the shop's own start.
void Shangdian::Awake() {
  rtf = rect().handle<platform::RectTransform>();
}

void Shangdian::Start() {
  ShangdianZhanshiCount = 0;
  maxCount = 3;
  leftLimit = -400;
  range = 1070;
  normalHeight = 0.14f;
  rtf = rect().handle<platform::RectTransform>();
  pokerTable = FlowManager::Instance()->cardTable;
  shangdianCards.clear();
  shuangxinNum = 1;
}

void Shangdian::DrawCards() {
  stack->DealCards(maxCount - ShangdianZhanshiCount);
}

void Shangdian::AddPoker(platform::Handle<Poker> poker) {
  shangdianCards.push_back(poker);
  ShangdianZhanshiCount += 1;
  poker->IsInShop(true);
}

std::vector<platform::Vec2> Shangdian::GetPositions() const {
  std::vector<platform::Vec2> positions;
  const float step = range / static_cast<float>(shangdianCards.size());
  for (size_t i = 0; i < shangdianCards.size(); ++i)
    positions.push_back({step * static_cast<float>(i) + leftLimit, normalHeight});
  return positions;
}

void Shangdian::BuyPoker(platform::Handle<Poker> poker) {
  const auto panel = UIPanel::Instance();
  if (panel->money_value < kLeastMoneyToBuy) {
    shangdianText->ShowPopup(kNoMoney);
    return;
  }
  if (pokerTable->havingCount >= kFullHand) {
    shangdianText->ShowPopup(kHandFull);
    return;
  }
  const auto it = std::find(shangdianCards.begin(), shangdianCards.end(), poker);
  if (it == shangdianCards.end()) return;
  world().Destroy(poker->gameObject());
  // The hand makes a card of its own from a copy of the record.
  pokerTable->AddPoker(poker);
  panel->ChangeMoney(-poker->buyPrice);
  shangdianCards.erase(it);
  ShangdianZhanshiCount -= 1;
}

bool Shangdian::CanFillEmptyHand(int32_t money) const {
  return (money >= kLeastMoneyToBuy && !shangdianCards.empty()) || money - shuangxinNum >= kLeastMoneyToBuy;
}

void Shangdian::BackPaidui() {
  for (const auto& card : shangdianCards) {
    card->info.level = card->level;
    stack->RandomInsert(card->info);
    world().Destroy(card->gameObject());
  }
  ShangdianZhanshiCount = 0;
  shangdianCards.clear();
}

void Shangdian::OnClickShuangxin() {
  const auto panel = UIPanel::Instance();
  if (panel->money_value < shuangxinNum) {
    shangdianText->ShowPopup(kNoMoney);
    return;
  }
  if (stack->stackCount < kLowPile) {
    // A low pile takes the discards back; the empty-hand check does not apply then.
    BackPaidui();
    qipaidui->DiscardQipaidui();
  } else {
    if (panel->money_value <= kLittleMoney && pokerTable->havingCount == 0) {
      shangdianText->ShowPopup(kNeedHandCard);
      return;
    }
    BackPaidui();
  }
  // The flow shuffles and deals three fresh cards on its next step.
  FlowManager::Instance()->SwitchState(State::Shangdian);
  panel->ChangeMoney(-shuangxinNum);
  PlayButtonClick();
}

bool Shangdian::CanEndBuying() const {
  return AtRest() && !(payout && payout->IsUp());
}

void Shangdian::OnClickEndBuy() {
  if (pokerTable->havingCount == 0) {
    shangdianText->ShowPopup(kNeedHandCard);
    return;
  }
  CloseIsShop();
  FlowManager::Instance()->SwitchState(State::Play);
  pokerTable->ChupaiButton->gameObject().SetActive(true);
  PlayButtonClick();
}

void Shangdian::CloseIsShop() {
  isShopOpen = !isShopOpen;
  gameObject().SetActive(isShopOpen);
  // A hand card is sold only here: a selected card's sell button goes and comes with the shop.
  for (const auto& card : pokerTable->handCards)
    if (card) card->ButtonSell->SetActive(isShopOpen && card->isSelected);
}

void Shangdian::Describe(nlohmann::json& fields) const {
  nlohmann::json cards = nlohmann::json::array();
  for (const auto& handle : shangdianCards)
    if (const Poker* card = handle.get())
      cards.push_back({{"path", card->gameObject().Path()},
                       {"suit", card->info.suit},
                       {"value", card->info.value},
                       {"buyPrice", card->buyPrice}});
  fields["shangdianCards"] = std::move(cards);
  fields["ShangdianZhanshiCount"] = ShangdianZhanshiCount;
  fields["isShopOpen"] = isShopOpen;
}
