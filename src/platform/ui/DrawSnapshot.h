#pragma once

#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

// Remembers the picture a draw list painted, so that a window can skip the frames that would
// paint the same one again: on a still screen nothing is redrawn. It compares what the commands
// show (texts by their characters, pictures by identity), not which objects made them. Once its
// storage has grown to the largest list seen, comparing and remembering allocate nothing.
class DrawSnapshot {
 public:
  // Whether `commands` paint something other than the remembered picture; if so, they become
  // the remembered picture.
  bool Update(const std::vector<DrawCommand>& commands);
  // The next Update reports a change whatever it is given (the window lost its picture).
  void Forget() { valid_ = false; }

 private:
  struct Stored {
    DrawCommand command;  // with no text pointer and no source: those may not outlive the frame
    size_t textBegin = 0;
    size_t textSize = 0;
  };
  bool Same(const Stored& stored, const DrawCommand& cmd) const;
  void Store(size_t from, const std::vector<DrawCommand>& commands);

  std::vector<Stored> stored_;
  std::string texts_;  // the stored commands' texts, end to end
  bool valid_ = false;
};

}  // namespace platform
