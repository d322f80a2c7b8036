#include "play/PokerTable.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>

#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "levels/Shangdian.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/HandEvaluation.h"
#include "play/SettleTable.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/TextPupText.h"
#include "presentation/Tools.h"

namespace {

constexpr int32_t kDiscardSteps = 10;
constexpr int32_t kSortSteps = 5;
constexpr int32_t kSeasonWeight = 100;  // lifts every season above all values of the one below

bool Holds(const std::vector<platform::Handle<Poker>>& cards, const platform::Handle<Poker>& card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

void PokerTable::Awake() {
  havingCount = 0;
  qiPaiCount = 0;
  maxCount = 6;
  leftLimit = 300;
  range = 1070;
  normalHeight = 0.14f;
  outHeight = 420;
  outPosition = UIPanel::Instance()->outPosition;
  if (stack) startPosition = stack->startPosition;
  rtf = rect().handle<platform::RectTransform>();
  handCards.clear();
  discard.clear();
  RefreshCount();
  if (ChupaiButton) ChupaiButton->gameObject().SetActive(false);
}

void PokerTable::RefreshCount() {
  // A hand without its label still keeps its count.
  if (PokerCount) PokerCount->text = std::to_string(havingCount) + "/" + std::to_string(maxCount);
}

void PokerTable::AddPoker(platform::Handle<Poker> poker) {
  platform::GameObject& object = world().Instantiate(stack->cardTemplate, &rtf->gameObject());
  const auto card = object.GetHandle<Poker>();
  if (!card->InitPoker(poker->info)) return;  // refused and destroyed: a value no table holds
  card->ReverseBack(false);
  handCards.push_back(card);
  havingCount += 1;
  RefreshCount();
  LayOut();
}

void PokerTable::SellPoker(platform::Handle<Poker> poker) {
  if (!UIPanel::Instance()->shangdian->isShopOpen) return;  // a press that came as the shop closed
  const auto it = std::find(handCards.begin(), handCards.end(), poker);
  if (it == handCards.end()) return;
  Poker& card = **it;
  if (handCards.size() == 1 && KeepsTheLastCards(UIPanel::Instance()->money_value + card.buyPrice - 1))
    return;
  UIPanel::Instance()->ChangeMoney(card.buyPrice - 1);
  qipaidui->qiPaiDui.push_back(card.info);
  qipaidui->qiPaiCount += 1;
  handCards.erase(it);
  world().Destroy(card.gameObject());
  havingCount -= 1;
  RefreshCount();
  LayOut();
  // The sold card may have been selected: the display and the next play go by what is left.
  UIPanel::Instance()->RefreshSuit(Suit::None);
}

bool PokerTable::TakesTaps() const {
  return AtRest();
}

bool PokerTable::CanAct() const {
  if (!TakesTaps()) return false;
  const auto& flow = FlowManager::Instance();
  if (!flow) return true;
  const Shangdian* shop = flow->shangdian.get();
  return (shop && shop->isShopOpen) || flow->state == State::Play;
}

void PokerTable::OnClickPlay() {
  const bool any = std::any_of(handCards.begin(), handCards.end(),
                               [](const platform::Handle<Poker>& c) { return c->isSelected; });
  if (!any) {
    shoupaiText->ShowPopup("至少需要出一张牌！");
    return;
  }
  std::vector<platform::Handle<Poker>> played;
  for (const auto& card : handCards) {
    if (!card->isSelected) continue;
    played.push_back(card);
    discard.push_back(card->rtf);
    havingCount -= 1;
    RefreshCount();
  }
  for (const auto& card : played) {
    settleTable->AddCard(card);
    RemoveFromHand(*card);
  }
  LayOut();
  // The hand type was judged on the last change of selection; the sequence scores with that.
  settleTable->PlayCards();
  ChupaiButton->gameObject().SetActive(false);
  PlayButtonClick();
}

void PokerTable::OnClickDiscard() {
  const bool whole =
      !handCards.empty() && std::all_of(handCards.begin(), handCards.end(),
                                        [](const platform::Handle<Poker>& c) { return c->isSelected; });
  if (whole && KeepsTheLastCards(UIPanel::Instance()->money_value)) return;
  if (!UIPanel::Instance()->CostDiscardTimes()) return;
  std::vector<platform::Handle<Poker>> leaving;
  Tools::Elements moving;
  for (const auto& card : handCards) {
    if (!card->isSelected) continue;
    leaving.push_back(card);
    moving.push_back(card->rtf);
    discard.push_back(card->rtf);
  }
  Tools::Targets ends;
  for (const auto& card : leaving) {
    ends.push_back(outPosition);
    RemoveFromHand(*card);
    havingCount -= 1;
    RefreshCount();
  }
  LayOut();
  // What stays selected is judged again, so the display shows no hand that has left.
  UIPanel::Instance()->RefreshSuit(Suit::None);
  // Nothing is dealt in their place; the move's end hands back to play.
  Tools::Instance()->Move(std::move(moving), std::move(ends), kDiscardSteps, State::Deal);
}

void PokerTable::Sort(const std::vector<platform::Handle<Poker>>& q, int32_t l, int32_t r) {
  const auto valueAt = [&](int32_t slot) {
    return q.at(static_cast<size_t>(map.at(static_cast<size_t>(slot))))->info.value;
  };
  while (l < r) {
    const int32_t pivot = valueAt((l + r) / 2);
    int32_t i = l - 1;
    int32_t j = r + 1;
    while (true) {
      do ++i;
      while (valueAt(i) > pivot);
      do --j;
      while (valueAt(j) < pivot);
      if (i >= j) break;
      std::swap(map.at(static_cast<size_t>(i)), map.at(static_cast<size_t>(j)));
    }
    Sort(q, l, j);
    l = j + 1;
  }
}

bool PokerTable::KeepsTheLastCards(int32_t moneyAfter) {
  if (ChupaiButton && ChupaiButton->gameObject().activeSelf()) {
    shoupaiText->ShowPopup("至少需要出一张牌！");  // the level's play is still to come
    return true;
  }
  const auto shop = UIPanel::Instance()->shangdian;
  if (shop && shop->isShopOpen && !shop->CanFillEmptyHand(moneyAfter)) {
    shop->shangdianText->ShowPopup("至少需要一张手牌！");
    return true;
  }
  return false;
}

void PokerTable::OnClickSortByNumber() {
  const auto n = static_cast<int32_t>(handCards.size());
  for (int32_t i = 0; i < n; ++i) map.at(static_cast<size_t>(i)) = i;
  Sort(handCards, 0, n - 1);

  Tools::Elements moving;
  Tools::Targets ends(static_cast<size_t>(n));
  sortedCards_.clear();
  for (int32_t k = 0; k < n; ++k) {
    const auto slot = static_cast<size_t>(k);
    const auto& here = handCards[slot];
    const auto& belongs = handCards.at(static_cast<size_t>(map[slot]));
    moving.push_back(here->rtf);
    here->ReverseBack(false);
    belongs->gameObject().SetSiblingIndex(k);
    // The card that belongs in slot k flies to slot k's place, raised only if it is selected
    // itself: the raise goes with the selection, not with the slot.
    platform::Vec2 place = here->rtf->anchoredPosition;
    if (here->isSelected) place.y -= here->moveDis;
    if (belongs->isSelected) place.y += belongs->moveDis;
    ends.at(static_cast<size_t>(map[slot])) = place;
    sortedCards_.push_back(belongs);
  }
  const auto tools = Tools::Instance();
  tools->afterMove.Subscribe<&PokerTable::OnAfterMove>(*this);
  tools->Move(std::move(moving), std::move(ends), kSortSteps, State::None);
}

void PokerTable::OnClickSortByColor() {
  for (const auto& card : handCards) card->info.value += card->info.suit * kSeasonWeight;
  OnClickSortByNumber();
  // Restored before anything else can read them; only map and the animation keep the season order.
  for (const auto& card : handCards) card->info.value -= card->info.suit * kSeasonWeight;
}

void PokerTable::OnAfterMove() {
  // The sorted cards still in the hand, in sorted order; cards that joined since keep their place
  // at the end. With an unchanged hand this is the order map gives.
  std::vector<platform::Handle<Poker>> ordered;
  for (const auto& card : sortedCards_)
    if (card.alive() && Holds(handCards, card)) ordered.push_back(card);
  for (const auto& card : handCards)
    if (!Holds(ordered, card)) ordered.push_back(card);
  handCards = std::move(ordered);
  sortedCards_.clear();
}

void PokerTable::ClearDiscard() {
  for (const auto& r : discard)
    if (r) world().Destroy(r->gameObject());
  discard.clear();
}

void PokerTable::SwitchTable() {
  FlowManager::Instance()->SwitchState(State::Deal);
}

void PokerTable::RoundStart() {
  SwitchTable();
}

void PokerTable::RoundEnd() {
  SwitchTable();
}

void PokerTable::ShowButton() {}

void PokerTable::DrawCards() {
  stack->DealCards(maxCount - havingCount);
}

void PokerTable::ComeBack() {
  for (const auto& r : discard) {
    platform::GameObject& object = r->gameObject();
    stack->RandomInsert(object.GetComponent<Poker>()->info);
    world().Destroy(object);
  }
  qiPaiCount = 0;
  discard.clear();
}

void PokerTable::WinDiscard() {
  Tools::Elements moving;
  Tools::Targets ends;
  for (const auto& card : handCards) {
    discard.push_back(card->rtf);
    moving.push_back(card->rtf);
    ends.push_back(outPosition);
  }
  havingCount -= static_cast<int32_t>(handCards.size());
  handCards.clear();
  RefreshCount();
  Tools::Instance()->Move(std::move(moving), std::move(ends), kDiscardSteps, State::Success);
}

std::vector<platform::Vec2> PokerTable::GetPositions() const {
  std::vector<platform::Vec2> positions;
  const float step = range / static_cast<float>(handCards.size());
  for (int32_t i = 0; i < havingCount; ++i)
    positions.push_back({step * static_cast<float>(i) + leftLimit, normalHeight});
  return positions;
}

void PokerTable::CorrectPosition(int32_t amount) {
  if (amount == -1) amount = havingCount;
  if (amount <= 0) return;
  const float step = range / static_cast<float>(amount);
  for (int32_t i = 0; i < amount; ++i)
    handCards.at(static_cast<size_t>(i))->rtf->anchoredPosition = {step * static_cast<float>(i) + leftLimit,
                                                                   normalHeight};
}

void PokerTable::LayOut() {
  const std::vector<platform::Vec2> positions = GetPositions();
  for (size_t i = 0; i < handCards.size() && i < positions.size(); ++i) {
    Poker& card = *handCards[i];
    platform::Vec2 place = positions[i];
    if (card.isSelected) place.y += card.moveDis;
    // Set directly: the tween's completion event belongs to the moves that hand over.
    card.rtf->anchoredPosition = place;
  }
}

void PokerTable::RemoveFromHand(const Poker& card) {
  std::erase_if(handCards, [&](const platform::Handle<Poker>& c) { return c.Is(&card); });
}

Suit PokerTable::JudgeSuit() {
  std::vector<platform::Handle<Poker>> selected;
  std::vector<PokerInfo> infos;
  for (const auto& card : handCards) {
    if (!card->isSelected) continue;
    selected.push_back(card);
    infos.push_back(card->info);
  }
  // Refuses more than six cards or a value outside the tables, so neither is ever indexed past.
  const Judgement judgement = JudgeSelection(infos);
  if (judgement.suit == Suit::None) return Suit::None;  // no flag changes
  for (size_t i = 0; i < selected.size(); ++i) selected[i]->isEffective = judgement.effective[i];
  return judgement.suit;
}

Play PokerTable::PredictPlay() const {
  std::array<PlayCard, kMaxHandCards> cards{};
  uint32_t mask = 0;
  size_t n = 0;
  // The hand never holds more than kMaxHandCards cards; a longer one is weighed by its first ones.
  for (const auto& handle : handCards) {
    if (n == cards.size()) break;
    const Poker& card = *handle;
    cards[n] = {card.info.suit, card.info.value, card.chips_value};
    if (card.isSelected) mask |= 1u << n;
    ++n;
  }
  return ScorePlay(std::span<const PlayCard>(cards.data(), n), mask, ScoreTable::FromGame());
}

void PokerTable::Describe(nlohmann::json& fields) const {
  nlohmann::json cards = nlohmann::json::array();
  for (const auto& handle : handCards) {
    const Poker* card = handle.get();
    if (!card) continue;
    cards.push_back({{"path", card->gameObject().Path()},
                     {"suit", card->info.suit},
                     {"value", card->info.value},
                     {"isSelected", card->isSelected},
                     {"isEffective", card->isEffective}});
  }
  fields["handCards"] = std::move(cards);
  fields["havingCount"] = havingCount;
  fields["maxCount"] = maxCount;
  fields["discard"] = discard.size();
  fields["outPosition"] = {outPosition.x, outPosition.y};
}
