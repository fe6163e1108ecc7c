// The registry of known differences: the reviewed list of the ways two
// simulators may differ in a step, each with where the difference comes
// from, the targets it concerns and what it allows. A step whose every
// difference some entry allows is explained; the comparison then takes
// the first side's state into the second and goes on.
//
// The file holds blocks of "key: value" lines, each block opened by its
// name in brackets; '#' starts a comment line:
//
//   [name]
//   from: where the difference is described
//   targets: Wd513s1 Wv513f2      the entry applies when a side is one of them
//   between: Wv513f3 Wd513s1      ... and only between these two
//   opcodes: 04-07 10 11          the instruction's bytes after its prefixes,
//                                 a byte, a range or ?? each; several
//                                 patterns separated by commas; -- for
//                                 none (no byte after them could be read)
//   prefixed: yes                 only behind at least one prefix
//   prefix: 10 | 04-07            only behind one of these prefix bytes
//   fields: PS/0080 A             registers that may differ (in the bits of
//                                 the mask, every bit without one; all:
//                                 every register)
//   memory: 80 | any              memory bytes that may differ (in these bits)
//   memory-at: 000180-00037F      ... only at these addresses
//   code-at: 000180-00037F        only an instruction at these addresses
//   fault: one | both             one side stopped on a fault / both did,
//                                 at the same instruction
//   fault-at: 000000-0000BF       a one-sided fault only at these stop
//                                 addresses
//   undefined: yes                only an undefined code (what the
//                                 disassembler shows as ???)
//   steps: prefixes               the interpretive side's own steps over
//                                 prefixes
//   stop: N                       a side's step that ended with cause N
//                                 counts as one that ran; its state is
//                                 compared all the same
//   after: faulted                the step after one that faulted on both
//                                 sides; opcodes:, prefixed: and prefix:
//                                 match the chain that faulted: any
//                                 instruction in it after its prefixes
//   operands: non-decimal         only when the low byte of AL or of AH
//                                 held a digit above 9 before the step
//   operands: own-pointer         only when an @RW0+ to @RW3+ operand of
//                                 the groups 0x70-0x7F lay on the pointer
//                                 register's own bytes in the current bank
//   operands: over-count          only when the elements a block move or
//                                 fill writes (0x6E map) hold the bytes of
//                                 RW0, its count, in the current bank
//   operands: past-the-end        only when the instruction's bytes run
//                                 past those that could be read
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/simdiff/side.h"

namespace simdiff {

struct BytePattern {
  uint8_t low = 0, high = 0xFF;
  bool matches(uint8_t b) const { return b >= low && b <= high; }
};

struct KnownDifference {
  std::string name;
  std::string from;
  std::vector<std::string> targets;
  std::vector<std::string> between;  // empty: any other side
  std::vector<std::vector<BytePattern>> opcodes;  // empty: every instruction
  bool prefixed_only = false;
  std::vector<BytePattern> prefix_bytes;  // empty: any
  std::array<uint32_t, kFieldCount> field_mask{};
  uint8_t memory_mask = 0;
  bool one_sided_fault = false;
  bool both_fault = false;
  bool prefix_steps = false;
  int32_t stop_cause = -1;
  bool undefined_only = false;
  bool after_fault = false;
  bool non_decimal_operands = false;
  bool operand_on_own_pointer = false;
  bool writes_over_count = false;
  bool past_the_end = false;
  std::vector<std::pair<uint32_t, uint32_t>> fault_at;
  std::vector<std::pair<uint32_t, uint32_t>> memory_at;  // empty: anywhere
  std::vector<std::pair<uint32_t, uint32_t>> code_at;    // empty: anywhere
  int line = 0;
  mutable bool used = false;

  bool applies_to(const std::string& first, const std::string& second) const;
  // The instruction as fetched: its prefix chain, then its bytes.
  bool matches(const uint8_t* chain, size_t prefixes, const uint8_t* bytes, size_t n) const;
  // The bits of the memory byte at address that the entry allows to differ.
  uint8_t memory_allowed(uint32_t address) const;
  // Whether the entry allows its differences at every step, whatever
  // the instruction and however it ended (the PS bit 7 entries).
  bool every_step() const;
};

// Reads the registry; false with "FILE:LINE: why" on the first error.
bool read_known_differences(const std::string& path, std::vector<KnownDifference>& out, std::string& error);

}  // namespace simdiff
