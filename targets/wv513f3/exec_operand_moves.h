// The moves of the operand maps that the one-byte map's shapes
// (exec_moves.h) do not cover: a value from one place into another with
// the move rule's flags or none (maps 13-17), exchanges (maps 6, 7, 18,
// 19) and the effective-address loads of MOVEA (maps 5 and 13).
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

enum class MoveFlags : uint8_t { kNone, kMoveRule };

// From's value into To: MOV and MOVW between a register and an operand,
// N and Z of the value once it is stored; MOVEA RWi, no flag. A store to
// memory writes the register's value as it was read.
template <int Width, class From, class To, MoveFlags Flags>
struct Transfer {
  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t v = From::read(m, e, extra) & WidthBits<Width>::mask;
    To::write(m, e, v, extra);
    if constexpr (Flags == MoveFlags::kMoveRule) store_move_flags<NoFlags>(m->cpu, sign_rule<Width>(v));
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// XCH and XCHW: First's value is taken, Second's read (a post-increment
// steps here), First's written to Second (back where the read was), and
// only then Second's into First; a refused write leaves First as it was.
// No flag.
template <int Width, class First, class Second>
struct Exchange {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    constexpr uint32_t mask = WidthBits<Width>::mask;
    uint32_t extra = 0;
    const uint32_t v = First::read(m, e, extra) & mask;
    const uint32_t t = Second::read(m, e, extra) & mask;
    Second::write(m, e, v, extra);
    First::write(m, e, t, extra);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

// MOVEA A: AH = AL, then AL = the low 16 bits of the address (a word
// register's offset in bank 0, or the operand's effective address with
// the form's register step). No flag.
template <class Address>
struct LoadAddressA {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    Cpu& c = m->cpu;
    uint32_t extra = 0;
    copy_al_to_ah(c);
    set_al(c, Address::read(m, e, extra) & 0xFFFF);
    fall_through(m, e);
    return static_cast<uint32_t>(e->cycles) + extra;
  }
};

}  // namespace wv513f3::operands
