/*
 * Converts between JSON text and 32-bit integers, refusing the whole array if one element doesn't
 * fit.
 */
#include "platform/util/JsonInts.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text) {
  const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, damaged text parses to a discarded value, which is not an array and so
  // ends here too.
  if (!doc.is_array()) return std::nullopt;
  std::vector<int32_t> out;
  out.reserve(doc.size());
  for (const auto& v : doc) {
    // Must be tested first, since is_number_integer is also true for unsigned values. 3000000000
    // is stored unsigned and refused here.
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      out.push_back(static_cast<int32_t>(v.get<uint64_t>()));
    } else if (v.is_number_integer()) {
      const auto i = v.get<int64_t>();
      if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        return std::nullopt;
      out.push_back(static_cast<int32_t>(i));
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// An empty vector gives [], which ParseIntArray reads back as an empty vector.
std::string WriteIntArray(const std::vector<int32_t>& values) {
  return nlohmann::json(values).dump();
}

}  // namespace platform
