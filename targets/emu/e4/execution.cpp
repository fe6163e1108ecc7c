// Running and stepping the user program on the EQ7098 model and reading
// back its state: a stop by the trace makes the next run clear the
// trace first, and a step runs through a range or to a temporary break.
#include <algorithm>

#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/run_command.h"
#include "targets/emu/e4/status_decode.h"
#include "targets/emu/run_control.h"
#include "targets/emu/state.h"
#include "targets/emu/step_range.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr int32_t kTemporaryBreak = 3;

// The run command sent with the running flag set before it, cleared
// again when it fails.
int send_run(const uint8_t* bytes) {
  Target& t = target();
  Command c = e4::plain(bytes[0], e4::kRunBytes);
  std::copy(bytes + 2, bytes + e4::kRunBytes, c.data(2, e4::kRunBytes - 2));
  t.exec.executing = true;
  if (c.transact() != 0) {
    t.exec.executing = false;
    return -1;
  }
  ++t.exec.run_counter;
  return 0;
}

int before_run() {
  e4::clear_trace_cache();
  return e4::clear_stopped_trace();
}

int step(bool over) {
  Target& t = target();
  t.exec.exec_mode = over ? 3 : 2;
  StepRange range{};
  if (step_range(over, e4::read_target_bytes, range) != 0) return -1;
  if (before_run() != 0) return -1;
  uint8_t bytes[e4::kRunBytes];
  if (!range.call && t.exec.step_range_mode == 1) {
    e4::step_command(bytes, true, range.start, range.end);
  } else {
    DebBreakRecord temporary{};
    temporary.kind = kTemporaryBreak;
    temporary.address.address = (range.end + 1) & wvdi::kAddressMask;
    temporary.end_address = wvdi::kAddressMask;
    if (int r = wvdi::cb::brk_set_code(&temporary, kTemporaryBreak)) return r;
    e4::step_command(bytes, false, 0, 0);
  }
  if (send_run(bytes) != 0) return -1;
  t.exec.stepping = true;
  return 0;
}

void fill(WvdiExecStatus& s, const e4::DecodedStatus& d) {
  s = WvdiExecStatus{};
  s.word[status_word::kState] = d.state;
  s.word[status_word::kSubState + 1] = d.after_sub_state;
  s.word[status_word::kPc] = static_cast<int32_t>(d.pc);
  s.word[status_word::kCause] = d.cause;
  s.word[status_word::kCauseBits] = static_cast<int32_t>(d.cause_bits);
  s.word[status_word::kCause2Value] = d.cause2;
  s.word[status_word::kBreakNumber] = d.break_number;
  s.word[status_word::kEventNumber] = d.event;
  s.word[status_word::kEventChange] = d.event;
  s.word[status_word::kFlags + 2] = d.trace_effective;
}

int decode(WvdiExecStatus& s) {
  Target& t = target();
  Command c = e4::plain(0x40, 2);
  if (c.transact() != 0) return -1;
  const e4::DecodedStatus d = e4::decode_status(c.frame().receive, c.reply_length());
  fill(s, d);
  if (d.state == kStateStopped) {
    t.exec.executing = false;
    e4::state().trace_stop = d.trace_stop;
  }
  t.units.trace_effective = d.trace_effective;
  t.exec.stepping = false;
  return 0;
}

}  // namespace

int emu::e4::read_status(WvdiExecStatus* out) {
  Target& t = target();
  const int32_t sum = static_cast<int32_t>(t.exec.run_counter + t.exec.reset_counter);
  if (!out || sum != t.exec.status_serial || t.exec.executing) {
    if (decode(t.exec.cached) != 0) {
      --t.exec.status_serial;
      t.exec.executing = t.exec.stepping = false;
      return -1;
    }
    t.exec.status_serial = sum;
    // The read of the initialisation leaves a stopped state behind.
    if (!out) {
      t.exec.cached.word[status_word::kState] = kStateStopped;
      t.exec.cached.word[status_word::kCause] = kCauseNone;
    }
  }
  if (out) *out = t.exec.cached;
  return 0;
}

int emu::e4::clear_stopped_trace() {
  if (!state().trace_stop) return 0;
  if (plain(0x61, 2).transact() != 0) return -1;
  state().trace_stop = false;
  clear_trace_cache();
  return 0;
}

int emu::step_program(bool over) { return step(over); }
int emu::read_program_status(WvdiExecStatus* out) { return e4::read_status(out); }

extern "C" int32_t WvdiExecGoMCU() {
  if (before_run() != 0) return -1;
  uint8_t bytes[e4::kRunBytes];
  e4::go_command(bytes);
  if (send_run(bytes) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecChkStepOver() { return 0; }
// No interrupt settings on this model: nothing is kept or sent.
extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t, int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t, int32_t*) { return 0; }
extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t) { return 0; }
