#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/core/Routine.h"
#include "platform/resources/Sprite.h"

namespace platform {

// The game's named resources, read from one assets folder. A name is a relative path without
// its extension ("poker", "2/14"); a name that could reach outside the folder (absolute, "..",
// a backslash, a control character) is refused with an error log line. A missing resource gives
// nothing, without a log line: the caller decides what to say.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // "name.txt", else "name".
  static std::optional<std::string> LoadText(std::string_view name);
  // "name.json", else "name".
  static std::optional<std::string> LoadData(std::string_view name);
  // "name.png"; nullptr when there is no such picture. Found pictures are remembered until the
  // folder changes: the same name gives the same sprite.
  static SpriteRef LoadSprite(std::string_view name);
  // "name.wav", else "name.ogg".
  static ClipRef LoadClip(std::string_view name);

  // The file a name stands for, if the name is acceptable and the file exists.
  static std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension);
  static bool IsAcceptableName(std::string_view name);
};

// The result of an asynchronous load. It completes on the next frame; `co_await` it in a routine:
//   auto request = Resources::LoadDataAsync("Level");
//   co_await request;
//   if (request.asset) ...
struct ResourceRequest {
  std::optional<std::string> asset;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { NextFrame{}.await_suspend(h); }
  void await_resume() const noexcept {}
};

ResourceRequest LoadTextAsync(std::string_view name);
ResourceRequest LoadDataAsync(std::string_view name);

}  // namespace platform
