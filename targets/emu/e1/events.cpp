// Code events of this firmware: eight in each of three event modes, the
// host keeping each mode's table; modes 0 and 1 send 0x50 and disable
// with 0x51, mode 2 sends 0x91. While the program runs, event changes
// are bracketed by a trace suspend and resume (0x45).
#include <algorithm>
#include <cstring>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr uint32_t kErrRealTimeRom = 1041;
// Plain answers rather than errors: they are returned with nothing pushed, so a caller can tell
// them from the -1 of a failed send.
inline constexpr int32_t kNoSuchEvent = 3;
inline constexpr int32_t kNothingStored = 4;
inline constexpr int kModes = 3;
inline constexpr int kEvents = 8;
inline constexpr int kWords = 40;

// The words of the debugger's event record.
namespace word {
inline constexpr int kNumber = 1;
inline constexpr int kEnabled = 2;
inline constexpr int kAddressCondition = 3;
inline constexpr int kAddressMaskFlag = 4;
inline constexpr int kAddress = 5;
inline constexpr int kAddressMask = 8;
inline constexpr int kDataCondition = 9;
inline constexpr int kDataMaskFlag = 10;
inline constexpr int kDataLow = 12;   // of the multi-word data, words 11-13
inline constexpr int kMaskLow = 15;   // of the multi-word mask, words 14-16
inline constexpr int kDataNot = 18;
// 1 makes the event compare with what memory holds at its address when it is sent, in place of the
// data words.
inline constexpr int kCurrentValue = 19;
inline constexpr int kAccess = 21;
// 0 compares one byte, 1 a 16-bit word; this sets the width of the mask and which half of the word
// is compared.
inline constexpr int kSize = 22;
inline constexpr int kByte97Flag = 23;
// Word 24 starts at byte offset 96 of the record. Its first byte goes out in both commands, its
// second (offset 97) only outside mode 2 and with the flag word set.
inline constexpr int kBytes96 = 24;
}  // namespace word

struct EventRecord {
  uint32_t w[kWords];
};
// The exports copy exactly this many bytes from and to the caller's buffer, so the buffer has to
// be that large.
static_assert(sizeof(EventRecord) == 160);

// Slot n - 1 holds event number n, separately for each mode. count[m] must equal the number of
// true flags in stored[m], since a zero count alone makes reads and changes answer kNothingStored.
// A record means something only while its stored flag is set.
struct EventTables {
  bool stored[kModes][kEvents] = {};
  EventRecord record[kModes][kEvents] = {};
  int count[kModes] = {};
};
constinit EventTables g_events{};

// A reference into the shared target state, so Wvdi16EvtSetMode changes the mode by assigning to
// the call.
int32_t& mode() { return target().units.event_mode; }
bool executing() { return target().exec.executing; }

// Builds one event command from a by-value copy of the record and never touches the tables; the
// callers update them once the send has succeeded.
int send_event(EventRecord r, int32_t in_mode) {
  uint32_t* w = r.w;
  if (in_mode == 2 && executing()) return wvdi::cb::err_push(kErrWhileRunning);
  const uint32_t address = w[word::kAddress] & wvdi::kAddressMask;
  const bool odd = address & 1;
  // With the address condition off the address is masked out anyway, so only a compared odd
  // address is refused for a word-sized event.
  if (w[word::kAddressCondition] && odd && w[word::kSize]) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (executing() && e1::trace_resume(false, false) != 0) return -1;
  uint32_t mask = 0;
  // Without a data condition the mask stays 0, except for a current-value event, which compares
  // the full width of its size.
  if (w[word::kDataCondition] == 0) {
    if (w[word::kCurrentValue] == 1) mask = w[word::kSize] == 1 ? 0xFFFF : 0xFF;
  } else if (w[word::kDataMaskFlag] == 0) {
    mask = w[word::kSize] == 1 ? 0xFFFF : 0xFF;
  } else {
    mask = w[word::kMaskLow];
  }
  uint32_t value = w[word::kDataLow];
  uint8_t compare = 0, access = 0;
  if (w[word::kCurrentValue] == 1) {
    compare = access = 3;
    // Memory is read only for an enabled event, so switching one off costs no read. The two bytes
    // are joined low byte first: 34 12 gives 0x1234.
    if (w[word::kEnabled] == 1) {
      uint8_t b[2] = {};
      if (e1::read_bytes(address, b, 2) != 0) return -1;
      value = static_cast<uint32_t>(b[0] | b[1] << 8);
    }
  } else {
    compare = w[word::kDataNot] == 1 ? 2 : 0;
    access = static_cast<uint8_t>(w[word::kAccess]);
  }
  uint32_t address_mask = 0;
  if (w[word::kAddressCondition]) address_mask = w[word::kAddressMaskFlag] == 0 ? 0xFFFFFF : w[word::kAddressMask];
  // A byte event compares in one half of the 16-bit word: the upper half at an odd address, the
  // lower at an even one. Data 0x12 with mask 0xFF at 0x1001 goes out as 0x1200 and 0xFF00.
  if (w[word::kSize] == 0) {
    if (odd) {
      value <<= 8;
      mask <<= 8;
    } else {
      value &= 0xFF;
      mask &= 0xFF;
    }
  }
  uint8_t bytes96[4];
  std::memcpy(bytes96, &w[word::kBytes96], 4);
  Command c = e1::command(in_mode == 2 ? 0x91 : 0x50, in_mode == 2 ? 20 : 22);
  // The top byte of the address mask is always set, so an event without an address condition sends
  // 0xFF000000. Value and mask are cut to 16 bits here, which drops what the shift above pushed
  // past bit 15.
  c.byte(1, static_cast<uint8_t>(w[word::kNumber]))
      .be32(3, address)
      .be32(7, address_mask | 0xFF000000u)
      .be16(12, static_cast<uint16_t>(value))
      .be16(14, static_cast<uint16_t>(mask))
      .byte(16, compare)
      .byte(17, access)
      .byte(18, bytes96[0]);
  if (in_mode != 2) c.byte(19, w[word::kByte97Flag] ? bytes96[1] : 0);
  if (in_mode == 2) c.byte(2, w[word::kEnabled] == 1 ? 1 : 0);
  if (c.transact() != 0) return -1;
  // In mode 2 the performance mode is sent again after every event command, including one that
  // only switches an event off.
  if (in_mode == 2 && e1::resend_performance_mode() != 0) return -1;
  if (executing() && e1::trace_resume(true, e1::start_control_on()) != 0) return -1;
  return 0;
}

