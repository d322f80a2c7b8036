/*
 * Chooses a hint each frame from what the menu, shop, flow and hand show, and changes the screen
 * when the choice differs from the last. Update gathers a Situation, StepFor turns it into a Step,
 * and Show applies that step. A scored play or the skip button leads to Finish, which records the
 * end that Awake looks for in later scenes and runs.
 */
#include "presentation/FirstGameGuide.h"

#include <nlohmann/json.hpp>

#include "cards/Poker.h"
#include "flow/EventHandler.h"
#include "flow/FlowManager.h"
#include "levels/Shangdian.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/Texts.h"
#include "records/PlayerSettings.h"

// The order of the tests is the priority: the menu hides everything, and an open shop wins over
// play. With the shop open and two cards in hand the step is EndShopping, whatever is selected.
FirstGameGuide::Step FirstGameGuide::StepFor(const Situation& s) {
  if (s.menuShown) return Step::Hidden;
  if (s.shopOpen) return s.handCards == 0 ? Step::Buy : Step::EndShopping;
  if (!s.playing) return Step::Hidden;
  return s.selectedCards == 0 ? Step::Select : Step::Play;
}

// Each string is looked up by its exact text in Texts::Tr, so a changed character here needs the
// same change in the text table.
const char* FirstGameGuide::HintFor(Step step) {
  switch (step) {
    case Step::Buy:
      return "点商店里的一张牌，把它买进手牌";
    case Step::EndShopping:
      return "买好了，点「结束购买」去出牌";
    case Step::Select:
      return "点手里的牌选中它们，凑成一手牌型";
    case Step::Play:
      return "选好了，点「出牌」打出";
    case Step::Hidden:
      break;
  }
  return "";
}

void FirstGameGuide::Awake() {
  if (PlayerSettings::GuideFinished()) gameObject().SetActive(false);
}

void FirstGameGuide::OnEnable() {
  EventHandler::GetPointEvent.Subscribe<&FirstGameGuide::OnGetPointEvent>(*this);
}

void FirstGameGuide::OnDisable() {
  EventHandler::GetPointEvent.Unsubscribe<&FirstGameGuide::OnGetPointEvent>(*this);
}

void FirstGameGuide::Update(float /*deltaTime*/) {
  // Starts from false and zero, so an unset menu, shop or hand counts as closed or empty.
  Situation s;
  s.menuShown = menu && menu->activeInHierarchy();
  s.shopOpen = shop && shop->gameObject().activeInHierarchy();
  const FlowManager* flow = FlowManager::Instance().get();
  // The state stays Play while a pressed play flies to the table: not at rest, it is no longer
  // waited for.
  s.playing = flow && flow->state == State::Play && AtRest();
  if (hand) {
    s.handCards = static_cast<int32_t>(hand->handCards.size());
    // Adds 1 for a selected card and 0 otherwise; an empty handle is tested first and adds
    // nothing.
    for (const auto& card : hand->handCards) s.selectedCards += card && card->isSelected;
  }
  Show(StepFor(s));
}

void FirstGameGuide::Show(Step next) {
  // Saves rewriting the same texts and positions each frame. As step starts as Hidden, a first
  // answer of Hidden leaves the objects as the scene set them.
  if (next == step) return;
  step = next;
  const bool shown = next != Step::Hidden;
  box->gameObject().SetActive(shown);
  mark->gameObject().SetActive(shown);
  if (!shown) return;
  // Hidden has no place, so the index is one less than the step: Buy (1) reads places[0] and Play
  // (4) reads places[3]. Hidden has to return before this, as 0 - 1 wraps to a huge index and at()
  // would throw.
  const Place& place = places.at(static_cast<size_t>(next) - 1);
  hint->text = Texts::Tr(HintFor(next));
  onePlay->gameObject().SetActive(next == Step::Select || next == Step::Play);
  box->anchoredPosition = place.box;
  mark->anchoredPosition = place.mark;
  markText->text = place.markPointsUp ? "▲" : "▼";
}

void FirstGameGuide::OnClickSkip() {
  PlayButtonClick();
  Finish("skipped");
}

void FirstGameGuide::OnGetPointEvent(int32_t /*total*/) {
  Finish("done");
}

void FirstGameGuide::Finish(const char* how) {
  PlayerSettings::FinishGuide(how);
  gameObject().SetActive(false);
}

void FirstGameGuide::Describe(nlohmann::json& fields) const {
  fields["step"] = static_cast<int>(step);
  // The Chinese key, whichever language is on screen.
  fields["hint"] = HintFor(step);
}
