// Constant folding of the evaluator's operators, shared by the front end's
// parser (which folds as it parses) and the back end's evaluation.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/asm/fe/expression.h"

namespace qasm::fe {

struct Constant {
  uint32_t value = 0;
  bool is_signed = false;
  uint32_t bit_offset = 0;
  // A bit value, also one at bit 0: a number beside it counts bits.
  bool is_bit = false;
};

struct FoldResult {
  Constant result;
  int code = kExprOk;     // kExprDivZero still gives a result
  std::string text;       // insert for the message of a failed fold
};

FoldResult fold_binary(int op_class, const Constant& left, const Constant& right);
FoldResult fold_unary(int op_class, const Constant& operand);

}  // namespace qasm::fe
