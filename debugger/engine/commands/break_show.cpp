// SHOW BREAK: the code breaks by number, the default kind of model 336
// and the data-watch events of model 328.
#include <vector>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/break_lines.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"

namespace brkcmd {
namespace {

inline constexpr int kSlotAll = 0, kSlotDataWatch = 1, kSlotDefault = 2;
// SHOW BREAK/DATAWATCH with numbers looks at this many of them at most.
inline constexpr size_t kMostDataWatchNumbers = 8;

constexpr const char* kHeading = "no.   en/dis  address  pass-count  symbol";
constexpr const char* kHeading336 = "no.   en/dis  address  mask     kind pass-count   symbol";
constexpr const char* kDataWatchTitle = "data-watch";
constexpr const char* kDataWatchHeading =
    "no.  en/dis  address  data-addr  d-add-mask  data  mask  size  access     symbol";

void print_code_break(const BreakListing& l) { print_code_break_lines(l); }

int list_code_breaks(const char* heading) {
  if (brk_code_count_get() == 0) return 1;
  DebPrintText(heading);
  return walk(kBreakCode, print_code_break);
}

int listing_328(const cmd_args* args, const std::vector<int32_t>& numbers) {
  const bool data_watch = qual(args, kSlotDataWatch) == kQualDataWatch;
  if (!numbers.empty()) {
    if (qual_count(args) == 0) return show_numbers(kBreakCode, numbers, kHeading, print_code_break);
    if (!data_watch || qual_count(args) != 1) return err_push(kErrParameter);
    if (int e = event_mode_check(); e != 0) return e;
    const int highest = evt_max_kind1();
    std::vector<int32_t> kept;
    for (int32_t n : numbers) {
      if (kept.size() == kMostDataWatchNumbers) break;
      if (n >= 1 && n <= highest) kept.push_back(n);
    }
    if (kept.empty()) {
      print_not_found();
      return kCmdDone;
    }
    DebPrintText(kDataWatchTitle);
    bool headed = false;
    for (int32_t n : kept) {
      evbrk_record r{};
      if (evt_get_kind1(n, &r) != 0) continue;
      if (!headed) DebPrintText(kDataWatchHeading);
      headed = true;
      print_data_watch_line(n, r);
    }
    return kCmdDone;
  }
  bool printed = false;
  if (!data_watch) {
    const int r = list_code_breaks(kHeading);
    if (r == kCmdStop) return r;
    printed = r == kCmdDone;
  }
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return kCmdFailed;
  bool listed_here;
  if (has_fpga_bit()) {
    listed_here = mode == 0 || mode == 1;
  } else {
    if (data_watch && mode != 0) return err_push(kErrKindOfTarget);
    listed_here = mode == 0;
  }
  if (listed_here && evt_count_kind1() >= 1) {
    DebPrintText(kDataWatchTitle);
    printed = true;
    std::vector<evbrk_record> events(static_cast<size_t>(evt_count_kind1()));
    if (evt_list_kind1(static_cast<int>(events.size()), events.data()) != 0) return kCmdFailed;
    bool headed = false;
    for (const evbrk_record& r : events) {
      if (evt_get_mode(&mode) != 0) return kCmdFailed;
      const int n = evtab_find_in(mode == 1 ? kTableMulti : kTableNormal, r.code_address.address, kSlotEventBreak);
      if (!headed) DebPrintText(kDataWatchHeading);
      headed = true;
      print_data_watch_line(n, r);
    }
  }
  if (!printed) print_not_found();
  return kCmdDone;
}

}  // namespace

int show_break(const cmd_args* args) {
  const bool m336 = model() == kModel336;
  if (qual(args, kSlotDefault)) {
    if (!m336) return err_push(kErrQualifier);
    DebPrintText(brk_get_soft_mode() == 1 ? "default:hard" : "default:soft");
    return kCmdDone;
  }
  const std::vector<int32_t> numbers = numbers_of(args);
  if (emulator_of(kModel328)) return listing_328(args, numbers);
  if (qual(args, kSlotDataWatch)) return err_push(kErrKindOfTarget);
  if (!numbers.empty() && qual_count(args)) return err_push(kErrTooMany);
  const char* heading = m336 ? kHeading336 : kHeading;
  if (numbers.empty() || qual(args, kSlotAll)) {
    const int r = list_code_breaks(heading);
    if (r == 1) print_not_found();
    return r == 1 ? kCmdDone : r;
  }
  return show_numbers(kBreakCode, numbers, heading, print_code_break);
}

}  // namespace brkcmd
