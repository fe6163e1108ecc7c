// Coverage marks of simulated memory and the coverage exports. The marks
// are recorded all the time (data bits by the access sequence, the
// executed bit when an instruction is decoded, branch bits by the branch
// executors); the switch, the map attribute and the area list are the
// debugger's and change nothing of that.
//
// Packed data carries only the executed flag of each address, 0x10 for
// the even address of a pair and 0x01 for the odd one: what the emulator
// targets exchange and the debugger reads. The code of an address with
// its data part never reaches the packed bytes.
#include <new>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/coverage_marks.h"
#include "targets/wv513f3/exports_common.h"

using namespace wv513f3;

namespace {

inline constexpr uint32_t kErrRunning = 1028;
inline constexpr uint32_t kErrCoverageArea = 281;
inline constexpr uint16_t kInitialMapAttribute = 4;

struct CoverageArea {
  deb_addr start;
  uint32_t end;
};

struct CoverageState {
  int32_t enabled = 0;
  uint16_t map_attribute = 0;
  std::vector<CoverageArea> areas;
};

CoverageState& coverage() {
  static CoverageState state;
  return state;
}

uint32_t start_of(const deb_addr_range& r) { return r.start.address & kAddressMask; }
uint32_t end_of(const deb_addr_range& r) { return r.end.address & kAddressMask; }

void push_if_running() {
  if (wvdi::is_running()) wvdi::cb::err_push(kErrRunning);
}

}  // namespace

extern "C" int32_t Wvdi16CovInitMap() {
  coverage().areas.clear();
  coverage().map_attribute = kInitialMapAttribute;
  return 0;
}

extern "C" int32_t Wvdi16CovInitArea() {
  coverage().areas.clear();
  return 0;
}

extern "C" int32_t Wvdi16CovSetArea(int32_t count, const deb_addr_range* areas) {
  if (count < 0 || (count > 0 && !areas)) return wvdi::cb::err_push(wvdi::kErrParameter);
  try {
    std::vector<CoverageArea> copy(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      copy[i].start = areas[i].start;
      copy[i].start.address &= kAddressMask;
      copy[i].end = areas[i].end.address & kAddressMask;
    }
    coverage().areas.swap(copy);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t attribute) {
  coverage().map_attribute = attribute;
  return 0;
}

extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t* out) {
  if (out) *out = coverage().map_attribute;
  return 0;
}

// Inside one area of the memory map whose kind is not 0.
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range* range) {
  if (!range) return 0;
  const Machine& m = machine();
  const uint32_t start = start_of(*range), end = end_of(*range);
  if (end < start) return 0;
  const int i = memmap::area_index_of(m.map, start);
  if (i < 0) return 0;
  const memmap::MapArea a = memmap::area_at(m.map, i);
  return a.kind != 0 && end <= a.end ? 1 : 0;
}

extern "C" int32_t Wvdi16CovEnable() {
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrRunning);
  coverage().enabled = 1;
  return 0;
}

extern "C" int32_t Wvdi16CovDisable() {
  coverage().enabled = 0;
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrRunning);
  return 0;
}

extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = coverage().enabled;
  return 0;
}

extern "C" int32_t Wvdi16CovClearData(const deb_addr_range* range) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  push_if_running();
  return clear_coverage(machine(), start_of(*range), end_of(*range));
}

extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range* range, const uint8_t* packed) {
  if (!range || !packed) return wvdi::cb::err_push(wvdi::kErrParameter);
  push_if_running();
  if (end_of(*range) < start_of(*range)) return 0;
  try {
    const int32_t r = write_coverage(machine(), start_of(*range), end_of(*range), packed);
    if (r == kSimOutsideCode) wvdi::cb::err_push(kErrCoverageArea);
    return r;
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
}

extern "C" int32_t Wvdi16CovReadData(const deb_addr_range* range, uint8_t* packed) {
  if (!range || !packed) return wvdi::cb::err_push(wvdi::kErrParameter);
  try {
    return read_coverage(machine(), start_of(*range), end_of(*range), packed);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
}

extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range* range, int32_t* out) {
  if (!range || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  int32_t count = 0;
  try {
    if (const int32_t r = count_coverage(machine(), start_of(*range), end_of(*range), &count); r != 0) return r;
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  out[0] = 1;
  out[1] = count;
  return 0;
}

extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return 1; }
