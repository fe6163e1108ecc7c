// Until the folding is written no constant folds and no range is checked.
#include "toolchain/cc/parser/constant_folding.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void folding_init(CcRun&) {}
CntRec* fold_constants(CcRun&, unsigned, const CntRec*, const CntRec*) { return nullptr; }
void report_fold_status(CcRun&, unsigned, const TypeRec*) {}
// The constant comes back as the same record, whatever target type is asked for, so its own type
// is still the one to read afterwards.
CntRec* convert_constant(CcRun&, const TypeRec*, CntRec* constant) { return constant; }
bool const_less(const CntRec*, const CntRec*) { return false; }
bool const_less_unsigned(const CntRec*, const CntRec*) { return false; }
// Compares record addresses and not values: two separate records that both hold 5 are unequal, and
// two null pointers are equal.
bool const_equal(const CntRec* a, const CntRec* b) { return a == b; }
bool const_greater(const CntRec*, const CntRec*) { return false; }
bool const_greater_unsigned(const CntRec*, const CntRec*) { return false; }
CntRec* narrow_count(CcRun&, CntRec* constant) { return constant; }
// The result is the run's shared error node, so a caller can recognise it by comparing with
// run.trees.error.
TreeNode* constant_node(CcRun& run, TypeRec*, CntRec*) { return run.trees.error; }
TreeNode* sizeof_expression(CcRun& run, TreeNode*, TypeRec*) { return run.trees.error; }
TreeNode* alignof_expression(CcRun& run, TreeNode*, TypeRec*) { return run.trees.error; }
void check_constant_range(CcRun&, unsigned, TypeRec*, const SymbolRec*, TreeNode*) {}

}  // namespace cc
