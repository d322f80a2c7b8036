#include "levels/Shangdian.h"

#include <utility>

#include "cards/Poker.h"
#include "cards/Stack.h"
#include "levels/DisplayPlaces.h"

void Shangdian::Awake() {
  rtf = rect().handle<platform::RectTransform>();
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
  return DisplayPlaces(shangdianCards.size(), leftLimit, range, normalHeight);
}
