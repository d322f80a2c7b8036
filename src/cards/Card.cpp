#include "cards/Card.h"

#include <algorithm>

#include "platform/core/World.h"

namespace {

constexpr float kRaise = 35;

// A rectangle's canvas bounds, which hold it even while a card wobbles.
struct Bounds {
  float left, bottom, right, top;
  bool Overlaps(const Bounds& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

Bounds CanvasBounds(const platform::RectTransform& rect) {
  platform::Vec2 c[4];
  rect.CanvasCorners(c);
  Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const platform::Vec2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

// Whether a label with text, shown, outside `box`'s own object, lies under `area`.
bool AnyLabelUnder(const platform::GameObject& object, const Bounds& area, const platform::GameObject& box) {
  if (!object.activeInHierarchy() || &object == &box) return false;
  if (const auto* text = object.GetComponent<platform::Text>();
      text && !text->text.empty() && CanvasBounds(object.rect()).Overlaps(area))
    return true;
  for (const auto& child : object.children())
    if (AnyLabelUnder(*child, area, box)) return true;
  return false;
}
constexpr float kHoverScale = 1.03f;
constexpr float kPulseScale = 1.04f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void Card::Awake() {
  moveDis = kRaise;
  Icon = gameObject().GetHandle<platform::Image>();
  rtf = rect().handle<platform::RectTransform>();
  if (Info) infoAbove_ = Info->rect().anchoredPosition;
}

void Card::OnPointerClick(const platform::PointerEvent& /*e*/) {
  isSelected = !isSelected;
  // Nothing limits how many cards stand raised at once.
  rtf->anchoredPosition.y += isSelected ? moveDis : -moveDis;
}

void Card::MouseEnter() {
  Info->SetActive(true);
  platform::RectTransform& box = Info->rect();
  box.anchoredPosition = infoAbove_;
  // The face is the hovered card's own: the box may hide its picture, never another label.
  if (InfoCoversSomething()) box.anchoredPosition = {0, 0};
  rtf->localScale = {kHoverScale, kHoverScale, 1};
}

bool Card::InfoCoversSomething() const {
  const platform::GameObject& box = *Info;
  const Bounds area = CanvasBounds(box.rect());
  if (area.left < 0 || area.bottom < 0 || area.right > platform::Canvas::kWidth ||
      area.top > platform::Canvas::kHeight)
    return true;
  for (const auto& root : world().roots())
    if (AnyLabelUnder(*root, area, box)) return true;
  return false;
}

void Card::MouseExit() {
  Info->SetActive(false);
  rtf->localScale = {1, 1, 1};
}

void Card::PlayAnimation() {
  StartCoroutine(Playing());
}

platform::Routine Card::Playing() {
  rtf->localScale = {kPulseScale, kPulseScale, 1};
  co_await platform::WaitForSeconds{kPulseSeconds};
  rtf->localScale = {1, 1, 1};
}
