// How instructions reach memory, the accumulator, the flags and the
// stacks: wait cycles, access attributes, port notices and data events
// on every data access; operand fetches without any of them.
#include <algorithm>

#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {
namespace {

// Codes for the port and event calls: 1 byte is 0, 2 bytes are 1, and everything else, in practice
// 4, is 2.
int32_t size_code(int count) { return count == 1 ? 0 : count == 2 ? 1 : 2; }

// The page view answers when it is current and the page is not mixed; otherwise the access-kind
// list is searched for the exact address.
bool in_external_area(const Target& t, uint32_t a) {
  if (const PageViews* v = current_page_views(t))
    if (const int e = view_external(*v, a); e >= 0) return e != 0;
  return access_kind_at(t, a) != 0;
}

// Kind F tells internal from external by two address limits and ignores the access areas; the
// other kinds go by those areas.
bool external(const Target& t, uint32_t a) {
  if (t.core_kind == cpui::kChipCodeF) return a <= t.chip.io_max[0] || a >= t.chip.in_ram[0];
  return in_external_area(t, a);
}

// Kinds L and F have one width for the whole bus, set by set_bus_width; the others take the width
// of the region.
uint32_t bus_width(const Target& t, uint32_t a) {
  return t.core_kind == cpui::kChipCodeL || t.core_kind == cpui::kChipCodeF ? t.chip.bus_width : width_at(t, a);
}

// Direction is 1 for a read and 2 for a write. Any answer but 0 asks for an abort, which is just
// flagged here: the access itself runs on to its end. An empty slot answers -1 and so aborts as
// well.
void notify_port(Target& t, uint32_t address, int32_t direction, int count) {
  const deb_addr a{address, 0, 0};
  if (port::access(&a, direction, size_code(count), t.counter[kTotalCycles]) != 0) t.run.abort = true;
}

// The waits of an access, quickly when none of its bytes lies in an
// external-bus area on a kind that tells the bus by area: then only a
// misaligned word or long word costs them. Pages are larger than an
// access, so its first and last bytes' pages hold all of it.
inline uint32_t access_waits(const Target& t, const PageViews& v, uint32_t address, int count) {
  if (t.core_kind != cpui::kChipCodeF && view_external(v, address) == 0 &&
      view_external(v, bank_step(address, static_cast<uint32_t>(count - 1))) == 0)
    return (address & 1) == 0 ? 0 : count == 2 ? 2 : count == 4 ? 4 : 0;
  return wait_cycles(t, address, count);
}

// Whether an access of count bytes at the address may take the plain
// path: its bytes in one page of the one kind given (readable or
// writable) that has a view and lies outside the external-bus areas as a
// whole, on a kind that tells the bus by area, with no break to count.
// Then the waits are those of a misaligned word or long word alone, no
// byte is special to reads (the standby byte and the ICRs have no view)
// and the event checks have nothing to do.
// Views out of date send the access the long way, which rebuilds them,
// so that the short one makes no call.
inline uint8_t* plain_access(const Target& t, uint32_t address, int count, uint8_t kind) {
  const PageViews* v = current_page_views(t);
  if (!v) return nullptr;
  const uint32_t page = address >> kViewPageBits;
  uint8_t* p = v->bytes[page];
  // An access may end on the page's last byte but not beyond it: a word at offset 0xFE passes
  // (0xFE + 2 = 0x100), one at 0xFF does not. The kind test ignores the other permission bits and
  // kViewSpecialWrite, which the write path handles itself.
  if ((address & kViewOffsetMask) + static_cast<uint32_t>(count) > kViewOffsetMask + 1 || !p || t.breaks ||
      t.core_kind == cpui::kChipCodeF ||
      (v->kind[page] & (kViewMixedKind | kViewMixedAccess | kViewExternal | kind)) != kind)
    return nullptr;
  return p + (address & kViewOffsetMask);
}

[[gnu::noinline]] uint32_t read_bytes_long_way(Target& t, uint32_t address, int count, bool events, bool masked) {
  const PageViews& views = page_views(t);
  add_cycles(t, access_waits(t, views, address, count));
  // The port hears of a read before the bytes are fetched, so a value the callback stores is the
  // one the instruction gets.
  if (is_port(t.input_ports, address, static_cast<uint32_t>(size_code(count)))) notify_port(t, address, 1, count);
  uint32_t value = 0;
  // Goes from the highest byte down, so each shift makes room for a lower one: 0x34 followed by
  // 0x12 in memory gives 0x1234.
  for (int i = count - 1; i >= 0; --i) {
    const uint32_t a = bank_step(address, static_cast<uint32_t>(i));
    if (events) check_data_events(t, false, a, -1, 0);
    uint8_t b = 0xFF;
    // Without a view the map must allow reading and image_read must succeed. A failing byte
    // becomes 0xFF and the loop goes on, so the fault address ends as the lowest failing one.
    if (!view_data_read(views, a, &b) && (!(map_kind_at(t, a) & 1) || image_read(t, a, &b) != 0)) {
      b = 0xFF;
      t.run.fault_address = a;
      set_stop(t, kStopRead);
    }
    value = value << 8 | b;
  }
  // Clears bit 7 of each byte read, so a standby byte that reads 0x95 becomes 0x15. Four bytes are
  // a case apart because shifting a 32-bit one by 32 is undefined.
  if (masked && is_standby_address(t, address)) value &= 0x7F7F7F7F & (count == 4 ? 0xFFFFFFFF : (1u << 8 * count) - 1);
  if (events) check_data_events(t, false, address, size_code(count), value);
  return value;
}

inline uint32_t read_bytes(Target& t, uint32_t address, int count, bool events, bool masked) {
  // With no input port set there is no notice to give, and plain_access has ruled out breaks and
  // the standby byte, so events and masked can be ignored here.
  if (const uint8_t* p = plain_access(t, address, count, 1); p && t.input_ports.first < 0) [[likely]] {
    add_cycles(t, misaligned_waits(address, count));
    if (count == 2) return p[0] | uint32_t{p[1]} << 8;
    if (count == 1) return p[0];
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
  }
  return read_bytes_long_way(t, address, count, events, masked);
}

}  // namespace

