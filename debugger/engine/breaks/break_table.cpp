/*
 * Takes break requests in the target's record form and passes them to the break list, places
 * temporary breaks for a run from reset to the program's entry, and gives the built-in functions
 * their event numbers. brk_reset_entry_set reads the entry address from memory and leaves it in
 * g_reset_entry, where brk_reset_entry_clear looks for it on a simulator, so the set must come
 * first. On an emulator the pair works with two events. On a simulator it takes over the code
 * break at the entry and puts the user's own back afterwards.
 */
#include "debugger/engine/breaks/break_table.h"

#include <string>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kResetVector = 0xFFFFDC;
inline constexpr uint32_t kResetEvent = 5, kResetSecondEvent = 6, kResetSecondAddress = 0xDF0080;

struct ResetEntryState {
  uint32_t entry = 0;
  bool kept = false;
  bool kept_enabled = false;
  BreakRecord record{};
  std::string command;
};
ResetEntryState g_reset_entry;

// Carries over only the address, pass count and end address. The hardware flag stays 0, so on
// emulator 336 brk_set makes it a software break.
BreakRecord from_target(const DebBreakRecord* t) {
  BreakRecord r{};
  r.address = t->address;
  r.count = t->pass_count;
  r.stop = 1;
  r.end_address = t->end_address;
  return r;
}

EventRecord reset_event(int32_t number, uint32_t address) {
  EventRecord e{};
  e.number = number;
  e.enabled = 1;
  e.has_address = 1;
  e.address = deb_addr{address, 0, 0};
  e.address_mask = 0xFFFFFF;
  e.pass_count = 1;
  return e;
}

// The built-ins answer only on the emulator whose events the engine hands
// out itself from its event tables.
bool numbers_events() { return DebInfoGetDebugType() == kDebugEmulator && model() == kModel328; }

}  // namespace

int32_t brk_test_address(const deb_addr* address) {
  if (!address || !on_336()) return 0;
  const BreakEntry* e = find_entry(kBreakCode, address->address);
  if (!e) return 0;
  if (e->record.enabled && e->record.hardware) return 1;
  for (int32_t k : {kBreakGoUntil, kBreakCallReturn, kBreakStepReturn})
    if (find_entry(k, address->address)) return 1;
  return 0;
}

int32_t brk_table_set(const DebBreakRecord* record) {
  // Null goes on to brk_set, which pushes the error.
  if (!record) return brk_set(nullptr);
  const BreakRecord r = from_target(record);
  return brk_set(&r);
}

int32_t brk_table_cancel(const DebBreakRecord* record) {
  if (!record) return brk_cancel_rec(nullptr);
  const BreakRecord r = from_target(record);
  return brk_cancel_rec(&r);
}

int32_t brk_table_set_run_control(const DebBreakRecord* record, int32_t kind) {
  return brk_set_run_control(record ? &record->address : nullptr, kind);
}

int brk_reset_entry_set() {
  ResetEntryState& s = g_reset_entry;
  uint8_t vector[4] = {};
  const deb_addr at{kResetVector, 0, 0};
  if (mem_read(&at, 1, 4, vector) != 4) return -1;
  tgt_get32(vector, &s.entry);
  // Keeps the low 24 bits: a vector of 0x01FC0100 gives the entry 0xFC0100.
  s.entry &= 0xFFFFFF;
  switch (DebInfoGetDebugType()) {
    case kDebugEmulator: {
      const EventRecord first = reset_event(kResetEvent, s.entry);
      if (int r = evt_set(&first); r != 0) return r;
      const EventRecord second = reset_event(kResetSecondEvent, kResetSecondAddress);
      return evt_set(&second);
    }
    case kDebugSimulator: {
      s.kept = false;
      const deb_addr entry{s.entry, 0, 0};
      BreakRecord old{};
      if (brk_find_at(&entry, &old)) {
        s.kept = true;
        // The command found here points into the list entry that brk_set below replaces, so its
        // text is copied.
        s.command = old.command ? old.command : "";
        s.record = old;
        int32_t hardware = 0;
        // Remembered apart because brk_set enables whatever it sets; the clear uses it to disable
        // the break again.
        s.kept_enabled = brk_state_at(&entry, &hardware) == 1;
      }
      BreakRecord fresh{};
      fresh.address = entry;
      fresh.enabled = 1;
      fresh.count = 1;
      fresh.access = kAccessCode;
      fresh.stop = 1;
      fresh.end_address = 0xFFFFFF;
      return brk_set(&fresh);
    }
  }
  return 0;
}

int brk_reset_entry_clear() {
  ResetEntryState& s = g_reset_entry;
  switch (DebInfoGetDebugType()) {
    case kDebugEmulator: {
      const int32_t first = kResetEvent, second = kResetSecondEvent;
      // The plain | cancels both events even when one cancel fails, and the result is 0 only when
      // both returned 0.
      return evt_cancel(1, &first) | evt_cancel(1, &second);
    }
    case kDebugSimulator: {
      const deb_addr entry{s.entry, 0, 0};
      if (!s.kept) {
        BreakRecord r{};
        r.address = entry;
        return brk_cancel(&r);
      }
      // Reset before the set, so that another clear takes the plain cancel path above.
      s.kept = false;
      BreakRecord r = s.record;
      // The pointer in s.record dates from the replaced list entry, so the command must come from
      // the kept text.
      r.command = s.command.empty() ? nullptr : s.command.c_str();
      if (int x = brk_set(&r); x != 0) return x;
      return s.kept_enabled ? 0 : brk_disable(&r);
    }
  }
  return 0;
}

int32_t brk_event_number(int32_t n) {
  if (!numbers_events()) return -1;
  int32_t mode = 0;
  // The mode is read only to learn whether the call succeeds; its value is not used.
  if (evt_get_mode(&mode) != 0) return -1;
  return evtab_find_active(static_cast<uint32_t>(n), kSlotSequencer);
}

// A trace trigger's number is the one SHOW TRACETRIGGER gives it: the
// slot that the active table holds for its address.
int32_t trigger_event_number(int32_t n) {
  if (!numbers_events()) return -1;
  const int count = trtrg_count();
  if (count <= 0) return 0;
  std::vector<trtrg_record> triggers(static_cast<size_t>(count));
  if (trtrg_list(count, triggers.data()) != 0) return 0;
  for (const trtrg_record& t : triggers)
    if (const int slot = evtab_find_active(t.address.address, kSlotTraceTrigger); slot == n) return slot;
  // Reached when no trigger's slot equals n; a match returns n itself.
  return 0;
}

int brk_tif_supported() { return DebInfoGetDebugType() == kDebugSimulator ? -1 : 0; }
