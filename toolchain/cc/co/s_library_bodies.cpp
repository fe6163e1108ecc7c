// The bodies of the integer run-time routines that the FLASH chip flag
// writes into the file in place of their external declarations: fixed
// instruction sequences, the same as the run-time library's sources
// (toolchain/cc/runtime/integer/), so that a program gets the same
// answers either way. Operands naming "L" and a digit are the routine's
// own labels, numbered from the code label counter.
#include "toolchain/cc/co/s_library_bodies.h"

#include <cctype>
#include <span>
#include <string>
#include <string_view>

#include "toolchain/cc/co/co_state.h"
#include "toolchain/cc/co/s_cgprts.h"
#include "toolchain/cc/co/s_output.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// MEMCPYFF's byte moves address through RL2 and RL0 with the displacement
// 0 written out: the assembler takes the long-register indirect operand
// only with its displacement, and it is the same instruction.
constexpr const char* kDivw[] = {
    "MOVW RW4, A", "BP L1", "NEGW A", "L1:", "MOVW RW5, A", "SWAPW", "XORW RW4, A", "CMPW A, #0", "BP L2", "NEGW A",
    "L2:", "ZEXTW", "DIVUW A, RW5", "MOVW RW4, RW4", "BP L3", "NEGW A", "L3:", "RETP",
};
// The divisor comes in the low word of A and the dividend in the high word. DIVUW is unsigned, so
// both are made positive first; it leaves the remainder in RW4. RW5 keeps the dividend's sign for
// the result: -7 by 2 gives -1.
constexpr const char* kModw[] = {
    "MOVW RW4, A", "BP L1", "NEGW RW4", "L1:", "SWAPW", "MOVW RW5, A", "CMPW A, #0", "BP L2", "NEGW A", "L2:",
    "ZEXTW", "DIVUW A, RW4", "MOVW A, RW4", "MOVW RW5, RW5", "BP L3", "NEGW A", "L3:", "RETP",
};
// RW7 keeps the exclusive-or of the high words, whose top bit is the product's sign. The product
// of the two high words is left out, as it lies above bit 31. Loading A moves its low word into
// the high one, so two MOVN are needed to clear all 32 bits before the subtraction that negates.
constexpr const char* kMull[] = {
    "PUSHW (RW6, RW7)", "MOVL RL3, A", "BP L1", "NOTW RW6", "NOTW RW7", "INCL RL3", "L1:", "SWAPW", "XORW A, RW5",
    "XCHW A, RW7", "MOVW RW5, RW5", "BP L2", "NOTW RW4", "NOTW RW5", "INCL RL2", "L2:", "MULUW A, RW4",
    "XCHW A, RW5", "MULUW A, RW6", "ADDW RW5, A", "MOVW A, RW6", "MULUW A, RW4", "MOVW RW7, RW7", "BP L3",
    "MOVW RW4, A", "SWAPW", "ADDW RW5, A", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL2", "POPW (RW6, RW7)", "RETP",
    "L3:", "MOVW RW4, #0", "ADDL A, RL2", "POPW (RW6, RW7)", "RETP",
};
// RW4 is copied first because R0 and R1, which take the shift counts, are its two bytes. A divisor
// above 16 bits goes through a shift-and-subtract loop; a smaller one goes to L9 and two DIVUW
// steps: for 0x00020005 by 3 the high word gives 0 remainder 2, then 0x00020005 gives 0xAAAC. RW5
// carries the quotient's sign to L6.
constexpr const char* kDivl[] = {
    "PUSHW (RW0-RW3, RW6, RW7)", "MOVW RW6, RW4", "MOVW RW7, RW5", "BP L1", "NOTW RW7", "NOTW RW6", "INCL RL3",
    "L1:", "MOVL RL1, A", "BP L2", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL1", "L2:", "MOVW RW7, RW7", "BZ L9",
    "NRML A, R0", "MOVL RL0, A", "MOV R1, R0", "MOVW A, RW3", "XORW RW5, A", "MOVL A, RL3", "NRML A, R0",
    "MOVL RL3, A", "MOVN A, #0", "MOVW RW2, A", "MOVW RW3, A", "MOV A, R0", "SUB A, R1", "BN L6", "ADD A, #1",
    "MOV R1, A", "MOV R0, #1", "JMP L4", "L3:", "MOVL A, RL1", "ADDL A, RL1", "MOVL RL1, A", "L4:", "MOVL A, RL0",
    "SUBL A, RL3", "BC L5", "INCW RW2", "MOVL RL0, A", "L5:", "MOVL A, RL3", "LSRL A, R0", "MOVL RL3, A",
    "DBNZ R1, L3", "L6:", "MOVW A, RW5", "BP L8", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL1", "L7:",
    "POPW (RW0-RW3, RW6, RW7)", "RETP", "L8:", "MOVL A, RL1", "JMP L7", "L9:", "PUSHW A", "XCHW A, RW3",
    "XORW RW5, A", "ANDW A, #0", "SWAPW", "MOVW RW3, RW6", "DIVUW A, RW3", "XCHW A, RW3", "POPW A", "DIVUW A, RW6",
    "MOVW RW2, A", "JMP L6",
};
// The loop runs once more than the shift counts differ: 100 by 7 shifts by 25 and 29, so 5 rounds.
// The remainder is still shifted by the dividend's count, kept in R1, and L5 shifts it back. R2
// overwrites the low byte of RW5, but the dividend's sign survives in R3, the high byte.
constexpr const char* kModl[] = {
    "PUSHW (RW2, RW3, RW6, RW7)", "MOVW RW6, RW4", "MOVW RW7, RW5", "BP L1", "NOTW RW7", "NOTW RW6", "INCL RL3",
    "L1:", "MOVL RL2, A", "BP L2", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL2", "L2:", "NRML A, R0", "MOVL RL1, A",
    "MOV R1, R0", "MOVL A, RL3", "NRML A, R0", "MOVL RL3, A", "MOV A, R0", "SUB A, R1", "BN L5", "ADD A, #1",
    "MOV R2, A", "MOV R0, #1", "L3:", "MOVL A, RL1", "SUBL A, RL3", "BC L4", "MOVL RL1, A", "L4:", "MOVL A, RL3",
    "LSRL A, R0", "MOVL RL3, A", "DBNZ R2, L3", "L5:", "MOVL A, RL1", "MOV R0, R1", "LSRL A, R0", "MOV R3, R3",
    "BP L6", "MOVL RL1, A", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL1", "L6:", "POPW (RW2, RW3, RW6, RW7)", "RETP",
};
// The cross products need only their low words, since they are added into the high word of the
// result.
constexpr const char* kMulul[] = {
    "PUSHW (RW6, RW7)", "MOVL RL3, A", "MULUW A, RW5", "MOVW RW5, A", "MOVW A, RW7", "MULUW A, RW4", "ADDW RW5, A",
    "MOVW A, RW6", "MULUW A, RW4", "MOVW RW4, #0", "ADDL A, RL2", "POPW (RW6, RW7)", "RETP",
};
// The path for a divisor of at most 16 bits uses only RW4 and RW5 besides A, so the test comes
// before the PUSHW and L5 returns without restoring registers.
constexpr const char* kDivul[] = {
    "MOVW RW5, RW5", "BZ L5", "PUSHW (RW0-RW3, RW6, RW7)", "MOVW RW6, RW4", "NRML A, R0", "MOVL RL0, A",
    "MOV R1, R0", "MOVW A, RW5", "MOVW A, RW6", "NRML A, R0", "MOVL RL3, A", "MOVN A, #0", "MOVW RW2, A",
    "MOVW RW3, A", "MOV A, R0", "SUB A, R1", "BN L4", "ADD A, #1", "MOV R1, A", "MOV R0, #1", "JMP L2", "L1:",
    "MOVL A, RL1", "ADDL A, RL1", "MOVL RL1, A", "L2:", "MOVL A, RL0", "SUBL A, RL3", "BC L3", "INCW RW2",
    "MOVL RL0, A", "L3:", "MOVL A, RL3", "LSRL A, R0", "MOVL RL3, A", "DBNZ R1, L1", "L4:", "MOVL A, RL1",
    "POPW (RW0-RW3, RW6, RW7)", "RETP", "L5:", "PUSHW A", "ANDW A, #0", "SWAPW", "MOVW RW5, RW4", "DIVUW A, RW4",
    "XCHW A, RW4", "POPW A", "DIVUW A, RW5", "MOVW A, RW4", "SWAPW", "RETP",
};
// RW6 must take the divisor's low word before the first NRML writes R0, a byte of RW4.
constexpr const char* kModul[] = {
    "PUSHW (RW2, RW3, RW6, RW7)", "MOVW RW6, RW4", "NRML A, R0", "MOVL RL1, A", "MOV R1, R0", "MOVW A, RW5",
    "MOVW A, RW6", "NRML A, R0", "MOVL RL3, A", "MOV A, R0", "SUB A, R1", "BN L3", "ADD A, #1", "MOV R2, A",
    "MOV R0, #1", "L1:", "MOVL A, RL1", "SUBL A, RL3", "BC L2", "MOVL RL1, A", "L2:", "MOVL A, RL3", "LSRL A, R0",
    "MOVL RL3, A", "DBNZ R2, L1", "L3:", "MOVL A, RL1", "MOV R0, R1", "LSRL A, R0", "POPW (RW2, RW3, RW6, RW7)",
    "RETP",
};
// Mask 20 hex is the S flag of PS: when it is set the system stack is in use and SSB is returned,
// else USB.
constexpr const char* kLoadspb[] = {
    "PUSHW PS", "POPW A", "AND A, #H'20", "BNE L1", "MOV A, USB", "RETP", "L1:", "MOV A, SSB", "RETP",
};
// The count is tested before the loop because DWBNZ decrements first: 0 would wrap and copy 65536
// bytes. The destination is reloaded at the end as the result.
constexpr const char* kMemcpyff[] = {
    "LINK #0", "PUSHW (RW0-RW2)", "MOVW RW2, @RW3+14", "BEQ L2", "MOVL A, @RW3+6", "MOVL RL0, A", "MOVL A, @RW3+10",
    "MOVL RL2, A", "L1:", "MOV A, @RL2+0", "MOV @RL0+0, A", "INCL RL0", "INCL RL2", "DWBNZ RW2, L1", "L2:",
    "POPW (RW0-RW2)", "MOVL A, @RW3+6", "UNLINK", "RETP",
};

