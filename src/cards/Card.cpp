/*
 * Handles the pointer for a card: a click toggles the selection and shifts the card up or down,
 * entering enlarges it and shows its info box, leaving undoes both. Awake fills the handles and
 * remembers the box's place, which every hover starts from before it checks for room.
 */
#include "cards/Card.h"

#include "platform/core/World.h"

namespace {

constexpr float kRaise = 35;

// Whether a label with text, shown, outside `box`'s own object, lies under `area`.
bool AnyLabelUnder(const platform::GameObject& object, const platform::CanvasBox& area,
                   const platform::GameObject& box) {
  // An inactive object ends the search of its whole branch, and so does the box, whose own labels
  // would otherwise always count as covered.
  if (!object.activeInHierarchy() || &object == &box) return false;
  if (const auto* text = object.GetComponent<platform::Text>();
      text && !text->text.empty() && object.rect().CanvasBounds().Overlaps(area))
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
  // Flipped first, as the sign of the shift depends on the new state. The shift is relative: a
  // card at y 10 goes to 45 and back to 10.
  isSelected = !isSelected;
  // Nothing limits how many cards stand raised at once.
  rtf->anchoredPosition.y += isSelected ? moveDis : -moveDis;
}

void Card::MouseEnter() {
  Info->SetActive(true);
  platform::RectTransform& box = Info->rect();
  // An earlier hover may have left the box over the face, so it returns above the card before it
  // is measured.
  box.anchoredPosition = infoAbove_;
  // The face is the hovered card's own: the box may hide its picture, never another label.
  if (InfoCoversSomething()) box.anchoredPosition = {0, 0};
  rtf->localScale = {kHoverScale, kHoverScale, 1};
}

bool Card::InfoCoversSomething() const {
  const platform::GameObject& box = *Info;
  const platform::CanvasBox area = box.rect().CanvasBounds();
  // Touching the canvas edge is still inside; only going past it counts as leaving.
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
