// The parse tables byacc makes from grammar.y, in the form the driver
// reads them: the action and goto tables packed over one table with its
// check column, the default reductions, and each rule's left side and
// length.
#pragma once

#include <span>

namespace cc {

struct GrammarTables {
  std::span<const int> lhs;     // per rule: the left side's nonterminal number
  std::span<const int> len;     // per rule: the number of symbols on the right
  std::span<const int> defred;  // per state: its only reduction, else 0
  std::span<const int> dgoto;   // per nonterminal: the usual goto target
  std::span<const int> sindex;  // per state: where its shifts start in table
  std::span<const int> rindex;  // per state: where its reductions by token start
  std::span<const int> gindex;  // per nonterminal: where its other gotos start
  std::span<const int> table;
  std::span<const int> check;
  int final_state;
  int error_token;
  int max_token;
  std::span<const char* const> names;  // by token code, then the nonterminals
  std::span<const char* const> rules;  // "left : right" per rule
};

const GrammarTables& grammar_tables();

}  // namespace cc
