#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/Jifen.h"
#include "levels/PaiShengji.h"
#include "levels/RunSummary.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "presentation/UIManager.h"
#include "scene/MainSceneParts.h"
#include "scene/OfferPanel.h"
#include "scene/PanelLook.h"
#include "scene/PlayLayout.h"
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
void BuildJifen(MainSceneParts& parts) {
  platform::GameObject& panel = kit::Place(
      *parts.canvas, "Jifen", play_layout::FromCentre(play_layout::kScorePanelCentre), {1060, 166});
  panel.SetTag("Jifen");
  kit::AddImage(panel, "ui/panel", {1, 1, 1, 0.92f});
  auto& jifen = panel.AddComponent<Jifen>();
  parts.jifen = jifen.handle<Jifen>();

  // Level 1 and its target, as a new game starts; the panel rewrites them from the first advance.
  jifen.HurdleIndexText =
      Label(panel, "HurdleIndex", {-330, 0}, {360, 80}, "当前关卡：1", 44, kGold).handle<platform::Text>();
  Label(panel, "TargetTitle", {40, 40}, {300, 50}, "目标分数", 34, kCream);
  jifen.TargetScoreText =
      Label(panel, "TargetScore", {40, -26}, {300, 76}, "1", 60, kRed).handle<platform::Text>();
  Label(panel, "TotalTitle", {360, 40}, {300, 50}, "本关得分", 34, kCream);
  jifen.MaxJifen = Label(panel, "MaxJifen", {360, -26}, {300, 76}, "0", 60, kGold).handle<platform::Text>();

  jifen.GetTotal = parts.uiPanel;
  jifen.poker = parts.pokerTable;
  jifen.shop = parts.shangdian;
}

// The latest total in large type in the middle of the table, between the played row and the hand;
// it keeps the last level's number until the next play announces one.
void BuildScoreLabel(MainSceneParts& parts) {
  platform::GameObject& label =
      kit::Place(*parts.canvas, "ScoreLabel", play_layout::FromCentre({480, 738}), {620, 200});
  auto& ui = label.AddComponent<UIManager>();
  // High enough that a raised hand card's info box stays under the number, low enough that the
  // title stays under the open shop.
  Label(label, "Title", {0, 62}, {400, 44}, "最新得分", 32, kCream);
  ui.scoreText = Label(label, "Score", {0, -24}, {620, 128}, "0", 110, kGold).handle<platform::Text>();
}

// Visible at load so the flow finds it by tag; it hides itself before its first frame. It is shown
// where the shop is, its cards as large as the shop's.
void BuildUpgradePanel(MainSceneParts& parts) {
  constexpr platform::Vec2 kSize{1060 / play_layout::kOfferScale, 580};
  const platform::Vec2 shown = play_layout::FromCentre({540, 1190});
  platform::GameObject& panel = OfferPanel(*parts.canvas, "Paishengji", {shown.x - kSlide, shown.y}, kSize);
  panel.SetTag("Paishengji");
  const platform::Vec2 middle = OfferAnchor(panel);
  look::AddShade(panel, shown);
  look::SolidPanel(panel, "Back", {0, -40}, kSize).rect().anchor = middle;
  auto& upgrade = panel.AddComponent<PaiShengji>();
  upgrade.Root = panel.rect().handle<platform::RectTransform>();
  upgrade.stack = parts.stack;
  parts.paiShengji = upgrade.handle<PaiShengji>();

  Label(panel, "Title", {0, 198}, {860, 80}, "过关奖励：升级一张牌", 56, kGold).rect().anchor = middle;
  Label(panel, "Hint", {0, -285}, {860, 56}, "选一张牌，按下它的“升级”", 38, kCream).rect().anchor = middle;
  parts.jifen->paishengji = parts.paiShengji;
}

