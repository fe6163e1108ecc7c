// Instruction lengths for the branch shortening of the last peephole
// stage, and the pass that shortens branches and folds compares and
// decrements into the branches behind them.
#pragma once

#include <cstdint>

#include "toolchain/cc/co/nodes/n_mdt.h"

namespace cc {

struct CcRun;
struct Mdtc;

// A name's second short-address mark beside the direct-page one; sizing
// an operand that takes the 16-bit form clears both.
inline constexpr uint32_t kMdtShortAddress = 0x80;

// The bytes an operand adds in the general operand form.
long t_operand_extra(Mdt* operand);
// The instruction's length in bytes; an instruction code it does not know
// is an internal error.
long t_get_inst_size(CcRun& run, Mdt* root);

// One size pass and one branch pass over the procedure; the changed flag
// tells whether a branch changed.
void t_size_and_branch_pass(CcRun& run);

// The folds of a short BNE (the statement in the block being walked).
void t_opt_CBNE(CcRun& run, Mdtc* branch);
void t_opt_DBNZ(CcRun& run, Mdtc* branch);

}  // namespace cc
