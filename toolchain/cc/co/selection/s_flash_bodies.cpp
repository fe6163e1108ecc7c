// The integer routines a FLASH chip's code carries in its own file: their
// fixed bodies, written once per file for every routine the code calls, in
// place of the external declaration.
#include "toolchain/cc/co/selection/s_flash_bodies.h"

#include <cstring>
#include <string>
#include <string_view>

#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The byte moves of MEMCPYFF go through @RL2+0 and @RL0+0: a long
// register indirect takes a displacement, and the assembler refuses the
// form without one.
// A body line is "MNEMONIC OPERANDS" or "$n:" (the routine's label n); in
// operands "$n" names that label. The label texts are only known when the
// body is written: each body takes its own range of the code labels.
struct FlashBody {
  const char* name;
  int labels;
  std::initializer_list<const char*> lines;
};

const FlashBody kBodies[] = {
    {"DIVW", 3,
     {"MOVW RW4, A", "BP $1", "NEGW A", "$1:", "MOVW RW5, A", "SWAPW", "XORW RW4, A", "CMPW A, #0", "BP $2",
      "NEGW A", "$2:", "ZEXTW", "DIVUW A, RW5", "MOVW RW4, RW4", "BP $3", "NEGW A", "$3:", "RETP"}},
    {"MODW", 3,
     {"MOVW RW4, A", "BP $1", "NEGW RW4", "$1:", "SWAPW", "MOVW RW5, A", "CMPW A, #0", "BP $2", "NEGW A", "$2:",
      "ZEXTW", "DIVUW A, RW4", "MOVW A, RW4", "MOVW RW5, RW5", "BP $3", "NEGW A", "$3:", "RETP"}},
    {"MULL", 3,
     {"PUSHW (RW6, RW7)", "MOVL RL3, A", "BP $1", "NOTW RW6", "NOTW RW7", "INCL RL3", "$1:", "SWAPW",
      "XORW A, RW5", "XCHW A, RW7", "MOVW RW5, RW5", "BP $2", "NOTW RW4", "NOTW RW5", "INCL RL2", "$2:",
      "MULUW A, RW4", "XCHW A, RW5", "MULUW A, RW6", "ADDW RW5, A", "MOVW A, RW6", "MULUW A, RW4",
      "MOVW RW7, RW7", "BP $3", "MOVW RW4, A", "SWAPW", "ADDW RW5, A", "MOVN A, #0", "MOVN A, #0",
      "SUBL A, RL2", "POPW (RW6, RW7)", "RETP", "$3:", "MOVW RW4, #0", "ADDL A, RL2", "POPW (RW6, RW7)",
      "RETP"}},
    {"DIVL", 9,
     {"PUSHW (RW0-RW3, RW6, RW7)", "MOVW RW6, RW4", "MOVW RW7, RW5", "BP $1", "NOTW RW7", "NOTW RW6",
      "INCL RL3", "$1:", "MOVL RL1, A", "BP $2", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL1", "$2:",
      "MOVW RW7, RW7", "BZ $9", "NRML A, R0", "MOVL RL0, A", "MOV R1, R0", "MOVW A, RW3", "XORW RW5, A",
      "MOVL A, RL3", "NRML A, R0", "MOVL RL3, A", "MOVN A, #0", "MOVW RW2, A", "MOVW RW3, A", "MOV A, R0",
      "SUB A, R1", "BN $6", "ADD A, #1", "MOV R1, A", "MOV R0, #1", "JMP $4", "$3:", "MOVL A, RL1",
      "ADDL A, RL1", "MOVL RL1, A", "$4:", "MOVL A, RL0", "SUBL A, RL3", "BC $5", "INCW RW2", "MOVL RL0, A",
      "$5:", "MOVL A, RL3", "LSRL A, R0", "MOVL RL3, A", "DBNZ R1, $3", "$6:", "MOVW A, RW5", "BP $8",
      "MOVN A, #0", "MOVN A, #0", "SUBL A, RL1", "$7:", "POPW (RW0-RW3, RW6, RW7)", "RETP", "$8:",
      "MOVL A, RL1", "JMP $7", "$9:", "PUSHW A", "XCHW A, RW3", "XORW RW5, A", "ANDW A, #0", "SWAPW",
      "MOVW RW3, RW6", "DIVUW A, RW3", "XCHW A, RW3", "POPW A", "DIVUW A, RW6", "MOVW RW2, A", "JMP $6"}},
    {"MODL", 6,
     {"PUSHW (RW2, RW3, RW6, RW7)", "MOVW RW6, RW4", "MOVW RW7, RW5", "BP $1", "NOTW RW7", "NOTW RW6",
      "INCL RL3", "$1:", "MOVL RL2, A", "BP $2", "MOVN A, #0", "MOVN A, #0", "SUBL A, RL2", "$2:",
      "NRML A, R0", "MOVL RL1, A", "MOV R1, R0", "MOVL A, RL3", "NRML A, R0", "MOVL RL3, A", "MOV A, R0",
      "SUB A, R1", "BN $5", "ADD A, #1", "MOV R2, A", "MOV R0, #1", "$3:", "MOVL A, RL1", "SUBL A, RL3",
      "BC $4", "MOVL RL1, A", "$4:", "MOVL A, RL3", "LSRL A, R0", "MOVL RL3, A", "DBNZ R2, $3", "$5:",
      "MOVL A, RL1", "MOV R0, R1", "LSRL A, R0", "MOV R3, R3", "BP $6", "MOVL RL1, A", "MOVN A, #0",
      "MOVN A, #0", "SUBL A, RL1", "$6:", "POPW (RW2, RW3, RW6, RW7)", "RETP"}},
    {"MULUL", 0,
     {"PUSHW (RW6, RW7)", "MOVL RL3, A", "MULUW A, RW5", "MOVW RW5, A", "MOVW A, RW7", "MULUW A, RW4",
      "ADDW RW5, A", "MOVW A, RW6", "MULUW A, RW4", "MOVW RW4, #0", "ADDL A, RL2", "POPW (RW6, RW7)", "RETP"}},
    {"DIVUL", 5,
     {"MOVW RW5, RW5", "BZ $5", "PUSHW (RW0-RW3, RW6, RW7)", "MOVW RW6, RW4", "NRML A, R0", "MOVL RL0, A",
      "MOV R1, R0", "MOVW A, RW5", "MOVW A, RW6", "NRML A, R0", "MOVL RL3, A", "MOVN A, #0", "MOVW RW2, A",
      "MOVW RW3, A", "MOV A, R0", "SUB A, R1", "BN $4", "ADD A, #1", "MOV R1, A", "MOV R0, #1", "JMP $2",
      "$1:", "MOVL A, RL1", "ADDL A, RL1", "MOVL RL1, A", "$2:", "MOVL A, RL0", "SUBL A, RL3", "BC $3",
      "INCW RW2", "MOVL RL0, A", "$3:", "MOVL A, RL3", "LSRL A, R0", "MOVL RL3, A", "DBNZ R1, $1", "$4:",
      "MOVL A, RL1", "POPW (RW0-RW3, RW6, RW7)", "RETP", "$5:", "PUSHW A", "ANDW A, #0", "SWAPW",
      "MOVW RW5, RW4", "DIVUW A, RW4", "XCHW A, RW4", "POPW A", "DIVUW A, RW5", "MOVW A, RW4", "SWAPW",
      "RETP"}},
    {"MODUL", 3,
     {"PUSHW (RW2, RW3, RW6, RW7)", "MOVW RW6, RW4", "NRML A, R0", "MOVL RL1, A", "MOV R1, R0", "MOVW A, RW5",
      "MOVW A, RW6", "NRML A, R0", "MOVL RL3, A", "MOV A, R0", "SUB A, R1", "BN $3", "ADD A, #1", "MOV R2, A",
      "MOV R0, #1", "$1:", "MOVL A, RL1", "SUBL A, RL3", "BC $2", "MOVL RL1, A", "$2:", "MOVL A, RL3",
      "LSRL A, R0", "MOVL RL3, A", "DBNZ R2, $1", "$3:", "MOVL A, RL1", "MOV R0, R1", "LSRL A, R0",
      "POPW (RW2, RW3, RW6, RW7)", "RETP"}},
    {"LOADSPB", 1,
     {"PUSHW PS", "POPW A", "AND A, #H'20", "BNE $1", "MOV A, USB", "RETP", "$1:", "MOV A, SSB", "RETP"}},
    {"MEMCPYFF", 2,
     {"LINK #0", "PUSHW (RW0-RW2)", "MOVW RW2, @RW3+14", "BEQ $2", "MOVL A, @RW3+6", "MOVL RL0, A",
      "MOVL A, @RW3+10", "MOVL RL2, A", "$1:", "MOV A, @RL2+0", "MOV @RL0+0, A", "INCL RL0", "INCL RL2",
      "DWBNZ RW2, $1", "$2:", "POPW (RW0-RW2)", "MOVL A, @RW3+6", "UNLINK", "RETP"}},
};

