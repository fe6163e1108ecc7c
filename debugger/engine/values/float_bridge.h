// Floating-point values for the typed values, through the shared
// conversions the assembler uses too: text to bytes correctly rounded,
// bytes to text and one precision to another. The bytes here are in the
// target's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "debugger/engine/helpers/float_values.h"

// The converter's answers, beside those of float_values.h.
inline constexpr int kFpOk = 0;

// mantissa (sign, digits, one point) and exponent (sign and digits, may
// be empty) into size bytes (4, 8 or 12).
int fp_bytes_from_text(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out);
// The value in decimal; non-zero when the size has no form.
int fp_value_text(const uint8_t* bytes, int size, char* buffer, size_t buffer_size);
// Converts size `from` to size `to` in place (fp_convert): 0, kFpUnderflow
// or kFpOverflow; kFpMalformed when a size has no form.
int fp_convert_size(uint8_t* bytes, int from, int to);
