// How a semantic executor fills the variant slots of a second-core row:
// the patterns by which its records repeat routines. A pattern names the
// instances of executor_frame.h that the slots hold, so that slots a
// pattern makes equal hold the very same routine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/second_core_executors.h"

namespace wv513f3::second_core {

template <class Op, bool NoFlags, bool CommonBank>
inline constexpr SimExecutor kRoutine = executor_variant<Op, NoFlags, CommonBank>;

// Which prefixes choose another routine: none (no flag and no general
// register), NCC (no general register), CMR (no flag), or both.
enum class Pattern : uint8_t { kSame, kFlags, kBank, kBoth };

template <Pattern P, class Op>
constexpr OwnExecutorRow row(uint8_t map, uint8_t first, uint8_t last) {
  constexpr bool ncc = P == Pattern::kFlags || P == Pattern::kBoth;
  constexpr bool cmr = P == Pattern::kBank || P == Pattern::kBoth;
  return {map, first, last,
          {kRoutine<Op, false, false>, kRoutine<Op, ncc, false>, kRoutine<Op, false, cmr>, kRoutine<Op, ncc, cmr>}};
}

// Whether the rows name count records in all, none twice, and a routine
// in every slot.
template <size_t N>
constexpr bool covers_each_once(const std::array<OwnExecutorRow, N>& rows, int count) {
  std::array<bool, kRecordCount> seen{};
  int covered = 0;
  for (const OwnExecutorRow& r : rows) {
    if (r.first_byte > r.last_byte) return false;
    for (const OwnRoutine& x : r.slot)
      if (!x) return false;
    for (int b = r.first_byte; b <= r.last_byte; ++b, ++covered) {
      bool& s = seen[static_cast<size_t>(record_index(r.map, b))];
      if (s) return false;
      s = true;
    }
  }
  return covered == count;
}

}  // namespace wv513f3::second_core
