// SET, ENABLE, DISABLE, CLEAR and CANCEL TRACE: tracing on and off, what
// a full buffer does, and the emulators' code, verbose and loop filters.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/break_common.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/trace_common.h"
#include "debugger/engine/commands/trace_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/trace/trace_access.h"

using namespace trccmd;
using brkcmd::qual;
using brkcmd::qual_count;

namespace {

inline constexpr uint32_t kAccessCode = 1u << 2, kAccessLoop = 1u << 7;

bool model_328_or_336() { return model() == kModel328 || model() == kModel336; }

// The full-buffer words of the slot-0 qualifier: 0, or the pushed 287 on
// a model without the stop setting.
int full_words(uint16_t q, int* brk, int* stop) {
  *brk = 0;
  *stop = 0;
  switch (q) {
    case kQualBreak:
      *brk = 1;
      if (known_model())
        if (int r = trc_get_full_trace_mode(stop); r != 0) return r;
      return 0;
    case kQualStop:
      if (!known_model()) return err_push(kErrKindOfTarget);
      *stop = 1;
      return 0;
    case kQualNoStop:
      if (!known_model()) return err_push(kErrKindOfTarget);
      return 0;
  }
  return 0;
}

// Writes back data trace area 0 with one access bit changed.
int area0_bit(uint32_t bit, int on) {
  deb_addr address{};
  uint32_t end = 0, access = 0;
  if (int r = trc_get_data_area(0, &address, &end, &access); r != 0) return r;
  access = on ? access | bit : access & ~bit;
  return trc_set_data_area(0, &address, end, access);
}

int switch_trace(const cmd_args* args, int on) {
  if (is_emulator() && evt_require_mode(0) != 0) return kCmdFailed;
  if (qual_count(args) == 0) {
    if (exec_is_running()) return err_push(kErrRunning);
    return trc_set_enabled(on);
  }
  const bool m336 = model() == kModel336;
  if (m336) {
    deb_addr address{};
    uint32_t end = 0, access = 0;
    if (int r = trc_get_data_area(0, &address, &end, &access); r != 0) return r;
  }
  if (!known_model()) return err_push(kErrQualifier);
  const bool code = qual(args, 0) == kQualCode, verbose = qual(args, 1) == kQualVerbose,
             compress = qual(args, 2) == kQualCompress, loop = qual(args, 3) == kQualLoop;
  // Every refusal comes before the first change.
  if (verbose && m336) return err_push(kErrQualifier);
  if (loop && !m336) return err_push(kErrQualifier);
  if (compress && !loop) return err_push(kErrQualifier);
  if (int r = running_test(); r != 0) return r;
  if (code)
    if (int r = m336 ? area0_bit(kAccessCode, on) : trc_set_area_code(on); r != 0) return r;
  if (verbose)
    if (int r = trc_set_area_data(on); r != 0) return r;
  if (loop) return area0_bit(kAccessLoop, on);
  return kCmdDone;
}

}  // namespace

int cmd_set_trace(const cmd_args* args) {
  if (is_emulator() && evt_require_mode(0) != 0) return kCmdFailed;
  if (exec_is_running() && CallWvdi16TrcReadTrcEffective() == 0) return err_push(kErrRunning);
  if (qual_count(args) > 0) {
    const uint16_t start = qual(args, 1);
    if (start && !model_328_or_336()) return err_push(kErrQualifier);
    if (start && !is_emulator()) return err_push(kErrKindOfTarget);
    int brk = 0, stop = 0;
    if (int r = full_words(qual(args, 0), &brk, &stop); r != 0) return r;
    if (int r = trc_set_full_mode(brk); r != 0) return r;
    if (known_model())
      if (int r = trc_set_full_trace_mode(stop); r != 0) return r;
    // The event mode's answer is not the command's: the trace is switched
    // on below whatever it said.
    if (start) trc_set_event_mode(start == kQualFull ? 1 : 0);
    else if (model_328_or_336()) trc_set_event_mode(1);
  }
  if (int r = trc_clear(); r != 0) return r;
  return trc_set_enabled(1);
}

int cmd_enable_trace(const cmd_args* args) { return switch_trace(args, 1); }
int cmd_disable_trace(const cmd_args* args) { return switch_trace(args, 0); }

int cmd_clear_trace(const cmd_args*) {
  if (is_emulator() && model() != kModel336 && evt_require_mode(0) != 0) return kCmdFailed;
  if (int r = running_test(); r != 0) return r;
  return trc_clear();
}

int cmd_cancel_trace(const cmd_args*) { return kCmdDone; }
