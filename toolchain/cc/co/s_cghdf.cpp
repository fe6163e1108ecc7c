/*
 * Every entry point for memory operands, bank loads and 32-bit constants raises an internal error
 * of phase kBe5b that carries its own function name, without looking at its operands.
 */
#include "toolchain/cc/co/s_cghdf.h"

#include "toolchain/cc/co/co_internal_error.h"

namespace cc {

// Stand-ins until the memory operands are built.
Mdt* s_doing_memory(CcRun& run, Mdt*) { co_internal_error(run, kBe5b, "s_cghdf", "s_doing_memory", 0, "not built"); }
Mdt* s_doing_ldst(CcRun& run, Mdt*, int) { co_internal_error(run, kBe5b, "s_cghdf", "s_doing_ldst", 0, "not built"); }
void s_bank_load(CcRun& run, Mdt*, IrRecord*) { co_internal_error(run, kBe5b, "s_cghdf", "s_bank_load", 0, "not built"); }
void s_load_constant(CcRun& run, int32_t) { co_internal_error(run, kBe5b, "s_cghdf", "s_load_constant", 0, "not built"); }

}  // namespace cc
