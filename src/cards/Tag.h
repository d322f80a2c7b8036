#pragma once

#include <vector>

#include "cards/Mask.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Widgets.h"

// A small badge with a picture and an edition, showing one entry of the shared tag list.
class Tag : public platform::Component {
 public:
  Tag();

  // The data manager's shared list itself.
  std::vector<platform::Handle<Tag>>& Tags;
  platform::Handle<platform::Image> Icon;  // the own image
  platform::SpriteRef sprite;              // the picture of the entry last applied
  Mask mask = Mask::None;                  // the edition of the entry last applied

  // Applies entry `index` of the shared list; an index outside it stops with an error.
  void InitTag(int index);
  // Applies an entry drawn at random; with an empty list it warns and changes nothing.
  void RandomInit();

  void Describe(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};
