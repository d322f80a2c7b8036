#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "play/PokerTable.h"
#include "play/SettleTable.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/PlayPopup.h"
#include "scene/SceneKit.h"
#include "scene/TimesLabels.h"

namespace scene {
namespace {

using namespace play_layout;

// A bar button whose caption sits a little high, leaving room under it for a count.
platform::Button& BarButton(platform::GameObject& bar, const char* name, float x, const char* caption,
                            const char* sprite) {
  return kit::AddButton(bar, name, {x, 26}, {250, 124}, caption, sprite);
}

// The bar under the hand: play and discard with the plays and discards left under them, and the
// two sorts.
void BuildHandBar(platform::GameObject& canvas, PokerTable& hand) {
  platform::GameObject& bar = kit::Place(canvas, "HandBar", FromCentre({540, 108}), {1070, 206});
  kit::AddImage(bar, "ui/white", kShade).raycastTarget = false;
  const auto target = hand.handle<PokerTable>();

  platform::Button& play = BarButton(bar, "Chupai", -390, "出牌", "ui/button");
  platform::OnClick(play, target, &PokerTable::OnClickPlay, "PokerTable.OnClickPlay");
  hand.ChupaiButton = play.handle<platform::Button>();

  platform::Button& discard = BarButton(bar, "Qipai", -130, "弃牌", "ui/button_alt");
  platform::OnClick(discard, target, &PokerTable::OnClickDiscard, "PokerTable.OnClickDiscard");

  platform::Button& byValue = BarButton(bar, "SortByNumber", 130, "按点数", "ui/button_alt");
  platform::OnClick(byValue, target, &PokerTable::OnClickSortByNumber, "PokerTable.OnClickSortByNumber");

  platform::Button& bySeason = BarButton(bar, "SortByColor", 390, "按季节", "ui/button_alt");
  platform::OnClick(bySeason, target, &PokerTable::OnClickSortByColor, "PokerTable.OnClickSortByColor");
  for (platform::Button* button : {&play, &discard, &byValue, &bySeason})
    platform::UsableWhen<&PokerTable::CanAct>(*button, target);

  // Under the buttons, not on them: the play button hides between plays, and its count stays.
  auto& times = bar.AddComponent<TimesLabels>();
  times.plays = kit::AddText(kit::Place(bar, "PlayTimes", {-390, -70}, {250, 48}), "", 34, kCream)
                    .handle<platform::Text>();
  times.discards = kit::AddText(kit::Place(bar, "DiscardTimes", {-130, -70}, {250, 48}), "", 34, kCream)
                       .handle<platform::Text>();
}

}  // namespace

// The played-cards area (tag "Chupaiqu") with its row's backdrop, the hand area (tag "Shoupaiqu")
// whose children are the hand cards and, while a play runs, the played ones, and the hand's popup.
void BuildHand(MainSceneParts& parts) {
  platform::GameObject& canvas = *parts.canvas;

  platform::GameObject& played =
      kit::Place(canvas, "Chupaiqu", FromCentre({540, kPlayedRowY + 12}), {1070, 264});
  played.SetTag("Chupaiqu");
  kit::AddImage(played, "ui/panel", {1, 1, 1, 0.25f}).raycastTarget = false;
  auto& settle = played.AddComponent<SettleTable>();
  parts.settleTable = settle.handle<SettleTable>();

  // The hand's backdrop reaches under the sell buttons of selected cards.
  platform::GameObject& handBack = kit::Place(canvas, "HandBack", FromCentre({540, 392}), {1070, 340});
  kit::AddImage(handBack, "ui/panel", {1, 1, 1, 0.25f}).raycastTarget = false;

  // The hand area has no picture: its rectangle only carries the origin and scale of its cards.
  platform::GameObject& area = kit::Place(canvas, "Shoupaiqu", FromCentre(kHandOrigin), {0, 0});
  area.SetTag("Shoupaiqu");
  area.rect().localScale = {kHandScale, kHandScale, 1};
  auto& hand = area.AddComponent<PokerTable>();
  parts.pokerTable = hand.handle<PokerTable>();

  // The hand count, left of the first card (which lies at x 300 of the hand area).
  kit::AddText(kit::Place(handBack, "HandTitle", {-460, 45}, {130, 50}), "手牌", 36, kCream);
  platform::GameObject& count = kit::Place(handBack, "PokerCount", {-460, -10}, {130, 60});
  hand.PokerCount = kit::AddText(count, "0/6", 46, kGold).handle<platform::Text>();

  BuildHandBar(canvas, hand);
  hand.shoupaiText = BuildPopup(canvas, "ShoupaiPopup", {540, 660});

  hand.stack = parts.stack;
  hand.qipaidui = parts.qipaidui;
  hand.settleTable = parts.settleTable;
  settle.pokerTable = parts.pokerTable;
  settle.qipaidui = parts.qipaidui;
  settle.stack = parts.stack;
  settle.Root = area.rect().handle<platform::RectTransform>();
}

}  // namespace scene
