// Enumerators: their declaration and their values.
//
// The grammar passes an enumerator on as a node of kind `none` whose
// `first` is the enumerator's symbol (nullptr when it was not entered),
// whose `aux` holds its value as a 32-bit word, and whose first extra
// word is 1 when the value was written.
#pragma once

namespace cc {

struct FrontRun;
struct IdentRec;
struct TreeNode;

// value nullptr for none.
TreeNode* enumerator_make(FrontRun& run, IdentRec* name, TreeNode* value);
// Gives `next` its value after `previous` unless it has one; answers next.
TreeNode* enumerator_next(FrontRun& run, TreeNode* previous, TreeNode* next);

}  // namespace cc
