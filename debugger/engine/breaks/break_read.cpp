// Reading the break list: by index, number and address, the counts the
// target reports, and the questions of the margins and the stop report.
#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

// The kinds of code break a stop report or a margin looks at, in order.
int32_t kinds_at(const int32_t*& list) {
  // The kernel hook stands last so that the shorter count of emulator 336, which has no such kind,
  // leaves it out.
  static constexpr int32_t kAll[] = {kBreakCode, kBreakGoUntil, kBreakCallReturn, kBreakStepReturn, kBreakKernelHook};
  list = kAll;
  return on_336() ? 4 : 5;
}

// Where the last read by index stood: reading the breaks one index after
// the other walks the list once.
struct IndexCursor {
  // The list's version counts up from 0, so this start value does not match it and the first read
  // walks from the beginning.
  uint64_t version = ~uint64_t{0};
  int32_t kind = -1;
  int32_t index = -1;
  size_t position = 0;
};
IndexCursor g_cursor;

// Finds the index-th entry of a kind, going on from the last hit when version and kind are
// unchanged and the index is not lower. After index 2 was found at position 7, a request for 3
// starts at 7 with at = 2, passes that entry and stops at the next of the kind. A miss leaves the
// cursor as it was.
BreakEntry* nth_of_kind(int32_t index, int32_t kind) {
  if (index < 0) return nullptr;
  BreakListState& s = break_list_state();
  IndexCursor& c = g_cursor;
  int32_t at = 0;
  size_t from = 0;
  if (c.version == s.version && c.kind == kind && c.index >= 0 && c.index <= index) {
    at = c.index;
    from = c.position;
  }
  for (size_t i = from; i < s.entries.size(); ++i) {
    if (s.entries[i].kind != kind) continue;
    if (at++ == index) {
      c = {s.version, kind, index, i};
      return &s.entries[i];
    }
  }
  return nullptr;
}

BreakEntry* by_number(int32_t number, int32_t kind) {
  for (BreakEntry& e : break_list_state().entries)
    if (e.kind == kind && e.number == number) return &e;
  return nullptr;
}

// Refreshes the list's entry before copying it, so the caller gets current counts. With a null out
// the refresh still happens.
int copy_out(BreakEntry* e, BreakRecord* out, bool by_address) {
  if (!e) return kNotListed;
  refresh_counts(*e, by_address && exec_is_running());
  if (out) *out = caller_copy(*e);
  return 0;
}

}  // namespace

// Writes the target's figures into the list's own entry, so a later target_record sends the
// reported pass_count back as the pass count. When the target gives no answer the earlier figures
// stay.
void refresh_counts(BreakEntry& e, bool by_address_while_running) {
  BreakRecord& r = e.record;
  if (is_run_control(e.kind)) {
    r.count = 1;
    return;
  }
  if (on_336()) {
    // A software break has no event to ask about, and a read by address during a run leaves the
    // target alone. Both keep the stored counts.
    if (!r.hardware || by_address_while_running) return;
    const DebBreakRecord t = target_record(e);
    DebHitCountRecord h{};
    if (brk_hit_count(&t, &h, e.kind) == 0) {
      r.count = static_cast<int32_t>(h.pass_count);
      r.count2 = static_cast<int32_t>(h.unused);
      r.count3 = static_cast<int32_t>(h.hit_count);
    }
    return;
  }
  if (!(brk_kind_flags() & 1)) {
    r.count = 1;
    return;
  }
  const DebBreakRecord t = target_record(e);
  DebHitCountRecord h{};
  const int32_t answered = e.kind == kBreakData ? CallWvdiBrkGetHitCountOfDataBreak(&t, &h)
                                                : CallWvdiBrkGetHitCountOfSoftBreak(&t, &h);
  // These calls answer nonzero on success, the reverse of brk_hit_count, which returns 0.
  if (answered) {
    r.count = static_cast<int32_t>(h.pass_count);
    r.count2 = static_cast<int32_t>(h.unused);
    r.count3 = static_cast<int32_t>(h.hit_count);
  }
}

int brk_hit_count(const DebBreakRecord* record, DebHitCountRecord* out, int32_t kind) {
  if (!on_336()) return kNotListed;
  uint32_t words[32] = {};
  // The event call finds its number in the second word. On emulator 336 target_record has put the
  // event number into record->number.
  words[1] = record->number;
  const int32_t r = kind == kBreakData ? CallWvdi16EvtGetHitCountOfDataEvent(words, out)
                                       : CallWvdi16EvtGetHitCountOfCodeEvent(words, out);
  return r != 0 ? 0 : kNotListed;
}

int brk_get(int32_t index, BreakRecord* out) { return copy_out(nth_of_kind(index, kBreakCode), out, false); }
int brk_get_data(int32_t index, BreakRecord* out) { return copy_out(nth_of_kind(index, kBreakData), out, false); }

int brk_get_by_number(int32_t number, int32_t kind, BreakRecord* out) {
  if (kind != kBreakCode && kind != kBreakData) return kNotListed;
  return copy_out(by_number(number, kind), out, false);
}

