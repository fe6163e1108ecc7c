// Decimal floating constants to the target's binary forms, in integer
// arithmetic only, so the bytes never depend on the host's floating
// point: single (4 bytes), double (8) and the 12-byte extended form, and
// the fixed-point form of option FIXED.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace flt {

enum FloatResult : int {
  kFloatConverted = 0,
  kFloatUnderflow = 2,    // a denormalised or zero value was written
  kFloatOverflow = 4,     // infinity with the sign was written
  kFloatMalformed = 32,   // nothing defined was written
};

// Converts the mantissa text (optional sign, digits, at most one point)
// and the exponent text (optional sign and digits, may be empty) into
// `size` bytes (4, 8, else 12), least significant byte first. Rounding is
// to nearest, ties to even, of the value the first 21 significant digits
// give. A mantissa without any digit, or an exponent that is a sign alone,
// is malformed; a malformed text leaves the bytes 0.
int convert_float(std::string_view mantissa, std::string_view exponent, int size, uint8_t* out);

// Changes a value of `from` bytes into `to` bytes (4, 8 or 12 each, least
// significant byte first), rounded to nearest, ties to even, with the
// answers of convert_float: a value past the new range is infinity
// (kFloatOverflow), one below its normal range a denormal or zero
// (kFloatUnderflow); infinities and NaNs keep their kind and sign.
int change_precision(const uint8_t* in, int from, int to, uint8_t* out);

// The value of `size` bytes (4, 8 or 12, least significant byte first) as
// decimal text of at most 9, 17 or 21 significant digits (enough to bring
// each form back unchanged), trailing zeros dropped, in exponent form for
// very large and small values (printf's %g); "inf", "-inf" or "nan". 0 with the text
// in `buffer`, 1 when it does not fit.
int float_text(const uint8_t* in, int size, char* buffer, size_t buffer_size);

// The value conversion of the floating data directives.
enum ConstantResult : int {
  kConstConverted = 0,
  kConstUnderflow = 1,
  kConstOverflow = 2,
  kConstMalformed = 3,
  kConstFixedWide = 4,    // 8 or 12 bytes under FIXED (12 zero bytes written)
  kConstFixedRange = 5,   // the integer part does not fit under FIXED
};

struct FloatMode {
  bool fixed = false;     // option FIXED given (and not undone by FLOAT)
  int fraction_bits = 0;  // its value, 0-31
};

// `text` is the constant as written (a prefix such as F' is skipped), the
// size code of the data (the assemblers' 256 single, 512 double, 1024
// extended) selects 4, 8 or 12 bytes (any other 12);
// `out` receives 12 bytes (the unused ones 0). Under FIXED a negative
// constant is converted as its magnitude and then negated in 32 bits; a
// magnitude above 0xFFFFFFFF (positive) or 2^31 (negative) is
// kConstFixedRange with the bytes 0. The exponent text is checked but not
// applied.
int convert_constant(std::string_view text, uint32_t size_code, const FloatMode& mode, uint8_t* out);

}  // namespace flt
