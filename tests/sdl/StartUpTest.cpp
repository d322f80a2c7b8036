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

}  // namespace
