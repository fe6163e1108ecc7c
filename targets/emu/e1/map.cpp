// The emulation-memory map of this firmware: two area lists (those with
// attribute bit 3 and the rest), each covering the address space, and
// the fixed areas the CPU configuration gives; the whole map goes out in
// one command (0x20) after every change, and a refused change restores
// everything it touched.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/byte_order.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/map_insert.h"
#include "targets/iface/settings.h"
#include "targets/transport/monitor_protocol.h"

using namespace emu;

namespace {

// The kind of an area travels in unused[0] of its record, while the record's own kind field holds
// the attribute bits; kind_of and area hide this.
inline constexpr int32_t kKindEmulation = 0;
inline constexpr int32_t kKindUser = 1;
inline constexpr int32_t kKindInternal = 2;
inline constexpr int32_t kKindRam3 = 3;
inline constexpr int32_t kKindRam4 = 4;
inline constexpr int32_t kKindPieces = 5;
inline constexpr int32_t kKindImage = 6;
inline constexpr int32_t kKindUndefined = 8;
inline constexpr int32_t kListB = 0x08;  // the attribute bit of list B
// Shared between the emulation areas and the internal area, whose units are added before the
// comparison.
inline constexpr int kMaxEmulationUnits = 7;
inline constexpr int kMaxUserAreas = 8;
inline constexpr int kMaxPieces = 4;
inline constexpr int kListRoom = 128;
inline constexpr uint32_t kMegabyte = 0x100000;
inline constexpr uint32_t kSmallUnit = 0x10000;
inline constexpr uint32_t kLargeUnit = 0x80000;
inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kErrNoKind = 2;
inline constexpr uint32_t kErrTooMany = 263;
// Returned by WvdiMapRead as an answer, with no error pushed.
inline constexpr int32_t kEmptyList = 4;
// On this chip the third and fourth areas are neither checked, sent nor reported, and the
// single-chip address rule does not apply.
inline constexpr int32_t kChipF = 66;

// end is inclusive, as in every range of this map; start and end count only while on is set.
struct Range {
  bool on = false;
  uint32_t start = 0;
  uint32_t end = 0;
};

// Until exists is set the list is empty. From then on its areas cover 0 to 0xFFFFFF without a gap,
// with kKindUndefined for what nobody mapped.
struct AreaList {
  bool exists = false;
  int count = 0;
  WvdiMapRecord area[kListRoom];
};

// Everything a map change may touch, saved whole for the restore.
struct MapState {
  AreaList list[2];  // A, B
  Range internal;
  // The attribute sent with the internal area: 5 or 7 from a map set, or the value given to
  // Wvdi16MapSetAccessInRom.
  int32_t internal_mode = 5;
  Range third, fourth;
  uint8_t exe_ram_byte = 0;
  Range image;
  // current tells that the image area stands in list A now; remembered keeps the wish while there
  // is no internal area, so that internal_rule can bring the image back with one.
  bool image_current = false;
  bool image_remembered = false;
  uint16_t bus_word = 1;
  bool bus_changed = false;
  int emulation_units = 0;
  int internal_units = 0;
  int user_areas = 0;
  int pieces = 0;
  // 0 means the guard is on, 1 off: the reverse of what the guard exports take and give.
  uint8_t mode_value = 0;
};

constinit MapState g_map{};

bool pod64() { return e1::state().pod == e1::kPod64K; }
// Leaves the top 256 KB with the 64 KB pod and the top 512 KB otherwise.
uint32_t internal_bound() { return pod64() ? 0xFC0000 : 0xF80000; }
bool chip_f() { return target().chip == kChipF; }
bool in_rom_rule() { return target().cpu.single_chip && !chip_f(); }

int32_t kind_of(const WvdiMapRecord& a) { return static_cast<int32_t>(a.unused[0]); }
WvdiMapRecord area(uint32_t start, uint32_t end, int32_t attribute, int32_t kind) {
  WvdiMapRecord r{};
  r.start.address = start;
  r.end = end;
  r.kind = attribute;
  r.unused[0] = static_cast<uint32_t>(kind);
  return r;
}

// Both ends are inclusive, so ranges ending at 0xFFFF and starting at 0x10000 do not overlap.
bool overlap(uint32_t s1, uint32_t e1, uint32_t s2, uint32_t e2) { return s1 <= e2 && s2 <= e1; }

// The map units of [start, end]: 64 KB blocks never crossing a 64 KB
// boundary, or 512 KB steps from the start.
template <typename Each>
void for_each_unit(uint32_t start, uint32_t end, Each each) {
  uint32_t s = start;
  for (;;) {
    // With the 64 KB pod, 0x1F000-0x2FFFF gives 0x1F000-0x1FFFF and 0x20000-0x2FFFF. Otherwise
    // 0x10000-0x9FFFF gives 0x10000-0x8FFFF and 0x90000-0x9FFFF, counted from the start and not
    // from a boundary.
    const uint32_t step_end = pod64() ? (s | (kSmallUnit - 1)) : s + (kLargeUnit - 1);
    const uint32_t e = std::min(step_end, end);
    each(s, e);
    if (e >= end) break;
    s = e + 1;
  }
}
int units_of(uint32_t start, uint32_t end) {
  int n = 0;
  for_each_unit(start, end, [&](uint32_t, uint32_t) { ++n; });
  return n;
}
// Kind-5 areas: pieces cut at 1 MB boundaries.
template <typename Each>
void for_each_piece(uint32_t start, uint32_t end, Each each) {
  uint32_t s = start;
  for (;;) {
    // 0x0FF000-0x100FFF is cut at 0x100000 and counts as two pieces, although it is only 8 KB
    // long.
    const uint32_t e = std::min(s | (kMegabyte - 1), end);
    each(s, e);
    if (e >= end) break;
    s = e + 1;
  }
}

void create(AreaList& l) {
  if (l.exists) return;
  l.exists = true;
  l.count = 1;
  l.area[0] = area(0, wvdi::kAddressMask, 0, kKindUndefined);
}

int insert(AreaList& l, const WvdiMapRecord& a) {
  create(l);
  // An area put inside another splits it, which turns one entry into three; the room for two more
  // is checked before the list is touched.
  if (l.count + 2 > kListRoom) return wvdi::cb::err_push(kErrTooMany);
  WvdiMapRecord out[kListRoom];
  int n = l.count;
  // The result is built in a separate buffer because the old list is read as the source.
  wvdi::map_insert_area(&a, l.area, out, &n);
  std::copy(out, out + n, l.area);
  l.count = n;
  return 0;
}

// Counts both lists against the limits and the fixed areas.
int count_lists(MapState& m) {
  // The totals are gathered in locals and stored only after both checks pass, so a refused map
  // keeps its earlier counts.
  int units = 0, users = 0, pieces = 0;
  auto clashes = [&](uint32_t s, uint32_t e) {
    if (m.internal.on && overlap(s, e, m.internal.start, m.internal.end)) return true;
    if (!chip_f() && m.third.on && overlap(s, e, m.third.start, m.third.end)) return true;
    return !chip_f() && m.fourth.on && overlap(s, e, m.fourth.start, m.fourth.end);
  };
  bool clash = false;
  for (const AreaList& l : m.list)
    for (int i = 0; l.exists && i < l.count; ++i) {
      const WvdiMapRecord& a = l.area[i];
      const uint32_t s = a.start.address, e = a.end;
      switch (kind_of(a)) {
        case kKindEmulation:
          for_each_unit(s, e, [&](uint32_t us, uint32_t ue) {
            ++units;
            clash |= clashes(us, ue);
          });
          break;
        case kKindUser:
          ++users;
          clash |= clashes(s, e);
          break;
        case kKindPieces:
          for_each_piece(s, e, [&](uint32_t ps, uint32_t pe) {
            ++pieces;
            clash |= clashes(ps, pe);
          });
          break;
        default: break;
      }
    }
  if (clash) return wvdi::cb::err_push(kErrAddress);
  // internal_units must be up to date before this call. An internal area of 4 units leaves room
  // for 3 emulation units.
  if (units + m.internal_units > kMaxEmulationUnits || users > kMaxUserAreas || pieces > kMaxPieces)
    return wvdi::cb::err_push(kErrTooMany);
  m.emulation_units = units;
  m.user_areas = users;
  m.pieces = pieces;
  return 0;
}

void recount(MapState& m) {
  // Comes first because count_lists adds the internal units to the emulation units.
  m.internal_units = m.internal.on ? units_of(m.internal.start, m.internal.end) : 0;
  const int units = m.emulation_units;
  if (count_lists(m) != 0) m.emulation_units = units;
}

// Writes the 10 bytes of one entry: start, end, attribute and kind. send_map steps its buffer by
// the same 10.
void put_entry(uint8_t* at, uint32_t start, uint32_t end, uint8_t attribute, uint8_t kind) {
  wvdi::put_be32(at, start);
  wvdi::put_be32(at + 4, end);
  at[8] = attribute;
  at[9] = kind;
}

// The 0x20 of the whole map.
int send_map(const MapState& m) {
  struct Entry {
    uint32_t start, end;
    uint8_t attribute, kind;
  };
  std::vector<Entry> entries;
  // An entry without a range: kind 6 with zero addresses carries the low byte of the bus word as
  // its attribute.
  if (m.bus_changed) entries.push_back({0, 0, static_cast<uint8_t>(m.bus_word), kKindImage});
  if (m.internal.on) {
    const bool bound = in_rom_rule();
    // In an open session the image flag is added as 32: mode 5 with the image gives 37. Before
    // that only the flag itself goes out, 0 or 1.
    const uint8_t attribute = static_cast<uint8_t>(
        e1::state().session_opened ? m.image_current * 32 + m.internal_mode : m.image_current);
    // Under the single-chip rule the whole space above the bound is sent, however small the stored
    // internal area is.
    entries.push_back({bound ? internal_bound() : m.internal.start, bound ? wvdi::kAddressMask : m.internal.end,
                       attribute, kKindInternal});
  }
  if (!chip_f() && m.third.on) entries.push_back({m.third.start, m.third.end, 5, kKindRam3});
  if (!chip_f() && m.fourth.on) entries.push_back({m.fourth.start, m.fourth.end, m.exe_ram_byte, kKindRam4});
  for (const AreaList* l : {&m.list[1], &m.list[0]})
    for (int i = 0; l->exists && i < l->count; ++i) {
      const WvdiMapRecord& a = l->area[i];
      const auto attribute = static_cast<uint8_t>(a.kind);
      const int32_t kind = kind_of(a);
      // Undefined stretches are simply left out, and the image is told by the flag in the internal
      // entry, so neither gets an entry of its own.
      if (kind == kKindUndefined || kind == kKindImage) continue;
      // One entry per map unit, cut in the same way as count_lists counts them.
      if (kind == kKindEmulation)
        for_each_unit(a.start.address, a.end, [&](uint32_t s, uint32_t e) { entries.push_back({s, e, attribute, 0}); });
      else if (kind == kKindPieces)
        for_each_piece(a.start.address, a.end,
                       [&](uint32_t s, uint32_t e) { entries.push_back({s, e, attribute, kKindPieces}); });
      else
        entries.push_back({a.start.address, a.end, attribute, static_cast<uint8_t>(kind)});
    }
  Command c = e1::command(0x20, 3);
  c.byte(1, static_cast<uint8_t>(entries.size())).byte(2, m.mode_value);
  uint8_t* d = c.data(3, static_cast<int>(entries.size()) * 10);
  if (!d) return wvdi::cb::err_push(kErrTooMany);
  for (size_t i = 0; i < entries.size(); ++i)
    put_entry(d + 10 * i, entries[i].start, entries[i].end, entries[i].attribute, entries[i].kind);
  return c.transact();
}

// The internal-area rule of a kind-2 or undefined area; 0 or -1.
int internal_rule(MapState& m, const WvdiMapRecord& a) {
  const uint32_t s = a.start.address, e = a.end;
  const int32_t kind = kind_of(a);
  const bool had = m.internal.on;
  if (kind == kKindInternal) {
    // A first internal area is taken as it is; a further one widens it to enclose both, so
    // 0xFC0000-0xFDFFFF and 0xFE0000-0xFFFFFF become 0xFC0000-0xFFFFFF.
    if (!m.internal.on) m.internal = {true, s, e};
    m.internal.start = std::min(m.internal.start, s);
    m.internal.end = std::max(m.internal.end, e);
    m.internal_mode = (a.kind & 2) ? 7 : 5;
  } else if (m.internal.on && overlap(s, e, m.internal.start, m.internal.end)) {
    // Undefining may remove the internal area or trim one side. A hole in the middle is refused,
    // since one Range cannot hold two parts, and so is a trim that reaches 0xFFFFFF. With
    // 0xFC0000-0xFFFFFF, undefining 0xFC0000-0xFCFFFF moves the start to 0xFD0000.
    if (s <= m.internal.start && e >= m.internal.end) {
      m.internal.on = false;
    } else if (s > m.internal.start && e < m.internal.end) {
      return wvdi::cb::err_push(kErrAddress);
    } else if (e >= wvdi::kAddressMask) {
      return wvdi::cb::err_push(kErrAddress);
    } else if (s <= m.internal.start) {
      m.internal.start = e + 1;
    } else {
      m.internal.end = s - 1;
    }
  }
  m.internal_units = m.internal.on ? units_of(m.internal.start, m.internal.end) : 0;
  // With the 64 KB pod the internal area shares the seven units with emulation memory; otherwise
  // it must fit in a single 512 KB unit.
  if (pod64() ? m.internal_units + m.emulation_units > kMaxEmulationUnits : m.internal_units >= 2)
    return wvdi::cb::err_push(kErrAddress);
  // The ROM image follows the internal area.
  if (had && !m.internal.on && m.image_current) {
    m.image_current = false;
    if (insert(m.list[0], area(m.image.start, m.image.end, 0, kKindUndefined)) != 0) return -1;
  } else if (!had && m.internal.on && m.image_remembered && m.image.on) {
    m.image_current = true;
    if (insert(m.list[0], area(m.image.start, m.image.end, 5, kKindImage)) != 0) return -1;
  }
  return 0;
}

// Map set on a copy of the state; the copy replaces it when the emulator
// took the map.
int set_area(MapState& m, WvdiMapRecord a) {
  // Areas are widened to whole 16-bit words: 0x1001-0x2000 becomes 0x1000-0x2001.
  uint32_t s = (a.start.address & ~1u) & wvdi::kAddressMask;
  const uint32_t e = (a.end | 1u) & wvdi::kAddressMask;
  const int32_t kind = kind_of(a);
  if (kind == kKindInternal) {
    if (((e >> 12) & 0xFFF) < ((s >> 12) & 0xFFF)) return wvdi::cb::err_push(wvdi::kErrParameter);
    int n = 0;
    while (n < 12 && ((s >> (23 - n)) & 1) == ((e >> (23 - n)) & 1)) ++n;
    s = (0xFFFFFFu << (24 - n)) & wvdi::kAddressMask;
  }
  if (in_rom_rule()) {
    const uint32_t bound = internal_bound();
    // Internal areas must start at or above the bound, the others below it. An emulation area
    // without attribute bits 3 and 4 is let through here only to be refused just below with its
    // own error, wherever it lies.
    if (kind == kKindInternal ? s < bound : ((kind != kKindEmulation || (a.kind & 0x18)) && s >= bound))
      return wvdi::cb::err_push(kErrAddress);
    if (kind == kKindEmulation && !(a.kind & 0x18)) return wvdi::cb::err_push(kErrNoKind);
  }
  a.start.address = s;
  a.end = e;
  // Undefining in list B leaves the internal area alone; only list A shares its addresses with it.
  if (kind == kKindInternal || (kind == kKindUndefined && !(a.kind & kListB)))
    if (internal_rule(m, a) != 0) return -1;
  if (m.internal.on && m.image_current && kind != kKindInternal && kind != kKindUndefined &&
      overlap(s, e, m.image.start, m.image.end))
    return wvdi::cb::err_push(kErrAddress);
  // The internal area is kept in m.internal and not in a list, so list A just gets its range
  // cleared.
  const WvdiMapRecord put = kind == kKindInternal ? area(s, e, 0, kKindUndefined) : a;
  if (insert(m.list[(put.kind & kListB) ? 1 : 0], put) != 0) return -1;
  // Counted last, because the insertion may have split, shortened or replaced earlier areas.
  return count_lists(m);
}

// g_map is replaced only after the emulator took the map; until then each failure just drops the
// working copy.
int commit(const MapState& m) {
  if (send_map(m) != 0) return -1;
  g_map = m;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

int set_and_send(WvdiMapRecord a) {
  auto m = std::make_unique<MapState>(g_map);
  if (set_area(*m, a) != 0) return -1;
  return commit(*m);
}

// A list that does not exist counts as undefined too.
bool only_undefined(const AreaList& l) {
  for (int i = 0; l.exists && i < l.count; ++i)
    if (kind_of(l.area[i]) != kKindUndefined) return false;
  return true;
}

// Back to lists that do not exist. The internal area and its units stay, and so does
// image_current, so callers that send the map afterwards put the image area back.
void drop_lists(MapState& m) {
  m.list[0] = AreaList{};
  m.list[1] = AreaList{};
  m.emulation_units = m.user_areas = m.pieces = 0;
}

// The boundary rule of an internal area: its start taken down to the
// bits it shares with the end, from bit 23 to bit 12.
bool internal_range(Range& r) {
  r.start = (r.start & ~1u) & wvdi::kAddressMask;
  r.end = (r.end | 1u) & wvdi::kAddressMask;
  if (((r.end >> 12) & 0xFFF) < ((r.start >> 12) & 0xFFF)) return false;
  int n = 0;
  while (n < 12 && ((r.start >> (23 - n)) & 1) == ((r.end >> (23 - n)) & 1)) ++n;
  r.start = (0xFFFFFFu << (24 - n)) & wvdi::kAddressMask;
  return true;
}

}  // namespace

void emu::e1::reset_map() { g_map = MapState{}; }

// Sends two ranges that never overlap. With io_max below 256 the second starts at 256; otherwise
// it starts right after the first, as in 0-0x3FF and 0x400-0x10FF. Ends in the wrong order are
// swapped and written back to the settings.
int emu::e1::send_ranges() {
  CpuSettings& cpu = target().cpu;
  uint32_t a = cpu.io_max, b = cpu.in_ram_end;
  uint32_t r1s = 0, r1e = a, r2s = 256, r2e = b;
  if (a >= 256) {
    if (a > b) {
      std::swap(a, b);
      cpu.io_max = a;
      cpu.in_ram_end = b;
    }
    r1e = a;
    r2s = a + 1;
    r2e = b;
    // With equal ends the second range would be empty, so the first gives up its last address: for
    // 0x3FF, 0-0x3FE and 0x3FF-0x3FF.
    if (a == b) {
      r1e = a - 1;
      r2s = a;
    }
  }
  Command c = e1::command(0x22, 18);
  c.byte(1, 2).be32(2, r1s).be32(6, r1e).be32(10, r2s).be32(14, r2e);
  return c.transact();
}

int emu::e1::apply_configuration() {
  CpuMemConfig& c = target().cpu.config;
  c.rom_access = 5;
  auto m = std::make_unique<MapState>(g_map);
  m->internal = {c.rom[0].on, c.rom[0].start, c.rom[0].end};
  if (m->internal.on && !internal_range(m->internal)) return wvdi::cb::err_push(wvdi::kErrParameter);
  m->third = {c.ram_on, c.ram_start, c.ram_end};
  m->fourth = {c.ram2_on, c.ram2_start, c.ram2_end};
  if (!chip_f() && m->third.on) {
    const uint32_t size = m->third.end - m->third.start + 1;
    // The third area is at most 16 KB and must start on a multiple of its size: 0x2000 bytes fit
    // at 0x6000 but not at 0x5000. The fourth is held to the same alignment, by the size of the
    // third.
    if (size > 0x4000 || (m->third.start & (size - 1)) != 0) return wvdi::cb::err_push(kErrAddress);
    if (m->fourth.on && (overlap(m->fourth.start, m->fourth.end, m->third.start, m->third.end) ||
                         (m->fourth.start & (size - 1)) != 0))
      return wvdi::cb::err_push(kErrAddress);
  }
  m->exe_ram_byte = c.exe_ram_byte;
  m->internal_mode = c.rom_access;
  m->bus_word = c.bus_word;
  m->bus_changed = c.bus_changed;
  m->mode_value = m->internal.on ? 0 : 1;
  m->internal_units = m->internal.on ? units_of(m->internal.start, m->internal.end) : 0;
  m->image = {c.rom_image, c.rom_image_start, c.rom_image_end};
  m->image_current = m->image_remembered = c.rom_image;
  // The image needs an internal area; without one only the remembered wish stays set.
  if (!m->internal.on) m->image_current = false;
  if (m->image_current) {
    if (insert(m->list[0], area(m->image.start, m->image.end, 5, kKindImage)) != 0 || count_lists(*m) != 0 ||
        send_map(*m) != 0) {
      // The configured map was not taken, so the earlier map stays, but without internal area and
      // image.
      g_map.internal.on = false;
      g_map.image_current = false;
      recount(g_map);
      return -1;
    }
    g_map = *m;
    return 0;
  }
  // Without this flag internal_rule does not bring the image back when an internal area appears
  // later.
  m->image.on = false;
  g_map = *m;
  return send_map(g_map);
}

extern "C" int32_t WvdiMapSet(const WvdiMapRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  return set_and_send(*record);
}

// Runs the change on a copy that is then dropped: nothing is sent and g_map stays as it was.
extern "C" int32_t Wvdi16MapIsSetMap(const WvdiMapRecord* record) {
  if (!record) return 0;
  auto m = std::make_unique<MapState>(g_map);
  // A question, not a change: what the trial pushed is dropped when the
  // stack was empty before it.
  const bool empty = wvdi::cb::err_count() == 0;
  const bool ok = set_area(*m, *record) == 0;
  if (empty) wvdi::cb::err_clear();
  return ok ? 1 : 0;
}

extern "C" int32_t WvdiMapClear(int32_t all, const deb_addr_range* range) {
  if (all == 1) {
    if (MonSendCommandByte(0x0320, 0) != 0) return -1;
    auto m = std::make_unique<MapState>(g_map);
    drop_lists(*m);
    // The image area stands in list A and went with the lists, so it is inserted again while the
    // image is on.
    if (m->image_current && insert(m->list[0], area(m->image.start, m->image.end, 5, kKindImage)) != 0) return -1;
    return commit(*m);
  }
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t s = range->start.address & wvdi::kAddressMask, e = range->end.address & wvdi::kAddressMask;
  auto m = std::make_unique<MapState>(g_map);
  bool in_b = false;
  for (int i = 0; m->list[1].exists && i < m->list[1].count; ++i)
    in_b |= kind_of(m->list[1].area[i]) != kKindUndefined &&
            overlap(s, e, m->list[1].area[i].start.address, m->list[1].area[i].end);
  if (in_b && set_area(*m, area(s, e, kListB, kKindUndefined)) != 0) return -1;
  if (set_area(*m, area(s, e, 0, kKindUndefined)) != 0) return -1;
  // When nothing defined is left, the lists are dropped entirely, and WvdiMapRead then reports
  // just the fixed areas.
  if (only_undefined(m->list[0]) && only_undefined(m->list[1])) {
    drop_lists(*m);
    if (m->image_current && insert(m->list[0], area(m->image.start, m->image.end, 5, kKindImage)) != 0) return -1;
  }
  return commit(*m);
}

extern "C" int32_t WvdiMapRead(int32_t* count, WvdiMapRecord* list) {
  const MapState& m = g_map;
  std::vector<WvdiMapRecord> out;
  std::vector<WvdiMapRecord> fixed;
  if (m.internal.on) fixed.push_back(area(m.internal.start, m.internal.end, m.internal_mode, kKindInternal));
  if (!chip_f() && m.third.on) fixed.push_back(area(m.third.start, m.third.end, 5, kKindRam3));
  if (!chip_f() && m.fourth.on) fixed.push_back(area(m.fourth.start, m.fourth.end, 2, kKindRam4));
  std::sort(fixed.begin(), fixed.end(), [](const WvdiMapRecord& x, const WvdiMapRecord& y) { return x.end < y.end; });
  if (!m.list[0].exists) {
    out = fixed;
  } else {
    for (int i = 0; i < m.list[0].count; ++i) {
      const WvdiMapRecord& a = m.list[0].area[i];
      if (kind_of(a) != kKindUndefined) {
        out.push_back(a);
        continue;
      }
      // Places each fixed area in the undefined stretch that holds its end, which keeps it in
      // address order between the defined areas of list A. List B follows as a block.
      for (const WvdiMapRecord& f : fixed)
        if (f.end >= a.start.address && f.end <= a.end) out.push_back(f);
    }
  }
  for (int i = 0; m.list[1].exists && i < m.list[1].count; ++i)
    if (kind_of(m.list[1].area[i]) != kKindUndefined) out.push_back(m.list[1].area[i]);
  // Calling with a null list gives the count first; no size is passed in, so the caller's list
  // must have room for all records.
  if (count) *count = static_cast<int32_t>(out.size());
  if (list && !out.empty()) std::memcpy(list, out.data(), sizeof(WvdiMapRecord) * out.size());
  return out.empty() ? kEmptyList : 0;
}

extern "C" int32_t WvdiMapSetGuard(int32_t value) {
  // Only the value 1 turns the guard on. An unchanged setting is answered without sending the map.
  const uint8_t mode = value == 1 ? 0 : 1;
  if (mode == g_map.mode_value) return 0;
  auto m = std::make_unique<MapState>(g_map);
  m->mode_value = mode;
  return commit(*m);
}
extern "C" int32_t WvdiMapChkGuard() { return g_map.mode_value == 0 ? 1 : 0; }
extern "C" int32_t WvdiMapChkAccessGuard() { return g_map.mode_value == 0 ? 1 : 0; }

extern "C" int32_t Wvdi16MapSetAccessInRom(int32_t value) {
  target().cpu.config.rom_access = value;
  auto m = std::make_unique<MapState>(g_map);
  m->internal_mode = value;
  return commit(*m);
}

extern "C" int32_t Wvdi16MapEnableRomImage(int32_t on) {
  const bool want = on != 0;
  // Nothing to send: the image is already as wanted, or it is wanted without an internal area. The
  // wish is still remembered for internal_rule.
  if (want == g_map.image_current || (want && !g_map.internal.on)) {
    g_map.image_remembered = want;
    return 0;
  }
  auto m = std::make_unique<MapState>(g_map);
  // An image that overlaps the internal area takes its place, and the units of that area become
  // free.
  if (want && m->internal.on && overlap(m->internal.start, m->internal.end, m->image.start, m->image.end)) {
    m->internal.on = false;
    m->internal_units = 0;
  }
  m->image_current = m->image_remembered = want;
  if (insert(m->list[0], area(m->image.start, m->image.end, want ? 5 : 0, want ? kKindImage : kKindUndefined)) != 0 ||
      count_lists(*m) != 0)
    return -1;
  return commit(*m);
}
extern "C" int32_t Wvdi16MapCheckEnableRomImage() { return g_map.image_current ? 1 : 0; }

// The image goes together with the internal area, but image_remembered is kept, so the next
// internal area set brings it back.
extern "C" int32_t Wvdi16MapClearInRomMap() {
  auto m = std::make_unique<MapState>(g_map);
  m->internal.on = false;
  m->internal_units = 0;
  if (m->image_current) {
    m->image_current = false;
    if (insert(m->list[0], area(m->image.start, m->image.end, 0, kKindUndefined)) != 0 || count_lists(*m) != 0)
      return -1;
  }
  return commit(*m);
}

// Changes the host's lists only; no command goes out.
extern "C" void Wvdi16MapInitMapInfo() { drop_lists(g_map); }
extern "C" int32_t WvdiMapReadUserCount() { return g_map.user_areas; }
extern "C" int32_t WvdiMapReadEmlCount() { return g_map.emulation_units + g_map.internal_units; }
extern "C" int32_t WvdiMapSch(WvdiMapRecord*) { return 0; }
extern "C" int32_t WvdiMapMemChk(const deb_addr*) { return 7; }
extern "C" int32_t WvdiMapChkSetInfo() { return 1; }

// Only records the configuration; it reaches the map and the emulator when apply_configuration
// runs.
extern "C" int32_t Wvdi16CPUSetInRom(int32_t count, const deb_addr_range* range, int32_t value, int32_t flag) {
  Target& t = target();
  t.cpu.single_chip = flag != 0;
  CpuMemConfig& c = t.cpu.config;
  if (count <= 0) {
    c.rom[0].on = false;
  } else {
    if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
    const uint32_t s = range->start.address & wvdi::kAddressMask, e = range->end.address & wvdi::kAddressMask;
    // At most four map units: 256 KB with the 64 KB pod, 2 MB otherwise. With flag set the area
    // must also start in the top 256 KB, except on the chip without the rule.
    if (e < s || units_of(s, e) > 4 || (flag && !chip_f() && s < 0xFC0000)) return wvdi::cb::err_push(kErrAddress);
    c.rom[0] = {true, s, e};
  }
  c.rom_image = value != 0;
  return 0;
}
