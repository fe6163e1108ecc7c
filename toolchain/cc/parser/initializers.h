// Initializers: checked against the object's type and laid out as a flat
// list of items in memory order; an automatic object's list becomes an
// assignment statement.
#pragma once

namespace cc {

struct CcRun;
struct SymbolRec;
struct TreeNode;
struct IcdRec;

// The list on sym->init; false when nothing was laid out.
bool init_symbol(CcRun& run, SymbolRec* sym, TreeNode* init);
// The assignment statement of an automatic object's initializer.
TreeNode* auto_initializer(CcRun& run, SymbolRec* sym);
// The items of a finished list as the IR's initialiser records (icd),
// values as IR constants and address records.
IcdRec* initializer_records(CcRun& run, SymbolRec* sym);

}  // namespace cc
