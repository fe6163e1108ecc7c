// The texts the set-up record makes its fonts from: face names and sizes
// in tenths of a point, by their string numbers.
#pragma once

#include <cstdint>

#include "debugger/core/state/setup_record.h"

// The text of string 8026 to 8033 (Shift-JIS), else null.
const char* setup_font_text(uint32_t id);
// One of the four shared fonts, from its two strings.
SetupFont setup_shared_font(SetupFontRole role);
// The face and size a window font takes when the profile names none.
SetupFont setup_default_window_font();
