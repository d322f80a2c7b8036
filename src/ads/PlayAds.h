#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class JiesuanLoss;

// Drives the advertising service: initialises it, keeps a rewarded video loaded, shows it on
// request, and restarts the game when the reward is granted.
class PlayAds : public platform::Component {
 public:
  platform::Handle<JiesuanLoss> jiesuanL;  // set in the scene; not read

  void loadVideo();
  void playVideo();
  // The service's reward: loads the active scene again and resets the flow to None.
  void OnReward();
  void OnAdVideoCloseEvent();

 protected:
  void Start() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  // Each event's handler, in the order they are subscribed.
  void OnLoaded();
  void OnLoadFailed();
  void OnStarted();
  void OnFinished();
  void OnPlayFailed();
  void OnClicked();
  void Subscribe();
  void Unsubscribe();
  bool subscribed_ = false;
};
