/*
 * Drives a card's look from pointer events: a click toggles its selection and height, hovering
 * shows Info and enlarges it, and PlayAnimation starts a timed pulse. Hover and pulse both write
 * localScale, so the last one to write decides the size.
 */
#include "cards/Card.h"

namespace {

constexpr float kRaise = 35;
constexpr float kHoverScale = 1.03f;
constexpr float kPulseScale = 1.04f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void Card::Awake() {
  moveDis = kRaise;
  Icon = gameObject().GetHandle<platform::Image>();
  rtf = rect().handle<platform::RectTransform>();
}

void Card::OnPointerClick(const platform::PointerEvent& /*e*/) {
  // The shift is relative, so it works from any resting height: 10 rises to 45 and returns to 10.
  isSelected = !isSelected;
  // Nothing limits how many cards stand raised at once.
  rtf->anchoredPosition.y += isSelected ? moveDis : -moveDis;
}

void Card::MouseEnter() {
  Info->SetActive(true);
  rtf->localScale = {kHoverScale, kHoverScale, 1};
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
