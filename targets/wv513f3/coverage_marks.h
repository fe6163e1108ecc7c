// Coverage as the debugger exchanges it, made from the cells' marks: the
// code of an address (C = X | D), the packed executed flags, clearing,
// writing and counting. Ranges are masked to 24 bits; start <= end.
#pragma once

#include <cstdint>
#include <vector>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// Coverage codes: the execution part X, the data part D.
inline constexpr uint32_t kCoverageExecuted = 4;
inline constexpr uint32_t kCoverageRead = 1, kCoverageWritten = 2;

// An executed mark written on a byte outside a code area.
inline constexpr int32_t kSimOutsideCode = static_cast<int32_t>(0x80000031);

// The code of a mapped address: X from the instruction that covers it (the
// walk back to a decoded entry), D from its own marks.
uint32_t coverage_code(const Machine& m, uint32_t address);

// The codes of a range; false at an unmapped byte or a missing bank.
bool coverage_codes(const Machine& m, uint32_t start, uint32_t end, std::vector<uint8_t>& codes);

// The executed flags of a range packed two addresses to a byte (0x10 the
// even one, 0x01 the odd one); 0 or kSimUnmapped.
int32_t read_coverage(const Machine& m, uint32_t start, uint32_t end, uint8_t* packed);

// The executed addresses of the range widened to whole groups of 8.
int32_t count_coverage(const Machine& m, uint32_t start, uint32_t end, int32_t* count);

// Marks cleared and the instructions over the range invalidated, in
// chunks that never cross a bank; kSimUnmapped at a missing bank.
int32_t clear_coverage(Machine& m, uint32_t start, uint32_t end);

// Marks set to the packed executed flags alone; kSimUnmapped at an
// unmapped byte, kSimOutsideCode for an executed flag outside code.
int32_t write_coverage(Machine& m, uint32_t start, uint32_t end, const uint8_t* packed);

}  // namespace wv513f3