// The label count must reach the highest digit used in the steps, since the label counter advances
// by it. Labels have one digit, so a body has at most nine.
struct Body {
  int number;
  const char* name;
  int labels;
  std::span<const char* const> steps;
  bool tab_line;  // one line holding only a tab after the body
};

constexpr Body kBodies[] = {
    {1, "DIVW", 3, kDivw, false},    {2, "MODW", 3, kModw, false},   {3, "MULL", 3, kMull, false},
    {4, "DIVL", 9, kDivl, false},    {5, "MODL", 6, kModl, false},   {6, "MULUL", 0, kMulul, false},
    {7, "DIVUL", 5, kDivul, false},  {8, "MODUL", 3, kModul, false}, {39, "LOADSPB", 1, kLoadspb, false},
    {40, "MEMCPYFF", 2, kMemcpyff, true},
};

constexpr int kMemcpyFirst = 40, kMemcpyLast = 44;

const Body* body_of(int number) {
  // The five numbers share one body: 43 finds the entry for 40.
  if (number >= kMemcpyFirst && number <= kMemcpyLast) number = kMemcpyFirst;
  for (const Body& b : kBodies)
    if (b.number == number) return &b;
  return nullptr;
}

// "Ln" as a whole word stands for the routine's label n.
bool label_at(std::string_view s, size_t i) {
  // The neighbours are checked so that the L2 inside RL2 is not taken for a label.
  return s[i] == 'L' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
         (i + 2 == s.size() || !std::isalnum(static_cast<unsigned char>(s[i + 2]))) &&
         (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])));
}