// Extra cycles of an access. An aligned word in external memory costs 1; a misaligned one costs 2
// plus 1 for each external byte, so 4 when both are. Kind F has the smaller base: a misaligned
// long word, all external, costs 2 + 4 = 6 there and 4 + 4 = 8 elsewhere.
uint32_t wait_cycles(const Target& t, uint32_t address, int count) {
  const bool kind66 = t.core_kind == cpui::kChipCodeF;
  // An access is split into bytes when its address is odd or when an 8-bit bus serves it in an
  // external area.
  auto slow = [&]() { return (address & 1) != 0 || (bus_width(t, address) == 8 && in_external_area(t, address)); };
  switch (count) {
    case 1: return external(t, address) ? 1 : 0;
    case 2:
      if (slow()) {
        const uint32_t ext = external(t, address) + external(t, bank_step(address, 1));
        return (kind66 ? 1 : 2) + ext;
      }
      return external(t, address) ? 1 : 0;
    case 4:
      if (slow()) {
        uint32_t ext = 0;
        for (uint32_t i = 0; i < 4; ++i) ext += external(t, bank_step(address, i));
        return (kind66 ? 2 : 4) + ext;
      }
      // An aligned long word is two word transfers, each charged by its first byte.
      return uint32_t{external(t, address)} + external(t, bank_step(address, 2));
    default: return 0;
  }
}

// Data events are checked only while t.executing is set; the masked form below checks them
// regardless.
uint32_t read_mem_long_way(Target& t, uint32_t address, int count) {
  return read_bytes(t, address, count, t.executing, false);
}

uint32_t read_mem_masked_long_way(Target& t, uint32_t address, int count) {
  return read_bytes(t, address, count, true, true);
}



namespace {
[[gnu::noinline]] void write_bytes_long_way(Target& t, uint32_t address, uint32_t value, int count) {
  const PageViews& views = page_views(t);
  add_cycles(t, access_waits(t, views, address, count));
  for (int i = 0; i < count; ++i) {
    const uint32_t a = bank_step(address, static_cast<uint32_t>(i));
    check_data_events(t, true, a, -1, 0);
    if (a <= t.chip.io_max[0]) t.flags.io_written = true;
    // Recorded before the first store, so the value and the size are there even when that byte is
    // then refused.
    if (i == 0) {
      t.last_write_value = value;
      t.last_write_count = static_cast<uint32_t>(count);
    }
    const auto byte = static_cast<uint8_t>(value >> 8 * i);
    if (uint8_t* to = view_data_write(views, a)) {
      *to = byte;
      if (view_special_write(views, a)) note_register_write(t, a);
      continue;
    }
    // A refused byte ends the loop: the bytes below it stay written and the ones above are not
    // tried.
    if (!(map_kind_at(t, a) & 2) || image_write(t, a, byte) != 0) {
      t.run.fault_address = a;
      set_stop(t, kStopWrite);
      break;
    }
  }
  // Unlike a read, a write is announced after its bytes are stored, so the port callback finds the
  // new value in memory.
  if (is_port(t.output_ports, address, static_cast<uint32_t>(size_code(count)))) notify_port(t, address, 2, count);
  check_data_events(t, true, address, size_code(count), value);
}
}  // namespace

