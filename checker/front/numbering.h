// The rule checker's numbering: the compiler's tables less the rows the
// checker drops, and one row for each check diagnostic, printed under its
// own number. Sorted by internal number, built at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "toolchain/cc/common/number_tables.h"

namespace chk {

// A run of check numbers that each have a row.
struct CheckRange {
  uint16_t first;
  uint16_t last;
};

inline constexpr CheckRange kCheckWarningRanges[] = {
    {8000, 8083}, {8085, 8089}, {8092, 8092}, {8096, 8097}, {8200, 8211}, {8213, 8214}, {8300, 8330},
    {8335, 8335}, {8338, 8338}, {8400, 8424}, {8426, 8434}, {8500, 8541}, {8543, 8548}, {8550, 8550},
    {8554, 8554}, {8600, 8605}, {8607, 8608}, {8814, 8814}, {8817, 8817}, {8822, 8826}, {8829, 8829},
    {8832, 8833}, {8910, 8910}, {8922, 8923}, {8934, 8934}, {8940, 8940}, {9100, 9115}, {9120, 9120},
    {9125, 9125}, {9130, 9132}, {9135, 9136}, {9200, 9215}, {9500, 9528}, {9904, 9906}, {9950, 9965},
};
inline constexpr uint16_t kCheckErrors[] = {8098, 8337, 8553, 8554, 8609, 8905, 8910, 8913, 8917, 8921, 8991};

// The compiler's rows the checker has not.
inline constexpr uint16_t kDroppedWarnings[] = {4311};
inline constexpr uint16_t kDroppedErrors[] = {2122, 2631, 3028, 4309, 4310, 7005};

inline constexpr size_t kCheckWarningCount = 333;
inline constexpr size_t kCheckErrorCount = std::size(kCheckErrors);
inline constexpr size_t kWarningRows = 727;
inline constexpr size_t kErrorRows = 254;
inline constexpr size_t kInfoRows = 7;

namespace detail {

constexpr size_t range_rows(const CheckRange* r, size_t n) {
  size_t rows = 0;
  for (size_t i = 0; i < n; ++i) rows += r[i].last - r[i].first + 1u;
  return rows;
}

constexpr bool contains(const uint16_t* v, size_t n, uint16_t x) {
  for (size_t i = 0; i < n; ++i)
    if (v[i] == x) return true;
  return false;
}

// The compiler's rows (less the dropped ones) and the check rows, merged
// by internal number.
template <size_t N, size_t C, size_t D>
constexpr std::array<cc::NumberPair, N> merge(const cc::NumberPair (&compiler)[C], const uint16_t (&dropped)[D],
                                              const uint16_t* checks, size_t check_count) {
  std::array<cc::NumberPair, N> out{};
  size_t o = 0, c = 0, k = 0;
  while (c < C || k < check_count) {
    if (c < C && contains(dropped, D, compiler[c].internal)) {
      ++c;
    } else if (k == check_count || (c < C && compiler[c].internal < checks[k])) {
      out[o++] = compiler[c++];
    } else {
      out[o++] = cc::NumberPair{checks[k], checks[k]};
      ++k;
    }
  }
  return out;
}

constexpr std::array<uint16_t, kCheckWarningCount> check_warning_numbers() {
  std::array<uint16_t, kCheckWarningCount> out{};
  size_t o = 0;
  for (const CheckRange& r : kCheckWarningRanges)
    for (unsigned n = r.first; n <= r.last; ++n) out[o++] = static_cast<uint16_t>(n);
  return out;
}

constexpr bool sorted(const cc::NumberPair* p, size_t n) {
  for (size_t i = 1; i < n; ++i)
    if (!(p[i - 1].internal < p[i].internal)) return false;
  return true;
}

}  // namespace detail

static_assert(detail::range_rows(kCheckWarningRanges, std::size(kCheckWarningRanges)) == kCheckWarningCount);
static_assert(kCheckErrorCount == 11);

inline constexpr std::array<uint16_t, kCheckWarningCount> kCheckWarnings = detail::check_warning_numbers();

inline constexpr std::array<cc::NumberPair, kWarningRows> kCheckerWarningNumbers =
    detail::merge<kWarningRows>(cc::kWarningNumbers, kDroppedWarnings, kCheckWarnings.data(), kCheckWarningCount);
inline constexpr std::array<cc::NumberPair, kErrorRows> kCheckerErrorNumbers =
    detail::merge<kErrorRows>(cc::kErrorNumbers, kDroppedErrors, kCheckErrors, kCheckErrorCount);
inline constexpr std::array<cc::NumberPair, kInfoRows> kCheckerInfoNumbers = [] {
  std::array<cc::NumberPair, kInfoRows> out{};
  for (size_t i = 0; i < kInfoRows; ++i) out[i] = cc::kInfoNumbers[i];
  return out;
}();

// Every row is filled (a short merge leaves zeros at the end) and sorted.
static_assert(std::size(cc::kWarningNumbers) - std::size(kDroppedWarnings) + kCheckWarningCount == kWarningRows);
static_assert(std::size(cc::kErrorNumbers) - std::size(kDroppedErrors) + kCheckErrorCount == kErrorRows);
static_assert(std::size(cc::kInfoNumbers) == kInfoRows);
static_assert(detail::sorted(kCheckerWarningNumbers.data(), kWarningRows));
static_assert(detail::sorted(kCheckerErrorNumbers.data(), kErrorRows));
static_assert(detail::sorted(kCheckerInfoNumbers.data(), kInfoRows));

// Whether a number is a check diagnostic's (printed under itself).
constexpr bool is_check_number(uint16_t n) { return n >= 8000 && n <= 9965; }

}  // namespace chk
