/*
 * Shows a message in the current language, waits in a routine, then hides it unless a newer one
 * came.
 */
#include "presentation/TextPupText.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "presentation/Texts.h"

void TextPupText::ShowPopup(std::string message) {
  StartCoroutine(Showing(std::move(message)));
}

platform::Routine TextPupText::Showing(std::string message) {
  const uint64_t mine = ++shown_;
  popupText->text = Texts::Tr(message);
  popupText->gameObject().SetActive(true);
  co_await platform::WaitForSeconds{displayTime};
  // If message 2 raised `shown_` to 2 during message 1's wait, message 1 wakes with `mine` 1 and
  // hides nothing.
  if (mine == shown_) popupText->gameObject().SetActive(false);
}

void TextPupText::Describe(nlohmann::json& fields) const {
  const platform::Text* label = popupText.get();
  fields["shown"] = label && label->gameObject().activeSelf();
  fields["text"] = label ? label->text : "";
  fields["displayTime"] = displayTime;
}
