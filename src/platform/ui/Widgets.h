#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SmallObjects.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Geometry.h"

namespace platform {

// Where a pointer is, in canvas units (y up).
struct PointerEvent {
  Vec2 position;
};

// Pointer notifications. A notification goes to the nearest object, from the one hit upwards,
// that has a component implementing the interface.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};

// The root of the drawn tree: a 1080 x 1920 portrait rectangle that back ends scale to the window.
class Canvas final : public Component {
 public:
  Canvas() : Component(NoFrameHooks{}) {}
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;

 protected:
  void Awake() override;
};

class Button;

// Something drawn that can also catch the pointer.
class Graphic : public Component {
 public:
  enum class Kind { Plain, Image, Text };

  Graphic() : Graphic(Kind::Plain) {}
  Color color;
  bool raycastTarget = true;
  // What it is, so drawing needs no type tests.
  Kind kind() const { return kind_; }
  // The colour it is drawn in: `color`, or its button's disabled colour while that button may not
  // be used (Button::DimWhenUnusable).
  Color drawnColor() const;

 protected:
  explicit Graphic(Kind kind) : Component(NoFrameHooks{}, Drawn{}), kind_(kind) {}

 private:
  friend class Button;
  Kind kind_;
  // The button on the same object that dims it, if any. Components go only with their object, so
  // the pointer lives as long as this graphic.
  const Button* dimmedBy_ = nullptr;
};

class Image final : public Graphic {
 public:
  Image() : Graphic(Kind::Image) {}
  SpriteRef sprite;  // none: a plain rectangle of `color`
  // Part of the image shown, from the left edge (0..1): a filled bar.
  float fillAmount = 1;

  void Describe(nlohmann::json& fields) const override;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text final : public Graphic {
 public:
  Text() : Graphic(Kind::Text) {}
  std::string text;  // UTF-8
  int fontSize = 36;
  HAlign alignment = HAlign::Center;
  VAlign verticalAlignment = VAlign::Middle;

  void Describe(nlohmann::json& fields) const override;
};

// A named click listener: the name is what automation and the tree dump call it by, e.g.
// "Shangdian.OnClickEndBuy".
struct Listener {
  std::string name;
  std::function<void()> fn;
};
// Kept in the small-object pool: every card carries three buttons of one listener each.
using ListenerList = std::vector<Listener, detail::SmallAllocator<Listener>>;

class Button final : public Component, public IPointerClickHandler {
 public:
  Button() : Component(NoFrameHooks{}) {}
  // The button's one rule for when it may be used, set where the scene wires it; empty: whenever it
  // is active and enabled. It is asked at the moment of use, by a click (a tap, a key or automation),
  // by the key map, by the tree dump and by the drawn look, so they always agree. It must only look.
  // One that throws is logged and counts as no.
  std::function<bool()> usableWhen;

  // Whether the button may be used now: active, enabled and its rule says yes.
  bool interactable() const;
  // Draws the object's graphic in `color` while the button may not be used.
  void DimWhenUnusable(Color color);

  void AddListener(std::string name, std::function<void()> fn);
  void RemoveAllListeners() { listeners_.clear(); }
  const ListenerList& listeners() const { return listeners_; }
  bool HasListener(std::string_view name) const;

  // Calls every listener in order, if the button is interactable(); returns whether it did. A
  // listener that throws is logged and the later ones still run.
  bool Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void Describe(nlohmann::json& fields) const override;

 private:
  friend class Graphic;
  ListenerList listeners_;
  Color dimColor_;
};

inline Color Graphic::drawnColor() const {
  return dimmedBy_ && !dimmedBy_->interactable() ? dimmedBy_->dimColor_ : color;
}

// Wires `button` to `Type::Method` on `target`, named "Type.Method" for automation.
template <class T>
void OnClick(Button& button, Handle<T> target, void (T::*method)(), std::string name) {
  button.AddListener(std::move(name), [target, method] { ((*target).*method)(); });
}

// Makes `subject`'s Test the button's rule: usable while the subject lives and its Test says yes.
template <auto Test, class T>
void UsableWhen(Button& button, Handle<T> subject) {
  button.usableWhen = [subject = std::move(subject)] { return subject.alive() && ((*subject).*Test)(); };
}

// A horizontal slider. A click sets the value from where the pointer is along the rectangle.
class Slider final : public Component, public IPointerClickHandler {
 public:
  Slider() : Component(NoFrameHooks{}) {}
  float minValue = 0;
  float maxValue = 1;

  float value() const { return value_; }
  // Clamps to the range and raises onValueChanged when the value changes.
  void SetValue(float v);
  Event<float> onValueChanged;

  void OnPointerClick(const PointerEvent& e) override;
  void Describe(nlohmann::json& fields) const override;

 private:
  float value_ = 1;
};

class Toggle final : public Component, public IPointerClickHandler {
 public:
  Toggle() : Component(NoFrameHooks{}) {}
  bool interactable = true;
  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  Event<bool> onValueChanged;

  void OnPointerClick(const PointerEvent&) override;
  void Describe(nlohmann::json& fields) const override;

 private:
  bool isOn_ = true;
};

}  // namespace platform
