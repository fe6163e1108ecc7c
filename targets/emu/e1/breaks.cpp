// Code and data breaks of this firmware: a break inside a break-map area
// goes to that area (0x57, 0x58); the others take a numbered entry of
// the hard list or the data list (0x59, 0x5A), hard breaks of kinds 1
// and 2 through two kind slots. The two break-map areas double as the
// coverage areas.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr uint32_t kErrRealTimeRom = 1041;
inline constexpr uint32_t kErrNoSlot = 275;
inline constexpr uint32_t kErrAddress = 13;
inline constexpr int32_t kNoSlotResult = 6;
inline constexpr int32_t kNotFound = 4;
inline constexpr int kEntries = 6;
inline constexpr uint8_t kHardAccess = 4;
inline constexpr uint32_t kBlock = 0x80000;

struct ListEntry {
  bool in_use = false;
  deb_addr address{};
};
struct BreakList {
  ListEntry entry[kEntries];  // by entry number 1-6
  int count = 0;
};
struct KindSlot {
  bool in_use = false;
  int32_t kind = 0;
  uint16_t number = 0;
  uint32_t address = 0;
};
struct E1Breaks {
  BreakList hard, data;
  KindSlot slot[2];
};
constinit E1Breaks g_breaks{};

// The two break-map areas: the layer's first two records, the type in
// the first further word.
BreakMapRecord& map_area(int type) { return target().breaks.map[type - 1]; }
bool area_set(int type) { return map_area(type).further[0] == type; }

bool in_break_map(const DebBreakRecord& r) {
  const uint32_t a = r.address.address & wvdi::kAddressMask;
  for (int type = 1; type <= 2; ++type) {
    const BreakMapRecord& m = map_area(type);
    if (area_set(type) && m.start.address <= a && a <= m.end && m.attribute == r.access) return true;
  }
  return false;
}

uint8_t kind_access(const DebBreakRecord& r) { return static_cast<uint8_t>(r.kind * 8 + r.access); }

// The number a hard entry goes out with: two more for kinds 0-2.
uint8_t wire_number(bool data, const DebBreakRecord& r, int n) {
  return static_cast<uint8_t>(n + (!data && r.kind >= 0 && r.kind <= 2 ? 2 : 0));
}

int set_listed(bool data, const DebBreakRecord& r) {
  if (in_break_map(r)) {
    Command c = e1::command(0x57, 6);
    c.be32(1, r.address.address & wvdi::kAddressMask).byte(5, kind_access(r));
    return c.transact();
  }
  BreakList& l = data ? g_breaks.data : g_breaks.hard;
  const uint32_t a = r.address.address & wvdi::kAddressMask;
  int n = 0;
  for (int i = 0; i < kEntries; ++i)
    if (l.entry[i].in_use && (l.entry[i].address.address & wvdi::kAddressMask) == a) n = i + 1;
  if (n == 0) {
    if (l.count >= kEntries) {
      wvdi::cb::err_push(kErrNoSlot);
      return kNoSlotResult;
    }
    for (int i = 0; i < kEntries && n == 0; ++i)
      if (!l.entry[i].in_use) n = i + 1;
  }
  Command c = e1::command(0x59, 7);
  c.byte(1, wire_number(data, r, n)).be32(2, a).byte(6, data ? static_cast<uint8_t>(r.access) : kHardAccess);
  if (c.transact() != 0) return -1;
  if (!l.entry[n - 1].in_use) {
    l.entry[n - 1] = {true, r.address};
    ++l.count;
  }
  return 0;
}

int cancel_listed(bool data, const DebBreakRecord& r) {
  if (in_break_map(r)) {
    Command c = e1::command(0x58, 7);
    c.byte(1, kind_access(r)).byte(2, 1).be32(3, r.address.address & wvdi::kAddressMask);
    return c.transact();
  }
  BreakList& l = data ? g_breaks.data : g_breaks.hard;
  const uint32_t a = r.address.address & wvdi::kAddressMask;
  for (int i = 0; i < kEntries; ++i)
    if (l.entry[i].in_use && (l.entry[i].address.address & wvdi::kAddressMask) == a) {
      Command c = e1::command(0x5A, 3);
      c.byte(1, wire_number(data, r, i + 1)).byte(2, data ? 1 : 0);
      if (c.transact() != 0) return -1;
      l.entry[i].in_use = false;
      --l.count;
      return 0;
    }
  return kNotFound;
}

int cancel_all_listed(bool data, const DebBreakRecord& r) {
  Command area = e1::command(0x58, 7);
  area.byte(1, kind_access(r)).byte(2, 0);
  if (area.transact() != 0) return -1;
  Command c = e1::command(0x5A, 3);
  c.byte(1, 0).byte(2, data ? 1 : 0);
  if (c.transact() != 0) return -1;
  BreakList& l = data ? g_breaks.data : g_breaks.hard;
  if (l.count == 0) return kNotFound;
  l = BreakList{};
  return 0;
}

int set_in_slot(const DebBreakRecord& r) {
  for (KindSlot& s : g_breaks.slot) {
    if (s.in_use) continue;
    if (set_listed(false, r) == 0) {
      s = {true, r.kind, r.number, r.address.address & wvdi::kAddressMask};
      return 0;
    }
  }
  return wvdi::cb::err_push(kErrNoSlot);
}