void write_mem_long_way(Target& t, uint32_t address, uint32_t value, int count) {
  if (uint8_t* to = plain_access(t, address, count, 2); to && t.output_ports.first < 0) [[likely]] {
    add_cycles(t, misaligned_waits(address, count));
    // Testing the first byte is enough: addresses rise within one page, so if any byte is in the
    // I/O area the first one is.
    if (address <= t.chip.io_max[0]) t.flags.io_written = true;
    t.last_write_value = value;
    t.last_write_count = static_cast<uint32_t>(count);
    for (int i = 0; i < count; ++i) to[i] = static_cast<uint8_t>(value >> 8 * i);
    // The kind can be read directly because plain_access gives a pointer only from current views.
    if (t.memory.views.kind[address >> kViewPageBits] & kViewSpecialWrite) note_register_writes(t, address, count);
    return;
  }
  write_bytes_long_way(t, address, value, count);
}

// Goes through block_read, so it costs no cycles and raises no events or port notices, and it
// needs a mapped byte rather than a readable one. A failing byte counts as 0xFF and sets the stop.
uint32_t read_quiet(Target& t, uint32_t address, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    uint8_t b = 0xFF;
    uint16_t n = 1;
    if (block_read(t, bank_step(address, static_cast<uint32_t>(i)), 0, &n, &b) != 0) set_stop(t, kStopRead);
    value = value << 8 | b;
  }
  return value;
}

// Free of waits, events and port notices as well, but insists on write permission, which
// block_write does not.
int32_t write_quiet(Target& t, uint32_t address, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    const uint32_t a = bank_step(address, static_cast<uint32_t>(i));
    if (!(map_kind_at(t, a) & 2) || image_write(t, a, static_cast<uint8_t>(value >> 8 * i)) != 0) {
      t.run.fault_address = a;
      set_stop(t, kStopWrite);
      break;
    }
  }
  // The caller gets the stop as a result and a write stop is then withdrawn, so the run is not
  // halted by it; a stop of another sort stays set.
  const int32_t result = t.run.stop;
  if (t.run.stop == kStopWrite) t.run.stop = kStopNone;
  return result;
}

// Fills fetch from index 2 with the bytes that follow the first two of the instruction. The map's
// kind is not asked, and a failure stops with image_read's own error instead of kStopRead.
void fetch_operands_long_way(Target& t, int count) {
  const PageViews& views = page_views(t);
  for (int i = 0; i < count; ++i) {
    uint8_t b = 0xFF;
    const uint32_t a = bank_step(t.insn_address, 2 + static_cast<uint32_t>(i));
    if (!view_read(views, a, &b))
      if (int32_t r = image_read(t, a, &b); r != 0) set_stop(t, r);
    t.fetch[2 + i] = b;
  }
}

// Caches a direct pointer to the 16 bytes of the current register bank, or gives null when a
// prefix redirects the access or the page is not plain both ways.
uint8_t* make_register_bank(Target& t) {
  constexpr uint8_t kBoth = kPlainReads | kPlainWrites;
  if (t.prefix.cmr != kOff || (t.memory.plain & kBoth) != kBoth) return nullptr;
  // Bank 5 starts at 0x180 + 0x50 = 0x1D0. The start is a multiple of 16, so the bank lies in one
  // view page.
  const uint32_t base = 0x180 + rp(t) * 16, page = base >> kViewPageBits;
  const uint8_t* read = t.memory.views.plain_read[page];
  const uintptr_t write = t.memory.views.plain_write[page];
  // Bit 0 of the write pointer is the notice flag and has to come off before the pointers are
  // compared or used.
  if (!read || (write & ~kPlainWriteNotice) != reinterpret_cast<uintptr_t>(read)) return nullptr;
  t.bank.bytes = reinterpret_cast<uint8_t*>(write & ~kPlainWriteNotice) + (base & kViewOffsetMask);
  t.bank.rp_bits = t.r[kPS] & 0x1F00;
  const uint32_t limit = t.chip.io_max[0];
  // How many bytes of the bank lie within the I/O limit: a limit of 0x1D3 with base 0x1D0 gives 4.
  // A limit below the base is taken first, since the unsigned difference would wrap.
  t.bank.io_bytes = limit < base ? 0 : std::min(limit - base + 1, 16u);
  return t.bank.bytes;
}

// The cached bank holds a byte count derived from io_max[0], so it has to be dropped when the
// limits change.
void set_io_limit(Target& t, const uint32_t words[3]) {
  for (int i = 0; i < 3; ++i) t.chip.io_max[i] = words[i];
  forget_register_bank(t);
}

// Tries to build the cached bank first; masked makes no difference there, since a page with the
// standby byte has no view. Otherwise the access goes by address.
uint32_t bank_read_long_way(Target& t, uint32_t offset, int count, bool masked) {
  if (const uint8_t* b = make_register_bank(t)) return plain_value(b + offset, count);
  return masked ? read_reg_masked(t, bank_base(t) + offset, count) : read_reg(t, bank_base(t) + offset, count);
}

