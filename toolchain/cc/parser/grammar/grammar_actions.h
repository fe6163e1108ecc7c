// The actions of the grammar's rules, run by the driver at each reduction,
// and the state they share with it.
#pragma once

#include <cstdint>

namespace cc {

struct FrontRun;
struct TokenSource;
struct DeclSpecRec;
struct IdentRec;
struct TreeNode;

// One entry of the value stack: one word, whatever the symbol holds.
union GrammarValue {
  intptr_t number;  // token values: operator kinds, keyword values, qualifier bits
  IdentRec* ident;
  TreeNode* node;
  DeclSpecRec* spec;
  void* pointer;
};
static_assert(sizeof(GrammarValue) == sizeof(void*));

struct GrammarState {
  FrontRun& run;
  const TokenSource& source;
  int loop_depth = 0;
  int switch_depth = 0;
  bool error_state = false;  // the declaration being read ended in an error
};

// kSkipDefinition: a function definition's head failed; its body is
// skipped whole before the recovery, so that none of its statements is
// read as a declaration at file level.
enum class ActionResult { kDone, kEnterRecovery, kSkipDefinition };

// Runs rule's action. v[1] to v[length] are the values of the rule's
// symbols; a marker (length 0) reads the symbols before it as v[0],
// v[-1], ... The driver has set *result to v[1] (or to nothing for an
// empty rule) before the call.
ActionResult grammar_action(GrammarState& g, int rule, const GrammarValue* v, GrammarValue* result);

}  // namespace cc
