/*
 * Reads the card table and the hand-type table from text resources into PokerInfos and into the
 * maps Names, Chips and Mult. Reading stops at the first malformed line, is logged, and keeps what
 * was read before it. The start of the card table is also kept as an untouched copy, from which
 * PrepareNewGameDeck restores the deck for later games. After a hand-type load, FillMissingSuits
 * makes sure each type has an entry in all three maps.
 */
#include "cards/DataManager.h"

#include <algorithm>

#include <stdexcept>

#include "cards/TableText.h"
#include "platform/resources/Resources.h"
#include "platform/util/Log.h"

namespace {

// The draw pile spans the first 52 records of the card table.
constexpr size_t kDeckSize = 52;

// These are minimums: further columns on a line are ignored.
constexpr size_t kPokerColumns = 5;
constexpr size_t kSuitColumns = 3;

std::string LineLabel(std::string_view resource, size_t lineIndex) {
  return "资源 " + std::string(resource) + " 第 " + std::to_string(lineIndex + 1) + " 行";
}

// Splits `line` and checks the column count; logs and returns false when the line is short.
bool SplitColumns(std::string_view resource, size_t lineIndex, std::string_view line, size_t needed,
                  std::vector<std::string_view>& fields) {
  // The fields are views into the table's text, so they may be used only while that text is alive.
  fields = table_text::Split(line, ' ');
  if (fields.size() >= needed) return true;
  platform::Log::Error(LineLabel(resource, lineIndex) + "只有 " + std::to_string(fields.size()) +
                       " 列，需要 " + std::to_string(needed) + " 列，读取停止");
  return false;
}

// On failure out keeps its old value, and the caller is expected to stop reading.
bool ParseColumn(std::string_view resource, size_t lineIndex, std::string_view text, size_t column,
                 int32_t& out) {
  if (auto v = table_text::ParseInt(text)) {
    out = *v;
    return true;
  }
  platform::Log::Error(LineLabel(resource, lineIndex) + "第 " + std::to_string(column + 1) +
                       " 列不是整数，读取停止");
  return false;
}

}  // namespace

void DataManager::LoadPoker(std::string_view path) {
  const auto text = platform::Resources::LoadText(path);
  // A failed load leaves PokerInfos as it was.
  if (!text) {
    platform::Log::Error("Failed to load the poker data from Resources.");
    return;
  }
  LoadPokerText(path, *text);
}

void DataManager::LoadPokerText(std::string_view path, std::string_view text) {
  std::vector<std::string> faceless;
  // Names gathered before a malformed line stopped the reading are still reported below.
  ReadPokerLines(path, text, faceless);
  if (faceless.empty()) return;
  // Such a card still plays; it shows a blank face, so the missing files are named once here.
  std::string names;
  for (const auto& name : faceless) names += " " + name;
  platform::Log::Warning("资源 " + std::string(path) + " 中有 " + std::to_string(faceless.size()) +
                         " 张牌没有牌面图片，这些牌将显示为空白牌面:" + names);
}

void DataManager::ReadPokerLines(std::string_view path, std::string_view text,
                                 std::vector<std::string>& faceless) {
  const auto lines = table_text::Split(text, '\n');
  std::vector<std::string_view> f;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Skipped lines still advance i, so error messages name the true line in the resource.
    if (lines[i].empty()) continue;
    if (!SplitColumns(path, i, lines[i], kPokerColumns, f)) return;
    PokerInfo info;
    // The || chain stops at the first bad column, so one line logs at most one error, and a card
    // is added only when all five columns parse.
    if (!ParseColumn(path, i, f[0], 0, info.suit) || !ParseColumn(path, i, f[1], 1, info.value) ||
        !ParseColumn(path, i, f[2], 2, info.buyPrice) || !ParseColumn(path, i, f[3], 3, info.level) ||
        !ParseColumn(path, i, f[4], 4, info.sellPrice))
      return;
    // The picture is named by the first two columns exactly as written.
    const std::string picture = std::string(f[0]) + "/" + std::string(f[1]);
    info.sprite = platform::Resources::LoadSprite(picture);
    // A missing picture does not drop the card, since that would shift the positions of those
    // after it.
    if (!info.sprite) faceless.push_back(picture);
    PokerInfos.push_back(info);
    // Records past the deck size go into PokerInfos only. With 60 records, 0 to 51 are copied here
    // and 52 to 59 are not.
    if (deckAsLoaded_.size() < kDeckSize) deckAsLoaded_.push_back(info);
  }
}

