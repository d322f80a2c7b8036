#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A JSON array of 32-bit integers, e.g. [900,450,120]. Anything else (damaged text, null, an
// object, a fraction, a number out of range) gives nothing.
std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text);

// Compact: no spaces, no newline.
std::string WriteIntArray(const std::vector<int32_t>& values);

}  // namespace platform
