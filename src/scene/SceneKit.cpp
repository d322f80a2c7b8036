/*
 * Creates the scene's widgets as child objects: Place makes and positions the object, AddImage and
 * AddText put a component on it, and AddButton combines all three. The references returned let a
 * builder adjust the anchor, colour or tap handling afterwards.
 */
#include "scene/SceneKit.h"

#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "presentation/Texts.h"

namespace scene::kit {

platform::GameObject& Place(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, platform::Vec2 anchor) {
  platform::GameObject& object = parent.world().CreateObject(name, &parent);
  object.rect().anchor = anchor;
  object.rect().anchoredPosition = position;
  object.rect().sizeDelta = size;
  return object;
}

platform::Image& AddImage(platform::GameObject& object, const char* sprite, platform::Color color) {
  // A null name gives an image without a sprite, to be filled in later, as the card face is.
  return AddImage(object, sprite ? platform::Resources::LoadSprite(sprite) : nullptr, color);
}

platform::Image& AddImage(platform::GameObject& object, platform::SpriteRef sprite, platform::Color color) {
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

platform::Text& AddText(platform::GameObject& object, std::string text, int fontSize, platform::Color color) {
  auto& label = object.AddComponent<platform::Text>();
  // Translated once, here; text assigned to the label later has to go through Texts::Tr itself.
  label.text = Texts::Tr(text);
  label.fontSize = fontSize;
  label.color = color;
  // Keeps the label from catching taps meant for what lies under it, such as its button.
  label.raycastTarget = false;
  return label;
}

platform::Button& AddButton(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, std::string caption, const char* sprite) {
  return AddButton(parent, name, position, size, std::move(caption),
                   sprite ? platform::Resources::LoadSprite(sprite) : nullptr);
}

platform::Button& AddButton(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, std::string caption, platform::SpriteRef sprite) {
  // No anchor is passed, so a caller measuring from elsewhere sets it on the returned button, as
  // BuildShop does.
  platform::GameObject& object = Place(parent, name, position, size);
  AddImage(object, std::move(sprite));
  auto& button = object.AddComponent<platform::Button>();
  platform::GameObject& label = Place(object, "Text", {0, 0}, size);
  // The font follows the height, rounded down: a button 92 high gets 38, one 64 high gets 26.
  AddText(label, std::move(caption), static_cast<int>(size.y * 0.42f));
  return button;
}

}  // namespace scene::kit
