#include "platform/ui/DrawSnapshot.h"

#include <string_view>

namespace platform {

bool DrawSnapshot::Same(const Stored& s, const DrawCommand& cmd) const {
  const DrawCommand& a = s.command;
  if (a.kind != cmd.kind || a.center != cmd.center || a.size != cmd.size || a.angle != cmd.angle ||
      a.color != cmd.color)
    return false;
  if (cmd.kind == DrawCommand::Kind::Image) return a.sprite == cmd.sprite && a.fill == cmd.fill;
  const std::string_view text = cmd.text ? std::string_view(*cmd.text) : std::string_view();
  return a.fontSize == cmd.fontSize && a.align == cmd.align && a.valign == cmd.valign &&
         std::string_view(texts_).substr(s.textBegin, s.textSize) == text;
}

void DrawSnapshot::Store(size_t from, const std::vector<DrawCommand>& commands) {
  // The first `from` commands are stored already, and so are their texts.
  const size_t keep = from == 0 ? 0 : stored_[from - 1].textBegin + stored_[from - 1].textSize;
  texts_.resize(keep);
  stored_.resize(commands.size());
  for (size_t i = from; i < commands.size(); ++i) {
    Stored& s = stored_[i];
    s.command = commands[i];
    s.command.text = nullptr;
    s.command.source = nullptr;
    s.textBegin = texts_.size();
    if (commands[i].kind == DrawCommand::Kind::Text && commands[i].text) texts_ += *commands[i].text;
    s.textSize = texts_.size() - s.textBegin;
  }
}

bool DrawSnapshot::Update(const std::vector<DrawCommand>& commands) {
  size_t same = 0;
  if (valid_)
    while (same < commands.size() && same < stored_.size() && Same(stored_[same], commands[same])) ++same;
  if (valid_ && same == commands.size() && same == stored_.size()) return false;
  Store(same, commands);
  valid_ = true;
  return true;
}

}  // namespace platform
