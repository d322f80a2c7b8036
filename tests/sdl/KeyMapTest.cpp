/*
 * Checks that a key press acts on a button or card only when the player could reach it on screen.
 * Tests lay out plain rectangles, push a key through the window's event queue, then look at the
 * `clicked` journal or at a card's tap count. The key map is handed over when the window opens, so
 * SetUp fixes it before a test builds its objects.
 */
#include "frontends/sdl/KeyMap.h"

#include "SdlFixture.h"
#include "platform/util/Log.h"

namespace {

using platform::Vec2;

// A card-like object: it takes taps itself.
class Tappable : public platform::Component, public platform::IPointerClickHandler {
 public:
  int taps = 0;
  void OnPointerClick(const platform::PointerEvent&) override { ++taps; }
};

class KeyMapTest : public sdltest::SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    sdlfront::FrontEndConfig config;
    // An entry holds a key name, the listeners it may press and an optional finder for a target
    // that is no named button. The last entry is wrong on purpose, to be reported.
    config.keys = {
        {"Return", {"Menu.OnClickStart", "Win.OnClickNext"}, nullptr},
        {"Space", {"Table.OnClickPlay"}, nullptr},
        {"Escape", {"Top.OnClickClose", "Help.OnClickClose"}, nullptr},
        {"NoSuchKey", {"Menu.OnClickStart"}, nullptr},
    };
    // Keys "1" to "4" ask for children 0 to 3 of the object tagged Hand, so "3" asks for index 2.
    for (int i = 0; i < 4; ++i)
      config.keys.push_back({std::to_string(i + 1), {}, sdlfront::NthTappableChild("Hand", i)});
    // The capture begins just before Open and is counted right after it, so only errors from
    // loading the map are in the number.
    platform::LogCapture log;
    Open(std::move(config));
    unknownKeyErrors = log.Count(platform::LogLevel::Error);
  }

  platform::Button& ButtonAt(const std::string& listener, Vec2 position,
                             platform::GameObject* parent = nullptr) {
    auto& image = Rect(listener, position, {200, 100}, {1, 1, 1, 1}, parent);
    auto& b = image.gameObject().AddComponent<platform::Button>();
    // The name is captured by value because the click comes long after the reference argument may
    // be gone.
    b.AddListener(listener, [this, listener] { clicked.push_back(listener); });
    return b;
  }
  // PushKey only queues the event; pumping delivers it, so the effect can be checked as soon as
  // this returns.
  void Press(const char* key) {
    PushKey(key);
    window->PumpEvents();
  }

  std::vector<std::string> clicked;
  int unknownKeyErrors = 0;
};

TEST_F(KeyMapTest, AKeyPressesTheButtonThePlayerCouldReach) {
  EXPECT_EQ(unknownKeyErrors, 1) << "a key name SDL does not know is reported when the map is loaded";
  auto& play = ButtonAt("Table.OnClickPlay", {0, -600});
  auto& start = ButtonAt("Menu.OnClickStart", {0, 0});
  // The menu covers the table's play button.
  auto& menu = Rect("menu", {0, -400}, {1080, 800}, {0, 0, 0, 1});
  // As the menu's child, the start button is no longer covered by it and is hidden along with it.
  start.gameObject().SetParent(&menu.gameObject());
  Press("Space");
  EXPECT_TRUE(clicked.empty()) << "a covered button is out of reach";

  start.usableWhen = [] { return false; };
  Press("Return");
  EXPECT_TRUE(clicked.empty()) << "a button its rule refuses";
  start.usableWhen = nullptr;
  Press("Return");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Menu.OnClickStart"}));

  menu.gameObject().SetActive(false);
  Press("Space");
  Press("Return");  // neither start (hidden with the menu) nor next exists now
  EXPECT_EQ(clicked, (std::vector<std::string>{"Menu.OnClickStart", "Table.OnClickPlay"}));
  play.gameObject().SetActive(false);
  Press("Space");
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(KeyMapTest, EscapeClosesThePanelOnTop) {
  // Two panels open, one over the other; a third parked outside the view.
  auto& help = Rect("help", {0, 0}, {800, 800}, {0, 0, 1, 1});
  ButtonAt("Help.OnClickClose", {300, 300}, &help.gameObject());
  auto& top = Rect("top", {1130, 0}, {600, 600}, {0, 1, 0, 1});
  ButtonAt("Top.OnClickClose", {0, 0}, &top.gameObject());
  Press("Escape");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Help.OnClickClose"})) << "the parked panel is not open";

  clicked.clear();
  top.rect().anchoredPosition = {0, 0};  // slid in, covering the help panel's close button
  Press("Escape");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Top.OnClickClose"}));
  // Parked on the other side, the top panel is out of reach again, and Escape goes back to the
  // help panel. The journal was not cleared, hence two entries.
  top.rect().anchoredPosition = {-1130, 0};
  Press("Escape");
  EXPECT_EQ(clicked, (std::vector<std::string>{"Top.OnClickClose", "Help.OnClickClose"}));
}

TEST_F(KeyMapTest, NumberKeysTapTheHandsCardsFromTheLeft) {
  auto& hand = Object("hand", {0, -600}, {1000, 300});
  hand.SetTag("Hand");
  // Created in another order than they lie, as a sorted hand would be.
  std::vector<Tappable*> cards;
  // From the left the cards are cards[1] at -300, cards[2] at 0 and cards[0] at 300. Key 1
  // therefore taps cards[1], key 3 taps cards[0] twice, and key 4 finds no fourth card.
  for (float x : {300.0f, -300.0f, 0.0f}) {
    auto& card = Rect("card", {x, 0}, {150, 210}, {1, 1, 1, 1}, &hand);
    cards.push_back(&card.gameObject().AddComponent<Tappable>());
  }
  // It lies left of the cards, so if it were counted key 1 would land on it and not on cards[1].
  ButtonAt("Hand.Sort", {-450, 0}, &hand);  // a button in the hand area is not a card
  Press("1");
  Press("3");
  Press("3");
  Press("4");
  EXPECT_EQ(cards[1]->taps, 1);
  EXPECT_EQ(cards[2]->taps, 0);
  EXPECT_EQ(cards[0]->taps, 2);
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
