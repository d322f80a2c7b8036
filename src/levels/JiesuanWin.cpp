#include "levels/JiesuanWin.h"

#include <nlohmann/json.hpp>
#include <string>

#include "flow/FlowManager.h"
#include "flow/MonoSingleton.h"
#include "levels/Jifen.h"
#include "levels/Shangdian.h"
#include "play/UIPanel.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/SlidingPanel.h"
#include "presentation/Texts.h"

void JiesuanWin::Awake() {
  dHeight = 1130;
  rtf = rect().handle<platform::RectTransform>();
}

void JiesuanWin::JiesuanToJifen() {
  // The score panel has already raised the target for the level about to start.
  NextJifen = GetTargetScore->TargetScore;
  NextJifenText->text = Texts::Tr("下一关所需积分:" + std::to_string(NextJifen));
}

void JiesuanWin::MovePanel() {
  SlidePanel(rtf, SlideDirection::Right, dHeight);
}

bool JiesuanWin::CanNext() const {
  return dHeight < 0 && AtRest();
}

void JiesuanWin::OnClickNext() {
  MovePanel();
  FlowManager::Instance()->SwitchState(State::ShowTable);
  const int32_t onDisplay = LiveSingleton(GetTotal)->shangdian->ShangdianZhanshiCount;
  LiveSingleton(GetTotal)->shangdian->CloseIsShop();
  // An empty display needs a fresh offer; otherwise the cards left from the last one stay.
  if (onDisplay == 0) FlowManager::Instance()->SwitchState(State::Shangdian);
  LiveSingleton(GetTotal)->total_value = 0;
  LiveSingleton(GetTotal)->total->text = "0";
  PlayButtonClick();
}

void JiesuanWin::Describe(nlohmann::json& fields) const {
  fields["NextJifen"] = NextJifen;
  fields["dHeight"] = dHeight;
}
