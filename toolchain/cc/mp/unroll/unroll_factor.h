// How many copies of a loop body an iteration of the unrolled loop
// holds, and in which way the trip count is split among them.
#pragma once

#include <cstdint>

namespace cc {

struct MpSwitches;

enum UnrollKind : uint8_t {
  kUnrollNone = 0,
  kUnrollFull = 1,
  kUnrollDivisible = 2,
  kUnrollPlusOne = 3,
  kUnrollUnknownCount = 4,
  kUnrollWithRemainder = 5,
  kUnrollOnceWithRemainder = 6,
  kUnrollUncounted = 10,
  kUnrollCounting = 99,  // while the trip count is being found
};

// Bits of the unroll control word.
inline constexpr int32_t kUnrollStraightOnly = 0x2, kUnrollDivisorFactor = 0x4, kUnrollBudgetFactor = 0x8,
                         kUnrollHeader = 0x200, kUnrollAllowUncounted = 0x1000, kUnrollNoMerge = 0x2000,
                         kUnrollSeveralExits = 0x4000;

struct UnrollSettings {
  int32_t count = 0;          // the specified factor; 1 or less: computed
  int32_t budget = 250;       // operations the unrolled body may reach
  bool budget_given = false;  // then the computed factor is taken as it is
  int32_t nocount_limit = 3;  // for loops of unknown trip count
  int32_t adjust = 0;
  int32_t flags = 0;
  int32_t mode = 0;           // forced mode 1-6, 0 none
};
UnrollSettings unroll_settings(const MpSwitches& sw);

struct UnrollFactor {
  bool ok = false;
  int32_t times = 0;
  UnrollKind kind = kUnrollNone;
  uint32_t trip_count = 0;
};

int32_t NearDivisor(int32_t t, int32_t n);
int32_t ComputeAutoFactor(const UnrollSettings& s, UnrollKind kind, uint32_t trip_count, uint32_t size);
// kind is the one the trip count gave: 1 (a constant count), 4 or 10.
UnrollFactor ChooseUnrollFactor(const UnrollSettings& s, UnrollKind kind, uint32_t trip_count, uint32_t size);

}  // namespace cc
