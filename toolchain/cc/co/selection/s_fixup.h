// The final instruction fix-up: memory moves expanded, memory operands
// built, registers given their real names, long displacements and default
// banks handled, calls and MODW/MODUW given their final instructions.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct Mdt;
struct Mdtc;
struct OudRec;

// A register operand's flag: the register was fixed by the code (its
// byte halves are named R0, R1).
inline constexpr uint32_t kMdtFixedRegister = 0x20;

inline constexpr int32_t kNoSwap = -2;

enum class RegisterContext { kRegister, kAddress };

void s_final_fixup(CcRun& run);

// The operand's register number becomes the real register's: long pairs
// RL0-RL3, the high word, the byte halves.
void s_real_register(CcRun& run, Mdt* operand, RegisterContext context);
// The operand at *slot (an operand of the instruction) in its final
// form; the XCHW pair around the instruction when its displacement is out
// of the base register's reach. Returns the register swapped into RW3,
// kNoSwap for none.
int32_t s_fix_operand(CcRun& run, OudRec* block, Mdtc* instruction, Mdt** slot);
// A move between a register and memory, as the spill code makes them.
// Other moves left are statements whose code comes with their
// generators: they pass the fix-up as they are.
bool s_memory_move(const Mdt* root);
// The IR move statement becomes loads and stores in front of it (it stays
// in the list).
void s_expand_move(CcRun& run, OudRec* block, Mdtc* move);

}  // namespace cc