void bank_write_long_way(Target& t, uint32_t offset, uint32_t value, int count) {
  if (uint8_t* b = make_register_bank(t)) {
    plain_store(b + offset, value, count);
    // The direct store bypasses write_mem, so the bookkeeping of a register write is done here.
    bank_written(t, offset, value, count);
    return;
  }
  write_reg(t, bank_base(t) + offset, value, count);
}

// Relies on the order of Reg: indexes up to kPC are 16 bits wide, later ones 8, and the flags are
// set for the same width.
void set_register(Target& t, Reg index, uint32_t value) {
  if (index <= kPC) {
    t.r[index] = value & 0xFFFF;
    set_nz16(t, value);
  } else {
    t.r[index] = value & 0xFF;
    set_nz8(t, value);
  }
}









namespace {
// The offset wraps inside the bank, so 0x10000 - n stands for n bytes below: SSP 0x0002 with
// 0x10000 - 4 gives 0xFFFE.
uint32_t system_stack(const Target& t, uint32_t offset) { return t.r[kSSB] << 16 | ((t.r[kSSP] + offset) & 0xFFFF); }

// Reads the five words above the saved PS. SSP moves by all 12 bytes at the end, since every
// offset counts from its old value.
void restore_frame(Target& t) {
  t.r[kPC] = read_mem(t, system_stack(t, 2), 2);
  const uint32_t banks = read_mem(t, system_stack(t, 4), 2);
  t.r[kPCB] = banks & 0xFF;
  t.r[kDTB] = banks >> 8;
  const uint32_t direct = read_mem(t, system_stack(t, 6), 2);
  t.r[kADB] = direct & 0xFF;
  t.r[kDPR] = direct >> 8;
  t.r[kAL] = read_mem(t, system_stack(t, 8), 2);
  t.r[kAH] = read_mem(t, system_stack(t, 10), 2);
  t.r[kSSP] = (t.r[kSSP] + 12) & 0xFFFF;
}
}  // namespace

// The layout must match restore_frame: AH goes 2 below the old SSP, which is 10 above the new one,
// and PS lies lowest.
void push_frame(Target& t) {
  write_mem(t, system_stack(t, 0x10000 - 2), t.r[kAH], 2);
  write_mem(t, system_stack(t, 0x10000 - 4), t.r[kAL], 2);
  write_mem(t, system_stack(t, 0x10000 - 6), t.r[kDPR] << 8 | t.r[kADB], 2);
  write_mem(t, system_stack(t, 0x10000 - 8), t.r[kDTB] << 8 | t.r[kPCB], 2);
  write_mem(t, system_stack(t, 0x10000 - 10), t.r[kPC], 2);
  write_mem(t, system_stack(t, 0x10000 - 12), t.r[kPS], 2);
  t.r[kSSP] = (t.r[kSSP] - 12) & 0xFFFF;
}

void pop_frame(Target& t) {
  // PS has to be read before restore_frame moves SSP past it.
  t.r[kPS] = read_mem(t, system_stack(t, 0), 2);
  restore_frame(t);
}

// The saved PS is skipped, yet SSP still passes over it.
void pop_frame_keep_ps(Target& t) { restore_frame(t); }


// Vectors are 4 bytes each and run downward: 0 is at 0xFFFFFC, 8 at 0xFFFFDC and 255 at 0xFFFC00.
// The first word goes to PC and the third byte to PCB.
void load_vector(Target& t, uint32_t n) {
  const uint32_t at = (0xFFFFFC - 4 * n) & wvdi::kAddressMask;
  t.r[kPC] = read_mem(t, at, 2);
  t.r[kPCB] = read_mem(t, bank_step(at, 2), 1);
}

// These entries are words at the top of the current code bank, so PCB stays: 0 is at offset
// 0xFFFE, 3 at 0xFFF8.
void load_call_vector(Target& t, uint32_t n) {
  t.r[kPC] = read_mem(t, t.r[kPCB] << 16 | ((0xFFFE - 2 * n) & 0xFFFF), 2);
}

// Reads, changes and writes back one byte through the block forms, so neither cycles nor data
// events result. If the read fails nothing is written. Bit must be 0 to 7: setting bit 3 turns
// 0x01 into 0x09.
void poke_bit(Target& t, uint32_t address, int bit, bool set) {
  uint8_t b = 0;
  uint16_t n = 1;
  if (block_read(t, address, 0, &n, &b) != 0) return;
  b = set ? static_cast<uint8_t>(b | 1u << bit) : static_cast<uint8_t>(b & ~(1u << bit));
  if (block_write(t, address, 0, 1, &b) == 0) note_change(wvdi::Change::kMemory);
}

}  // namespace wd513s1
