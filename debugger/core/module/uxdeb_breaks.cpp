// The service calls on breaks and events: the break request of every
// kind, the walk over the breaks as other modules list them, what the
// last stop was, and the emulator's events and sequencer.
#include <cstdio>
#include <cstring>

#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/event_breaks.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/line_lookup.h"

namespace {

inline constexpr uint32_t kRegProgramCounter = 0x4006;
inline constexpr uint32_t kListedByLine = 0x9C7, kListedByAddress = 0x9C4, kListedData = 0x5E9;
inline constexpr int32_t kStopEvent = 4, kStopCodeBreak = 5, kStopBreakNumber = 6, kStopDataBreak = 7;
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2, kAccessExecute = 4;
inline constexpr int32_t kWidthBits[] = {1, 2, 4};

CDebCore* session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen() ? core : nullptr;
}

bool running(CDebCore* core) { return core->IsTargetRunning(); }

DebBreakpointRecord& as_record(void* record) { return *static_cast<DebBreakpointRecord*>(record); }

void copy_text(char* dst, size_t size, const char* text) { std::snprintf(dst, size, "%s", text ? text : ""); }

// The source path and line of an address; false without one.
bool line_at(uint32_t address, DebBreakpointRecord& rec) {
  const deb_addr at{address, 0, 0};
  const char* file = nullptr;
  uint32_t line = 0;
  if (line_of_addr(&at, &file, &line) == 0 || !file) {
    err_clear();
    return false;
  }
  char full[sizeof rec.text] = {};
  copy_text(rec.text, sizeof rec.text, src_full_path(file, full, sizeof full) == 1 ? full : file);
  rec.line = static_cast<int32_t>(line);
  return true;
}

bool symbol_at(uint32_t address, DebBreakpointRecord& rec) {
  const deb_addr at{address, 0, 0};
  return program_symbol_text(&at, rec.text, static_cast<int>(sizeof rec.text)) == 1;
}

int32_t width_bits(int32_t code) { return code >= 0 && code < 3 ? kWidthBits[code] : 0; }

void fill_code(const BreakListing& b, DebBreakpointRecord& rec) {
  const uint32_t address = b.record.address.address;
  rec.flags = line_at(address, rec) ? kListedByLine : kListedByAddress;
  rec.address = address;
  rec.pass_count = b.record.count;
  rec.mode = b.record.hardware;
  rec.number = b.number;
  rec.type = kBreakTypePosition;
}

// The data fields a data break and an event share.
void fill_data(uint32_t address, int32_t access, int32_t compare, uint32_t value, int32_t width_code,
               int32_t pass_count, int32_t number, DebBreakpointRecord& rec) {
  rec.flags = kListedData;
  rec.address = address;
  rec.access = static_cast<uint32_t>(access & (kAccessRead | kAccessWrite));
  rec.mask = static_cast<uint32_t>(compare != 0);
  if (compare) {
    rec.flags |= kBreakCompareGiven;
    rec.compare = value;
  }
  rec.size = static_cast<uint32_t>(width_bits(width_code));
  rec.pass_count = pass_count;
  rec.number = number;
}

// The next break of one kind from a 1-based position: 0 listed, -2 when
// its symbol is missing (the walk goes on all the same).
int next_listed(int32_t kind, int* pos, DebBreakpointRecord& rec) {
  const int32_t type = rec.type;
  BreakListing b{};
  if (*pos < 1 || brk_entry_at(*pos - 1, kind, &b) != 0) {
    err_clear();
    *pos = 0;
    return kFailed;
  }
  BreakListing following{};
  *pos = brk_entry_at(*pos, kind, &following) == 0 ? *pos + 1 : 0;
  std::memset(&rec, 0, sizeof rec);
  if (kind == kBreakCode) {
    fill_code(b, rec);
    return 0;
  }
  fill_data(b.record.address.address, b.record.access, b.record.compare, b.record.value.low,
            b.record.compare_mode, b.record.count, b.number, rec);
  rec.type = type;
  return symbol_at(b.record.address.address, rec) ? 0 : kFailed;
}

bool event_defined(int32_t number, EventRecord* out) {
  EventRecord scratch{};
  EventRecord* into = out ? out : &scratch;
  if (evt_get(number, into) != 0) {
    err_clear();
    return false;
  }
  return true;
}

int32_t next_event_from(int32_t number) {
  for (int32_t n = number; n <= evt_code_max(); ++n)
    if (event_defined(n, nullptr)) return n;
  return 0;
}

