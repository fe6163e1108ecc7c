// The values of the symbol listings: how many bytes of the absolute
// module a basic type of the compiler takes and how they are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace lnk {

// The bytes a value of the type number takes; 0 for a type shown blank.
size_t value_bytes(uint16_t type_number);

// The value of those bytes (least significant first) as the type is
// written: eight characters right-aligned, wider for the floating types;
// eight blanks for a type without a format.
std::string format_value(uint16_t type_number, std::span<const uint8_t> bytes);

// A bit-field of `width` bits from bit `first` (counted from the least
// significant bit) of the storage unit in the bytes: sign-extended for
// the signed types, masked for the others; width 0 gives 0.
std::string format_bit_field(uint16_t type_number, std::span<const uint8_t> bytes, uint8_t first, uint32_t width);

}  // namespace lnk
