// The generated corpora: seeded machine states, the single-instruction
// corpus (every (map, byte) under every prefix from one state) and the
// random instruction streams.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/simdiff/lockstep.h"
#include "tools/simdiff/side.h"

namespace simdiff {

// The memory every corpus maps: the I/O bytes 0x01-0xAE (below the
// interrupt control registers), bank 0 from 0x100 to 0x38F (the register
// block the fast cores map by themselves) and from 0x500 to 0x8FF (data,
// both stacks), around the first core's TBR image at 0x39A and its
// software reset byte at 0x40C; the code at 0xFF0000-0xFF07FF and
// the vector area at 0xFFFC00-0xFFFFFF, whose entries all lead to 0xFF0700.
inline constexpr uint32_t kIoStart = 0x000001, kIoEnd = 0x0000AE;
inline constexpr uint32_t kDataStart = 0x000100, kDataEnd = 0x00038F;
inline constexpr uint32_t kHighStart = 0x000500, kHighEnd = 0x0008FF;
inline constexpr uint32_t kCodeStart = 0xFF0000, kCodeEnd = 0xFF07FF;
inline constexpr uint32_t kVectorStart = 0xFFFC00, kVectorEnd = 0xFFFFFF;
inline constexpr uint32_t kHandler = 0xFF0700;
inline constexpr uint32_t kInstructionAt = 0xFF0100;

std::vector<Area> corpus_areas(bool code_writable);

// A seeded state: the registers and the bytes of every area.
struct State {
  Registers registers;
  std::vector<uint8_t> io, data, high, code, vectors;
};
State seeded_state(uint32_t seed);
bool write_state(Side& s, const State& st);

// Runs the single-instruction corpus from state seed; the first
// unexplained difference ends it.
Outcome run_single(Lockstep& ls, Side& a, Side& b, uint32_t seed, std::string& report, uint64_t& instructions);

// Runs count instructions of a random stream (seed) over the code area,
// in runs of 4096 from states seeded anew; after a fault both go on at
// the next address the stream draws.
Outcome run_random(Lockstep& ls, Side& a, Side& b, uint32_t seed, uint64_t count, std::string& report);

// The same stream on one side alone, compared with nothing (the rate at
// which a target runs it by itself); the steps that faulted.
uint64_t run_alone(Side& s, uint32_t seed, uint64_t count);

}  // namespace simdiff
