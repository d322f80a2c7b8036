#pragma once

#include <string>
#include <vector>

#include "platform/resources/Sprite.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Widgets.h"

namespace platform {

class World;
class GameObject;

// One thing to draw, in back-end-neutral terms. Coordinates are canvas units with y pointing
// down (0,0 at the top left of the 1080 x 1920 canvas), as screens count them.
struct DrawCommand {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  Vec2 center;      // centre of the drawn rectangle
  Vec2 size;        // width and height after scaling
  float angle = 0;  // clockwise degrees on screen
  Color color;
  // Images
  SpriteRef sprite;  // none: a plain rectangle of `color`
  float fill = 1;    // part of the image shown, from its left edge
  // Texts
  const std::string* text = nullptr;
  int fontSize = 0;  // canvas units, scaled like the rectangle
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  const GameObject* source = nullptr;
};

// Builds the frame's draw commands from the widget tree: every active canvas, depth first in
// drawing order. The list is reused from frame to frame, so a steady frame allocates nothing.
class DrawList {
 public:
  void Build(const World& world);
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace platform
