#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

// The layout rectangle every object carries. Coordinates are canvas units with y pointing up.
// The rectangle's own origin is its pivot; a child's anchoredPosition is measured from the
// anchor point inside its parent's rectangle.
class RectTransform final : public Component {
 public:
  RectTransform() : Component(NoFrameHooks{}) {}

  Vec2 anchoredPosition;
  Vec2 sizeDelta;           // width and height
  Vec2 anchor{0.5f, 0.5f};  // where in the parent (0..1 on each axis) the position is measured from
  Vec2 pivot{0.5f, 0.5f};   // which point of this rectangle sits at the position
  Vec3 localScale{1, 1, 1};
  float rotation = 0;  // degrees about the axis out of the screen, counter-clockwise

  // From this rectangle's local space (origin at the pivot) to canvas space.
  Affine LocalToCanvas() const;
  // The same, given the parent's LocalToCanvas: a walk down the tree computes each level once.
  Affine LocalToCanvas(const Affine& parentToCanvas) const;
  // The canvas-space corners: bottom-left, bottom-right, top-right, top-left.
  void CanvasCorners(Vec2 out[4]) const;
  // The upright canvas box around the four corners.
  CanvasBox CanvasBounds() const;
  // Whether a canvas-space point falls inside the rectangle.
  bool Contains(Vec2 canvasPoint) const;

  void Describe(nlohmann::json& fields) const override;
};

}  // namespace platform
