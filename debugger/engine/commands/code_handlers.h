// ASSEMBLE and DISASSEMBLE, and the positions they go on from.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct cmd_args;

int cmd_assemble(const cmd_args* args);
int cmd_disassemble(const cmd_args* args);

// Where a command without an address goes on. The last assembled address
// survives a state reset: "." after a reset still means the last patch.
struct CodePositions {
  uint32_t asm_last_address = 0;
  uint32_t asm_next_address = 0;
  deb_addr dasm_next{};
  uint32_t dasm_last_pc = 0;
};
CodePositions& code_positions();
