/*
 * Hands out local label numbers from the run's counter; the spelling functions and s_emit raise an
 * internal error of phase kBe5b under their own names.
 */
#include "toolchain/cc/co/s_cgprts.h"

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/run_state.h"

namespace cc {

std::string s_varspell(CcRun& run, const VarRec*) { co_internal_error(run, kBe5b, "s_cgprts", "s_varspell", 0); }
std::string s_symbol_name(CcRun& run, IrRecord*) { co_internal_error(run, kBe5b, "s_cgprts", "s_symbol_name", 0); }
std::string s_const_label(CcRun& run, CntRec*) { co_internal_error(run, kBe5b, "s_cgprts", "s_const_label", 0); }
// Counts up before returning, so the first label is 50001 and the counter holds the last one
// given.
long s_new_label(CcRun& run) { return ++run.co.names.label_counter; }
Mdt* s_emit(CcRun& run, int, const Mdt*, const Mdt*) { co_internal_error(run, kBe5b, "s_cgprts", "s_emit", 0); }

}  // namespace cc
