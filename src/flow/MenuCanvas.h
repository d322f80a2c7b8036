#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class HelpPanel;

// The start screen over the table: the best score, the start and help buttons.
class MenuCanvas : public platform::Component {
 public:
  platform::Handle<platform::Button> start;
  platform::Handle<platform::Button> help;
  platform::Handle<platform::Image> background;
  platform::Handle<HelpPanel> helpPanel;
  platform::Handle<platform::Text> maxScoreText;

  // Hides the menu; a game starts only when none is running.
  void StartGame();
  void OnClickStart();
  // Slides the help panel in or out; not while a slide is under way, which it would turn round.
  void OnClickHelp();

 protected:
  void Start() override;
};
