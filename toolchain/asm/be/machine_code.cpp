// BMGmain, the machine code of a statement and its relocation items.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/run_state.h"

namespace qasm::be {

int BMGmain(AsmRun&, fe::MachineRecord&) { return 0; }
void BMGset_MC(AsmRun&, const uint8_t*, int) {}
void BMGmk_relocate(AsmRun&, fe::Expression*, uint8_t, uint8_t, const std::vector<std::array<uint8_t, 2>>&) {}
void make_field_relocation(AsmRun&, fe::Expression*, int) {}
void make_part_relocation(AsmRun&, fe::Expression*, uint8_t, uint8_t) {}
fe::MachineRecord* BMGcpy_MCODE(AsmRun&, const fe::MachineRecord&) { return nullptr; }
fe::StatementRecord* insert_instruction(AsmRun&, const fe::MachineRecord&) { return nullptr; }
void retire_origin(AsmRun&) {}

}  // namespace qasm::be
