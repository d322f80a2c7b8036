/*
 * Parsing is all or nothing: the text must be an object holding a "levelDataList" array, and one
 * bad entry rejects the whole table, so callers never get a partly filled one.
 */
#include "records/LevelData.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

bool ReadInt(const nlohmann::json& entry, const char* key, int32_t& out) {
  const auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return false;
  // Unsigned values are checked first, because reading a huge one as int64_t could wrap:
  // 18446744073709551615 would turn into -1 and pass the range test below. Here 3000000000 is
  // above 2147483647 and is refused.
  if (it->is_number_unsigned()) {
    const auto v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  const auto v = it->get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

std::optional<LevelData> LevelData::FromJson(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which the object test below turns
  // away.
  const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  const auto list = doc.find("levelDataList");
  if (list == doc.end() || !list->is_array()) return std::nullopt;
  LevelData data;
  for (const auto& entry : *list) {
    if (!entry.is_object()) return std::nullopt;
    LevelItem item;
    if (!ReadInt(entry, "id", item.id) || !ReadInt(entry, "levelId", item.levelId) ||
        !ReadInt(entry, "progressId", item.progressId) || !ReadInt(entry, "createTime", item.createTime) ||
        !ReadInt(entry, "zombieType", item.zombieType) || !ReadInt(entry, "bornPos", item.bornPos))
      return std::nullopt;
    data.levelDataList.push_back(item);
  }
  return data;
}
