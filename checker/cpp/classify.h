// The token classifier over the text buffers: what kind of preprocessing
// token starts at a position and how long it is, and where a string or
// character literal ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "checker/cpp/run_state.h"

namespace cpp {

enum class TokenClass : uint8_t {
  kIdentifier = 0,
  kNumber = 1,
  kOpen = 2,
  kClose = 3,
  kLiteral = 4,  // string or character literal, an L prefix included
  kOther = 5,
  kEnd = 6,      // the end of the buffer
  kComma = 7,
  kHash = 8,
};

struct Token {
  TokenClass cls;
  size_t length;
};

// The reporting form warns of a literal that a newline or the buffer's
// end cuts (1230, 1231) and turns such a newline into a filler byte; the
// quiet form changes nothing and says nothing.
enum class Report : uint8_t { kQuiet, kReport };

Token classify(CppRun& run, char* text, size_t length, size_t pos, Report report);

struct LiteralEnd {
  size_t end;  // past the closing quote
  bool terminated;
};
// From the quote (or the L before it).
LiteralEnd find_literal_end(CppRun& run, char* text, size_t length, size_t pos, Report report);

// The end of the identifier that starts at pos.
size_t identifier_end(const char* text, size_t length, size_t pos);
// The end of the preprocessing number that starts at pos.
size_t number_end(const char* text, size_t length, size_t pos);

// True when an identifier starts at text[pos] for the classifier: a
// letter, `_`, or `$` under the dollar switch; `L` before a quote starts
// a literal instead.
bool starts_identifier(const CppRun& run, const char* text, size_t length, size_t pos);

}  // namespace cpp
