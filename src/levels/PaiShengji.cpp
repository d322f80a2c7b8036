#include "levels/PaiShengji.h"

#include <utility>

#include "cards/Poker.h"
#include "cards/Stack.h"
#include "levels/DisplayPlaces.h"
#include "platform/core/World.h"

void PaiShengji::Awake() {
  Root = rect().handle<platform::RectTransform>();
}

void PaiShengji::Fapai() {
  stack->Fapai(maxCount - PaishengjiZhanshiCount);
}

void PaiShengji::AddPoker(platform::Handle<Poker> poker) {
  shengjiCards.push_back(poker);
  PaishengjiZhanshiCount += 1;
  poker->IsInShengji(true);
}

std::vector<platform::Vec2> PaiShengji::GetPositions() const {
  return DisplayPlaces(shengjiCards.size(), leftLimit, range, normalHeight);
}

void PaiShengji::ShengjiBackPaidui() {
  for (const auto& card : shengjiCards) {
    // The level goes back with the record, so a card made from it later scores the higher level.
    card->info.level = card->level;
    stack->RandomInsert(card->info);
    world().Destroy(card->gameObject());
  }
  PaishengjiZhanshiCount = 0;
  shengjiCards.clear();
}
