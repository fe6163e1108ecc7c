// The break list's entries, how an entry goes to the target, and the sets.
#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

BreakListState g_breaks;

inline constexpr uint32_t kRunControlEnd = 0xFFFFFF;

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }

// Builds the event that emulator 336 takes for an entry. The record's end_address serves as the
// address mask, and a pass count below 1 goes out as 1. The value and its mask apply only when
// compare is set, as it fills both has_data and has_data_mask.
EventRecord event_of(const BreakEntry& e) {
  EventRecord r{};
  r.number = e.event_number;
  r.enabled = 1;
  r.has_address = 1;
  r.address = e.record.address;
  r.has_address_mask = 1;
  r.address_mask = e.record.end_address;
  r.has_access = 1;
  r.access = static_cast<uint32_t>(e.record.access);
  r.pass_count = std::max(e.record.count, 1);
  if (e.kind == kBreakData) {
    r.has_data = e.record.compare;
    r.data = e.record.value;
    r.has_data_mask = e.record.compare;
    r.data_mask = e.record.mask;
    r.has_data_328 = e.record.word13;
    r.data_size = e.record.compare_mode;
    r.data_negated = e.record.word26;
  }
  return r;
}

// The run-control entry's fixed event numbers on emulator 336.
int32_t run_control_number_336(int32_t kind) { return kind == kBreakGoUntil ? 7 : kind == kBreakCallReturn ? 5 : 6; }

}  // namespace

BreakListState& break_list_state() { return g_breaks; }

// Hands out the smallest freed number, or else extends the run at next_. With 1, 2 and 3 taken and
// 2 given back, the next take returns 2 and the one after it 4.
int32_t NumberPool::take() {
  if (!freed_.empty() && *freed_.begin() < next_) {
    const int32_t n = *freed_.begin();
    freed_.erase(freed_.begin());
    return n;
  }
  return next_++;
}

// Numbers that are not positive or not below next_ are ignored. Giving back the top number lowers
// next_ and swallows the freed numbers just under it: with 1 to 3 taken, giving 2 stores it in
// freed_, and giving 3 then brings next_ from 4 to 3 and on to 2, leaving freed_ empty.
void NumberPool::give(int32_t number) {
  if (number <= 0 || number >= next_) return;
  if (number + 1 != next_) {
    freed_.insert(number);
    return;
  }
  --next_;
  while (!freed_.empty() && *freed_.rbegin() + 1 == next_) {
    freed_.erase(std::prev(freed_.end()));
    --next_;
  }
}

void NumberPool::reset() {
  freed_.clear();
  next_ = 1;
}

int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool on_336() { return model() == kModel336; }
bool is_code_kind(int32_t kind) { return kind >= kBreakCode && kind <= kBreakKernelHook; }
bool is_run_control(int32_t kind) { return kind >= kBreakGoUntil && kind <= kBreakKernelHook; }
int32_t last_run_control_kind() { return on_336() ? kBreakStepReturn : kBreakKernelHook; }

int32_t brk_kind_flags() {
  switch (DebInfoGetDebugType()) {
    case kDebugSimulator: return 1;
    case kDebugEmulator: return on_336() ? 3 : 0;
  }
  return 0;
}

namespace {

// The first entry at or above an address.
std::vector<BreakEntry>::iterator first_at(uint32_t address) {
  auto& v = g_breaks.entries;
  // The binary search holds only while the entries stay sorted by address. insert_entry keeps that
  // order by inserting at this very place, which also puts the newest entry first among those of
  // its address.
  return std::lower_bound(v.begin(), v.end(), address,
                          [](const BreakEntry& e, uint32_t a) { return e.record.address.address < a; });
}

}  // namespace

BreakEntry* find_entry(int32_t kind, uint32_t address) {
  auto& v = g_breaks.entries;
  for (auto it = first_at(address); it != v.end() && it->record.address.address == address; ++it)
    if (it->kind == kind) return &*it;
  return nullptr;
}

// The returned pointer goes into the vector and holds only until the next insertion or removal.
BreakEntry* insert_entry(BreakEntry entry) {
  ++g_breaks.version;
  auto it = first_at(entry.record.address.address);
  return &*g_breaks.entries.insert(it, std::move(entry));
}

// The pointer must come from the list itself, since its distance from the start gives the index to
// erase. It must not be used afterwards.
void erase_entry(const BreakEntry* e) {
  ++g_breaks.version;
  auto& v = g_breaks.entries;
  v.erase(v.begin() + (e - v.data()));
}

int32_t count_kind(int32_t kind) {
  return static_cast<int32_t>(std::count_if(g_breaks.entries.begin(), g_breaks.entries.end(),
                                            [kind](const BreakEntry& e) { return e.kind == kind; }));
}

