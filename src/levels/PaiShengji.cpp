/*
 * Runs the offer of cards to upgrade. Fapai requests the missing cards, AddPoker takes each one
 * in, and ShengjiBackPaidui empties the panel so that the next request is for a full set.
 * PaishengjiZhanshiCount and shengjiCards must change together, because the request is worked out
 * from the count and the layout from the list.
 */
#include "levels/PaiShengji.h"

#include <nlohmann/json.hpp>

#include "cards/Poker.h"
#include "cards/Stack.h"
#include "levels/DisplayPlaces.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "presentation/SlidingPanel.h"

void PaiShengji::Awake() {
  // The draw pile takes the rectangle when it starts, which may be before this panel does.
  Root = rect().handle<platform::RectTransform>();
}

// Anything dealt or set on these fields before this runs is lost.
void PaiShengji::Start() {
  PaishengjiZhanshiCount = 0;
  maxCount = 3;
  Root = rect().handle<platform::RectTransform>();
  leftLimit = -400;
  range = 1070;
  normalHeight = 0.14f;
  dWidth = 1130;
  // Visible while the scene loads, so the flow's tag lookup finds it; hidden until a level is won.
  gameObject().SetActive(false);
  shengjiCards.clear();
}

void PaiShengji::MovePanel() {
  // As dWidth changes sign with each slide, the same call brings the panel in and takes it out.
  SlidePanel(Root, SlideDirection::Right, dWidth);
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
  for (const platform::Handle<Poker>& card : shengjiCards) {
    // The pile gets only the record, so a raised level must be written there before the card
    // object goes.
    card->info.level = card->level;
    stack->RandomInsert(card->info);
    world().Destroy(card->gameObject());
  }
  PaishengjiZhanshiCount = 0;
  shengjiCards.clear();
}

void PaiShengji::IsActive() {
  gameObject().SetActive(true);
}

void PaiShengji::Describe(nlohmann::json& fields) const {
  nlohmann::json cards = nlohmann::json::array();
  // A card that no longer exists is skipped, so this array can be shorter than the count.
  for (const auto& handle : shengjiCards)
    if (const Poker* card = handle.get())
      cards.push_back({{"path", card->gameObject().Path()},
                       {"suit", card->info.suit},
                       {"value", card->info.value},
                       {"level", card->level}});
  fields["shengjiCards"] = std::move(cards);
  fields["PaishengjiZhanshiCount"] = PaishengjiZhanshiCount;
  fields["dWidth"] = dWidth;
}
