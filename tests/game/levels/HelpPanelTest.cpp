#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelsFixture.h"
#include "flow/MenuCanvas.h"
#include "platform/core/World.h"
#include "platform/ui/DrawList.h"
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

// A draw command's rectangle, in the draw list's canvas units.
struct Area {
  float left, top, right, bottom;
};

Area AreaOf(const platform::DrawCommand& c) {
  return {c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.center.x + c.size.x / 2,
          c.center.y + c.size.y / 2};
}

bool Holds(const Area& outer, const Area& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

bool Under(const platform::GameObject* object, const platform::GameObject& root) {
  for (; object; object = object->parent())
    if (object == &root) return true;
  return false;
}

// The help panel hides the menu it slides over: everything the menu's title draws lies under an
// opaque rectangle (a plain colour or the white picture at full alpha) that the panel draws later,
// so not even the big title shows through the panel's picture.
TEST_F(HelpPanelTest, TheMenusTitleDoesNotShowThroughTheHelp) {
  MenuCanvas& menu = *Flow().menuCanvas;
  HelpPanel& help = *menu.helpPanel;
  menu.help->Click();
  Settle();
  const platform::GameObject& title = *world->FindByPath("Canvas/MenuCanvas/Title");
  platform::DrawList list;
  list.Build(*world);
  const auto& commands = list.commands();
  int covered = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!Under(commands[i].source, title)) continue;
    const Area drawn = AreaOf(commands[i]);
    const bool hidden =
        std::any_of(commands.begin() + static_cast<std::ptrdiff_t>(i) + 1, commands.end(),
                    [&](const platform::DrawCommand& c) {
                      const bool opaque = c.kind == platform::DrawCommand::Kind::Image && c.color.a >= 1 &&
                                          (!c.sprite || c.sprite->name == "ui/white");
                      return opaque && Under(c.source, help.gameObject()) && Holds(AreaOf(c), drawn);
                    });
    EXPECT_TRUE(hidden) << "a part of the title shows through the help panel";
    covered += 1;
  }
  EXPECT_GT(covered, 0) << "the title draws something to hide";
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
