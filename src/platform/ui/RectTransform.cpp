/*
 * Computes where a rectangle lies on the canvas by chaining transforms from the root of the tree
 * down to it. The corners, the bounds and the hit test are all derived from LocalToCanvas on each
 * call, with nothing cached, so a changed field shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

Affine RectTransform::LocalToCanvas() const {
  const GameObject* p = gameObject().parent();
  return LocalToCanvas(p ? p->rect().LocalToCanvas() : Affine{});
}

Affine RectTransform::LocalToCanvas(const Affine& parentToCanvas) const {
  Vec2 anchorPoint;
  if (const GameObject* p = gameObject().parent()) {
    const RectTransform& pr = p->rect();
    // Measured from the parent's pivot, the origin of its local space: in a parent 1080 wide with
    // pivot 0, anchor 0.5 gives 540.
    anchorPoint = {(anchor.x - pr.pivot.x) * pr.sizeDelta.x, (anchor.y - pr.pivot.y) * pr.sizeDelta.y};
  }
  // The rightmost factor applies first: scale, then turn about the pivot, then move. The parent's
  // size goes in unscaled because parentToCanvas already carries its scale.
  return parentToCanvas * Affine::Translate(anchorPoint + anchoredPosition) * Affine::Rotate(rotation) *
         Affine::Scale(localScale.x, localScale.y);
}

void RectTransform::CanvasCorners(Vec2 out[4]) const {
  const Affine m = LocalToCanvas();
  const float x0 = -pivot.x * sizeDelta.x, x1 = (1 - pivot.x) * sizeDelta.x;
  const float y0 = -pivot.y * sizeDelta.y, y1 = (1 - pivot.y) * sizeDelta.y;
  out[0] = m.Apply({x0, y0});
  out[1] = m.Apply({x1, y0});
  out[2] = m.Apply({x1, y1});
  out[3] = m.Apply({x0, y1});
}

CanvasBox RectTransform::CanvasBounds() const {
  Vec2 c[4];
  CanvasCorners(c);
  CanvasBox b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vec2& p : c) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
  }
  return b;
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
  Affine inv;
  // A rectangle scaled to zero on x or y has no inverse, so it contains no point.
  if (!LocalToCanvas().Invert(inv)) return false;
  const Vec2 p = inv.Apply(canvasPoint);
  const float x0 = -pivot.x * sizeDelta.x, x1 = (1 - pivot.x) * sizeDelta.x;
  const float y0 = -pivot.y * sizeDelta.y, y1 = (1 - pivot.y) * sizeDelta.y;
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

void RectTransform::Describe(nlohmann::json& fields) const {
  fields["anchoredPosition"] = {anchoredPosition.x, anchoredPosition.y};
  fields["sizeDelta"] = {sizeDelta.x, sizeDelta.y};
  fields["scale"] = {localScale.x, localScale.y, localScale.z};
  fields["rotation"] = rotation;
}

}  // namespace platform
