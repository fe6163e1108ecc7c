// Where the loader tools' progress dialogs draw their bar, their
// percentage text and the filled part, from the client size and the
// dialog font (integer divisions throughout, as the dialogs measure).
#pragma once

namespace monload {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

struct ProgressGeometry {
  Rect bar;
  Rect text;
};

// The loader program's dialog.
ProgressGeometry program_progress(int width, int height, int font_height, int widest_char);
// The loader module's dialog: only its bar differs.
ProgressGeometry module_progress(int width, int height, int font_height, int widest_char);
// The fill edge of a percentage (above 100 counts as 100).
int fill_edge(const Rect& bar, int percent);

}  // namespace monload
