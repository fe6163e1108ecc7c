/*
 * Works out the value of a preprocessor condition from its text, as 32 bits with a flag for
 * unsigned. evaluate_expression sets up a Parser holding an ExprLexer; parse takes one token at a
 * time from the lexer and keeps two stacks, one of values and one of pending operators. An
 * operator is applied once an equal or weaker one, a closing parenthesis or the end shows that its
 * operands are complete. The lexer's last spelling is shared with the error messages, which name a
 * token by it, so a syntax error must be reported before the next token is read.
 */
#include "checker/cpp/if_expression.h"

#include <vector>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/diagnostics.h"

namespace cpp {
namespace {

bool is_hex(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Takes hex digits only. Or-ing 0x20 folds capitals to small letters, so 'F' (0x46) becomes 'f'
// (0x66) and gives 15.
int hex_value(int c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }
bool is_printable(int c) { return c >= 0x20 && c < 0x7F; }

// The operators, longest first within each leading character.
struct OperatorRow {
  // The closing NUL is what tells the matching loop in next() that the whole operator has been
  // seen.
  const char* text;
  Tok tok;
  // Tells apart the operators that share a token, such as < and <= under kRelational; 0 where the
  // token says enough.
  int sub;
};
// The first row that matches wins, so a longer operator has to stand above its own beginnings:
// with < ahead of <<= the longer one could never be found.
inline constexpr OperatorRow kOperators[] = {
    {"...", Tok::kEllipsis, 0},    {"<<=", Tok::kAssign, 10},        {">>=", Tok::kAssign, 11},
    {"&&", Tok::kAndAnd, 0},       {"||", Tok::kBarBar, 0},          {"->", Tok::kArrow, 0},
    {"++", Tok::kIncrement, sub::kIncrement}, {"--", Tok::kIncrement, sub::kDecrement},
    {"<<", Tok::kShift, sub::kShiftLeft},     {">>", Tok::kShift, sub::kShiftRight},
    {"<=", Tok::kRelational, sub::kLessEqual}, {">=", Tok::kRelational, sub::kGreaterEqual},
    {"==", Tok::kEquality, sub::kEqual},       {"!=", Tok::kEquality, sub::kNotEqual},
    {"^=", Tok::kAssign, 12},      {"|=", Tok::kAssign, 13},         {"*=", Tok::kAssign, 14},
    {"/=", Tok::kAssign, 15},      {"%=", Tok::kAssign, 16},         {"&=", Tok::kAssign, 17},
    {"+=", Tok::kAssign, 18},      {"-=", Tok::kAssign, 19},
    {"=", Tok::kAssign, 9},        {"!", Tok::kNot, 0},              {"&", Tok::kAmp, 0},
    {"(", Tok::kOpen, 0},          {")", Tok::kClose, 0},            {"*", Tok::kStar, 0},
    {",", Tok::kComma, 0},         {".", Tok::kDot, 0},              {"^", Tok::kCaret, 0},
    {":", Tok::kColon, 0},         {";", Tok::kSemicolon, 0},        {"?", Tok::kQuestion, 0},
    {"[", Tok::kOpenBracket, 0},   {"]", Tok::kCloseBracket, 0},     {"{", Tok::kOpenBrace, 0},
    {"|", Tok::kBar, 0},           {"}", Tok::kCloseBrace, 0},       {"~", Tok::kTilde, 0},
    {"+", Tok::kAdditive, sub::kPlus},         {"-", Tok::kAdditive, sub::kMinus},
    {"/", Tok::kMultiplicative, sub::kDivide}, {"%", Tok::kMultiplicative, sub::kRemainder},
    {"<", Tok::kRelational, sub::kLess},       {">", Tok::kRelational, sub::kGreater},
};

}  // namespace

// Used after a bad suffix: the rest of the word is dropped so that it does not come back as a
// token of its own and cause a second error. Double-byte characters count as part of the word and
// are passed two bytes at a time.
void ExprLexer::skip_identifier_rest() {
  while (p_ < end_) {
    if (is_identifier_char(static_cast<unsigned char>(*p_))) {
      ++p_;
    } else if (is_double_byte(run_, p_, end_)) {
      p_ += 2;
    } else {
      break;
    }
  }
}

// Passes over blanks, newlines and characters that no token may start with, then chooses a reader
// by the first character. Every rejected character is reported and stepped over before the loop
// goes round, so the scan always moves on.
ExprToken ExprLexer::next() {
  for (;;) {
    while (p_ < end_ && (is_blank(static_cast<unsigned char>(*p_)) || *p_ == '\n')) ++p_;
    if (p_ >= end_) {
      // The end has no text of its own; this spelling gives a syntax error found there something
      // to name.
      set_spelling("<newline>");
      return {};
    }
    const unsigned char c = static_cast<unsigned char>(*p_);
    // These two control characters only warn, so they must be tested before the general range
    // below, which makes an error of the rest.
    if (c == '\b' || c == '\r') {
      warning(run_, key::kInvalidOctalCharacter, {num(c)});
      ++p_;
      continue;
    }
    if (c < 0x20 || c == 0x7F || c >= 0x80) {
      error(run_, key::kInvalidOctalCharacter, {num(c)});
      ++p_;
      continue;
    }
    if (c == '#' || c == '@' || c == '`') {
      error(run_, key::kInvalidCharacter, {num(c)});
      ++p_;
      continue;
    }
    if (c == '$') {
      error(run_, key::kDollarInInput);
      ++p_;
      continue;
    }
    if (c == '\\') {
      error(run_, key::kBackslashInInput);
      ++p_;
      continue;
    }
    break;
  }
  const unsigned char c = static_cast<unsigned char>(*p_);
  // Has to come before the identifier test, which would take the L as a name. The position moves
  // to the quote, and the literal readers step back one to include the L in the spelling.
  if (c == 'L' && (peek(1) == '\'' || peek(1) == '"')) {
    ++p_;
    return peek() == '\'' ? character(true) : string_literal(true);
  }
  if (is_letter(c) || c == '_') {
    const char* b = p_;
    while (p_ < end_ && is_identifier_char(static_cast<unsigned char>(*p_))) ++p_;
    set_spelling(std::string_view(b, p_));
    return {Tok::kIdentifier, 0, {}};
  }
  // A dot followed by a digit starts a number such as .5; tested before the operators, where the
  // dot would be taken alone.
  if (is_digit(c) || (c == '.' && is_digit(peek(1)))) return number();
  if (c == '"') return string_literal(false);
  if (c == '\'') return character(false);
  // Only a warning: the star is still returned as an operator from the table, and the slash
  // follows as the next token.
  if (c == '*' && peek(1) == '/') warning(run_, key::kCommentEndOutside);
  // Exactly two dots are an error and the first is returned as a plain dot. Three dots fail this
  // test and match the ellipsis row.
  if (c == '.' && peek(1) == '.' && peek(2) != '.') {
    error(run_, key::kDotDot);
    ++p_;
    set_spelling(".");
    return {Tok::kDot, 0, {}};
  }
  for (const OperatorRow& op : kOperators) {
    size_t n = 0;
    while (op.text[n] && peek(n) == static_cast<unsigned char>(op.text[n])) ++n;
    if (op.text[n]) continue;
    set_spelling(std::string_view(p_, n));
    p_ += n;
    return {op.tok, op.sub, {}};
  }
  // Nothing else is left (every other byte was passed over above).
  set_spelling(std::string_view(p_, 1));
  ++p_;
  // The parser refuses a comma, so a byte that got here would end the expression with an error.
  return {Tok::kComma, 0, {}};
}

// Expects a digit, or a dot with a digit after it. A floating constant is read to its end so that
// its exponent and suffix are checked, but it carries no value, since the parser refuses it
// anyway.
ExprToken ExprLexer::number() {
  const char* begin = p_;
  ExprToken t;
  t.tok = Tok::kConstant;
  int radix = 10;
  std::string digits;
  bool floating = false;
  if (*p_ == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
    radix = 16;
    p_ += 2;
    while (p_ < end_ && is_hex(static_cast<unsigned char>(*p_))) digits += *p_++;
    // With no digits the constant still goes on, and counts as 0.
    if (digits.empty()) error(run_, key::kInvalidHex);
    if (p_ < end_ && *p_ == '.') {
      error(run_, key::kHexFloating);
      while (p_ < end_ && (is_digit(static_cast<unsigned char>(*p_)) || *p_ == '.')) ++p_;
    }
  } else {
    while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) digits += *p_++;
    // A leading zero makes the constant octal, so 017 gives 1 * 8 + 7 = 15. If a dot or exponent
    // follows, the radix plays no part.
    if (!digits.empty() && digits[0] == '0') radix = 8;
    if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E')) floating = true;
  }
  if (floating) {
    if (*p_ == '.') {
      ++p_;
      while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      const char* d = p_;
      while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
      // An e must be followed by at least one digit, after a sign if there is one; 1e+ is reported
      // here.
      if (p_ == d) error(run_, key::kNoExponentDigits);
    }
    int suffixes = 0;
    while (p_ < end_ && (*p_ == 'f' || *p_ == 'F' || *p_ == 'l' || *p_ == 'L')) {
      // One suffix letter is allowed; the second, as in 1.0fl, is reported and the rest of the
      // word dropped.
      if (++suffixes == 2) {
        error(run_, key::kTooManySuffixes, {num(static_cast<unsigned char>(*p_))});
        skip_identifier_rest();
        break;
      }
      ++p_;
    }
    if (p_ < end_ && is_identifier_char(static_cast<unsigned char>(*p_))) {
      error(run_, key::kFloatingSuffix, {num(static_cast<unsigned char>(*p_))});
      skip_identifier_rest();
    }
    set_spelling(std::string_view(begin, p_));
    t.tok = Tok::kFloating;
    return t;
  }
  // The value: leading zeros dropped; too many digits saturate.
  size_t first = digits.find_first_not_of('0');
  // A constant of zeros alone leaves nothing after the leading ones are dropped, so a single 0
  // stands for it.
  const std::string_view sig = first == std::string::npos ? std::string_view("0") : std::string_view(digits).substr(first);
  uint32_t v = 0;
  // The limit is on the count of digits, not on the value: 17 significant hex digits give
  // 0xFFFFFFFF. Shorter constants that pass 32 bits wrap in the unsigned arithmetic, so
  // 0x100000001 gives 1.
  if ((radix == 16 && sig.size() > 16) || (radix != 16 && sig.size() > 24)) {
    v = 0xFFFFFFFFu;
  } else {
    for (char d : sig) v = v * static_cast<uint32_t>(radix == 8 ? 8 : radix) + static_cast<uint32_t>(hex_value(static_cast<unsigned char>(d)));
  }
  bool u = false;
  int longs = 0;
  // Takes u and l in either case and any order, at most one u and two l. Each error drops the rest
  // of the word and keeps the value already worked out.
  while (p_ < end_ && is_identifier_char(static_cast<unsigned char>(*p_))) {
    const unsigned char s = static_cast<unsigned char>(*p_);
    if (s == 'u' || s == 'U') {
      if (u) {
        error(run_, key::kTooManySuffixes, {num(s)});
        skip_identifier_rest();
        break;
      }
      u = true;
    } else if (s == 'l' || s == 'L') {
      if (++longs == 3) {
        error(run_, key::kTooManySuffixes, {num(s)});
        skip_identifier_rest();
        break;
      }
      if (longs == 2) warning(run_, key::kLongLong);
    } else if (is_letter(s)) {
      error(run_, key::kIntegerSuffix, {num(s)});
      skip_identifier_rest();
      break;
    } else {
      error(run_, key::kRadixSuffix, {num(s), num(radix)});
      skip_identifier_rest();
      break;
    }
    ++p_;
  }
  if (longs == 2) warning(run_, key::kLongLongSuffix);
  t.value.v = v;
  // Without the signed-constants switch, a constant with its top bit set is unsigned even with no
  // u: 0x80000000 then compares as 2147483648, not as a negative number.
  t.value.is_unsigned = u || (!run_.sw.signed_constants && (v & 0x80000000u) != 0);
  set_spelling(std::string_view(begin, p_));
  return t;
}

// Returns the value of one escape and leaves the position after it. The result may be wider than a
// byte, as \777 gives 511, so the callers mask it.
uint32_t ExprLexer::escape(bool wide) {
  // At the character after the backslash.
  if (p_ >= end_) return '\\';
  const unsigned char c = static_cast<unsigned char>(*p_++);
  switch (c) {
    case '"': case '\'': case '?': case '\\': return c;
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    default: break;
  }
  if (c >= '0' && c <= '7') {
    uint32_t v = c - '0';
    // Up to two more octal digits are taken after the first: \101 gives (1 * 8 + 0) * 8 + 1 = 65,
    // and a fourth digit is a character of its own.
    for (int k = 0; k < 2 && p_ < end_ && *p_ >= '0' && *p_ <= '7'; ++k) v = v * 8 + static_cast<uint32_t>(*p_++ - '0');
    return v;
  }
  if (c == 'x') {
    // In this mode \x is just the letter x, and the digits after it are left to be read as
    // ordinary characters.
    if (run_.sw.transition) {
      warning(run_, key::kHexEscapeTransition);
      return 'x';
    }
    const size_t keep = wide ? 4 : 2;
    size_t count = 0;
    uint32_t v = 0;
    while (p_ < end_ && is_hex(static_cast<unsigned char>(*p_))) {
      // Masking at every digit keeps the last ones and prevents overflow however many there are:
      // in a narrow constant \x123 gives 0x23, with a warning below for the extra digit.
      v = (v << 4 | static_cast<uint32_t>(hex_value(static_cast<unsigned char>(*p_++)))) & (wide ? 0xFFFFu : 0xFFu);
      ++count;
    }
    if (count > 4027) {
      error(run_, key::kQuotedTooLong);
    } else if (count > keep) {
      warning(run_, key::kHexEscapeTooLong);
    } else if (count == 0) {
      warning(run_, key::kHexEscapeNoDigit);
      return 0;
    }
    return v;
  }
  if (is_printable(c))
    warning(run_, key::kUnknownEscape, {num(c)});
  else
    warning(run_, key::kUnknownEscapeOctal, {num(c)});
  return c;
}

// Starts at the quote. A narrow constant collects all its bytes, while a wide one counts every
// character but keeps the value of the first. A newline or the end of the text stops it unclosed,
// with a warning.
ExprToken ExprLexer::character(bool wide) {
  const char* begin = wide ? p_ - 1 : p_;
  ++p_;  // the quote
  ExprToken t;
  t.tok = Tok::kConstant;
  t.value.is_unsigned = false;
  std::vector<uint32_t> bytes;
  bool closed = false;
  bool bad = false;
  size_t chars = 0;
  while (p_ < end_ && *p_ != '\n') {
    if (*p_ == '\'') {
      ++p_;
      closed = true;
      break;
    }
    ++chars;
    if (wide) {
      uint32_t v = 0;
      if (is_double_byte(run_, p_, end_)) {
        v = static_cast<uint32_t>(static_cast<unsigned char>(p_[0])) * 256 + static_cast<unsigned char>(p_[1]);
        p_ += 2;
      } else if (*p_ == '\\') {
        ++p_;
        v = escape(true) & 0xFFFFu;
      } else {
        const unsigned char b = static_cast<unsigned char>(*p_++);
        // The byte did not form a pair above, so one in the lead range for the current encoding is
        // half a character. It marks the whole constant as invalid.
        const bool lone_lead = run_.sw.euc ? (b >= 0xA1 && b <= 0xF4)
                                           : ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
        if (b == 0 || lone_lead) bad = true;
        v = b;
      }
      if (chars == 1) bytes.push_back(v);
      continue;
    }
    if (is_double_byte(run_, p_, end_)) {
      bytes.push_back(static_cast<unsigned char>(p_[0]));
      bytes.push_back(static_cast<unsigned char>(p_[1]));
      p_ += 2;
    } else if (*p_ == '\\') {
      // Double-byte pairs were tried first, because in Shift-JIS a second byte can have the code
      // of a backslash and must not start an escape.
      ++p_;
      bytes.push_back(escape(false) & 0xFFu);
    } else {
      bytes.push_back(static_cast<unsigned char>(*p_++));
    }
  }
  if (!closed) warning(run_, key::kUnterminatedCharacter);
  set_spelling(std::string_view(begin, p_));
  if (wide) {
    if (chars > 1) warning(run_, key::kCharacterTooLong);
    if (bad) {
      error(run_, key::kInvalidMultibyte);
      return t;
    }
    t.value.v = bytes.empty() ? 0 : bytes[0];
    if (chars == 0 && closed) error(run_, key::kEmptyCharacter);
    return t;
  }
  // The empty constant is an error only when closed; an unclosed one has had its warning.
  if (chars == 0 && closed) error(run_, key::kEmptyCharacter);
  if (bytes.size() == 1) {
    t.value.v = bytes[0];
  } else {
    uint32_t v = 0;
    // Several bytes are packed with the first one highest, so 'ab' gives 0x6162. From the fifth on
    // they are ignored, and no bytes at all give 0.
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) v = v << 8 | bytes[i];
    t.value.v = v;
  }
  return t;
}

