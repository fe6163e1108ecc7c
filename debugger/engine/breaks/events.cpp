/*
 * Forwards event settings to the target and keeps the engine's own account of them: a counter per
 * table, the numbers found taken by the last scan, and a changed flag. Code and data events run
 * through the same helpers, and an EventKind tells a helper which counter, flags and target calls
 * to use. The target holds the events themselves, so reads and scans ask it each time. Set,
 * cancel, enable and disable go to the target first, and only a success raises the changed flag
 * and is broadcast number by number. The rest turns records into the lines of the event list.
 */
#include "debugger/engine/breaks/events.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/services/session_hooks.h"

namespace {

EventTableState g_events;

inline constexpr uint32_t kErrEventMode = 1034;
inline constexpr int32_t kModel328 = 328;
inline constexpr int32_t kAllEvents = -1;
enum : int32_t { kOpSet = 0, kOpCancel = 1, kOpEnable = 2, kOpDisable = 3 };

// Capabilities by evaluation chip: every condition, or every one but the
// data size; other chips none.
struct ChipCaps {
  int32_t chip;
  bool data_size;
};
inline constexpr ChipCaps kChipCaps[] = {{34, false}, {64, true}, {66, true}, {68, true}, {70, true}, {80, true}};

constexpr const char kHeader[] = "no. en/dis  stat  addr    a_msk   data  d-msk ep  ep-msk symbol";
constexpr const char kHeader328[] =
    "no.  en/dis  address  a-mask     data  d-mask  size  access   pass-count     symbol";
inline constexpr size_t kLineRoom = 2048;

bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }

// Sends one broadcast per number. A count of 0 or below sends nothing, so numbers may then be
// null.
void tell(int32_t count, const int32_t* numbers, int32_t operation) {
  for (int32_t i = 0; i < count; ++i) evt_change_broadcast(numbers[i], 1, operation);
}

// The target's calls take the record as an array of 32-bit words, so the field offsets asserted in
// the header are part of the contract with it.
const uint32_t* words(const EventRecord* r) { return reinterpret_cast<const uint32_t*>(r); }
uint32_t* words(EventRecord* r) { return reinterpret_cast<uint32_t*>(r); }

// What the table kinds share: the count, the target's calls.
struct EventKind {
  // Members are named by pointer rather than by address, so a kind stays a constant and is applied
  // to g_events at the point of use.
  int32_t EventTableState::*count;
  bool (EventTableState::*used)[kMaxEventNumber + 1];
  int32_t (*set)(const uint32_t*);
  int32_t (*cancel)(int32_t, const int32_t*);
  int32_t (*enable)(int32_t, const int32_t*);
  int32_t (*disable)(int32_t, const int32_t*);
  int32_t (*read)(int32_t, uint32_t*);
  int32_t (*max)();
};
constexpr EventKind kCode{&EventTableState::code_count, &EventTableState::code_used, CallWvdi16EvtSet,
                          CallWvdi16EvtCancel, CallWvdi16EvtEnable, CallWvdi16EvtDisable, CallWvdi16EvtRead,
                          CallWvdi16EvtGetCodeMaxNumber};
constexpr EventKind kData{&EventTableState::data_count, &EventTableState::data_used, CallWvdi16EvtSetDataEvent,
                          CallWvdi16EvtCancelDataEvent, CallWvdi16EvtEnableDataEvent, CallWvdi16EvtDisableDataEvent,
                          CallWvdi16EvtReadDataEvent, CallWvdi16EvtGetDataEventMaxNumber};

int cancel(const EventKind& k, int32_t count, const int32_t* numbers) {
  const int32_t r = k.cancel(count, numbers);
  // A count of 0 cancels every event as -1 does: counting it as one event
  // would leave the count below 0, and every later set would find the
  // emulator full.
  if (count == kAllEvents || count == 0) {
    g_events.*k.count = 0;
  } else if (r == 0 && g_events.*k.count > 0) {
    g_events.*k.count -= 1;
  }
  // Any other answer than 0, the "none" of an empty emulator included, ends here without the
  // changed flag or a broadcast. The counter has been settled above.
  if (r != 0) return r;
  g_events.changed = true;
  // Cancelling everything comes without a list, as evt_reset_all passes null, so no single numbers
  // are announced.
  if (count != kAllEvents) tell(count, numbers, kOpCancel);
  return 0;
}

// A read that only asks whether an event is set leaves no message.
int quiet_read(const EventKind& k, int32_t number, EventRecord* r) {
  // Entries the read adds lie from this index on. With 2 errors before and 4 after, index 2 is
  // removed until the count is 2 again, and older messages stay.
  const int32_t before = err_count();
  const int32_t answer = k.read(number, words(r));
  while (err_count() > before) err_remove(before);
  return answer;
}

