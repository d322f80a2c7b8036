/*
 * Keeps the chosen language and turns shown texts from one language into the other. An index over
 * the text table finds a whole text by either side; a text with filled-in values is matched
 * against the formats, its values are taken out, translated where they can be, and put into the
 * other side's format. Tr does this for a text about to be shown, Switch for those already on
 * screen.
 */
#include "presentation/Texts.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Statics.h"
#include "presentation/TextTable.h"

namespace {

Language current = Language::Chinese;
const platform::StaticReset kReset([] { current = Language::Chinese; });

constexpr std::string_view kHole = "{}";

std::string_view Side(const TextPair& pair, Language language) {
  return language == Language::Chinese ? pair.zh : pair.en;
}

// The table by either side, built once.
struct Index {
  std::unordered_map<std::string_view, const TextPair*> byZh;
  std::unordered_map<std::string_view, const TextPair*> byEn;
  std::vector<const TextPair*> formats;

  Index() {
    for (const TextPair& pair : TextTable()) {
      byZh.emplace(pair.zh, &pair);
      // `emplace` keeps the first entry of a key: if two lines shared an English text, both would
      // turn back into the Chinese of the earlier one.
      byEn.emplace(pair.en, &pair);
      if (pair.zh.find(kHole) != std::string_view::npos) formats.push_back(&pair);
    }
  }
  const std::unordered_map<std::string_view, const TextPair*>& By(Language language) const {
    return language == Language::Chinese ? byZh : byEn;
  }
};

// Its keys and pointers refer into the text table, which is finished before this index is and so
// is destroyed after it.
const Index& TheIndex() {
  static const Index index;
  return index;
}

// Values go in from left to right: "Level {}" with "3" gives "Level 3". Spare values are ignored,
// and a hole without one becomes empty. Only `format` is searched, so a "{}" inside a value stays
// as it is.
std::string Fill(std::string_view format, const std::vector<std::string_view>& args) {
  std::string out;
  size_t next = 0;
  size_t at = 0;
  for (size_t hole = format.find(kHole); hole != std::string_view::npos; hole = format.find(kHole, at)) {
    out.append(format.substr(at, hole - at));
    if (next < args.size()) out.append(args[next++]);
    at = hole + kHole.size();
  }
  out.append(format.substr(at));
  return out;
}

// What fills each "{}" of `format` in `shown`, leftmost match; nothing when `shown` is not `format`.
std::optional<std::vector<std::string_view>> Holes(std::string_view format, std::string_view shown) {
  // The fixed pieces around the holes, one more than there are holes. "最佳一手：{} {} 分" gives
  // "最佳一手：", " " and " 分", so "最佳一手：两兄弟 120 分" yields "两兄弟" and "120". These are views into
  // `shown`.
  std::vector<std::string_view> parts;
  size_t at = 0;
  for (size_t hole = format.find(kHole); hole != std::string_view::npos; hole = format.find(kHole, at)) {
    parts.push_back(format.substr(at, hole - at));
    at = hole + kHole.size();
  }
  parts.push_back(format.substr(at));
  if (!shown.starts_with(parts.front())) return std::nullopt;
  std::vector<std::string_view> filled;
  size_t pos = parts.front().size();
  for (size_t i = 1; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    // The last piece is matched at the end of the text. For "Level {}" it is empty, and a plain
    // search would find it at once and leave the hole empty. The size check keeps it from
    // overlapping what is already matched.
    const size_t found = last ? (shown.size() >= pos + parts[i].size() && shown.ends_with(parts[i])
                                     ? shown.size() - parts[i].size()
                                     : std::string_view::npos)
                              : shown.find(parts[i], pos);
    if (found == std::string_view::npos || found < pos) return std::nullopt;
    filled.push_back(shown.substr(pos, found - pos));
    pos = found + parts[i].size();
  }
  return filled;
}

}  // namespace

Language Texts::Current() {
  return current;
}

// Changes the choice only; texts already on screen stay as they are, and a later Switch to the
// same language won't rewrite them.
void Texts::Set(Language language) {
  current = language;
}

std::string Texts::Tr(std::string_view chinese) {
  if (current == Language::Chinese) return std::string(chinese);
  auto shown = Retranslate(chinese, Language::Chinese, current);
  return shown ? *std::move(shown) : std::string(chinese);
}

std::optional<std::string> Texts::Retranslate(std::string_view shown, Language from, Language to) {
  const Index& index = TheIndex();
  const auto& by = index.By(from);
  // The exact text goes first: "Level score" is a line of its own but would also fit the format
  // "Level {}".
  if (const auto found = by.find(shown); found != by.end()) return std::string(Side(*found->second, to));
  for (const TextPair* pair : index.formats) {
    const auto holes = Holes(Side(*pair, from), shown);
    if (!holes) continue;
    // What fills a hole may be a text of the table itself (the best hand's name in the run's
    // summary): it changes language with the rest. A hole is shorter than `shown`, so this ends.
    std::vector<std::string> again;
    for (std::string_view hole : *holes)
      again.push_back(Retranslate(hole, from, to).value_or(std::string(hole)));
    // The views point into `again`, which lives until Fill has copied them into its result.
    return Fill(Side(*pair, to), {again.begin(), again.end()});
  }
  return std::nullopt;
}

void Texts::Switch(platform::World& world, Language language) {
  // Taken before the change, since the texts on screen are still in this language and have to be
  // looked up by it.
  const Language from = current;
  current = language;
  if (from == language) return;
  world.ForEachObject([&](platform::GameObject& object) {
    for (const auto& component : object.components())
      if (auto* text = dynamic_cast<platform::Text*>(component.get()))
        if (auto again = Retranslate(text->text, from, language)) text->text = std::move(*again);
  });
}

std::optional<Language> Texts::Parse(std::string_view code) {
  if (code == "zh") return Language::Chinese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

std::string_view Texts::Code(Language language) {
  return language == Language::Chinese ? "zh" : "en";
}

Language Texts::FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang})
    if (value && *value) {
      locale = value;
      break;
    }
  // Drops the encoding and modifier, so that "C.UTF-8" counts as "C"; without either, the whole
  // name stays.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX" || locale.starts_with("zh")) return Language::Chinese;
  return Language::English;
}
