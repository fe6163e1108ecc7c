// The run exports the emulator members answer alike: a step started
// marks the program running, a stopped status ends the mark; abort and
// reset are the same commands on every member.
#include "targets/emu/command.h"
#include "targets/emu/run_control.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

extern "C" int32_t WvdiExecStepMCU() {
  if (step_program(false) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecStepOverMCU() {
  if (step_program(true) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecAbortMCU() { return Command(0x43, 0x00, 2).transact(); }
extern "C" int32_t WvdiExecResetMCU(int32_t) {
  if (Command(0x42, 0x00, 2).transact() != 0) return -1;
  ++target().exec.reset_counter;
  return 0;
}
extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  if (read_program_status(out) != 0) return -1;
  if (out && out->word[status_word::kState] == kStateStopped) wvdi::set_running(false);
  return 0;
}
extern "C" void Wvdi16ExecSetMode(int32_t mode) { target().exec.exec_mode = mode; }
extern "C" int32_t Wvdi16ExecReadMode() { return target().exec.exec_mode; }
