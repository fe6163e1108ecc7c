/*
 * Changes and prints the session's go settings. Both handlers first ask which of the two settings
 * the bound target offers and refuse the command when it offers neither. What is stored here goes
 * into the request of every later go, unless a GO qualifier overrides it for one run.
 */
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrCommandName = 1, kErrQualifier = 2, kErrWhileRunning = 1028;
inline constexpr uint16_t kQualMask = 58, kQualNoMask = 72, kQualEnableTrace = 35, kQualDisableTrace = 31;
// These slots differ from GO's own, where the mask sits in slot 1 and the trace in slot 2.
inline constexpr int kSlotMask = 0, kSlotTrace = 1;

}  // namespace

// Both slots are checked before either is written: a refusal changes
// nothing.
int cmd_set_go(const cmd_args* args) {
  const bool mask_ok = go_mask_available(), trace_ok = go_trace_available();
  if (!mask_ok && !trace_ok) return err_push(kErrQualifier);
  if (run_target_running()) return err_push(kErrWhileRunning);
  const uint16_t mask = run_args::qualifier(args, kSlotMask), trace = run_args::qualifier(args, kSlotTrace);
  const bool has_mask = mask == kQualMask || mask == kQualNoMask;
  const bool has_trace = trace == kQualEnableTrace || trace == kQualDisableTrace;
  // On a simulator a trace qualifier is refused here, and a mask qualifier given with it is not
  // applied either.
  if ((has_mask && !mask_ok) || (has_trace && !trace_ok)) return err_push(kErrQualifier);
  // A slot without a known qualifier leaves its setting unchanged.
  if (has_mask) DebSetGoMask(mask == kQualMask ? kMaskOn : kMaskOff);
  if (has_trace) DebSetGoTraceControl(trace == kQualEnableTrace ? kTraceOn : kTraceOff);
  return kCmdDone;
}

int cmd_show_go(const cmd_args*) {
  const bool mask_ok = go_mask_available(), trace_ok = go_trace_available();
  if (!mask_ok && !trace_ok) return err_push(kErrCommandName);
  // Each line is printed only where its setting exists, so a simulator never shows the trace line.
  if (mask_ok) DebPrintText(DebGetGoMask() == kMaskOn ? "Interrupt mask : mask" : "Interrupt mask : nomask");
  if (trace_ok)
    DebPrintText(DebGetGoTraceControl() == kTraceOn ? "Trace control  : enable" : "Trace control  : disable");
  return kCmdDone;
}
