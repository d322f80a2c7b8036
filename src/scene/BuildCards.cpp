#include "cards/Qipaidui.h"
#include "cards/Stack.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/Shangdian.h"
#include "platform/core/World.h"
#include "play/PokerTable.h"
#include "play/UIPanel.h"
#include "scene/CardTemplate.h"
#include "scene/MainSceneParts.h"
#include "scene/PlayLayout.h"
#include "scene/SceneKit.h"

namespace scene {

// The draw pile's look and the references that the cards and piles use, once every area is built.
void BuildCards(MainSceneParts& parts) {
  Stack& stack = *parts.stack;
  platform::GameObject& pile = stack.gameObject();
  kit::AddImage(kit::Place(pile, "Back", {0, 0}, play_layout::kPileSize), "ui/card_back").raycastTarget =
      false;
  // The count on a band across the foot of the pile, clear of the hand cards' details shown above them.
  constexpr platform::Vec2 kBand{play_layout::kPileSize.x, 46};
  const float bandY = -play_layout::kPileSize.y / 2 + kBand.y / 2 + 14;
  kit::AddImage(kit::Place(pile, "CountBand", {0, bandY}, kBand), "ui/white", play_layout::kShade)
      .raycastTarget = false;
  stack.count = kit::AddText(kit::Place(pile, "Count", {0, bandY}, kBand), "52/52", 30, play_layout::kCream)
                    .handle<platform::Text>();
  stack.cardTemplate = CardTemplate();
  stack.shangdian = parts.shangdian;
  stack.paishengji = parts.paiShengji;
  stack.pokerTable = parts.pokerTable;
  stack.settleTable = parts.settleTable;

  parts.qipaidui->stack = parts.stack;
  parts.qipaidui->settle = parts.settleTable;
  parts.qipaidui->rtf = parts.qipaidui->rect().handle<platform::RectTransform>();
  parts.shangdian->stack = parts.stack;
  parts.paiShengji->stack = parts.stack;
  parts.pokerTable->qipaidui = parts.qipaidui;
  parts.uiPanel->shangdian = parts.shangdian;
  parts.uiPanel->jifenPanel = parts.jifen;
  parts.uiPanel->paishengji = parts.paiShengji;
}

}  // namespace scene
