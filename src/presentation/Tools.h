#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "flow/MonoSingleton.h"
#include "flow/State.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"

// Moves cards and panels to given places in small steps, one element after another. Movements run
// as routines on this component; a finished one may request the next flow state, which is how most
// steps of a level hand over.
class Tools : public MonoSingleton<Tools> {
 public:
  // Progress: an element of the running movement has taken its last step (its index in the list).
  using DuringMove = platform::Event<int32_t>::Fn;
  // Completion: a movement has finished.
  using AfterMove = platform::Event<>::Fn;
  using Elements = std::vector<platform::Handle<platform::RectTransform>>;
  using Targets = std::vector<platform::Vec2>;

  // The wait after every step. It is shorter than a frame, so a step takes one frame and the speed
  // of a movement follows the frame rate.
  float deltaTime = 0.004f;
  // Both events belong to the tween, not to a movement: every movement that finishes empties them,
  // whoever started it.
  platform::Event<int32_t> duringMove;
  platform::Event<> afterMove;
  // Raised after every movement that finishes, once its completion handlers have run. Unlike the
  // two above it keeps its handlers.
  platform::Event<> finished;

  void Move(platform::Handle<platform::RectTransform> rtf, platform::Vec2 endPos, int32_t times, State state);
  void Move(Elements rtf, Targets endPos, int32_t times, State state);

  // Moves element i to endPos[i] in `times` steps, each element in turn, then waits 0.8 s, empties
  // duringMove, requests `state` (unless None), calls and empties afterMove. A destroyed element or
  // a missing target ends the routine there with an error, leaving both events subscribed.
  platform::Routine Moving(Elements rtf, Targets endPos, int32_t times, State state);

  // Whether any movement is under way: started and not yet finished, failed or stopped.
  bool IsMoving() const { return !running_->empty(); }
  // Whether a movement under way moves `element`, or will: from its start to its end, closing wait
  // included. What would destroy or move the element waits for that.
  bool IsMoving(const platform::RectTransform& element) const;

  // A scene load ends every movement under way and empties the two shared events: what moved, and
  // most of what waited for it, belonged to the scene that went. Left running, a movement would
  // reach its destroyed elements, and its request or a survivor's handler (the scoring display's
  // total) would reach into the new game.
  void OnSceneLoaded(const platform::SceneInfo& scene, platform::LoadSceneMode mode);

  void Describe(nlohmann::json& fields) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The element lists of the movements under way. Shared with the running routines, which may
  // outlive this component by a frame.
  std::shared_ptr<std::vector<const Elements*>> running_ = std::make_shared<std::vector<const Elements*>>();
};
