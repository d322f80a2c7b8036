#include "frontends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "platform/resources/Resources.h"
#include "platform/util/Log.h"

namespace {

using sdlfront::SdlAudio;

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    audio = SdlAudio::Open();
    ASSERT_TRUE(audio);
    platform::Resources::SetRoot(SIJI_ASSETS_DIR);
    click = platform::Resources::LoadClip("audio/click_button");
    music = platform::Resources::LoadClip("audio/bgm");
    ASSERT_TRUE(click && music);
  }
  void TearDown() override {
    audio.reset();
    SDL_Quit();
  }

  std::unique_ptr<SdlAudio> audio;
  platform::ClipRef click, music;
};

TEST_F(SdlAudioTest, AVoiceIsAChannelThatANewPlayRestarts) {
  const int effects = audio->CreateVoice();
  const int bgm = audio->CreateVoice();
  audio->CreateVoice();  // a free channel the second play must not take
  audio->Play(bgm, *music, true);
  audio->Play(effects, *click, false);
  audio->Play(effects, *click, false);
  EXPECT_TRUE(audio->IsPlaying(effects));
  EXPECT_TRUE(audio->IsPlaying(bgm));
  EXPECT_EQ(Mix_Playing(-1), 2) << "the second play replaced the first on its channel";
  EXPECT_EQ(audio->decodedClips(), 2u) << "each file is decoded once";

  audio->Stop(effects);
  EXPECT_FALSE(audio->IsPlaying(effects));
  EXPECT_TRUE(audio->IsPlaying(bgm));
  // A freed voice's channel is handed out again, silent.
  audio->DestroyVoice(bgm);
  const int again = audio->CreateVoice();
  EXPECT_EQ(again, bgm);
  EXPECT_FALSE(audio->IsPlaying(again));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudioFallback, WithoutADeviceTheDummyDriverPlaysOnWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  platform::LogCapture log;
  auto audio = SdlAudio::Open();
  ASSERT_TRUE(audio);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  const platform::AudioClip click{"click", std::string(SIJI_ASSETS_DIR) + "/audio/click_button.wav", 0};
  const int voice = audio->CreateVoice();
  audio->Play(voice, click, false);
  EXPECT_TRUE(audio->IsPlaying(voice));
  audio.reset();
  SDL_Quit();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(SdlAudioTest, AnUnreadableClipIsReportedOnceAndPlaysNothing) {
  const platform::AudioClip broken{"gone", "/nonexistent/gone.wav", 0};
  const int voice = audio->CreateVoice();
  platform::LogCapture log;
  audio->Play(voice, *click, false);
  audio->Play(voice, broken, false);
  audio->Play(voice, broken, false);
  EXPECT_FALSE(audio->IsPlaying(voice)) << "the failed play still cut off the one before";
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

TEST_F(SdlAudioTest, TheMasterVolumeInDecibelsReachesTheMixer) {
  struct Case {
    float decibels;
    int volume;
  };
  platform::World world;
  world.SetAudioBackend(std::move(audio));
  for (const Case& c :
       {Case{0, MIX_MAX_VOLUME}, Case{-6.0206f, 64}, Case{-20, 13}, Case{-80, 0}, Case{12, 128}}) {
    SCOPED_TRACE(c.decibels);
    ASSERT_TRUE(world.audio().mixer().SetFloat("MasterVolume", c.decibels));
    EXPECT_EQ(Mix_MasterVolume(-1), c.volume);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.volume);
  }
  world.SetAudioBackend(std::make_unique<platform::SilentAudio>());  // closes the mixer before SDL_Quit
}

}  // namespace
