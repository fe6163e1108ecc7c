// The token helpers of the command language: where a statement ends,
// where an expression ends, quoted strings and their escapes, and words.
// Every scan steps over a Shift-JIS double-byte character whole, so a
// trail byte that looks like a quote, a backslash or a separator never
// counts as one.
#pragma once

#include <cstddef>
#include <cstdint>

// Room a word needs: 32 characters and the terminator.
inline constexpr size_t kTokWordRoom = 33;

// The first ";" or "#" outside double-quoted strings and braces (nested),
// or the terminator: the comment of a command line starts there.
const char* tok_command_end(const char* p);
// The name the command parser and its callers know it by.
inline const char* tok_statement_end(const char* p) { return tok_command_end(p); }
// The first occurrence of the separator text (case ignored; "," when
// empty or null) outside double-quoted strings, character constants and
// braces, or the terminator. A leading radix prefix B' Q' D' H' F' is
// skipped, and a single quote right after one of those letters is a
// radix mark, not a character constant.
const char* tok_skip_expression(const char* p, const char* separator);
// At a double quote, the position after its closing quote (or the
// terminator); anywhere else p.
const char* tok_skip_quoted(const char* p);
// Copies the word at src (letters, "_", bytes of 0x80 and above, and
// digits after the first character) into dst, keeping 32 characters; the
// position after the whole word.
const char* tok_get_word(char* dst, const char* src);
// The same with digits anywhere ("1US").
const char* tok_get_word_digits(char* dst, const char* src);
// 0 when the text is one word between blanks, -1 otherwise.
int tok_single_word(char* dst, const char* text);
// One character of a double-quoted string, escapes decoded, into out (two
// bytes for a double-byte character, its count in length); the position
// after it, or null at the end of the text, at a lone double quote and
// at a bad escape (a backslash or "\x" without a digit ending it).
const char* tok_get_string_char(const char* src, char out[2], int* length);
// A text that is one double-quoted string, decoded in place: 0, else -1
// (not quoted, not closed at its end, a bad escape).
int tok_unquote(char* text);
// The same; a text without a leading double quote stays and answers 0.
int tok_unquote_if_quoted(char* text);

// A quoted byte-string argument: decoded in place, its length the number
// of bytes (escaped zero bytes kept).
struct QuotedBytes {
  char* text;
  uint32_t length;
};
// 0, or the result of pushing 273 (no leading double quote) or 6 (not
// closed, a bad escape).
int tok_unquote_arg(QuotedBytes* item);
inline int tok_decode_bytes(QuotedBytes* item) { return tok_unquote_arg(item); }
