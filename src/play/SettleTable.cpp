/*
 * Carries one play from the hand to the discard pile as a chain of tweens and flow states, with
 * `pokers` as the state the steps share. AddCard must have filled it before PlayCards starts. The
 * first move's completion calls OnAfterMove, whose own move requests Calculate, and the coroutine
 * started there requests Discard. Discard empties the list and leaves the total to UIPanel. Which
 * cards count is read from isEffective, set earlier when the hand judged the selection.
 */
#include "play/SettleTable.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "cards/Poker.h"
#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "flow/FlowManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "play/UIPanel.h"
#include "presentation/Tools.h"

namespace {

constexpr int32_t kArriveSteps = 10;
constexpr int32_t kLiftSteps = 5;
constexpr int32_t kLeaveSteps = 10;
constexpr float kScoreGap = 0.5f;  // seconds between two counting cards
constexpr float kAfterScore = 0.1f;

}  // namespace

void SettleTable::Start() {
  leftLimit = 100;
  range = 900;
  height = 950;
  upDis = 30;
  endPosition = UIPanel::Instance()->outPosition;
}

void SettleTable::AddCard(const platform::Handle<Poker>& card) {
  pokers.push_back(card);
}

std::vector<platform::Vec2> SettleTable::GetCardPosition(int32_t count) const {
  std::vector<platform::Vec2> positions;
  // Cards start at leftLimit and stand range / count apart, so 3 cards get x 100, 400 and 700, and
  // the right end at 1000 stays free. A count of 0 skips the loop and with it the division.
  for (int32_t i = 0; i < count; ++i)
    positions.push_back({range / static_cast<float>(count) * static_cast<float>(i) + leftLimit, height});
  return positions;
}

void SettleTable::PlayCards() {
  Tools::Targets ends = GetCardPosition(static_cast<int32_t>(pokers.size()));
  Tools::Elements moving;
  for (const auto& card : pokers) {
    moving.push_back(card->rtf);
    card->shaking = false;
  }
  const auto tools = Tools::Instance();
  tools->afterMove.Subscribe<&SettleTable::OnAfterMove>(*this);
  tools->Move(std::move(moving), std::move(ends), kArriveSteps, State::None);
}

void SettleTable::OnAfterMove() {
  Tools::Targets ends = GetCardPosition(static_cast<int32_t>(pokers.size()));
  Tools::Elements moving;
  for (size_t i = 0; i < pokers.size(); ++i) {
    // The row is computed again from the same count, so x stays put and only a counting card's y
    // changes, from 950 to 980.
    if (pokers[i]->isEffective) ends[i].y += upDis;
    pokers[i]->ShowInPlay(pokers[i]->isEffective);
    moving.push_back(pokers[i]->rtf);
  }
  Tools::Instance()->Move(std::move(moving), std::move(ends), kLiftSteps, State::Calculate);
}

void SettleTable::Calculate() {
  StartCoroutine(Calculating());
}

platform::Routine SettleTable::Calculating() {
  for (size_t i = 0; i < pokers.size(); ++i) {
    // Cards that do not count cost no time: with 3 counting out of 5, Discard is requested after 3
    // x 0.5 + 0.1 = 1.6 s.
    if (!pokers[i]->isEffective) continue;
    pokers[i]->PlayEffect(kScoreGap);
    co_await platform::WaitForSeconds{kScoreGap};
  }
  co_await platform::WaitForSeconds{kAfterScore};
  FlowManager::Instance()->SwitchState(State::Discard);
}

void SettleTable::Discard() {
  Tools::Elements moving;
  Tools::Targets ends;
  for (const auto& card : pokers) {
    moving.push_back(card->rtf);
    ends.push_back(endPosition);
    qipaidui->qiPaiDui.push_back(card->info);
    qipaidui->qiPaiCount += 1;
  }
  // The objects stay alive: the hand area destroys them when the level ends.
  pokers.clear();
  const auto tools = Tools::Instance();
  // In this order: the total is taken before the refresh clears chips and multiplier.
  tools->afterMove.Subscribe<&UIPanel::Calculate>(*UIPanel::Instance());
  tools->afterMove.Subscribe<&SettleTable::RefreshSuit>(*this);
  tools->Move(std::move(moving), std::move(ends), kLeaveSteps, State::Deal);
}

void SettleTable::RefreshSuit() {
  // The played cards left the hand list before the sequence began, so judging the hand again does
  // not find them.
  UIPanel::Instance()->RefreshSuit(Suit::None);
}

void SettleTable::ReturnCardsToDeck(std::vector<PokerInfo>& discardedPokers) {
  stack->AddCardsToDeck(discardedPokers);
  discardedPokers.clear();
}

void SettleTable::Describe(nlohmann::json& fields) const {
  nlohmann::json cards = nlohmann::json::array();
  for (const auto& handle : pokers)
    if (const Poker* card = handle.get())
      cards.push_back(
          {{"suit", card->info.suit}, {"value", card->info.value}, {"isEffective", card->isEffective}});
  fields["pokers"] = std::move(cards);
  fields["endPosition"] = {endPosition.x, endPosition.y};
}
