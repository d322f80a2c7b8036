/*
 * Copies the final total into the lost-game panel's labels and run summary, and turns its buttons
 * into slides of the panel or a popup. The buttons' rule hangs on dHeight, whose sign tells
 * whether the panel is out or in. Quitting takes two steps: OnClickTuichu only slides the
 * confirmation, and TuichuGame ends the program.
 */
#include "levels/JiesuanLoss.h"

#include <nlohmann/json.hpp>
#include <string>

#include "ads/GonggongTanchuang_isLook.h"
#include "flow/MonoSingleton.h"
#include "levels/RunSummary.h"
#include "platform/core/World.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/GonggongTanchuang.h"
#include "presentation/SlidingPanel.h"
#include "presentation/Texts.h"

void JiesuanLoss::Awake() {
  dHeight = 1130;
  rtf = rect().handle<platform::RectTransform>();
}

void JiesuanLoss::JiesuanToJifen() {
  Jiesuanjifen = LiveSingleton(GetTotal)->total_value;
  const std::string reached = Texts::Tr("当前积分:" + std::to_string(Jiesuanjifen));
  JiesuanjifenText->text = reached;
  LossNowjifenText->text = reached;
  if (summary) summary->Show(Jiesuanjifen);
}

void JiesuanLoss::MovePanel() {
  SlidePanel(rtf, SlideDirection::Right, dHeight);
}

bool JiesuanLoss::CanUse() const {
  return dHeight < 0 && AtRest();
}

void JiesuanLoss::OnClickRestart() {
  GonggongTanchuang_isLook->MovePanel();
  PlayButtonClick();
}

void JiesuanLoss::OnClickTuichu() {
  GonggongTanchuang->MovePanel();
  PlayButtonClick();
}

void JiesuanLoss::TuichuGame() {
  world().Quit(0);
}

// Sliding out turns dHeight positive, so CanUse stays false until MovePanel brings the panel back.
void JiesuanLoss::OnClickRank() {
  rank->SetActive(true);
  MovePanel();
  PlayButtonClick();
}

void JiesuanLoss::Describe(nlohmann::json& fields) const {
  fields["Jiesuanjifen"] = Jiesuanjifen;
  fields["dHeight"] = dHeight;
}
