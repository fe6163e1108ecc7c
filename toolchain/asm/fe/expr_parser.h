// The front end's expression parser: operator precedence over the scanner's
// tokens, folding where the operands are constants, postfix output.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/heap.h"

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

constexpr size_t kMaxExprStack = 64;

struct ExprParser {
  // Operator stack: class and priority.
  struct StackEntry {
    int32_t op_class = 0;
    int32_t priority = 0;
    // A ":" after an operand inside the operand of BITADR or BITPOS: held
    // as class 40 so that it binds before the operator word, applied as a
    // bit offset (class 39).
    bool binary_colon = false;
  };
  std::vector<StackEntry> operators;
  std::vector<PostfixItem> operands;
  // Output sequence: an operator class, or kOpConstant for "next operand".
  std::vector<int32_t> output;
  int open_parens = 0;
  int32_t previous = kOpBottom;
  bool colon_in_operand = false;   // such a ":" was seen in this parse
  bool sizeof_used = false;

  // Settings of the caller for the next parse only: every parse clears
  // the three flags and counts when it ends, so set them before each call
  // (the size-suffix reader stays).
  bool initialiser_list = false;   // a token right before the end is the end
  bool size_suffix_allowed = false;
  bool in_indirect_form = false;   // "+PC" ends the displacement, as "+RWi" does
  int appended_items = 0;          // items the operand parser will append
  // Reads the size after a backslash (the operand parser's); 0 or -15.
  int (*size_suffix)(FeRun& run) = nullptr;

  // The last error: code, message and the offending token's text.
  int error = 0;
  Msg message{};
  std::string error_text;

  RecordArena<Expression> records;  // every expression made, never freed
  Expression* current = nullptr;   // the record being made
  Expression* last = nullptr;      // the last one parsed successfully
};

// A new zeroed record and an empty parse state with the bottom marker.
Expression* new_expression(FeRun& run);
// Parses from the scanner's position; 0, -3 (a folded division by zero,
// still a success) or a negative error code. On success `out` receives the
// record. The token that ended the expression stays in the token record.
int parse_expression(FeRun& run, uint8_t caller_mark, Expression** out);
void finish_expression(FeRun& run, uint8_t caller_mark);
// Makes or resets `*slot` to hold the one unsigned constant `value`.
void set_constant_expression(FeRun& run, Expression** slot, uint32_t value);
// The back end's replacement of an expression by a constant, except that
// an expression already reported stays as it is; the record either way.
Expression* set_absval_unless_reported(FeRun& run, Expression** slot, uint32_t value);
// -11 (message 539) when the last parsed expression used SIZEOF, else 0.
int sizeof_check(FeRun& run);

// The text a message shows for `text`: whole up to 31 bytes, else its
// first 29 bytes (a double-byte character is not split) and "..".
std::string message_text(FeRun& run, std::string_view text);

}  // namespace qasm::fe