// The first call only marks the deck as dealt, because the freshly loaded table is still in place.
// Later calls overwrite the deck's records with the loaded copy, undoing changes made during play;
// records beyond it keep their current state.
void DataManager::PrepareNewGameDeck() {
  if (deckDealt_) {
    // The copy needs room: a table that has shrunk below the deck is lengthened first, and the new
    // records are then overwritten.
    if (PokerInfos.size() < deckAsLoaded_.size()) PokerInfos.resize(deckAsLoaded_.size());
    std::copy(deckAsLoaded_.begin(), deckAsLoaded_.end(), PokerInfos.begin());
  }
  deckDealt_ = true;
}

void DataManager::LoadSuit(std::string_view path) {
  const auto text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Error("Failed to load the suit data from Resources.");
    // Runs even when nothing was loaded, so that lookups still find an entry for each hand type.
    FillMissingSuits(path);
    return;
  }
  LoadSuitText(path, *text);
}

void DataManager::LoadSuitText(std::string_view path, std::string_view text) {
  ReadSuitLines(path, text);
  FillMissingSuits(path);
}

void DataManager::FillMissingSuits(std::string_view path) {
  // Every hand type is looked up wherever a hand is judged or the table is shown; one that no
  // load ever set would stop those steps. It scores nothing instead, and is named once here.
  std::string missing;
  int count = 0;
  for (int k = 0; k < kSuitCount; ++k) {
    const auto key = static_cast<Suit>(k);
    // A type counts as present only when all three maps have it.
    if (Names.count(key) && Chips.count(key) && Mult.count(key)) continue;
    // try_emplace leaves existing entries alone, so values from an earlier load survive a later
    // failed one.
    Names.try_emplace(key);
    Chips.try_emplace(key, 0);
    Mult.try_emplace(key, 0);
    missing += " " + std::string(SuitName(key));
    ++count;
  }
  if (count > 0)
    platform::Log::Warning("资源 " + std::string(path) + " 缺少 " + std::to_string(count) +
                           " 种牌型，这些牌型按 0 筹码、0 倍计分:" + missing);
}

// A line's position decides its hand type: line k fills the Suit with number k, and the name in
// the first column is only text to show. Blank lines are therefore not skipped here as they are in
// the card table, and lines after the last type are not read.
void DataManager::ReadSuitLines(std::string_view path, std::string_view text) {
  const auto lines = table_text::Split(text, '\n');
  std::vector<std::string_view> f;
  for (size_t k = 0; k < static_cast<size_t>(kSuitCount); ++k) {
    if (k >= lines.size()) {
      platform::Log::Error(LineLabel(path, k) + "不存在，需要 " + std::to_string(kSuitCount) +
                           " 行，读取停止");
      return;
    }
    if (!SplitColumns(path, k, lines[k], kSuitColumns, f)) return;
    // Both numbers are parsed before any map is touched, so a bad line never leaves a type half
    // updated.
    int32_t chips = 0;
    int32_t mult = 0;
    if (!ParseColumn(path, k, f[1], 1, chips) || !ParseColumn(path, k, f[2], 2, mult)) return;
    const auto key = static_cast<Suit>(k);
    Names[key] = std::string(f[0]);
    Chips[key] = chips;
    Mult[key] = mult;
  }
}

// Turns a position beyond the table into an exception with a readable message: index 52 in a table
// of 52 reports card 53 as missing. The reference points into PokerInfos, so changes through it
// alter the table itself, and it holds only until the vector reallocates.
PokerInfo& DataManager::PokerAt(size_t index) {
  if (index >= PokerInfos.size())
    throw std::out_of_range("牌表只有 " + std::to_string(PokerInfos.size()) + " 张牌，缺少第 " +
                            std::to_string(index + 1) + " 张（位置 " + std::to_string(index) + "）");
  return PokerInfos[index];
}
