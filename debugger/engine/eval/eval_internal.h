// Inside the expression evaluator: the token table, the operand record
// and the operator handlers.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/symbols/sym_ref.h"

namespace eval {

enum Token : int {
  kEnd = 0,
  kOpenParen = 9, kCloseParen = 10, kOpenBracket = 11, kCloseBracket = 12,
  kArrow = 13, kDot = 14, kNot = 15, kComplement = 16,
  kPreIncrement = 17, kPostIncrement = 18, kPreDecrement = 19, kPostDecrement = 20,
  kUnaryPlus = 21, kUnaryMinus = 22, kDereference = 23, kAddressOf = 24, kCast = 25, kSizeof = 26,
  kDotStar = 27, kArrowStar = 28,
  kMultiply = 29, kDivide = 30, kRemainder = 31, kAdd = 32, kSubtract = 33,
  kShiftLeft = 34, kShiftRight = 35, kLess = 36, kLessEqual = 37, kGreater = 38, kGreaterEqual = 39,
  kEqual = 40, kNotEqual = 41, kBitAnd = 42, kBitXor = 43, kBitOr = 44, kLogicalAnd = 45, kLogicalOr = 46,
  kQuestion = 47, kBankOffset = 48,
  kAssign = 49, kAddAssign = 50, kSubAssign = 51, kMulAssign = 52, kDivAssign = 53, kModAssign = 54,
  kAndAssign = 55, kXorAssign = 56, kOrAssign = 57, kShlAssign = 58, kShrAssign = 59,
  kComma = 60, kAt = 61, kPf0 = 62, kPf1 = 63,
};

struct TokenRow {
  int code;
  std::string_view text;  // empty: not read as text
  int stack_precedence;
  int input_precedence;
};

// clang-format off
inline constexpr TokenRow kTokens[] = {
  {kEnd, "", 0, 0},
  {kOpenParen, "(", 0, 30}, {kCloseParen, ")", 0, 0}, {kOpenBracket, "[", 0, 30}, {kCloseBracket, "]", 0, 0},
  {kArrow, "->", 31, 30}, {kDot, ".", 31, 30}, {kNot, "!", 29, 30}, {kComplement, "~", 29, 30},
  {kPreIncrement, "++", 29, 30}, {kPostIncrement, "", 29, 30}, {kPreDecrement, "--", 29, 30},
  {kPostDecrement, "", 29, 30},
  {kUnaryPlus, "", 29, 30}, {kUnaryMinus, "", 29, 30}, {kDereference, "", 29, 30}, {kAddressOf, "", 29, 30},
  {kCast, "", 29, 30}, {kSizeof, "sizeof", 29, 30}, {kDotStar, ".*", 27, 26}, {kArrowStar, "->*", 27, 26},
  {kMultiply, "*", 25, 24}, {kDivide, "/", 25, 24}, {kRemainder, "%", 25, 24},
  {kAdd, "+", 23, 22}, {kSubtract, "-", 23, 22}, {kShiftLeft, "<<", 21, 20}, {kShiftRight, ">>", 21, 20},
  {kLess, "<", 19, 18}, {kLessEqual, "<=", 19, 18}, {kGreater, ">", 19, 18}, {kGreaterEqual, ">=", 19, 18},
  {kEqual, "==", 17, 16}, {kNotEqual, "!=", 17, 16}, {kBitAnd, "&", 15, 14}, {kBitXor, "^", 13, 12},
  {kBitOr, "|", 11, 10}, {kLogicalAnd, "&&", 9, 8}, {kLogicalOr, "||", 7, 6}, {kQuestion, "?", 5, 6},
  {kBankOffset, ":", 5, 4},
  {kAssign, "=", 3, 4}, {kAddAssign, "+=", 3, 4}, {kSubAssign, "-=", 3, 4}, {kMulAssign, "*=", 3, 4},
  {kDivAssign, "/=", 3, 4}, {kModAssign, "%=", 3, 4}, {kAndAssign, "&=", 3, 4}, {kXorAssign, "^=", 3, 4},
  {kOrAssign, "|=", 3, 4}, {kShlAssign, "<<=", 3, 4}, {kShrAssign, ">>=", 3, 4},
  {kComma, ",", 0, 0}, {kAt, "@", 29, 30}, {kPf0, "PF0:", 29, 30}, {kPf1, "PF1:", 29, 30},
};
// clang-format on
static_assert(std::size(kTokens) == 56);

constexpr bool tokens_in_code_order() {
  for (size_t i = 1; i < std::size(kTokens); ++i)
    if (kTokens[i - 1].code >= kTokens[i].code) return false;
  return kTokens[0].code == kEnd && kTokens[std::size(kTokens) - 1].code == kPf1;
}
static_assert(tokens_in_code_order());

const TokenRow& token_row(int code);

enum OperandKind : int { kTypeList = 1, kSymbol = 2, kConstant = 3, kRegister = 4, kLineAddress = 5 };

// The type a cast names.
struct TypeList {
  uint16_t base_type = 0;  // the descriptor's base-type code
  int size = 0;
  int float_code = -1;
  bool is_unsigned = false;
  bool is_void = false;
  int pointers = 0;
  const dbg_symbol* tag = nullptr;  // struct, union, enum or type name
};

struct Operand {
  int kind = 0;
  int is_signed = 1;
  int has_address = 0;
  int value_loaded = 0;
  deb_addr address{};
  typed_value value{};
  int no_suffix = 0;
  // The type state of a symbol or cast result.
  int position = 0;   // the next derivation step
  int dim_index = 0;  // within an array step
  sym_ref ref{};
  SymbolInfo info{};
  std::shared_ptr<std::vector<dbg_deriv_step>> steps;  // a cast's own derivation
  bool names_type = false;
  bool member_name = false;  // the name after "." or "->", not looked up
  int bit_position = -1;
  uint32_t reg = 0;
  TypeList type;
  std::string text;

  Operand() = default;
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;
  ~Operand() { sym_ref_free(&ref); }
};
using OperandPtr = std::unique_ptr<Operand>;

// The derivation steps of an operand's type.
int step_count(const Operand& o);
const dbg_deriv_step* operand_step(const Operand& o, int index);
bool at_base(const Operand& o);
// The size of the type at a position (dim: the first dimension left in
// an array step); -1 when it has none (void, a bit field).
int type_size_at(const Operand& o, int position, int dim);
// Reads an operand that still has an address.
int load(Operand& o);
bool is_float(const Operand& o);

// The handlers: 0 or an error (pushed).
int apply_unary(int code, std::vector<OperandPtr>& stack);
int apply_binary(int code, std::vector<OperandPtr>& stack);
int apply_index(std::vector<OperandPtr>& stack);
int apply_member(int code, std::vector<OperandPtr>& stack);
int apply_cast(std::vector<OperandPtr>& stack);
int apply_sizeof(std::vector<OperandPtr>& stack);

// A type list of a cast at text (after "("): 1 with the list and the
// position of its ")", 0 when the text is no type list, -1 after an error.
int read_type_list(const char* text, TypeList* out, const char** end);
// The frame base of a local's function; 0 or error 31.
int local_frame_base(const Operand& o, uint32_t* out);

}  // namespace eval
