#include "toolchain/cc/co/o_main.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void o_main(CcRun&) {}

// The library and inline routine tables come with the library lowering.
int o_library_number(CcRun&, const GenRec*) { return -1; }
int inline_routine_number(CcRun&, const char*, int) { return -1; }
const char* inline_routine_name(int) { return nullptr; }

}  // namespace cc
