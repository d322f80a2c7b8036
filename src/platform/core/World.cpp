#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/ui/RectTransform.h"
#include "platform/util/Log.h"

namespace platform {
namespace {

World* g_current = nullptr;

// Time comparisons allow for the rounding of summed frame times (60 frames of 1/60 s are 1 s).
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

namespace detail {
uint64_t CurrentFrame(const World& world) {
  return world.frame();
}
double CurrentTime(const World& world) {
  return world.time();
}
}  // namespace detail

struct World::Running {
  Routine routine;
  Component* owner;
  LifeWatch ownerLife;
  bool cancelled = false;
};

// While a scene or template is being built, new objects stay asleep so that the builder can set
// every field before any Awake runs.
class World::BuildScope {
 public:
  explicit BuildScope(World& w) : w_(w) { ++w_.building_; }
  ~BuildScope() { --w_.building_; }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  World& w_;
};

World::World() : audio_(std::make_unique<AudioSystem>()) {
  g_current = this;
}

World::~World() {
  // Tear down without running game hooks: the run is over.
  routines_.clear();
  roots_.clear();
  if (g_current == this) g_current = nullptr;
}

World* World::Current() {
  return g_current;
}

void World::CheckOwnerThread() const {
#ifndef NDEBUG
  if (std::this_thread::get_id() != owner_) {
    std::fputs("World used from a thread other than its owner's, the one that made it\n", stderr);
    std::abort();
  }
#endif
}

void World::LogException(const char* what, const Component* component, const std::exception& e) {
  Log::Error(std::string("异常 ") + (component ? component->TypeName() + "." : "") + what + ": " + e.what());
}

GameObject& World::CreateObject(std::string_view name, GameObject* parent) {
  CheckOwnerThread();
  auto object = std::make_unique<GameObject>(*this, name);
  GameObject& ref = *object;
  ref.parent_ = parent;
  ref.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  auto& siblings = parent ? parent->children_ : roots_;
  // Room for two from the first: the pool's smallest block holds them.
  if (siblings.empty()) siblings.reserve(2);
  siblings.push_back(std::move(object));
  if (building_ == 0 && (!parent || parent->live_)) Wake(ref);
  return ref;
}

GameObject& World::Instantiate(const Prefab& prefab, GameObject* parent) {
  CheckOwnerThread();
  GameObject* made = nullptr;
  {
    BuildScope scope(*this);
    made = &CreateObject("object", parent);
    prefab(*made);
  }
  if (building_ == 0 && (!parent || parent->live_)) Wake(*made);
  return *made;
}

void World::Wake(GameObject& root) {
  // Mark the whole tree live first, so an Awake that looks up its siblings finds them.
  MarkLive(root);
  if (root.activeInHierarchy()) root.DeliverActivation(true);
}

void World::MarkLive(GameObject& object) {
  object.live_ = true;
  for (auto& child : object.children_) MarkLive(*child);
}

void World::Destroy(GameObject& object) {
  CheckOwnerThread();
  if (object.destroyQueued_ || !object.alive()) return;
  object.destroyQueued_ = true;
  destroyQueue_.push_back(object.handle());
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent_) {
    Log::Warning("只有根对象可以跨场景保留: " + object.name());
    return;
  }
  object.surviveSceneLoads_ = true;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf_ || !o.live_ || o.destroyQueued_) return false;
    if (o.tag_ == tag) {
      found = &o;
      return true;
    }
    for (auto& c : o.children_)
      if (walk(*c)) return true;
    return false;
  };
  for (const auto& r : roots_)
    if (walk(*r)) break;
  return found;
}

GameObject* World::FindByPath(std::string_view path) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.Path() == path) found = &o;
  });
  return found;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.live_) return;
    fn(o);
    for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void World::Register(Component& c) {
  c.order_ = nextOrder_++;
  components_.push_back(&c);
  if (c.frameHooks_) {
    updating_.push_back(&c);
    unstarted_.push_back(&c);
  }
}

// ---- frames ----

void World::Step(float deltaTime) {
  CheckOwnerThread();
  inFrame_ = true;
  ++frame_;
  deltaTime_ = deltaTime;
  time_ += deltaTime;
  audio_->backend().Advance(deltaTime);
  RunStartPhase();
  RunUpdatePhase();
  RunRoutinePhase();
  inFrame_ = false;
  FlushDestroyed();
  if (scenePending_) {
    scenePending_ = false;
    PerformSceneLoad(pendingScene_);
  }
}

void World::RunStartPhase() {
  // Components created during this phase start next frame, so the walk is bounded here.
  const size_t n = unstarted_.size();
  bool anyStarted = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = unstarted_[i];
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    anyStarted = true;
    Guarded("Start", c, [c] { c->Start(); });
  }
  if (anyStarted) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void World::RunUpdatePhase() {
  const float dt = deltaTime_;
  // By index: an update may make components, which have not started and so wait for a later frame.
  const size_t n = updating_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updating_[i];
    if (c->started_ && c->isActiveAndEnabled()) Guarded("Update", c, [c, dt] { c->Update(dt); });
  }
}

