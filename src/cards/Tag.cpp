/*
 * Shows an entry of the shared tag list: RandomInit draws an index and InitTag copies that entry's
 * picture and edition. Awake finds the image that InitTag writes to, so it comes first.
 */
#include "cards/Tag.h"

#include <nlohmann/json.hpp>

#include "cards/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

Tag::Tag() : Tags(DataManager::Instance().Tags) {}

void Tag::Awake() {
  Icon = gameObject().GetHandle<platform::Image>();
  mask = Mask::None;
}

void Tag::InitTag(int index) {
  // A negative index turns into a huge size_t, so at() throws before the badge changes.
  const Tag& entry = *Tags.at(static_cast<size_t>(index));
  Icon->sprite = entry.sprite;
  sprite = entry.sprite;
  mask = entry.mask;
}

void Tag::RandomInit() {
  if (Tags.empty()) {
    platform::Log::Warning("标签列表是空的，标签保持原样");
    return;
  }
  InitTag(platform::Random::Shared().Range(0, static_cast<int32_t>(Tags.size())));
}

void Tag::Describe(nlohmann::json& fields) const {
  fields["sprite"] = sprite ? sprite->name : "";
  fields["mask"] = static_cast<int32_t>(mask);
}
