/*
 * Checks the SDL sound back end against what SDL_mixer itself reports, and once against the
 * samples that reach the device. The fixture's tests open the mixer on the dummy driver, play
 * clips on numbered voices, then ask both the back end and the mixer what is sounding. The other
 * three tests set up SDL themselves, because the driver or the moment of opening is what they
 * examine. The back end goes before SDL_Quit throughout, since it holds a mixer that needs SDL's
 * audio still running.
 */
#include "frontends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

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
  // A test that moved `audio` into a world leaves it null here, and the reset then does nothing.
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
  // Mix_Playing(-1) counts sounding channels and leaves out Mix_PlayMusic, so 2 also shows that
  // the looped music occupies an ordinary channel.
  EXPECT_EQ(Mix_Playing(-1), 2) << "the second play replaced the first on its channel";
  EXPECT_EQ(audio->decodedClips(), 2u) << "each file is decoded once";

  audio->Stop(effects);
  EXPECT_FALSE(audio->IsPlaying(effects));
  EXPECT_TRUE(audio->IsPlaying(bgm));
  // A freed voice's channel is handed out again, silent.
  audio->DestroyVoice(bgm);
  // The effects voice is stopped but still owned, as is the third, so the number just freed is the
  // one expected back.
  const int again = audio->CreateVoice();
  EXPECT_EQ(again, bgm);
  EXPECT_FALSE(audio->IsPlaying(again));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudioFallback, WithoutADeviceTheDummyDriverPlaysOnWithOneLogLine) {
  // SDL knows no driver of this name, so opening audio fails as it would on a machine without a
  // device. SDL is not started here: Open has to do it.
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

// The good click plays first so that the failed play has something to cut off. The broken clip is
// played twice, and the single warning shows that its failure is remembered.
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
  // The gain is 10^(dB/20), scaled to MIX_MAX_VOLUME (128) and rounded: -6.0206 dB is 0.5, so 64;
  // -20 dB is 0.1, so 12.8 becomes 13; -80 dB is 0.0001, so 0. A boost of 12 dB would be almost 4
  // times, but stays at 128.
  for (const Case& c :
       {Case{0, MIX_MAX_VOLUME}, Case{-6.0206f, 64}, Case{-20, 13}, Case{-80, 0}, Case{12, 128}}) {
    SCOPED_TRACE(c.decibels);
    ASSERT_TRUE(world.audio().mixer().SetFloat("MasterVolume", c.decibels));
    // Passing -1 reads a volume without changing it. SDL_mixer keeps the music stream's volume
    // apart from the master volume, so both are checked.
    EXPECT_EQ(Mix_MasterVolume(-1), c.volume);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.volume);
  }
  world.SetAudioBackend(std::make_unique<platform::SilentAudio>());  // closes the mixer before SDL_Quit
}

// Before its mixer opens the back end plays silently, with the timing of a real play; opening it
// starts what is still playing, and only that.
TEST(SdlAudioLater, WhatStillPlaysWhenTheDeviceOpensStartsThen) {
  sdltest::UseDummyDrivers();
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  const std::string folder = std::string(SIJI_ASSETS_DIR) + "/audio/";
  // Nothing is decoded before the mixer opens, so the last value, the clip's length in seconds,
  // decides when a silent play ends: after 0.5 s the click (0.06) is over and the game-over sound
  // (1.55) is not.
  const platform::AudioClip music{"bgm", folder + "bgm.wav", 16};
  const platform::AudioClip click{"click", folder + "click_button.wav", 0.06};
  const platform::AudioClip over{"over", folder + "game_over.wav", 1.55};
  auto audio = SdlAudio::Create();
  const int bgm = audio->CreateVoice(), tap = audio->CreateVoice(), fx = audio->CreateVoice();
  audio->Play(bgm, music, true);
  audio->Play(tap, click, false);
  audio->Play(fx, over, false);
  audio->SetMasterGain(0.5f);
  audio->Advance(0.5);  // the click is over; the game-over sound is not
  EXPECT_TRUE(audio->IsPlaying(bgm));
  EXPECT_FALSE(audio->IsPlaying(tap));
  EXPECT_TRUE(audio->IsPlaying(fx));
  // Start now meets one voice that ran out, one stopped early and one still looping.
  audio->Stop(fx);
  EXPECT_FALSE(audio->IsPlaying(fx));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing opened yet";
  EXPECT_EQ(audio->decodedClips(), 0u) << "nothing decoded yet";

  ASSERT_TRUE(audio->Start());
  EXPECT_TRUE(audio->started());
  EXPECT_TRUE(audio->IsPlaying(bgm));
  EXPECT_EQ(audio->soundingVoices(), 1) << "only the music was still playing";
  EXPECT_EQ(audio->decodedClips(), 1u);
  EXPECT_EQ(Mix_MasterVolume(-1), SdlAudio::MixerVolume(0.5f)) << "the gain set before the mixer opened";
  EXPECT_EQ(Mix_VolumeMusic(-1), SdlAudio::MixerVolume(0.5f));
  audio.reset();
  SDL_Quit();
}

