/*
 * Runs the target for the GO command. Mask and trace qualifiers are written into the session's go
 * settings first, because DebGo and DebGoReturn build their request from those, and a scoped
 * object restores them on exit. A plain go may then move the PC and set temporary breaks, which
 * are cancelled after the run.
 */
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

inline constexpr uint32_t kErrQualifier = 2;
inline constexpr uint32_t kRegPc = 0x4006;
inline constexpr uint16_t kQualReturn = 85, kQualMask = 58, kQualNoMask = 72, kQualEnableTrace = 35,
                          kQualDisableTrace = 31;
inline constexpr int kSlotReturn = 0, kSlotMask = 1, kSlotTrace = 2;

// The go's settings changed for this command alone, put back on every exit.
class GoSettingsForCommand {
 public:
  GoSettingsForCommand() : mask_(DebGetGoMask()), trace_(DebGetGoTraceControl()) {}
  ~GoSettingsForCommand() {
    // Only a setting that was really changed is written back.
    if (mask_changed_) DebSetGoMask(mask_);
    if (trace_changed_) DebSetGoTraceControl(trace_);
  }
  GoSettingsForCommand(const GoSettingsForCommand&) = delete;
  GoSettingsForCommand& operator=(const GoSettingsForCommand&) = delete;

  // 0, or the refusal of a qualifier this target does not offer.
  int apply(uint16_t mask_qualifier, uint16_t trace_qualifier) {
    if (mask_qualifier == kQualMask || mask_qualifier == kQualNoMask) {
      if (!go_mask_available()) return err_push(kErrQualifier);
      const bool on = mask_qualifier == kQualMask;
      // A qualifier that agrees with the saved setting writes nothing: with mask_ at kMaskOn,
      // kQualMask leaves mask_changed_ false.
      if ((mask_ == kMaskOn) != on) {
        DebSetGoMask(on ? kMaskOn : kMaskOff);
        mask_changed_ = true;
      }
    }
    if (trace_qualifier == kQualEnableTrace || trace_qualifier == kQualDisableTrace) {
      // The mask may already be changed at this point; the refusal leaves cmd_go through the
      // destructor, which puts it back.
      if (!go_trace_available()) return err_push(kErrQualifier);
      const bool on = trace_qualifier == kQualEnableTrace;
      if ((trace_ == kTraceOn) != on) {
        DebSetGoTraceControl(on ? kTraceOn : kTraceOff);
        trace_changed_ = true;
      }
    }
    return 0;
  }

 private:
  int32_t mask_, trace_;
  bool mask_changed_ = false, trace_changed_ = false;
};

}  // namespace

int cmd_go(const cmd_args* args) {
  // Must live until the run call has returned, since the request is filled from the changed
  // settings inside that call.
  GoSettingsForCommand settings;
  if (const int r = settings.apply(run_args::qualifier(args, kSlotMask), run_args::qualifier(args, kSlotTrace)); r != 0)
    return r;
  // A return run is complete in itself: the start address and break arguments are not looked at.
  if (run_args::qualifier(args, kSlotReturn) == kQualReturn) return DebGoReturn(DebGetStepMode());

  bool pc_changed = false;
  uint32_t kept_pc = 0;
  if (const cmd_arg* start = run_args::present(args, 0)) {
    // The old PC is kept so that a break that cannot be set later leaves the register as it was.
    if (reg_read(kRegPc, &kept_pc) != 0) return kCmdFailed;
    // The address is cut to 24 bits: 0x01001000 is written as 0x001000.
    if (reg_write(kRegPc, cmd_arg_expr(start)->start.address & 0xFFFFFF) != 0) return kCmdFailed;
    pc_changed = true;
  }
  bool temporaries = false;
  // Argument 0 is the start address, so breaks begin at 1; empty fields are skipped.
  for (uint16_t i = 1; i < args->count; ++i) {
    const cmd_arg* at = run_args::present(args, i);
    if (!at) continue;
    if (brk_set_temp(&cmd_arg_expr(at)->start) != 0) {
      // The set's errors stay first; the clean-up adds none of its own.
      const int32_t errors = err_count();
      if (pc_changed) reg_write(kRegPc, kept_pc);
      // Errors the clean-up pushes land behind the counted ones: with two counted, entry 2 is
      // removed until two remain.
      brk_cancel_temp();
      while (err_count() > errors) err_remove(errors);
      return kCmdFailed;
    }
    temporaries = true;
  }
  // The run returns only after its stop was processed, so the temporary breaks stay set for its
  // whole length.
  const int r = DebGo();
  if (temporaries) return brk_cancel_temp();
  return r;
}
