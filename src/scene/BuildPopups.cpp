/*
 * Builds the two questions that slide in and the leaderboard screen, and ties them to the
 * lost-game panel in both directions: each holds a handle to that panel, and the panel receives a
 * handle to each. parts.jiesuanLoss and parts.menuLeaderboard are dereferenced on the way, so the
 * level and menu builders have to run first. The questions wait off to the left, while the
 * leaderboard sits in its place and is switched off.
 */
#include "ads/GonggongTanchuang_isLook.h"
#include "ads/PlayAds.h"
#include "levels/JiesuanLoss.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "presentation/GonggongTanchuang.h"
#include "records/Rank.h"
#include "records/ScoreRecord.h"
#include "scene/MainSceneParts.h"
#include "scene/PanelLook.h"
#include "scene/SceneKit.h"

namespace scene {
namespace {

// The quit confirmation, shown in the middle of the canvas; it waits 1120 to the left of it.
void BuildQuitConfirmation(MainSceneParts& parts) {
  // Half of the 820 width is 410, so at rest its right edge lies at -1120 + 410 = -710 from the
  // middle.
  platform::GameObject& popup = look::SolidPanel(*parts.canvas, "GonggongTanchuang", {-1120, 0}, {820, 520});
  look::AddShade(popup, {0, 0});
  auto& quit = popup.AddComponent<GonggongTanchuang>();
  parts.gonggongTanchuang = quit.handle<GonggongTanchuang>();
  quit.JiesuanLoss = parts.jiesuanLoss;

  platform::GameObject& question = kit::Place(popup, "Question", {0, 110}, {720, 120});
  kit::AddText(question, "确定要退出游戏吗？", 60, look::kCream);

  // Confirming slides the popup back out and then really quits.
  platform::Button& yes = kit::AddButton(popup, "Queding", {-190, -130}, {300, 130}, "确定");
  platform::OnClick(yes, parts.gonggongTanchuang, &GonggongTanchuang::OnClickQueding,
                    "GonggongTanchuang.OnClickQueding");
  // A second listener on the same button, aimed at the lost-game panel. Cancel gets only the
  // popup's own listener, so of the two answers just this one is wired to TuichuGame.
  platform::OnClick(yes, parts.jiesuanLoss, &JiesuanLoss::TuichuGame, "JiesuanLoss.TuichuGame");
  quit.Queding = yes.handle<platform::Button>();
  platform::UsableWhen<&GonggongTanchuang::CanAnswer>(yes, parts.gonggongTanchuang);
  platform::Button& no = kit::AddButton(popup, "Quxiao", {190, -130}, {300, 130}, "取消", "ui/button_alt");
  platform::OnClick(no, parts.gonggongTanchuang, &GonggongTanchuang::OnClickQuxiao,
                    "GonggongTanchuang.OnClickQuxiao");
  quit.Quxiao = no.handle<platform::Button>();
  platform::UsableWhen<&GonggongTanchuang::CanAnswer>(no, parts.gonggongTanchuang);

  parts.jiesuanLoss->GonggongTanchuang = parts.gonggongTanchuang;
}

// The offer of a rewarded video after a lost game, with the driver that shows it. Like the quit
// confirmation it waits 1120 to the left of the middle of the canvas and slides right.
void BuildVideoOffer(MainSceneParts& parts) {
  // The driver gets no place on the canvas: it is a world object of its own, and the offer reaches
  // it through its ads handle.
  platform::GameObject& driver = parts.world->CreateObject("PlayAds");
  auto& ads = driver.AddComponent<PlayAds>();
  ads.jiesuanL = parts.jiesuanLoss;

  platform::GameObject& popup =
      look::SolidPanel(*parts.canvas, "GonggongTanchuang_isLook", {-1120, 0}, {820, 560});
  look::AddShade(popup, {0, 0});
  auto& offer = popup.AddComponent<GonggongTanchuang_isLook>();
  const auto handle = offer.handle<GonggongTanchuang_isLook>();
  offer.JiesuanLoss = parts.jiesuanLoss;
  offer.ads = ads.handle<PlayAds>();
  platform::GameObject& question = kit::Place(popup, "Question", {0, 130}, {740, 180});
  kit::AddText(question, "看完一段视频广告，\n就能从头再来一局", 54, look::kCream);

  platform::Button& yes = kit::AddButton(popup, "Queding", {-190, -150}, {300, 130}, "观看");
  platform::OnClick(yes, handle, &GonggongTanchuang_isLook::OnClickQueding,
                    "GonggongTanchuang_isLook.OnClickQueding");
  offer.Queding = yes.handle<platform::Button>();
  platform::UsableWhen<&GonggongTanchuang_isLook::CanAnswer>(yes, handle);
  platform::Button& no = kit::AddButton(popup, "Quxiao", {190, -150}, {300, 130}, "取消", "ui/button_alt");
  platform::OnClick(no, handle, &GonggongTanchuang_isLook::OnClickQuxiao,
                    "GonggongTanchuang_isLook.OnClickQuxiao");
  offer.Quxiao = no.handle<platform::Button>();
  platform::UsableWhen<&GonggongTanchuang_isLook::CanAnswer>(no, handle);
  parts.jiesuanLoss->GonggongTanchuang_isLook = handle;
}

// The leaderboard screen the lost-game panel and the menu open: hidden until then.
void BuildLeaderboard(MainSceneParts& parts) {
  constexpr int kRows = 8;
  platform::GameObject& screen = look::SolidPanel(*parts.canvas, "Rank", {0, 0}, {860, 1400});
  look::AddShade(screen, {0, 0});
  auto& rank = screen.AddComponent<Rank>();
  rank.jiesuanLoss = parts.jiesuanLoss;
  platform::GameObject& title = kit::Place(screen, "Title", {0, 590}, {760, 120});
  kit::AddText(title, "排行榜", 90, look::kGold);
  for (int i = 0; i < kRows; ++i) {
    // Rows are 100 high and step down by 118, leaving gaps of 18: row 0 is at 440 and row 7 at 440
    // - 826 = -386, ending at -436. The Back button's top is at -590 + 65 = -525, so a ninth row,
    // ending at -554, would overlap it.
    platform::GameObject& row =
        kit::Place(screen, "Row", {0, 440.0f - 118.0f * static_cast<float>(i)}, {700, 100});
    kit::AddImage(row, "ui/panel", {1, 1, 1, 0.35f});
    platform::GameObject& place = kit::Place(row, "Place", {-280, 0}, {120, 90});
    kit::AddText(place, std::to_string(i + 1), 50, look::kGold);
    auto& record = row.AddComponent<ScoreRecord>();
    platform::GameObject& score = kit::Place(row, "Score", {60, 0}, {480, 90});
    record.scoreText = kit::AddText(score, "", 56, look::kCream).handle<platform::Text>();
    // Pushed in row order, so scoreRecords[0] is the row labelled 1.
    rank.scoreRecords.push_back(record.handle<ScoreRecord>());
  }
  platform::Button& back = kit::AddButton(screen, "Back", {0, -590}, {420, 130}, "返回", "ui/button_alt");
  platform::OnClick(back, rank.handle<Rank>(), &Rank::ClikBack, "Rank.ClikBack");
  platform::OnClick(*parts.menuLeaderboard, rank.handle<Rank>(), &Rank::OpenFromMenu, "Rank.OpenFromMenu");
  // Unlike the handles given for the two questions, this one is to the object and not to its
  // component.
  parts.jiesuanLoss->rank = screen.handle();
  // Switched off last, once the rows are filled in and both buttons are wired.
  screen.SetActive(false);
}

}  // namespace

// The popups, over everything.
void BuildPopups(MainSceneParts& parts) {
  // The two questions join the canvas after the leaderboard, so they are drawn over it.
  BuildLeaderboard(parts);
  BuildQuitConfirmation(parts);
  BuildVideoOffer(parts);
}

}  // namespace scene