// Finds the end of the literal without keeping its contents, since strings have no value in a
// condition. Unlike a character constant it runs on over a newline, with a warning, until a quote
// or the end of the text.
ExprToken ExprLexer::string_literal(bool wide) {
  const char* begin = wide ? p_ - 1 : p_;
  ++p_;
  for (;;) {
    if (p_ >= end_) {
      error(run_, key::kEofInString);
      break;
    }
    if (is_double_byte(run_, p_, end_)) {
      p_ += 2;
      continue;
    }
    const char c = *p_++;
    // The escaped character is stepped over unseen, so \" does not close the string.
    if (c == '\\' && p_ < end_) {
      ++p_;
      continue;
    }
    if (c == '\n') warning(run_, key::kNewlineInString);
    if (c == '"') break;
  }
  set_spelling(std::string_view(begin, p_));
  return {Tok::kString, 0, {}};
}

namespace {

// The unary operators must stay last, from kNegate on: is_unary tests by position.
enum class Op : uint8_t {
  kOpen, kQuestion, kColon,
  kOrOr, kAndAnd, kOr, kXor, kAnd, kEq, kNe, kLt, kLe, kGt, kGe, kShl, kShr, kAdd, kSub, kMul, kDiv, kMod,
  kNegate, kPlus, kComplement, kNot,
};

// A higher number binds tighter. An open parenthesis is lowest, so no operator reduces past it,
// and the unary ones are highest, so they are applied before a binary operator is pushed.
int precedence(Op op) {
  switch (op) {
    case Op::kOpen: return 0;
    case Op::kQuestion: case Op::kColon: return 1;
    case Op::kOrOr: return 2;
    case Op::kAndAnd: return 3;
    case Op::kOr: return 4;
    case Op::kXor: return 5;
    case Op::kAnd: return 6;
    case Op::kEq: case Op::kNe: return 7;
    case Op::kLt: case Op::kLe: case Op::kGt: case Op::kGe: return 8;
    case Op::kShl: case Op::kShr: return 9;
    case Op::kAdd: case Op::kSub: return 10;
    case Op::kMul: case Op::kDiv: case Op::kMod: return 11;
    default: return 12;
  }
}

bool is_unary(Op op) { return op >= Op::kNegate; }

Value boolean(bool b) { return Value{false, b ? 1u : 0u}; }

Value apply_unary(Op op, Value a) {
  switch (op) {
    // Subtracting from 0 in unsigned arithmetic cannot overflow: -1 becomes 0xFFFFFFFF, with the
    // signedness of the operand kept.
    case Op::kNegate: return Value{a.is_unsigned, 0u - a.v};
    case Op::kComplement: return Value{a.is_unsigned, ~a.v};
    case Op::kNot: return boolean(a.v == 0);
    default: return a;
  }
}

// If either operand is unsigned, both are treated so: -1 < 0 is true, but -1 < 0u compares
// 0xFFFFFFFF with 0 and is false. Comparisons and logical operators give a signed 0 or 1.
Value apply_binary(Op op, Value a, Value b) {
  const bool u = a.is_unsigned || b.is_unsigned;
  const int32_t sa = static_cast<int32_t>(a.v), sb = static_cast<int32_t>(b.v);
  switch (op) {
    case Op::kOrOr: return boolean(a.v != 0 || b.v != 0);
    case Op::kAndAnd: return boolean(a.v != 0 && b.v != 0);
    case Op::kOr: return Value{u, a.v | b.v};
    case Op::kXor: return Value{u, a.v ^ b.v};
    case Op::kAnd: return Value{u, a.v & b.v};
    case Op::kEq: return boolean(a.v == b.v);
    case Op::kNe: return boolean(a.v != b.v);
    case Op::kLt: return boolean(u ? a.v < b.v : sa < sb);
    case Op::kLe: return boolean(u ? a.v <= b.v : sa <= sb);
    case Op::kGt: return boolean(u ? a.v > b.v : sa > sb);
    case Op::kGe: return boolean(u ? a.v >= b.v : sa >= sb);
    // A shift takes its signedness from the left operand alone. The count is reduced modulo 32,
    // which keeps it in the range C++ defines: 1 << 33 gives 2.
    case Op::kShl: return Value{a.is_unsigned, a.v << (b.v % 32)};
    case Op::kShr:
      return Value{a.is_unsigned, a.is_unsigned ? a.v >> (b.v % 32) : static_cast<uint32_t>(sa >> (b.v % 32))};
    case Op::kAdd: return Value{u, a.v + b.v};
    case Op::kSub: return Value{u, a.v - b.v};
    case Op::kMul: return Value{u, a.v * b.v};
    case Op::kDiv:
    case Op::kMod: {
      // Both sides of && and || have been computed by now, so 0 && 1 / 0 really divides. Giving 0
      // with no message lets such a condition go through.
      if (b.v == 0) return Value{u, 0};
      if (u) return Value{u, op == Op::kDiv ? a.v / b.v : a.v % b.v};
      // The most negative value by -1 stays itself, its remainder 0.
      if (sa == INT32_MIN && sb == -1) return Value{u, op == Op::kDiv ? a.v : 0u};
      return Value{u, static_cast<uint32_t>(op == Op::kDiv ? sa / sb : sa % sb)};
    }
    default: return a;
  }
}

// kOpen serves as the answer for a token that is no binary operator; is_binary relies on it.
Op binary_op(const ExprToken& t) {
  switch (t.tok) {
    case Tok::kBarBar: return Op::kOrOr;
    case Tok::kAndAnd: return Op::kAndAnd;
    case Tok::kBar: return Op::kOr;
    case Tok::kCaret: return Op::kXor;
    case Tok::kAmp: return Op::kAnd;
    case Tok::kStar: return Op::kMul;
    case Tok::kEquality: return t.sub == sub::kEqual ? Op::kEq : Op::kNe;
    case Tok::kRelational:
      return t.sub == sub::kLess ? Op::kLt : t.sub == sub::kLessEqual ? Op::kLe : t.sub == sub::kGreater ? Op::kGt : Op::kGe;
    case Tok::kShift: return t.sub == sub::kShiftLeft ? Op::kShl : Op::kShr;
    case Tok::kAdditive: return t.sub == sub::kPlus ? Op::kAdd : Op::kSub;
    case Tok::kMultiplicative: return t.sub == sub::kDivide ? Op::kDiv : Op::kMod;
    default: return Op::kOpen;
  }
}

bool is_binary(const ExprToken& t) { return binary_op(t) != Op::kOpen; }

// The tokens the grammar has no place for: each ends the expression
// after error 1102.
bool unacceptable(Tok t) {
  switch (t) {
    case Tok::kComma: case Tok::kArrow: case Tok::kDot: case Tok::kEllipsis: case Tok::kSemicolon:
    case Tok::kOpenBracket: case Tok::kCloseBracket: case Tok::kOpenBrace: case Tok::kCloseBrace:
    // A name that reaches the parser is refused, not counted as 0 as in standard C.
    case Tok::kFloating: case Tok::kString: case Tok::kIdentifier: case Tok::kAssign:
      return true;
    default: return false;
  }
}

// The operator-precedence parse with its stacks on the heap: no depth of
// parentheses reaches the machine's stack.
constexpr size_t kMaxParserStack = 65535;

// Values and operators wait here until reduce joins them. Because parse insists on an operand
// wherever one is due, each operator finds its values on the stack when it is applied.
struct Parser {
  CppRun& run;
  ExprLexer lex;
  std::vector<Value> values;
  std::vector<Op> ops;

