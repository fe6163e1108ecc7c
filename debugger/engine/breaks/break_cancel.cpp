// Cancelling, enabling and disabling breaks, and the operations on all of
// them at once.
#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/analysis/run_mode.h"

namespace {

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }

// Every kind but data maps to the code pool, so callers must keep the run-control kinds away from
// it; those hold no number to give back.
NumberPool& numbers_of(int32_t kind) {
  return kind == kBreakData ? break_list_state().data_numbers : break_list_state().code_numbers;
}

// Takes the entry out of the list, tells the target when it holds it, and
// puts it back when the target refuses.
int cancel_entry(BreakEntry* e) {
  BreakListState& s = break_list_state();
  // Copied because e is not valid once erase_entry has run; everything after works on the copy.
  const BreakEntry taken = *e;
  erase_entry(e);
  const bool data = taken.kind == kBreakData;
  int32_t r = 0;
  // A disabled break is normally no longer in the target, so there is nothing to cancel. On model
  // 336 the cancel is sent regardless, because send_switch may only have disabled its event there.
  if (taken.record.enabled || on_336()) r = data ? send_data_cancel(taken) : send_code_cancel(taken);
  if (r != 0) {
    insert_entry(taken);
    return r;
  }
  if (!data) {
    if (on_336() && !taken.record.hardware && taken.kind == kBreakCode) --s.soft_count;
    if (taken.kind == kBreakCode) s.changed = true;
    rearm_code_breaks_at(taken.record.address.address);
  }
  // Run-control breaks skip this step: they leave without a number given back or a report.
  if (taken.kind == kBreakCode || taken.kind == kBreakData) {
    numbers_of(taken.kind).give(taken.number);
    report(taken, kActionCancelled);
  }
  return 0;
}

// A null record pushes an error, while an address without a break of this kind returns kNotListed
// and pushes nothing.
int cancel_of(const BreakRecord* record, int32_t kind) {
  if (!record) return err_push(kErrBreakNotFound);
  BreakEntry* e = find_entry(kind, record->address.address);
  if (!e) return kNotListed;
  return cancel_entry(e);
}

bool run_control_beside(uint32_t address) {
  for (int32_t k : {kBreakGoUntil, kBreakStepReturn, kBreakCallReturn})
    if (find_entry(k, address)) return true;
  return false;
}

// Hardware breaks on a model 336 emulator are events that can be switched in place by their
// number. Any other break is switched by setting it in the target again or cancelling it there,
// while its list entry stays.
int32_t send_switch(const BreakEntry& e, bool on) {
  const bool data = e.kind == kBreakData;
  if (on_336() && e.record.hardware && is_emulator()) {
    if (data) return on ? evt_enable_data(1, &e.event_number) : evt_disable_data(1, &e.event_number);
    return on ? evt_enable(1, &e.event_number) : evt_disable(1, &e.event_number);
  }
  if (data) return on ? send_data_set(e) : send_data_cancel(e);
  return on ? send_code_set(e) : send_code_cancel(e);
}

int switch_of(const BreakRecord* record, int32_t kind, bool on) {
  if (!record) return err_push(kErrBreakNotFound);
  BreakEntry* e = find_entry(kind, record->address.address);
  if (!e) return kind == kBreakCode && on ? err_push(kErrBreakNotFound) : kNotListed;
  // A break already in the wanted state succeeds without a call to the target or a report.
  if ((e->record.enabled != 0) == on) return 0;
  const bool code = kind == kBreakCode;
  // On model 336 a run-control break at the same address keeps the target untouched: only the list
  // entry changes, and no report is made.
  if (on_336() && run_control_beside(e->record.address.address)) {
    e->record.enabled = on ? 1 : 0;
    if (code) break_list_state().changed = true;
    return 0;
  }
  // The enabled flag changes only after the target has agreed, so a refusal leaves the entry as it
  // was.
  if (const int32_t r = send_switch(*e, on); r != 0) return r;
  e->record.enabled = on ? 1 : 0;
  if (code) {
    break_list_state().changed = true;
    if (!on) rearm_code_breaks_at(e->record.address.address);
  }
  report(*e, on ? kActionEnabled : kActionDisabled);
  return 0;
}

// A cancel of every break of a family in the target (mode 0), with the
// access bits of the family.
int32_t cancel_family(int32_t (*cancel)(const DebBreakRecord*, int32_t), int32_t access) {
  DebBreakRecord t{};
  t.access = access;
  return cancel(&t, 0);
}

}  // namespace

int brk_cancel(const BreakRecord* record) { return cancel_of(record, kBreakCode); }
int brk_cancel_data(const BreakRecord* record) { return cancel_of(record, kBreakData); }
int brk_enable(const BreakRecord* record) { return switch_of(record, kBreakCode, true); }
int brk_enable_data(const BreakRecord* record) { return switch_of(record, kBreakData, true); }
int brk_disable(const BreakRecord* record) { return switch_of(record, kBreakCode, false); }
int brk_disable_data(const BreakRecord* record) { return switch_of(record, kBreakData, false); }