int cancel_in_slot(const DebBreakRecord& r, bool one) {
  for (KindSlot& s : g_breaks.slot) {
    if (!s.in_use || s.kind != r.kind) continue;
    if (one) {
      if (s.number != r.number) continue;
      DebBreakRecord at = r;
      at.address.address = s.address;
      const int result = cancel_listed(false, at);
      if (result == 0 || result == kNotFound) s.in_use = false;
      return result == kNotFound ? 0 : result;
    }
    Command c = e1::command(0x5A, 3);
    if (c.transact() != 0) return -1;
    s.in_use = false;
  }
  return 0;
}

// 1041 in internal-ROM real-time mode, 1028 while the program runs.
bool refused_for_data() {
  int32_t mode = 0;
  Wvdi16EnvReadRunMode(&mode);
  const uint32_t error = mode == 1 ? kErrRealTimeRom : wvdi::is_running() ? kErrWhileRunning : 0;
  if (error) wvdi::cb::err_push(error);
  return error != 0;
}

int send_break_map() {
  uint8_t attribute = 0;
  int set = 0;
  for (int type = 1; type <= 2; ++type) set += area_set(type);
  for (uint8_t code : {uint8_t{0x56}, uint8_t{0x81}}) {
    Command c = e1::command(code, 2 + 9 * set);
    c.byte(1, static_cast<uint8_t>(set));
    int at = 2;
    for (int type = 1; type <= 2; ++type) {
      if (!area_set(type)) continue;
      const BreakMapRecord& m = map_area(type);
      attribute = code == 0x56 ? static_cast<uint8_t>(m.attribute) : static_cast<uint8_t>(e1::coverage_map_attribute());
      c.be32(at, m.start.address).be32(at + 4, m.end).byte(at + 8, attribute);
      at += 9;
    }
    if (c.transact() != 0) return -1;
  }
  return 0;
}

}  // namespace

bool emu::e1::data_break_address(int32_t n, uint32_t* address) {
  if (n < 1 || n > kEntries || !g_breaks.data.entry[n - 1].in_use) return false;
  *address = g_breaks.data.entry[n - 1].address.address;
  return true;
}

int emu::e1::send_break_map_areas() { return send_break_map(); }

bool emu::e1::in_coverage_area(uint32_t start, uint32_t end) {
  // Areas 1 and 2 taken as one when they touch.
  uint32_t s[2], e[2];
  int n = 0;
  for (int type = 1; type <= 2; ++type)
    if (area_set(type)) {
      s[n] = map_area(type).start.address;
      e[n] = map_area(type).end;
      ++n;
    }
  for (int i = 0; i < n; ++i)
    if (s[i] <= start && end <= e[i]) return true;
  if (n == 2) {
    const int lo = s[0] <= s[1] ? 0 : 1, hi = 1 - lo;
    if (e[lo] + 1 >= s[hi] && s[lo] <= start && end <= std::max(e[lo], e[hi])) return true;
  }
  return false;
}

extern "C" int32_t WvdiBrkSetData(const DebBreakRecord* r) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_for_data()) return -1;
  return set_listed(true, *r);
}

extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord* r, int32_t one) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_for_data()) return -1;
  return one ? cancel_listed(true, *r) : cancel_all_listed(true, *r);
}

extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord* r) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrWhileRunning);
  if (r->kind == 1 || r->kind == 2) return set_in_slot(*r);
  return set_listed(false, *r);
}

extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord* r, int32_t one) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrWhileRunning);
  if (r->kind == 1 || r->kind == 2) return cancel_in_slot(*r, one != 0);
  return one ? cancel_listed(false, *r) : cancel_all_listed(false, *r);
}


// ---- The break-map areas --------------------------------------------------------

extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range* range, uint16_t type) {
  if (type < 1 || type > 2) return -1;
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = (range->start.address & ~(kBlock - 1)) & wvdi::kAddressMask;
  const uint32_t end = (range->end.address | (kBlock - 1)) & wvdi::kAddressMask;
  if (end - start + 1 > kBlock) return wvdi::cb::err_push(kErrAddress);
  // The range's seventh-word view: the word after the end address is the
  // area's attribute.
  const int32_t attribute = range->end.is_bit_address;
  BreakMapRecord& m = map_area(type);
  if (area_set(type) && m.start.address == start && m.end == end && m.attribute == attribute) return 0;
  const BreakMapRecord before = m;
  m = BreakMapRecord{{start, 0, 0}, end, attribute, {type, 0}};
  if (send_break_map() != 0) {
    m = before;
    return -1;
  }
  return 0;
}

extern "C" int32_t Wvdi16BreakMapInitialize() {
  if (e1::send(0x56, 0) != 0) return -1;
  map_area(1) = BreakMapRecord{};
  map_area(2) = BreakMapRecord{};
  return 0;
}

extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord* out) {
  if (!out) return 0;
  std::memcpy(out, &map_area(1), sizeof(BreakMapRecord));
  std::memcpy(out + 1, &map_area(2), sizeof(BreakMapRecord));
  return 0;
}
