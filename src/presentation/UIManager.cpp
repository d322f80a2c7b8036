/*
 * Writes each point value announced by GetPointEvent into the score label, listening only while
 * the component is enabled.
 */
#include "presentation/UIManager.h"

#include <string>

#include "flow/EventHandler.h"

void UIManager::OnEnable() {
  EventHandler::GetPointEvent.Subscribe<&UIManager::OnGetPintEvent>(*this);
}

void UIManager::OnDisable() {
  EventHandler::GetPointEvent.Unsubscribe<&UIManager::OnGetPintEvent>(*this);
}

void UIManager::OnGetPintEvent(int32_t point) {
  scoreText->text = std::to_string(point);
}
