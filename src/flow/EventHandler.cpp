/*
 * Holds the storage of both events and registers a reset callback that clears them together.
 */
#include "flow/EventHandler.h"

#include "platform/util/Statics.h"

platform::Event<int32_t> EventHandler::GetPointEvent;
platform::Event<> EventHandler::GameOverEvent;

namespace {

const platform::StaticReset kReset([] {
  EventHandler::GetPointEvent.Clear();
  EventHandler::GameOverEvent.Clear();
});

}  // namespace
