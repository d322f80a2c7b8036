#pragma once

#include <memory>
#include <string>

namespace platform {

// A picture the game can show. The engine only knows its name and file; a front end that draws
// loads the pixels itself (and caches them), so headless runs never decode images.
struct Sprite {
  std::string name;  // the resource name, e.g. "2/14"
  std::string path;  // the file inside the assets folder
};

// Shared, immutable, and possibly empty: a record without a picture is valid.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
