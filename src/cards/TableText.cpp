/*
 * Cuts table text into fields and reads fields as numbers. Split returns views into the caller's
 * text, which must outlive them; ParseInt answers a bad field with an empty optional.
 */
#include "cards/TableText.h"

#include <charconv>

namespace table_text {
namespace {

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// Text with n separators gives n + 1 parts, so an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  for (;;) {
    const size_t end = text.find(separator, begin);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(begin));
      return parts;
    }
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::optional<int32_t> ParseInt(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A digit must follow the sign: from_chars takes a minus of its own, and "--5" would otherwise
  // come out as 5.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Read the magnitude wide so that the most negative value still fits before the sign is applied.
  int64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  // "-2147483648" passes, while "2147483648" is refused.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace table_text
