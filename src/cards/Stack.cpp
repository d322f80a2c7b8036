#include "cards/Stack.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "cards/DataManager.h"
#include "cards/Poker.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "play/SettleTable.h"
#include "presentation/Tools.h"

namespace {

constexpr int32_t kFullPile = 52;
constexpr int32_t kStepsPerCard = 10;

}  // namespace

struct Stack::Display {
  int32_t shown;  // how many cards the display counts before this deal
  const std::vector<platform::Handle<Poker>>& cards;
  platform::Handle<platform::RectTransform> parent;
  std::function<void(platform::Handle<Poker>)> add;
  std::function<std::vector<platform::Vec2>()> positions;
  bool isShop;  // shop cards are handed to the played-cards area and turned up by Reverse
};

Stack::Stack() : pokers(DataManager::Instance().PokerInfos) {}

void Stack::Start() {
  DataManager::Instance().PrepareNewGameDeck();
  speed = {2, 2};
  stackCount = kFullPile;
  startPosition = {677.15f, -153};
  endPosition = shangdian->rtf;
  endPositionShengji = paishengji->Root;
  RefreshCount();
  rects.clear();
}

void Stack::RefreshCount() {
  count->text = std::to_string(stackCount) + "/52";
}

PokerInfo& Stack::Record(int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= pokers.size())
    throw std::out_of_range("牌表只有 " + std::to_string(pokers.size()) + " 张牌，没有位置 " +
                            std::to_string(position) + " 的牌（牌堆 " + std::to_string(stackCount) + " 张）");
  return pokers[static_cast<size_t>(position)];
}

void Stack::Shuffle() {
  if (static_cast<size_t>(std::max(stackCount, 0)) > pokers.size()) {
    platform::Log::Error("牌表只有 " + std::to_string(pokers.size()) + " 张牌，不够牌堆的 " +
                         std::to_string(stackCount) + " 张，不洗牌");
    return;
  }
  // Ten thousand swaps of two positions drawn over the pile. A pile of one card or none draws 0
  // both times, and the draws are made all the same, so the generator moves on as far.
  auto& random = platform::Random::Shared();
  for (int n = 0; n < 10000; ++n) {
    const int32_t a = random.Range(0, stackCount);
    const int32_t b = random.Range(0, stackCount);
    if (a != b) std::swap(pokers[static_cast<size_t>(a)], pokers[static_cast<size_t>(b)]);
  }
}

void Stack::RandomInsert(const PokerInfo& poker) {
  const int32_t r = platform::Random::Shared().Range(0, stackCount);
  // A table with no free slot above the pile grows by one instead of being written past its end.
  if (stackCount >= 0 && static_cast<size_t>(stackCount) == pokers.size()) pokers.emplace_back();
  for (int32_t k = stackCount; k > r; --k) Record(k) = Record(k - 1);
  Record(r) = poker;
  stackCount += 1;
  RefreshCount();
}

void Stack::DealCards(int32_t lack) {
  Deal(lack, Display{shangdian->ShangdianZhanshiCount, shangdian->shangdianCards, endPosition,
                     [this](platform::Handle<Poker> p) { shangdian->AddPoker(std::move(p)); },
                     [this] { return shangdian->GetPositions(); }, true});
}

void Stack::Fapai(int32_t lack) {
  Deal(lack, Display{paishengji->PaishengjiZhanshiCount, paishengji->shengjiCards, endPositionShengji,
                     [this](platform::Handle<Poker> p) { paishengji->AddPoker(std::move(p)); },
                     [this] { return paishengji->GetPositions(); }, false});
}

void Stack::Deal(int32_t lack, const Display& display) {
  Tools::Elements moving;
  for (int32_t i = 0; i < display.shown; ++i) moving.push_back(display.cards.at(static_cast<size_t>(i))->rtf);
  newPokers.clear();

  if (lack > stackCount) {
    platform::Log::Warning("牌堆只剩 " + std::to_string(std::max(stackCount, 0)) + " 张，要发 " +
                           std::to_string(lack) + " 张，只发这些");
  }
  const int32_t dealt = std::min(lack, std::max(stackCount, 0));
  for (int32_t n = 0; n < dealt; ++n) {
    // The record is taken before a card object exists, so a short table leaves no card without one.
    const int32_t top = stackCount - 1;
    if (static_cast<size_t>(top) >= pokers.size()) {
      platform::Log::Error("牌表只有 " + std::to_string(pokers.size()) + " 张牌，牌堆顶位置 " +
                           std::to_string(top) + " 没有牌，发牌停止");
      break;
    }
    const PokerInfo record = pokers[static_cast<size_t>(top)];
    platform::GameObject& object = world().Instantiate(cardTemplate, &display.parent->gameObject());
    const auto poker = object.GetHandle<Poker>();
    if (!poker) {
      world().Destroy(object);
      platform::Log::Error("牌的模板里没有 Poker，发牌停止");
      break;
    }
    poker->rtf->anchoredPosition = startPosition;
    stackCount -= 1;
    RefreshCount();
    // A refused record has left the pile all the same: it could never be dealt.
    if (!poker->InitPoker(record)) continue;
    newPokers.push_back(poker);
    moving.push_back(poker->rtf);
    if (display.isShop) settleTable->data = poker;
    display.add(poker);
  }

  const auto places = display.positions();
  const auto tools = Tools::Instance();
  if (display.isShop) {
    tools->duringMove.Subscribe<&Stack::Reverse>(*this);
  } else {
    tools->duringMove.Subscribe<&Stack::ReverseShengji>(*this);
  }
  tools->Move(std::move(moving), places, kStepsPerCard, State::None);
}

namespace {

// Turns card `index` of a display face up. A movement that failed leaves these handlers subscribed
// and the next movement calls them with its own indices, so an index past the display, or a card
// that has gone since, is passed over.
void TurnUp(const std::vector<platform::Handle<Poker>>& cards, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= cards.size()) return;
  if (Poker* card = cards[static_cast<size_t>(index)].get()) card->ReverseBack(false);
}

}  // namespace

void Stack::Reverse(int32_t index) {
  TurnUp(shangdian->shangdianCards, index);
}

void Stack::ReverseShengji(int32_t index) {
  TurnUp(paishengji->shengjiCards, index);
}

void Stack::AddCardToDeck(const PokerInfo& poker) {
  pokers.push_back(poker);
}

void Stack::AddCardsToDeck(const std::vector<PokerInfo>& poker) {
  for (const PokerInfo& record : poker) AddCardToDeck(record);
}

void Stack::Describe(nlohmann::json& fields) const {
  fields["stackCount"] = stackCount;
  fields["tableSize"] = pokers.size();
  auto pile = nlohmann::json::array();
  const auto shown = std::min(pokers.size(), static_cast<size_t>(std::max(stackCount, 0)));
  for (size_t i = 0; i < shown; ++i) pile.push_back({pokers[i].suit, pokers[i].value, pokers[i].level});
  fields["pile"] = std::move(pile);
}
