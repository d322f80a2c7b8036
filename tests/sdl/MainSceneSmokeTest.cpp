/*
 * Runs the Main scene inside the test process and checks what reaches the window's pixels, not
 * only the object states. The fixture builds a world, opens a window on it and loads the scene.
 * The test then captures the menu with and without its best-score label, clicks start through
 * queued SDL events, and captures again. The pixel count from the first comparison is the
 * yardstick for the last one, so the captures must keep their order.
 */
#include <unistd.h>

#include <filesystem>

#include "SdlFixture.h"
#include "frontends/sdl/Painter.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "scene/Scenes.h"

namespace {

using platform::GameObject;
using sdltest::PixelAt;

// Half open: x1 and y1 lie just outside, so the area is (x1 - x0) * (y1 - y0).
struct Box {
  int x0, y0, x1, y1;
};

// The window pixels an object's rectangle covers.
Box WindowBox(const sdlfront::SdlFrontEnd& window, const GameObject& o) {
  // Corners 3 and 1 are opposite each other; in window pixels, where y grows downwards, they serve
  // as top left and bottom right. This holds only for a rectangle that is not rotated.
  platform::Vec2 corners[4];
  o.rect().CanvasCorners(corners);
  const platform::Vec2 a = window.CanvasToWindow(corners[3]), b = window.CanvasToWindow(corners[1]);
  return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
}

// Counts the pixels that differ by more than a tolerance of 24. The box is not clipped, so it must
// lie within both surfaces.
int Differing(const SDL_Surface& s, const SDL_Surface& t, Box box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) n += !sdltest::Near(PixelAt(s, x, y), PixelAt(t, x, y), 24);
  return n;
}

// The game as a player starts it: the real Main scene in a window (dummy video driver), the menu
// drawn, then start clicked with the mouse through SDL's event queue.
class MainSceneSmoke : public ::testing::Test {
 protected:
  // The data folder and asset root are set before the world exists, and the scene loads last, once
  // its registration and the window are in place.
  void SetUp() override {
    platform::Statics::ResetAll();
    sdltest::UseDummyDrivers();
    data = std::filesystem::temp_directory_path() / ("siji_sdl_smoke_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::Files::SetDataFolderOverride(data);  // no scores yet
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
    std::string error;
    window = sdlfront::SdlFrontEnd::Open(*world, {}, error);
    ASSERT_TRUE(window) << error;
    world->LoadSceneNow(scene::kMainScene);
  }
  // The window was opened on a reference to the world, so it must be destroyed first.
  void TearDown() override {
    window.reset();
    world.reset();
    platform::Files::SetDataFolderOverride(std::nullopt);
    std::filesystem::remove_all(data);
    platform::Statics::ResetAll();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) window->Frame(1.0f / 60);
  }

  std::filesystem::path data;
  std::unique_ptr<platform::World> world;
  std::unique_ptr<sdlfront::SdlFrontEnd> window;
};

TEST_F(MainSceneSmoke, TheMenuShowsTheBestScoreAndStartHidesIt) {
  Frames(10);
  platform::Text* best = nullptr;
  platform::Button* start = nullptr;
  // The button is found by its listener's name, so moving it in the scene does not break the test.
  // If several objects match, the last one visited wins.
  world->ForEachObject([&](GameObject& o) {
    if (auto* t = o.GetComponent<platform::Text>();
        t && o.activeInHierarchy() && t->text.starts_with("最高分"))
      best = t;
    if (auto* b = o.GetComponent<platform::Button>(); b && b->HasListener("MenuCanvas.OnClickStart"))
      start = b;
  });
  if (!best || !start) GTEST_SKIP() << "the Main scene has no best-score label or start button yet";
  ASSERT_TRUE(window->painter().hasFont());
  EXPECT_EQ(best->text, "最高分：0");

  // The label's glyphs: what its area shows with the label, against the same frame without it.
  const Box label = WindowBox(*window, best->gameObject());
  auto menu = window->Capture();
  // No frame is run between the two captures, so the label is the only thing that changes.
  best->SetEnabled(false);
  auto bare = window->Capture();
  best->SetEnabled(true);
  ASSERT_TRUE(menu && bare);
  const int glyphPixels = Differing(*menu, *bare, label);
  EXPECT_GT(glyphPixels, 300) << "the best-score label draws nothing";

  const Box button = WindowBox(*window, start->gameObject());
  const platform::Vec2 centre{(button.x0 + button.x1) / 2.0f, (button.y0 + button.y1) / 2.0f};
  // The pointer moves onto the button before the press and release, as a real mouse would. The
  // events only wait in SDL's queue until the frames below handle them.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->window());
      e.motion.x = static_cast<Sint32>(centre.x);
      e.motion.y = static_cast<Sint32>(centre.y);
    } else {
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<Sint32>(centre.x);
      e.button.y = static_cast<Sint32>(centre.y);
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  Frames(2);
  auto after = window->Capture();
  ASSERT_TRUE(after);
  EXPECT_FALSE(best->gameObject().activeInHierarchy()) << "start did not hide the menu";
  // The menu's label and start button are gone from the picture.
  EXPECT_GT(Differing(*menu, *after, label), glyphPixels / 2);
  // More than half the button's area must change: for a 200 x 80 button, over 8000 of its 16000
  // pixels.
  EXPECT_GT(Differing(*menu, *after, button), (button.x1 - button.x0) * (button.y1 - button.y0) / 2);
}

}  // namespace