// Mode 2 has no disable command of its own: the event is sent again with its enabled byte 0. The
// change is made on a copy, so the stored record keeps its flag; suspend_mode depends on that.
int disable_on_emulator(const EventRecord& r, int32_t in_mode) {
  if (in_mode == 2) {
    EventRecord off = r;
    off.w[word::kEnabled] = 0;
    return send_event(off, in_mode);
  }
  if (executing() && e1::trace_resume(false, false) != 0) return -1;
  if (e1::send(0x51, static_cast<uint8_t>(r.w[word::kNumber])) != 0) return -1;
  if (executing() && e1::trace_resume(true, e1::start_control_on()) != 0) return -1;
  return 0;
}

enum class Change { kEnable, kDisable, kCancel };

// Shared body of enable, disable and cancel. n of 0 means every stored event of the mode,
// otherwise list holds n event numbers. An unknown number does not stop the loop: with {2, 9}
// event 2 is changed and the answer is 3. A failed command ends it with -1, and the events handled
// before it stay changed.
int change_events(Change what, int32_t in_mode, int32_t n, const int32_t* list) {
  if (g_events.count[in_mode] == 0) return kNothingStored;
  int result = 0;
  auto handle = [&](int number) -> int {
    if (number < 1 || number > kEvents || !g_events.stored[in_mode][number - 1]) {
      result = kNoSuchEvent;
      return 0;
    }
    EventRecord& r = g_events.record[in_mode][number - 1];
    const bool enabled = r.w[word::kEnabled] == 1;
    if (what == Change::kEnable) {
      if (!enabled) {
        // The copy goes out first; the stored flag is set only when the emulator took the event.
        EventRecord on = r;
        on.w[word::kEnabled] = 1;
        if (send_event(on, in_mode) != 0) return -1;
      }
      r.w[word::kEnabled] = 1;
      return 0;
    }
    if (enabled && disable_on_emulator(r, in_mode) != 0) return -1;
    if (what == Change::kDisable) {
      r.w[word::kEnabled] = 0;
    } else {
      // The record itself stays in the slot, but a cleared flag makes it unreachable. A number
      // listed twice is therefore unknown the second time.
      g_events.stored[in_mode][number - 1] = false;
      --g_events.count[in_mode];
    }
    return 0;
  };
  if (n == 0) {
    for (int i = 1; i <= kEvents; ++i)
      if (g_events.stored[in_mode][i - 1] && handle(i) != 0) return -1;
  } else {
    if (!list) return wvdi::cb::err_push(wvdi::kErrParameter);
    for (int i = 0; i < n; ++i)
      if (handle(list[i]) != 0) return -1;
  }
  return result;
}

// The events of a mode that is left go off in the emulator; the table keeps
// them enabled, so that the mode's events come back when it is chosen again.
int suspend_mode(int32_t in_mode) {
  for (int i = 0; i < kEvents; ++i)
    if (g_events.stored[in_mode][i] && g_events.record[in_mode][i].w[word::kEnabled] == 1 &&
        disable_on_emulator(g_events.record[in_mode][i], in_mode) != 0)
      return -1;
  return 0;
}