  // Wraps the message numbered which in another that tells where it happened. The first characters
  // of the last spelling choose the form: literals are named by kind, other tokens are shown.
  void syntax_error(uint16_t which) {
    const std::string text = message_text(run, which);
    const std::string& s = lex.spelling();
    if (s.empty()) {
      error(run, key::kDetected, {str(text)});
    } else if (s[0] == '"') {
      error(run, key::kNearString, {str(text)});
    } else if (s[0] == '\'') {
      error(run, key::kNearCharacter, {str(text)});
    } else if (s.size() > 1 && s[0] == 'L' && s[1] == '"') {
      error(run, key::kNearWideString, {str(text)});
    } else if (s.size() > 1 && s[0] == 'L' && s[1] == '\'') {
      error(run, key::kNearWideCharacter, {str(text)});
    } else {
      error(run, key::kNearToken, {str(text), str(s)});
    }
  }

  // Applies the top operator; false for a ?: left without its `:`.
  bool reduce() {
    // The stack must not be empty. The operator is removed even when the answer is false, so the
    // callers give up the parse then.
    const Op op = ops.back();
    ops.pop_back();
    if (op == Op::kQuestion || op == Op::kOpen) return false;
    if (is_unary(op)) {
      values.back() = apply_unary(op, values.back());
      return true;
    }
    if (op == Op::kColon) {
      // The top three values are the condition, the second operand and the third, pushed in that
      // order. All were evaluated before the choice: 1 ? 5 : 6 leaves 5.
      const Value c = values.back();
      values.pop_back();
      const Value e = values.back();
      values.pop_back();
      values.back() = values.back().v != 0 ? e : c;
      return true;
    }
    const Value b = values.back();
    values.pop_back();
    values.back() = apply_binary(op, values.back(), b);
    return true;
  }

