#include "debugger/core/pages/coverage_rates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr int32_t kModel320 = 320, kModel328 = 328;
inline constexpr uint32_t kErrNoMemory = 264;

}  // namespace

int coverage_capability() {
  const int32_t type = DebInfoGetDebugType();
  if (type == kDebugSimulator) {
    int32_t mode = 0;
    return cov_mem_mode_quiet(&mode) && mode != 0 ? 3 : 0;
  }
  if (type != kDebugEmulator) return 0;
  const int32_t id = CallWvdiEnvGetMonitorID();
  if (id == kModel328) return 2;
  return id == kModel320 ? 0 : 1;
}

void CoverageSnapshot::Clear() {
  blocks_.clear();
  valid_ = false;
}

int CoverageSnapshot::Build(const std::vector<cov_area>& given) {
  Clear();
  std::vector<cov_area> ranges = given;
  std::sort(ranges.begin(), ranges.end(),
            [](const cov_area& a, const cov_area& b) { return a.start.address < b.start.address; });
  try {
    for (const cov_area& r : ranges) {
      if (r.end < r.start.address) continue;
      // A range that starts where the last block ends goes on in it.
      if (!blocks_.empty() && blocks_.back().end != UINT32_MAX && r.start.address <= blocks_.back().end + 1) {
        blocks_.back().end = std::max(blocks_.back().end, r.end);
        continue;
      }
      blocks_.push_back(Block{r.start, r.end, {}});
    }
    for (Block& b : blocks_) b.cells.assign(static_cast<size_t>(b.end - b.start.address) + 1, kCellUnread);
  } catch (const std::bad_alloc&) {
    Clear();
    return err_push(kErrNoMemory);
  }
  return 0;
}

int CoverageSnapshot::BuildFromProgram() {
  if (coverage_capability() == 0) {
    Clear();
    return 0;
  }
  return Build(cov_program_ranges(-1));
}

int CoverageSnapshot::Read() {
  int result = 0;
  bool any = false;
  for (Block& b : blocks_) {
    const cov_area area{b.start, b.end};
    result = cov_read_map(&area, b.cells.data());
    if (result == 0) any = true;
  }
  valid_ = any;
  return result;
}

void CoverageSnapshot::count(uint32_t from, uint32_t to, uint64_t& covered, uint64_t& measured) const {
  auto it = std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.end < from; });
  for (; it != blocks_.end() && it->start.address <= to; ++it) {
    const uint32_t lo = std::max(from, it->start.address), hi = std::min(to, it->end);
    const uint8_t* cells = it->cells.data() + (lo - it->start.address);
    for (uint32_t i = 0; i <= hi - lo; ++i) {
      if (!cov_is_measured(cells[i])) continue;
      ++measured;
      if (cov_is_hit(cells[i])) ++covered;
    }
  }
}

namespace {

double rate_of(uint64_t covered, uint64_t measured, bool partly) {
  if (measured == 0) return kNoRate;
  const double rate = static_cast<double>(covered) / static_cast<double>(measured) * 100.0;
  return partly ? -rate : rate;
}

}  // namespace

double CoverageSnapshot::RateOfRange(uint32_t from, uint32_t to) const {
  if (blocks_.empty() || !valid_ || to < from) return kNoRate;
  uint64_t covered = 0, measured = 0;
  count(from, to, covered, measured);
  return rate_of(covered, measured, measured != static_cast<uint64_t>(to - from) + 1);
}

double CoverageSnapshot::RateOfRanges(const std::vector<cov_area>& ranges) const {
  if (blocks_.empty() || !valid_) return kNoRate;
  uint64_t covered = 0, measured = 0;
  bool partly = false;
  for (const cov_area& r : ranges) {
    if (r.end < r.start.address) continue;
    uint64_t c = 0, m = 0;
    count(r.start.address, r.end, c, m);
    covered += c, measured += m;
    if (m != static_cast<uint64_t>(r.end - r.start.address) + 1) partly = true;
  }
  return rate_of(covered, measured, partly);
}

std::string coverage_rate_text(double rate) {
  if (coverage_capability() == 0) return {};
  if (CallWvdiEnvGetMonitorID() == kModel328 && DebInfoGetDebugType() == kDebugEmulator) {
    int32_t mode = 0;
    if (cov_mem_mode_get(&mode) != 0 || mode == 0) return {};
  }
  char text[48];
  if (std::isinf(rate)) return " (--%)";
  if (rate >= 0) std::snprintf(text, sizeof text, " (%.2f%%)", rate);
  else std::snprintf(text, sizeof text, " (%.2f%%)*", -rate);
  return text;
}
