// The break map of Wd513e3: two fixed areas (the low 1 MiB and the top
// 1 MiB) and two the debugger sets, each widened to 512 KiB boundaries
// and at most 1 MiB long, sent with command 0x58. The coverage unit keeps
// nothing on the emulator, so the map is the layer's own table.
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e3/e3.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr int kAreas = 4;
inline constexpr uint32_t kBlock = 0x7FFFF;  // 512 KiB
inline constexpr uint32_t kLongest = 0x100000;
inline constexpr uint32_t kLowEnd = 0x0FFFFF;
inline constexpr uint32_t kHighStart = 0xF00000;
inline constexpr int32_t kCoversSomething = 4;
inline constexpr uint8_t kSelector = 0x40;

constexpr BreakMapRecord area(uint32_t start, uint32_t end) { return {{start, 0, 0}, end, 0, {0, 0}}; }
inline constexpr BreakMapRecord kInitialMap[kAreas] = {area(0, kLowEnd), area(kHighStart, 0xFFFFFF), {}, {}};

constinit BreakMapRecord g_map[kAreas] = {kInitialMap[0], kInitialMap[1], kInitialMap[2], kInitialMap[3]};

bool fixed_range(uint32_t a) { return a <= kLowEnd || a >= kHighStart; }
bool holds(uint32_t start, uint32_t end, uint32_t a) { return a >= start && a <= end; }

}  // namespace

bool emu::e3::in_break_map(const DebBreakRecord& record) {
  const uint32_t a = record.address.address & wvdi::kAddressMask;
  for (int i = 0; i < 2; ++i)
    if (holds(g_map[i].start.address, g_map[i].end, a) && g_map[i].attribute == record.access) return true;
  return fixed_range(a);
}

extern "C" int32_t Wvdi16BreakMapInitialize() {
  // The reset form: area 0 and no start.
  if (Command(0x58, kSelector, 7).transact() != 0) return -1;
  for (int i = 0; i < kAreas; ++i) g_map[i] = kInitialMap[i];
  return 0;
}

extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range* range, uint16_t number) {
  if (number == 1 || number == 2) return 0;
  if (number != 3 && number != 4) return -1;
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & ~kBlock & wvdi::kAddressMask;
  const uint32_t end = (range->end.address | kBlock) & wvdi::kAddressMask;
  if (end < start || end - start + 1 > kLongest) return wvdi::cb::err_push(wvdi::kErrAddress);
  // The range record carries no attribute: an area the debugger sets
  // has attribute 0, as the fixed ones.
  const BreakMapRecord wanted{range->start, end, 0, {0, 0}};
  BreakMapRecord& slot = g_map[number - 1];
  for (const BreakMapRecord& m : g_map)
    if (m.start.address == start && m.end == end && m.attribute == wanted.attribute) return 0;
  // A refused area stays out of the table, so a read shows what the
  // emulator holds.
  if (fixed_range(start)) {
    wvdi::cb::err_push(wvdi::kErrParameter);
    return -1;
  }
  Command c(0x58, kSelector, 7);
  c.byte(2, static_cast<uint8_t>(number)).be32(3, start);
  if (c.transact() != 0) return -1;
  slot = wanted;
  slot.start.address = start;
  return 0;
}

extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord* out) {
  if (!out) return 0;
  for (int i = 0; i < kAreas; ++i) {
    BreakMapRecord copy = g_map[i];
    copy.attribute = copy.start.address == copy.end ? 0 : kCoversSomething;
    std::memcpy(&out[i], &copy, sizeof copy);
  }
  return 0;
}

// Inside when the two fixed areas, joined where they touch, or the second
// alone hold the whole range.
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range* range) {
  if (!range) return 0;
  const uint32_t s1 = g_map[0].start.address, e1 = g_map[0].end;
  const uint32_t s2 = g_map[1].start.address, e2 = g_map[1].end;
  uint32_t rs = s1, re = e1;
  if (s2 == e1 + 1) re = e2;
  if (s1 == e2 + 1) rs = s2;
  const uint32_t a = range->start.address, b = range->end.address;
  const bool in_joined = rs < re && a >= rs && b <= re;
  const bool in_second = s2 < e2 && a >= s2 && b <= e2;
  return in_joined || in_second ? 1 : 0;
}

// The coverage memory mode is fixed: memory reads never take the mirror.
extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return 1; }