int brk_cancel_all_kind(int32_t kind) {
  // Takes only the run-control kinds; code and data breaks are refused with an error.
  if (kind < kBreakGoUntil || kind > last_run_control_kind()) return err_push(kErrBreakNotFound);
  auto& v = break_list_state().entries;
  for (size_t i = 0; i < v.size();) {
    if (v[i].kind != kind) {
      ++i;
      continue;
    }
    // i stays put after a cancel, because the erase moves the next entry into its place. A refusal
    // ends the loop with the remaining entries still listed.
    if (int r = cancel_entry(&v[i]); r != 0) return r;
    if (on_336()) break;
  }
  return 0;
}

int brk_cancel_all_data(int32_t* count) {
  BreakListState& s = break_list_state();
  int32_t cancelled = 0;
  if (on_336()) {
    // One call cancels the data events together, so the loop below only tidies the list, the
    // numbers and the reports and must not go through cancel_entry, which would send each cancel
    // again.
    evt_cancel_data(-1, nullptr);
    for (size_t i = 0; i < s.entries.size();) {
      if (s.entries[i].kind != kBreakData) {
        ++i;
        continue;
      }
      const BreakEntry taken = s.entries[i];
      erase_entry(&s.entries[i]);
      s.data_numbers.give(taken.number);
      report(taken, kActionCancelled);
    }
    if (count) *count = 0;
    return 0;
  }
  int r = 0;
  // The first data break again and again: each cancel leaves the next one
  // at or after its place.
  size_t at = 0;
  for (int32_t n = count_kind(kBreakData); n > 0; --n) {
    while (at < s.entries.size() && s.entries[at].kind != kBreakData) ++at;
    if (at == s.entries.size()) break;
    // A refused break is back in the list by now, so the loop stops here rather than meet it
    // again; count then tells how many went before it.
    if ((r = cancel_entry(&s.entries[at])) != 0) break;
    ++cancelled;
  }
  if (count) *count = cancelled;
  return r;
}

int brk_reset_all() {
  BreakListState& s = break_list_state();
  if (s.entries.empty()) return 0;
  // Results are joined with |=, so a failure does not stop the reset. A nonzero answer means that
  // some step failed and may not be one single error code.
  int r = 0;
  for (int32_t kind = kBreakGoUntil; kind <= last_run_control_kind(); ++kind) r |= brk_cancel_all_kind(kind);
  // The target forgets every listed break one by one as well: a target
  // may ignore the cancels of a whole family below.
  for (const BreakEntry& e : s.entries)
    if (e.record.enabled) e.kind == kBreakData ? send_data_cancel(e) : send_code_cancel(e);
  const int32_t m = model();
  // Models 320 and 328 get one data cancel with access 0, and model 336 resets its events instead.
  // Other targets get one cancel for each access value 1, 2 and 3, and only when run_is_normal
  // holds.
  if (m == kModel320 || m == kModel328 || m == kModel336) {
    r |= m == kModel336 ? evt_reset_all() : cancel_family(CallWvdiBrkCancelData, 0);
  } else if (run_is_normal()) {
    for (int32_t access : {1, 2, 3}) r |= cancel_family(CallWvdiBrkCancelData, access);
  }
  r |= cancel_family(CallWvdiBrkCancelSoft, kAccessCode);
  if (m != kModel336 && DebInfoGetDebugType() != kDebugSimulator) r |= cancel_family(CallWvdiBrkCancelHard, kAccessCode);
  // The list and both number pools are emptied even when r is nonzero, and the code and data
  // breaks cleared here are not reported.
  s.entries.clear();
  s.code_numbers.reset();
  s.data_numbers.reset();
  s.soft_count = 0;
  s.changed = true;
  return r;
}

int brk_reapply_all() {
  BreakListState& s = break_list_state();
  if (s.entries.empty()) return 0;
  int r = 0;
  // Sends each enabled break that wanted picks and drops those that fail; disabled ones stay
  // listed unsent. reported is false for run-control breaks, which have no number to return and
  // are dropped silently.
  auto reapply = [&](auto wanted, bool reported) {
    for (size_t i = 0; i < s.entries.size();) {
      BreakEntry& e = s.entries[i];
      if (!wanted(e) || !e.record.enabled) {
        ++i;
        continue;
      }
      int32_t x;
      // Each refusal removes an entry, so the count shrinks as the loop goes. With two enabled
      // software code breaks more than the limit, the first two in the list are dropped and the
      // rest are sent.
      if (e.kind != kBreakData && !e.record.hardware && DebInfoGetDebugType() == kDebugMonitor &&
          count_kind(kBreakCode) > kMonitorCodeBreakLimit)
        x = err_push(kErrBreakNotSet);
      else
        x = e.kind == kBreakData ? send_data_set(e) : send_code_set(e);
      if (x == 0) {
        ++i;
        continue;
      }
      r |= x;
      // The copy is needed because e refers into the list and the erase puts another entry there;
      // i is not advanced for the same reason.
      const BreakEntry dropped = e;
      erase_entry(&e);
      if (reported) {
        if (dropped.kind == kBreakCode) s.changed = true;
        numbers_of(dropped.kind).give(dropped.number);
        report(dropped, kActionCancelled);
      }
    }
  };
  reapply([](const BreakEntry& e) { return e.kind == kBreakCode; }, true);
  reapply([](const BreakEntry& e) { return e.kind == kBreakData; }, true);
  for (int32_t kind = kBreakGoUntil; kind <= last_run_control_kind(); ++kind)
    reapply([kind](const BreakEntry& e) { return e.kind == kind; }, false);
  return r;
}
