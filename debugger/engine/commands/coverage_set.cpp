// The coverage commands that change areas and switches.
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/coverage_args.h"
#include "debugger/engine/commands/coverage_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/target_settings.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2, kErrDebuggerKind = 287, kErrRunning = 1028, kErrRealTimeMode = 1041;
inline constexpr uint32_t kNoticeDisabled = 4357;
inline constexpr int32_t kModelWithCoverageMemory = 328;
inline constexpr int kKindAttributes = 1, kKindAlwaysOn = 2;

struct AttributeSlot {
  // The qualifier's position among those of the command; the word is accepted in this position
  // only.
  int slot;
  uint16_t qualifier;
  int bit;
};
inline constexpr AttributeSlot kAttributes[] = {
    {.slot = 1, .qualifier = cov_qual("READ"), .bit = 1},
    {.slot = 2, .qualifier = cov_qual("WRITE"), .bit = 2},
    {.slot = 3, .qualifier = cov_qual("CODE"), .bit = 4},
};
inline constexpr int kCodeOnly = 4;

bool no_area() { return cov_state().areas.empty(); }

// Outside the normal run mode the code attribute is accepted only by itself: /CODE is 4 and
// passes, /READ/CODE is 1 | 4 = 5 and gives 1041. A kind without attributes refuses them all with
// error 2.
int set_attributes(int kind, int attr) {
  if (kind != kKindAttributes) return err_push(kErrQualifier);
  if (run_is_normal() || attr == kCodeOnly) return cov_set_attr(attr);
  return err_push(kErrRealTimeMode);
}

}  // namespace

void print_coverage_not_defined() { DebPrintText("Coverage area not defined"); }

int coverage_prologue(int* kind, bool refuse_running) {
  // Asked before the kind is found, so with the coverage memory switched off the command ends with
  // notice 4357 and *kind is left as the caller set it.
  if (DebInfoGetDebugType() == kDebugEmulator && CallWvdiEnvGetMonitorID() == kModelWithCoverageMemory) {
    int32_t mode = 0;
    if (int r = cov_mem_mode_get(&mode); r != 0) return r;
    if (mode == 0) return err_push(kNoticeDisabled);
  }
  *kind = cov_feature_level();
  if (*kind == 0) return err_push(kErrDebuggerKind);
  // Comes last, so an unsupported debugger is reported as such even while its target runs.
  if (refuse_running && run_target_running()) return err_push(kErrRunning);
  return kCmdDone;
}

int cmd_set_coverage(const cmd_args* args) {
  int kind = 0;
  // The kind is tested as well as the result: it stays 0 on every refusal before the kind is
  // known, so the command ends there whatever value err_push returned.
  if (int r = coverage_prologue(&kind, true); r != 0 || kind == 0) return r;
  const cmd_arg* range_arg = cov_range_arg(args, 0);
  int attr = 0;
  for (const AttributeSlot& a : kAttributes)
    if (cmd_qual_at(args, a.slot) == a.qualifier) attr |= a.bit;
  int r = 0;
  // /AUTOMATIC wins over everything else given, and a command with neither attribute nor range
  // means the same. Attributes come next, and a range typed beside them is not used.
  if (cmd_qual_at(args, 0) == cov_qual("AUTOMATIC") || (attr == 0 && !range_arg)) {
    r = cov_set_auto();
  } else if (attr != 0) {
    r = set_attributes(kind, attr);
  } else {
    const cov_area range = cov_area_of(range_arg);
    r = cov_set_area(&range);
  }
  // A setting that failed leaves the measurement switch as it was; one that succeeded also turns
  // measurement on.
  if (r != 0) return r;
  return cov_enable(1);
}

int cmd_cancel_coverage(const cmd_args* args) {
  int kind = 0;
  if (int r = coverage_prologue(&kind, true); r != 0 || kind == 0) return r;
  // Tested before /ALL, so cancelling everything when there is nothing prints the same answer.
  if (no_area()) {
    print_coverage_not_defined();
    return kCmdDone;
  }
  if (cmd_qual_at(args, 0) == cov_qual("ALL")) return cov_cancel(1, nullptr);
  // Without a range nothing is named, so nothing goes.
  const cmd_arg* range_arg = cov_range_arg(args, 0);
  if (!range_arg) return kCmdDone;
  const cov_area range = cov_area_of(range_arg);
  return cov_cancel(0, &range);
}

int cmd_clear_coverage(const cmd_args*) {
  int kind = 0;
  // Unlike setting and cancelling, clearing is allowed while the target runs.
  if (int r = coverage_prologue(&kind, false); r != 0 || kind == 0) return r;
  if (no_area()) {
    print_coverage_not_defined();
    return kCmdDone;
  }
  return cov_clear_data();
}

namespace {

int switch_measurement(int on) {
  int kind = 0;
  if (int r = coverage_prologue(&kind, false); r != 0 || kind == 0) return r;
  // A kind that measures without areas can be switched at any time; the others need an area first.
  if (kind != kKindAlwaysOn && no_area()) {
    print_coverage_not_defined();
    return kCmdDone;
  }
  return cov_enable(on);
}

}  // namespace

int cmd_enable_coverage(const cmd_args*) { return switch_measurement(1); }
int cmd_disable_coverage(const cmd_args*) { return switch_measurement(0); }
