#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/GameFixture.h"
#include "levels/JiesuanLoss.h"
#include "levels/JiesuanWin.h"
#include "levels/PaiShengji.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "presentation/GonggongTanchuang.h"
#include "presentation/HelpPanel.h"
#include "presentation/Tools.h"

namespace {

constexpr platform::Vec2 kRest{-200, 50};

// One sliding panel: how to make it, how to slide it, and where its offset lives.
struct SlideCase {
  const char* name;
  std::function<platform::Component&(platform::GameObject&)> add;
  std::function<void(platform::Component&)> move;
  std::function<float(platform::Component&)> offset;
  float distance;  // signed: where the first slide takes it along x
};

void PrintTo(const SlideCase& c, std::ostream* os) {
  *os << c.name;
}

template <class T>
SlideCase Case(const char* name, float T::*field, float distance) {
  return {name, [](platform::GameObject& o) -> platform::Component& { return o.AddComponent<T>(); },
          [](platform::Component& c) { dynamic_cast<T&>(c).MovePanel(); },
          [field](platform::Component& c) { return dynamic_cast<T&>(c).*field; }, distance};
}

class SlidingPanelTest : public GameTest, public testing::WithParamInterface<SlideCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world->RegisterScene("Slides", [this](platform::World& w) {
      w.CreateObject("Tools").AddComponent<Tools>();
      auto& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<platform::Canvas>();
      panelObject = &w.CreateObject("Panel", &canvas);
      panelObject->rect().anchoredPosition = kRest;
      panel = &GetParam().add(*panelObject);
    });
    world->LoadSceneNow("Slides");
    Step();  // the panels that take their offset when they start have done so
  }

  float X() const { return panelObject->rect().anchoredPosition.x; }

  platform::GameObject* panelObject = nullptr;
  platform::Component* panel = nullptr;
};

TEST_P(SlidingPanelTest, EachCallSlidesByTheOffsetInTenStepsAndTurnsItRound) {
  const SlideCase& c = GetParam();
  const float offset = c.offset(*panel);
  EXPECT_EQ(offset, std::abs(c.distance));

  c.move(*panel);
  EXPECT_EQ(c.offset(*panel), -offset) << "the sign flips at the call, not when the slide ends";
  EXPECT_FLOAT_EQ(X(), kRest.x + c.distance / 10) << "the first step is taken at once";
  Step(8);
  EXPECT_FLOAT_EQ(X(), kRest.x + c.distance * 9 / 10);
  Step();
  EXPECT_FLOAT_EQ(X(), kRest.x + c.distance);
  EXPECT_EQ(panelObject->rect().anchoredPosition.y, kRest.y);
  Step(60);  // the tween's closing wait
  EXPECT_FLOAT_EQ(X(), kRest.x + c.distance);

  c.move(*panel);
  Step(9);
  EXPECT_FLOAT_EQ(X(), kRest.x) << "the second call brings it back";
  EXPECT_EQ(c.offset(*panel), offset);
  EXPECT_EQ(log->Count(platform::LogLevel::Error), 0);
}

TEST_P(SlidingPanelTest, TwoQuickCallsCancelOut) {
  // Each slide moves by a fixed amount from wherever the panel is, so a second call made part-way
  // through the first does not leave the panel stranded: both finish and it is back at rest.
  const SlideCase& c = GetParam();
  c.move(*panel);
  Step(3);
  c.move(*panel);
  EXPECT_EQ(c.offset(*panel), std::abs(c.distance));
  Step(4);
  EXPECT_NE(X(), kRest.x) << "part-way, the two slides do not mirror each other";
  Step(10);
  EXPECT_FLOAT_EQ(X(), kRest.x);
}

TEST_P(SlidingPanelTest, TheTweenCountsASlideUntilItsClosingWaitEnds) {
  const Tools& tools = *Tools::Instance();
  EXPECT_FALSE(tools.IsMoving());
  GetParam().move(*panel);
  EXPECT_TRUE(tools.IsMoving());
  GetParam().move(*panel);
  Step(9 + 48);  // both slides are done; 0.8 s of closing wait is 48 frames
  EXPECT_TRUE(tools.IsMoving());
  Step(2);
  EXPECT_FALSE(tools.IsMoving());
}

INSTANTIATE_TEST_SUITE_P(Panels, SlidingPanelTest,
                         testing::Values(Case("HelpPanel", &HelpPanel::dHeight, -1070),
                                         Case("GonggongTanchuang", &GonggongTanchuang::dHeight, 1120),
                                         Case("JiesuanWin", &JiesuanWin::dHeight, 1130),
                                         Case("JiesuanLoss", &JiesuanLoss::dHeight, 1130),
                                         Case("PaiShengji", &PaiShengji::dWidth, 1130)),
                         [](const testing::TestParamInfo<SlideCase>& p) { return p.param.name; });

}  // namespace
