#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace platform {

// Builds an object tree into a fresh root: what the game calls a template.
using Prefab = std::function<void(GameObject& root)>;
// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World& world)>;

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
  std::string name;
};

// The engine: the scene tree, the frame, time, routines, scenes and the services a front end
// plugs in. One world exists at a time; World::Current() reaches it from the game's static
// lookups (singletons, type searches).
//
// The order of one frame, Step(dt):
//   1. time advances by dt, the frame counter by one;
//   2. start phase: Start of every active, enabled component that has not started, in creation order;
//   3. update phase: Update(dt) of every started, active, enabled component, in creation order;
//   4. routine phase: every routine whose wait is over resumes, in the order they were started;
//   5. end of frame: objects destroyed during the frame are removed (OnDisable, OnDestroy, handles
//      die), then a requested scene load runs;
//   6. the front end draws (outside Step).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // A world, its objects and their handles are used by one thread, the one that made the world.
  // In a debug build (NDEBUG not defined) this stops the process with a message on standard error
  // when called from any other; the world's entry points (objects made, instantiated or destroyed,
  // a frame, a scene load) call it. In a release build it does nothing.
  void CheckOwnerThread() const;

  // ---- objects ----
  // A new active object under `parent` (a root when null). Inside a build (a scene or template
  // being built) it stays unawakened until the build completes.
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  // Builds `prefab` into a new object under `parent`, then wakes the whole tree.
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent);
  // Queues `object` and its children for destruction at the end of the current frame, so it is
  // safe for a component to destroy its own object. Calling it twice is harmless.
  void Destroy(GameObject& object);
  // Marks a root object (and so its tree) to survive scene loads. A non-root is refused with a warning.
  void DontDestroyOnLoad(GameObject& object);

  const ObjectList& roots() const { return roots_; }
  // The first active object carrying `tag`, depth first over the roots; nullptr when none.
  GameObject* FindWithTag(std::string_view tag) const;
  // The object at a path as GameObject::Path() writes it; nullptr when none.
  GameObject* FindByPath(std::string_view path) const;

  // The first live component of type T on an active object, in tree order.
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& root : roots_)
      if (T* t = root->GetComponentInChildren<T>(false); t && t->enabled()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = c->template As<T>(); t && c->isActiveAndEnabled()) out.push_back(t);
    return out;
  }
  // Calls fn for every live object, depth first, in drawing order.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // ---- frames and time ----
  void Step(float deltaTime);
  uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }

  // ---- routines (see Component::StartCoroutine) ----
  size_t runningRoutines() const;

  // ---- scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  // Loads `name` at the end of the current frame: objects that do not survive are destroyed,
  // the new scene is built and woken, then sceneLoaded is raised.
  void LoadScene(std::string name);
  // The same, right now; for the first scene of a run and for tests. Refused during a frame.
  void LoadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  Event<const SceneInfo&, LoadSceneMode> sceneLoaded;

  // ---- services ----
  AudioSystem& audio() { return *audio_; }
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);

  // Asks the front end to end the run after this frame.
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  // Takes a quit request back: for a front end that cannot end the program (a web page) and
  // has answered the request its own way.
  void ClearQuit() { quitRequested_ = false; }
  int exitCode() const { return exitCode_; }

  // Runs `fn`, catching and logging anything it throws; `what` names the step in the log line.
  // A template, so the per-frame hooks cost no allocation.
  template <class Fn>
  static void Guarded(const char* what, const Component* component, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogException(what, component, e);
    }
  }
  static void LogException(const char* what, const Component* component, const std::exception& e);

 private:
  friend class GameObject;
  friend class Component;
  struct Running;
  class BuildScope;

  std::thread::id owner_ = std::this_thread::get_id();

  void Register(Component& c);
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);
  void RunStartPhase();
  void RunUpdatePhase();
  void RunRoutinePhase();
  void FlushDestroyed();
  void PerformSceneLoad(const std::string& name);
  void Wake(GameObject& root);
  static void MarkLive(GameObject& object);
  void DestroyNow(GameObject& object);
  // The two walks of DestroyNow: every hook of the tree, then every lifetime ended.
  void RunDestroyHooks(GameObject& object);
  void EndLives(GameObject& object);
  // Takes the components in dying_ out of components_.
  void DropDying();
  void ResumeRoutine(Running& r);

  ObjectList roots_;
  std::vector<Component*> components_;  // live components in creation order
  std::vector<Component*> updating_;    // those with frame hooks, in creation order
  std::vector<Component*> unstarted_;   // those with frame hooks that have not started yet
  std::vector<Component*> dying_;       // the tree DestroyNow is ending, by creation order; kept for reuse
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<GameObject>> destroyBatch_;  // the part of the queue FlushDestroyed is carrying out
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool scenePending_ = false;
  int building_ = 0;
  bool inFrame_ = false;
  uint64_t frame_ = 0;
  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t nextOrder_ = 1;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  std::unique_ptr<AudioSystem> audio_;
};

}  // namespace platform
