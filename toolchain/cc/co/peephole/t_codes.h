// The machine instruction codes as the peephole rules name them, and the
// pairing of short and long branches: the "16" branches are the long
// forms, a short conditional branch's long form 17 codes higher,
// BBC16/BBS16 2 higher than BBC/BBS.
#pragma once

#include <cstdint>

#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"

namespace cc {

// The code generators' names for them: Ins::kMovw is Insn::kMovw.
using Ins = Insn;

static_assert(Ins::kDataH == kMdFirstInstruction && Ins::kModuw == kMdLastInstruction);
static_assert(Ins::kMovea == kInsMovea && Ins::kMovl == kInsMovl && Ins::kMovw == kInsMovw);
static_assert(Ins::kBeq16 == Ins::kBeq + 17 && Ins::kBv16 == Ins::kBv + 17 && Ins::kBbs16 == Ins::kBbs + 2);

// The long form of a short branch and back; the code itself for any
// other.
constexpr int32_t t_long_branch(int32_t code) {
  if (code == Ins::kBbc || code == Ins::kBbs) return code + 2;
  return code >= Ins::kBc && code <= Ins::kBv ? code + 17 : code;
}
constexpr int32_t t_short_branch(int32_t code) {
  if (code == Ins::kBbc16 || code == Ins::kBbs16) return code - 2;
  return code >= Ins::kBc16 && code <= Ins::kBv16 ? code - 17 : code;
}
constexpr bool t_is_long_branch(int32_t code) {
  return code == Ins::kBbc16 || code == Ins::kBbs16 || (code >= Ins::kBc16 && code <= Ins::kBv16);
}

}  // namespace cc
