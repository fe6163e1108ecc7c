/*
 * Settles how many copies of a loop body to make and how the trip count divides among them.
 * ChooseUnrollFactor takes the given count or asks ComputeAutoFactor, which divides the budget by
 * the body size and lets NearDivisor pull the result towards a divisor of the trip count. The
 * quotient and remainder of trip count by factor then pick the kind, and a forced mode may replace
 * both at the end. The functions keep no state; unroll_settings turns zero switches into defaults
 * beforehand.
 */
#include "toolchain/cc/mp/unroll/unroll_factor.h"

#include <algorithm>

#include "toolchain/cc/mp/driver/mp_switches.h"

namespace cc {

namespace {

constexpr int32_t kDefaultBudget = 250, kDefaultNocountLimit = 3, kLargeBody = 5000, kMaxFactor = 31;
// A forced mode's copies stay below this many operations.
constexpr uint32_t kForcedLimit = 4000;

bool constant_count(UnrollKind k) { return k == kUnrollFull || k == kUnrollDivisible || k == kUnrollPlusOne; }

struct ForcedMode {
  int32_t mode;
  UnrollKind kind;
  bool (*fits)(uint32_t t, uint32_t n, uint32_t size);
};
// clang-format off
inline constexpr ForcedMode kForcedModes[] = {
    {2, kUnrollDivisible, [](uint32_t t, uint32_t n, uint32_t s) { return t / n > 1 && t % n == 0 && s * n < kForcedLimit; }},
    {3, kUnrollPlusOne, [](uint32_t t, uint32_t n, uint32_t s) { return t / n > 1 && t % n == 1 && s * n < kForcedLimit; }},
    {5, kUnrollWithRemainder, [](uint32_t t, uint32_t n, uint32_t s) { return t / n > 1 && t % n > 1 && s * n < kForcedLimit; }},
    {6, kUnrollOnceWithRemainder, [](uint32_t t, uint32_t n, uint32_t s) { return t % n > 1 && s * n < kForcedLimit; }},
};
// clang-format on

void force_mode(const UnrollSettings& s, uint32_t size, UnrollFactor& f) {
  // Without a constant trip count there is nothing to divide, so the chosen factor stands.
  if (f.kind == kUnrollUnknownCount || f.kind == kUnrollUncounted) return;
  const uint32_t t = f.trip_count;
  if (s.mode == 1) {
    // The product is taken in 64 bits because a large trip count times the size could wrap in 32.
    if (static_cast<uint64_t>(size) * t < kForcedLimit) {
      f.times = static_cast<int32_t>(t);
      f.kind = kUnrollFull;
    }
    return;
  }
  if (s.mode == 4) {
    f.times = 3;
    f.kind = kUnrollUnknownCount;
    return;
  }
  for (const ForcedMode& m : kForcedModes) {
    if (m.mode != s.mode) continue;
    // Counting down from the trip count finds the largest factor that fits: mode 2 with 12 trips
    // takes 6, mode 5 with 11 trips takes 4 (two rounds, three left). If none fits, the earlier
    // choice is kept.
    for (uint32_t n = t; n >= 2; --n)
      if (m.fits(t, n, size)) {
        f.times = static_cast<int32_t>(n);
        f.kind = m.kind;
        return;
      }
  }
}

}  // namespace

UnrollSettings unroll_settings(const MpSwitches& sw) {
  UnrollSettings s;
  s.count = sw.mp_unroll_count;
  s.budget = sw.mp_unroll_budget ? sw.mp_unroll_budget : kDefaultBudget;
  // Tells a budget from the switch apart from the default, since a given one bypasses the limits
  // in ComputeAutoFactor.
  s.budget_given = sw.mp_unroll_budget != 0;
  s.nocount_limit = sw.mp_unroll_nocount_limit ? sw.mp_unroll_nocount_limit : kDefaultNocountLimit;
  s.adjust = sw.mp_unroll_adjust;
  s.flags = sw.mp_unroll_flags;
  s.mode = sw.mp_unroll_mode;
  return s;
}

int32_t NearDivisor(int32_t t, int32_t n) {
  if (n == 0 || n == 1) return 1;
  // A short loop just longer than n is taken whole: t = 5, n = 4 gives 5.
  if (t / n == 1 && t <= 5 && t % n < n / 2) return t;
  for (int32_t d = n - 1; d >= n - 3; --d)
    if (d >= 1 && t % d == 0) return d;
  if (t % (n + 1) == 0) return n + 1;
  return 3;
}

int32_t ComputeAutoFactor(const UnrollSettings& s, UnrollKind kind, uint32_t trip_count, uint32_t size) {
  if (size == 0) return 1;
  int32_t f = std::max<int32_t>(1, s.budget / static_cast<int32_t>(size));
  const auto t = static_cast<int32_t>(trip_count);
  if (f > 1 && t > 1) {
    // A roomy budget is cut back to about 5: size 40 under budget 250 gives 6, and 12 trips then
    // lead through NearDivisor(12, 5) to 4.
    if (f >= 6) f = t % 5 == 0 ? 5 : NearDivisor(t, 5);
    else if (t % f != 0) f = NearDivisor(t, f);
  }
  if (s.budget_given) return f + s.adjust;
  if (kind == kUnrollUnknownCount || kind == kUnrollUncounted) f = std::min(f, s.nocount_limit);
  if (size >= kLargeBody) f = std::max<int32_t>(1, kLargeBody / static_cast<int32_t>(size));
  // The adjustment comes after the cap, so it can lift the result above kMaxFactor; the last line
  // keeps it from falling below 1.
  f = std::min(f, kMaxFactor) + s.adjust;
  return std::max<int32_t>(f, 1);
}

UnrollFactor ChooseUnrollFactor(const UnrollSettings& s, UnrollKind kind, uint32_t trip_count, uint32_t size) {
  UnrollFactor r;
  r.kind = kind;
  r.trip_count = trip_count;
  int32_t n = s.count;
  if (n <= 1) {
    if (s.flags & kUnrollBudgetFactor) {
      if (size == 0) return r;
      n = s.budget / static_cast<int32_t>(size);
    } else {
      n = ComputeAutoFactor(s, kind, trip_count, size);
    }
  }
  if (n <= 0) return r;
  if (kind == kUnrollFull && trip_count == 1) {
    r.ok = true;
    r.times = 1;
    return r;
  }
  if (n == 1) return r;
  if (constant_count(kind)) {
    const auto t = static_cast<int32_t>(trip_count);
    if ((s.flags & kUnrollDivisorFactor) && s.count == 0)
      while (t % n != 0 && !(t % n == 1 && t / n != 1) && n >= 3) --n;
    // With n = 4, 3 trips or 5 trips become full unrolling, 7 run the copies once with 3 left
    // over, 8 divide evenly, 9 leave one and 10 leave two.
    const int32_t q = t / n, rem = t % n;
    if (q == 0) {
      r.kind = kUnrollFull;
      n = t;
    } else if (q == 1) {
      if (rem <= 1) {
        r.kind = kUnrollFull;
        n = t;
      } else {
        r.kind = kUnrollOnceWithRemainder;
      }
    } else {
      r.kind = rem == 0 ? kUnrollDivisible : rem == 1 ? kUnrollPlusOne : kUnrollWithRemainder;
    }
  } else if (kind == kUnrollUnknownCount || kind == kUnrollUncounted) {
    r.trip_count = 0;
  } else {
    return r;
  }
  r.ok = true;
  r.times = n;
  if (s.mode) force_mode(s, size, r);
  return r;
}

}  // namespace cc
