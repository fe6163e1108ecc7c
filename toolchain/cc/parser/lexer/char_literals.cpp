// Character constants and string literals, narrow and wide, with their
// escapes. A two-byte character is taken whole; its wide value is
// lead × 256 + trail, so the values do not hang on the user's locale.
#include <string>
#include <vector>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/lexer_input.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr size_t kHexDigitLimit = 4027;

int hex_value(int c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// After the backslash. The value of the escape; for the end of input -1.
int32_t escape(FrontRun& run, bool wide) {
  const int c = lex_take_text(run);
  switch (c) {
    case -1: return -1;
    case '"':
    case '\'':
    case '?':
    case '\\': return c;
    case 'a':
      if (lex_warning_on(run, m::kAlertEscape)) lex_warning(run, m::kAlertEscape);
      return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case 'x': {
      if (lex_warning_on(run, m::kHexEscape)) lex_warning(run, m::kHexEscape);
      // Only the last digits that fit the character count.
      const size_t keep = wide ? 4 : 2;
      uint32_t v = 0;
      size_t n = 0;
      while (is_hex_digit(lex_peek(run))) {
        const int d = lex_take_text(run);
        if (++n <= kHexDigitLimit) v = (v << 4 | static_cast<uint32_t>(hex_value(d))) & (keep == 4 ? 0xffff : 0xff);
      }
      if (n == 0) lex_warning(run, m::kHexEscapeNoDigit);
      else if (n > kHexDigitLimit) lex_error(run, m::kQuotedTooLong);
      else if (n > keep) lex_warning(run, m::kHexEscapeTooLong);
      return static_cast<int32_t>(v);
    }
    default: break;
  }
  if (c >= '0' && c <= '7') {
    int32_t v = c - '0';
    for (int i = 0; i < 2 && char_is(lex_peek(run), kClassOctal); ++i) v = v * 8 + (lex_take_text(run) - '0');
    if (!wide && v > 255) {
      lex_warning(run, m::kEscapeCharRange);
      v &= 0xff;
    }
    return v;
  }
  if (c >= 0x20 && c < 0x7f) {
    if (lex_warning_on(run, m::kUnknownEscape)) lex_warning(run, m::kUnknownEscape, {static_cast<char>(c)});
  } else if (lex_warning_on(run, m::kUnknownEscapeOctal)) {
    lex_warning(run, m::kUnknownEscapeOctal, {static_cast<int64_t>(c)});
  }
  return c;
}

// One element of a literal: a byte, an escape's value or a two-byte
// character.
struct Element {
  int32_t value;
  bool two_byte = false;
  bool broken = false;  // a lead byte without its trail byte
  bool escaped = false;
};

// Reads the next element; false at the closing quote, a line feed in a
// character constant or the end of input (left unread).
bool element(FrontRun& run, int quote, bool wide, Element& e) {
  const int c = lex_peek(run);
  if (c == quote || c < 0 || (c == '\n' && quote == '\'')) return false;
  // Reported before the line feed is counted: on the line it ends.
  if (c == '\n') lex_warning(run, m::kNewlineInString);
  lex_take_text(run);
  if (c == '\\') {
    e = {escape(run, wide)};
    e.escaped = true;
    if (e.value < 0) return false;
    return true;
  }
  e = {c};
  if (mb_lead(c, run.lex.shift_jis)) {
    const int trail = lex_peek(run);
    if (mb_trail(trail, run.lex.shift_jis)) {
      lex_take_text(run);
      e.value = c << 8 | trail;
      e.two_byte = true;
    } else {
      e.broken = true;
    }
  }
  return true;
}

TreeNode* int_constant(FrontRun& run, TypeRec* type, int32_t value) {
  return node_make1(run.trees, kNodeIntConst, type, int_const(run.ir, type->ir_kind, 0, static_cast<uint32_t>(value)));
}

}  // namespace

int scan_char_constant(FrontRun& run, bool wide) {
  LexerState& lx = run.lex;
  lx.in_literal = true;
  std::vector<Element> elements;
  Element e{0};
  while (element(run, '\'', wide, e)) elements.push_back(e);
  const int end = lex_peek(run);
  lx.in_literal = false;
  if (end == '\'')
    lex_take_text(run);
  else
    lex_error(run, end < 0 ? m::kEofInCharConst : m::kNewlineInCharConst);

  int32_t value = 0;
  if (elements.empty() && end == '\'') {
    lex_error(run, m::kEmptyCharConst);
  } else if (wide) {
    if (!elements.empty()) {
      if (elements[0].broken) lex_error(run, m::kInvalidMbChar);
      if (elements.size() > 1) lex_warning(run, m::kWideCharTooLong);
      value = elements[0].value & 0xffff;
    }
  } else {
    // The bytes, a two-byte character as two.
    std::vector<uint8_t> bytes;
    for (const Element& x : elements) {
      if (x.two_byte) bytes.push_back(static_cast<uint8_t>(x.value >> 8));
      bytes.push_back(static_cast<uint8_t>(x.value));
    }
    if (bytes.size() == 1) {
      value = lx.plain_char_signed ? static_cast<int8_t>(bytes[0]) : bytes[0];
    } else if (bytes.size() >= 2) {
      value = bytes[0] << 8 | bytes[1];
      if (bytes.size() > 2)
        lex_warning(run, m::kMultiCharTooLong);
      else if (elements.size() == 2 && lex_warning_on(run, m::kMultiChar))
        lex_warning(run, m::kMultiChar);
    }
  }
  lx.value.node = int_constant(run, wide ? type_basic(run.types, kTyWchar, nullptr) : run.types.t_int, value);
  return kTokIntConst;
}

int scan_string(FrontRun& run, bool wide) {
  LexerState& lx = run.lex;
  lx.in_literal = true;
  std::string bytes;
  bool broken = false;
  size_t count = 0;
  Element e{0};
  while (element(run, '"', wide, e)) {
    if (e.broken && wide) broken = true;
    if (wide && run.profile.wide_lead_byte_first && !e.escaped) {
      const uint8_t source[2] = {static_cast<uint8_t>(e.two_byte ? e.value >> 8 : e.value),
                                 static_cast<uint8_t>(e.value)};
      uint8_t pair[2] = {0, 0};
      mb_to_wide(pair, source, e.two_byte ? 2 : 1, run.lex.shift_jis);
      bytes.push_back(static_cast<char>(pair[0]));
      bytes.push_back(static_cast<char>(pair[1]));
      ++count;
    } else if (wide) {
      bytes.push_back(static_cast<char>(e.value & 0xff));
      bytes.push_back(static_cast<char>(e.value >> 8 & 0xff));
      ++count;
    } else {
      if (e.two_byte) bytes.push_back(static_cast<char>(e.value >> 8));
      bytes.push_back(static_cast<char>(e.value));
      count += e.two_byte ? 2 : 1;
    }
  }
  const int end = lex_peek(run);
  lx.in_literal = false;
  if (end == '"')
    lex_take_text(run);
  else
    lex_error(run, m::kEofInString);
  if (broken) {
    lex_error(run, m::kInvalidMbString);
    bytes.clear();
    count = 0;
  }
  bytes.append(wide ? 2 : 1, '\0');
  ++count;
  TypeRec* element_type = wide ? type_basic(run.types, kTyWchar, nullptr) : &run.types.templates[kTyChar];
  lx.value.node = string_literal(run, bytes.data(), bytes.size(), count, element_type);
  return kTokString;
}

}  // namespace cc