  bool push_op(Op op) {
    // The two stacks share one limit; parse makes the same test before it pushes a value.
    if (ops.size() + values.size() >= kMaxParserStack) {
      syntax_error(key::kParserStackOverflow);
      return false;
    }
    ops.push_back(op);
    return true;
  }

  // Alternates between wanting an operand and wanting an operator. A false return always follows a
  // reported syntax error and leaves result untouched.
  bool parse(Value& result) {
    bool want_operand = true;
    for (;;) {
      ExprToken t = lex.next();
      if (unacceptable(t.tok)) {
        error(run, key::kUnacceptableToken);
        // The expression is closed as if it ended here, so 1 , 0 reports the error and still gives
        // 1. The spelling stays that of the refused token, for a syntax error that may follow.
        t.tok = Tok::kEnd;
      }
      if (want_operand) {
        switch (t.tok) {
          case Tok::kConstant:
            if (values.size() + ops.size() >= kMaxParserStack) {
              syntax_error(key::kParserStackOverflow);
              return false;
            }
            values.push_back(t.value);
            want_operand = false;
            continue;
          case Tok::kOpen:
            if (!push_op(Op::kOpen)) return false;
            continue;
          case Tok::kNot:
            if (!push_op(Op::kNot)) return false;
            continue;
          case Tok::kTilde:
            if (!push_op(Op::kComplement)) return false;
            continue;
          case Tok::kAdditive:
            if (!push_op(t.sub == sub::kPlus ? Op::kPlus : Op::kNegate)) return false;
            continue;
          // Also met by --1, because the lexer joins the two signs into one token; - -1 is
          // accepted.
          default:
            syntax_error(key::kSyntaxError);
            return false;
        }
      }
      if (is_binary(t)) {
        // Operators of equal or higher precedence are applied first, so 8 - 3 - 2 groups from the
        // left and gives 3, while in 1 + 2 * 3 the plus waits. A pending ? ranks below every
        // binary operator, so reduce cannot fail here.
        const Op op = binary_op(t);
        while (!ops.empty() && precedence(ops.back()) >= precedence(op) && ops.back() != Op::kOpen) reduce();
        if (!push_op(op)) return false;
        want_operand = true;
        continue;
      }
      switch (t.tok) {
        case Tok::kQuestion:
          // Right to left: a ?: on the stack waits for this one.
          while (!ops.empty() && precedence(ops.back()) > precedence(Op::kQuestion)) reduce();
          if (!push_op(Op::kQuestion)) return false;
          want_operand = true;
          continue;
        // Applies what stands above the nearest ? and turns that ? into a complete choice. In 1 ?
        // 0 ? 5 : 6 : 7 the first colon completes the inner choice; the second reduces it to 6 and
        // completes the outer one, which gives 6.
        case Tok::kColon:
          while (!ops.empty() && ops.back() != Op::kQuestion && ops.back() != Op::kOpen) reduce();
          if (ops.empty() || ops.back() != Op::kQuestion) {
            syntax_error(key::kSyntaxError);
            return false;
          }
          ops.back() = Op::kColon;
          want_operand = true;
          continue;
        case Tok::kClose:
          while (!ops.empty() && ops.back() != Op::kOpen) {
            // Fails for a ? inside the parentheses that never got its colon.
            if (!reduce()) {
              syntax_error(key::kSyntaxError);
              return false;
            }
          }
          if (ops.empty()) {
            syntax_error(key::kSyntaxError);
            return false;
          }
          // Only the parenthesis is removed. The group's value is on the stack as a finished
          // operand, so an operator is wanted next.
          ops.pop_back();
          continue;
        case Tok::kEnd:
          while (!ops.empty()) {
            // Fails for a parenthesis left open as well as for a ? without its colon.
            if (!reduce()) {
              syntax_error(key::kSyntaxError);
              return false;
            }
          }
          // With every operator applied, one value is left.
          result = values.back();
          return true;
        default:
          syntax_error(key::kSyntaxError);
          return false;
      }
    }
  }
};

}  // namespace

bool evaluate_expression(CppRun& run, std::string_view text, Value& result) {
  Parser p{run, ExprLexer(run, text), {}, {}};
  return p.parse(result);
}

}  // namespace cpp
