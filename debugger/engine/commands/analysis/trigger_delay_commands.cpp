// SET and SHOW TRIGGER, SET and SHOW DELAY: whether the emulator's trigger
// breaks, and how long its analysis records after the trigger: the
// sequencer delay of the base family, the trace delays of the single
// trace and of the multi-trace elsewhere.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/commands/analysis/analysis_common.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/trace/trace_access.h"

namespace anlcmd {
namespace {

// Answers four commands by checking the target and the event mode before anything is read or
// written. SET DELAY and SHOW DELAY split on the FPGA bit: with it they reach the trace delays,
// without it the sequencer delay, which known models refuse. On the trace path the event mode then
// picks the layout: mode 0 has one delay, mode 1 a trace delay and a multi-trace delay. Numbers
// are parsed again from the raw argument text, since the syntax depends on that mode.
inline constexpr int32_t kSingleDelayMax = 65534, kSequencerDelayMax = 65535;

constexpr const uint32_t* kSyntaxOne = desc<"num">();
constexpr const uint32_t* kSyntaxTwo = desc<"num num">();

// The limits of the two multi-trace delays by the block-size setting.
struct DelayLimits {
  uint32_t setting;
  // Exclusive upper bounds: setting 1 accepts a trace delay of 1 to 255 and a multi-trace delay of
  // 0 to 254.
  int32_t trace_below;
  int32_t multi_below;
};
inline constexpr DelayLimits kDelayLimits[] = {
    {0, 128, 512},
    {1, 256, 255},
    {2, 512, 127},
    {3, 1024, 63},
};
// Used for a setting outside the table; its multi-trace bound is one lower than that of setting 0,
// so 510 is the largest value.
inline constexpr DelayLimits kOtherSetting = {0, 128, 511};

DelayLimits limits_of(uint32_t setting) {
  for (const DelayLimits& l : kDelayLimits)
    if (l.setting == setting) return l;
  return kOtherSetting;
}

bool trigger_model() { return model() == kModel328 || model() == kModel336; }

// Known models report the capability bit, else the command is refused.
int model_gate() { return known_model() && !has_fpga_bit() ? feature_refusal() : 0; }

// The numbers of the argument text: -1 for another count of items.
int numbers(const cmd_args* args, int count, std::vector<int32_t>* out) {
  // The parsed items belong to this local, so the numbers are copied out before it is destroyed.
  Reparsed parsed;
  if (int e = parsed.parse(args, count == 1 ? kSyntaxOne : kSyntaxTwo); e != 0) return e;
  *out = numbers_of(parsed.args());
  // A wrong count returns the failure code without pushing an error here, unlike a range failure
  // in the callers.
  return static_cast<int>(out->size()) == count ? 0 : kCmdFailed;
}

int set_trace_delay(const cmd_args* args) {
  if (!no_quals(args)) return err_push(kErrQualifier);
  int32_t mode = 0;
  if (int e = evt_get_mode(&mode); e != 0) return e;
  if (mode != 0 && mode != 1) return err_push(kErrModeNotUsable);
  std::vector<int32_t> n;
  // The mode has to be known first, because it decides whether one number or two are expected.
  if (int e = numbers(args, mode == 0 ? 1 : 2, &n); e != 0) return e;
  if (mode == 0) {
    if (n[0] < 0 || n[0] > kSingleDelayMax) return err_push(kErrParameter);
    return trc_set_delay(0, n[0]);
  }
  uint32_t setting = 0;
  // The limits depend on the block size in force, so it is read from the target on each call.
  if (trc_get_multi_size(&setting) != 0) return kCmdFailed;
  const DelayLimits l = limits_of(setting);
  // The trace delay starts at 1 but the multi-trace delay may be 0. With setting 3, "1023 62"
  // passes and "1024 62" is refused. Both are checked before either is written.
  if (n[0] < 1 || n[0] >= l.trace_below || n[1] < 0 || n[1] >= l.multi_below) return err_push(kErrParameter);
  if (trc_set_delay2(n[0]) != 0 || trc_set_delay(1, n[1]) != 0) return kCmdFailed;
  return 0;
}

int set_sequencer_delay(const cmd_args* args) {
  if (known_model()) return err_push(kErrKindOfTarget);
  int32_t mode = 0;
  if (int e = evt_get_mode(&mode); e != 0) return e;
  if (mode != 0) return kCmdFailed;
  // The break mode goes first: a refused count leaves it set.
  if (const uint16_t q = qual(args, 0)) {
    if (int e = evt_set_break_mode(q == kQualBreak ? 1 : 0); e != 0) return e;
  }
  // A qualifier alone is a complete command, so an empty text ends here with success.
  if (!*rest_text(args)) return 0;
  std::vector<int32_t> n;
  if (int e = numbers(args, 1, &n); e != 0) return e;
  if (n[0] < 0 || n[0] > kSequencerDelayMax) return err_push(kErrParameter);
  return seq_set_delay(n[0]);
}

}  // namespace

int set_trigger(const cmd_args* args) {
  if (!trigger_model()) return err_push(kErrCommandName);
  // A missing qualifier reads as 0 and therefore selects no break.
  return trg_set_mode(qual(args, 0) == kQualBreak ? 1 : 0);
}

int show_trigger(const cmd_args*) {
  if (!trigger_model()) return err_push(kErrCommandName);
  int32_t mode = 0;
  if (int e = trg_get_mode(&mode); e != 0) return e;
  print(format("trigger = %s", mode ? "break" : "no break"));
  return 0;
}

int set_delay(const cmd_args* args) {
  if (int e = model_gate(); e != 0) return e;
  // A running program blocks the change only while the trace-effective call returns 0; the error
  // pushed depends on the model.
  if (running() && CallWvdi16TrcReadTrcEffective() == 0)
    return err_push(model() == kModel328 ? kErrTraceRunning : kErrRunning);
  if (has_fpga_bit()) {
    // With no text the event mode is still queried, so that an unusable mode is reported in
    // preference to missing numbers.
    if (!*rest_text(args)) {
      if (!no_quals(args)) return err_push(kErrQualifier);
      int32_t mode = 0;
      if (int e = evt_get_mode(&mode); e != 0) return e;
      return mode == 0 || mode == 1 ? err_push(kErrTooFew) : err_push(kErrModeNotUsable);
    }
    return set_trace_delay(args);
  }
  return set_sequencer_delay(args);
}

int show_delay(const cmd_args*) {
  if (int e = model_gate(); e != 0) return e;
  int32_t mode = 0;
  if (has_fpga_bit()) {
    if (int e = evt_get_mode(&mode); e != 0) return e;
    if (mode == 2) return kCmdFailed;
    int n = 0;
    if (mode == 0) {
      if (int e = trc_get_delay(0, &n); e != 0) return e;
      print(format("delay count = %u", static_cast<unsigned>(n)));
    } else if (mode == 1) {
      print(format("trace delay = %u", static_cast<unsigned>(trc_get_delay2())));
      if (int e = trc_get_delay(1, &n); e != 0) return e;
      print(format("multi trace delay = %u", static_cast<unsigned>(n)));
    }
    return 0;
  }
  if (known_model()) return err_push(kErrKindOfTarget);
  if (int e = evt_get_mode(&mode); e != 0) return e;
  if (mode != 0) return kCmdFailed;
  uint16_t delay = 0;
  int32_t brk = 0;
  // Both values are read before the first line is printed, so a failed read leaves no partial
  // output.
  if (int e = seq_get_delay(&delay); e != 0) return e;
  if (int e = evt_get_break_mode(&brk); e != 0) return e;
  print(format("delay count = %u", static_cast<unsigned>(delay)));
  print(std::string("break mode  = ") + (brk == 1 ? "break" : "nobreak"));
  return 0;
}

}  // namespace anlcmd
