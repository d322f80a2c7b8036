#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "presentation/UIManager.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

using look::kCream;
using look::kGold;
using look::kRed;

// Where the settlement and upgrade panels are shown; each waits one offset to the left of it.
constexpr platform::Vec2 kShown{0, 60};
constexpr float kSlide = 1130;

platform::Text& Label(platform::GameObject& parent, const char* name, platform::Vec2 at, platform::Vec2 size,
                      std::string text, int fontSize, platform::Color color) {
  return kit::AddText(kit::Place(parent, name, at, size), std::move(text), fontSize, color);
}

// The level, its target and the latest total, along the top of the table.
void BuildScorePanel(MainSceneParts& parts) {
  platform::GameObject& panel = kit::Place(*parts.canvas, "Jifen", {0, 850}, {1040, 190});
  panel.SetTag("Jifen");
  kit::AddImage(panel, "ui/panel", {1, 1, 1, 0.92f});
  auto& jifen = panel.AddComponent<Jifen>();
  parts.jifen = jifen.handle<Jifen>();

  // Level 1 and its target, as a new game starts; the panel rewrites them from the first advance.
  jifen.HurdleIndexText =
      Label(panel, "HurdleIndex", {-320, 0}, {360, 90}, "当前关卡：1", 48, kGold).handle<platform::Text>();
  Label(panel, "TargetTitle", {20, 40}, {300, 60}, "目标分数", 40, kCream);
  jifen.TargetScoreText =
      Label(panel, "TargetScore", {20, -35}, {300, 80}, "1", 64, kRed).handle<platform::Text>();
  Label(panel, "TotalTitle", {340, 40}, {300, 60}, "本关得分", 40, kCream);
  jifen.MaxJifen = Label(panel, "MaxJifen", {340, -35}, {300, 80}, "0", 64, kGold).handle<platform::Text>();

  jifen.GetTotal = parts.uiPanel;
  jifen.poker = parts.pokerTable;
  jifen.shop = parts.shangdian;
}

// The latest total in large type over the played cards; it keeps the last level's number until
// the next play announces one.
void BuildScoreLabel(MainSceneParts& parts) {
  platform::GameObject& label = kit::Place(*parts.canvas, "ScoreLabel", {0, 660}, {600, 120});
  auto& ui = label.AddComponent<UIManager>();
  ui.scoreText = Label(label, "Score", {0, 0}, {600, 120}, "0", 96, kGold).handle<platform::Text>();
}

// Visible at load so the flow finds it by tag; it hides itself before its first frame.
void BuildUpgradePanel(MainSceneParts& parts) {
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "Paishengji", {kShown.x - kSlide, kShown.y}, {1040, 760});
  panel.SetTag("Paishengji");
  auto& upgrade = panel.AddComponent<PaiShengji>();
  upgrade.Root = panel.rect().handle<platform::RectTransform>();
  upgrade.stack = parts.stack;
  parts.paiShengji = upgrade.handle<PaiShengji>();

  Label(panel, "Title", {0, 300}, {900, 100}, "过关奖励：升级一张牌", 60, kGold);
  Label(panel, "Hint", {0, -300}, {900, 70}, "选一张牌，按下它的“升级”", 40, kCream);
  parts.jifen->paishengji = parts.paiShengji;
}

void BuildWonPanel(MainSceneParts& parts) {
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "Jiesuan", {kShown.x - kSlide, kShown.y}, {900, 820});
  panel.SetTag("Jiesuan");
  auto& win = panel.AddComponent<JiesuanWin>();
  parts.jiesuanWin = win.handle<JiesuanWin>();

  Label(panel, "Title", {0, 270}, {800, 140}, "过关！", 110, kGold);
  win.NextJifenText =
      Label(panel, "NextJifen", {0, 40}, {800, 100}, "下一关所需积分:0", 60, kCream).handle<platform::Text>();
  platform::Button& next = kit::AddButton(panel, "Next", {0, -230}, {420, 150}, "下一关");
  platform::OnClick(next, parts.jiesuanWin, &JiesuanWin::OnClickNext, "JiesuanWin.OnClickNext");
  win.NextButton = next.handle<platform::Button>();

  win.GetTotal = parts.uiPanel;
  win.GetTargetScore = parts.jifen;
}

void BuildLostPanel(MainSceneParts& parts) {
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "JiesuanLoss", {kShown.x - kSlide, kShown.y}, {900, 1160});
  panel.SetTag("JiesuanLoss");
  auto& loss = panel.AddComponent<JiesuanLoss>();
  parts.jiesuanLoss = loss.handle<JiesuanLoss>();

  Label(panel, "Title", {0, 440}, {800, 140}, "游戏结束", 110, kRed);
  loss.JiesuanjifenText =
      Label(panel, "Jiesuanjifen", {0, 250}, {800, 110}, "当前积分:0", 80, kGold).handle<platform::Text>();
  Label(panel, "Saved", {0, 140}, {800, 60}, "成绩已记入排行榜", 40, kCream);

  platform::Button& restart = kit::AddButton(panel, "Restart", {0, -20}, {560, 150}, "看视频重新开始");
  platform::OnClick(restart, parts.jiesuanLoss, &JiesuanLoss::OnClickRestart, "JiesuanLoss.OnClickRestart");
  loss.RestartButton = restart.handle<platform::Button>();
  platform::Button& rank = kit::AddButton(panel, "Rank", {0, -200}, {560, 150}, "排行榜", "ui/button_alt");
  platform::OnClick(rank, parts.jiesuanLoss, &JiesuanLoss::OnClickRank, "JiesuanLoss.OnClickRank");
  loss.RankButton = rank.handle<platform::Button>();
  platform::Button& quit =
      kit::AddButton(panel, "Tuichu", {0, -380}, {560, 150}, "退出游戏", "ui/button_alt");
  platform::OnClick(quit, parts.jiesuanLoss, &JiesuanLoss::OnClickTuichu, "JiesuanLoss.OnClickTuichu");
  loss.TuichuButton = quit.handle<platform::Button>();

  loss.LossNowjifenText =
      Label(panel, "LossNowjifen", {0, -510}, {800, 60}, "当前积分:0", 40, kCream).handle<platform::Text>();
  loss.GetTotal = parts.uiPanel;
}

}  // namespace

// The score panel, the score label, and the panels that slide in between levels. The sliding
// panels wait off the left edge of the canvas but stay active, so the flow's tag lookup finds them.
void BuildLevels(MainSceneParts& parts) {
  BuildScorePanel(parts);
  BuildScoreLabel(parts);
  BuildUpgradePanel(parts);
  BuildWonPanel(parts);
  BuildLostPanel(parts);
}

}  // namespace scene