int32_t brk_number_of(const BreakRecord* record) {
  const BreakEntry* e = record ? find_entry(kBreakCode, record->address.address) : nullptr;
  return e ? e->number : 0;
}

int32_t brk_number_of_data(const BreakRecord* record) {
  const BreakEntry* e = record ? find_entry(kBreakData, record->address.address) : nullptr;
  return e ? e->number : 0;
}

int brk_find_at(const deb_addr* address, BreakRecord* out) {
  return copy_out(find_entry(kBreakCode, address->address), out, true) == 0 ? 1 : 0;
}

int brk_find_data_at(const deb_addr* address, BreakRecord* out) {
  return copy_out(find_entry(kBreakData, address->address), out, true) == 0 ? 1 : 0;
}

int32_t brk_code_count() {
  // On other targets each code entry counts. On emulator 336 the software breaks come from
  // soft_count and the hardware ones from the list.
  if (!on_336()) return count_kind(kBreakCode);
  const auto& v = break_list_state().entries;
  const auto events =
      std::count_if(v.begin(), v.end(), [](const BreakEntry& e) { return e.kind == kBreakCode && e.record.hardware; });
  return break_list_state().soft_count + static_cast<int32_t>(events);
}

int32_t brk_data_count() { return count_kind(kBreakData); }
int32_t brk_free_code_events() { return evt_code_max() - evt_code_count(); }
int32_t brk_free_data_events() { return evt_data_max() - evt_data_count(); }
int32_t brk_free_soft() { return static_cast<uint16_t>(CallWvdiBrkGetSoftBreakMax()) - break_list_state().soft_count; }
int32_t brk_soft_count() { return break_list_state().soft_count; }

// Returns 1 for an enabled break, -1 for a disabled one and 0 for none, when out is not written.
// The hardware flag is passed on only where a code break may be either sort; otherwise out gets 1.
int brk_state_at(const deb_addr* address, int32_t* out) {
  const BreakEntry* e = find_entry(kBreakCode, address->address);
  if (!e) return 0;
  if (out) *out = on_336() && (brk_kind_flags() & 2) ? e->record.hardware : 1;
  return e->record.enabled ? 1 : -1;
}

// Where kinds share an address, the first in the order of kinds_at wins, so a user's code break
// hides a run-control break.
int32_t brk_kind_at(const deb_addr* address) {
  const int32_t* kinds;
  const int32_t n = kinds_at(kinds);
  for (int32_t i = 0; i < n; ++i)
    if (find_entry(kinds[i], address->address)) return kinds[i];
  return -1;
}

int brk_data_at(const deb_addr* address) { return find_entry(kBreakData, address->address) ? 0 : -1; }

int brk_any_enabled_at(const deb_addr* address) {
  const int32_t* kinds;
  const int32_t n = kinds_at(kinds);
  for (int32_t i = 0; i < n; ++i)
    if (const BreakEntry* e = find_entry(kinds[i], address->address); e && e->record.enabled) return 1;
  return 0;
}

// A run-control break counts only beside a user's code break; without one the answer is 0 at once.
// A disabled user break still gives 1 when a run-control break shares its address.
int brk_soft_at(const deb_addr* address) {
  const BreakEntry* e = find_entry(kBreakCode, address->address);
  if (!e) return 0;
  if (on_336() && (brk_kind_flags() & 2)) return 0;
  if (e->record.enabled && !e->record.hardware) return 1;
  for (int32_t k = kBreakGoUntil; k <= last_run_control_kind(); ++k)
    if (find_entry(k, address->address)) return 1;
  return 0;
}

int brk_run_break_address(int32_t kind, deb_addr* out) {
  // Other targets answer 0 with out untouched, so 0 alone does not mean that an address was found.
  if (!on_336()) return 0;
  if (kind < kBreakGoUntil || kind > kBreakStepReturn) return kNotListed;
  for (const BreakEntry& e : break_list_state().entries)
    if (e.kind == kind) {
      *out = e.record.address;
      return 0;
    }
  return kNotListed;
}

int brk_entry_at(int32_t index, int32_t kind, BreakListing* out) {
  if (kind != kBreakCode && kind != kBreakData) return err_push(kErrBreakNotFound);
  BreakEntry* e = nth_of_kind(index, kind);
  // This answer past the last entry is what ends the walk of by_number in breaks_by_number.cpp.
  if (!e) return kNotListed;
  refresh_counts(*e, false);
  *out = {e->number, e->kind, caller_copy(*e)};
  return 0;
}

int brk_list_changed() { return break_list_state().changed ? 1 : 0; }
void brk_list_changed_clear() { break_list_state().changed = false; }
void brk_live_edit_set(int on) { break_list_state().live_edit = on != 0; }
int brk_live_edit_get() { return break_list_state().live_edit ? 1 : 0; }

int32_t brk_count_total() { return static_cast<int32_t>(break_list_state().entries.size()); }