int next_event(int* pos, DebBreakpointRecord& rec) {
  EventRecord e{};
  const int32_t number = *pos;
  if (number < 1 || !event_defined(number, &e)) {
    *pos = 0;
    return kFailed;
  }
  *pos = next_event_from(number + 1);
  std::memset(&rec, 0, sizeof rec);
  fill_data(e.address.address, static_cast<int32_t>(e.access), e.has_data, e.data.low, e.data_size, e.pass_count,
            number, rec);
  rec.type = kBreakTypeEvent;
  return symbol_at(e.address.address, rec) ? 0 : kFailed;
}

int next_kernel_break(int* pos, DebBreakpointRecord& rec) {
  *pos = 0;
  uint16_t first = 0, second = 0;
  if (break_number_state().xbreak_state == kOsBreakNone || xbrk_get(&first, &second) != 0) {
    err_clear();
    return kFailed;
  }
  std::memset(&rec, 0, sizeof rec);
  rec.flags = kBreakTasksGiven;
  rec.first_task = first;
  rec.second_task = second;
  rec.type = kBreakTypeKernel;
  return 0;
}

int event_address(const DebBreakpointRecord& ev, deb_addr& at) {
  char text[sizeof ev.text + 1] = {};
  std::memcpy(text, ev.text, sizeof ev.text);
  if (ev.flags & kBreakBySource) {
    const SourcePosition position{text, static_cast<uint32_t>(ev.line)};
    return line_to_addr(&position, &at, 1) == 1 ? 0 : kFailed;
  }
  return expr_to_addr(text, &at) == 0 ? 0 : kFailed;
}

int32_t event_width(const DebBreakpointRecord& ev) {
  if (!(ev.flags & kBreakSizeGiven)) return 0;
  if (ev.size & 1) return 0;
  if (ev.size & 2) return 1;
  if (ev.size & 4) return 2;
  return 0;
}

int switch_event(int number, int* out, int (CDebCore::*op)(int32_t, const int32_t*)) {
  const int32_t numbers[] = {number};
  CDebCore* core = DebGetCore();
  const int r = core ? (core->*op)(1, numbers) : -1;
  if (out) *out = numbers[0];
  DebShowPendingMessages();
  return r;
}

}  // namespace

int UxDebSetBreakpoint(void* record) {
  return DebEntry(kNoSession, [&] {
    CDebCore* core = session();
    if (!core) return kNoSession;
    if (running(core)) return kRunning;
    if (!record) return kFailed;
    DebBreakpointRecord& rec = as_record(record);
    if (!(rec.flags & kBreakRecordValid)) return kFailed;
    int r = kFailed;
    switch (rec.type) {
      case kBreakTypePosition: r = DebBreakRequestPosition(rec); break;
      case kBreakTypeExpression: r = DebBreakRequestExpression(rec); break;
      case kBreakTypeData: r = DebBreakRequestData(rec); break;
      case kBreakTypeEvent: r = SetEventBreak(rec); break;
      case kBreakTypeKernel: r = SetOsBreak(rec); break;
      default: break;
    }
    DebShowPendingMessages();
    return r;
  });
}

int UxDebGetFirstBreakpoint(int kind) {
  return DebEntry(0, [&] {
    CDebCore* core = session();
    if (!core || running(core)) return 0;
    BreakListing b{};
    switch (kind) {
      case kBreakTypePosition:
      case kBreakTypeExpression: return brk_entry_at(0, kBreakCode, &b) == 0 ? 1 : (err_clear(), 0);
      case kBreakTypeData: return brk_entry_at(0, kBreakData, &b) == 0 ? 1 : (err_clear(), 0);
      case kBreakTypeEvent: return static_cast<int>(next_event_from(1));
      case kBreakTypeKernel: return break_number_state().xbreak_state != kOsBreakNone ? 1 : 0;
      default: return 0;
    }
  });
}

int UxDebGetNextBreakpoint(int* pos, void* record) {
  return DebEntry(kNoSession, [&] {
    CDebCore* core = session();
    if (!core) return kNoSession;
    if (running(core)) return kRunning;
    if (!pos || !record) return kFailed;
    DebBreakpointRecord& rec = as_record(record);
    if (!(rec.flags & kBreakRecordValid)) return kFailed;
    int r = 0;
    switch (rec.type) {
      case kBreakTypePosition:
      case kBreakTypeExpression: r = next_listed(kBreakCode, pos, rec); break;
      case kBreakTypeData: r = next_listed(kBreakData, pos, rec); break;
      case kBreakTypeEvent: r = next_event(pos, rec); break;
      case kBreakTypeKernel: r = next_kernel_break(pos, rec); break;
      default: break;
    }
    DebShowPendingMessages();
    return r;
  });
}

