// String helpers of the engine, aware of Shift-JIS double-byte
// characters: a scan steps over one whole, a cut never splits one.
#pragma once

#include <cstddef>

// 2 when p is at a lead byte (0x81-0x9F, 0xE0-0xFC) followed by a non-zero
// byte, else 0: a lead byte that ends the string is a byte of its own.
int mb_lead_len(const char* p);

// 2 at a double-byte character; 1 for a byte of 0x80 and above, a letter,
// "_", and a digit when digits_ok; else 0.
int is_ident_char(const char* p, int digits_ok);

// Removes trailing white space in place.
void str_trim_right(char* s);
// The first character that is not white space.
const char* str_skip_blanks(const char* s);
// Copies the next token into out and returns where copying stopped (at
// the delimiter or the end). A white-space delimiter ends the token at any
// white space; another ends it at itself, double-byte characters copied
// whole.
const char* str_get_token(const char* src, char* out, char delim);
// Removes every blank and tab directly before and after each c, in place.
void str_squeeze_around(char* s, char c);
// The first c outside double-byte characters, or the terminator.
const char* str_find_char(const char* s, char c);
