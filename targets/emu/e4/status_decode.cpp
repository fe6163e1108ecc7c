/*
 * Decodes a status reply into a DecodedStatus from the bytes alone. decode_status reads through
 * Reply, so a short reply gives zeros instead of a read past its end, and splits on the top bit of
 * the state byte. A running program gets only state, sub-state and event; a stopped one gets the
 * PC, cause and break number too.
 */
#include "targets/emu/e4/status_decode.h"

#include <iterator>

namespace emu::e4 {
namespace {

struct StateRow {
  uint8_t low_bits;
  int32_t state;
};
// The state byte's low four bits while the program is not stopped; any
// other value reads as 10 (executing).
inline constexpr StateRow kStates[] = {{0, 1}, {2, 6}, {3, 11}, {4, 5}, {9, 4}, {12, 0}, {13, 7}};
static_assert(std::size(kStates) == 7);
inline constexpr int32_t kExecuting = 10;
inline constexpr int32_t kStopped = 2;
inline constexpr uint8_t kStoppedBit = 0x80;
inline constexpr int32_t kSequencerDetail = 7;

struct Reply {
  const uint8_t* bytes;
  int length;
  uint8_t at(int i) const { return i >= 0 && i < length ? bytes[i] : 0; }
  uint32_t be32(int i) const {
    return uint32_t{at(i)} << 24 | uint32_t{at(i + 1)} << 16 | uint32_t{at(i + 2)} << 8 | at(i + 3);
  }
};

}  // namespace

int32_t running_state(uint8_t low_bits) {
  // The upper bits are masked off first: 0x15 becomes 5, which has no row and so reads as
  // executing.
  for (const StateRow& r : kStates)
    if (r.low_bits == (low_bits & 0x0F)) return r.state;
  return kExecuting;
}

DecodedStatus decode_status(const uint8_t* bytes, int length) {
  const Reply r{bytes, length};
  DecodedStatus s;
  // Index 0 is the reply's status byte, so the header's d[0] is index 1 here.
  const uint8_t state = r.at(1);
  if (!(state & kStoppedBit)) {
    s.state = running_state(state);
    s.after_sub_state = 1;
    s.event = r.at(8);
    return s;
  }
  s.state = kStopped;
  s.trace_effective = 0;
  s.pc = r.be32(2) & 0xFFFFFF;
  const uint32_t word = r.be32(6);
  s.cause_bits = word & 0xFFFF;
  const uint8_t flags = r.at(11), detail = r.at(12);
  if (flags & 0x01) s.cause = 13;
  // The first match wins: a word of 0x03000100 gives cause 7 with break number 3, and its lower
  // fields are not looked at.
  if (flags & 0x02) {
    s.cause = 16;
  } else if (word & 0x80000000u) {
    s.cause = 11;
  } else if (word & 0x40000000u) {
    s.cause = 8;
    s.trace_stop = true;
  } else if (word & 0x20000000u) {
    s.cause = 5;
  } else if (word & 0x10000000u) {
    s.cause = 1;
  } else if (word & 0x0F000000u) {
    s.cause = 7;
    s.break_number = static_cast<uint16_t>((word >> 24) & 0x0F);
  } else if (word & 0x00FF0000u) {
    s.cause = 6;
    s.break_number = static_cast<uint16_t>((word >> 16) & 0xFF);
  } else if (word & 0x0000FF00u) {
    s.cause = 2;
    s.break_number = static_cast<uint16_t>((word >> 8) & 0xFF);
    s.cause2 = 0;
  } else if (word & 0x000000FFu) {
    s.cause = 2;
    s.break_number = static_cast<uint16_t>(word & 0xFF);
    s.cause2 = 4;
  }
  // Placed after the chain, as detail 7 replaces the cause found above but leaves its break
  // number.
  if (detail == kSequencerDetail) s.cause = 3;
  s.event = detail;
  return s;
}

}  // namespace emu::e4
