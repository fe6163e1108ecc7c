// The instructions that act on the processor state rather than on data:
// NOP, the loads of RP, ILM and CCR from an immediate, and JCTX @A, which
// loads a whole saved context and goes on there. None has a flag result
// or reads a general register, so each is one routine for all four words;
// MOV ILM, AND CCR and OR CCR also run inside a prefix chain.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::context {

// The cycles an instruction that loads RP adds, by whether RP changed:
// the first core's MOV RP and POPW PS, and JCTX and RETI, which load a
// whole context. The second core's add nothing (kNoRpCycles): their
// records carry their counts.
struct RpCycles {
  uint32_t same;
  uint32_t changed;
  constexpr uint32_t after(uint32_t old_rp, uint32_t new_rp) const { return old_rp == new_rp ? same : changed; }
};
inline constexpr RpCycles kRpLoadCycles{4, 19};
inline constexpr RpCycles kContextLoadCycles{6, 23};
inline constexpr RpCycles kNoRpCycles{0, 0};

struct Nop {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// MOV RP,#imm8: the register bank the next instruction sees is the new one.
template <RpCycles K>
struct LoadRpTimed {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t old = c.rp;
    c.rp = e->immediate & 0x1F;
    refresh_register_bank(*m);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + K.after(old, c.rp);
  }
};
using LoadRp = LoadRpTimed<kRpLoadCycles>;

struct LoadIlm {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    m->cpu.ilm = e->immediate & 7;
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

enum class CcrOp : uint8_t { kAnd, kOr };

// AND CCR,#imm8 and OR CCR,#imm8 through SimSetCcr, so that a change of S
// switches the stack: AND can only leave the system stack, OR only enter
// it.
template <CcrOp Op>
struct CombineCcr {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const uint32_t ccr = compose_ps(m->cpu) & 0xFF;
    SimSetCcr(*m, Op == CcrOp::kAnd ? ccr & e->immediate : ccr | e->immediate);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles);
  }
};

// JCTX @A: the six words of an interrupt frame as it lies in memory (PS,
// PC, DTB:PCB, DPR:ADB, AL, AH) read upwards from AL through the entry's
// @A routine, AL stepping by 2 after each of the first five. The first
// core loads DPR as soon as its word is read (dpr_as_read), the second
// only with the rest: after a refused read of the AL or AH word DPR is
// the new one on the first core and the old one on the second.
// Then A, PS (the stack switched by S, RP's register bank), DTB and ADB,
// and the transfer to PCB:PC. SSP stays where it is.
struct ContextLoad {
  RpCycles cycles;
  bool dpr_as_read;
};

template <ContextLoad K>
struct SwitchContextTimed {
  static constexpr int kWords = 6;
  static constexpr int kDprAdbWord = 3;

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t old_rp = c.rp;
    uint16_t w[kWords];
    uint32_t extra = 0;
    for (int i = 0; i < kWords; ++i) {
      const OperandResult r = e->access.routine(m, e, 0);
      w[i] = static_cast<uint16_t>(r.value);
      extra += static_cast<uint32_t>(r.wait);
      if (K.dpr_as_read && i == kDprAdbWord) c.dpr = static_cast<uint8_t>(w[kDprAdbWord] >> 8);
      if (i + 1 < kWords) set_al(c, al(c) + 2);
    }
    if constexpr (!K.dpr_as_read) c.dpr = static_cast<uint8_t>(w[kDprAdbWord] >> 8);
    c.a = uint32_t{w[5]} << 16 | w[4];
    write_ps(*m, w[0]);
    c.dtb = static_cast<uint8_t>(w[2] >> 8);
    c.adb = static_cast<uint8_t>(w[kDprAdbWord]);
    // The transfer refreshes the bank pairs of DTB and ADB with PCB's.
    jump_to(m, uint32_t{w[2] & 0xFFu} << 16 | w[1]);
    return static_cast<uint32_t>(e->cycles) + extra + K.cycles.after(old_rp, c.rp);
  }
};
using SwitchContext = SwitchContextTimed<ContextLoad{kContextLoadCycles, true}>;

}  // namespace wv513f3::context
