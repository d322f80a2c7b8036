#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace sdlfront {

// A window's inside, or a display's usable area, in desktop points.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// What the window manager draws around a window's inside (its title bar and edges).
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The window's size on a large screen: the canvas's 9:16 at half its resolution.
inline constexpr int kLargestFirstWidth = 540;
inline constexpr int kLargestFirstHeight = 960;

// The largest 9:16 window (in steps of 9 by 16 points) no larger than 540 x 960 whose inside and
// borders fit `usable`, centred there. A usable area smaller than 9 x 16 gets a window as large
// as the area itself.
WindowRect FitFirstWindow(const WindowRect& usable, const WindowBorders& borders);

// Whether `window` and its borders lie wholly inside one of the `usable` areas.
bool OnScreen(const WindowRect& window, const WindowBorders& borders, const std::vector<WindowRect>& usable);

// The window to open: the remembered one if it is still wholly on a screen (whatever its size:
// the player chose it), else the first display's fitted one. Nothing when no display is known.
std::optional<WindowRect> ChooseFirstWindow(const std::optional<WindowRect>& remembered,
                                            const std::vector<WindowRect>& usable,
                                            const WindowBorders& borders);

// The "window" key of settings.json: {"x","y","width","height"}. Nothing when it is missing or
// not four integers with a positive size.
std::optional<WindowRect> WindowFromSettings(const nlohmann::json& settings);
nlohmann::json WindowToSettings(const WindowRect& window);

}  // namespace sdlfront
