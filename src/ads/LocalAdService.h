#pragma once

#include <string>

#include "ads/AdEventQueue.h"
#include "ads/AdService.h"
#include "platform/core/GameObject.h"

// A stand-in advertising service that behaves like a real one, with no network: a load completes
// after a short delay, and a show covers the screen with a "video" and a countdown for a few
// seconds, then reports started, finished, reward granted and closed, in that order.
//
// SIJI_ADS_FAIL=load makes every load fail; SIJI_ADS_FAIL=play makes every show fail.
class LocalAdService : public AdService {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kVideoSeconds = 3.0;

  void SetDebugLogging(bool on) override { debug_ = on; }
  void Initialize(const std::string& appId, const std::string& appKey) override;
  void LoadRewardedVideo(const std::string& placement) override;
  bool IsRewardedVideoReady(const std::string& placement) const override;
  void ShowRewardedVideo(const std::string& placement) override;
  void Pump() override;

  enum class Failure { None, Load, Play };
  void SetFailure(Failure f) { failure_ = f; }
  bool showing() const { return showing_; }

 private:
  void Debug(const std::string& text) const;
  void UpdateOverlay(double remaining);
  void CloseOverlay();

  AdEventQueue queue_;
  bool debug_ = false;
  bool initialized_ = false;
  Failure failure_ = Failure::None;
  std::string placement_;
  bool loading_ = false;
  bool ready_ = false;
  bool showing_ = false;
  double loadDoneAt_ = 0;
  double showEndsAt_ = 0;
  uint64_t lastPumpFrame_ = ~uint64_t{0};
  platform::Handle<platform::GameObject> overlay_;
};
