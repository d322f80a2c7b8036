/*
 * Implements what the widgets do when clicked and the fields they report to the tree dump. Button
 * runs a list of named listeners, while Slider and Toggle turn a click into a new value and raise
 * onValueChanged if it differs from the old one.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

nlohmann::json ColorJson(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

void Canvas::Awake() {
  RectTransform& r = rect();
  r.sizeDelta = {kWidth, kHeight};
  // With the pivot at the bottom-left corner, canvas coordinates run from 0 to kWidth and 0 to
  // kHeight.
  r.pivot = {0, 0};
  r.anchoredPosition = {0, 0};
}

void Image::Describe(nlohmann::json& fields) const {
  fields["sprite"] = sprite ? sprite->name : "";
  fields["color"] = ColorJson(color);
  fields["fillAmount"] = fillAmount;
}

void Text::Describe(nlohmann::json& fields) const {
  fields["text"] = text;
  fields["fontSize"] = fontSize;
  fields["color"] = ColorJson(color);
}

bool Button::interactable() const {
  if (!isActiveAndEnabled()) return false;
  if (!usableWhen) return true;
  // Stays false if the rule throws inside Guarded.
  bool yes = false;
  World::Guarded("usableWhen", this, [&] { yes = usableWhen(); });
  return yes;
}

void Button::DimWhenUnusable(Color color) {
  dimColor_ = color;
  // The link is made to the graphic present now; without one, only the colour is stored.
  if (Graphic* g = gameObject().graphic()) g->dimmedBy_ = this;
}

void Button::AddListener(std::string name, std::function<void()> fn) {
  listeners_.push_back(Listener{std::move(name), std::move(fn)});
}

bool Button::HasListener(std::string_view name) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.name == name; });
}

bool Button::Click() {
  if (!interactable()) return false;
  // A listener may rewire or destroy the button; run the list as it was.
  const auto listeners = listeners_;
  for (const auto& l : listeners) World::Guarded(l.name.c_str(), nullptr, l.fn);
  return true;
}

void Button::Describe(nlohmann::json& fields) const {
  auto names = nlohmann::json::array();
  for (const auto& l : listeners_) names.push_back(l.name);
  fields["handlers"] = names;
  fields["interactable"] = interactable();
}

void Slider::SetValue(float v) {
  v = std::clamp(v, minValue, maxValue);
  // Stops here when clamping leads back to the current value: at 1 in a 0..1 range, setting 5
  // raises nothing. minValue must not exceed maxValue, as std::clamp requires.
  if (v == value_) return;
  // Stored before the event, so a listener that reads value() sees the new one.
  value_ = v;
  onValueChanged.Invoke(v);
}

void Slider::OnPointerClick(const PointerEvent& e) {
  Vec2 corners[4];
  rect().CanvasCorners(corners);
  const float left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float right = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  // A rectangle without width would divide by zero below.
  if (right <= left) return;
  // For a range of 0..10 drawn from x 100 to 300, a click at 150 gives 10 * 50 / 200 = 2.5.
  SetValue(minValue + (maxValue - minValue) * (e.position.x - left) / (right - left));
}

void Slider::Describe(nlohmann::json& fields) const {
  fields["value"] = value_;
  fields["minValue"] = minValue;
  fields["maxValue"] = maxValue;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // Only clicks are held back here; code can still call SetIsOn on a toggle that is not
  // interactable.
  if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::Describe(nlohmann::json& fields) const {
  fields["isOn"] = isOn_;
}

}  // namespace platform