// What reaches the device: SDL's disk driver writes it to a file. The clip is heard there whole, at
// half its level, and then silence.
TEST(SdlAudioOutput, TheClipReachesTheDeviceAtTheMasterVolume) {
  const auto out = std::filesystem::temp_directory_path() / ("siji_mix_" + std::to_string(getpid()) + ".raw");
  sdltest::UseDummyDrivers();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);  // milliseconds per buffer: the test need not wait in real time
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  const std::string file = std::string(SIJI_ASSETS_DIR) + "/audio/click_card.wav";
  const platform::AudioClip clip{"click", file, 0};
  // The first and last sample a clip is heard at, and its loudest.
  struct Heard {
    size_t first = 0, last = 0;
    int peak = 0;
  };
  // `first` starts at `count`, so a buffer of pure silence returns first == count; the check that
  // the device heard something relies on that.
  const auto hear = [](const Sint16* samples, size_t count) {
    Heard h{count, 0, 0};
    for (size_t i = 0; i < count; ++i) {
      if (samples[i] == 0) continue;
      h.first = std::min(h.first, i);
      h.last = i;
      h.peak = std::max(h.peak, std::abs(static_cast<int>(samples[i])));
    }
    return h;
  };
  Heard source;
  {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_TRUE(SDL_LoadWAV(file.c_str(), &wav, &data, &length)) << SDL_GetError();
    // The spans and peaks are compared sample for sample, so the file must already be 16-bit mono
    // at the mixer's default rate, with no conversion on the way.
    ASSERT_EQ(wav.format, AUDIO_S16SYS);
    ASSERT_EQ(wav.channels, 1);
    ASSERT_EQ(wav.freq, MIX_DEFAULT_FREQUENCY);
    source = hear(reinterpret_cast<const Sint16*>(data), length / 2);
    SDL_FreeWAV(data);
  }
  ASSERT_GT(source.peak, 200) << "a clip loud enough to tell half its level";
  {
    auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio);
    audio->SetMasterGain(0.5f);
    const int voice = audio->CreateVoice();
    audio->Play(voice, clip, false);
    // Waits at most about 2 s (400 x 5 ms), so a voice that does not end fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 400 && audio->IsPlaying(voice); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(audio->IsPlaying(voice)) << "the clip played to its end";
    // A few more buffers after its end, so the file shows the silence that follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  // The output is read only after SDL has shut down and the disk driver has closed its file.
  SDL_Quit();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  std::ifstream in(out, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  const size_t count = bytes.size() / 2;
  const Heard mixed = hear(reinterpret_cast<const Sint16*>(bytes.data()), count);
  ASSERT_LT(mixed.first, count) << "the device heard nothing";
  // Its quietest samples may round to silence at half level, a few at either end.
  const double length = static_cast<double>(source.last - source.first);
  EXPECT_NEAR(static_cast<double>(mixed.last - mixed.first), length, length / 100) << "the whole clip, once";
  EXPECT_NEAR(mixed.peak, source.peak / 2, 1) << "at half its level";
  // At least one zero sample must follow the last one heard.
  EXPECT_LT(mixed.last + 1, count) << "and silence after it";
}

}  // namespace
