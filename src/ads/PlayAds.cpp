/*
 * Ties the advertising service to the life of one component. Start subscribes and asks for the
 * first video, Update pumps the service so that its events arrive, and OnDestroy takes the
 * handlers off again. A close asks for the next video, and a reward loads the active scene again;
 * the other events are only logged.
 */
#include "ads/PlayAds.h"

#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "flow/FlowManager.h"
#include "platform/core/World.h"
#include "platform/util/Log.h"

void PlayAds::Start() {
  AdService& service = AdService::Instance();
  service.SetDebugLogging(true);
  service.Initialize(kAdAppId, kAdAppKey);
  // Subscribed before the load is requested, so its outcome finds the handlers in place.
  Subscribe();
  loadVideo();
}

void PlayAds::Update(float /*deltaTime*/) {
  AdService::Instance().Pump();
}

// The service's channel outlives the scene: a removed driver retires its handlers, so each event
// reaches only the live driver.
void PlayAds::OnDestroy() {
  Unsubscribe();
}

void PlayAds::Subscribe() {
  AdService& s = AdService::Instance();
  s.loaded.Subscribe<&PlayAds::OnLoaded>(*this);
  s.loadFailed.Subscribe<&PlayAds::OnLoadFailed>(*this);
  s.started.Subscribe<&PlayAds::OnStarted>(*this);
  s.finished.Subscribe<&PlayAds::OnFinished>(*this);
  s.playFailed.Subscribe<&PlayAds::OnPlayFailed>(*this);
  s.clicked.Subscribe<&PlayAds::OnClicked>(*this);
  s.rewarded.Subscribe<&PlayAds::OnReward>(*this);
  s.closed.Subscribe<&PlayAds::OnAdVideoCloseEvent>(*this);
  subscribed_ = true;
}

void PlayAds::Unsubscribe() {
  // Without this, a driver destroyed before its Start could create the service just to unsubscribe
  // from it.
  if (!subscribed_) return;
  AdService& s = AdService::Instance();
  // This list has to match Subscribe: an event missing here would keep a handler on a destroyed
  // component.
  for (auto* e :
       {&s.loaded, &s.loadFailed, &s.started, &s.finished, &s.playFailed, &s.clicked, &s.rewarded, &s.closed})
    e->UnsubscribeAll(this);
  subscribed_ = false;
}

void PlayAds::loadVideo() {
  AdService::Instance().LoadRewardedVideo(kAdRewardedPlacement);
}

void PlayAds::playVideo() {
  AdService& s = AdService::Instance();
  // The check only chooses the log text; the show is requested either way, and the service decides
  // what comes of it.
  platform::Log::Info(s.IsRewardedVideoReady(kAdRewardedPlacement) ? "有缓存" : "无缓存");
  s.ShowRewardedVideo(kAdRewardedPlacement);
}

void PlayAds::OnReward() {
  world().LoadScene(world().activeSceneName());
  FlowManager::Instance()->SwitchState(State::None);
}

void PlayAds::OnAdVideoCloseEvent() {
  loadVideo();
}

void PlayAds::OnLoaded() {
  platform::Log::Error("广告加载完成");
}
void PlayAds::OnLoadFailed() {
  platform::Log::Error("广告加载失败");
}
void PlayAds::OnStarted() {
  platform::Log::Error("广告开始播放");
}
void PlayAds::OnFinished() {
  platform::Log::Error("广告播放结束");
}
void PlayAds::OnPlayFailed() {
  platform::Log::Error("广告播放失败");
}
void PlayAds::OnClicked() {
  platform::Log::Error("广告点击");
}