std::string with_labels(std::string_view operands, long base) {
  std::string out;
  for (size_t i = 0; i < operands.size(); ++i) {
    if (label_at(operands, i)) {
      // With base 20, the operands "R1, L3" become "R1, L_23".
      out += "L_" + std::to_string(base + (operands[i + 1] - '0'));
      ++i;
    } else {
      out += operands[i];
    }
  }
  return out;
}

// The procedure the per-procedure steps handled last: the last one in
// post-order.
const PudRec* last_procedure(const CcRun& run) {
  const PudRec* last = nullptr;
  for (const PudRec* p = next_procedure(run.co.unit, 1, nullptr); p; p = next_procedure(run.co.unit, 1, p)) last = p;
  return last;
}

}  // namespace

bool s_library_has_body(int number) { return body_of(number) != nullptr; }

void s_library_body(CcRun& run, int number) {
  const Body* b = body_of(number);
  if (!b) return;
  const PudRec* proc = last_procedure(run);
  const bool near_model = run.opt.model == 'S' || run.opt.model == 'C';
  // Without any procedure the far section is chosen, whatever the model.
  const bool near = near_model && proc && proc->call_kind != 2;
  s_section(run, near ? kSecCode : kSecFarCode, nullptr, b->number == kMemcpyFirst ? nullptr : proc);
  const long base = run.co.names.label_counter;
  // Reserves the body's numbers so that later labels cannot repeat them: from 20, DIVW takes L_21
  // to L_23 and leaves 23.
  run.co.names.label_counter += b->labels;
  s_put_line(run, "%s:", b->name);
  for (const char* step : b->steps) {
    const std::string_view s(step);
    if (s.size() >= 2 && s.back() == ':' && label_at(s, 0)) {
      s_put_line(run, "L_%ld:", base + (s[1] - '0'));
      continue;
    }
    const size_t space = s.find(' ');
    const std::string mnemonic(s.substr(0, space));
    if (space == std::string_view::npos) {
      s_put(run, mnemonic.c_str());
    } else {
      const std::string operands = with_labels(s.substr(space + 1), base);
      s_put(run, mnemonic.c_str(), "%s", operands.c_str());
    }
  }
  if (b->tab_line) s_put_line(run, "\t");
}

}  // namespace cc