DebBreakRecord target_record(const BreakEntry& e) {
  const BreakRecord& r = e.record;
  DebBreakRecord t{};
  t.kind = e.kind == kBreakData ? 0 : e.kind;
  // Emulator 336 knows a break by its event number, the other targets by its list number.
  t.number = static_cast<uint16_t>(on_336() ? e.event_number : e.number);
  t.address = r.address;
  t.end_address = r.end_address;
  t.access = r.access;
  t.compare = r.compare;
  // A data break without a value condition goes out with mask and value
  // 0, which every target reads as no condition.
  if (e.kind != kBreakData || r.compare) {
    t.value_status = r.value.status;
    t.value_low = r.value.low;
    t.value_high = r.value.high;
    t.mask_status = r.mask.status;
    t.mask_low = r.mask.low;
    t.mask_high = r.mask.high;
  }
  t.word13 = r.word13;
  t.size_code = r.compare_mode;
  // No count below 1 reaches a target: 0 would never stop.
  t.pass_count = std::max(r.count, 1);
  t.count2 = r.count2;
  t.count3 = r.count3;
  t.stop = r.stop;
  if (on_336()) t.word26 = r.word26;
  return t;
}

BreakRecord caller_copy(const BreakEntry& e) {
  BreakRecord r = e.record;
  r.command = e.command.empty() ? nullptr : e.command.c_str();
  return r;
}

void report(const BreakEntry& e, int32_t action) {
  const BreakRecord r = caller_copy(e);
  brk_change_notify(&r, e.kind, action, e.number);
}

// On emulator 336 a user's hardware code break is an event and goes through evt_set, while
// run-control breaks take the plain hardware call although they carry an event number.
// send_code_cancel makes the same choice, so a break is cancelled the way it was set.
int32_t send_code_set(const BreakEntry& e) {
  const DebBreakRecord t = target_record(e);
  if (on_336() && e.kind == kBreakCode && e.record.hardware && is_emulator()) {
    const EventRecord ev = event_of(e);
    return evt_set(&ev);
  }
  return e.record.hardware ? CallWvdiBrkSetHard(&t) : CallWvdiBrkSetSoft(&t);
}

int32_t send_code_cancel(const BreakEntry& e) {
  const DebBreakRecord t = target_record(e);
  if (on_336() && e.kind == kBreakCode && e.record.hardware && is_emulator()) return evt_cancel(1, &e.event_number);
  return e.record.hardware ? CallWvdiBrkCancelHard(&t, 1) : CallWvdiBrkCancelSoft(&t, 1);
}

int32_t send_data_set(const BreakEntry& e) {
  if (on_336()) {
    const EventRecord ev = event_of(e);
    return evt_set_data(&ev);
  }
  const DebBreakRecord t = target_record(e);
  return CallWvdiBrkSetData(&t);
}

int32_t send_data_cancel(const BreakEntry& e) {
  if (on_336()) return evt_cancel_data(1, &e.event_number);
  const DebBreakRecord t = target_record(e);
  return CallWvdiBrkCancelData(&t, 1);
}

void rearm_code_breaks_at(uint32_t address) {
  // The fast simulators keep one code break in an instruction's entry, so
  // cancelling one break of an address disarms every other kind there.
  if (DebInfoGetDebugType() != kDebugSimulator) return;
  for (auto it = first_at(address); it != g_breaks.entries.end() && it->record.address.address == address; ++it) {
    if (!is_code_kind(it->kind) || !it->record.enabled) continue;
    send_code_cancel(*it);
    send_code_set(*it);
  }
}

