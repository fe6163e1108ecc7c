// The grammar's entries for declarations and the end of the unit.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void unit_end(CcRun&) {}
void tag_list_clear(CcRun&) {}
void external_declaration_end(CcRun&, bool) {}
void external_bindings_reset(CcRun&) {}
void external_recover(CcRun&) {}
void declare_implicit_int(CcRun&, TreeNode*) {}
void declare_plain(CcRun&, TreeNode*) {}
void declare_with_initializer(CcRun&, TreeNode*) {}
void initializer_finish(CcRun&, TreeNode*, TreeNode*) {}

}  // namespace cc
