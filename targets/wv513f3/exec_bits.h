// The bit instructions of map 1 (after 0x6C): one bit of a byte in
// memory, read and written through the operand routines the pre-decoder
// chose, with bit_mask the bit (its complement for CLRB). No instruction
// here touches a general register, so CMR changes nothing; the branch
// forms write no branch marks.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::bits {

inline uint32_t read_byte(Machine* m, DecodedInsn* e, uint32_t& extra) {
  const OperandResult r = e->access.routine(m, e, 0);
  extra += static_cast<uint32_t>(r.wait);
  return static_cast<uint32_t>(r.value) & 0xFF;
}
inline void write_byte(Machine* m, DecodedInsn* e, uint32_t v, uint32_t& extra) {
  extra += static_cast<uint32_t>(e->write_access(m, e, v & 0xFF).wait);
}

// MOVB A,bit: AH = AL, then AL = 0x00FF for a set bit, 0 for a clear one.
struct BitToA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    copy_al_to_ah(c);
    const bool set = (read_byte(m, e, extra) & e->bit_mask) != 0;
    set_al(c, set ? 0x00FF : 0);
    store_move_flags<NoFlags>(c, {set ? 0u : 1u, set ? 1u : 0u});
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// MOVB bit,A: the bit set when AL's low byte is not 0. The flags come
// from that byte and are written before the byte is, so that a refused
// write leaves them changed.
struct AToBit {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    uint32_t v = read_byte(m, e, extra);
    const uint32_t low = c.a & 0xFF;
    v = low ? v | e->bit_mask : v & ~uint32_t{e->bit_mask};
    store_move_flags<NoFlags>(c, sign_rule<8>(low));
    write_byte(m, e, v, extra);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

enum class Change : uint8_t { kClear, kSet };

// CLRB and SETB: the other bits as read; no flag.
template <Change C>
struct ChangeBit {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t v = read_byte(m, e, extra);
    write_byte(m, e, C == Change::kSet ? v | e->bit_mask : v & e->bit_mask, extra);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// BBC (taken on a clear bit) and BBS (on a set bit): Z = 1 for a clear
// bit either way, written before the branch record.
template <bool TakenWhenSet>
struct BitBranch {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const bool set = (read_byte(m, e, extra) & e->bit_mask) != 0;
    if constexpr (!NoFlags) m->cpu.set_z(set ? 0 : 1);
    if (set == TakenWhenSet) {
      branch_to(m, e->target_cell);
      return static_cast<uint32_t>(e->cycles) + extra;
    }
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles_not_taken) + extra;
  }
};

// WBTS and WBTC: the instruction stays current until the bit has the
// awaited state; every pass reads the byte again (its hooks with it) and
// lets the run loop advance the events, which may change it.
template <bool AwaitSet>
struct WaitForBit {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const bool set = (read_byte(m, e, extra) & e->bit_mask) != 0;
    if (set == AwaitSet) fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// SBBS: a set bit branches with Z = 0, a clear one is set and falls
// through with Z = 1; the byte is written back either way, after the
// current cell has moved on.
struct SetBitBranch {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t v = read_byte(m, e, extra);
    const bool set = (v & e->bit_mask) != 0;
    if constexpr (!NoFlags) m->cpu.set_z(set ? 0 : 1);
    uint32_t cycles;
    if (set) {
      branch_to(m, e->target_cell);
      cycles = static_cast<uint32_t>(e->cycles);
    } else {
      fall_through(m, e);
      cycles = static_cast<uint32_t>(e->cycles_not_taken);
    }
    write_byte(m, e, v | e->bit_mask, extra);
    return cycles + extra;
  }
};

}  // namespace wv513f3::bits
