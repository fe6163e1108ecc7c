#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrTooMany = 4, kErrParameter = 6;
inline constexpr uint16_t kQualAll = 3;
inline constexpr int kSlotRadix = 0, kSlotLanguage = 1, kSlotType = 2, kSlotMonitoring = 3;
inline constexpr int32_t kFirstWindow = 1, kLastWindow = 4;

struct QualifierValue {
  uint16_t qualifier;
  int32_t value;
};
inline constexpr QualifierValue kRadixes[] = {{10, 2}, {29, 10}, {45, 16}, {75, 8}};
inline constexpr QualifierValue kLanguages[] = {{9, 0}, {114, 1}, {113, 2}};
// BYTE, WORD and LONG as the interpreter's translation leaves them.
inline constexpr QualifierValue kTypes[] = {{kQualByteUnit, 4}, {kQualWordUnit, 6}, {kQualLongUnit, 8}, {89, 13}, {33, 14}};
inline constexpr uint16_t kQualNoMonitoring = 116;

template <size_t N>
int32_t value_of(const QualifierValue (&table)[N], uint16_t q) {
  for (const QualifierValue& row : table)
    if (row.qualifier == q) return row.value;
  return -1;
}

// The window of argument i: 1 when it is not given; false outside 1 to 4.
bool window_of(const cmd_args* args, uint16_t i, int32_t& window) {
  window = kFirstWindow;
  const cmd_arg* a = run_args::present(args, i);
  if (!a) return true;
  int64_t n = 0;
  if (!run_args::number(a, n) || n < kFirstWindow || n > kLastWindow) return false;
  window = int32_t(n);
  return true;
}

// An index as the watch window takes it: the number's 32 bits.
bool index_of(const cmd_arg* a, uint32_t& out) {
  int64_t n = 0;
  if (!a || !run_args::number(a, n)) return false;
  out = uint32_t(n);
  return true;
}

}  // namespace

int cmd_set_watch(const cmd_args* args) {
  WatchRequest w;
  w.radix = value_of(kRadixes, run_args::qualifier(args, kSlotRadix));
  w.language = value_of(kLanguages, run_args::qualifier(args, kSlotLanguage));
  w.type = value_of(kTypes, run_args::qualifier(args, kSlotType));
  w.monitoring = run_args::qualifier(args, kSlotMonitoring) == kQualNoMonitoring ? 0 : 1;
  const cmd_arg* expression = run_args::present(args, 0);
  w.expression = expression ? cmd_arg_text(expression) : "";
  if (!window_of(args, 1, w.window)) return err_push(kErrParameter);
  if (args->count == 3) return err_push(kErrTooMany);
  if (args->count >= 4) {
    uint32_t third = 0, fourth = 0;
    if (!index_of(run_args::present(args, 2), third) || !index_of(run_args::present(args, 3), fourth))
      return err_push(kErrParameter);
    w.last = int32_t(fourth);
    w.first = int32_t(third < fourth ? third : fourth);
  }
  DebWatchAdd(w);
  return kCmdDone;
}

int cmd_cancel_watch(const cmd_args* args) {
  int32_t window = kFirstWindow;
  if (run_args::qualifier(args, 0) == kQualAll) {
    if (!window_of(args, 0, window)) return err_push(kErrParameter);
    DebWatchCancel(window, nullptr);
    return kCmdDone;
  }
  const cmd_arg* expression = run_args::present(args, 0);
  if (!window_of(args, 1, window)) return err_push(kErrParameter);
  DebWatchCancel(window, expression ? cmd_arg_text(expression) : "");
  return kCmdDone;
}
