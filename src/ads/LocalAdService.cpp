/*
 * Runs a pretend rewarded video on the world's clock. Load and Show only record a state and a due
 * time; Pump moves that state on once the time has come. Outcomes are posted to queue_ rather than
 * raised on the spot, and the drain at the end of Pump calls their handlers. Initialize has to
 * come before a load falls due, or that load fails.
 */
#include "ads/LocalAdService.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Log.h"
#include "platform/util/Statics.h"
#include "presentation/Texts.h"

namespace {

double Now() {
  const platform::World* w = platform::World::Current();
  return w ? w->time() : 0;
}

LocalAdService::Failure FailureFromEnvironment() {
  const char* v = std::getenv("SIJI_ADS_FAIL");
  if (v && std::strcmp(v, "load") == 0) return LocalAdService::Failure::Load;
  if (v && std::strcmp(v, "play") == 0) return LocalAdService::Failure::Play;
  return LocalAdService::Failure::None;
}

}  // namespace

AdService& AdService::Instance() {
  static std::unique_ptr<AdService> service;
  // The reset hook empties the pointer, so the next call builds a fresh service and reads
  // SIJI_ADS_FAIL again.
  static platform::StaticReset reset([] { service.reset(); });
  if (!service) {
    auto local = std::make_unique<LocalAdService>();
    local->SetFailure(FailureFromEnvironment());
    service = std::move(local);
  }
  return *service;
}

void LocalAdService::Debug(const std::string& text) const {
  if (debug_) platform::Log::Info("广告服务: " + text);
}

void LocalAdService::Initialize(const std::string& appId, const std::string& /*appKey*/) {
  // The key is a credential: it is used, never written to the log.
  initialized_ = true;
  Debug("初始化 " + appId);
}

void LocalAdService::LoadRewardedVideo(const std::string& placement) {
  placement_ = placement;
  if (ready_ || loading_) return;
  loading_ = true;
  loadDoneAt_ = Now() + kLoadSeconds;
  Debug("加载 " + placement);
}

bool LocalAdService::IsRewardedVideoReady(const std::string& placement) const {
  return ready_ && !showing_ && placement == placement_;
}

void LocalAdService::ShowRewardedVideo(const std::string& placement) {
  if (showing_) return;
  if (!IsRewardedVideoReady(placement) || failure_ == Failure::Play) {
    Debug("无法播放 " + placement);
    queue_.Post([this] { playFailed.Invoke(); });
    return;
  }
  // Showing uses the video up: another load has to complete before the next show.
  ready_ = false;
  showing_ = true;
  showEndsAt_ = Now() + kVideoSeconds;
  queue_.Post([this] { started.Invoke(); });
  UpdateOverlay(kVideoSeconds);
}

void LocalAdService::Pump() {
  const platform::World* w = platform::World::Current();
  const uint64_t frame = w ? w->frame() : 0;
  if (frame == lastPumpFrame_) return;  // several drivers may pump in one frame
  // Recorded before the drain, so a handler that pumps again in this frame returns at once. The
  // field starts at the largest uint64_t, which lets frame 0 through.
  lastPumpFrame_ = frame;
  const double now = Now();
  // The 1e-9 absorbs rounding in the clock: a load due at 3.0 completes when the time reads
  // 2.9999999999.
  if (loading_ && now + 1e-9 >= loadDoneAt_) {
    loading_ = false;
    if (failure_ == Failure::Load || !initialized_) {
      queue_.Post([this] { loadFailed.Invoke(); });
    } else {
      ready_ = true;
      queue_.Post([this] { loaded.Invoke(); });
    }
  }
  if (showing_) {
    if (now + 1e-9 >= showEndsAt_) {
      showing_ = false;
      CloseOverlay();
      queue_.Post([this] { finished.Invoke(); });
      queue_.Post([this] { rewarded.Invoke(); });
      queue_.Post([this] { closed.Invoke(); });
    } else {
      UpdateOverlay(showEndsAt_ - now);
    }
  }
  // Drained last, so outcomes posted above go out in this same frame. What a handler posts
  // meanwhile waits for a later Pump.
  queue_.Drain();
}

void LocalAdService::UpdateOverlay(double remaining) {
  platform::World* w = platform::World::Current();
  if (!w) return;
  // Also builds the overlay again if its object has gone during a show. With no world or canvas
  // nothing is drawn, but the video still ends on time.
  if (!overlay_.alive()) {
    auto* canvas = w->FindObjectOfType<platform::Canvas>();
    if (!canvas) return;
    platform::GameObject& o = w->CreateObject("AdVideo", &canvas->gameObject());
    o.rect().sizeDelta = {platform::Canvas::kWidth, platform::Canvas::kHeight};
    // A full-screen picture that also catches every tap while the video runs.
    o.AddComponent<platform::Image>().color = {0.02f, 0.02f, 0.05f, 0.96f};
    platform::GameObject& label = w->CreateObject("Countdown", &o);
    label.rect().sizeDelta = {900, 200};
    auto& text = label.AddComponent<platform::Text>();
    text.fontSize = 64;
    text.raycastTarget = false;
    overlay_ = o.handle();
  }
  if (platform::GameObject* o = overlay_.get()) {
    o->SetAsLastSibling();
    auto* text = o->FindChild("Countdown")->GetComponent<platform::Text>();
    // Rounds up, so 2.98 seconds left reads 3 and 0.4 reads 1; the 1e-9 keeps 2.0000000001 at 2.
    text->text =
        Texts::Tr("视频广告 " + std::to_string(static_cast<int>(std::ceil(remaining - 1e-9))) + " 秒");
  }
}

void LocalAdService::CloseOverlay() {
  if (platform::GameObject* o = overlay_.get()) o->world().Destroy(*o);
  overlay_.reset();
}
