// The text of a floating-point value held as its raw bytes in the target's
// byte order: single (4 bytes) and double (8) in decimal; the 12-byte
// extended form has no decimal text here.
#pragma once

#include <cstddef>
#include <cstdint>

// 0 with the text in buffer; non-zero when the size has no decimal form
// or the buffer is too small.
int fp_to_text(const uint8_t* bytes, size_t value_size, char* buffer, size_t size);