void World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return;
  routine.handle().promise().world = this;
  owner.routinesStarted_ = true;
  auto running = std::make_unique<Running>(Running{std::move(routine), &owner, owner.life_.Watch()});
  Running& r = *running;
  routines_.push_back(std::move(running));
  ResumeRoutine(r);
}

void World::ResumeRoutine(Running& r) {
  auto h = r.routine.handle();
  h.resume();
  if (auto error = h.promise().error) {
    h.promise().error = nullptr;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      const std::string who = r.ownerLife.expired() ? std::string() : r.owner->TypeName() + ".";
      Log::Error("异常 " + who + "协程: " + e.what());
    }
    r.cancelled = true;
  }
  if (h.done()) r.cancelled = true;
}

void World::StopRoutines(Component& owner) {
  // Most components never start one: they need no look through the list.
  if (!owner.routinesStarted_) return;
  owner.routinesStarted_ = false;
  for (auto& r : routines_)
    if (r->owner == &owner) r->cancelled = true;
}

size_t World::runningRoutines() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->cancelled; }));
}

void World::RunRoutinePhase() {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Running& r = *routines_[i];
    if (r.cancelled) continue;
    if (r.ownerLife.expired() || !r.owner->owner_->activeInHierarchy()) {
      r.cancelled = true;
      continue;
    }
    const RoutineWait& w = r.routine.handle().promise().wait;
    if (frame_ < w.minFrame || time_ + kTimeEpsilon < w.deadline) continue;
    ResumeRoutine(r);
  }
  // Finished and stopped routines are dropped here, outside any resume.
  std::erase_if(routines_, [](const auto& r) { return r->cancelled; });
}

// ---- destruction ----

void World::FlushDestroyed() {
  // A hook may queue more while the batch runs: those make the next batch. The two lists trade
  // places, so neither gives up its memory.
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    for (auto& h : destroyBatch_)
      if (GameObject* o = h.get()) DestroyNow(*o);
    destroyBatch_.clear();
  }
}

void World::DestroyNow(GameObject& object) {
  // Hooks first, depth first, while every handle is still valid.
  RunDestroyHooks(object);
  dying_.clear();
  EndLives(object);
  // The lists hold no other dead component: one pass each drops the whole tree's, however many.
  const auto dead = [](const Component* c) { return !c->alive(); };
  DropDying();
  std::erase_if(updating_, dead);
  std::erase_if(unstarted_, dead);
  auto owned = object.DetachFromParent();  // freed here
}

void World::RunDestroyHooks(GameObject& object) {
  // By index: a hook may add to the lists it is walked from.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    StopRoutines(*c);
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      Guarded("OnDisable", c, [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
  }
  for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyHooks(*object.children_[i]);
}

void World::EndLives(GameObject& object) {
  for (auto& c : object.components_) {
    c->life_.End();
    dying_.push_back(c.get());
  }
  object.life_.End();
  for (auto& child : object.children_) EndLives(*child);
}

void World::DropDying() {
  // Every component is in components_, which is in creation order. Sorted the same way, the tree's
  // components are found there by comparing addresses, from the first of them on: the list's other
  // thousand components are not read, only moved down.
  if (dying_.empty()) return;
  const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  std::sort(dying_.begin(), dying_.end(), byOrder);
  const auto first = std::lower_bound(components_.begin(), components_.end(), dying_.front(), byOrder);
  auto kept = first;
  size_t next = 0;
  for (auto it = first; it != components_.end(); ++it) {
    if (next < dying_.size() && *it == dying_[next]) {
      ++next;
      continue;
    }
    *kept++ = *it;
  }
  components_.erase(kept, components_.end());
  // A component missing from its place would be left behind; none is, but the list must never keep one.
  if (next != dying_.size()) std::erase_if(components_, [](const Component* c) { return !c->alive(); });
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void World::LoadScene(std::string name) {
  CheckOwnerThread();
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void World::LoadSceneNow(const std::string& name) {
  CheckOwnerThread();
  if (inFrame_) {
    Log::Error("帧内不能立即加载场景: " + name);
    return;
  }
  PerformSceneLoad(name);
}

void World::PerformSceneLoad(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("场景不存在: " + name);
    return;
  }
  for (size_t i = 0; i < roots_.size(); ++i)
    if (!roots_[i]->surviveSceneLoads_) Destroy(*roots_[i]);
  FlushDestroyed();
  const size_t firstNew = roots_.size();
  {
    BuildScope scope(*this);
    it->second(*this);
  }
  activeScene_ = name;
  std::vector<Handle<GameObject>> built;
  for (size_t i = firstNew; i < roots_.size(); ++i) built.push_back(roots_[i]->handle());
  for (auto& h : built)
    if (GameObject* o = h.get()) Wake(*o);
  Guarded("sceneLoaded", nullptr, [&] { sceneLoaded.Invoke(SceneInfo{name}, LoadSceneMode::Single); });
  FlushDestroyed();
}

void World::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  audio_->SetBackend(std::move(backend));
}

void World::Quit(int exitCode) {
  quitRequested_ = true;
  exitCode_ = exitCode;
}

}  // namespace platform