// Sets the user's code break at an address, replacing the one there. The entry joins the list
// before the target is asked; a refusal takes it out again and gives its number back.
int brk_set(const BreakRecord* in) {
  if (!in) return err_push(kErrBreakNotFound);
  BreakRecord rec = *in;
  rec.compare = 0;
  rec.access = kAccessCode;
  // Cancelling first keeps one user code break per address and leaves the old one out of
  // count_kind below. A failed cancel ends the set before a number is taken.
  if (BreakEntry* old = find_entry(kBreakCode, rec.address.address)) {
    const BreakRecord r = caller_copy(*old);
    if (int x = brk_cancel(&r); x != 0) return x;
  }
  const int32_t caps = brk_kind_flags();
  const bool b336 = on_336();
  // The caller's choice counts only on emulator 336. Otherwise the target decides: hardware on
  // another emulator, software on anything that is no emulator.
  rec.hardware = b336 ? ((caps & 2) ? rec.hardware : 0) : (is_emulator() ? 1 : 0);
  rec.enabled = 1;
  rec.word18 = rec.word19 = rec.word21 = 0;
  rec.count = b336 || (caps & 1) ? std::max(rec.count, 1) : 1;
  rec.count2 = rec.count3 = 0;
  int32_t event = 0;
  if (b336) {
    if (rec.hardware) {
      event = evt_scan_code();
      if (event == 0) return err_push(kErrNoEvent);
      if (static_cast<uint16_t>(evt_code_max()) <= static_cast<uint16_t>(evt_code_count())) return err_push(kErrBreakNotSet);
    } else if (static_cast<uint16_t>(CallWvdiBrkGetSoftBreakMax()) <= static_cast<uint16_t>(g_breaks.soft_count)) {
      return err_push(kErrBreakNotSet);
    }
  }
  const int32_t number = g_breaks.code_numbers.take();
  BreakEntry* e = insert_entry({number, kBreakCode, event, rec, in->command ? in->command : ""});
  int32_t r;
  // The new entry is already in the list and counts itself: the 16th code break on a monitor
  // passes, the 17th is refused.
  if (!e->record.hardware && DebInfoGetDebugType() == kDebugMonitor && count_kind(kBreakCode) > kMonitorCodeBreakLimit)
    r = err_push(kErrBreakNotSet);
  else
    r = send_code_set(*e);
  if (r != 0) {
    erase_entry(e);
    g_breaks.code_numbers.give(number);
    return r;
  }
  if (b336 && !e->record.hardware) ++g_breaks.soft_count;
  g_breaks.changed = true;
  report(*e, kActionSet);
  return 0;
}

// Clearing compare makes this a break on the access alone, whatever value and mask the record
// holds.
int brk_set_data(const BreakRecord* in) {
  if (!in) return err_push(kErrBreakNotFound);
  BreakRecord rec = *in;
  rec.compare = 0;
  return brk_set_data_ex(&rec);
}

// Follows the path of brk_set with numbers from data_numbers, but leaves soft_count and the
// changed flag alone. The caller's count is stored as given; event_of and target_record raise it
// to at least 1 when it is sent.
int brk_set_data_ex(const BreakRecord* in) {
  if (!in) return err_push(kErrBreakNotFound);
  if (find_entry(kBreakData, in->address.address))
    if (int x = brk_cancel_data(in); x != 0) return x;
  const bool b336 = on_336();
  if (is_emulator()) {
    // On emulator 336 the limit is checked against the data events in use, on other emulators
    // against the data breaks in the list.
    const int32_t held = b336 ? evt_data_count() : count_kind(kBreakData);
    if (static_cast<uint16_t>(CallWvdiBrkGetDBreakMax()) <= static_cast<uint16_t>(held)) return err_push(kErrBreakNotSet);
  }
  BreakRecord rec = *in;
  rec.enabled = 1;
  rec.word18 = rec.word19 = rec.word21 = 0;
  if (DebInfoGetDebugType() == kDebugMonitor) return err_push(kErrBreakNotSet);
  rec.count2 = rec.count3 = 0;
  int32_t event = 0;
  if (b336) {
    rec.hardware = 1;
    event = evt_scan_data();
    if (event == 0) return err_push(kErrNoEvent);
  }
  const int32_t number = g_breaks.data_numbers.take();
  BreakEntry* e = insert_entry({number, kBreakData, event, rec, in->command ? in->command : ""});
  if (const int32_t r = send_data_set(*e); r != 0) {
    erase_entry(e);
    g_breaks.data_numbers.give(number);
    return r;
  }
  report(*e, kActionSet);
  return 0;
}

// Run-control breaks draw no pool number, raise no changed flag and send no notice, so a refusal
// needs only the entry removed.
int brk_set_run_control(const deb_addr* address, int32_t kind) {
  if (!address) return err_push(kErrBreakNotFound);
  const bool b336 = on_336();
  if (kind < kBreakGoUntil || kind > last_run_control_kind()) return err_push(kErrBreakNotSet);
  if (b336) {
    // The event number is fixed by the kind, so emulator 336 has room for one break of each kind
    // and the earlier one must go first. kNotListed only says that there was none.
    if (int r = brk_cancel_all_kind(kind); r != 0 && r != kNotListed) return r;
    // A run-control break of another kind already covers the address, so the call succeeds without
    // adding one.
    for (int32_t k : {kBreakGoUntil, kBreakStepReturn, kBreakCallReturn})
      if (find_entry(k, address->address)) return 0;
  } else if (find_entry(kind, address->address)) {
    return 0;
  }
  BreakRecord rec{};
  rec.address = *address;
  rec.enabled = 1;
  rec.hardware = is_emulator() ? 1 : 0;
  rec.count = 1;
  rec.end_address = kRunControlEnd;
  rec.stop = 1;
  const int32_t number = b336 ? run_control_number_336(kind) : 0;
  BreakEntry* e = insert_entry({number, kind, number, rec, ""});
  if (const int32_t r = send_code_set(*e); r != 0) {
    erase_entry(e);
    return r;
  }
  return 0;
}
