/*
 * Checks where the game's window opens, first through the placement functions alone and then
 * through real starts of the front end. The first three tests pass plain rectangles and JSON to
 * those functions, so they open no window. The fixture at the end gives each test a settings file
 * of its own and opens and closes the front end on it. Closing a window stores its place and the
 * next opening reads it, so those tests depend on the old window being gone before the new one is
 * made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SdlFixture.h"
#include "frontends/sdl/WindowPlacement.h"
#include "platform/util/SettingsFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using sdlfront::WindowBorders;
using sdlfront::WindowRect;

// The 1366x768 row with a panel shows the sum: borders leave 1362 x 708, 708 / 16 gives 44 whole
// steps, so the window is 396 x 704. Half of the spare room goes on each side: x = 2 + 966 / 2 =
// 485, y = 30 + 4 / 2 = 32.
TEST(WindowPlacementTest, TheFirstWindowIsTheLargestNineBySixteenThatFits) {
  struct Case {
    const char* screen;
    WindowRect usable;
    WindowBorders borders;
    WindowRect expected;
  };
  const std::vector<Case> cases{
      // The laptop screen the old 540 x 960 window hung off, without and with a panel and a title bar.
      {"1366x768", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
      {"1366x768 with a panel", {0, 0, 1366, 740}, {30, 2, 2, 2}, {485, 32, 396, 704}},
      // A large screen gets no larger than the canvas at half its resolution.
      {"1920x1080", {0, 0, 1920, 1050}, {}, {690, 45, 540, 960}},
      {"3840x2160", {0, 0, 3840, 2160}, {}, {1650, 600, 540, 960}},
      {"portrait monitor right of another", {1920, 0, 1080, 1920}, {}, {2190, 480, 540, 960}},
      {"small phone-like", {0, 0, 320, 480}, {}, {25, 0, 270, 480}},
      {"odd strip left of the first", {-1000, 100, 1000, 333}, {}, {-590, 106, 180, 320}},
      {"exactly one step", {0, 0, 9, 16}, {}, {0, 0, 9, 16}},
      {"too small for one step", {5, 5, 8, 8}, {}, {5, 5, 8, 8}},
      {"borders wider than the screen", {0, 0, 10, 10}, {20, 20, 20, 20}, {20, 20, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const WindowRect w = sdlfront::FitFirstWindow(c.usable, c.borders);
    EXPECT_EQ(w, c.expected) << w.x << "," << w.y << " " << w.width << "x" << w.height;
    // The last two rows have no room for a single 9 x 16 step, so their windows need neither keep
    // the shape nor fit the screen.
    if (c.usable.width - c.borders.left - c.borders.right >= 9 &&
        c.usable.height - c.borders.top - c.borders.bottom >= 16) {
      // Multiplying crosswise keeps the comparison in whole numbers: 396 * 16 and 704 * 9 are both
      // 6336.
      EXPECT_EQ(w.width * 16, w.height * 9) << "the canvas's shape";
      EXPECT_TRUE(sdlfront::OnScreen(w, c.borders, {c.usable})) << "wholly on the screen, frame and all";
    }
  }
}

// A remembered rectangle leaves out the frame, which must fit on one screen as well. With y = 10
// and a 30 pixel title bar the frame starts at -20, so that window is fitted anew on the first
// screen. Spanning two screens does not count either: 1200 + 300 = 1500 passes the edge at 1366.
TEST(WindowPlacementTest, ARememberedWindowIsKeptOnlyWhileItIsOnAScreen) {
  const std::vector<WindowRect> screens{{0, 0, 1366, 740}, {1366, 0, 1920, 1440}};
  const WindowBorders frame{30, 2, 2, 2};
  const WindowRect fitted = sdlfront::FitFirstWindow(screens[0], frame);
  struct Case {
    const char* what;
    std::optional<WindowRect> remembered;
    WindowRect expected;
  };
  const std::vector<Case> cases{
      {"none", std::nullopt, fitted},
      {"on the first screen", WindowRect{40, 50, 300, 500}, {40, 50, 300, 500}},
      {"resized larger by the player, on the second", WindowRect{1400, 40, 720, 1280}, {1400, 40, 720, 1280}},
      {"the old start, hanging off the top", WindowRect{413, -96, 540, 960}, fitted},
      {"its title bar off the top", WindowRect{40, 10, 300, 500}, fitted},
      {"across both screens", WindowRect{1200, 40, 300, 500}, fitted},
      {"on a screen since unplugged", WindowRect{4000, 0, 540, 960}, fitted},
      {"far out, past what an int adds up to", WindowRect{2147483600, 2147483600, 540, 960}, fitted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sdlfront::ChooseFirstWindow(c.remembered, screens, frame), c.expected);
  }
  // Without screens there is nothing to fit to, so even a remembered window gives no answer.
  EXPECT_EQ(sdlfront::ChooseFirstWindow(WindowRect{0, 0, 10, 10}, {}, {}), std::nullopt)
      << "no display known: SDL places it";
}

// Negative positions are valid, since a screen can lie left of the first, but sizes must be
// positive. The two huge numbers guard against narrowing before the range check: cut to 32 bits
// they would become -1 and 1, which look like ordinary positions.
TEST(WindowPlacementTest, OnlyFourWholeNumbersWithASizeAreARememberedWindow) {
  const json good{{"x", -20}, {"y", 30}, {"width", 414}, {"height", 736}};
  EXPECT_EQ(sdlfront::WindowFromSettings({{"window", good}, {"volume", 1}}), (WindowRect{-20, 30, 414, 736}));
  EXPECT_EQ(sdlfront::WindowToSettings({-20, 30, 414, 736}), good);
  for (const json& bad : std::vector<json>{
           json::object(),
           json::array(),
           {{"window", "414x736"}},
           {{"window", {{"x", 0}, {"y", 0}, {"width", 414}}}},
           {{"window", {{"x", 0}, {"y", 0}, {"width", 414}, {"height", "736"}}}},
           {{"window", {{"x", 0.5}, {"y", 0}, {"width", 414}, {"height", 736}}}},
           {{"window", {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 736}}}},
           {{"window", {{"x", 0}, {"y", 0}, {"width", 414}, {"height", -736}}}},
           {{"window", {{"x", 18446744073709551615ull}, {"y", 0}, {"width", 414}, {"height", 736}}}},
           {{"window", {{"x", 0}, {"y", -9223372036854775807ll}, {"width", 414}, {"height", 736}}}},
       }) {
    EXPECT_EQ(sdlfront::WindowFromSettings(bad), std::nullopt) << bad.dump();
  }
}

// The window's place through settings.json, with the dummy driver's one display.
class RememberedWindowTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's settings, and the
  // removal clears what an earlier process with the same id left.
  void SetUp() override {
    platform::Statics::ResetAll();
    sdltest::UseDummyDrivers();
    dir = fs::temp_directory_path() / ("siji-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    settings = dir / "settings.json";
    world = std::make_unique<platform::World>();
  }
  // The window goes first because it was opened on the world, and the directory goes last because
  // closing the window writes the settings file.
  void TearDown() override {
    window.reset();
    world.reset();
    fs::remove_all(dir);
  }
  // The old window is closed before the new one is made. The assignment alone would destroy it
  // only after the new one had read the settings, too late for its place to be found.
  void Open() {
    sdlfront::FrontEndConfig config;
    config.windowSettings = settings;
    std::string error;
    window.reset();
    window = sdlfront::SdlFrontEnd::Open(*world, std::move(config), error);
    ASSERT_TRUE(window) << error;
  }
  WindowRect Shown() const {
    WindowRect r;
    SDL_GetWindowPosition(window->window(), &r.x, &r.y);
    SDL_GetWindowSize(window->window(), &r.width, &r.height);
    return r;
  }
  // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
  // function that returns one.
  static WindowRect Usable() {
    SDL_Rect r{};
    EXPECT_EQ(SDL_GetDisplayUsableBounds(0, &r), 0) << SDL_GetError();
    return {r.x, r.y, r.w, r.h};
  }

  fs::path dir;
  fs::path settings;
  // Declared before the window, so that the window is destroyed first even without TearDown.
  std::unique_ptr<platform::World> world;
  std::unique_ptr<sdlfront::SdlFrontEnd> window;
};

TEST_F(RememberedWindowTest, TheWindowComesBackWhereItWasLeft) {
  // The file starts with keys that are not the window's, to show at the end that storing a place
  // merges into the file and does not replace it.
  ASSERT_TRUE(platform::SettingsFile::Update(settings, {{"volume", 0.5}, {"guide", "done"}}));
  Open();
  const WindowRect usable = Usable();
  const WindowRect fitted = sdlfront::FitFirstWindow(usable, {});
  EXPECT_EQ(Shown(), fitted) << "a first start fits the display";
  window.reset();
  EXPECT_EQ(sdlfront::WindowFromSettings(platform::SettingsFile::Read(settings)), fitted);

  // The player moves and resizes it; the next start opens it there.
  Open();
  // The place must lie wholly inside the usable area, or the next start would fit the window anew
  // and the test would fail for the wrong reason.
  const WindowRect moved{usable.x + 7, usable.y + 11, 270, 480};
  SDL_SetWindowSize(window->window(), moved.width, moved.height);
  SDL_SetWindowPosition(window->window(), moved.x, moved.y);
  ASSERT_EQ(Shown(), moved);
  window.reset();
  Open();
  EXPECT_EQ(Shown(), moved);
  window.reset();
  const json stored = platform::SettingsFile::Read(settings);
  EXPECT_EQ(stored["volume"], 0.5) << "the other parts' keys are kept";
  EXPECT_EQ(stored["guide"], "done");

  // A place that is no longer on any screen is not used.
  ASSERT_TRUE(platform::SettingsFile::Update(
      settings, {{"window", sdlfront::WindowToSettings({usable.x + usable.width, 0, 270, 480})}}));
  // The stored x is the display's right edge, so not one column of the window is on it and the
  // fitted place is used again.
  Open();
  EXPECT_EQ(Shown(), fitted);
}

}  // namespace
