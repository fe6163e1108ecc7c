// The numbers of option values that every converter and HEX tool reads:
// decimal digits, or "0x" / "0X" and hexadecimal digits, up to 0xFFFFFFFF.
#pragma once

#include <cstdint>
#include <string_view>

namespace convert {

enum class OptionNumber : int { kRead = 0, kTooLarge = 1, kNotANumber = 2 };

// The value is set only when the result is kRead. A text with a character
// that is no digit is kNotANumber even when its digits passed the limit.
OptionNumber read_option_number(std::string_view text, uint32_t& value);

}  // namespace convert
