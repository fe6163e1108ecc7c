// Text of a multi-word integer in decimal, binary, octal or hexadecimal,
// signed or unsigned, with optional leading zeros and a radix mark
// (H'1F, 0x1F or 1FH). Plain C for the same callers as the arithmetic.
#pragma once

#include "common/i64/i64.h"

#ifdef __cplusplus
extern "C" {
#endif

// Bits of the flag word; bits not named here are ignored.
enum {
  kI64TextSigned = 1,
  kI64TextMarkMask = 6,
  kI64TextMarkQuote = 2,   // H'1F
  kI64TextMarkC = 4,       // 0x1F (binary and hexadecimal only)
  kI64TextMarkSuffix = 6,  // 1FH
  kI64TextZeroFill = 8,
  kI64TextUpper = 16,
  kI64TextRadixMask = 96,
  kI64TextDecimal = 0,
  kI64TextBinary = 32,
  kI64TextOctal = 64,
  kI64TextHex = 96,
};

// Room i64_to_text needs: sign, two mark characters, 64 binary digits, NUL.
enum { kI64TextSize = 68 };

// Writes the NUL-ended text at dest; a null dest is ignored. The value's
// status word plays no part.
void i64_to_text(char* dest, i64_value value, unsigned flags);

// Digits only, no sign or mark, without leading zeros and in lower case;
// the signed forms write the magnitude. dest holds at least 65 bytes.
void i64_fmt_udec(char* dest, i64_value value);
void i64_fmt_bin(char* dest, i64_value value);
void i64_fmt_oct(char* dest, i64_value value);
void i64_fmt_hex(char* dest, i64_value value);
void i64_fmt_sdec(char* dest, i64_value value);
void i64_fmt_sbin(char* dest, i64_value value);
void i64_fmt_soct(char* dest, i64_value value);
void i64_fmt_shex(char* dest, i64_value value);

// "0"-"9", "a"-"f" for 0-15, "?" above 15.
char i64_digit_char(unsigned digit);

#ifdef __cplusplus
}
#endif
