/*
 * Chooses where the first window opens and converts that rectangle to and from JSON.
 * ChooseFirstWindow keeps a remembered rectangle that passes OnScreen and otherwise has
 * FitFirstWindow size one for the first usable area. WindowFromSettings drops the whole entry when
 * one field is bad, so its caller gets four checked numbers or nothing. The functions share no
 * state.
 */
#include "frontends/sdl/WindowPlacement.h"

#include <algorithm>

namespace sdlfront {

WindowRect FitFirstWindow(const WindowRect& usable, const WindowBorders& borders) {
  // At least 1, so borders larger than the area still leave a positive size.
  const int roomWidth = std::max(usable.width - borders.left - borders.right, 1);
  const int roomHeight = std::max(usable.height - borders.top - borders.bottom, 1);
  // Example: a 1440 x 900 area with a 28-point title bar leaves 1440 x 872; min(160, 54, 60) is
  // 54, so the window is 486 x 864 at x 477, y 32.
  const int step = std::min({roomWidth / 9, roomHeight / 16, kLargestFirstWidth / 9});
  const int width = step > 0 ? 9 * step : roomWidth;
  const int height = step > 0 ? 16 * step : roomHeight;
  return {usable.x + borders.left + (roomWidth - width) / 2,
          usable.y + borders.top + (roomHeight - height) / 2, width, height};
}

bool OnScreen(const WindowRect& window, const WindowBorders& borders, const std::vector<WindowRect>& usable) {
  // In 64 bits: a remembered rectangle comes from a file and may hold any int.
  const long long left = static_cast<long long>(window.x) - borders.left;
  const long long top = static_cast<long long>(window.y) - borders.top;
  const long long right = static_cast<long long>(window.x) + window.width + borders.right;
  const long long bottom = static_cast<long long>(window.y) + window.height + borders.bottom;
  return std::any_of(usable.begin(), usable.end(), [&](const WindowRect& area) {
    return left >= area.x && top >= area.y && right <= static_cast<long long>(area.x) + area.width &&
           bottom <= static_cast<long long>(area.y) + area.height;
  });
}

std::optional<WindowRect> ChooseFirstWindow(const std::optional<WindowRect>& remembered,
                                            const std::vector<WindowRect>& usable,
                                            const WindowBorders& borders) {
  // This check must come first, because front() below needs an element.
  if (usable.empty()) return std::nullopt;
  if (remembered && OnScreen(*remembered, borders, usable)) return remembered;
  return FitFirstWindow(usable.front(), borders);
}

std::optional<WindowRect> WindowFromSettings(const nlohmann::json& settings) {
  if (!settings.is_object()) return std::nullopt;
  const auto found = settings.find("window");
  if (found == settings.end() || !found->is_object()) return std::nullopt;
  WindowRect w;
  for (auto [key, slot] : {std::pair{"x", &w.x}, {"y", &w.y}, {"width", &w.width}, {"height", &w.height}}) {
    const auto value = found->find(key);
    if (value == found->end() || !value->is_number_integer()) return std::nullopt;
    const auto n = value->get<double>();  // unsigned or signed, any size, compared alike
    // Checked before the cast, because converting a double outside int's range is undefined.
    if (n < -1000000 || n > 1000000) return std::nullopt;
    *slot = static_cast<int>(n);
  }
  if (w.width <= 0 || w.height <= 0) return std::nullopt;
  return w;
}

nlohmann::json WindowToSettings(const WindowRect& window) {
  return {{"x", window.x}, {"y", window.y}, {"width", window.width}, {"height", window.height}};
}

}  // namespace sdlfront
