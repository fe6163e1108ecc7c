// The four measurement areas of the coverage unit, one 1 MiB bank each,
// as the break map sets and reads them, and the coverage memory mode
// word. Nothing of the coverage unit is sent while the program runs.
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int kAreas = 4;
inline constexpr uint32_t kAreaBank = 0xF00000;
inline constexpr uint32_t kBreakMapBlock = 0x7FFFF;  // 512 KiB
inline constexpr int32_t kCoversSomething = 4;
inline constexpr int32_t kAreaNotSet = 1;

struct DefaultArea {
  uint32_t start;
  uint32_t end;
};
inline constexpr DefaultArea kDefaultAreas[kAreas] = {{0x000000, 0x0F0000}, {0xF00000, 0xFFFFFF}, {0, 0}, {0, 0}};

bool refused_while_running() {
  if (!wvdi::is_running()) return false;
  wvdi::cb::err_push(kErrWhileRunning);
  return true;
}

int measure(bool on, uint8_t mask) {
  Command c(0x70, 0x48, 4);
  c.byte(2, on ? 1 : 0).byte(3, mask);
  if (c.transact() != 0) return -1;
  target().coverage.measuring = on;
  return 0;
}

int map_initialise();

// Area n (1-4) from a range; an area already in use that holds either end
// of the range leaves everything as it is.
int set_area(int n, uint32_t start, uint32_t end) {
  if (n == 0) return map_initialise();
  CoverageAreas& c = target().coverage;
  for (int i = 0; i < kAreas && (c.active & (1 << i)); ++i)
    if ((start >= c.start[i] && start <= c.end[i]) || (end >= c.start[i] && end <= c.end[i])) return 0;
  if (refused_while_running()) return -1;
  Command define(0x71, 0x48, 7);
  define.byte(2, static_cast<uint8_t>(n)).be32(3, start);
  if (define.transact() != 0) return -1;
  c.start[n - 1] = start & kAreaBank;
  c.end[n - 1] = c.start[n - 1] | 0xFFFFF;
  c.active = static_cast<uint8_t>(c.active | (1 << (n - 1)));
  return measure(true, c.active);
}

int map_initialise() {
  if (refused_while_running()) return -1;
  if (measure(false, 0x0F) != 0) return -1;
  CoverageAreas& c = target().coverage;
  c.active = 0;
  int result = 0;
  for (int i = 0; i < kAreas; ++i) {
    c.start[i] = kDefaultAreas[i].start;
    c.end[i] = kDefaultAreas[i].end;
  }
  for (int i = 0; i < kAreas; ++i)
    if (set_area(i + 1, kDefaultAreas[i].start, kDefaultAreas[i].end) != 0) result = kAreaNotSet;
  return result;
}

}  // namespace

extern "C" int32_t Wvdi16BreakMapInitialize() {
  BreakMapRecord* m = target().breaks.map;
  for (int i = 0; i < 2; ++i) {
    m[i].start = deb_addr{};
    m[i].end = 0;
    m[i].attribute = 0;
    m[i].further[0] = 0;
  }
  map_initialise();
  return 0;
}

extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range* range, uint16_t area) {
  if (area > kAreas) return -1;
  if (area == 0) return map_initialise();
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = (range->start.address & ~kBreakMapBlock) & wvdi::kAddressMask;
  const uint32_t end = (range->end.address | kBreakMapBlock) & wvdi::kAddressMask;
  return set_area(area, start, end);
}

extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord* out) {
  Target& t = target();
  for (int i = 0; i < kAreas; ++i) {
    BreakMapRecord& r = t.breaks.map[i];
    r.start = {t.coverage.start[i], 0, 0};
    r.end = t.coverage.end[i];
    if (!out) continue;
    BreakMapRecord copy = r;
    copy.attribute = r.start.address != r.end ? kCoversSomething : 0;
    std::memcpy(&out[i], &copy, sizeof copy);
  }
  return 0;
}

extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t mode) {
  target().coverage.memory_mode = mode;
  if (refused_while_running()) return -1;
  Command c(0x1C, 0x48, 3);
  c.byte(2, mode == 0 ? 1 : 0);
  return c.transact();
}

extern "C" int32_t Wvdi16EnvReadCovMemMode() { return target().coverage.memory_mode; }

// What the coverage data operations take of the areas.
int emu::e2::coverage_set_area(int n, uint32_t start, uint32_t end) { return set_area(n, start, end); }
int emu::e2::coverage_initialise() { return map_initialise(); }
int emu::e2::coverage_measure(bool on, uint8_t mask) { return measure(on, mask); }
