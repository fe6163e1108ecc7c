// A decoded instruction written as the assembler reads it, for the tests
// that take the disassembler's decodes back through the assembler:
// hexadecimal as 0x..., operands joined by ", ", register lists in
// parentheses, branch targets as absolute addresses, 16-bit displacements
// held to their size with \16.
#pragma once

#include <string>

#include "targets/iface/dasm_record.h"

namespace dasm {

std::string asm_syntax(const Insn& insn);

}  // namespace dasm
