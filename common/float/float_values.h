// Floating-point values in the target's binary forms as the debugger
// shows, reads and converts them: the decimal text of a value, a literal
// of the debugger's syntax, and the change between the single (4 bytes),
// double (8) and 12-byte forms. All bytes least significant first; exact
// integer arithmetic throughout, so a value never depends on the host's
// floating point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace flt {

// Room for the longest decimal text with its terminator.
inline constexpr size_t kValueTextRoom = 32;

// The decimal text of a value of `size` bytes (4, 8, else 12): a blank or
// "-", one digit, ".", the further digits of the 7, 16 or 19 significant
// ones (rounded half up, trailing zeros dropped, at least one kept), the
// letter S, D or X and the decimal exponent with its sign ("1.5" as single
// is " 1.5S+0"). 0, or kFloatMalformed for infinity and not-a-number
// (text then empty).
int value_to_text(const uint8_t* value, int size, char* text);

// A literal of the debugger: an optional sign, digits with at most one
// point, then optionally S, D or X (either case), which names the size
// and starts the decimal exponent (optional sign and digits; empty is 0).
// `size` receives the named size, else the default (4, 8, else 12). The
// answers of convert_float: 0, kFloatUnderflow, kFloatOverflow or
// kFloatMalformed (bytes 0).
int parse_debugger_literal(std::string_view text, int default_size, uint8_t* value, int& size);

// The change of size, rounding to nearest, ties to even.
enum ResizeResult : int {
  kResizeExact = 0,
  kResizeInexact = 1,
  kResizeUnderflow = 2,  // a denormal or zero; with kResizeInexact when rounded
  kResizeOverflow = 4,   // infinity with the sign
  kResizeInfinity = 8,   // the source was infinity
  kResizeNan = 16,       // the source was not-a-number; its fraction kept
};
// `from` and `to` may be one buffer.
int convert_size(const uint8_t* from, int from_size, uint8_t* to, int to_size);

}  // namespace flt
