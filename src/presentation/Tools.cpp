#include "presentation/Tools.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "flow/FlowManager.h"
#include "platform/ui/Widgets.h"
#include "presentation/AtRest.h"

namespace {

// What is left of the movement after its elements have arrived.
constexpr float kSettleSeconds = 0.8f;

// Lists a movement's elements for as long as its routine lives, however it ends: finished, failed,
// or dropped because the tween's object went away.
class Listed {
 public:
  Listed(std::shared_ptr<std::vector<const Tools::Elements*>> running, const Tools::Elements& elements)
      : running_(std::move(running)), elements_(&elements) {
    running_->push_back(elements_);
  }
  ~Listed() { Drop(); }
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

  // The movement is over, though its routine has a last step to take.
  void Drop() {
    if (elements_) std::erase(*running_, elements_);
    elements_ = nullptr;
  }

 private:
  std::shared_ptr<std::vector<const Tools::Elements*>> running_;
  const Tools::Elements* elements_;
};

}  // namespace

void Tools::Move(platform::Handle<platform::RectTransform> rtf, platform::Vec2 endPos, int32_t times,
                 State state) {
  StartCoroutine(Moving(Elements{std::move(rtf)}, Targets{endPos}, times, state));
}

void Tools::Move(Elements rtf, Targets endPos, int32_t times, State state) {
  StartCoroutine(Moving(std::move(rtf), std::move(endPos), times, state));
}

void Tools::OnEnable() {
  world().sceneLoaded.Subscribe<&Tools::OnSceneLoaded>(*this);
}

void Tools::OnDisable() {
  world().sceneLoaded.Unsubscribe<&Tools::OnSceneLoaded>(*this);
}

void Tools::OnSceneLoaded(const platform::SceneInfo& /*scene*/, platform::LoadSceneMode /*mode*/) {
  if (running_->empty()) return;
  StopAllCoroutines();
  running_->clear();
  duringMove.Clear();
  afterMove.Clear();
}

bool Tools::IsMoving(const platform::RectTransform& element) const {
  for (const Elements* elements : *running_)
    for (const auto& e : *elements)
      if (e.get() == &element) return true;
  return false;
}

platform::Routine Tools::Moving(Elements rtf, Targets endPos, int32_t times, State state) {
  Listed listed(running_, rtf);
  for (size_t i = 0; i < rtf.size(); ++i) {
    // Read when this element's turn comes: it may have been moved while the earlier ones travelled.
    const platform::Vec2 start = rtf[i]->anchoredPosition;
    const platform::Vec2 target = endPos.at(i);
    const auto steps = static_cast<float>(times);
    const platform::Vec2 offset{(target.x - start.x) / steps, (target.y - start.y) / steps};
    for (int32_t j = 0; j < times; ++j) {
      // Accumulated, never snapped: the element ends where its steps leave it.
      rtf[i]->anchoredPosition = rtf[i]->anchoredPosition + offset;
      co_await platform::WaitForSeconds{deltaTime};
    }
    duringMove.Invoke(static_cast<int32_t>(i));
  }
  co_await platform::WaitForSeconds{kSettleSeconds};
  duringMove.Clear();
  // Before the completion handlers, so that a handler's own request replaces this one.
  if (state != State::None) FlowManager::Instance()->SwitchState(state);
  afterMove.Invoke();
  afterMove.Clear();
  listed.Drop();
  finished.Invoke();
}

void Tools::Describe(nlohmann::json& fields) const {
  fields["deltaTime"] = deltaTime;
  fields["duringMove"] = duringMove.size();
  fields["afterMove"] = afterMove.size();
  fields["moving"] = running_->size();
}
