/*
 * Takes a snapshot of a world's canvases and works out which objects a tap can reach, and at which
 * point. The constructor sends each root canvas through Walk, which appends the rectangles that
 * catch the pointer to catchers_ in drawing order and gathers the objects with a usable tap
 * handler as candidates. Candidates are tried only after the last root is walked, because
 * something drawn later may cover them. Each trial point goes through HitTest and then Reaches,
 * and a candidate that passes becomes a Target. The results hold raw object pointers and fixed
 * transforms, so they hold good only until the world changes.
 */
#include "soak/Reach.h"

#include <array>
#include <string_view>

#include "cards/Poker.h"
#include "platform/core/World.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace soak {
namespace {

using platform::Vec2;

// Controls that open something beside the game or change a setting: pressing them never moves a
// level on.
bool Aside(std::string_view handler) {
  static constexpr std::array<std::string_view, 10> kAside = {"MenuCanvas.OnClickHelp",
                                                              "UIPanel.OnClickInfo",
                                                              "UIPanel.OnClickExit",
                                                              "SettingsPanel.OnClickOpen",
                                                              "SettingsPanel.OnClickQuieter",
                                                              "SettingsPanel.OnClickLouder",
                                                              "SettingsPanel.OnClickBackToMenu",
                                                              "SettingsPanel.OnClickCancelBack",
                                                              "Rank.OpenFromMenu",
                                                              "FirstGameGuide.OnClickSkip"};
  for (std::string_view a : kAside)
    if (handler == a) return true;
  return false;
}

// Matches the whole listener name exactly. A name in neither this list nor the one in Aside leaves
// both flags false, so a renamed listener must be renamed here too.
bool Forward(std::string_view handler) {
  static constexpr std::array<std::string_view, 11> kForward = {"MenuCanvas.OnClickStart",
                                                                "Shangdian.OnClickEndBuy",
                                                                "Poker.OnClickBuy",
                                                                "PokerTable.OnClickPlay",
                                                                "Poker.OnClickUpgrande",
                                                                "JiesuanWin.OnClickNext",
                                                                "UIPayout.OnClickCashout",
                                                                "JiesuanLoss.OnClickRestart",
                                                                "GonggongTanchuang_isLook.OnClickQueding",
                                                                "JiesuanLoss.OnClickTuichu",
                                                                "GonggongTanchuang.OnClickQueding"};
  for (std::string_view f : kForward)
    if (handler == f) return true;
  return false;
}

// The component that takes taps on `o`, if it takes them now.
platform::Component* TapHandler(const platform::GameObject& o) {
  // A disabled handler is passed over, so a later component of the same object can still take the
  // tap.
  for (const auto& c : o.components())
    if (dynamic_cast<platform::IPointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

// The far edges are outside: x equal to kWidth is off the canvas, while x equal to 0 is on it.
bool OnCanvas(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < platform::Canvas::kWidth && p.y < platform::Canvas::kHeight;
}

}  // namespace

Reach::Reach(const platform::World& world) {
  std::vector<Candidate> candidates;
  for (const auto& root : world.roots())
    if (root->GetComponent<platform::Canvas>()) Walk(*root, platform::Affine{}, candidates);

  // Where on its rectangle a tap is tried, as fractions of its width and height.
  static constexpr std::array<Vec2, 5> kTries = {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f},
                                                 Vec2{0.25f, 0.75f}, Vec2{0.75f, 0.75f}};
  for (const Candidate& c : candidates) {
    const platform::RectTransform& r = c.object->rect();
    for (Vec2 t : kTries) {
      // Local coordinates start at the pivot. With pivot (0.5, 0.5) and size 100 by 40, the
      // fraction (0.25, 0.75) gives (-25, 10) before the transform to the canvas.
      const Vec2 p = c.toCanvas.Apply({(t.x - r.pivot.x) * r.sizeDelta.x, (t.y - r.pivot.y) * r.sizeDelta.y});
      if (!OnCanvas(p) || !Reaches(HitTest(p), *c.object)) continue;
      Target target;
      target.object = c.object;
      target.point = p;
      target.card = c.object->GetComponent<Poker>() != nullptr;
      if (const auto* button = c.object->GetComponent<platform::Button>()) {
        // Only the first listener names the button; one without listeners is still a target, with
        // an empty handler and both flags false.
        if (!button->listeners().empty()) target.handler = button->listeners().front().name;
        target.aside = Aside(target.handler);
        target.forward = Forward(target.handler);
      } else {
        target.aside = !target.card;  // the settings' slider and toggle
      }
      tappable_.push_back(std::move(target));
      // The first point that works is enough, so an object is listed at most once, by its centre
      // if that is free.
      break;
    }
  }
}

// The same walk as the engine's hit test: depth first in drawing order, an inactive or dying object
// hiding its whole tree; an object catches the pointer with any enabled graphic that is a raycast
// target.
void Reach::Walk(platform::GameObject& o, const platform::Affine& parentToCanvas,
                 std::vector<Candidate>& candidates) {
  if (!o.activeSelf() || !o.alive()) return;
  const platform::RectTransform& r = o.rect();
  const platform::Affine toCanvas = r.LocalToCanvas(parentToCanvas);
  for (const auto& c : o.components()) {
    const auto* g = dynamic_cast<const platform::Graphic*>(c.get());
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    platform::Affine inverse;
    // A transform without an inverse, such as a scale of zero, leaves the object with no area to
    // hit.
    if (toCanvas.Invert(inverse)) {
      // The corners are relative to the pivot: pivot (0.5, 0) and size 100 by 40 give (-50, 0) to
      // (50, 40).
      catchers_.push_back({&o,
                           inverse,
                           {-r.pivot.x * r.sizeDelta.x, -r.pivot.y * r.sizeDelta.y},
                           {(1 - r.pivot.x) * r.sizeDelta.x, (1 - r.pivot.y) * r.sizeDelta.y}});
    }
    // One entry per object is enough, since its graphics share its rectangle.
    break;
  }
  // No graphic is required here: a child's graphic can catch the tap and Reaches then climbs to
  // this object.
  if (platform::Component* handler = TapHandler(o)) {
    const auto* button = dynamic_cast<platform::Button*>(handler);
    const auto* toggle = dynamic_cast<platform::Toggle*>(handler);
    if ((!button || button->interactable()) && (!toggle || toggle->interactable))
      candidates.push_back({&o, toCanvas});
  }
  // Children follow their parent in catchers_; HitTest relies on this order to find the topmost
  // object.
  for (const auto& child : o.children()) Walk(*child, toCanvas, candidates);
}

platform::GameObject* Reach::HitTest(Vec2 p) const {
  // Backwards, so what is drawn last is tried first.
  for (auto it = catchers_.rbegin(); it != catchers_.rend(); ++it) {
    const Vec2 local = it->toLocal.Apply(p);
    if (local.x >= it->low.x && local.x <= it->high.x && local.y >= it->low.y && local.y <= it->high.y)
      return it->object;
  }
  return nullptr;
}

// The climb stops at the first object with an enabled handler, even a button that is not
// interactable, so such a button still keeps the tap from its ancestors.
bool Reach::Reaches(const platform::GameObject* hit, const platform::GameObject& object) {
  // A tap goes to the nearest object, from the one hit upwards, that takes taps.
  for (const platform::GameObject* o = hit; o; o = o->parent())
    if (TapHandler(*o)) return o == &object;
  return false;
}

// The path is that of the object hit, which may be a child of the one that takes the tap.
std::string PathAt(const Reach& reach, Vec2 p) {
  const platform::GameObject* hit = reach.HitTest(p);
  return hit ? hit->Path() : std::string("(nothing)");
}

}  // namespace soak
