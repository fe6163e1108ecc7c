// Floating-point values for the typed values: text to bytes through the
// assembler's correctly rounded conversion, and bytes to text and one
// precision to another through the host's long double, which holds all
// three formats exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The converter's answers.
inline constexpr int kFpOk = 0, kFpUnderflow = 2, kFpOverflow = 4, kFpMalformed = 32;

// mantissa (sign, digits, one point) and exponent (sign and digits, may
// be empty) into size bytes (4, 8 or 12) in the target's byte order.
int fp_bytes_from_text(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out);
// The value in decimal; non-zero when the size has no form.
int fp_value_text(const uint8_t* bytes, int size, char* buffer, size_t buffer_size);
// Converts size `from` to size `to` in place.
int fp_convert_size(uint8_t* bytes, int from, int to);
// The value as a host long double; false for a size that has no form.
bool fp_to_host(const uint8_t* bytes, int size, long double* out);
void fp_from_host(long double v, int size, uint8_t* out);
