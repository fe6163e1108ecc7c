// The target's floating-point values as the evaluator, the value displays
// and ENTER use them: text to bytes, bytes to text and the change between
// the 4-, 8- and 12-byte forms, all through the suite's one exact
// converter, the bytes in the target's byte order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/records.h"

// Result codes: 0 exact; 1 inexact; 2 underflow, 3 underflow and inexact;
// 4 overflow; 8 the source was infinity; 16 not-a-number; 32 not a
// floating-point number.
inline constexpr int kFpInexact = 1, kFpUnderflow = 2, kFpOverflow = 4, kFpInfinity = 8, kFpNan = 16,
                     kFpMalformed = 32;
// Room for the longest text with its terminator.
inline constexpr size_t kFpTextRoom = 32;

// Parses a literal of the debugger (sign, digits with one point, then
// S, D or X with the exponent; E is refused) into the bytes of its size:
// the size its letter names, else the default (4, 8, else 12). 0, 2, 4
// or 32.
int fp_from_text(const char* text, uint8_t* value, int* size, int default_size);
// " 1.5S+0" and the like (kFpTextRoom bytes); 0, or 32 for infinity and
// not-a-number.
int fp_to_text(const uint8_t* value, char* text, int size);
// Between sizes 4, 8 and 12 (any other counts as 12); the buffers may be
// one. 0, 1, 2, 3, 4, 8 or 16.
int fp_convert(const uint8_t* source, uint8_t* destination, int source_size, int destination_size);

// Makes the value a floating-point value of the size (8 double, 12 the
// 12-byte form, any other single): an underflow gives notice 4097, an
// overflow 4098, and the converted value stands; 0, or the result of the
// error pushed for a value that is not a number (273).
int value_to_float_kind(typed_value* value, int size);
