/*
 * Runs the Main scene's video advertising through simulated time and judges it by the log, the
 * number of scene builds and the flow state. Loading the scene starts a first video load;
 * playVideo then shows the video if one is ready and fails otherwise. A granted reward reloads the
 * scene and resets the flow state. The driver reports its events at Error level, so a count of
 * Error lines here counts advertising events. The popup test puts a confirm-or-cancel panel in
 * front of the same driver.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameFixture.h"
#include "ads/AdService.h"
#include "ads/GonggongTanchuang_isLook.h"
#include "ads/LocalAdService.h"
#include "ads/PlayAds.h"
#include "flow/FlowManager.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "scene/MainScene.h"

using platform::LogLevel;

namespace {

// The Main scene, with its advertising driver, run at 10 frames a second.
class AdsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world->RegisterScene("Main", [this](platform::World& w) {
      scene::BuildMainScene(w);
      ++builds;
    });
    world->LoadSceneNow("Main");
  }
  void Seconds(double s) {
    // Rounds to whole frames, so 2.2 seconds give 22 steps; the added half keeps a product just
    // under a whole number from losing a frame.
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) world->Step(0.1f);
  }
  // Looks the driver up anew at each call because a reload replaces it. The scene must hold a
  // PlayAds, as the pointer is dereferenced at once.
  PlayAds& Ads() { return *world->FindObjectOfType<PlayAds>(); }
  LocalAdService& Service() { return dynamic_cast<LocalAdService&>(AdService::Instance()); }

  int builds = 0;
};

TEST_F(AdsTest, AGrantedRewardReloadsTheSceneOnceResetsTheFlowAndLoadsTheNextVideo) {
  Seconds(1.5);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告加载完成"));
  FlowManager::Instance()->state = State::Waiting;  // parked after a lost game
  Ads().playVideo();
  EXPECT_TRUE(log->Contains(LogLevel::Info, "有缓存"));
  ASSERT_NE(world->FindByPath("Canvas/AdVideo"), nullptr) << "the video covers the screen";
  Seconds(1);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告开始播放"));
  EXPECT_EQ(builds, 1);
  Seconds(2.2);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告播放结束"));
  EXPECT_EQ(builds, 2) << "exactly one reload";
  EXPECT_EQ(FlowManager::Instance()->state, State::None);
  EXPECT_EQ(world->FindByPath("Canvas/AdVideo"), nullptr);
  // Dropping the earlier events leaves the coming count to the load that follows the close.
  log->Clear();
  Seconds(1.5);
  EXPECT_EQ(log->Count(LogLevel::Error), 1)
      << "the close asked for a new video, and one driver heard it load";
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告加载完成"));
}

TEST_F(AdsTest, EveryEventReachesOnlyTheLiveDriverAfterReloads) {
  // The three half seconds add up to the 1.5 s the other tests give a load, so a video is ready
  // when playVideo comes.
  for (int i = 0; i < 3; ++i) {
    world->LoadScene("Main");
    Seconds(0.5);
  }
  log->Clear();
  Ads().playVideo();
  Seconds(0.5);
  EXPECT_EQ(log->Count(LogLevel::Error), 1);  // started, once
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告开始播放"));
}

TEST_F(AdsTest, WithNoVideoReadyTheShowFailsAndNothingElseChanges) {
  FlowManager::Instance()->state = State::Waiting;
  Ads().playVideo();  // the first load has not finished yet
  Seconds(0.5);
  EXPECT_TRUE(log->Contains(LogLevel::Info, "无缓存"));
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告播放失败"));
  // In the reward test the video is gone 3.2 s after playVideo, so five more seconds would reveal
  // a late reward as a second build.
  Seconds(5);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(FlowManager::Instance()->state, State::Waiting);
}

TEST_F(AdsTest, AFailingServiceOnlyLogs) {
  Service().SetFailure(LocalAdService::Failure::Load);
  Seconds(1.5);
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告加载失败"));
  EXPECT_FALSE(log->Contains(LogLevel::Error, "广告加载完成"));

  Service().SetFailure(LocalAdService::Failure::None);
  world->LoadScene("Main");  // a new driver asks again; nothing else retries a failed load
  Seconds(1.5);
  ASSERT_TRUE(log->Contains(LogLevel::Error, "广告加载完成"));
  Service().SetFailure(LocalAdService::Failure::Play);
  Ads().playVideo();
  Seconds(5);
  EXPECT_TRUE(log->Contains(LogLevel::Info, "有缓存"));
  EXPECT_TRUE(log->Contains(LogLevel::Error, "广告播放失败"));
  EXPECT_FALSE(log->Contains(LogLevel::Error, "广告开始播放"));
  // One build comes from SetUp and one from the LoadScene above.
  EXPECT_EQ(builds, 2) << "no reward, no reload";
}

}  // namespace

namespace {

class VideoPopupTest : public AdsTest {
 protected:
  GonggongTanchuang_isLook& Popup() {
    auto& o = world->CreateObject("Popup", world->FindByPath("Canvas"));
    auto& popup = o.AddComponent<GonggongTanchuang_isLook>();
    popup.ads = Ads().handle<PlayAds>();
    Seconds(0.1);  // it takes its rectangle and offset when it starts
    return popup;
  }
};

TEST_F(VideoPopupTest, ConfirmShowsTheVideoAndSlidesOutCancelOnlySlides) {
  GonggongTanchuang_isLook& popup = Popup();
  const float x = popup.ggtf->anchoredPosition.x;
  popup.MovePanel();  // the restart button brings it in
  Seconds(2);         // the answers wait for the slide's end, its closing wait included
  EXPECT_FLOAT_EQ(popup.ggtf->anchoredPosition.x, x + 1120);
  popup.OnClickQuxiao();
  Seconds(1.5);
  EXPECT_FLOAT_EQ(popup.ggtf->anchoredPosition.x, x);
  EXPECT_FALSE(log->Contains(LogLevel::Info, "有缓存") || log->Contains(LogLevel::Info, "无缓存"))
      << "cancel never talks to the advertising service";
  popup.MovePanel();
  Seconds(2);
  // By now 5.6 s have run since the scene loaded (0.1 + 2 + 1.5 + 2), well past the time a load
  // needs, so the video is ready.
  popup.OnClickQueding();
  EXPECT_TRUE(log->Contains(LogLevel::Info, "有缓存"));
  Seconds(1.5);
  EXPECT_FLOAT_EQ(popup.ggtf->anchoredPosition.x, x);
  EXPECT_NE(world->FindByPath("Canvas/AdVideo"), nullptr);
}

}  // namespace
