/*
 * Requests for an allocation record, a table, a register span or a boundary go straight to
 * co_internal_error under phase kBe4. r_error passes on its caller's module, function and line,
 * r_register_type answers false for every type, and r_free_table does nothing.
 */
#include "toolchain/cc/co/r_table.h"

#include "toolchain/cc/co/co_internal_error.h"

namespace cc {

// Stand-ins until the register-node table is built.
BlockAllocation& r_block_allocation(CcRun& run, OudRec*) { co_internal_error(run, kBe4, "r_table", "r_block_allocation", 0, "not built"); }
void r_build_table(CcRun& run, OudRec*) { co_internal_error(run, kBe4, "r_table", "r_build_table", 0, "not built"); }
void r_free_table(CcRun&) {}
int r_get_xregister(CcRun& run, int) { co_internal_error(run, kBe4, "r_common", "r_get_xregister", 0, "not built"); }
int r_get_xboundary(CcRun& run, int) { co_internal_error(run, kBe4, "r_common", "r_get_xboundary", 0, "not built"); }
bool r_register_type(int) { return false; }
void r_error(CcRun& run, int, const char* module, const char* function, long line) {
  co_internal_error(run, kBe4, module, function, line);
}

}  // namespace cc
