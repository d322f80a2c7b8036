/*
 * Clicks the help panel open from the menu and shut again, checking its position at each end.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "flow/MenuCanvas.h"
#include "presentation/HelpPanel.h"

namespace {

using HelpPanelTest = MainSceneTest;

TEST_F(HelpPanelTest, MenuHelpButtonSlidesItOverTheMenuAndBackCloses) {
  MenuCanvas& menu = *Flow().menuCanvas;
  HelpPanel& help = *menu.helpPanel;
  EXPECT_EQ(help.rect().anchoredPosition.x, 1070) << "waits just off the right edge";
  menu.help->Click();
  // Settling lets the slide finish, as the expected position holds only at rest.
  Settle();
  EXPECT_FLOAT_EQ(help.rect().anchoredPosition.x, 0);
  help.BackBtn->Click();
  Settle();
  EXPECT_FLOAT_EQ(help.rect().anchoredPosition.x, 1070);
  EXPECT_EQ(help.dHeight, 1070);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
