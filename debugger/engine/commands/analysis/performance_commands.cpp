// SET, SHOW, ENABLE, DISABLE, CANCEL and CLEAR PERFORMANCE: the time
// between pairs of events the emulator measures in its performance mode,
// and on model 336 the measurement's address areas.
#include <vector>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"

namespace anlcmd {
namespace {

inline constexpr int kSlotMode = 0, kSlotArea = 1;
inline constexpr int32_t kModeNoBreak = 1, kModeBreak = 2;
inline constexpr uint32_t kWarnTimerOverflow = 5121;
inline constexpr int kTimeRoom = 64;

constexpr const uint32_t* kSyntaxArea = desc<"addrR! num">();

int32_t pair_limit() { return model() == kModel336 ? 4 : 8; }

int common_start() {
  if (model() == kModel320) return err_push(kErrKindOfTarget);
  if (model() != kModel336 && evt_require_mode(2) != 0) return kCmdFailed;
  return 0;
}

bool event_defined(int32_t n) {
  switch (model()) {
    case kModel320: return false;
    case kModel336: return true;
    case kModel328: {
      evt_record code{}, data{};
      int parts = 0;
      return pfmevt_get(n, &code, &data, &parts) == 0;
    }
    default: {
      EventRecord r{};
      return evt_get(n, &r) == 0;
    }
  }
}

// The two events of measurement n: 1-2, 3-4, 5-6, 7-8.
void pair_of(int32_t n, int32_t* first, int32_t* second) {
  *first = n % 2 ? n : n - 1;
  *second = *first + 1;
}

std::string time_text(double t) {
  char text[kTimeRoom] = {};
  time_to_text(text, sizeof text, t);
  return text;
}

int show_count(const std::vector<int32_t>& n) {
  if (!n.empty()) {
    if (n[0] < 1 || n[0] > pair_limit() || !event_defined(n[0])) return err_push(kErrEventNumber);
  }
  print("no.   count");
  for (int32_t i = 1; i <= pair_limit(); ++i) {
    if (!n.empty() ? i != n[0] : !event_defined(i)) continue;
    uint32_t count = 0;
    if (int e = pfm_read_count(i, &count); e != 0) return e;
    print(format("%d     %5d", i, static_cast<int>(count)));
  }
  return 0;
}

int show_areas(const std::vector<int32_t>& n, bool all) {
  if (model() != kModel336) return err_push(kErrQualifier);
  bool printed = false;
  for (int32_t pair = 0; pair < trg_pfm_pairs(); ++pair) {
    if (!n.empty() && !all && pair != n[0] - 1) continue;
    deb_addr start{}, end{};
    int32_t enabled = 0;
    if (trg_pfm_get(pair, &start, &end, &enabled) != 0) continue;
    if (!printed) print("area address          en/dis");
    printed = true;
    print(format("   %d %06lX .. %06lX ", pair + 1, static_cast<unsigned long>(start.address & 0xFFFFFF),
                 static_cast<unsigned long>(end.address & 0xFFFFFF)) +
          (enabled ? "enable" : "disable"));
  }
  if (!printed) print_not_found();
  return 0;
}

int show_time(const std::vector<int32_t>& n) {
  const int32_t pair = n.empty() ? 0 : n[0];
  int32_t first = 0, second = 0;
  pair_of(pair, &first, &second);
  if (pair < 1 || pair > pair_limit() || !event_defined(first) || !event_defined(second))
    return err_push(kErrEventNumber);
  const bool automatic = n.size() < 4;
  double lower = 0, upper = 0, width = 0;
  if (!automatic) {
    lower = n[1];
    upper = n[2];
    if (upper < lower || n[3] <= 0) return err_push(kErrParameter);
    width = (upper - lower) / n[3];
  }
  double shortest = 0, longest = 0, average = 0;
  uint32_t count = 0;
  int32_t overflow = 0;
  if (pfm_read_time(pair, &shortest, &longest, &average, &count, &overflow) != 0) return kCmdFailed;
  if (overflow) err_push(kWarnTimerOverflow);
  std::vector<PfmInterval> classes;
  if (int e = pfm_intervals(automatic ? 1 : 0, pair, lower, upper, width, &classes); e != 0) return e;
  print(format("event    = %d -> %d         ", first, second));
  print("min time = " + time_text(shortest));
  print("max time = " + time_text(longest));
  print("avr time = " + time_text(average));
  print("---------------------------------------");
  print("            time (us)        |   count ");
  print("-----------------------------+---------");
  for (const PfmInterval& c : classes) {
    uint32_t in_class = 0;
    if (int e = pfm_search_time(pair, c.low, c.high, &in_class); e != 0) return e;
    const std::string high = c.high >= kPfmLargestTime ? " " : time_text(c.high);
    print(format(" %12.12s - ", time_text(c.low).c_str()) + format("%12.12s |", high.c_str()) +
          format("  %6lu ", static_cast<unsigned long>(in_class)));
  }
  print("-----------------------------+---------");
  print(format("            total            |  %6lu ", static_cast<unsigned long>(count)));
  return 0;
}

enum AreaOp { kEnable, kDisable, kCancel };

int area_op(AreaOp op, int32_t pair) {
  switch (op) {
    case kEnable: return trg_pfm_enable(pair);
    case kDisable: return trg_pfm_disable(pair);
    default: return trg_pfm_cancel(pair);
  }
}

int switch_areas(const cmd_args* args, AreaOp op) {
  if (model() != kModel336) return err_push(kErrCommandName);
  const std::vector<int32_t> n = numbers_of(args);
  if (!n.empty()) {
    // The service's error is reported, but the command is done.
    area_op(op, n[0] - 1);
    return 0;
  }
  for (int32_t pair = 0; pair < trg_pfm_pairs(); ++pair)
    if (int e = area_op(op, pair); e != 0) return e;
  return 0;
}

}  // namespace

int set_performance(const cmd_args* args) {
  if (int e = common_start(); e != 0) return e;
  const uint16_t mode = qual(args, kSlotMode);
  const bool area = qual(args, kSlotArea);
  if (model() == kModel336) {
    if (mode && area) return err_push(kErrSyntax);
    if (!mode) {
      Reparsed parsed;
      if (int e = parsed.parse(args, kSyntaxArea); e != 0) return e;
      const cmd_expr_arg* range = cmd_arg_expr(parsed.args()->items[0]);
      const int32_t pair = static_cast<int32_t>(num_of(parsed.args()->items[1])) - 1;
      if (range->start.address == range->end) return err_push(kErrParameter);
      const deb_addr end{range->end, 0, 0};
      int first = trg_pfm_cancel(pair);
      const int set = trg_pfm_set(pair, &range->start, &end);
      if (first == 0) first = set;
      if (set != 0) return first;
      const int enabled = trg_pfm_enable(pair);
      return first != 0 ? first : enabled;
    }
  } else if (area) {
    return err_push(kErrQualifier);
  }
  return pfm_set_mode(mode == kQualNoBreak ? kModeNoBreak : kModeBreak);
}

int show_performance(const cmd_args* args) {
  if (int e = common_start(); e != 0) return e;
  const std::vector<int32_t> n = numbers_of(args);
  switch (qual(args, 0)) {
    case kQualStatus: {
      int32_t mode = 0;
      if (int e = pfm_get_mode(&mode); e != 0) return e;
      print(std::string("buffer full = ") + (mode == kModeBreak ? "break" : "nobreak"));
      return 0;
    }
    case kQualCount: return show_count(n);
    case kQualArea: return show_areas(n, qual(args, 1) == kQualAll);
    default: return show_time(n);
  }
}

int enable_performance(const cmd_args* args) { return switch_areas(args, kEnable); }
int disable_performance(const cmd_args* args) { return switch_areas(args, kDisable); }
int cancel_performance(const cmd_args* args) { return switch_areas(args, kCancel); }

int clear_performance(const cmd_args*) {
  if (int e = common_start(); e != 0) return e;
  return pfm_clear();
}

}  // namespace anlcmd
