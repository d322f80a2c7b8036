#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The text rules of the game's tables.
namespace table_text {

// Splits at every `separator`, keeping empty entries: "a  b\n" at ' ' gives "a", "", "b\n".
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal 32-bit integer: white space around it allowed, an optional sign before the digits.
// Nothing for an empty or blank field, anything else in it, or a value out of range.
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace table_text
