#include "app/GameKeys.h"

#if defined(SIJI_HAVE_SDL) || defined(SIJI_HAVE_KEYMAP)
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace app {
namespace {

using Finder = std::function<platform::GameObject*(platform::World&)>;

// The named child of the `index`-th card, from the left, of the area tagged `tag`: a card's own
// button. Null while that area is hidden or holds fewer cards.
Finder CardButton(const char* tag, int index, const char* button) {
  Finder card = sdlfront::NthTappableChild(tag, index);
  return [card, button](platform::World& world) -> platform::GameObject* {
    platform::GameObject* found = card(world);
    return found ? found->FindChild(button) : nullptr;
  };
}

// The first finder that finds something.
Finder FirstOf(Finder a, Finder b) {
  return [a, b](platform::World& world) {
    platform::GameObject* found = a(world);
    return found ? found : b(world);
  };
}

// The sell button of the leftmost hand card that shows one (a selected card, while shopping).
platform::GameObject* FirstSellButton(platform::World& world) {
  for (int i = 0; i < 6; ++i) {
    platform::GameObject* button = CardButton("Shoupaiqu", i, "ButtonSell")(world);
    if (button && button->activeSelf()) return button;
  }
  return nullptr;
}

}  // namespace

sdlfront::KeyMap GameKeys() {
  sdlfront::KeyMap keys{
      // The main action of whatever is showing, the popups' confirmations first: they lie over the
      // lost-game panel, and the cash-out panel over the shop.
      {"Return",
       {"SettingsPanel.OnClickConfirmBack", "GonggongTanchuang_isLook.OnClickQueding",
        "GonggongTanchuang.OnClickQueding", "UIPayout.OnClickCashout", "MenuCanvas.OnClickStart",
        "JiesuanWin.OnClickNext", "Shangdian.OnClickEndBuy", "JiesuanLoss.OnClickRestart"},
       nullptr},
      {"Space", {"PokerTable.OnClickPlay"}, nullptr},
      {"D", {"PokerTable.OnClickDiscard"}, nullptr},
      {"V", {"PokerTable.OnClickSortByNumber"}, nullptr},
      {"S", {"PokerTable.OnClickSortByColor"}, nullptr},
      {"E", {"Shangdian.OnClickEndBuy"}, nullptr},
      {"R", {"Shangdian.OnClickShuangxin"}, nullptr},
      {"N", {"JiesuanWin.OnClickNext"}, nullptr},
      {"X", {}, FirstSellButton},
      {"C", {"UIPayout.OnClickCashout", "Tixian.OnClickTixian"}, nullptr},
      // Each of these opens its panel, or closes it when it is the one open.
      {"T", {"UISuit.OnClickClose", "UIPanel.OnClickInfo"}, nullptr},
      {"H", {"HelpPanel.OnClickClose", "MenuCanvas.OnClickHelp"}, nullptr},
      {"L", {"Rank.ClikBack", "JiesuanLoss.OnClickRank", "Rank.OpenFromMenu"}, nullptr},
      {"B", {"SettingsPanel.OnClickBackToMenu"}, nullptr},
      {"G", {"FirstGameGuide.OnClickSkip"}, nullptr},
      {"O", {"SettingsPanel.OnClickClose", "UIPanel.OnClickExit", "SettingsPanel.OnClickOpen"}, nullptr},
      {"Q", {"JiesuanLoss.OnClickTuichu"}, nullptr},
      {"M", {}, [](platform::World& world) { return world.FindByPath("Canvas/Settings/SoundToggle"); }},
      {"-", {"SettingsPanel.OnClickQuieter"}, nullptr},
      {"=", {"SettingsPanel.OnClickLouder"}, nullptr},
      {"I", {"LanguageSwitch.OnClickLanguage"}, nullptr},
      // Closes the panel on top: only the top one's close button is uncovered.
      {"Escape",
       {"SettingsPanel.OnClickCancelBack", "SettingsPanel.OnClickClose",
        "GonggongTanchuang_isLook.OnClickQuxiao", "GonggongTanchuang.OnClickQuxiao", "Rank.ClikBack",
        "UISuit.OnClickClose", "HelpPanel.OnClickClose"},
       nullptr},
  };
  // 1 to 6: the hand's cards from the left, as the hand area holds them.
  for (int i = 0; i < 6; ++i)
    keys.push_back({std::to_string(i + 1), {}, sdlfront::NthTappableChild("Shoupaiqu", i)});
  // 7 to 9: the buy button of the shop's cards from the left, or the upgrade button of the upgrade
  // panel's; only one of the two offers is ever out.
  for (int i = 0; i < 3; ++i)
    keys.push_back(
        {std::to_string(i + 7),
         {},
         FirstOf(CardButton("Shangdian", i, "ButtonBuy"), CardButton("Paishengji", i, "ButtonUp"))});
  return keys;
}

}  // namespace app
#endif