int UxDebGetBreakInformation(void* record) {
  return DebEntry(0, [&] {
    if (!record) return 0;
    DebBreakpointRecord& info = as_record(record);
    std::memset(&info, 0, sizeof info);
    if (reg_read(kRegProgramCounter, &info.pc) != 0) {
      err_clear();
      info.pc = 0;
    }
    const stop_status* status = brk_cause_record();
    if (!session() || !status) return 0;
    const uint32_t at = static_cast<uint32_t>(status->word[kStopAddress]);
    if (line_at(at, info)) info.flags |= kBreakByExpression | kBreakBySource;
    const int32_t number = status->word[kStopEventNumber] & 0xFFFF;
    const deb_addr stop{at, 0, 0};
    const deb_addr accessed = stop_access_address(status);
    switch (status->word[kStopCause]) {
      case kStopEvent: info.type = kBreakTypeEvent, info.number = number; break;
      case kStopCodeBreak: info.type = kBreakTypePosition, info.number = brk_number_at(&stop); break;
      case kStopBreakNumber: info.type = kBreakTypePosition, info.number = number; break;
      case kStopDataBreak: info.type = kBreakTypeData, info.number = brk_data_number_at(&accessed); break;
      default: return 0;
    }
    info.flags |= kBreakNumberGiven | kBreakRecordValid | kBreakByAddress;
    info.address = at;
    return 1;
  });
}

int UxDebInitEvent() {
  return DebEntry(kFailed, [] {
    CDebCore* core = DebGetCore();
    const int r = core ? core->ResetEventsAndRefresh() : evt_reset_all();
    DebShowPendingMessages();
    return r;
  });
}

int UxDebInitSequence() {
  return DebEntry(kFailed, [] {
    CDebCore* core = DebGetCore();
    const int r = core ? core->ResetSequenceAndRefresh() : seq_reset();
    DebShowPendingMessages();
    return r;
  });
}

int UxDebSetEvent(void* record) {
  return DebEntry(kFailed, [&] {
    if (!record || !session()) return kFailed;
    const DebBreakpointRecord& ev = as_record(record);
    if (!(ev.flags & kBreakByExpression)) return kFailed;
    EventRecord e{};
    if (event_address(ev, e.address) != 0) {
      err_clear();
      return kFailed;
    }
    e.has_address = 1;
    e.has_access = 1;
    if (ev.execute_access) {
      e.access = kAccessExecute;
    } else {
      if (ev.flags & kBreakAccessGiven) e.access = ev.access & (kAccessRead | kAccessWrite | kAccessExecute);
      if (e.access == 0) e.access = kAccessRead | kAccessWrite;
    }
    e.data_size = event_width(ev);
    if (ev.flags & kBreakCompareGiven) {
      e.has_data = e.has_data_mask = 1;
      e.data = i64_from_int(static_cast<int32_t>(ev.compare));
      e.data_mask = i64_from_int(-1);
    }
    if (ev.flags & kBreakMaskGiven) e.data_negated = static_cast<int32_t>(ev.mask);
    e.number = ev.number;
    e.enabled = 1;
    CDebCore* core = DebGetCore();
    const int r = core ? core->SetEventAndRefresh(&e) : evt_set(&e);
    DebShowPendingMessages();
    return r == 0 ? 0 : kFailed;
  });
}

int UxDebCancelEvent(int number, int* out) {
  return DebEntry(kFailed, [&] { return switch_event(number, out, &CDebCore::CancelEventsAndRefresh); });
}
int UxDebEnableEvent(int number, int* out) {
  return DebEntry(kFailed, [&] { return switch_event(number, out, &CDebCore::EnableEventsAndRefresh); });
}
int UxDebDisableEvent(int number, int* out) {
  return DebEntry(kFailed, [&] { return switch_event(number, out, &CDebCore::DisableEventsAndRefresh); });
}

int UxDebSetSequenceEvent(int level, int event, int pass_count, int next_level, int trace) {
  return DebEntry(kFailed, [&] {
    CDebCore* core = DebGetCore();
    const int r = core ? core->SetSequenceLevelAndRefresh(level, event, pass_count, next_level, trace)
                       : seq_set_level(level, event, pass_count, next_level, trace);
    DebShowPendingMessages();
    return r;
  });
}

int UxDebCancelSequenceEvent(int level, int event) {
  return DebEntry(kFailed, [&] {
    CDebCore* core = DebGetCore();
    const int r = core ? core->CancelSequenceLevelAndRefresh(level, event) : seq_cancel_level(level, event);
    DebShowPendingMessages();
    return r;
  });
}
