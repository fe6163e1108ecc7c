// Object module writer: obj_phase.
#include "toolchain/asm/obj/obj_writer.h"
#include "toolchain/asm/run_state.h"

namespace qasm::obj {

void OBJmain(AsmRun&) {}

}  // namespace qasm::obj
