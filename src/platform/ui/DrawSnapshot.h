#pragma once

#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

// Remembers the picture a draw list painted, so that a window can skip the frames that would
// paint the same one again (on a still screen nothing is redrawn), and redraw only what changed
// in the others. It compares what the commands show (texts by their characters, pictures by
// identity), not which objects made them. Once its storage has grown to the largest list seen,
// comparing and remembering allocate nothing.
class DrawSnapshot {
 public:
  // Whether `commands` paint something other than the remembered picture; if so, they become
  // the remembered picture. With `changed`, entry i tells whether command i differs from the
  // remembered command i (every entry, when nothing was remembered).
  bool Update(const std::vector<DrawCommand>& commands, std::vector<bool>* changed = nullptr);
  // The next Update reports every command changed, whatever it is given (the window lost its picture).
  void Forget() { valid_ = false; }
  // Whether a picture is remembered, so that Update can tell what changed.
  bool remembers() const { return valid_; }

 private:
  struct Stored {
    DrawCommand command;  // with no text pointer and no source: those may not outlive the frame
    std::string text;
  };
  static bool Same(const Stored& stored, const DrawCommand& cmd);

  std::vector<Stored> stored_;  // the first count_ are the remembered picture
  size_t count_ = 0;
  bool valid_ = false;
};

}  // namespace platform
