// The application's flags that the windows share: printing (drawing for
// the printer's scale), paint stop (a pane's drawing failed), the open
// log's time base and the data-lost drawing mode.
#pragma once

#include <cstdint>

namespace ramview {

struct ViewerFlags {
  bool printing = false;
  bool paint_stop = false;
  uint64_t time_base = 0;
  int lost_view_mode = 0;  // "LostViewMode": 0 or 1; any other value acts as 0
};

}  // namespace ramview
