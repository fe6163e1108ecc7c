// The moves between A, the registers, memory, immediates and SP, as
// shapes over where the value comes from and where it goes. A shape is
// one semantic executor (executor_frame.h) for every opcode of its form,
// whatever map it is in: MOV A,dir, MOV A,io and MOV A,addr16 are the
// same routine, which reads through the operand routine the pre-decoder
// chose.
#pragma once

#include <cstdint>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::moves {

// ---- Where a value comes from. read() adds an access's extra cycles to
// extra.

// An immediate calls nothing, so that a load of one may write A once.
struct Immediate {
  static constexpr bool kQuiet = true;
  static uint32_t read(Machine*, DecodedInsn* e, uint32_t&) { return e->immediate; }
};

struct ByteRegister {
  static uint32_t read(Machine* m, DecodedInsn* e, uint32_t&) {
    return registers(m).r(static_cast<uint32_t>(e->access.reg));
  }
  static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t&) {
    registers(m).set_r(static_cast<uint32_t>(e->access.reg), v);
  }
};

struct WordRegister {
  static uint32_t read(Machine* m, DecodedInsn* e, uint32_t&) {
    return registers(m).rw(static_cast<uint32_t>(e->access.reg));
  }
  static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t&) {
    registers(m).set_rw(static_cast<uint32_t>(e->access.reg), v);
  }
};

// The operand routines of the entry: access reads, write_access writes,
// each answering its extra cycles.
template <int Width>
struct Memory {
  static uint32_t read(Machine* m, DecodedInsn* e, uint32_t& extra) {
    const OperandResult r = e->access.routine(m, e, 0);
    extra += static_cast<uint32_t>(r.wait);
    return static_cast<uint32_t>(r.value) & WidthBits<Width>::mask;
  }
  static void write(Machine* m, DecodedInsn* e, uint32_t v, uint32_t& extra) {
    extra += static_cast<uint32_t>(e->write_access(m, e, v & WidthBits<Width>::mask).wait);
  }
};

// The current SP (SSP while S is 1, USP while it is 0).
struct StackPointer {
  static uint32_t read(Machine* m, DecodedInsn*, uint32_t&) { return *m->cpu.stack_pointer; }
  static void write(Machine* m, DecodedInsn*, uint32_t v, uint32_t&) {
    *m->cpu.stack_pointer = static_cast<uint16_t>(v);
  }
};

// A place whose read calls no hook and no break call-back, so that
// nothing outside the executor sees what it did before the read; a place
// says so with kQuiet.
template <class P>
concept quiet_place = requires { requires P::kQuiet; };

// ---- The shapes.

enum class Extend : uint8_t { kZeroByte, kSignByte, kWord };

// A load into A: AH = AL (before the source is read), then AL = the
// byte zero- or sign-extended, or the word; N and Z of the byte or word
// moved. A zero-extended byte still sets N from its bit 7.
template <class From, Extend X>
struct LoadA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    auto extended = [](uint32_t v) {
      if constexpr (X == Extend::kWord) return v & 0xFFFF;
      else if constexpr (X == Extend::kSignByte) return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int8_t>(v)));
      else return v & 0xFF;
    };
    uint32_t v;
    if constexpr (quiet_place<From>) {
      // Nothing can watch A during a quiet read: it may come first, so
      // that A is written once, AL shifted up into AH beside the value.
      v = From::read(m, e, extra);
      c.a <<= 16;
      set_al(c, extended(v));
    } else {
      copy_al_to_ah(c);
      v = From::read(m, e, extra);
      set_al(c, extended(v));
    }
    store_move_flags<NoFlags>(c, sign_rule<X == Extend::kWord ? 16 : 8>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// A long load: A = the 32-bit value, AH not copied from AL.
template <class From>
struct LoadLongA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    c.a = From::read(m, e, extra);
    store_move_flags<NoFlags>(c, sign_rule<32>(c.a));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// A store of AL's low byte or of AL; N and Z of what was stored, once it
// is stored.
template <int Width, class To>
struct StoreA {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    const uint32_t v = c.a & WidthBits<Width>::mask;
    To::write(m, e, v, extra);
    store_move_flags<NoFlags>(c, sign_rule<Width>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// An immediate into a register: N and Z of the immediate.
template <int Width, class To>
struct StoreImmediate {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t v = e->immediate & WidthBits<Width>::mask;
    To::write(m, e, v, extra);
    store_move_flags<NoFlags>(m->cpu, sign_rule<Width>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// An immediate into memory: the write routine stores it; no flag.
template <int Width>
struct MemoryImmediate {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    Memory<Width>::write(m, e, e->immediate & WidthBits<Width>::mask, extra);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

}  // namespace wv513f3::moves
