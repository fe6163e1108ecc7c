// The two messages every tool of a tool message file carries built in, for
// when its message file or its first work files fail: 60000 (a file cannot
// be opened, shown as F9998) and 60001 (no memory for the messages, F9001).
#pragma once

#include <cstdint>

#include "common/msg/message_file.h"

namespace msg {

inline constexpr uint16_t kCannotOpenBuiltin = 60000;
inline constexpr uint16_t kNoMemoryBuiltin = 60001;
// Numbers from here on are built in, never read from a file.
inline constexpr uint16_t kFirstBuiltin = kCannotOpenBuiltin;

// The entry of a built-in number; nullptr for any other number.
const Entry* builtin_message(uint16_t number);

}  // namespace msg
