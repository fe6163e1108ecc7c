// Initializers: checked against the object's type and laid out as a flat
// list of items in memory order; an automatic object's list becomes an
// assignment statement.
#pragma once

namespace cc {

struct FrontRun;
struct SymbolRec;
struct TreeNode;
struct IcdRec;
struct InitItem;

// The list on sym->init; false when the initializer was not accepted
// (what was laid out before the error stays on the symbol).
bool init_symbol(FrontRun& run, SymbolRec* sym, TreeNode* init);
// The assignment statement of an automatic object's initializer, appended
// to the function's statements (after a `line' node); sym->init is
// cleared.
TreeNode* auto_initializer(FrontRun& run, SymbolRec* sym);
// A static object's items finished in place: IR constants and address
// records instead of the nodes they were read as.
void finish_initializer(FrontRun& run, SymbolRec* sym);
// The items of a finished list as the IR's initialiser records (icd),
// values as IR constants and address records: each call makes a new
// chain.
IcdRec* initializer_records(FrontRun& run, SymbolRec* sym);
// The same for a list no longer on its symbol (the items of an `aggr='
// statement's `aggrdata' node); sym is the object they initialize.
IcdRec* initializer_list_records(FrontRun& run, SymbolRec* sym, InitItem* list);

}  // namespace cc