// Setting a number that is already in use replaces the event. The cancel lowers the counter and
// the set raises it again, so 3 events stay 3, and listeners hear a cancel followed by a set.
int set(const EventKind& k, const EventRecord* record) {
  EventRecord old{};
  if (quiet_read(k, record->number, &old) == 0) {
    if (int r = cancel(k, 1, &record->number); r != 0) return r;
  }
  if (int32_t r = k.set(words(record)); r != 0) return r;
  g_events.changed = true;
  tell(1, &record->number, kOpSet);
  g_events.*k.count += 1;
  return 0;
}

// The counter is left alone, because a disabled event still holds its number.
int switch_events(const EventKind& k, bool on, int32_t count, const int32_t* numbers) {
  if (int32_t r = (on ? k.enable : k.disable)(count, numbers); r != 0) return r;
  g_events.changed = true;
  tell(count, numbers, on ? kOpEnable : kOpDisable);
  return 0;
}

// Rebuilds the table's flags from the target and returns the lowest free number: with 1, 2 and 4
// taken the answer is 3. Flag 0 is never set, since numbers start at 1.
int32_t scan(const EventKind& k) {
  bool (&used)[kMaxEventNumber + 1] = g_events.*k.used;
  std::fill(std::begin(used), std::end(used), false);
  // The target's maximum is capped so that the loops stay inside the flag array.
  const int32_t max = std::min<int32_t>(k.max(), kMaxEventNumber);
  EventRecord r{};
  for (int32_t n = 1; n <= max; ++n) used[n] = quiet_read(k, n, &r) == 0;
  for (int32_t n = 1; n <= max; ++n)
    if (!used[n]) return n;
  return 0;
}

// Each piece is cut to 63 characters, which is ample for the fixed columns. The symbol text can be
// longer and is therefore appended without passing through here.
std::string format(const char* f, auto... args) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, args...);
  return buf;
}

}  // namespace

EventTableState& event_table_state() { return g_events; }

int evt_set_mode(int32_t mode) {
  // Only -1 counts as a refusal; other answers are taken as success.
  if (CallWvdi16EvtSetMode(mode) == -1) return -1;
  g_events.changed = true;
  return 0;
}

int evt_get_mode(int32_t* mode) { return CallWvdi16EvtReadMode(mode); }

// Passes at once when the target is not an emulator. A failed read of the mode is returned as it
// came, and error 1034 is pushed only for a mode that was read and differs.
int evt_require_mode(int32_t mode) {
  if (!is_emulator()) return 0;
  int32_t current = 0;
  if (int r = evt_get_mode(&current); r != 0) return r;
  return current != mode ? err_push(kErrEventMode) : 0;
}

int evt_mode_reset() { return is_emulator() ? evt_set_mode(0) : 0; }

int evt_reset_all() {
  if (is_emulator()) {
    // An emulator holding no event answers "none" (4, nothing pushed):
    // only a refusal fails.
    if (evt_cancel(kAllEvents, nullptr) == -1) return -1;
    g_events.code_count = g_events.data_count = 0;
  }
  g_events.changed = true;
  return 0;
}

// An unlisted chip leaves all capabilities at 0 and still returns 0, so callers must look at the
// fields and not at the result. Chip 34 gets everything in the table except data_size.
int evt_chip_caps(EventCaps* caps) {
  *caps = EventCaps{};
  const int32_t chip = CallWvdiEnvGetChip();
  for (const ChipCaps& c : kChipCaps)
    if (c.chip == chip) {
      caps->address = caps->address_mask = caps->data = caps->data_mask = caps->data_negation = caps->access =
          caps->probe = 1;
      caps->data_size = c.data_size;
    }
  return 0;
}

void evt_list_header(char* buffer, size_t size) {
  // This test must stay the same as the one in evt_line_text, or the headings would stand over the
  // other layout's columns.
  const char* h = is_emulator() && CallWvdiEnvGetMonitorID() == kModel328 ? kHeader328 : kHeader;
  if (size == 0) return;
  const size_t n = std::strlen(h);
  if (n < size) {
    std::memcpy(buffer, h, n + 1);
    return;
  }
  std::memcpy(buffer, h, size - 2);
  buffer[size - 1] = 0;
  buffer[size - 2] = 0;
}