int resend_enabled(int32_t in_mode) {
  for (int i = 0; i < kEvents; ++i)
    if (g_events.stored[in_mode][i] && g_events.record[in_mode][i].w[word::kEnabled] == 1 &&
        send_event(g_events.record[in_mode][i], in_mode) != 0)
      return -1;
  return 0;
}

}  // namespace

// Go and step-over call this before they start the program, so that these events compare with the
// memory contents at that moment.
int emu::e1::resend_current_value_events() {
  const int32_t m = mode();
  for (int i = 0; i < kEvents; ++i)
    if (g_events.stored[m][i] && g_events.record[m][i].w[word::kCurrentValue] &&
        send_event(g_events.record[m][i], m) != 0)
      return -1;
  return 0;
}

extern "C" int32_t Wvdi16EvtSet(const uint32_t* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  EventRecord r;
  std::memcpy(&r, record, sizeof r);
  const uint32_t number = r.w[word::kNumber];
  if (number < 1 || number > kEvents) return wvdi::cb::err_push(wvdi::kErrParameter);
  // In run mode 3 an event passes only with access 4, no data condition and no current-value
  // compare.
  if (r.w[word::kCurrentValue] == 1 || r.w[word::kDataCondition] == 1 || r.w[word::kAccess] != 4) {
    int32_t run_mode = 0;
    Wvdi16EnvReadRunMode(&run_mode);
    if (run_mode == 3) return wvdi::cb::err_push(kErrRealTimeRom);
  }
  r.w[word::kAddress] &= wvdi::kAddressMask;
  if (r.w[word::kAddress] & 1) r.w[word::kEnabled] = 1;
  const int32_t m = mode();
  // The send comes before the table update, so a refused event leaves the earlier one of that
  // number in place. Replacing a stored event must not raise the count.
  if (send_event(r, m) != 0) return -1;
  if (!g_events.stored[m][number - 1]) ++g_events.count[m];
  g_events.stored[m][number - 1] = true;
  g_events.record[m][number - 1] = r;
  return 0;
}

// A null out is allowed and makes the call a mere test of whether the event exists.
extern "C" int32_t Wvdi16EvtRead(int32_t number, uint32_t* out) {
  if (number < 1 || number > kEvents) return kNoSuchEvent;
  const int32_t m = mode();
  if (g_events.count[m] == 0) return kNothingStored;
  if (!g_events.stored[m][number - 1]) return kNoSuchEvent;
  if (out) std::memcpy(out, &g_events.record[m][number - 1], sizeof(EventRecord));
  return 0;
}

extern "C" int32_t Wvdi16EvtEnable(int32_t n, const int32_t* list) { return change_events(Change::kEnable, mode(), n, list); }
extern "C" int32_t Wvdi16EvtDisable(int32_t n, const int32_t* list) {
  return change_events(Change::kDisable, mode(), n, list);
}

// n of -1 cancels in all three modes, not just the current one. The answer is kNothingStored only
// when every mode was empty; with events in mode 0 alone, two modes count as empty and the result
// is 0.
extern "C" int32_t Wvdi16EvtCancel(int32_t n, const int32_t* list) {
  if (n != -1) return change_events(Change::kCancel, mode(), n, list);
  int empty = 0;
  for (int32_t m = 0; m < kModes; ++m) {
    const int r = change_events(Change::kCancel, m, 0, nullptr);
    if (r == -1) return -1;
    if (r == kNothingStored) ++empty;
  }
  return empty == kModes ? kNothingStored : 0;
}

extern "C" int32_t Wvdi16EvtSetMode(int32_t new_mode) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if (new_mode < -1 || new_mode > 2) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int32_t old = mode();
  const int32_t to = new_mode == -1 ? 0 : new_mode;
  // Compares the raw argument, so -1 never matches a stored mode: it selects mode 0 and runs the
  // whole sequence even when mode 0 is already active.
  if (new_mode == old) return 0;
  const int r = to == 0 ? e1::resend_sequencer() : e1::clear_sequencer();
  if (r != 0) return -1;
  // The old mode's events must go off while mode() still names it; a failure up to here leaves the
  // mode unchanged.
  if (suspend_mode(old) != 0) return -1;
  mode() = to;
  if (e1::trace_control(0, to == 1 ? 1 : 0) != 0 || e1::clear_trace() != 0 ||
      e1::set_performance_enable(to == 2 ? 1 : 0) != 0 || resend_enabled(to) != 0) {
    mode() = old;
    return -1;
  }
  return 0;
}

extern "C" int32_t Wvdi16EvtReadMode(int32_t* out) {
  if (out) *out = mode();
  return 0;
}

extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) { return 0; }
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) { return 0; }
