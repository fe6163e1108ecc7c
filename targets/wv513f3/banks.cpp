// Banks come into being when the map first touches them and go away
// only when the whole map is cleared or the session ends.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/chained_passes.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

struct KindAttribute {
  int32_t kind;
  uint8_t attribute;
};
inline constexpr KindAttribute kKindAttributes[] = {
    {0, 0x00},  // unmapped
    {1, 0x21},  // read
    {2, 0x40},  // write
    {3, 0x60},  // read/write
    {4, 0x80},  // execute
    {5, 0xA1},  // read/execute
    {6, 0xC0},  // write/execute
    {7, 0xE0},  // read/write/execute
};
static_assert(std::size(kKindAttributes) == 8);

struct WaitValues {
  uint8_t byte_access;
  uint8_t word_access;
  uint8_t long_access;
};
// By attribute bits 1-2, then the address's parity. Every map kind has
// those bits clear, so mapped bytes never wait; the last row is never
// selected.
inline constexpr WaitValues kWaitTable[4][2] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}},
    {{0, 0, 0}, {0, 0, 0}},
    {{0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
};

void unlink_break(Machine& m, AccessBreakNode* node) {
  if (node->next == node) {
    m.break_ring = nullptr;
  } else {
    node->prev->next = node->next;
    node->next->prev = node->prev;
    if (m.break_ring == node) m.break_ring = node->next;
  }
  delete node;
}

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constinit const DecodedInsn kNoEntry{.dispatch = take_long_way};
#pragma GCC diagnostic pop

// The map of a machine no session has set up yet is the reset map, one
// unmapped area over the whole space, as after every clear.
Machine::Machine() {
  // S is 0: the current stack is the user stack.
  cpu.stack_pointer = &cpu.usp;
  memmap::reset_areas(map);
  memmap::reset_areas(out_bus);
}

Machine::~Machine() {
  free_all_banks(*this);
  free_events(*this);
  memmap::release_all_pages(pages);
}

uint8_t attribute_of_kind(int32_t kind) {
  for (const KindAttribute& k : kKindAttributes)
    if (k.kind == kind) return k.attribute;
  return 0;
}

int32_t create_bank(Machine& m, int bank) {
  if (m.banks.data[bank]) return 0;
  auto* data = new (std::nothrow) uint8_t[kBankDataSize];
  auto* cells = new (std::nothrow) SimMemoryCell[kBankSize];
  if (!data || !cells) {
    delete[] data;
    delete[] cells;
    return kSimNoMemory;
  }
  for (uint32_t i = 0; i < kBankDataSize; i += 4) {
    uint32_t w = m.fill_word;
    std::memcpy(&data[i], &w, 4);
  }
  const uint32_t base = static_cast<uint32_t>(bank) << 16;
  for (uint32_t i = 0; i < kBankSize; ++i) cells[i] = SimMemoryCell{base | i, 0, 0, 0, 0, 0, nullptr, no_entry(), nullptr};
  m.banks.data[bank] = data;
  m.banks.cells[bank] = cells;
  refresh_bank_cache(m);
  if (bank == 0) refresh_register_bank(m);
  return 0;
}

namespace {

int32_t allocate_entries(Machine& m, int bank) {
  if (m.banks.decoded[bank]) return 0;
  // Zeroed pages from the system: the entries cost memory only where
  // instructions are decoded.
  auto* entries = static_cast<DecodedInsn*>(std::calloc(kBankSize, sizeof(DecodedInsn)));
  if (!entries) return kSimNoMemory;
  m.banks.decoded[bank] = entries;
  m.banks.entry_pages[bank] = 0;
  return 0;
}

void make_entry_page(Machine& m, int bank, uint32_t page) {
  m.banks.entry_pages[bank] |= uint64_t{1} << page;
  DecodedInsn* entries = m.banks.decoded[bank];
  SimMemoryCell* cells = m.banks.cells[bank];
  const uint32_t end = (page + 1) * kEntryPageSize;
  for (uint32_t i = page * kEntryPageSize; i < end; ++i)
    if (cells[i].flags & kCellCode) {
      // An entry takes away only the plain writes of the cell and of the
      // word before it.
      cells[i].decoded = &entries[i];
      send_the_long_way(entries[i]);
      clear_plain_write(cells[i]);
    }
}

}  // namespace

int32_t create_decoded(Machine& m, int bank) {
  if (int32_t r = allocate_entries(m, bank); r != 0) return r;
  for (uint32_t page = 0; page < kBankSize / kEntryPageSize; ++page)
    if (!(m.banks.entry_pages[bank] >> page & 1)) make_entry_page(m, bank, page);
  return 0;
}

int32_t create_decoded_at(Machine& m, const SimMemoryCell& c) {
  const int bank = static_cast<int>(c.address >> 16);
  if (int32_t r = allocate_entries(m, bank); r != 0) return r;
  const uint32_t page = (c.address & 0xFFFF) / kEntryPageSize;
  if (!(m.banks.entry_pages[bank] >> page & 1)) make_entry_page(m, bank, page);
  return 0;
}

DecodedInsn* decoded_entry(Machine& m, SimMemoryCell& c) {
  if (has_entry(c)) return c.decoded;
  if (!(c.flags & kCellCode)) return nullptr;
  create_decoded_at(m, c);
  return has_entry(c) ? c.decoded : nullptr;
}

void free_bank(Machine& m, int bank) {
  SimMemoryCell* cells = m.banks.cells[bank];
  if (m.run.current_cell && cells && m.run.current_cell >= cells && m.run.current_cell < cells + kBankSize)
    m.run.current_cell = nullptr;
  if (cells) {
    for (uint32_t i = 0; i < kBankSize; ++i)
      if (cells[i].data_break) unlink_break(m, cells[i].data_break);
  }
  const uint32_t base = static_cast<uint32_t>(bank) << 16;
  forget_remembered_breaks_in(m, base, base | 0xFFFF);
  // The short way's list must not outlive the entries it names.
  if (m.banks.decoded[bank]) send_all_the_long_way(m);
  std::free(m.banks.decoded[bank]);
  delete[] cells;
  delete[] m.banks.data[bank];
  m.banks.data[bank] = nullptr;
  m.banks.cells[bank] = nullptr;
  m.banks.decoded[bank] = nullptr;
  m.banks.entry_pages[bank] = 0;
  refresh_bank_cache(m);
  if (bank == 0) {
    m.cpu.register_bank = nullptr;
    m.cpu.code_in_register_banks = false;
    for (uint64_t& w : m.cpu.registers_written) w = 0;
  }
}

void free_all_banks(Machine& m) {
  for (int b = 0; b < kBankCount; ++b) free_bank(m, b);
}

int32_t set_cells(Machine& m, uint32_t start, uint32_t end, uint8_t attribute, uint32_t flag, SimCellHook hook) {
  start &= kAddressMask;
  end &= kAddressMask;
  if (start > end) return kSimBadRange;
  const uint8_t access = (attribute >> 5) & 3;
  const WaitValues* waits = kWaitTable[(attribute >> 1) & 3];
  uint32_t a = start;
  for (;;) {
    const int bank = static_cast<int>(a >> 16);
    const uint32_t bank_end = std::min(end, (a | 0xFFFF));
    if (!m.banks.data[bank]) {
      if (attribute == 0) {
        if (bank == 0xFF || bank_end == end) return 0;
        a = bank_end + 1;
        continue;
      }
      if (int32_t r = create_bank(m, bank); r != 0) return r;
    }
    SimMemoryCell* cells = m.banks.cells[bank];
    DecodedInsn* entries = m.banks.decoded[bank];
    const bool code = (attribute & kAttrCode) != 0;
    for (uint32_t off = a & 0xFFFF; off <= (bank_end & 0xFFFF); ++off) {
      SimMemoryCell& c = cells[off];
      c.flags = static_cast<uint8_t>((c.flags & ~(kCellReadable | kCellWritable | kCellCode)) | (access << 1));
      const WaitValues& w = waits[off & 1];
      c.wait_byte = w.byte_access;
      c.wait_word = w.word_access;
      c.wait_long = w.long_access;
      // Mapping without a hook leaves a port watch in place.
      if ((flag & 2) && (hook || !m.port_hook || c.hook != m.port_hook)) c.hook = hook;
      // A code cell gets its entry when its page of the bank's entries
      // exists; a page is made at the first decode in it.
      if (code) {
        c.flags |= kCellCode;
        c.flags &= ~kCellInsideInsn;
        const bool made = entries && (m.banks.entry_pages[bank] >> (off / kEntryPageSize) & 1);
        c.decoded = made ? &entries[off] : no_entry();
        if (made) empty_entry(*c.decoded);
      } else {
        c.decoded = no_entry();
      }
      refresh_plain(c);
    }
    if (flag & 2) raise_hook_generation(m);
    if (bank_end == end) return 0;
    a = bank_end + 1;
  }
}

int32_t set_hook_range(Machine& m, uint32_t start, uint32_t end, SimCellHook hook) {
  start &= kAddressMask;
  end &= kAddressMask;
  if (start > end) return kSimBadRange;
  for (uint32_t a = start;; ++a) {
    if (!byte_mapped(m, a)) return kSimUnmapped;
    if (a == end) break;
  }
  for (uint32_t a = start;; ++a) {
    SimMemoryCell* c = cell_at(m, a);
    c->hook = hook;
    refresh_plain(*c);
    if (a == end) break;
  }
  raise_hook_generation(m);
  return 0;
}

void remove_all_hooks(Machine& m) {
  for (SimMemoryCell* cells : m.banks.cells)
    if (cells)
      for (uint32_t i = 0; i < kBankSize; ++i) {
        cells[i].hook = nullptr;
        refresh_plain(cells[i]);
      }
  raise_hook_generation(m);
}

void replace_hooks(Machine& m, SimCellHook from, SimCellHook to) {
  bool changed = false;
  for (SimMemoryCell* cells : m.banks.cells)
    if (cells)
      for (uint32_t i = 0; i < kBankSize; ++i) {
        SimMemoryCell& c = cells[i];
        if (c.hook != from || !cell_mapped(c)) continue;
        c.hook = to;
        refresh_plain(c);
        changed = true;
      }
  if (changed) raise_hook_generation(m);
}

void send_all_the_long_way(Machine& m) {
  for (DecodedInsn* e : m.short_way) send_the_long_way(*e);
  m.short_way.clear();
}

void take_the_short_way(Machine& m, DecodedInsn& e) {
  // Each bank's entries, twice over, before the list is cut back: an
  // entry is listed again only after it was taken off the short way, so
  // that only code that rewrites itself makes the list grow past them.
  if (m.short_way.size() >= 2 * kBankSize) {
    size_t banks = 0;
    for (const DecodedInsn* entries : m.banks.decoded) banks += entries != nullptr;
    if (m.short_way.size() >= 2 * kBankSize * banks) send_all_the_long_way(m);
  }
  m.short_way.push_back(&e);
  e.dispatch = chained_form_of(e.executor);
}

void raise_hook_generation(Machine& m) {
  send_all_the_long_way(m);
  m.hook_generation = static_cast<uint16_t>(m.hook_generation + kHookGenerationStep);
  if (m.hook_generation != 0) return;
  // The generation has come round: no stamp may pass for a current one.
  for (DecodedInsn* entries : m.banks.decoded)
    if (entries)
      for (uint32_t i = 0; i < kBankSize; ++i) entries[i].hook_stamp = 0;
  m.hook_generation = kFirstHookGeneration;
}

SimMemoryCell never_plain_cells[kBankSize];

void refresh_bank_cache(Machine& m) {
  auto view = [&](uint8_t bank) { return BankView{m.banks.data[bank], m.banks.cells[bank]}; };
  m.run.program = view(m.cpu.pcb);
  m.run.data = view(m.cpu.dtb);
  m.run.additional = view(m.cpu.adb);
  m.cpu.stack_bank = m.cpu.s ? m.cpu.ssb : m.cpu.usb;
  m.run.stack = view(m.cpu.stack_bank);
  refresh_plain_views(m);
}

void refresh_plain_views(Machine& m) {
  const bool traced = (m.run.trace_control & kTraceData) != 0;
  auto plain = [&](const BankView& v) { return v.data && !traced ? v.cells : never_plain_cells; };
  m.run.plain_data = plain(m.run.data);
  m.run.plain_additional = plain(m.run.additional);
  m.run.plain_stack = plain(m.run.stack);
}

}  // namespace wv513f3