// "$n" becomes "L_" and the label's number.
std::string with_labels(std::string_view text, long base) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      out += "L_" + std::to_string(base + (text[i + 1] - '0'));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

const FlashBody* flash_body(std::string_view name) {
  for (const FlashBody& b : kBodies)
    if (name == b.name) return &b;
  return nullptr;
}

}  // namespace

bool s_flash_routine(std::string_view name) { return flash_body(name) != nullptr; }

void s_flash_body(CcRun& run, std::string_view name, const PudRec* last_proc) {
  const FlashBody* body = flash_body(name);
  if (!body) return;
  const bool near_code = (run.opt.model == 'S' || run.opt.model == 'C') && last_proc && last_proc->call_kind != 2;
  const bool memcpy = name == "MEMCPYFF";
  s_section(run, near_code ? kSecCode : kSecFarCode, nullptr, memcpy ? nullptr : last_proc);
  const long base = run.co.names.label_counter;
  run.co.names.label_counter += body->labels;
  s_put_line(run, "%s:", body->name);
  for (const char* line : body->lines) {
    const std::string_view text(line);
    if (text.front() == '$') {
      s_put_line(run, "%s", with_labels(text, base).c_str());
      continue;
    }
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) {
      s_put(run, line);
      continue;
    }
    const std::string mnemonic(text.substr(0, space));
    s_put(run, mnemonic.c_str(), "%s", with_labels(text.substr(space + 1), base).c_str());
  }
  if (memcpy) s_put_line(run, "\t");
}

}  // namespace cc
