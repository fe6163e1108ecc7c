// BRA and the sixteen conditional branches of 0xF0-0xFF. The branches
// write no flag and touch no register, so each has one executor for all
// four words; they differ only in their condition, which the table below
// gives in byte order.
#pragma once

#include <cstdint>
#include <string_view>

#include "targets/wv513f3/executor_frame.h"

namespace wv513f3::branches {

// What a condition tests; a branch is taken when the test gives
// taken_when.
enum class FlagTest : uint8_t {
  kZ,
  kC,
  kN,
  kV,
  kT,
  kLess,           // N XOR V
  kLessOrEqual,    // (N XOR V) OR Z
  kLowerOrSame,    // C OR Z
};

struct Condition {
  std::string_view mnemonic;
  FlagTest test;
  bool taken_when;
};

inline constexpr Condition kConditions[16] = {
    {"BZ", FlagTest::kZ, true},           {"BNZ", FlagTest::kZ, false},
    {"BC", FlagTest::kC, true},           {"BNC", FlagTest::kC, false},
    {"BN", FlagTest::kN, true},           {"BP", FlagTest::kN, false},
    {"BV", FlagTest::kV, true},           {"BNV", FlagTest::kV, false},
    {"BT", FlagTest::kT, true},           {"BNT", FlagTest::kT, false},
    {"BLT", FlagTest::kLess, true},       {"BGE", FlagTest::kLess, false},
    {"BLE", FlagTest::kLessOrEqual, true}, {"BGT", FlagTest::kLessOrEqual, false},
    {"BLS", FlagTest::kLowerOrSame, true}, {"BHI", FlagTest::kLowerOrSame, false},
};
inline constexpr uint8_t kFirstConditionalOpcode = 0xF0;

template <FlagTest T>
inline bool test_flags(const Cpu& c) {
  if constexpr (T == FlagTest::kZ) return static_cast<uint32_t>(c.nz.word) == 0;
  else if constexpr (T == FlagTest::kC) return flag_byte(c.c) != 0;
  else if constexpr (T == FlagTest::kN) return static_cast<int64_t>(c.nz.word) < 0;
  else if constexpr (T == FlagTest::kV) return flag_byte(c.v) != 0;
  else if constexpr (T == FlagTest::kT) return c.t != 0;
  else if constexpr (T == FlagTest::kLess) return (c.n() ^ flag_byte(c.v)) != 0;
  else if constexpr (T == FlagTest::kLessOrEqual) return ((c.n() ^ flag_byte(c.v)) | c.z()) != 0;
  else return (flag_byte(c.c) | c.z()) != 0;
}

// A taken branch while branches are traced, out of line and reached by a
// tail call with the pass's end in it (EndsItsOwnPass), so that the
// common case makes no call and needs no frame: the marks, the branch
// record, the target.
template <class End>
[[gnu::noinline, gnu::cold]] uint32_t taken_traced(Machine* m, DecodedInsn* e) {
  mark_branch(m, true);
  branch_to(m, e->target_cell);
  return End::end(m, static_cast<uint32_t>(e->cycles));
}

// BRA: marks 0x08 and 0x10, the branch record, the target.
struct Always {
  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    if (m->run.trace_control & kTraceBranches) [[unlikely]]
      return taken_traced<End>(m, e);
    mark_branch(m, true);
    m->run.current_cell = e->target_cell;
    return End::end(m, static_cast<uint32_t>(e->cycles));
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

// The conditional branch of opcode 0xF0 + Index.
template <int Index>
struct When {
  template <bool, class End>
  static uint32_t run_ending(Machine* m, DecodedInsn* e) {
    constexpr Condition k = kConditions[Index];
    const bool taken = test_flags<k.test>(m->cpu) == k.taken_when;
    if (!taken) {
      mark_branch(m, false);
      fall_through(m, e);
      return End::end(m, static_cast<uint32_t>(e->cycles_not_taken));
    }
    if (m->run.trace_control & kTraceBranches) [[unlikely]]
      return taken_traced<End>(m, e);
    mark_branch(m, true);
    m->run.current_cell = e->target_cell;
    return End::end(m, static_cast<uint32_t>(e->cycles));
  }

  template <bool NoFlags>
  static uint32_t run(Machine* m, DecodedInsn* e) {
    return run_ending<NoFlags, EndReturning>(m, e);
  }
};

}  // namespace wv513f3::branches
