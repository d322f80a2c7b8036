#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// The panel's body, in Chinese: one line per row, none longer than 20 characters, so each fits the
// body at its size. It is also the key of its English in the text table.
inline constexpr const char* kHelpText =
    "开局有$10。商店每次摆出三张牌，\n"
    "点选一张再按“购买”，放入手牌。\n"
    "买牌至少要有$3，手牌最多六张；\n"
    "“刷新”花$1换一批，选中手牌可卖出。\n"
    "\n"
    "买好后按“结束购买”，点选手牌出牌。\n"
    "牌型定下筹码和倍率，计分的牌再各\n"
    "加上自己的筹码：得分＝筹码×倍率。\n"
    "出牌前可弃牌三次，弃掉的牌不补。\n"
    "\n"
    "出牌后立即结算：达到目标分就过关，\n"
    "金钱变为$20，还能升级一张牌，\n"
    "它以后每关都多给筹码；\n"
    "不到目标分，游戏结束，成绩入榜。\n"
    "\n"
    "商店里的“提现”每关可用一次，\n"
    "把剩下的出牌次数换成金钱。";

// The help panel over the main menu. It waits off the right edge and slides left.
class HelpPanel : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // the panel's own rectangle, taken when created
  platform::Handle<platform::Button> BackBtn;     // wired to OnClickClose in the scene
  float dHeight = 0;                              // 1070 once created

  // Slides the panel in, or back out. Virtual so that the menu's tests can stand in.
  virtual void MovePanel();
  // Whether the back button acts: the panel is in (its offset negative) and the game at rest, so
  // that a second press as it leaves does not bring it back.
  bool CanClose() const;
  void OnClickClose();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