int evt_set(const EventRecord* record) { return set(kCode, record); }
int evt_cancel(int32_t count, const int32_t* numbers) { return cancel(kCode, count, numbers); }
int evt_enable(int32_t count, const int32_t* numbers) { return switch_events(kCode, true, count, numbers); }
int evt_disable(int32_t count, const int32_t* numbers) { return switch_events(kCode, false, count, numbers); }
int evt_get(int32_t number, EventRecord* record) { return kCode.read(number, words(record)); }
int evt_set_data(const EventRecord* record) { return set(kData, record); }
int evt_cancel_data(int32_t count, const int32_t* numbers) { return cancel(kData, count, numbers); }
int evt_enable_data(int32_t count, const int32_t* numbers) { return switch_events(kData, true, count, numbers); }
int evt_disable_data(int32_t count, const int32_t* numbers) { return switch_events(kData, false, count, numbers); }
int evt_get_data(int32_t number, EventRecord* record) { return kData.read(number, words(record)); }

// Writes one of two fixed-width layouts and ends both with the symbol. A condition that is not set
// is filled with dashes or blanks of equal width, so later columns keep their place.
void evt_line_text(const EventRecord* r, char* buffer) {
  std::string s;
  if (is_emulator() && CallWvdiEnvGetMonitorID() == kModel328) {
    s = format("%-4d ", r->number) + (r->enabled == 1 ? "enable  " : "disable ");
    s += format("%08lX ", static_cast<unsigned long>(r->address.address));
    s += r->has_address_mask ? format("%08lX  ", static_cast<unsigned long>(r->address_mask)) : "--------  ";
    if (r->has_data_328) {
      // The "!" of a negated value takes the place of the leading blank, which keeps the width.
      // Only the low 16 bits are shown.
      s += format(r->data_negated ? "!%04X  " : " %04X  ", r->data.low & 0xFFFF);
      s += format("%04X    ", r->data_mask.low & 0xFFFF);
    } else {
      s += " ----  ----    ";
    }
    // A size is shown only when the read or write bit is set. The access word that follows also
    // puts these bits before code: access 6 prints "write", and "code" appears only when both are
    // clear.
    s += r->access & 3 ? (r->data_size == 0 ? "byte  " : "word  ") : "----  ";
    if (!r->has_access) s += "           ";
    else if ((r->access & 3) == 3) s += "read/write ";
    else if (r->access & 1) s += "read       ";
    else if (r->access & 2) s += "write      ";
    else s += "code       ";
    s += format("%8d     ", r->pass_count);
  } else {
    s = format("%-3d %s ", r->number, r->enabled == 1 ? "enable " : "disable");
    // Letters are collected in the order M, C, R, W and padded to five places: a marked event with
    // access 5 shows "MCR".
    std::string stat = r->marked == 1 ? "M" : "";
    if (r->has_access) {
      if (r->access & 4) stat += "C";
      if (r->access & 1) stat += "R";
      if (r->access & 2) stat += "W";
    }
    s += format("%-5s ", stat.c_str());
    s += r->has_address ? format("%06X  ", r->address.address & 0xFFFFFF) : "------  ";
    s += r->has_address_mask ? format("%06X ", r->address_mask & 0xFFFFFF) : "------ ";
    if (r->has_data) {
      s += format("%s%04X  ", r->data_negated ? "!" : " ", r->data.low & 0xFFFF);
      s += r->has_data_mask ? format("%04X ", r->data_mask.low & 0xFFFF) : "---- ";
    } else {
      s += " ----  ---- ";
    }
    s += r->has_probe ? format(" %02X  %02X     ", r->probe_value, r->probe_mask) : " --  --     ";
  }
  s += addr_symbol_text(&r->address);
  // The cut leaves room for the terminator, so the caller's buffer needs kLineRoom + 1 bytes.
  const size_t n = std::min(s.size(), kLineRoom);
  std::memcpy(buffer, s.data(), n);
  buffer[n] = 0;
}

int32_t evt_code_max() { return kCode.max(); }
int32_t evt_data_max() { return kData.max(); }
int32_t evt_code_count() { return g_events.code_count; }
int32_t evt_data_count() { return g_events.data_count; }
int32_t evt_scan_code() { return scan(kCode); }
int32_t evt_scan_data() { return scan(kData); }

// Gives 0 without the read bit, whatever the other bits say. With it, second 0 gives 1, second 1
// gives 2 and other values give 0; access 5 with second 1 gives 2.
int evt_access_kind(uint32_t access, int second) {
  if (!(access & 1)) return 0;
  return second == 0 ? 1 : second == 1 ? 2 : 0;
}

int evt_changed() { return g_events.changed ? 1 : 0; }
void evt_changed_clear() { g_events.changed = false; }

int seq_read_hit_count(int32_t level, int32_t* out) {
  // The call gets room for eight words and only the first is handed on. It is stored even when the
  // call fails, and out may be null.
  uint32_t counts[8] = {};
  const int32_t r = CallWvdi16SeqReadHitCount(level, counts);
  if (out) *out = static_cast<int32_t>(counts[0]);
  return r;
}
