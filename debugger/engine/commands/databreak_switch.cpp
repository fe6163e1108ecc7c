// CANCEL, ENABLE and DISABLE DATABREAK: one family, told apart by the
// service each member calls.
#include <vector>

#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"

namespace brkcmd {
namespace {

inline constexpr int kSlotAll = 0;

struct Member {
  // A result of 0 counts the break as handled, and kCmdFailed may end the command; another result
  // leaves the break uncounted.
  int (*service)(const BreakRecord*);
  bool cancels;
  bool all_stops_on_failure;  // under /ALL only ENABLE ends at a failure
};
constexpr Member kCancel{brk_cancel_data, true, false};
constexpr Member kEnable{brk_enable_data, false, true};
constexpr Member kDisable{brk_disable_data, false, false};

int switch_databreaks(const Member& m, const cmd_args* args) {
  if (int e = refuse_empty_while_running(); e != 0) return e;
  if (model() != kModel336 && !run_is_normal()) return err_push(kErrRunMode);
  const std::vector<int32_t> numbers = numbers_of(args);
  const bool all = qual(args, kSlotAll) != 0;
  if (all && !numbers.empty()) return err_push(kErrTooMany);
  int handled = 0;
  if (all) {
    // The count is taken once, because successful cancels shorten the list while the loop runs.
    const int32_t count = brk_data_count();
    // With breaks A, B and C where B cannot be cancelled, the positions read are 0, 0 and 1: A
    // goes, B stays first, and C is found behind it. ENABLE and DISABLE leave the list's length
    // alone and read by i.
    for (int32_t i = 0, at = 0; i < count; ++i) {
      BreakRecord r{};
      // A cancel that failed leaves its break first: the next is behind it.
      if (brk_get_data(m.cancels ? at : i, &r) != 0) continue;
      const int x = m.service(&r);
      if (x == kCmdFailed && m.all_stops_on_failure) return x;
      if (x == 0) ++handled;
      else if (m.cancels) ++at;
    }
  } else {
    for (int32_t n : numbers) {
      BreakRecord r{};
      // A number without a break is passed over, and the remaining numbers are still tried.
      if (brk_data_by_number(n, &r) != 0) continue;
      const int x = m.service(&r);
      // In a list of numbers a failure ends the command for all three members, unlike under /ALL.
      if (x == kCmdFailed) return x;
      handled += x == 0;
    }
  }
  if (handled == 0) print_not_found();
  return kCmdDone;
}

}  // namespace

int cancel_databreak(const cmd_args* args) { return switch_databreaks(kCancel, args); }
int enable_databreak(const cmd_args* args) { return switch_databreaks(kEnable, args); }
int disable_databreak(const cmd_args* args) { return switch_databreaks(kDisable, args); }

}  // namespace brkcmd
