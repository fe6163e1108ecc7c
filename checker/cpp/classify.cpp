/*
 * Splits the text buffers into tokens one at a time: classify picks a class from the first byte or
 * two at a position, and identifier_end, number_end or find_literal_end measures the rest. Before
 * the buffer's end the length is at least 1, so a caller that adds it to its position moves
 * forward. Between calls nothing is kept but what the reporting form leaves behind, the filler
 * bytes in the buffer and the newline count in the run.
 */
#include "checker/cpp/classify.h"

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/diagnostics.h"

namespace cpp {

size_t identifier_end(const char* text, size_t length, size_t pos) {
  while (pos < length && is_identifier_char(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos;
}

// A sign belongs to the number just after e or E, so 1e+5 is one token, and so is 0x1e+2. Letters,
// digits and dots are taken without a check of their order.
size_t number_end(const char* text, size_t length, size_t pos) {
  while (pos < length) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if ((c == 'e' || c == 'E') && pos + 1 < length && (text[pos + 1] == '+' || text[pos + 1] == '-')) {
      pos += 2;
      continue;
    }
    if (is_identifier_char(c) || c == '.') {
      ++pos;
      continue;
    }
    break;
  }
  return pos;
}

// The byte at pos is read unchecked, so pos must lie below length.
bool starts_identifier(const CppRun& run, const char* text, size_t length, size_t pos) {
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c == 'L' && pos + 1 < length && (text[pos + 1] == '"' || text[pos + 1] == '\'')) return false;
  return is_letter(c) || c == '_' || (c == '$' && run.sw.dollar);
}

LiteralEnd find_literal_end(CppRun& run, char* text, size_t length, size_t pos, Report report) {
  if (text[pos] == 'L') ++pos;
  const char quote = text[pos++];
  bool warned = false;
  auto warn = [&]() {
    if (report == Report::kReport && !warned)
      warning(run, quote == '"' ? key::kUnterminatedString : key::kUnterminatedCharacter);
    warned = true;
  };
  while (pos < length) {
    const char c = text[pos];
    // Tested before the backslash and the quote, because the second byte of a Shift-JIS character
    // can be 0x5C, the code of a backslash.
    if (is_double_byte(run, text + pos, text + length)) {
      pos += 2;
      continue;
    }
    if (c == '\\') {
      pos += pos + 1 < length ? 2 : 1;
      continue;
    }
    if (c == quote) return {pos + 1, true};
    if (c == '\n') {
      // Under this switch the newline counts as the end, yet it is not part of the literal: the
      // end returned is the newline's own position.
      if (run.sw.newline_ends_literals) return {pos, true};
      warn();
      // The literal goes on in the next line; the line's newline is
      // written at its end instead.
      if (report == Report::kReport) {
        text[pos] = kFiller;
        ++run.literal_newlines;
      } else {
        return {pos, false};
      }
    }
    ++pos;
  }
  warn();
  return {length, false};
}

Token classify(CppRun& run, char* text, size_t length, size_t pos, Report report) {
  if (pos >= length) return {TokenClass::kEnd, 0};
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c == 'L' && pos + 1 < length && (text[pos + 1] == '"' || text[pos + 1] == '\'')) {
    const LiteralEnd e = find_literal_end(run, text, length, pos, report);
    return {TokenClass::kLiteral, e.end - pos};
  }
  if (starts_identifier(run, text, length, pos)) return {TokenClass::kIdentifier, identifier_end(text, length, pos) - pos};
  if (is_digit(c) || (c == '.' && pos + 1 < length && is_digit(static_cast<unsigned char>(text[pos + 1]))))
    return {TokenClass::kNumber, number_end(text, length, pos) - pos};
  switch (c) {
    case '(': return {TokenClass::kOpen, 1};
    case ')': return {TokenClass::kClose, 1};
    case ',': return {TokenClass::kComma, 1};
    case '#': return {TokenClass::kHash, 1};
    case '"':
    case '\'': {
      const LiteralEnd e = find_literal_end(run, text, length, pos, report);
      return {TokenClass::kLiteral, e.end - pos};
    }
    case '\\': {
      // The next character comes along, but no identifier outside the
      // traditional semantics.
      if (pos + 1 >= length) return {TokenClass::kOther, 1};
      const unsigned char n = static_cast<unsigned char>(text[pos + 1]);
      if (!run.sw.traditional && (is_letter(n) || n == '_' || n == '$')) return {TokenClass::kOther, 1};
      // Nor a newline, which ends the line it stands on.
      if (n == '\n') return {TokenClass::kOther, 1};
      // Taking two bytes keeps an escaped quote outside a literal from opening one.
      return {TokenClass::kOther, 2};
    }
    default: break;
  }
  if (is_double_byte(run, text + pos, text + length)) return {TokenClass::kOther, 2};
  return {TokenClass::kOther, 1};
}

}  // namespace cpp
