#include "toolchain/cc/parser/lexer/directive_reader.h"

#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

DirectiveReader::DirectiveReader(FrontRun& run) : run_(run) {}

int DirectiveReader::c() const { return run_.pragmas.current; }

void DirectiveReader::advance() {
  // A negative character is final: once it is current, next_char is not called again, however
  // often a caller advances.
  if (run_.pragmas.current >= 0) run_.pragmas.current = next_char(run_);
}

bool DirectiveReader::at_blank() const { return is_blank(c()); }
bool DirectiveReader::at_digit() const { return is_digit(c()); }
bool DirectiveReader::at_ident_start() const { return char_is(c(), kClassAlpha); }

void DirectiveReader::skip_blanks() {
  while (at_blank()) advance();
}

// The blanks stay consumed even when the answer is false.
bool DirectiveReader::only_blanks_left() {
  skip_blanks();
  return at_end();
}

// A leading digit is accepted too, so a caller that needs an identifier tests at_ident_start
// first; the result is empty when neither fits.
std::string DirectiveReader::read_ident() {
  std::string word;
  while (at_ident_start() || at_digit()) {
    word += static_cast<char>(c());
    advance();
  }
  return word;
}

bool DirectiveReader::is_lead_byte(int ch) const {
  const auto& classes = run_.sw[Named::kKanjiSjis] ? kSjisClasses : kEucClasses;
  return ch >= 0 && ch < 256 && (classes[static_cast<size_t>(ch)] & kMbLead);
}

// The current character must be the opening quote, as it is dropped unchecked. Backslashes stay in
// the result: "a\"b" yields a\"b. Without a closing quote the rest is consumed and nothing is
// returned.
std::optional<std::string> DirectiveReader::read_string() {
  std::string text;
  advance();  // the opening quote
  while (!at_end()) {
    const int ch = c();
    if (ch == '"') {
      advance();
      return text;
    }
    text += static_cast<char>(ch);
    advance();
    // A backslash keeps the character after it (an escaped quote does not
    // end the text), and the trail byte of a two-byte character may be a
    // backslash or a quote.
    if ((ch == '\\' || is_lead_byte(ch)) && !at_end()) {
      text += static_cast<char>(c());
      advance();
    }
  }
  return std::nullopt;
}

std::string DirectiveReader::read_rest_of_line() {
  std::string text;
  while (!at_end()) {
    text += static_cast<char>(c());
    advance();
  }
  return text;
}

void DirectiveReader::skip_line() {
  while (!at_end()) advance();
}

// Without a leading digit nothing is consumed and the result is not valid. "0x" with no hex digit
// after it is consumed but not valid; "08" gives a valid 0 and leaves the 8 current.
PragmaNumber read_number(DirectiveReader& r) {
  PragmaNumber n;
  if (!r.at_digit()) return n;
  unsigned base = 10;
  if (r.c() == '0') {
    r.advance();
    if (r.c() == 'x' || r.c() == 'X') {
      base = 16;
      r.advance();
    } else {
      base = 8;
      n.valid = true;  // 0 alone
    }
  }
  uint64_t value = 0;
  for (;;) {
    const int ch = r.c();
    unsigned digit;
    if (ch >= '0' && ch <= '9')
      digit = static_cast<unsigned>(ch - '0');
    else if (base == 16 && ch >= 'a' && ch <= 'f')
      digit = static_cast<unsigned>(ch - 'a' + 10);
    else if (base == 16 && ch >= 'A' && ch <= 'F')
      digit = static_cast<unsigned>(ch - 'A' + 10);
    else
      break;
    if (digit >= base) break;
    n.valid = true;
    // Accumulation stops at the first overflow, which keeps the 64-bit value from wrapping, but
    // the remaining digits are still consumed. The result is then UINT32_MAX.
    if (!n.overflow) {
      value = value * base + digit;
      if (value > UINT32_MAX) n.overflow = true;
    }
    r.advance();
  }
  n.value = n.overflow ? UINT32_MAX : static_cast<uint32_t>(value);
  return n;
}

}  // namespace cc
