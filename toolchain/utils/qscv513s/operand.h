// Operand expressions of the old syntax: the operator words and forms of
// the older assembler read with an operator-priority parser, a few forms
// edited in place, and the operand rebuilt with the current operators and
// a pair of parentheses around every binary sub-expression.
#pragma once

#include <string>
#include <vector>

#include "run_state.h"

namespace qscv {

enum class OperatorKind : int { kOperand = 0, kPrefix = 1, kBinary = 2 };

struct OperatorRow {
  int code;
  const char* token;
  OperatorKind kind;
  int left;
  int right;
  const char* replacement;  // nullptr: the token's own text
};

// The codes the statement rules look at.
enum OperatorCode : int {
  kEnd = 0,
  kOpen = 1,
  kClose = 2,
  kComma = 5,
  kOperandCode = 15,
  kEquals = 36,
  kBitColon = 32,
  kJuxtaposition = 51,
};

const OperatorRow& operator_row(int code);

// The flags of the statement whose operand is analysed.
struct StatementFlags {
  bool text = false;
  bool set = false;
  bool dot = false;
  bool loop = false;
};

struct OperandItem {
  int code = 0;
  size_t start = 0;
  size_t length = 0;
  int parens = 0;  // > 0: that many "(" before it; < 0: that many ")" after it
};

struct Analysis {
  size_t body = 0;  // the prefix is the operand's text before this place
  std::vector<OperandItem> items;  // in source order
};

// Analyses operand (editing it in place); false after an error message.
bool analyse(Run& run, std::string& operand, const StatementFlags& flags, Analysis& analysis);

// The text of an item as the rebuilt operand writes it.
std::string item_text(const std::string& operand, const OperandItem& item);

// The prefix, then each item with its parentheses and the text before it,
// then the rest of the operand.
std::string rebuild(const std::string& operand, const Analysis& analysis);

}  // namespace qscv
