// The measured flags read back from the target into the areas' cells,
// their counts and the coverage rates.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrBadAddress = 13, kErrNoMemory = 264, kErrNoDebugInfo = 283;
inline constexpr int32_t kModel320 = 320, kModel328 = 328;
inline constexpr double kNoRate = std::numeric_limits<double>::infinity();

bool inverted(const cov_area* r) { return !r || r->end < r->start.address; }

// The packed bytes of a pair of addresses: the odd address's flag in
// bit 0; the even one's counts as set for any value above 4.
constexpr uint8_t decode(uint8_t packed, uint32_t address) {
  return (address & 1) ? (packed & 1) : (packed > 4 ? 1 : 0);
}

// Reads the cells of [from, to] (inside the area) that are still unread.
int load_cells(cov_area_node& a, uint32_t from, uint32_t to) {
  try {
    if (a.cells.empty()) a.cells.assign(size_t{a.end} - a.start.address + 1, kCellUnread);
  } catch (const std::bad_alloc&) {
    return err_push(kErrNoMemory);
  }
  const uint32_t base = a.start.address;
  std::vector<uint8_t> packed;
  for (uint32_t at = from; at <= to;) {
    if (a.cells[at - base] != kCellUnread) {
      if (at == to) break;
      ++at;
      continue;
    }
    uint32_t last = at;
    while (last < to && a.cells[last + 1 - base] == kCellUnread) ++last;
    const uint32_t even = at & ~1u, odd = last | 1u;
    try {
      packed.assign((size_t{odd} - even + 1) / 2, 0);
    } catch (const std::bad_alloc&) {
      return err_push(kErrNoMemory);
    }
    const deb_addr_range r{{even, 0, 0}, {odd, 0, 0}};
    if (CallWvdi16CovReadData(&r, packed.data()) != 0) return -1;
    for (uint32_t x = at; x <= last; ++x) a.cells[x - base] = decode(packed[(x - even) / 2], x);
    if (last == to) break;
    at = last + 1;
  }
  return 0;
}

// The overlap of an area with a range; false when none.
bool overlap(const cov_area_node& a, const cov_area& r, uint32_t* from, uint32_t* to) {
  *from = std::max(a.start.address, r.start.address);
  *to = std::min(a.end, r.end);
  return *from <= *to;
}

bool target_counts() {
  const int32_t model = CallWvdiEnvGetMonitorID();
  return model != kModel328 && model != kModel320 && DebInfoGetDebugType() != kDebugSimulator;
}

// Sums the counts over ranges; false when a count failed.
bool sum_ranges(const std::vector<cov_area>& ranges, uint32_t* covered, uint32_t* measured, bool* partly) {
  for (const cov_area& r : ranges) {
    uint32_t c = 0, m = 0;
    if (cov_count_range(&r, 0, &c, &m) != 0) {
      *partly = true;
      return false;
    }
    if (m < r.end - r.start.address + 1) *partly = true;
    *covered += c;
    *measured += m;
  }
  return true;
}

double rate_of(uint32_t covered, uint32_t measured, bool partly) {
  if (measured == 0) return kNoRate;
  const double rate = 100.0 * covered / measured;
  return partly ? -rate : rate;
}

}  // namespace

int cov_read_map(const cov_area* range, uint8_t* cells) {
  if (inverted(range)) return err_push(kErrBadAddress);
  std::fill(cells, cells + (size_t{range->end} - range->start.address + 1), kCellUnread);
  int result = 0;
  for (cov_area_node& a : cov_state().areas) {
    uint32_t from = 0, to = 0;
    if (!overlap(a, *range, &from, &to)) continue;
    if (load_cells(a, from, to) != 0) {
      result = -1;
      continue;
    }
    std::copy(a.cells.begin() + (from - a.start.address), a.cells.begin() + (to - a.start.address) + 1,
              cells + (from - range->start.address));
  }
  return result;
}

int cov_load_range(const cov_area* range) {
  if (inverted(range)) return err_push(kErrBadAddress);
  for (cov_area_node& a : cov_state().areas) {
    uint32_t from = 0, to = 0;
    if (overlap(a, *range, &from, &to) && load_cells(a, from, to) != 0) return -1;
  }
  return 0;
}

int cov_count_range(const cov_area* range, int use_cells, uint32_t* covered, uint32_t* measured) {
  *covered = *measured = 0;
  if (inverted(range)) return err_push(kErrBadAddress);
  const bool by_target = use_cells == 0 && target_counts();
  for (cov_area_node& a : cov_state().areas) {
    uint32_t from = 0, to = 0;
    if (!overlap(a, *range, &from, &to)) continue;
    if (by_target) {
      // The target's record: {1, covered count, 0}.
      int32_t count[3] = {};
      const deb_addr_range r{{from, 0, 0}, {to, 0, 0}};
      if (CallWvdi16CovReadCount(&r, count) != 0) return -1;
      *measured += to - from + 1;
      *covered += static_cast<uint32_t>(count[1]);
      continue;
    }
    if (load_cells(a, from, to) != 0) return -1;
    for (uint32_t x = from; x <= to; ++x) {
      const uint8_t c = a.cells[x - a.start.address];
      if (cov_is_measured(c)) ++*measured;
      if (cov_is_hit(c)) ++*covered;
    }
  }
  return 0;
}

int cov_count_list(const std::vector<cov_area_node>& list, const cov_area* range, uint32_t* covered,
                   uint32_t* measured) {
  *covered = *measured = 0;
  if (inverted(range)) return err_push(kErrBadAddress);
  for (const cov_area_node& a : list) {
    uint32_t from = 0, to = 0;
    if (!overlap(a, *range, &from, &to) || a.cells.empty()) continue;
    for (uint32_t x = from; x <= to; ++x) {
      const uint8_t c = a.cells[x - a.start.address];
      if (cov_is_measured(c)) ++*measured;
      if (cov_is_hit(c)) ++*covered;
    }
  }
  return 0;
}

int cov_rate_range(const cov_area* range, double* rate) {
  *rate = kNoRate;
  uint32_t covered = 0, measured = 0;
  if (int r = cov_count_range(range, 0, &covered, &measured); r != 0) return r;
  *rate = rate_of(covered, measured, measured < range->end - range->start.address + 1);
  return 0;
}

int cov_rate_total(double* rate) {
  *rate = kNoRate;
  const std::vector<cov_area> ranges = cov_program_ranges(-1);
  if (ranges.empty()) return err_push(kErrNoDebugInfo);
  uint32_t covered = 0, measured = 0;
  bool partly = false;
  sum_ranges(ranges, &covered, &measured, &partly);
  *rate = rate_of(covered, measured, partly);
  return 0;
}

int cov_rate_module(int module, double* rate) {
  *rate = kNoRate;
  uint32_t covered = 0, measured = 0;
  bool partly = false;
  sum_ranges(cov_program_ranges(module), &covered, &measured, &partly);
  *rate = rate_of(covered, measured, partly);
  return 0;
}

std::vector<cov_area> cov_program_ranges(int module) {
  std::vector<cov_area> v;
  const dbg_info* info = dbg_model();
  if (!info) return v;
  for (const dbg_code_range& r : info->code_ranges) {
    if (!r.section || (module >= 0 && r.module != static_cast<uint32_t>(module))) continue;
    if (r.section->end < r.section->start) continue;
    v.push_back({{r.section->start & 0xFFFFFF, 0, 0}, r.section->end & 0xFFFFFF});
  }
  return v;
}
