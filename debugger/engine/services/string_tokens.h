// The string-token reader of the command language: one character of a
// quoted text, with its backslash escape.
#pragma once

// Reads the character or escape sequence at `text` into `out` (two bytes
// for a double-byte character, else one) and answers the position after
// it: backslash with a double quote, single quote, backslash, f, n, r or
// t; "x" and up to two hexadecimal digits; up to three octal digits; any
// other character after a backslash stands for itself. Null when a
// backslash ends the text, and at a lone double quote (two stand for one).
const char* tok_get_string(const char* text, char* out);
