#pragma once

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Widgets.h"

// Small helpers the area builders share to lay out widgets on the 1080 x 1920 canvas.
namespace scene::kit {

// A child of `parent` at `position` (measured from the parent's centre unless `anchor` says
// otherwise) with the given size.
platform::GameObject& Place(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, platform::Vec2 anchor = {0.5f, 0.5f});

platform::Image& AddImage(platform::GameObject& object, const char* sprite, platform::Color color = {});
// The same with a picture already looked up, for a template that makes many of one look.
platform::Image& AddImage(platform::GameObject& object, platform::SpriteRef sprite,
                          platform::Color color = {});

platform::Text& AddText(platform::GameObject& object, std::string text, int fontSize,
                        platform::Color color = {});

// A button with a picture and a centred caption.
platform::Button& AddButton(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, std::string caption, const char* sprite = "ui/button");
platform::Button& AddButton(platform::GameObject& parent, std::string_view name, platform::Vec2 position,
                            platform::Vec2 size, std::string caption, platform::SpriteRef sprite);

}  // namespace scene::kit
