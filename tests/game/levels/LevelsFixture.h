#pragma once

#include <functional>
#include <string>

#include "flow/FlowManager.h"
#include "game/GameFixture.h"
#include "platform/core/World.h"
#include "play/UIPanel.h"
#include "scene/Scenes.h"

// The game's own Main scene, one frame in: every component has started.
class MainSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scene::RegisterScenes(*world);
    world->LoadSceneNow(scene::kMainScene);
    Step();
    log->Clear();  // a fresh data folder has no leaderboard yet, which the start reports
  }

  FlowManager& Flow() { return *FlowManager::Instance(); }
  UIPanel& Ui() { return *UIPanel::Instance(); }

  platform::GameObject& Object(const std::string& path) {
    platform::GameObject* o = world->FindByPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }

  // Steps until `done` holds, at most `limit` frames; the number of frames taken, or -1.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      Step();
    }
    return done() ? limit : -1;
  }
  // Lets every running movement end (a slide and its closing wait take about a second).
  void Settle() { Step(90); }

  int Errors() const { return UnexpectedErrors(); }
};
