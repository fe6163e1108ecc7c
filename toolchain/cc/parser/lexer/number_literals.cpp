// Integer and floating constants: radix, digits, suffixes, the type the
// suffix rules give, and the constant node.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/constant_conversion.h"
#include "toolchain/cc/parser/lexer/lexer_input.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint8_t kSignedConstant = 0x20;  // nflags2
constexpr unsigned kNodeFloatConst = 75;

// Reads characters into the token text while they pass the test.
template <typename Test>
void take_while(FrontRun& run, std::string* digits, Test test) {
  while (test(lex_peek(run))) {
    const int c = lex_take_text(run);
    if (digits) digits->push_back(static_cast<char>(c));
  }
}

// The rest of a malformed constant, so that one constant gives one report.
void skip_rest(FrontRun& run) {
  take_while(run, nullptr, [](int c) { return is_ident_char(c) || c == '.'; });
}

int int_node(FrontRun& run, unsigned kind, uint64_t value, bool signed_constant) {
  TypeRec* type = run.types.integer[kind];
  TreeNode* n = node_make1(run.trees, kNodeIntConst, type,
                           int_const(run.ir, type->ir_kind, static_cast<uint32_t>(value >> 32), static_cast<uint32_t>(value)));
  if (signed_constant) n->nflags2 |= kSignedConstant;
  run.lex.value.node = n;
  return kTokIntConst;
}

// C's rules for a 16-bit int and a 32-bit long. Traditional C gave an
// unsuffixed decimal constant that does not fit int an unsigned int while
// it fitted one; here it is long, and carries the flag.
int typed_int(FrontRun& run, uint32_t v, int radix, int longs, int unsigneds) {
  if (unsigneds && longs) return int_node(run, kTyULong, v, false);
  if (unsigneds) return int_node(run, v <= 0xffff ? kTyUInt : kTyULong, v, false);
  if (longs) return int_node(run, v <= 0x7fffffff ? kTyLong : kTyULong, v, false);
  if (v <= 0x7fff) return int_node(run, kTyInt, v, false);
  if (radix == 10) return int_node(run, v <= 0x7fffffff ? kTyLong : kTyULong, v, v <= 0xffff);
  if (v <= 0xffff) return int_node(run, kTyUInt, v, false);
  return int_node(run, v <= 0x7fffffff ? kTyLong : kTyULong, v, false);
}

// With the 64-bit long long, a constant with two L's or one that passes
// 32 bits is a long long, unsigned when it has the U or passes the signed
// range.
int typed_long_long(FrontRun& run, uint64_t v, int unsigneds) {
  return int_node(run, unsigneds || v > INT64_MAX ? kTyULongLong : kTyLongLong, v, false);
}

int floating(FrontRun& run, std::string digits) {
  // `digits` holds the text up to the suffix.
  unsigned kind = kTyDouble;
  const int s = lex_peek(run);
  if (s == 'f' || s == 'F' || s == 'l' || s == 'L') {
    lex_take_text(run);
    kind = s == 'f' || s == 'F' ? kTyFloat : kTyLongDouble;
  } else {
    check_site(run, CheckSite::kFloatWithoutSuffix);
  }
  if (is_ident_char(lex_peek(run))) {
    lex_error(run, m::kFloatPostfix, {static_cast<char>(lex_peek(run))});
    skip_rest(run);
  }
  TypeRec* type = kind == kTyFloat ? run.types.t_float : kind == kTyDouble ? run.types.t_double : run.types.t_long_double;
  CntRec* c;
  if (kind == kTyFloat) {
    float f = 0;
    float_literal_value(run.diag, digits, f);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    c = real_const_r4(run.ir, bits);
  } else {
    double d = 0;
    double_literal_value(run.diag, digits, d);
    c = real_const_r8(run.ir, d);
  }
  run.lex.value.node = node_make1(run.trees, kNodeFloatConst, type, c);
  return kTokFloatConst;
}

