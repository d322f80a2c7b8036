#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

class UIPanel;
class GonggongTanchuang;
class GonggongTanchuang_isLook;
class RunSummary;

// The lost-game settlement panel: the score reached, a restart through a rewarded video, the
// leaderboard, and quitting behind a confirmation. It waits off the left edge and slides right.
class JiesuanLoss : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rtf;  // the panel's own rectangle, taken when created
  int32_t Jiesuanjifen = 0;
  platform::Handle<platform::Text> JiesuanjifenText;  // both "当前积分:N"
  platform::Handle<platform::Text> LossNowjifenText;
  platform::Handle<UIPanel> GetTotal;
  platform::Handle<::GonggongTanchuang> GonggongTanchuang;                // the quit confirmation
  platform::Handle<platform::GameObject> rank;                            // the leaderboard screen
  platform::Handle<::GonggongTanchuang_isLook> GonggongTanchuang_isLook;  // offers the video
  platform::Handle<platform::Button> RestartButton;
  platform::Handle<platform::Button> TuichuButton;
  platform::Handle<platform::Button> RankButton;
  platform::Handle<RunSummary> summary;  // the run's summary lines
  float dHeight = 0;                     // 1130 once created

  // Virtual so that the flow's tests can stand in.
  virtual void JiesuanToJifen();
  virtual void MovePanel();
  // Whether its three buttons act: the panel is in (its offset negative) and the game at rest. Each
  // slides a popup or the panel itself: a second press during that slide would turn it round, and a
  // press while the panel is out, during a level, would slide a popup whose end takes the level's
  // completions.
  bool CanUse() const;
  void OnClickRestart();
  // Slides the quit confirmation in, or (from its confirm) back out.
  void OnClickTuichu();
  void TuichuGame();
  void OnClickRank();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
