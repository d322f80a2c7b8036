/*
 * Flattens the live object trees under canvas roots into a list of draw commands, each parent
 * ahead of its children. Build empties the list and starts one recursive walk per canvas root;
 * Emit carries the accumulated transform down. Commands point into the scene's objects, so a list
 * must not be read after those objects are destroyed.
 */
#include "platform/ui/DrawList.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void Emit(const GameObject& o, const Affine& parentToCanvas, std::vector<DrawCommand>& out) {
  // Returning here drops the whole subtree; a disabled or fully transparent graphic hides only
  // itself.
  if (!o.activeSelf() || !o.alive()) return;
  const RectTransform& r = o.rect();
  const Affine m = r.LocalToCanvas(parentToCanvas);
  // Most objects draw their first graphic; only when it is switched off is another looked for.
  const Graphic* graphic = o.graphic();
  if (graphic && !graphic->enabled()) {
    graphic = nullptr;
    for (const auto& c : o.components()) {
      if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) {
        graphic = g;
        break;
      }
    }
  }
  const Color color = graphic ? graphic->drawnColor() : Color{};
  if (graphic && color.a > 0) {
    // The rectangle's centre in local space, then through the accumulated transform.
    const Vec2 localCenter{(0.5f - r.pivot.x) * r.sizeDelta.x, (0.5f - r.pivot.y) * r.sizeDelta.y};
    // With pivot (0, 0) and size 100 by 40, the local centre is (50, 20).
    const Vec2 c = m.Apply(localCenter);
    // Most rectangles are not turned: their scale is the diagonal, with no roots or arctangents.
    const bool turned = m.b != 0 || m.c != 0 || m.a < 0 || m.d < 0;
    const float sx = turned ? std::hypot(m.a, m.b) : std::fabs(m.a);
    const float sy = turned ? std::hypot(m.c, m.d) : std::fabs(m.d);
    DrawCommand cmd;
    cmd.center = {c.x, Canvas::kHeight - c.y};
    cmd.size = {r.sizeDelta.x * sx, r.sizeDelta.y * sy};
    // Negated because the y flip above reverses the sense of rotation: a quarter turn, a = 0 and b
    // = 1, gives -90.
    cmd.angle = turned ? -std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f : 0.0f;
    cmd.color = color;
    cmd.source = &o;
    if (graphic->kind() == Graphic::Kind::Image) {
      const auto* img = static_cast<const Image*>(graphic);
      cmd.kind = DrawCommand::Kind::Image;
      cmd.sprite = img->sprite;
      cmd.fill = img->fillAmount;
    } else if (graphic->kind() == Graphic::Kind::Text) {
      const auto* txt = static_cast<const Text*>(graphic);
      cmd.kind = DrawCommand::Kind::Text;
      cmd.text = &txt->text;
      cmd.fontSize = static_cast<int>(std::lround(static_cast<float>(txt->fontSize) * sy));
      cmd.align = txt->alignment;
      cmd.valign = txt->verticalAlignment;
    }
    // Image is tested first because an image command never sets its text pointer.
    if (cmd.kind == DrawCommand::Kind::Image || !cmd.text->empty()) out.push_back(cmd);
  }
  for (const auto& child : o.children()) Emit(*child, m, out);
}

}  // namespace

void DrawList::Build(const World& world) {
  commands_.clear();
  for (const auto& root : world.roots())
    if (root->GetComponent<Canvas>()) Emit(*root, Affine{}, commands_);
}

}  // namespace platform
