#include "platform/ui/DrawList.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void Emit(const GameObject& o, const Affine& parentToCanvas, std::vector<DrawCommand>& out) {
  if (!o.activeSelf() || !o.alive()) return;
  const RectTransform& r = o.rect();
  const Affine m = r.LocalToCanvas(parentToCanvas);
  const Graphic* graphic = nullptr;
  for (const auto& c : o.components()) {
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) {
      graphic = g;
      break;
    }
  }
  if (graphic) {
    // The rectangle's centre in local space, then through the accumulated transform.
    const Vec2 localCenter{(0.5f - r.pivot.x) * r.sizeDelta.x, (0.5f - r.pivot.y) * r.sizeDelta.y};
    const Vec2 c = m.Apply(localCenter);
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    DrawCommand cmd;
    cmd.center = {c.x, Canvas::kHeight - c.y};
    cmd.size = {r.sizeDelta.x * sx, r.sizeDelta.y * sy};
    cmd.angle = -std::atan2(m.b, m.a) * 180.0f / 3.14159265358979f;
    cmd.color = graphic->color;
    cmd.source = &o;
    if (auto* img = dynamic_cast<const Image*>(graphic)) {
      cmd.kind = DrawCommand::Kind::Image;
      cmd.sprite = img->sprite;
      cmd.fill = img->fillAmount;
    } else if (auto* txt = dynamic_cast<const Text*>(graphic)) {
      cmd.kind = DrawCommand::Kind::Text;
      cmd.text = &txt->text;
      cmd.fontSize = static_cast<int>(std::lround(static_cast<float>(txt->fontSize) * sy));
      cmd.align = txt->alignment;
      cmd.valign = txt->verticalAlignment;
    }
    if (cmd.color.a > 0 && (cmd.kind == DrawCommand::Kind::Image || !cmd.text->empty())) out.push_back(cmd);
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
