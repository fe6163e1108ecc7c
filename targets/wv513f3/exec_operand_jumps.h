// The jumps and calls through an operand: JMP and CALL @RWi / @ea within
// the program bank (map 7), JMPP and CALLP @RLi / @ea to a 24-bit address
// (map 5). None writes a flag. The extra cycles of a memory operand's read
// go straight into the cycle counter, after the branch record, and are not
// answered, so that they do not reach the event advance; the pushes'
// extra cycles are answered.
#pragma once

#include <cstdint>

#include "targets/wv513f3/exec_operand_places.h"
#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::operands {

// JMP @RWi, JMP @ea: the 16-bit target in the program bank.
template <class Target>
struct NearJump {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t target = Target::read(m, e, extra) & 0xFFFF;
    branch_to(m, &m->run.program.cells[target]);
    m->run.cycles += extra;
    return static_cast<uint32_t>(e->cycles);
  }
};

// CALL @RWi, CALL @ea: the return offset pushed, then the target read,
// so that a push into the register bank's bytes is seen.
template <class Target>
struct NearCall {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    const uint32_t pushed = push_word(m, static_cast<uint16_t>(e->immediate));
    uint32_t extra = 0;
    const uint32_t target = Target::read(m, e, extra) & 0xFFFF;
    branch_to(m, &m->run.program.cells[target]);
    m->run.cycles += extra;
    return static_cast<uint32_t>(e->cycles) + pushed;
  }
};

// JMPP @RLi, JMPP @ea: the low 24 bits of the long, entered through
// SimSetProgramCounter (a target bank without memory stops with 12, PCB
// already its bank).
template <class Target>
struct FarJump {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t extra = 0;
    const uint32_t target = Target::read(m, e, extra) & kAddressMask;
    jump_to(m, target);
    m->run.cycles += extra;
    return static_cast<uint32_t>(e->cycles);
  }
};

// CALLP @RLi, CALLP @ea: the return bank (a word whose high byte is 0),
// then the return offset pushed, then the target read: RLi, or the 24-bit
// pointer that the far-pointer read delivers.
template <class Target>
struct FarCall {
  template <bool>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    uint32_t pushed = push_word(m, static_cast<uint16_t>(e->immediate >> 16 & 0xFF));
    pushed += push_word(m, static_cast<uint16_t>(e->immediate));
    uint32_t extra = 0;
    const uint32_t target = Target::read(m, e, extra) & kAddressMask;
    jump_to(m, target);
    m->run.cycles += extra;
    return static_cast<uint32_t>(e->cycles) + pushed;
  }
};

}  // namespace wv513f3::operands
