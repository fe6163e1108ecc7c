// Where a saved main window may come back: the source tools restore a
// window's rectangle only where a person can work in it.
#pragma once

#include <vector>

#include "common/srcgui/model/geometry.h"

namespace srcgui {

// At least 200 by 150, with 100 by 60 of it on one of the screens' areas.
bool window_fits_screens(const Rect& window, const std::vector<Rect>& screens);

}  // namespace srcgui
