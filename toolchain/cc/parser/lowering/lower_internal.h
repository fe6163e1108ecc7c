// What the statement lowering's files share: the operation codes they
// emit, their internal-error codes and the small helpers on blocks and
// statement nodes.
#pragma once

#include <cstdint>

#include "toolchain/cc/parser/lowering/lowering.h"

namespace cc {

struct GenRec;
struct SibRec;
struct OudRec;
struct TreeNode;

inline constexpr unsigned kOpMove = 8, kOpCmove = 64, kOpAddr = 5, kOpCallpe = 96, kOpReturn = 138, kOpPutdfv = 137,
                          kOpPutstr = 143, kOpGoto = 152, kOpGotbl = 154, kOpEfu = 177, kOpAsmst = 184;

// The operand pass's mark on a memory reference it has met (flag byte);
// the cleanup pass drops it.
inline constexpr uint8_t kRefPassVisited = 0x80;

// Internal errors of the lowering: structural faults of the statement
// list or of the IR it builds.
inline constexpr uint32_t kLowerEmptyStack = 0x115001,  // popping or reading an empty control stack
                          kLowerNoFunction = 0x115002,  // a block started outside a function
                          kLowerBadOperand = 0x115003,  // an operand of no known class
                          kLowerBadStatement = 0x115004;  // a statement kind the block lowering has no rule for

// The last operation before the block's end marker; none when the block
// holds only its markers.
GenRec* last_operation(const OudRec* b);
void remove_operation(GenRec* op);

// The statements deferred while lowering an expression (the increments of
// postfix operators), lowered here and now.
void lower_deferred(FrontRun& run);

// The line record of a statement: a `sid` naming its source position.
SibRec* line_mark(FrontRun& run, const TreeNode* s);

// A condition at the end of a loop: true goes back to t, false falls
// through to f, which the caller starts next.
void branch_back(FrontRun& run, TreeNode* condition, OudRec* t, OudRec* f);

// The condition a `cond` wrapper holds.
TreeNode* unwrapped_condition(TreeNode* cond);
// Whether a condition is an integer constant other than zero.
bool always_true(const TreeNode* condition);

// Per statement family.
void lower_loop_head(FrontRun& run, TreeNode* stmt);
void lower_loop_end(FrontRun& run, TreeNode* stmt);
void lower_do(FrontRun& run, TreeNode* stmt);
void lower_do_end(FrontRun& run, TreeNode* stmt);
void lower_switch(FrontRun& run, TreeNode* stmt);
void lower_return(FrontRun& run, TreeNode* stmt);
void lower_function_end(FrontRun& run, TreeNode* stmt);
void lower_asm(FrontRun& run, TreeNode* stmt);
// The operand pass over the function's blocks.
void operand_pass(FrontRun& run);

}  // namespace cc
