// The value of -p: a byte and the range start..end it fills, written
// "byte,start,end" with blanks allowed around the commas; each number
// decimal or with "0x" hexadecimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/frame/run.h"

namespace convert {

struct FillArea {
  uint8_t byte = 0;
  uint32_t start = 0;
  uint32_t end = 0;
};

// The three numbers of text, or nullopt when one is missing or malformed.
std::optional<FillArea> parse_fill(std::string_view text);

// One number of an option's value, blanks around it allowed: decimal, or
// hexadecimal after "0x"; nullopt when malformed or above 0xFFFFFFFF.
std::optional<uint32_t> parse_option_number(std::string_view text);

// An option's comma list as typed: the next token, and the tokens a value
// written with blanks around its commas spans; "" when there is none.
std::string take_comma_list(frame::Tokens& rest);

// Takes -p's value from the tokens (a value written with blanks around
// its commas spans several); message 103 with the option and the value as
// typed when it is missing or malformed.
std::optional<FillArea> take_fill(frame::Run& run, frame::Tokens& rest);

// Messages 122 (start or end above limit) and 123 (end below start), as
// the checks after the parse give them.
void check_fill_range(frame::Run& run, const FillArea& fill, uint32_t limit);

}  // namespace convert
