/*
 * Shows the best score and turns clicks on the start and help buttons into a request to the flow
 * or a slide of the help panel.
 */
#include "flow/MenuCanvas.h"

#include <string>

#include "flow/FlowManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"
#include "presentation/HelpPanel.h"
#include "presentation/Texts.h"
#include "records/LeaderboardDataLoader.h"

void MenuCanvas::Start() {
  // Read once: a score saved later in the same scene does not change the label.
  maxScoreText->text = Texts::Tr("最高分：" + std::to_string(LeaderboardDataLoader::GetMaxScore()));
}

void MenuCanvas::StartGame() {
  gameObject().SetActive(false);
  // SwitchState overwrites whatever is recorded, so while a game is running this call only hides
  // the menu.
  if (FlowManager::Instance()->state == State::None) FlowManager::Instance()->SwitchState(State::Shangdian);
}

void MenuCanvas::OnClickStart() {
  StartGame();
  PlayButtonClick();
}

void MenuCanvas::OnClickHelp() {
  helpPanel->MovePanel();
  PlayButtonClick();
}
