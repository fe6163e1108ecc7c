// The layout file ramview.ini: the main window's placement, the display
// colours and whether the tool bar and status bar show. Kept in the
// user's configuration folder (an installed program's folder is not
// writable), with the sections and keys of the original.
#pragma once

#include <string>

#include "ramview/model/settings/colours.h"

namespace ramview {

struct Placement {
  int flag = 0;
  int show = 0;  // 1 normal, 2 minimised, 3 maximised
  int left = 0, top = 0, right = 0, bottom = 0;
  int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

struct Layout {
  Placement placement;
  ColourTable colours = default_colours();
  bool toolbar = true;
  bool statusbar = true;
};

std::string layout_path();

// False (nothing changed) when the file does not exist.
bool load_layout(const std::string& path, Layout& layout);
bool save_layout(const std::string& path, const Layout& layout);

// The placement a window may take: a rectangle of a sane size, else none.
bool placement_usable(const Placement& p);

}  // namespace ramview
