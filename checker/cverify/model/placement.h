// The main window's placement as Window\MainWindowPos keeps it:
// "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" for the flags (always 0), the show
// command, the minimised and maximised positions and the normal
// rectangle's left, top, right and bottom.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cverify {

struct Placement {
  unsigned flags = 0;
  unsigned show = 1;  // 3: maximised
  int min_x = -1, min_y = -1, max_x = -1, max_y = -1;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// nullopt unless exactly ten numbers parse and the rectangle is not
// inverted; coordinates past a million are taken for damage.
std::optional<Placement> parse_placement(std::string_view text);
std::string format_placement(const Placement& p);

// What is saved of a window with this normal rectangle.
Placement placement_of(bool maximised, int left, int top, int width, int height);

}  // namespace cverify
