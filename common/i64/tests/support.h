// Values for the tests written as one 64-bit number, and readable output
// of a record when an expectation fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>

#include "common/i64/i64.h"

inline bool operator==(const i64_value& a, const i64_value& b) {
  return a.status == b.status && a.low == b.low && a.high == b.high;
}

inline void PrintTo(const i64_value& v, std::ostream* os) {
  char text[64];
  std::snprintf(text, sizeof text, "{%d, 0x%08X, 0x%08X}", v.status, v.low, static_cast<uint32_t>(v.high));
  *os << text;
}

namespace i64_test {

constexpr uint64_t kMin = uint64_t{1} << 63;  // -2^63 read as signed
constexpr uint64_t kMax = kMin - 1;
constexpr uint64_t kOnes = ~uint64_t{0};

constexpr i64_value v64(uint64_t b, int32_t status = 0) {
  return {status, static_cast<uint32_t>(b), static_cast<int32_t>(static_cast<uint32_t>(b >> 32))};
}

constexpr i64_value s64(int64_t b, int32_t status = 0) { return v64(static_cast<uint64_t>(b), status); }

constexpr uint64_t bits_of(i64_value v) { return (uint64_t{static_cast<uint32_t>(v.high)} << 32) | v.low; }

}  // namespace i64_test
