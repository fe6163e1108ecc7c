// The coverage area list: what the target measures and what the engine
// shows are always the same areas.
#include <algorithm>
#include <new>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrBadAddress = 13, kErrNoMemory = 264, kErrTooManyAreas = 279, kErrNoDebugInfo = 283;
inline constexpr int kEmptyList = 3;

CovState g_cov;

deb_addr_range as_range(const cov_area& a) { return {a.start, {a.end, 0, 0}}; }

std::vector<cov_area> current_areas() {
  std::vector<cov_area> v;
  for (const cov_area_node& n : g_cov.areas) v.push_back({n.start, n.end});
  return v;
}

// Sends the list; on success the engine holds it (cells unread).
int send(const std::vector<cov_area>& list) {
  std::vector<deb_addr_range> ranges;
  try {
    ranges.reserve(list.size());
    for (const cov_area& a : list) ranges.push_back(as_range(a));
  } catch (const std::bad_alloc&) {
    return err_push(kErrNoMemory);
  }
  if (int32_t r = CallWvdi16CovSetArea(static_cast<int32_t>(list.size()), ranges.data()); r != 0) return -1;
  try {
    std::vector<cov_area_node> nodes;
    nodes.reserve(list.size());
    for (const cov_area& a : list) nodes.push_back({a.start, a.end, {}});
    g_cov.areas.swap(nodes);
  } catch (const std::bad_alloc&) {
    g_cov.areas.clear();
    return err_push(kErrNoMemory);
  }
  return 0;
}

// After a refusal the previous list goes back; the engine keeps it only
// when the target takes it again.
void restore(const std::vector<cov_area>& old) {
  if (send(old) != 0) g_cov.areas.clear();
}

// The first area that ends right before the range or later, and the last
// one that starts right after it or earlier.
void touching(const std::vector<cov_area>& list, const cov_area& r, int* i, int* j) {
  const uint64_t start = r.start.address, end = r.end;
  *i = static_cast<int>(list.size());
  for (size_t k = 0; k < list.size(); ++k)
    if (uint64_t{list[k].end} + 1 >= start) {
      *i = static_cast<int>(k);
      break;
    }
  *j = -1;
  for (size_t k = list.size(); k-- > 0;)
    if (uint64_t{list[k].start.address} <= end + 1) {
      *j = static_cast<int>(k);
      break;
    }
}

bool inverted(const cov_area* r) { return !r || r->end < r->start.address; }

}  // namespace

CovState& cov_state() { return g_cov; }

int cov_enable(int on) { return on ? CallWvdi16CovEnable() : CallWvdi16CovDisable(); }
int cov_read_status(int32_t* status) { return CallWvdi16CovReadStatus(status); }
int cov_set_attr(int attr) { return CallWvdi16CovSetMapAttr(static_cast<uint16_t>(attr)); }

int cov_read_attr(int* attr) {
  uint16_t value = 0;
  if (CallWvdi16CovReadMapAttr(&value) != 0) return -1;
  *attr = value;
  return value;
}

int cov_max_areas() { return kCovMaxAreas; }

int cov_get_areas(int* count, cov_area* areas) {
  int n = 0;
  for (const cov_area_node& a : g_cov.areas) areas[n++] = {a.start, a.end};
  *count = n;
  return 0;
}

int cov_clear_areas() {
  g_cov.changed = 1;
  const int32_t r = CallWvdi16CovInitArea();
  if (r == 0) g_cov.areas.clear();
  return r;
}

int cov_set_area(const cov_area* range) {
  if (inverted(range)) return err_push(kErrBadAddress);
  const deb_addr_range asked = as_range(*range);
  if (CallWvdi16CovCheckArea(&asked) == 0) return err_push(kErrBadAddress);
  const std::vector<cov_area> old = current_areas();
  if (cov_clear_areas() != 0) return -1;
  int i = 0, j = 0;
  touching(old, *range, &i, &j);
  std::vector<cov_area> list(old.begin(), old.begin() + i);
  if (j < i) {
    list.push_back(*range);
  } else {
    cov_area merged{old[static_cast<size_t>(i)].start, std::max(old[static_cast<size_t>(j)].end, range->end)};
    if (range->start.address < merged.start.address) merged.start = range->start;
    list.push_back(merged);
  }
  list.insert(list.end(), old.begin() + std::max(i, j + 1), old.end());
  if (list.size() > static_cast<size_t>(kCovMaxAreas)) {
    err_push(kErrTooManyAreas);
    restore(old);
    return -1;
  }
  if (send(list) != 0) {
    restore(old);
    return -1;
  }
  cov_clear_data();
  g_cov.changed = 1;
  return 0;
}

int cov_cancel(int all, const cov_area* range) {
  g_cov.changed = 1;
  if (all) return cov_clear_areas();
  if (inverted(range)) return err_push(kErrBadAddress);
  const std::vector<cov_area> old = current_areas();
  if (cov_clear_areas() != 0) return -1;
  int i = 0, j = 0;
  touching(old, *range, &i, &j);
  std::vector<cov_area> list(old.begin(), old.begin() + i);
  if (j >= i) {
    const cov_area& first = old[static_cast<size_t>(i)];
    const cov_area& last = old[static_cast<size_t>(j)];
    if (first.start.address < range->start.address)
      list.push_back({first.start, std::min(first.end, range->start.address - 1)});
    if (last.end > range->end)
      list.push_back({{std::max(last.start.address, range->end + 1), 0, 0}, last.end});
  }
  list.insert(list.end(), old.begin() + std::max(i, j + 1), old.end());
  // A hole inside one of 32 areas leaves 33, more than any copy of the list
  // holds (the coverage file, the windows): refused as an added one is.
  if (list.size() > static_cast<size_t>(kCovMaxAreas)) {
    err_push(kErrTooManyAreas);
    restore(old);
    return -1;
  }
  if (send(list) != 0) {
    restore(old);
    return -1;
  }
  return 0;
}

int cov_set_auto() {
  g_cov.changed = 1;
  if (cov_clear_areas() != 0) return -1;
  const std::vector<cov_area> ranges = cov_program_ranges(-1);
  if (ranges.empty()) return err_push(kErrNoDebugInfo);
  for (const cov_area& r : ranges)
    if (int e = cov_set_area(&r); e != 0) {
      cov_clear_areas();
      return e;
    }
  return 0;
}

void cov_area_auto_set(int on) { g_cov.area_auto = on != 0 ? 1 : 0; }
int cov_area_auto_get() { return g_cov.area_auto; }

int cov_clear_data() {
  g_cov.changed = 1;
  if (g_cov.areas.empty()) return kEmptyList;
  int result = 0;
  for (cov_area_node& a : g_cov.areas) {
    const deb_addr_range r = as_range({a.start, a.end});
    if (int32_t e = CallWvdi16CovClearData(&r); e != 0 && result == 0) result = e;
    std::fill(a.cells.begin(), a.cells.end(), kCellUnread);
  }
  return result;
}

int cov_reset() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  g_cov.changed = 1;
  int r = cov_clear_areas();
  if (int e = cov_enable(0); r == 0) r = e;
  return r;
}

void cov_invalidate() {
  for (cov_area_node& a : g_cov.areas) std::fill(a.cells.begin(), a.cells.end(), kCellUnread);
  g_cov.changed = 1;
}

int cov_get_changed() { return g_cov.changed; }
void cov_set_changed() { g_cov.changed = 1; }
void cov_clear_changed() { g_cov.changed = 0; }
