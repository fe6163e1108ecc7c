// The machine cycles of every instruction outcome on each core kind. The
// entries run in opcode order, one per outcome (a taken and a not-taken
// branch, the results of a division), so an entry number is not an
// opcode; the handlers name their entries through these rows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wd513s1 {

inline constexpr int kCycleEntries = 516;

// The four tables, in the order the chip selects them.
enum CycleTable : uint8_t { kTable66, kTable68, kTable64, kTable70 };
inline constexpr int kCycleTableCount = 4;

struct CycleRow {
  uint16_t entry;
  std::string_view outcome;
  uint8_t cycles[kCycleTableCount];  // core kinds 66 / 68 / 64 / 70 and 80
};

// A zero stands for an instruction the kind does not have.
inline constexpr CycleRow kCycleRows[] = {
#include "targets/wd513s1/cycle_rows.inc"
};

namespace detail {

constexpr bool rows_run_in_entry_order() {
  for (size_t i = 0; i < std::size(kCycleRows); ++i)
    if (kCycleRows[i].entry != i) return false;
  return true;
}

constexpr int differing_entries() {
  int n = 0;
  for (const CycleRow& r : kCycleRows) {
    const uint8_t* c = r.cycles;
    if (c[0] != c[1] || c[0] != c[2] || c[0] != c[3]) ++n;
  }
  return n;
}

constexpr std::array<std::array<uint8_t, kCycleEntries>, kCycleTableCount> build_tables() {
  std::array<std::array<uint8_t, kCycleEntries>, kCycleTableCount> t{};
  for (const CycleRow& r : kCycleRows)
    for (int k = 0; k < kCycleTableCount; ++k) t[k][r.entry] = r.cycles[k];
  return t;
}

}  // namespace detail

static_assert(std::size(kCycleRows) == kCycleEntries);
static_assert(detail::rows_run_in_entry_order());
static_assert(detail::differing_entries() == 425, "the four tables differ in 425 entries");

inline constexpr auto kCycleTables = detail::build_tables();

// Entries the handlers name.
namespace cyc {
inline constexpr uint16_t kDivuZero = 0x25, kDivuOverflow = 0x26, kDivuDone = 0x27;
inline constexpr uint16_t kMuluShort = 0x28, kMulu = 0x29;
inline constexpr uint16_t kCbneTaken = 0x2C, kCbneNotTaken = 0x2D;
inline constexpr uint16_t kMuluwShort = 0x32, kMuluw = 0x33;
inline constexpr uint16_t kCwbneTaken = 0x3E, kCwbneNotTaken = 0x3F;
inline constexpr uint16_t kPushListPerRegister = 0x54, kPushListBase = 0x55;
inline constexpr uint16_t kPopListPerRegister = 0x65, kPopListPerHighest = 0x66, kPopListBase = 0x67;
inline constexpr uint16_t kReti = 0x73;
inline constexpr uint16_t kEaForms = 0x74;        // two per form of 0x79-0x7F, register mode first
inline constexpr uint16_t kRegisterFamilies = 0x82;  // one per group of 8 of 0x80-0xCF
inline constexpr uint16_t kMovn = 0x8C, kCallv = 0x8D;
inline constexpr uint16_t kBranches = 0x8E;       // two per condition of 0xF0-0xFF, taken first
}  // namespace cyc

// The entry of a first byte that has exactly one outcome; -1 for the
// others (they name theirs themselves).
constexpr int single_entry_of(uint8_t op) {
  if (op <= 0x0C) return op;
  if (op == 0x0D) return -1;
  if (op <= 0x25) return op - 1;
  if (op == 0x26 || op == 0x27) return -1;
  if (op <= 0x29) return op + 2;
  if (op == 0x2A) return -1;
  if (op <= 0x2E) return op + 3;
  if (op == 0x2F) return -1;
  if (op <= 0x39) return op + 4;
  if (op == 0x3A) return -1;
  if (op <= 0x4E) return op + 5;
  if (op == 0x4F) return -1;
  if (op <= 0x5E) return op + 6;
  if (op == 0x5F) return -1;
  if (op <= 0x6B) return op + 8;
  if (op >= 0x80 && op <= 0xCF) return cyc::kRegisterFamilies + (op - 0x80) / 8;
  if (op >= 0xD0 && op <= 0xDF) return cyc::kMovn;
  if (op >= 0xE0 && op <= 0xEF) return cyc::kCallv;
  return -1;
}

static_assert(single_entry_of(0x6B) == cyc::kReti && single_entry_of(0x5E) == 0x64 && single_entry_of(0x50) == 0x56);
static_assert(single_entry_of(0x3B) == 0x40 && single_entry_of(0x30) == 0x34 && single_entry_of(0x2B) == 0x2E);

}  // namespace wd513s1
