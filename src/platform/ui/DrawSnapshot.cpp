/*
 * Compares a frame's commands, index by index, with stored copies of the last picture and
 * overwrites the entries that differ. Update walks the list and Same judges one pair; valid_ and
 * count_ tell which stored entries may take part, as stored_ can be longer than the picture.
 */
#include "platform/ui/DrawSnapshot.h"

#include <string_view>

namespace platform {

bool DrawSnapshot::Same(const Stored& s, const DrawCommand& cmd) {
  const DrawCommand& a = s.command;
  if (a.kind != cmd.kind || a.center != cmd.center || a.size != cmd.size || a.angle != cmd.angle ||
      a.color != cmd.color)
    return false;
  if (cmd.kind == DrawCommand::Kind::Image) return a.sprite == cmd.sprite && a.fill == cmd.fill;
  // A null text pointer compares as empty text, matching the cleared string Update stores for it.
  const std::string_view text = cmd.text ? std::string_view(*cmd.text) : std::string_view();
  return a.fontSize == cmd.fontSize && a.align == cmd.align && a.valign == cmd.valign && s.text == text;
}

bool DrawSnapshot::Update(const std::vector<DrawCommand>& commands, std::vector<bool>* changed) {
  // Going from five commands to the same first three returns true with three false flags.
  bool any = !valid_ || count_ != commands.size();
  if (changed) changed->assign(commands.size(), false);
  if (stored_.size() < commands.size()) stored_.resize(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    if (valid_ && i < count_ && Same(stored_[i], commands[i])) continue;
    any = true;
    if (changed) (*changed)[i] = true;
    Stored& s = stored_[i];
    s.command = commands[i];
    s.command.text = nullptr;
    s.command.source = nullptr;
    if (commands[i].kind == DrawCommand::Kind::Text && commands[i].text)
      s.text.assign(*commands[i].text);  // reuses the string's storage when it fits
    else
      s.text.clear();
  }
  // Shorter lists keep the spare entries' storage for later frames; only the count shrinks.
  count_ = commands.size();
  valid_ = true;
  return any;
}

}  // namespace platform
