#include <unistd.h>

#include <filesystem>

#include "SdlFixture.h"
#include "frontends/sdl/SdlAudio.h"
#include "platform/resources/Resources.h"
#include "platform/util/Files.h"
#include "scene/Scenes.h"

namespace {

// The window's start-up with the game's own scene, loaded while the window opens as the game does.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::ResetAll();
    sdltest::UseDummyDrivers();
    data = std::filesystem::temp_directory_path() / ("siji_sdl_startup_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    platform::Files::SetDataFolderOverride(data);
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
  }
  void TearDown() override {
    window.reset();
    world.reset();
    platform::Files::SetDataFolderOverride(std::nullopt);
    std::filesystem::remove_all(data);
    platform::Statics::ResetAll();
  }

  std::filesystem::path data;
  std::unique_ptr<platform::World> world;
  std::unique_ptr<sdlfront::SdlFrontEnd> window;
};

// Opening the sound device and decoding the music would hold up the first frame: they wait until
// it is shown, and the music the menu asked for starts then. A run that ends at the first frame
// never opens it.
TEST_F(StartUp, TheSoundDeviceOpensOnceTheFirstFrameIsShown) {
  for (const bool endAtFirstFrame : {false, true}) {
    SCOPED_TRACE(endAtFirstFrame);
    sdlfront::FrontEndConfig config;
    config.scene = scene::kMainScene;
    config.exitAfterFirstFrame = endAtFirstFrame;
    std::string error;
    window = sdlfront::SdlFrontEnd::Open(*world, std::move(config), error);
    ASSERT_TRUE(window) << error;
    auto* sound = dynamic_cast<sdlfront::SdlAudio*>(&world->audio().backend());
    ASSERT_TRUE(sound) << "the window's sound back end is installed at once";
    EXPECT_FALSE(sound->started());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    window->Draw();  // drawn, not shown
    EXPECT_FALSE(sound->started());

    ASSERT_TRUE(window->Tick(1.0f / 60));
    EXPECT_EQ(sound->started(), !endAtFirstFrame);
    EXPECT_EQ(sound->soundingVoices(), endAtFirstFrame ? 0 : 1) << "the menu's music";
    window.reset();
    EXPECT_FALSE(dynamic_cast<sdlfront::SdlAudio*>(&world->audio().backend())) << "handed back on closing";
    world.reset();
    platform::Statics::ResetAll();
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
  }
}

// With a cache folder the first frame's pictures are made once and read back at later starts: the
// first frame looks the same either way, and the same as without one.
TEST_F(StartUp, TheFirstFrameIsTheSameFromPicturesKeptByAnEarlierStart) {
  const std::filesystem::path kept = data / "cache";
  sdlfront::SurfacePtr shots[3];
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    // Pictures are made ahead at their drawn sizes only for the software renderer, as the
    // benchmarks ask for it. (Closing SDL forgets its hints.)
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    sdlfront::FrontEndConfig config;
    config.scene = scene::kMainScene;
    if (start < 2) config.cacheFolder = kept;
    std::string error;
    window = sdlfront::SdlFrontEnd::Open(*world, std::move(config), error);
    ASSERT_TRUE(window) << error;
    shots[start] = window->Capture();
    ASSERT_TRUE(shots[start]);
    window.reset();
    world.reset();
    platform::Statics::ResetAll();
    world = std::make_unique<platform::World>();
    scene::RegisterScenes(*world);
    if (start == 0) {
      ASSERT_TRUE(std::filesystem::exists(kept / "font.txt"));
      size_t pictures = 0;
      for (const auto& e : std::filesystem::directory_iterator(kept / "pictures"))
        pictures += e.is_regular_file();
      EXPECT_GE(pictures, 3u) << "the background, the panel and the buttons";
    }
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  for (int start = 1; start < 3; ++start) {
    const SDL_Surface& a = *shots[0];
    const SDL_Surface& b = *shots[start];
    ASSERT_EQ(a.w, b.w);
    ASSERT_EQ(a.h, b.h);
    int differing = 0;
    for (int y = 0; y < a.h; ++y)
      for (int x = 0; x < a.w; ++x) differing += !(sdltest::PixelAt(a, x, y) == sdltest::PixelAt(b, x, y));
    EXPECT_EQ(differing, 0) << "start " << start;
  }
}

}  // namespace