void BuildWonPanel(MainSceneParts& parts) {
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "Jiesuan", {kShown.x - kSlide, kShown.y}, {900, 820});
  look::AddShade(panel, kShown);
  panel.SetTag("Jiesuan");
  auto& win = panel.AddComponent<JiesuanWin>();
  parts.jiesuanWin = win.handle<JiesuanWin>();

  Label(panel, "Title", {0, 270}, {800, 140}, "过关！", 110, kGold);
  win.NextJifenText =
      Label(panel, "NextJifen", {0, 40}, {800, 100}, "下一关所需积分:0", 60, kCream).handle<platform::Text>();
  platform::Button& next = kit::AddButton(panel, "Next", {0, -230}, {420, 150}, "下一关");
  platform::OnClick(next, parts.jiesuanWin, &JiesuanWin::OnClickNext, "JiesuanWin.OnClickNext");
  platform::UsableWhen<&JiesuanWin::CanNext>(next, parts.jiesuanWin);
  win.NextButton = next.handle<platform::Button>();

  win.GetTotal = parts.uiPanel;
  win.GetTargetScore = parts.jifen;
}

void BuildLostPanel(MainSceneParts& parts) {
  platform::GameObject& panel =
      look::SolidPanel(*parts.canvas, "JiesuanLoss", {kShown.x - kSlide, kShown.y}, {900, 1180});
  look::AddShade(panel, kShown);
  panel.SetTag("JiesuanLoss");
  auto& loss = panel.AddComponent<JiesuanLoss>();
  parts.jiesuanLoss = loss.handle<JiesuanLoss>();

  Label(panel, "Title", {0, 470}, {800, 140}, "游戏结束", 110, kRed);
  loss.JiesuanjifenText =
      Label(panel, "Jiesuanjifen", {0, 320}, {800, 110}, "当前积分:0", 80, kGold).handle<platform::Text>();
  auto& summary = panel.AddComponent<RunSummary>();
  summary.scoring = parts.uiPanel;
  summary.levels = parts.jifen;
  summary.levelText =
      Label(panel, "SummaryLevel", {0, 232}, {800, 50}, "", 38, kCream).handle<platform::Text>();
  summary.bestText =
      Label(panel, "SummaryBest", {0, 180}, {800, 50}, "", 38, kCream).handle<platform::Text>();
  loss.summary = summary.handle<RunSummary>();
  Label(panel, "Saved", {0, 115}, {800, 60}, "成绩已记入排行榜", 40, kCream);

  platform::Button& restart = kit::AddButton(panel, "Restart", {0, 5}, {560, 140}, "看视频重新开始");
  platform::OnClick(restart, parts.jiesuanLoss, &JiesuanLoss::OnClickRestart, "JiesuanLoss.OnClickRestart");
  platform::UsableWhen<&JiesuanLoss::CanUse>(restart, parts.jiesuanLoss);
  loss.RestartButton = restart.handle<platform::Button>();
  platform::Button& rank = kit::AddButton(panel, "Rank", {0, -160}, {560, 140}, "排行榜", "ui/button_alt");
  platform::OnClick(rank, parts.jiesuanLoss, &JiesuanLoss::OnClickRank, "JiesuanLoss.OnClickRank");
  platform::UsableWhen<&JiesuanLoss::CanUse>(rank, parts.jiesuanLoss);
  loss.RankButton = rank.handle<platform::Button>();
  platform::Button& quit =
      kit::AddButton(panel, "Tuichu", {0, -325}, {560, 140}, "退出游戏", "ui/button_alt");
  platform::OnClick(quit, parts.jiesuanLoss, &JiesuanLoss::OnClickTuichu, "JiesuanLoss.OnClickTuichu");
  platform::UsableWhen<&JiesuanLoss::CanUse>(quit, parts.jiesuanLoss);
  loss.TuichuButton = quit.handle<platform::Button>();

  loss.LossNowjifenText =
      Label(panel, "LossNowjifen", {0, -470}, {800, 60}, "当前积分:0", 40, kCream).handle<platform::Text>();
  loss.GetTotal = parts.uiPanel;
}

}  // namespace

// The score panel and the score label, on the table.
void BuildScorePanel(MainSceneParts& parts) {
  BuildJifen(parts);
  BuildScoreLabel(parts);
}

// The panels that slide in between levels. They wait off the left edge of the canvas but stay
// active, so the flow's tag lookup finds them.
void BuildLevels(MainSceneParts& parts) {
  BuildUpgradePanel(parts);
  BuildWonPanel(parts);
  BuildLostPanel(parts);
}

}  // namespace scene
