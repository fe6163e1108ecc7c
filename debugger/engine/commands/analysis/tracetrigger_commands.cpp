// SET, SHOW and CANCEL TRACETRIGGER: events that act on the trace instead
// of stopping the program, in the event table's slots on model 328 and in
// the numbered code and data events on model 336.
#include <cstring>
#include <vector>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/target_settings.h"

namespace anlcmd {
namespace {

// Slots of SET TRACETRIGGER.
inline constexpr int kSlotKind = 0, kSlotRead = 1, kSlotWrite = 2, kSlotAction = 3, kSlotSize = 4,
                     kSlotDataWatch = 5, kSlotCpu = 6, kSlotDma = 7;
// Numbers 1 to 4 in the listing are code events and those from 5 up are data events, so 6 is data
// event 2.
inline constexpr int32_t kCodeEvents336 = 4;
// The most data watches shown when they are asked for by number.
inline constexpr int kMaxListed = 8;
inline constexpr int kLinesBeforeAbortCheck = 32;

// Model 336 has one syntax for code and data triggers. Model 328 needs three, and set_tracetrigger
// picks one from the qualifiers before parsing.
constexpr const uint32_t* kSyntax336 = desc<"maskaddr {num; d= maskdata; !d= maskdata}">();
constexpr const uint32_t* kSyntaxDataWatch = desc<"addr maskaddr {d= maskdata; !d= maskdata}">();
constexpr const uint32_t* kSyntaxData = desc<"maskaddr {d= maskdata; !d= maskdata}">();
constexpr const uint32_t* kSyntaxCode = desc<"addrR">();

inline constexpr const char* kHeading336 =
    "  no. en/dis  trace-ctrl  address  adr-mask pass-count    data d_mask size access detect  symbol";
inline constexpr const char* kHeading328 = "  no. trace-ctrl  address  adr-mask  data d_mask size access symbol";
inline constexpr const char* kHeadingDataWatch =
    "no.  en/dis  mode   address  data-addr  d-add-mask  data  mask  size  access     symbol";

// The size names, looked up by the record's size.
struct SizeName {
  int32_t code;
  char text[12];
};
inline constexpr SizeName kSizes328[] = {{0, "byte "}, {1, "word "}};
inline constexpr SizeName kSizes336[] = {{0, "byte "}, {1, "word "}, {3, "free "}};

// A size that isn't in the table gives an empty text, not an error.
template <size_t N>
const char* size_name(const SizeName (&table)[N], int32_t size) {
  for (const SizeName& s : table)
    if (s.code == size) return s.text;
  return "";
}

// Returns the value after d= or !d=, or null when there is neither. In the null case negated is
// left true, so callers may use it only after testing the pointer.
const cmd_arg* data_condition(const cmd_args* a, bool* negated) {
  if (const cmd_arg* v = keyword_value(a, kKeyD)) {
    *negated = false;
    return v;
  }
  *negated = true;
  return keyword_value(a, kKeyNotD);
}
// The cast is right only for an item parsed as a masked address; the caller has to know that from
// the syntax or from the item's kind.
const cmd_mask_addr* mask_addr(const cmd_arg* a) { return reinterpret_cast<const cmd_mask_addr*>(*a->cell); }
const cmd_mask_data* mask_data(const cmd_arg* a) { return reinterpret_cast<const cmd_mask_data*>(*a->cell); }

// ---- model 336 ----

evt_record as_record(const EventRecord& e) {
  evt_record r{};
  std::memcpy(static_cast<void*>(&r), &e, sizeof r);
  return r;
}
EventRecord as_event(const evt_record& r) {
  EventRecord e{};
  std::memcpy(static_cast<void*>(&e), &r, sizeof e);
  return e;
}

// Events of the sequencer and of the other features are left alone.
bool read_trigger(bool data, int32_t n, evt_record* out) {
  // True means the event exists, is no part of the sequencer and acts on the trace. On a false
  // result *out may still have been filled with the other event's record, so it should not be
  // used.
  EventRecord e{};
  if ((data ? evt_get_data(n, &e) : evt_get(n, &e)) != 0) return false;
  *out = as_record(e);
  return out->seq_flag == 0 && out->seq_end == 0 && out->trig_valid == 1;
}

int cancel_event(bool data, int32_t n) { return data ? evt_cancel_data(1, &n) : evt_cancel(1, &n); }

// command carries the qualifiers as typed and a the arguments parsed again with the chosen syntax.
// The record is built and checked from both, then an older trigger at the address is removed and a
// free number taken.
int set_336(const cmd_args* command, const cmd_args* a) {
  if (qual(command, kSlotAction) == kQualEndTrace || qual(command, kSlotAction) == kQualMultiTrace ||
      qual(command, kSlotDataWatch))
    return err_push(kErrQualifier);
  const bool data = qual(command, kSlotKind) == kQualData;
  bool negated = false;
  const cmd_arg* cond = data_condition(a, &negated);
  // A code trigger has neither access, size, bus nor data, so these are refused rather than
  // dropped.
  if (!data) {
    if (qual(command, kSlotRead) || qual(command, kSlotWrite) || qual(command, kSlotSize) || qual(command, kSlotCpu) ||
        qual(command, kSlotDma))
      return err_push(kErrQualifier);
    if (cond) return err_push(kErrParameter);
  }
  evt_record r{};
  r.enable = r.addr_valid = r.mask_valid = r.trig_valid = 1;
  // A trigger starts the trace unless the disabling qualifier asks for a stop.
  r.trig_stop = qual(command, kSlotAction) == kQualDisableTrace ? 1 : 0;
  const cmd_mask_addr* m = mask_addr(a->items[0]);
  r.address = m->address;
  r.addr_mask = m->has_mask ? m->mask : kAllOnes;
  r.pass_count = 1;
  // The pass count may be missing, with the data condition in its place, so the kind is tested. It
  // runs from 1 to 65535 and is 1 by default.
  if (a->count > 1 && a->items[1]->kind == kind_num) {
    const uint32_t pass = num_of(a->items[1]);
    if (pass < 1 || pass > 65535) return err_push(kErrParameter);
    r.pass_count = static_cast<int32_t>(pass);
  }
  if (data) {
    const uint16_t size = qual(command, kSlotSize);
    // Byte is 0, word 1 and free 3, the codes kSizes336 turns back into names.
    r.size = size == kQualByteUnit ? 0 : size == kQualWordUnit ? 1 : 3;
    r.access = (qual(command, kSlotRead) ? 1 : 0) | (qual(command, kSlotWrite) ? 2 : 0);
    // No access qualifier means read or write. For the bus it is different: without a qualifier
    // just the CPU is watched.
    if (r.access == 0) r.access = 3;
    r.detect = (qual(command, kSlotCpu) ? 1 : 0) | (qual(command, kSlotDma) ? 2 : 0);
    if (r.detect == 0) r.detect = 1;
    r.access_valid = 1;
    if (cond) {
      const cmd_mask_data* v = mask_data(cond);
      r.data_cond = r.data_valid = r.dmask_valid = 1;
      r.negate = negated;
      // The value goes into the low part, and without a mask the low 16 bits are compared.
      r.data = {0, v->value.value.low, 0};
      r.data_mask = {0, v->has_mask ? v->mask.low : 0xFFFFu, 0};
    }
  }
  // A trigger at the same address is replaced.
  const int32_t max = data ? evt_data_max() : evt_code_max();
  // read_trigger filters the search, so a sequencer event or a plain break at the same address is
  // not touched. Code triggers are compared with code triggers and data with data. Cancelling
  // before the scan below lets a replacement succeed even when all numbers were in use.
  for (int32_t n = 1; n <= max; ++n) {
    evt_record old{};
    if (read_trigger(data, n, &old) && old.address.address == r.address.address) {
      cancel_event(data, n);
      break;
    }
  }
  // 0 means that no event number is free.
  r.number = data ? evt_scan_data() : evt_scan_code();
  if (r.number == 0) return err_push(kErrSetCount);
  const EventRecord e = as_event(r);
  if (!data) return evt_set(&e);
  if (eva_chip_is_new() && r.size == 1 && (r.address.address & 1)) return err_push(kErrOddWord);
  return evt_set_data(&e);
}

// Takes the event's own number, not the listing number, and gives 0 when the count can't be read.
uint32_t hit_count(bool data, int32_t n) {
  DebBreakRecord b{};
  b.number = static_cast<uint16_t>(n);
  DebHitCountRecord h{};
  return brk_hit_count(&b, &h, data ? kBreakData : kBreakCode) == 0 ? h.hit_count : 0;
}

// The fixed widths must fit kHeading336. A code event has dashes for data, size and bus, and the
// word Code in the access column.
std::string line_336(bool data, int32_t n, const evt_record& r) {
  std::string line = format("%5d ", data ? n + kCodeEvents336 : n);
  line += r.enable ? "enable  " : "disable ";
  line += r.trig_stop ? "Stop        " : "Start       ";
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  append(line, "%06lX   ", static_cast<unsigned long>(r.addr_mask & 0xFFFFFF));
  append(line, "%5lu(%5lu)  ", static_cast<unsigned long>(r.pass_count), static_cast<unsigned long>(hit_count(data, n)));
  if (!data) {
    line += "---- ----   ---- Code   ----   ";
  } else {
    if (r.data_cond) {
      append(line, r.negate ? "!%04lX " : " %04lX ", static_cast<unsigned long>(r.data.low & 0xFFFFFF));
      append(line, "%04lX  ", static_cast<unsigned long>(r.data_mask.low & 0xFFFFFF));
    } else {
      line += "---- ----   ";
    }
    line += size_name(kSizes336, r.size);
    line += r.access == 1 ? "Read   " : r.access == 2 ? "Write  " : "R/W    ";
    line += r.detect == 1 ? "CPU     " : r.detect == 2 ? "DMA     " : "CPU/DMA ";
  }
  line += symbol_text(r.address.address, line.size());
  return line;
}

// Lists the numbers given, or all code and then all data triggers. A number that holds no trigger
// is passed over, and "not found" appears only when nothing at all was printed.
int show_336(const cmd_args* args, const std::vector<int32_t>& numbers) {
  if (qual(args, 1) == kQualDataWatch) return err_push(kErrQualifier);
  if (has_qual(args, kQualAll) && !numbers.empty()) return err_push(kErrTooMany);
  bool heading_for[2] = {};
  bool shown = false;
  // The heading is printed ahead of the first row of each kind, so a kind without triggers leaves
  // no empty heading.
  auto show = [&](bool data, int32_t n) {
    evt_record r{};
    if (!read_trigger(data, n, &r)) return;
    if (!heading_for[data]) print(kHeading336);
    heading_for[data] = true;
    print(line_336(data, n, r));
    shown = true;
  };
  if (!numbers.empty()) {
    for (int32_t n : numbers) {
      // The user can break off a list of numbers between two entries.
      if (DebProgressCheckAbort()) return kCmdStop;
      if (n > kCodeEvents336) show(true, n - kCodeEvents336);
      else show(false, n);
    }
  } else {
    for (int32_t n = 1; n <= evt_code_max(); ++n) show(false, n);
    for (int32_t n = 1; n <= evt_data_max(); ++n) show(true, n);
  }
  if (!shown) print_not_found();
  return 0;
}

// Refused when running_test reports an error. Without numbers every trigger is cancelled. Numbers
// without a trigger are skipped, and the message appears only if none was cancelled.
int cancel_336(const std::vector<int32_t>& numbers) {
  if (int e = trccmd::running_test(); e != 0) return e;
  bool cancelled = false;
  auto cancel = [&](bool data, int32_t n) {
    evt_record r{};
    if (!read_trigger(data, n, &r)) return;
    cancel_event(data, n);
    cancelled = true;
  };
  if (!numbers.empty()) {
    // Above 4 the listing number is turned into a data event number: 5 becomes data event 1.
    for (int32_t n : numbers) cancel(n > kCodeEvents336, n > kCodeEvents336 ? n - kCodeEvents336 : n);
  } else {
    // One loop covers both tables, so it runs to the larger maximum and each kind is tested
    // against its own.
    for (int32_t n = 1; n <= std::max(evt_code_max(), evt_data_max()); ++n) {
      if (n <= evt_code_max()) cancel(false, n);
      if (n <= evt_data_max()) cancel(true, n);
    }
  }
  if (!cancelled) print_not_found();
  return 0;
}

// ---- model 328 ----

// The event mode for the action names; -1 without the capability bit.
int action_mode() {
  int32_t mode = 0;
  // A mode that can't be read also gives -1, so the names then fall back to plain enable and
  // disable.
  return has_fpga_bit() && evt_get_mode(&mode) == 0 ? mode : -1;
}

// The same number has a different name in each mode: 2 is "end" in mode 0 and "multi" in mode 1,
// and 3 is the reverse. action_of assigns the numbers by the same rule, so both must be changed
// together.
const char* action_name(int mode, int32_t action) {
  if (mode < 0) return action == 1 ? "disable     " : action == 0 ? "enable      " : "";
  switch (action) {
    case 0: return "resume      ";
    case 1: return "pause       ";
    case 2: return mode == 1 ? "multi       " : "end         ";
    case 3: return mode == 1 ? "end         " : "multi       ";
    default: return "";
  }
}

// 0, or the refusal of the model's event mode.
int mode_check_328(const cmd_args* args, bool datawatch_refused) {
  // With the capability bit, mode 2 is refused and the other modes are accepted. Without it the
  // mode must be 0, and the data watch qualifier is refused where the caller asks for that.
  if (has_fpga_bit()) {
    int32_t mode = 0;
    if (evt_get_mode(&mode) != 0) return kCmdFailed;
    return mode == 2 ? err_push(kErrEventMode) : 0;
  }
  if (evt_require_mode(0) != 0) return kCmdFailed;
  if (datawatch_refused && has_qual(args, kQualDataWatch)) return err_push(kErrQualifier);
  return 0;
}

// Turns the action qualifier into the number stored in the record, and refuses qualifiers that the
// present mode has no action for.
int action_of(const cmd_args* args, int32_t* action) {
  const uint16_t q = qual(args, kSlotAction);
  const int mode = action_mode();
  if (mode < 0) {
    if (q == kQualEndTrace || q == kQualMultiTrace) return err_push(kErrQualifier);
    *action = q == kQualDisableTrace ? 1 : 0;
  } else if (mode == 0) {
    if (q == kQualMultiTrace) return err_push(kErrQualifier);
    *action = q == kQualDisableTrace ? 1 : q == kQualEndTrace ? 2 : 0;
  } else {
    // In this mode the choice is between multi trace, 2, and trace end, 3, which is also the
    // default. Enable and disable have no meaning here and are refused.
    if (q == kQualEnableTrace || q == kQualDisableTrace) return err_push(kErrQualifier);
    *action = q == kQualMultiTrace ? 2 : 3;
  }
  return 0;
}

// Sets one of three things. A data watch pairs a code address with a data access and uses its own
// record type. A read or write qualifier makes a data trigger. Without either it is a code
// trigger.
int set_328(const cmd_args* command, const cmd_args* a) {
  if (qual(command, kSlotKind) == kQualData || qual(command, kSlotSize) == kQualSizeFree || qual(command, kSlotCpu) ||
      qual(command, kSlotDma))
    return err_push(kErrQualifier);
  if (int e = mode_check_328(command, true); e != 0) return e;
  int32_t action = 0;
  if (int e = action_of(command, &action); e != 0) return e;
  const int32_t size = qual(command, kSlotSize) == kQualWordUnit ? 1 : 0;
  const int32_t access = (qual(command, kSlotRead) ? 1 : 0) | (qual(command, kSlotWrite) ? 2 : 0);
  bool negated = false;
  // The data watch syntax puts the code address first and the masked data address second, so the
  // condition is read after both.
  if (qual(command, kSlotDataWatch)) {
    trtrg4_record r{};
    r.state = r.trig_valid = r.pair_flag = 1;
    r.trig_action = action;
    r.code_address = cmd_arg_expr(a->items[0])->start;
    const cmd_mask_addr* m = mask_addr(a->items[1]);
    r.data_address = m->address;
    r.addr_mask = m->has_mask ? m->mask : kAllOnes;
    r.size = size;
    // A data watch without an access qualifier takes both directions, 3. For the plain trigger
    // below, a missing qualifier means a code trigger instead.
    r.access = access ? access : 3;
    if (const cmd_arg* d = data_condition(a, &negated)) {
      const cmd_mask_data* v = mask_data(d);
      r.data_cond = 1;
      r.negate = negated;
      r.data = {0, v->value.value.low, 0};
      r.data_mask = v->has_mask ? i64_value{0, v->mask.low, 0} : i64_value{0, kAllOnes, -1};
    }
    return trtrg_set_kind4(&r);
  }
  if (qual(command, kSlotKind) == kQualCode && access) return err_push(kErrQualifier);
  trtrg_record r{};
  r.trig_valid = 1;
  r.trig_action = action;
  r.size = size;
  if (!access) {
    r.part = kPartCode;
    // A size qualifier alone makes set_tracetrigger choose the data syntax, although without read
    // or write the trigger ends up here as a code one. The address can thus arrive as a masked
    // address or as an expression, and reading it as the wrong type would give garbage.
    r.address = a->items[0]->kind == kind_maskaddr ? mask_addr(a->items[0])->address : cmd_arg_expr(a->items[0])->start;
    return trtrg_set(&r);
  }
  r.part = kPartData;
  r.access = access;
  const cmd_mask_addr* m = mask_addr(a->items[0]);
  r.address = m->address;
  r.addr_mask = m->has_mask ? m->mask : kAllOnes;
  if (const cmd_arg* d = data_condition(a, &negated)) {
    // A negated data condition is accepted only in the normal run mode.
    if (negated && !run_is_normal()) return err_push(kErrRunMode);
    const cmd_mask_data* v = mask_data(d);
    r.data_cond = 1;
    r.negate = negated;
    r.data = {0, v->value.value.low, 0};
    r.data_mask = {0, v->has_mask ? v->mask.low : 0xFFFFu, 0};
  }
  return trtrg_set(&r);
}

// The number shown is the slot where the event table holds the address for that kind, looked up at
// the time of listing.
int slot_of(uint32_t address, int kind) { return evtab_find_active(address, kind); }

// Builds a row for kHeading328. mode only affects the action's name and may be -1.
std::string line_328(const trtrg_record& r, int mode) {
  std::string line = format("%5d ", slot_of(r.address.address, kSlotTraceTrigger));
  line += action_name(mode, r.trig_action);
  append(line, "%06lX   ", static_cast<unsigned long>(r.address.address & 0xFFFFFF));
  if (r.part == kPartCode) {
    line += "------    ---- ----   ---- Code  ";
  } else {
    append(line, "%06lX   ", static_cast<unsigned long>(r.addr_mask & 0xFFFFFF));
    if (r.data_cond) {
      append(line, r.negate ? "!%04lX " : " %04lX ", static_cast<unsigned long>(r.data.low & 0xFFFFFF));
      append(line, "%04lX   ", static_cast<unsigned long>(r.data_mask.low & 0xFFFFFF));
    } else {
      line += " ---- ----   ";
    }
    line += size_name(kSizes328, r.size);
    line += r.access == 1 ? "Read  " : r.access == 2 ? "Write " : "R/W   ";
  }
  line += symbol_text(r.address.address, line.size());
  return line;
}

// Builds a row for kHeadingDataWatch, with the code address first and then the data address and
// its mask. The symbol belongs to the code address.
std::string line_data_watch(int number, const trtrg4_record& r, int mode) {
  std::string line = format("%-4d ", number);
  line += r.state == 1 ? "enable  " : "disable ";
  line += action_name(mode, r.trig_action);
  append(line, "%06lX   ", static_cast<unsigned long>(r.code_address.address & 0xFFFFFF));
  append(line, "%06lX     ", static_cast<unsigned long>(r.data_address.address & 0xFFFFFF));
  append(line, "%06lX     ", static_cast<unsigned long>(r.addr_mask & 0xFFFFFF));
  if (r.data_cond) {
    append(line, r.negate ? "!%04X  " : " %04X  ", r.data.low & 0xFFFF);
    append(line, "%04X  ", r.data_mask.low & 0xFFFF);
  } else {
    line += " ----  ----  ";
  }
  line += r.size == 0 ? "byte  " : r.size == 1 ? "word  " : "      ";
  line += (r.access & 3) == 3 ? "read/write " : r.access & 1 ? "read       " : r.access & 2 ? "write      " : "           ";
  line += symbol_text(r.code_address.address, line.size());
  return line;
}

// A count of zero or less, or a failed listing, gives an empty vector, so callers see no
// difference between "none" and "unreadable". The max keeps a negative count from becoming a huge
// size.
std::vector<trtrg4_record> all_kind4() {
  const int n = trtrg_count_kind4();
  std::vector<trtrg4_record> out(static_cast<size_t>(std::max(n, 0)));
  if (n <= 0 || trtrg_list_kind4(n, out.data()) != 0) out.clear();
  return out;
}

std::vector<trtrg_record> all_kind3() {
  const int n = trtrg_count();
  std::vector<trtrg_record> out(static_cast<size_t>(std::max(n, 0)));
  if (n <= 0 || trtrg_list(n, out.data()) != 0) out.clear();
  return out;
}

// Callers pass a non-empty list, since the title is printed before the list is looked at.
void print_data_watches(const std::vector<trtrg4_record>& list, int mode) {
  print("data-watch");
  for (size_t i = 0; i < list.size(); ++i) {
    if (i == 0) print(kHeadingDataWatch);
    print(line_data_watch(slot_of(list[i].code_address.address, kSlotDataWatch), list[i], mode));
  }
}

// With the data watch qualifier and the capability bit, only data watches are shown. With numbers,
// the plain triggers of those numbers are shown. With neither, both kinds are listed, each under
// its own heading.
int show_328(const cmd_args* args, const std::vector<int32_t>& numbers) {
  if (int e = mode_check_328(args, true); e != 0) return e;
  if (has_qual(args, kQualAll) && !numbers.empty()) return err_push(kErrTooMany);
  const int mode = action_mode();
  // action_mode gives -1 unless the bit is set and the mode was read, so this also says whether
  // data watches are available.
  const bool fpga = mode >= 0;
  if (fpga && has_qual(args, kQualDataWatch)) {
    if (numbers.empty()) {
      const std::vector<trtrg4_record> list = all_kind4();
      if (list.empty()) print_not_found();
      else print_data_watches(list, mode);
      return 0;
    }
    print("data-watch");
    bool headed = false;
    int listed = 0;
    for (int32_t n : numbers) {
      // The counter goes up only for numbers in range, because the tests before it end the
      // condition first. The first eight valid numbers are shown and later ones dropped without a
      // message.
      if (n <= 0 || n > trtrg_max_kind4() || listed++ >= kMaxListed) continue;
      trtrg4_record r{};
      if (trtrg_get_kind4(n, &r) != 0) {
        print_not_found();
        continue;
      }
      if (!headed) print(kHeadingDataWatch);
      headed = true;
      print(line_data_watch(n, r, mode));
    }
    return 0;
  }
  bool printed = false;
  if (!numbers.empty()) {
    int lines = 0;
    for (int32_t n : numbers) {
      // The check for a break by the user starts after 32 printed rows, so a short list runs
      // through without it.
      if (lines >= kLinesBeforeAbortCheck && DebProgressCheckAbort()) return kCmdStop;
      trtrg_record r{};
      // Numbers that hold no trigger are skipped; the message at the end appears only if none of
      // them did.
      if (trtrg_get(n, &r) != 0) continue;
      if (!printed) print(kHeading328);
      printed = true;
      print(line_328(r, mode));
      ++lines;
    }
  } else {
    const std::vector<trtrg_record> list = all_kind3();
    const std::vector<trtrg4_record> watches = fpga ? all_kind4() : std::vector<trtrg4_record>{};
    for (size_t i = 0; i < list.size(); ++i) {
      if (i == 0) print(kHeading328);
      print(line_328(list[i], mode));
    }
    if (!watches.empty()) print_data_watches(watches, mode);
    printed = !list.empty() || !watches.empty();
  }
  if (!printed) print_not_found();
  return 0;
}

// Follows the same split as SHOW: data watches by number, plain triggers by number, or everything.
// The mode and running tests come first, so nothing has been cancelled when one of them refuses.
int cancel_328(const cmd_args* args, const std::vector<int32_t>& numbers) {
  if (int e = mode_check_328(args, true); e != 0) return e;
  if (!has_fpga_bit() && has_qual(args, kQualAll) && !numbers.empty()) return err_push(kErrTooMany);
  if (int e = trccmd::running_test(); e != 0) return e;
  bool cancelled = false;
  if (has_fpga_bit() && has_qual(args, kQualDataWatch)) {
    for (int32_t n : numbers) {
      trtrg4_record r{};
      // The record is read before cancelling because trtrg_cancel_kind4 takes the record and not
      // its number. Numbers out of range or empty are skipped.
      if (n <= 0 || n > trtrg_max_kind4() || trtrg_get_kind4(n, &r) != 0) continue;
      if (trtrg_cancel_kind4(&r) == 0) cancelled = true;
    }
  } else if (!numbers.empty()) {
    for (int32_t n : numbers) {
      trtrg_record r{};
      if (trtrg_get(n, &r) != 0) continue;
      // The first failure ends the command with its code; triggers cancelled before it stay
      // cancelled.
      if (int e = trtrg_cancel(&r); e != 0) return e;
      cancelled = true;
    }
  } else {
    // The triggers are copied into a vector before the first one is cancelled, so the loop doesn't
    // walk a list that shrinks under it.
    for (const trtrg_record& r : all_kind3()) {
      if (int e = trtrg_cancel(&r); e != 0) return e;
      cancelled = true;
    }
    if (has_fpga_bit())
      for (const trtrg4_record& r : all_kind4()) {
        if (int e = trtrg_cancel_kind4(&r); e != 0) return e;
        cancelled = true;
      }
  }
  if (!cancelled) print_not_found();
  return 0;
}

// The two models with trace triggers; the three handlers below refuse the command name on any
// other.
bool trigger_model() { return model() == kModel328 || model() == kModel336; }

}  // namespace

// Picks the syntax, parses the argument text again with it and hands over both the original
// arguments, for the qualifiers, and the parsed ones, for the values.
int set_tracetrigger(const cmd_args* args) {
  if (!trigger_model()) return err_push(kErrCommandName);
  if (int e = trccmd::running_test(); e != 0) return e;
  const bool m336 = model() == kModel336;
  // Any of these qualifiers makes the address a masked one on model 328. On model 336 the value
  // isn't used, as its single syntax covers both cases.
  const bool data = qual(args, kSlotRead) || qual(args, kSlotWrite) || qual(args, kSlotSize) == kQualByteUnit ||
                    qual(args, kSlotSize) == kQualWordUnit;
  // The data watch is tested before data because it can carry read, write or size as well, and it
  // needs two addresses.
  const uint32_t* syntax = m336 ? kSyntax336 : qual(args, kSlotDataWatch) ? kSyntaxDataWatch : data ? kSyntaxData : kSyntaxCode;
  Reparsed parsed;
  if (int e = parsed.parse(args, syntax); e != 0) return e;
  return m336 ? set_336(args, parsed.args()) : set_328(args, parsed.args());
}

int show_tracetrigger(const cmd_args* args) {
  if (!trigger_model()) return err_push(kErrCommandName);
  const std::vector<int32_t> numbers = numbers_of(args);
  return model() == kModel336 ? show_336(args, numbers) : show_328(args, numbers);
}

int cancel_tracetrigger(const cmd_args* args) {
  if (!trigger_model()) return err_push(kErrCommandName);
  // The numbers are collected here for both models. An empty list means all triggers on model 336,
  // and on model 328 too when no data watch is asked for.
  const std::vector<int32_t> numbers = numbers_of(args);
  return model() == kModel336 ? cancel_336(numbers) : cancel_328(args, numbers);
}

}  // namespace anlcmd
