// Expression records: every operand and directive value in postfix form,
// as the front end's parser leaves them for the back end and the object
// writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm::fe {

struct SymbolEntry;

// Operator classes; the class number is also the operator code of the
// postfix items, the evaluator and the object writer.
enum OpClass : int32_t {
  kOpNot = 0, kOpCompl = 1, kOpPlus = 2, kOpMinus = 3,
  kOpSizeofW = 4, kOpBitadrW = 5, kOpBitposW = 6, kOpPageW = 7, kOpBnksecW = 8, kOpBnksymW = 9,
  kOpMul = 12, kOpDiv = 13, kOpMod = 14,
  kOpAdd = 15, kOpSub = 16, kOpDot = 17,
  kOpShl = 18, kOpShr = 19,
  kOpLt = 20, kOpLe = 21, kOpGt = 22, kOpGe = 23,
  kOpEq = 24, kOpNe = 25,
  kOpAnd = 26, kOpXor = 27, kOpOr = 28, kOpLogAnd = 29, kOpLogOr = 30,
  kOpOpen = 32, kOpClose = 33, kOpLocation = 34, kOpBottom = 35, kOpName = 36, kOpConstant = 37,
  kOpBitOffset = 39,     // ":" after an operand
  kOpBitNumber = 40,     // ":" inside the operand of BITADR or BITPOS
  kOpEnd = 41,
};

enum ItemType : uint8_t { kItemOperator = 1, kItemConstant = 2, kItemSymbol = 3, kItemLocation = 4 };

struct PostfixItem {
  uint8_t type = 0;
  uint8_t is_signed = 0;
  uint8_t last = 0;                 // set on the last item of the array
  uint32_t value = 0;               // the operator code or the constant
  SymbolEntry* symbol = nullptr;    // for a symbol item
  uint32_t bit_offset = 0;          // of a constant
};

enum ExprFlag : uint16_t {
  kExprForward = 0x01,      // refers to a symbol not yet defined
  kExprRelocatable = 0x02,  // the linker must complete the value
  kExprImported = 0x04,     // holds an imported or undefined symbol
  kExprSectionRel = 0x08,   // holds a label of a relocatable section
  kExprDollarSub = 0x10,    // the back end appended a subtraction of $
  kExprSigned = 0x20,       // signed range check and signed arithmetic
  kExprReported = 0x40,     // its error was reported; it counts as 0
  kExprLowByte = 0x80,      // only the low byte of the value is kept
  kExprSectionRef = 0x100,  // holds a section or group name
  kExprEvalError = 0x200,   // the last evaluation failed
  kExprUndefinedOk = 0x400, // undefined symbols are not reported (527)
  kExprRangeReported = 0x800, // its out-of-range value was reported
};
// The flags an evaluation sets afresh.
constexpr uint16_t kExprResultFlags = kExprForward | kExprRelocatable | kExprImported |
                                      kExprSectionRel | kExprSectionRef | kExprEvalError;

struct Expression {
  uint8_t relative = 0;          // a symbol or $ is among the operands
  uint8_t relative_count = 0;    // symbol and $ items
  uint8_t item_count = 0;
  uint8_t evaluated_count = 0;
  uint16_t flags = 0;
  // BITADR or BITPOS written last for the linker (the bit-address and
  // bit-number fields of bit instructions); 0 for none.
  uint8_t outer = 0;
  std::vector<PostfixItem> items;       // made by the parser
  std::vector<PostfixItem> evaluated;   // the back end's copy
};

// Error codes shared by the parser and the evaluator, with their messages.
enum ExprError : int {
  kExprOk = 0,
  kExprTooComplex = -1, kExprMissing = -2, kExprDivZero = -3, kExprEmptyParens = -4,
  kExprUnbalanced = -5, kExprSyntax = -6, kExprSizeofOperand = -7, kExprCode8 = -8,
  kExprRegister = -9, kExprCode10 = -10, kExprSizeofHere = -11, kExprCode12 = -12,
  kExprCode13 = -13, kExprCode14 = -14, kExprSizeSuffix = -15,
};
// Whether a parse gave its expression: a folded division by zero (-3) is
// reported but still a success.
constexpr bool expr_parsed(int code) { return code == kExprOk || code == kExprDivZero; }

// The message of an error code (Msg{} for success).
Msg expr_message(int code);

// The text used in messages for an operator class.
const char* operator_name(int op_class);

}  // namespace qasm::fe
