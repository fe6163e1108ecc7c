// The #if arithmetic: the expression lexer over an operand's expanded
// text, with the values of its constants and the checks of their
// spelling, and the grammar with its 32-bit signed and unsigned values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "checker/cpp/run_state.h"

namespace cpp {

struct Value {
  bool is_unsigned = false;
  uint32_t v = 0;
};

// Token codes of the lexer, as the grammar knows them.
enum class Tok : int {
  kEnd = 0,
  kNot = 257,
  kAmp = 260,
  kAndAnd = 261,
  kOpen = 262,
  kClose = 263,
  kStar = 264,
  kComma = 267,
  kArrow = 271,
  kDot = 272,
  kCaret = 273,
  kEllipsis = 274,
  kColon = 276,
  kSemicolon = 277,
  kQuestion = 296,
  kOpenBracket = 297,
  kCloseBracket = 298,
  kOpenBrace = 299,
  kBar = 300,
  kBarBar = 301,
  kCloseBrace = 302,
  kTilde = 303,
  kFloating = 304,
  kString = 306,
  kIdentifier = 307,
  kAssign = 308,
  kAdditive = 309,
  kMultiplicative = 310,
  kRelational = 311,
  kIncrement = 312,
  kEquality = 313,
  kShift = 314,
  kConstant = 315,
};

// The sub-codes of the grouped tokens.
namespace sub {
inline constexpr int kPlus = 265, kMinus = 269;
inline constexpr int kDivide = 30, kRemainder = 31;
inline constexpr int kLess = 24, kLessEqual = 25, kGreater = 26, kGreaterEqual = 27;
inline constexpr int kEqual = 22, kNotEqual = 23;
inline constexpr int kShiftLeft = 28, kShiftRight = 29;
inline constexpr int kIncrement = 266, kDecrement = 270;
}  // namespace sub

struct ExprToken {
  Tok tok = Tok::kEnd;
  int sub = 0;   // which operator of a grouped token
  Value value;   // of a constant
};

class ExprLexer {
 public:
  ExprLexer(CppRun& run, std::string_view text) : run_(run), p_(text.data()), end_(text.data() + text.size()) {}
  ExprToken next();
  // The spelling of the last token ("<newline>" at the end).
  const std::string& spelling() const { return spelling_; }

 private:
  ExprToken number();
  ExprToken character(bool wide);
  ExprToken string_literal(bool wide);
  // One escape after its backslash; wide takes four hex digits.
  uint32_t escape(bool wide);
  void skip_identifier_rest();
  // clear and append: gcc 12 sees an overlap in assign that cannot be.
  void set_spelling(std::string_view s) {
    spelling_.clear();
    spelling_.append(s.data(), s.size());
  }
  int peek(size_t ahead = 0) const { return p_ + ahead < end_ ? static_cast<unsigned char>(p_[ahead]) : -1; }

  CppRun& run_;
  const char* p_;
  const char* end_;
  std::string spelling_;
};

// The value of an expanded operand after `defined` and the identifiers
// are replaced; false after a syntax error, which is reported.
bool evaluate_expression(CppRun& run, std::string_view text, Value& result);

}  // namespace cpp
