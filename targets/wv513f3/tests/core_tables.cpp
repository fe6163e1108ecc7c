/*
 * Picks the opcode records and addressing surcharges for a core. The first core's tables are
 * handed out as they are, while the second core's are patched together from a copy on the first
 * request and then shared by later requests. The result refers to static storage, so it outlives
 * the call, and a change to the shared records would reach every later user.
 */
#include "targets/wv513f3/tests/core_tables.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "targets/wv513f3/second_core_arithmetic.h"
#include "targets/wv513f3/second_core_stack.h"

namespace {

using namespace wv513f3;

// By ea field: registers, @RWi, @RWi+, disp8, disp16, @RWi+RW7, @PC+disp16,
// addr16.
constexpr int32_t kSecondCoreSurcharge[kEaFieldCount] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4,
                                                         2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 2, 1};

struct CycleWord {
  int byte;  // of map 0
  int32_t cycles;
};
constexpr CycleWord kSecondCoreCycleWords[] = {{0x0A, 2}, {0x13, 14}, {0x5E, 4}, {0x6B, 17}};

// A null slot keeps the executor already there, so a row can replace single variants. Where rows
// overlap, the one laid later wins; last_byte is included.
template <size_t N>
void lay_over(OpcodeTable& t, const std::array<OwnExecutorRow, N>& rows) {
  for (const OwnExecutorRow& r : rows)
    for (int b = r.first_byte; b <= r.last_byte; ++b)
      for (int v = 0; v < kVariantCount; ++v)
        if (r.slot[v]) t.records[record_index(r.map, b)].executor[v] = r.slot[v];
}

const OpcodeTable& second_core_fixture() {
  static const std::unique_ptr<OpcodeTable> table = [] {
    auto t = std::make_unique<OpcodeTable>(kFirstCoreTable);
    lay_over(*t, second_core::kArithmeticRows);
    lay_over(*t, second_core::kStackRows);
    for (const CycleWord& w : kSecondCoreCycleWords) t->records[record_index(0, w.byte)].cycles = w.cycles;
    return t;
  }();
  return *table;
}

}  // namespace

wv513f3::CoreTables case_tables(wv513f3::CoreKind core) {
  using wv513f3::CoreKind;
  switch (core) {
    case CoreKind::kFirst: return wv513f3::kFirstCore;
    case CoreKind::kSecond: return {second_core_fixture().records, kSecondCoreSurcharge};
    case CoreKind::kThird: break;
  }
  std::abort();  // no case runs on the third core yet
}
