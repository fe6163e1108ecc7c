// The library's own view of a value: its 64 bits as one native integer.
// Native arithmetic gives exactly the results and status words the
// interface promises, and reads far more plainly than word-by-word carries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/i64/i64.h"

static_assert(sizeof(i64_value) == 12);
static_assert(offsetof(i64_value, status) == 0);
static_assert(offsetof(i64_value, low) == 4);
static_assert(offsetof(i64_value, high) == 8);

namespace i64_bits {

constexpr uint64_t kSignBit = uint64_t{1} << 63;

constexpr uint64_t bits(i64_value v) {
  return (uint64_t{static_cast<uint32_t>(v.high)} << 32) | v.low;
}

constexpr int64_t signed_bits(i64_value v) { return static_cast<int64_t>(bits(v)); }

constexpr bool is_negative(i64_value v) { return v.high < 0; }

constexpr i64_value value(int32_t status, uint64_t b) {
  return i64_value{status, static_cast<uint32_t>(b), static_cast<int32_t>(static_cast<uint32_t>(b >> 32))};
}

constexpr i64_value value(int32_t status, int64_t b) { return value(status, static_cast<uint64_t>(b)); }

constexpr int32_t status_if(bool overflow) { return overflow ? kI64Overflow : kI64Ok; }

}  // namespace i64_bits
