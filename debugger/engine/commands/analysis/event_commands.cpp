// SET, CANCEL, ENABLE, DISABLE and SHOW EVENT: the emulator's numbered
// events, set directly on the base family and through the event tables of
// the event mode on model 328.
#include <cstring>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"

namespace anlcmd {
namespace {

// Slots of SET EVENT.
inline constexpr int kSlotRead = 0, kSlotWrite = 1, kSlotModify = 2, kSlotCode = 3, kSlotSize = 4;
inline constexpr int32_t kEventMax = 8;
// The event mode in which model 328 uses the pfmevt services; in other modes its events go through
// the seqevt services.
inline constexpr int32_t kPerformanceMode = 2;

// Here the event number is item 0 and the address item 1. The two model 328 forms take no leading
// number, so their address is item 0.
constexpr const uint32_t* kSyntaxDirect = desc<"num maskaddr {d= maskdata; !d= maskdata; e= maskdata}">();
constexpr const uint32_t* kSyntax328Data = desc<"maskaddr {d= maskdata; !d= maskdata; p= num; b= num}">();
constexpr const uint32_t* kSyntax328Code = desc<"addr {p= num; b= num}">();

// The casts hold only for items that the syntax parsed as maskaddr or maskdata; nothing checks the
// kind at run time.
const cmd_mask_addr* mask_addr(const cmd_arg* a) { return reinterpret_cast<const cmd_mask_addr*>(*a->cell); }
const cmd_mask_data* mask_data(const cmd_arg* a) { return reinterpret_cast<const cmd_mask_data*>(*a->cell); }

// The data condition of "d" or "!d": the value item, and whether it is negated.
const cmd_arg* data_condition(const cmd_args* a, bool* negated) {
  if (const cmd_arg* v = keyword_value(a, kKeyD)) {
    *negated = false;
    return v;
  }
  *negated = true;
  // The flag is also true when neither keyword was given, so callers may use it only after a
  // non-null result.
  return keyword_value(a, kKeyNotD);
}

// Sets an event on the base family. The record starts with the defaults of a plain code event, the
// qualifiers and keywords then override them, and evt_set receives the finished record.
int set_direct(const cmd_args* command, const cmd_args* a) {
  EventRecord r{};
  r.has_address = 1;
  r.has_address_mask = 1;
  r.has_access = 1;
  r.access = 4;
  r.data_size = 1;
  r.pass_count = 1;
  r.probe_mask = 0xFF;
  const bool read = qual(command, kSlotRead), write = qual(command, kSlotWrite), code = qual(command, kSlotCode);
  const bool modify = qual(command, kSlotModify);
  // A modify event stands alone: it is flagged by marked with an access of 0, so no other access
  // qualifier may accompany it.
  if (modify) {
    if (read || write || code) return err_push(kErrSyntax);
    r.marked = 1;
    r.access = 0;
  } else if (read || write || code) {
    r.access = (read ? 1u : 0u) | (write ? 2u : 0u) | (code ? 4u : 0u);
    // 6 is write plus code without read (2 | 4). Read plus code gives 5 and passes.
    if (r.access == 6) return err_push(kErrSyntax);
  }
  const bool normal = run_is_normal() != 0;
  // Outside the normal run mode only pure code events are accepted. A modify event has access 0
  // and is refused here too.
  if (!normal && r.access != 4) return err_push(kErrRunMode);
  const int32_t number = static_cast<int32_t>(num_of(a->items[0]));
  if (number < 1 || number > kEventMax) return err_push(kErrEventNumber);
  r.number = number;
  const cmd_mask_addr* m = mask_addr(a->items[1]);
  r.address = m->address;
  r.address_mask = m->has_mask ? m->mask : kAllOnes;
  // An odd address can only be watched as a byte: an explicit word qualifier is an error, and
  // otherwise the size drops from the default 1 to 0.
  const bool odd = m->address.address & 1;
  if (odd) {
    if (qual(command, kSlotSize) == kQualWordUnit) return err_push(kErrParameter);
    r.data_size = 0;
  } else if (qual(command, kSlotSize) == kQualByteUnit) {
    r.data_size = 0;
  }
  bool negated = false;
  if (const cmd_arg* d = data_condition(a, &negated)) {
    if (!normal) return err_push(kErrRunMode);
    const cmd_mask_data* v = mask_data(d);
    r.has_data = r.has_data_mask = 1;
    r.data_negated = negated;
    r.data = v->value.value;
    // Without a mask the whole unit is compared: FF for a byte, FFFF for a word.
    r.data_mask = v->has_mask ? v->mask : i64_value{0, r.data_size == 0 ? 0xFFu : 0xFFFFu, 0};
  } else if (modify) {
    // Without a data condition the mask picks the byte lane: FF00 for an odd address, FFFF for an
    // even one.
    r.data_mask = i64_value{0, odd ? 0xFF00u : 0xFFFFu, 0};
  }
  if (const cmd_arg* e = keyword_value(a, kKeyE)) {
    const cmd_mask_data* v = mask_data(e);
    r.has_probe = 1;
    // Only the low byte of the value is kept, so 1FF becomes FF.
    r.probe_value = static_cast<uint8_t>(v->value.value.low);
    r.probe_mask = v->has_mask ? static_cast<uint8_t>(v->mask.low) : 0xFF;
  }
  // Must come after the keyword handling above, which may have raised these flags. Only the flags
  // are dropped; the values already stored stay in the record.
  if (modify) r.has_address_mask = r.has_data = r.has_data_mask = r.data_negated = r.has_probe = 0;
  r.enabled = 1;
  return evt_set(&r);
}

// The event number of "b" in the performance mode: 1 to 8.
int performance_number(const cmd_args* a, int32_t* number) {
  // The performance mode selects an event by "b" and takes no pass count. The number stays 0 when
  // "b" is absent, which the caller has to test.
  if (has_keyword(a, kKeyP)) return err_push(kErrParameter);
  *number = 0;
  if (const cmd_arg* b = keyword_value(a, kKeyB)) {
    *number = static_cast<int32_t>(num_of(b));
    if (*number < 1 || *number > kEventMax) return err_push(kErrEventNumber);
  }
  return 0;
}

// Sets an event on model 328. Both modes first fill the same evt_record; the performance mode
// passes it on directly, and the other modes copy it into a seqevt_record.
int set_328(const cmd_args* command, const cmd_args* a, bool data) {
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return kCmdFailed;
  evt_record r{};
  r.addr_valid = 1;
  r.access_valid = 1;
  r.pass_count = 1;
  if (qual(command, kSlotModify)) return err_push(kErrQualifier);
  if (data) {
    if (qual(command, kSlotCode)) return err_push(kErrQualifier);
    // A data event is chosen only when read or write was given, so the result is 1, 2 or 3 and
    // never 0.
    r.access = (qual(command, kSlotRead) ? 1 : 0) | (qual(command, kSlotWrite) ? 2 : 0);
    // Without a size qualifier the size is 0 here, whereas set_direct starts from 1.
    r.size = qual(command, kSlotSize) == kQualWordUnit ? 1 : 0;
    const cmd_mask_addr* m = mask_addr(a->items[0]);
    r.address = m->address;
    r.mask_valid = 1;
    // Masks are kept to 24 bits, so an omitted mask becomes FFFFFF.
    r.addr_mask = (m->has_mask ? m->mask : 0xFFFFFFu) & 0xFFFFFFu;
    bool negated = false;
    if (const cmd_arg* d = data_condition(a, &negated)) {
      const cmd_mask_data* v = mask_data(d);
      r.data_cond = r.data_valid = r.dmask_valid = 1;
      r.negate = negated;
      r.data = v->value.value;
      r.data_mask = v->has_mask ? v->mask : i64_value{0, 0xFFFFu, 0};
    }
  } else {
    r.address = cmd_arg_expr(a->items[0])->start;
    r.access = 4;
  }
  // "b" and "p" exclude each other by mode: "b" belongs to the performance mode, "p" to the
  // others.
  if (mode == kPerformanceMode) {
    if (int e = performance_number(a, &r.number); e != 0) return e;
  } else {
    if (has_keyword(a, kKeyB)) return err_push(kErrTooMany);
    if (const cmd_arg* p = keyword_value(a, kKeyP)) r.pass_count = static_cast<int32_t>(num_of(p));
  }
  if (mode == kPerformanceMode) {
    // Catches a missing "b", which performance_number reports as 0 without an error.
    if (r.number < 1) return err_push(kErrParameter);
    r.enable = 1;
    const evt_record* code = data ? nullptr : &r;
    const evt_record* dat = data ? &r : nullptr;
    // The old event is cancelled before the new one is set, and a failed cancel ends the command
    // before anything is set. Exactly one of the two pointers is non-null.
    if (int e = pfmevt_cancel_rec(code, dat); e != 0) return e;
    return pfmevt_set(code, dat);
  }
  seqevt_record s{};
  s.part = data ? kPartData : kPartCode;
  s.pass_count = r.pass_count;
  s.address = r.address;
  if (data) {
    s.addr_mask = r.mask_valid ? r.addr_mask : kAllOnes;
    s.access = r.access_valid ? r.access : 3;
    s.size = r.size;
    s.data_cond = r.data_cond;
    s.data = r.data_valid ? r.data : i64_value{};
    // Without a data condition the fallback mask is all ones over the full value.
    s.data_mask = r.dmask_valid ? r.data_mask : i64_value{0, kAllOnes, -1};
    s.negate = r.negate;
  }
  // The record carries no event number in this mode; "b" was refused above.
  return seqevt_set(&s);
}

// The member of CANCEL, ENABLE and DISABLE.
enum Op { kCancel, kEnable, kDisable };

// A count of 0 with a null list stands for all events. Outside model 328 the evt services do the
// work; on it the event mode decides.
int call_service(Op op, int32_t count, const int32_t* numbers) {
  if (model() != kModel328) {
    switch (op) {
      case kCancel: return evt_cancel(count, numbers);
      case kEnable: return evt_enable(count, numbers);
      default: return evt_disable(count, numbers);
    }
  }
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return kCmdFailed;
  if (mode == kPerformanceMode) {
    switch (op) {
      case kCancel: return pfmevt_cancel_list(count, numbers);
      case kEnable: return pfmevt_enable_list(count, numbers);
      default: return pfmevt_disable_list(count, numbers);
    }
  }
  // On model 328 events can be enabled or disabled only in the performance mode; elsewhere they
  // can only be cancelled.
  if (op != kCancel) return err_push(kErrEventMode);
  return seqevt_cancel_list(count, numbers);
}

// Numbers outside 1 to 8 do not stop the command. With "2 9", event 2 is still switched, then the
// not-found message is printed and the result is 0.
int switch_events(const cmd_args* args, Op op) {
  const int32_t m = model();
  if (m == kModel320 || m == kModel336) return err_push(kErrKindOfTarget);
  if (running()) return err_push(kErrRunning);
  const std::vector<int32_t> given = numbers_of(args);
  const bool all = has_qual(args, kQualAll);
  if (all && !given.empty()) return err_push(kErrTooMany);
  if (all || given.empty()) return call_service(op, 0, nullptr);
  // The limit counts the numbers as typed, repeats included.
  if (given.size() > size_t(kEventMax)) return err_push(kErrParameter);
  std::vector<int32_t> valid;
  for (int32_t n : given)
    if (n >= 1 && n <= kEventMax) valid.push_back(n);
  int result = 0;
  if (!valid.empty()) result = call_service(op, static_cast<int32_t>(valid.size()), valid.data());
  // Results 3 and 4 are treated as a missing event, as in read_event.
  if (valid.size() != given.size() || result == 3 || result == 4) {
    print_not_found();
    return 0;
  }
  return result;
}

// An event as SHOW EVENT lists it: 0, 1 when it is not set, -1.
int read_event(int32_t n, EventRecord* out) {
  if (!is_emulator() || model() == kModel320) return kCmdFailed;
  *out = EventRecord{};
  if (model() != kModel328) {
    const int r = evt_get(n, out);
    return r == 3 || r == 4 ? 1 : r;
  }
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return kCmdFailed;
  if (mode == kPerformanceMode) {
    evt_record code{}, data{};
    int parts = 0;
    if (pfmevt_get(n, &code, &data, &parts) != 0) return 1;
    static_assert(sizeof(evt_record) == sizeof(EventRecord));
    // Copies raw bytes between two record types. The assertion compares only their sizes, so a
    // change to the fields of one must be mirrored in the other.
    std::memcpy(static_cast<void*>(out), parts == kPartData ? &data : &code, sizeof(EventRecord));
    return 0;
  }
  uint32_t ident = 0;
  int parts = 0;
  seqevt_record s{};
  // Either call failing means the slot is not set, which the listing skips instead of stopping.
  if (seqevt_slot_info(n, &ident, &parts) != 0 || seqevt_get(n, &s) != 0) return 1;
  out->number = n;
  out->enabled = s.state;
  out->has_address = 1;
  out->address = s.address;
  out->has_access = 1;
  out->pass_count = s.pass_count;
  // A code event has neither mask nor data condition, so those flags stay 0.
  if (s.part == kPartCode) {
    out->access = 4;
    return 0;
  }
  out->has_address_mask = 1;
  out->address_mask = s.addr_mask;
  out->has_data_328 = s.data_cond;
  if (s.data_cond) {
    out->has_data = 1;
    out->data = s.data;
    out->has_data_mask = 1;
    out->data_mask = s.data_mask;
    out->data_negated = s.negate;
  }
  out->access = static_cast<uint32_t>(s.access);
  out->data_size = s.size;
  return 0;
}

}  // namespace

int set_event(const cmd_args* args) {
  const int32_t m = model();
  if (m == kModel320) return err_push(kErrKindOfTarget);
  if (running()) return err_push(kErrRunning);
  if (!*rest_text(args)) return err_push(kErrTooFew);
  if (m == kModel336) return err_push(kErrKindOfTarget);
  // On model 328 this picks the syntax: the code form has no "d" keyword, so a data condition
  // needs a read or write qualifier.
  const bool data = qual(args, kSlotRead) || qual(args, kSlotWrite);
  Reparsed parsed;
  const uint32_t* syntax = m != kModel328 ? kSyntaxDirect : data ? kSyntax328Data : kSyntax328Code;
  if (int e = parsed.parse(args, syntax); e != 0) return e;
  return m == kModel328 ? set_328(args, parsed.args(), data) : set_direct(args, parsed.args());
}

int cancel_event(const cmd_args* args) { return switch_events(args, kCancel); }
int enable_event(const cmd_args* args) { return switch_events(args, kEnable); }
int disable_event(const cmd_args* args) { return switch_events(args, kDisable); }

int show_event(const cmd_args* args) {
  const int32_t m = model();
  if (m == kModel320 || m == kModel336) return err_push(kErrKindOfTarget);
  const std::vector<int32_t> given = numbers_of(args);
  // Qualifiers are accepted only when no event number is given.
  if (!given.empty() && !no_quals(args)) return err_push(kErrTooMany);
  std::vector<int32_t> order;
  if (given.empty()) {
    for (int32_t n = 1; n <= kEventMax; ++n) order.push_back(n);
  } else {
    // The typed order and repeats are kept, and numbers outside 1 to 8 are dropped. If none
    // remain, the not-found message is printed.
    for (int32_t n : given)
      if (n >= 1 && n <= kEventMax) order.push_back(n);
  }
  bool printed = false;
  for (int32_t n : order) {
    EventRecord r{};
    const int x = read_event(n, &r);
    // An unset event is skipped, while any other non-zero result ends the listing after the rows
    // already printed.
    if (x == 1) continue;
    if (x != 0) return kCmdFailed;
    // The heading waits for the first event found, so an empty listing shows only the not-found
    // message.
    if (!printed) {
      char heading[kLineRoom];
      evt_list_header(heading, sizeof heading);
      print(heading);
      printed = true;
    }
    char line[kLineRoom + 1];
    evt_line_text(&r, line);
    print(line);
  }
  if (!printed) print_not_found();
  return 0;
}

}  // namespace anlcmd
