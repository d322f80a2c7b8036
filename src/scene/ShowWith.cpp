/*
 * Copies the leader's own active flag to the follower each frame while both are alive.
 */
#include "scene/ShowWith.h"

#include "platform/core/GameObject.h"

void ShowWith::Update(float /*deltaTime*/) {
  if (!leader.alive() || !follower.alive()) return;
  const bool shown = leader->activeSelf();
  if (follower->activeSelf() != shown) follower->SetActive(shown);
}
