// Key presses in the window system's virtual-key numbers, as the modules'
// PreTranslateMessage and the key table take them.
#pragma once

#include <cstdint>

namespace hq::qt {

// The virtual-key code of a Qt key, 0 for a key without one.
uint16_t virtual_key(int qt_key);

}  // namespace hq::qt
