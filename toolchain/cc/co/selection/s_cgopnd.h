// Memory operands as the operation generators use them: formed through
// the move generators' formers, with the forming flags that decide the
// order of the operands, and the loads of their values.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct Mdt;

namespace cg {

struct MemoryOperand {
  Mdt* node = nullptr;             // the operand, fresh
  bool flagged = false;            // one of the three forming flags is set: its value goes to A first
  bool accumulator = false;        // the address is in A: the MOVP codes
  bool volatile_access = false;
};

// The operand of a memory-content node for an access of the type; any
// bank load comes now, before the caller's own instructions.
MemoryOperand memory_operand(CcRun& run, const Mdt* cont, int type);
// The memory value into A with the load code of its type.
void load_memory(CcRun& run, MemoryOperand& mem, int type);
// The load code of a value type (MOVX, MOV, MOVW, MOVL; MOVP* through A).
int load_code(int type, bool accumulator);
// A = -A for a 32-bit value.
void negate_long_a(CcRun& run);
// The byte at offset `at` of the memory content `from` with its top bit
// flipped, stored at the same offset of the memory content `to`.
void flip_sign_byte(CcRun& run, const Mdt* from, const Mdt* to, int32_t at);

}  // namespace cg
}  // namespace cc
