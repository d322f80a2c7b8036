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

namespace scene {
namespace {

using namespace play_layout;

// The strip under the hand: play, discard, the two sorts and the hand count.
void BuildHandBar(platform::GameObject& canvas, PokerTable& hand) {
  platform::GameObject& bar = kit::Place(canvas, "HandBar", FromCentre({540, 200}), {1060, 120});
  kit::AddImage(bar, "ui/white", kShade).raycastTarget = false;
  const auto target = hand.handle<PokerTable>();

  platform::Button& play = kit::AddButton(bar, "Chupai", {-400, 0}, {230, 100}, "出牌");
  platform::OnClick(play, target, &PokerTable::OnClickPlay, "PokerTable.OnClickPlay");
  hand.ChupaiButton = play.handle<platform::Button>();

  platform::Button& discard = kit::AddButton(bar, "Qipai", {-160, 0}, {210, 100}, "弃牌", "ui/button_alt");
  platform::OnClick(discard, target, &PokerTable::OnClickDiscard, "PokerTable.OnClickDiscard");

  platform::Button& byValue =
      kit::AddButton(bar, "SortByNumber", {60, 0}, {210, 100}, "按点数", "ui/button_alt");
  platform::OnClick(byValue, target, &PokerTable::OnClickSortByNumber, "PokerTable.OnClickSortByNumber");

  platform::Button& bySeason =
      kit::AddButton(bar, "SortByColor", {280, 0}, {210, 100}, "按季节", "ui/button_alt");
  platform::OnClick(bySeason, target, &PokerTable::OnClickSortByColor, "PokerTable.OnClickSortByColor");

  platform::GameObject& count = kit::Place(bar, "PokerCount", {450, 0}, {120, 100});
  hand.PokerCount = kit::AddText(count, "0/6", 48, kCream).handle<platform::Text>();
}

}  // namespace

// The played-cards area (tag "Chupaiqu") with its row's backdrop, the hand area (tag "Shoupaiqu")
// whose children are the hand cards and, while a play runs, the played ones, and the hand's popup.
void BuildHand(MainSceneParts& parts) {
  platform::GameObject& canvas = *parts.canvas;

  platform::GameObject& played =
      kit::Place(canvas, "Chupaiqu", FromCentre({540, kPlayedRowY + 10}), {1060, 240});
  played.SetTag("Chupaiqu");
  kit::AddImage(played, "ui/panel", {1, 1, 1, 0.25f}).raycastTarget = false;
  auto& settle = played.AddComponent<SettleTable>();
  parts.settleTable = settle.handle<SettleTable>();

  platform::GameObject& handBack = kit::Place(canvas, "HandBack", FromCentre({540, 405}), {1060, 250});
  kit::AddImage(handBack, "ui/panel", {1, 1, 1, 0.25f}).raycastTarget = false;

  // The hand area has no picture: its rectangle only carries the origin and scale of its cards.
  platform::GameObject& area = kit::Place(canvas, "Shoupaiqu", FromCentre(kHandOrigin), {0, 0});
  area.SetTag("Shoupaiqu");
  area.rect().localScale = {kHandScale, kHandScale, 1};
  auto& hand = area.AddComponent<PokerTable>();
  parts.pokerTable = hand.handle<PokerTable>();

  BuildHandBar(canvas, hand);
  hand.shoupaiText = BuildPopup(canvas, "ShoupaiPopup", {540, 720});

  hand.stack = parts.stack;
  hand.qipaidui = parts.qipaidui;
  hand.settleTable = parts.settleTable;
  settle.pokerTable = parts.pokerTable;
  settle.qipaidui = parts.qipaidui;
  settle.stack = parts.stack;
  settle.Root = area.rect().handle<platform::RectTransform>();
}

}  // namespace scene
