#include "app/GameKeys.h"

#ifdef SIJI_HAVE_SDL
namespace app {

sdlfront::KeyMap GameKeys() {
  sdlfront::KeyMap keys{
      // The main action of whatever is showing: start, next level, end shopping.
      {"Return", {"MenuCanvas.OnClickStart", "JiesuanWin.OnClickNext", "Shangdian.OnClickEndBuy"}, nullptr},
      {"Space", {"PokerTable.OnClickPlay"}, nullptr},
      {"D", {"PokerTable.OnClickDiscard"}, nullptr},
      {"V", {"PokerTable.OnClickSortByNumber"}, nullptr},
      {"S", {"PokerTable.OnClickSortByColor"}, nullptr},
      {"E", {"Shangdian.OnClickEndBuy"}, nullptr},
      {"R", {"Shangdian.OnClickShuangxin"}, nullptr},
      {"N", {"JiesuanWin.OnClickNext"}, nullptr},
      // Closes the panel on top: only the top one's close button is uncovered.
      {"Escape",
       {"GonggongTanchuang_isLook.OnClickQuxiao", "GonggongTanchuang.OnClickQuxiao", "Rank.ClikBack",
        "UISuit.OnClickClose", "HelpPanel.OnClickClose"},
       nullptr},
  };
  // 1 to 6: the hand's cards from the left, as the hand area holds them.
  for (int i = 0; i < 6; ++i)
    keys.push_back({std::to_string(i + 1), {}, sdlfront::NthTappableChild("Shoupaiqu", i)});
  return keys;
}

}  // namespace app
#endif
