#include "toolchain/cc/co/n_common.h"

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/run_state.h"

namespace cc {

uint32_t n_GetTypeSize(CcRun& run, int) { co_internal_error(run, kBe, "n_common", "n_GetTypeSize", 320); }
int32_t n_GetValue(CcRun& run, const CntRec*) { co_internal_error(run, kBe, "n_common", "n_GetValue", 166); }
uint32_t n_GetDataSize(CcRun& run, const IrRecord*) { co_internal_error(run, kBe, "n_common", "n_GetDataSize", 226); }
int n_GetAlign(CcRun&, const IrRecord*) { return 1; }

}  // namespace cc
