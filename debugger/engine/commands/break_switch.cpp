// CANCEL, ENABLE and DISABLE BREAK: one family, told apart by the
// services each member calls.
#include <vector>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/break_commands.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"

namespace brkcmd {
namespace {

inline constexpr int kSlotAll = 0, kSlotDataWatch = 1;

struct Member {
  int (*code_service)(const BreakRecord*);
  int (*event_service)(const evbrk_record*);
  bool cancels;
};
constexpr Member kCancel{brk_cancel, evt_cancel_kind1, true};
constexpr Member kEnable{brk_enable, evt_enable_kind1, false};
constexpr Member kDisable{brk_disable, evt_disable_kind1, false};

int data_watch(const Member& m, const std::vector<int32_t>& numbers) {
  if (int e = event_mode_check(); e != 0) return e;
  int handled = 0;
  const bool any = evt_count_kind1() >= 1;
  if (any) {
    const int highest = evt_max_kind1();
    for (int32_t n : numbers) {
      if (n < 1 || n > highest) continue;
      evbrk_record r{};
      if (evt_get_kind1(n, &r) != 0) continue;
      if (m.event_service(&r) == 0) ++handled;
    }
  }
  if (m.cancels ? handled == 0 : !any) print_not_found();
  return kCmdDone;
}

int every_break(const Member& m) {
  int handled = 0;
  const int32_t count = brk_code_count_get();
  for (int32_t i = 0; i < count; ++i) {
    BreakRecord r{};
    if (brk_get(m.cancels ? 0 : i, &r) != 0) continue;
    const int x = m.code_service(&r);
    if (x == kCmdFailed) return x;
    handled += x == 0;
  }
  if (emulator_of(kModel328) && evt_count_kind1() >= 1) {
    std::vector<evbrk_record> events(static_cast<size_t>(evt_count_kind1()));
    if (evt_list_kind1(static_cast<int>(events.size()), events.data()) == 0)
      for (const evbrk_record& r : events) handled += m.event_service(&r) == 0;
  }
  if (handled == 0) print_not_found();
  return kCmdDone;
}

int by_numbers(const Member& m, const std::vector<int32_t>& numbers) {
  int handled = 0;
  for (int32_t n : numbers) {
    BreakRecord r{};
    if (brk_by_number(n, &r) != 0) continue;
    const int x = m.code_service(&r);
    if (x == kCmdFailed) return x;
    handled += x == 0;
  }
  if (handled == 0) print_not_found();
  return kCmdDone;
}

int switch_breaks(const Member& m, const cmd_args* args) {
  if (int e = refuse_empty_while_running(); e != 0) return e;
  if (qual_count(args) > 1) return err_push(kErrTooMany);
  const std::vector<int32_t> numbers = numbers_of(args);
  const bool watch_events = emulator_of(kModel328);
  if (!watch_events) {
    if (qual(args, kSlotDataWatch)) return err_push(kErrKindOfTarget);
    if (qual_count(args) && !numbers.empty()) return err_push(kErrTooMany);
  }
  if (qual(args, kSlotDataWatch)) return data_watch(m, numbers);
  if (qual(args, kSlotAll)) return every_break(m);
  return by_numbers(m, numbers);
}

}  // namespace

int cancel_break(const cmd_args* args) { return switch_breaks(kCancel, args); }
int enable_break(const cmd_args* args) { return switch_breaks(kEnable, args); }
int disable_break(const cmd_args* args) { return switch_breaks(kDisable, args); }

}  // namespace brkcmd
