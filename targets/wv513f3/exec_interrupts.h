// The software interrupts INT9, INT #vct8, INT addr16 and INTP addr24,
// and RETI, over the interrupt frame: six words on SSB:SSP whatever S is,
// pushed AH, AL, DPR:ADB, DTB:return bank, return offset, PS, so that
// they lie in memory PS first. None writes a flag of its own or reads a
// general register: each is one routine for all four words.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_context.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::software_interrupts {

// The frame of an entry whose return address is bank << 16 | offset, each
// word written by SimWriteWordAt after SSP went down by 2; PS as it is
// before the entry changes S and I. Answers the writes' extra cycles.
inline uint32_t push_frame(Machine* m, uint32_t return_address) {
  Cpu& c = m->cpu;
  const uint16_t frame[] = {
      static_cast<uint16_t>(ah(c)),
      static_cast<uint16_t>(al(c)),
      static_cast<uint16_t>(c.dpr << 8 | c.adb),
      static_cast<uint16_t>(c.dtb << 8 | (return_address >> 16 & 0xFF)),
      static_cast<uint16_t>(return_address),
      compose_ps(c),
  };
  uint32_t extra = 0;
  for (const uint16_t w : frame) {
    c.ssp = static_cast<uint16_t>(c.ssp - 2);
    extra += SimWriteWordAt(*m, c.ssb, c.ssp, &w);
  }
  return extra;
}

// Where a software interrupt goes. The fixed vectors are read through the
// entry's long vector routine, and their read's extra cycles go straight
// into the cycle counter: INT9's before the transfer, INT #vct8's after
// it, so that they are or are not in its branch record's cycles. INT
// addr16 and INTP addr24 go to the target the pre-decoder resolved.
enum class Target : uint8_t { kVectorCountedFirst, kVectorCountedAfter, kResolved };

template <Target T>
struct SoftwareInterrupt {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const uint32_t pushed = push_frame(m, e->immediate);
    SimUseSystemStack(*m);
    m->cpu.i = 0;
    if constexpr (T == Target::kResolved) {
      far_branch_to(m, e);
    } else {
      const OperandResult r = e->access.routine(m, e, 0);
      const auto vector = static_cast<uint32_t>(r.value);
      const auto read = static_cast<uint32_t>(r.wait);
      if constexpr (T == Target::kVectorCountedFirst) m->run.cycles += read;
      jump_to(m, vector & kAddressMask);
      if constexpr (T == Target::kVectorCountedAfter) m->run.cycles += read;
    }
    return static_cast<uint32_t>(e->cycles) + pushed;
  }
};

// RETI: the frame read back from SSB:SSP by SimReadWord, SSP going up by
// 2 after each word, whatever S the popped PS selects. PS first (flags,
// the stack by S, RP's register bank, ILM), then the return offset and
// DTB with the return bank, the transfer, and only then DPR:ADB, AL and
// AH, so that a return into a bank without memory leaves those as they
// were.
template <context::RpCycles K>
struct ReturnFromInterruptTimed {
  static uint16_t pop(Machine* m, uint32_t& extra) {
    Cpu& c = m->cpu;
    uint16_t w = 0;
    extra += SimReadWord(*m, c.ssb, c.ssp, &w);
    c.ssp = static_cast<uint16_t>(c.ssp + 2);
    return w;
  }

  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    const uint32_t old_rp = c.rp;
    uint32_t extra = 0;
    write_ps(*m, pop(m, extra));
    const uint16_t offset = pop(m, extra);
    const uint16_t banks = pop(m, extra);
    c.dtb = static_cast<uint8_t>(banks >> 8);
    // The transfer refreshes DTB's bank pair with PCB's.
    jump_to(m, uint32_t{banks & 0xFFu} << 16 | offset);
    const uint16_t dpr_adb = pop(m, extra);
    c.dpr = static_cast<uint8_t>(dpr_adb >> 8);
    c.adb = static_cast<uint8_t>(dpr_adb);
    refresh_bank_cache(*m);
    set_al(c, pop(m, extra));
    c.a = uint32_t{pop(m, extra)} << 16 | al(c);
    return static_cast<uint32_t>(e->cycles) + extra + K.after(old_rp, c.rp);
  }
};
using ReturnFromInterrupt = ReturnFromInterruptTimed<context::kContextLoadCycles>;

}  // namespace wv513f3::software_interrupts
