#pragma once

#include <string>

#include "platform/core/Event.h"

// The rewarded-video channel of an advertising service, as the game sees it: a few requests, and
// events that report their outcomes later. The events are raised on the main thread only (see
// AdEventQueue); none of them carries data the game reads.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetDebugLogging(bool on) = 0;
  virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
  virtual void LoadRewardedVideo(const std::string& placement) = 0;
  virtual bool IsRewardedVideoReady(const std::string& placement) const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  // Hands queued events to their handlers; called once per frame on the main thread.
  virtual void Pump() = 0;

  platform::Event<> loaded;
  platform::Event<> loadFailed;
  platform::Event<> started;
  platform::Event<> finished;
  platform::Event<> playFailed;
  platform::Event<> clicked;
  platform::Event<> rewarded;
  platform::Event<> closed;

  // The process-wide service. Its channel outlives scene loads, as a real service's does.
  static AdService& Instance();
};
