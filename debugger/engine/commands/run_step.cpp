/*
 * Steps the target, and changes or prints the step settings. STEP combines its qualifiers with the
 * session's values: mode and direction are passed along as arguments, while mask and interrupt
 * skip are written to the session for the length of the call, because the request reads them
 * there. SET STEP uses the same qualifier helpers but stores the results for good.
 */
#include <string>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2, kErrParameter = 6, kErrWhileRunning = 1028;
inline constexpr uint16_t kQualInstruction = 48, kQualLine = 55, kQualAutomatic = 9, kQualInto = 51, kQualOver = 80,
                          kQualMask = 58, kQualNoMask = 72, kQualIntpSkip = 52, kQualNoIntpSkip = 71;
inline constexpr int kSlotMode = 0, kSlotDirection = 1, kSlotMask = 2, kSlotSkip = 3;

// The step mode a slot-0 qualifier names, 0 for none.
int32_t mode_of(uint16_t q) {
  switch (q) {
    case kQualInstruction: return kStepInstruction;
    case kQualLine: return kStepLine;
    case kQualAutomatic: return kStepAutomatic;
    default: return 0;
  }
}

// 0 means no direction was given; STEP then takes the session's default, and SET STEP leaves that
// default alone.
int32_t direction_of(uint16_t q) {
  switch (q) {
    case kQualInto: return kStepInto;
    case kQualOver: return kStepOver;
    default: return 0;
  }
}

// Tells a given mask qualifier from an empty slot, so that no qualifier is not taken for NOMASK.
bool is_mask(uint16_t q) { return q == kQualMask || q == kQualNoMask; }
bool is_skip(uint16_t q) { return q == kQualIntpSkip || q == kQualNoIntpSkip; }

// The step's mask and skip mode changed for this command alone.
class StepSettingsForCommand {
 public:
  StepSettingsForCommand() : mask_(DebGetStepMask()), skip_(DebGetStepIntSkip()) {}
  ~StepSettingsForCommand() {
    // Each value is written back only if this command changed it.
    if (mask_changed_) DebSetStepMask(mask_);
    if (skip_changed_) DebSetStepIntSkip(skip_);
  }
  StepSettingsForCommand(const StepSettingsForCommand&) = delete;
  StepSettingsForCommand& operator=(const StepSettingsForCommand&) = delete;

  void mask(bool on) {
    // A request equal to the saved setting writes nothing and leaves the flag false.
    if ((mask_ == kMaskOn) == on) return;
    DebSetStepMask(on ? kMaskOn : kMaskOff);
    mask_changed_ = true;
  }
  void skip(bool on) {
    if ((skip_ == kIntSkipOn) == on) return;
    DebSetStepIntSkip(on ? kIntSkipOn : kIntSkipOff);
    skip_changed_ = true;
  }

 private:
  int32_t mask_, skip_;
  bool mask_changed_ = false, skip_changed_ = false;
};

}  // namespace

int cmd_step(const cmd_args* args) {
  uint32_t count = 1;
  if (const cmd_arg* a = run_args::present(args, 0)) {
    int64_t n = 0;
    // A count below 1 would step never or four billion times.
    if (!run_args::number(a, n) || n < 1) return err_push(kErrParameter);
    // The cast loses nothing: number() accepts at most 4294967295, and n is at least 1 here.
    count = uint32_t(n);
  }
  int32_t mode = DebGetStepMode();
  // The qualifier wins for this command only; the session's mode is not written.
  if (const int32_t m = mode_of(run_args::qualifier(args, kSlotMode))) mode = m;
  int32_t direction = direction_of(run_args::qualifier(args, kSlotDirection));
  if (!direction) direction = step_default_direction();
  const uint16_t mask = run_args::qualifier(args, kSlotMask);
  // Checked before the settings object exists, so a refusal has nothing to undo. The skip
  // qualifier has no such check.
  if (is_mask(mask) && !step_mask_available()) return err_push(kErrQualifier);

  // Must outlive the step call in the return statement, which reads the mask and skip from the
  // session; the destructor restores them after it.
  StepSettingsForCommand settings;
  if (is_mask(mask)) settings.mask(mask == kQualMask);
  const uint16_t skip = run_args::qualifier(args, kSlotSkip);
  if (is_skip(skip)) settings.skip(skip == kQualIntpSkip);
  return direction == kStepInto ? DebStepInto(mode, count) : DebStepOver(mode, count);
}

// Every slot is checked before any is applied: a refusal changes nothing.
int cmd_set_step(const cmd_args* args) {
  // A running target refuses the command before any qualifier is looked at.
  if (run_target_running()) return err_push(kErrWhileRunning);
  const uint16_t mask = run_args::qualifier(args, kSlotMask);
  if (is_mask(mask) && !step_mask_available()) return err_push(kErrQualifier);
  // 0 stands for no qualifier, so SET STEP with only a direction keeps the stored mode.
  if (const int32_t m = mode_of(run_args::qualifier(args, kSlotMode))) DebSetStepMode(m);
  if (const int32_t d = direction_of(run_args::qualifier(args, kSlotDirection))) step_set_default_direction(d);
  if (is_mask(mask)) DebSetStepMask(mask == kQualMask ? kMaskOn : kMaskOff);
  const uint16_t skip = run_args::qualifier(args, kSlotSkip);
  if (is_skip(skip)) DebSetStepIntSkip(skip == kQualIntpSkip ? kIntSkipOn : kIntSkipOff);
  return kCmdDone;
}

int cmd_show_step(const cmd_args*) {
  // With the starting settings and a target that offers the mask, the line reads "step mode :
  // automatic, into, nomask, intpskip".
  std::string line = "step mode : ";
  switch (DebGetStepMode()) {
    case kStepInstruction: line += "instruction, "; break;
    case kStepLine: line += "line, "; break;
    case kStepAutomatic: line += "automatic, "; break;
    default: break;
  }
  switch (step_default_direction()) {
    case kStepInto: line += "into, "; break;
    case kStepOver: line += "over, "; break;
    default: break;
  }
  if (step_mask_available()) line += DebGetStepMask() == kMaskOn ? "mask" : "nomask";
  // The skip setting is tested as a bit: 4 & 4 gives intpskip, 0 & 4 gives nointpskip.
  line += DebGetStepIntSkip() & kIntSkipOn ? ", intpskip" : ", nointpskip";
  DebPrintText(line.c_str());
  return kCmdDone;
}
