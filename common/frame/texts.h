// Number texts of the numbered messages and the two messages every tool
// of the frame carries built in.
#pragma once

#include <cstdint>
#include <string>

#include "common/msg/message_file.h"

namespace frame {

// value as exactly width decimal digits with leading zeros (its last
// width digits when it has more).
std::string decimal_text(uint16_t value, int width);
// "0x" and eight upper-case hexadecimal digits.
std::string hex_text(uint32_t value);
// 0 to 15 for a hexadecimal digit of either case, 16 for any other byte.
int hex_digit_value(char c);

// The built-in records: 60000 (a file of the frame cannot be opened) and
// 60001 (no memory for the messages); nullptr for any other number.
inline constexpr uint16_t kCannotOpenBuiltin = 60000;
inline constexpr uint16_t kNoMemoryBuiltin = 60001;
const msg::Entry* builtin_message(uint16_t number);

}  // namespace frame