// After the integer part of a decimal or octal constant: point, fraction
// and exponent.
int fraction_and_exponent(FrontRun& run, std::string digits) {
  if (lex_peek(run) == '.') digits.push_back(static_cast<char>(lex_take_text(run)));
  take_while(run, &digits, is_digit);
  const int e = lex_peek(run);
  if (e == 'e' || e == 'E') {
    digits.push_back(static_cast<char>(lex_take_text(run)));
    const int sign = lex_peek(run);
    const bool signed_exponent = sign == '+' || sign == '-';
    if (signed_exponent) digits.push_back(static_cast<char>(lex_take_text(run)));
    if (!is_digit(lex_peek(run))) {
      if (signed_exponent || !check_site(run, CheckSite::kBareExponent)) lex_error(run, m::kNoExponentDigits);
      digits.push_back('0');
    }
    take_while(run, &digits, is_digit);
  }
  return floating(run, std::move(digits));
}

}  // namespace

int scan_number(FrontRun& run, int first) {
  LexerState& lx = run.lex;
  std::string digits;
  int radix = 10;
  if (first == '.') return fraction_and_exponent(run, ".");
  const int second = lex_peek(run);
  if (first == '0' && (second == 'x' || second == 'X')) {
    radix = 16;
    lex_take_text(run);
    take_while(run, &digits, is_hex_digit);
  } else if (first == '0' && (second == 'b' || second == 'B') && lx.binary_constants) {
    radix = 2;
    lex_take_text(run);
    take_while(run, &digits, is_digit);
  } else {
    radix = first == '0' ? 8 : 10;
    digits.push_back(static_cast<char>(first));
    take_while(run, &digits, is_digit);
    const int next = lex_peek(run);
    if (next == '.' || next == 'e' || next == 'E') return fraction_and_exponent(run, std::move(digits));
  }

  // Only decimal and octal constants can be floating.
  if ((radix == 16 || radix == 2) && lex_peek(run) == '.') {
    lex_error(run, radix == 16 ? m::kHexFloating : m::kBinaryFloating);
    skip_rest(run);
    return int_node(run, kTyInt, 0, false);
  }
  if (digits.empty()) {
    lex_error(run, radix == 16 ? m::kInvalidHex : m::kInvalidBinary);
    skip_rest(run);
    return int_node(run, kTyInt, 0, false);
  }
  bool all_ones = false;
  if (radix == 2) {
    for (char d : digits)
      if (d > '1') {
        lex_error(run, m::kRadixPostfix, {d, 2});
        skip_rest(run);
        return int_node(run, kTyInt, 0, false);
      }
    const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    all_ones = digits.size() - zeros > 64 && check_site(run, CheckSite::kLongBinary, digits);
  }
  if (radix == 8 && digits.find_first_of("89") != std::string::npos) lex_warning(run, m::kOctalEightNine);

  int longs = 0, unsigneds = 0;
  for (int s = lex_peek(run); s == 'l' || s == 'L' || s == 'u' || s == 'U'; s = lex_peek(run)) {
    const bool is_long = s == 'l' || s == 'L';
    if ((is_long && longs == 2) || (!is_long && unsigneds == 1)) {
      lex_error(run, m::kTooManyPostfix, {static_cast<char>(s)});
      skip_rest(run);
      break;
    }
    lex_take_text(run);
    (is_long ? longs : unsigneds)++;
  }
  if (is_ident_char(lex_peek(run))) {
    if (radix == 8 && longs + unsigneds == 0)
      lex_error(run, m::kOctalInvalidChar);
    else
      lex_error(run, m::kIntPostfix, {static_cast<char>(lex_peek(run))});
    skip_rest(run);
  }
  if (longs == 2 && lex_warning_on(run, m::kLongLongConst)) lex_warning(run, m::kLongLongConst);
  if (run.sw[Named::kLongLong]) {
    uint64_t wide = 0;
    const bool fits = int_literal_value64(run.diag, digits, radix, wide);
    if (all_ones) wide = UINT64_MAX;
    if (longs == 2 || !fits || wide > UINT32_MAX) return typed_long_long(run, wide, unsigneds);
  }
  uint32_t value = 0;
  int_literal_value(run.diag, digits, radix, value);
  if (all_ones) value = UINT32_MAX;
  return typed_int(run, value, radix, longs, unsigneds);
}

}  // namespace cc
