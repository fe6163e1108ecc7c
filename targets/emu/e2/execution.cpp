// Running, stepping, aborting and resetting the user program on the
// emulator, and reading back its state and the cause of a stop. Steps are
// the emulator's own: the host works out the range of the step and lets
// the emulator run with a temporary break behind it.
#include <algorithm>
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/profile.h"
#include "targets/emu/run_control.h"
#include "targets/emu/state.h"
#include "targets/emu/status_tables.h"
#include "targets/emu/step_range.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr int32_t kTemporaryBreak = 3;

int send_run(bool step, bool over_call) {
  Target& t = target();
  uint8_t flags = 0;
  if (t.exec.interrupt_setting[step ? 1 : 0]) flags |= 1;
  if (t.exec.watchdog) flags |= 2;
  if (step && t.exec.step_range_mode == 1 && !over_call) flags |= 4;
  e2::clear_realtime_flags();
  Command c(0x41, 0x00, 13);
  c.byte(3, flags);
  t.exec.executing = true;
  if (c.transact() != 0) {
    t.exec.executing = false;
    return -1;
  }
  ++t.exec.run_counter;
  // A run writes a new trace.
  e2::trace_reset_cache();
  return 0;
}


int step(bool over) {
  Target& t = target();
  t.exec.exec_mode = over ? 3 : 2;
  StepRange range{};
  if (step_range(over, e2::read_bytes, range) != 0) return -1;
  DebBreakRecord temporary{};
  temporary.kind = kTemporaryBreak;
  temporary.address.address = (range.end + 1) & wvdi::kAddressMask;
  temporary.end_address = wvdi::kAddressMask;
  if (int r = wvdi::cb::brk_set_code(&temporary, kTemporaryBreak)) return r;
  if (send_run(true, range.call) != 0) return -1;
  t.exec.stepping = true;
  return 0;
}

// The stop's break number and address from the list of comparators.
void match_comparator(WvdiExecStatus& s, uint16_t number) {
  for (const Comparator& c : target().breaks.comparator)
    if (c.in_use && c.number == number) s.word[status_word::kBreakAddress] = static_cast<int32_t>(c.address);
}

int decode_status(WvdiExecStatus& s) {
  Target& t = target();
  Command c(0x40, 0x00, 2);
  if (c.transact() != 0) return -1;
  const bool fpga = t.session.fpga_info & 1;
  const bool stopped = c.at(1) != 0;
  if (stopped) s.word[status_word::kPc] = static_cast<int32_t>(c.be32_at(2) & wvdi::kAddressMask);
  const McuState st = state_of(c.at(6));
  s.word[status_word::kState] = st.state;
  s.word[status_word::kSubState] = st.sub_state;
  s.word[status_word::kStateFlag] = c.at(6) >> 7;
  s.word[status_word::kEventNumber] = fpga ? c.at(12) : -1;
  if (stopped) {
    const uint32_t bits = c.be32_at(7) & 0xFFFF;
    int32_t cause = cause_of(bits);
    s.word[status_word::kCauseBits] = static_cast<int32_t>(bits);
    if (st.state == kStateStopped) {
      t.exec.executing = false;
      Command(0x51, 0x00, 8).exchange();
    }
    if (cause == 8 && t.units.event_mode == 2) cause = 16;
    uint16_t number = 0xFFFF;
    const uint8_t detail = c.at(11);
    if (cause == 5) s.word[status_word::kBreakAddress] = s.word[status_word::kPc];
    if (cause == 5 && (bits & kCodeBreakBit)) {
      if (t.exec.stepping && (detail & 3)) {
        cause = 11;
      } else {
        for (int i = 0; i < 4; ++i)
          if (detail & (1 << i)) {
            number = static_cast<uint16_t>(i + 1);
            break;
          }
      }
      match_comparator(s, number);
    }
    if (cause == 7 && (bits & kDataBreakBit)) {
      number = (detail & 0x40) ? 1 : (detail & 0x80) ? 2 : number;
      // The data-break list by its numbers: a listed one gives the address.
      if (number != 0xFFFF && t.breaks.data[number - 1].in_use)
        s.word[status_word::kBreakAddress] = static_cast<int32_t>(t.breaks.data[number - 1].address);
    }
    if (cause == 5 && (bits & kCodeEventBit))
      for (int i = 0; i < 8; ++i)
        if (c.at(13) & (1 << i)) {
          s.word[status_word::kEventNumber] = i;
          break;
        }
    if (cause == 2) {
      s.word[status_word::kBreakAddress] = static_cast<int32_t>(c.be32_at(14) & wvdi::kAddressMask);
      s.word[status_word::kCause2Value] = c.at(18);
    }
    if (cause == 23) cause = t.exec.stepping ? 11 : kCauseNone;
    s.word[status_word::kCause] = cause;
    s.word[status_word::kBreakNumber] = (s.word[status_word::kBreakNumber] & ~0xFFFF) | number;
  } else if (st.state == kStateStopped) {
    s.word[status_word::kState] = kStateExecuting;
  }
  const uint8_t flags = c.at(21);
  s.word[status_word::kValueA] = fpga ? c.at(19) : 0;
  s.word[status_word::kValueB] = fpga ? c.at(20) : 0;
  int32_t* f = s.word + status_word::kFlags;
  f[0] = (flags >> 2) & 1;
  f[1] = (flags >> 1) & 1;
  f[2] = (flags & 1) == 0;
  for (int i = 0; i < 4; ++i) f[3 + i] = fpga ? (flags >> (4 + i)) & 1 : 0;
  t.units.trace_effective = f[2];
  // Only the stop ends the step: a read while the step still runs must
  // not make its end look like an ordinary break.
  if (stopped) t.exec.stepping = false;
  return 0;
}

}  // namespace

int emu::e2::read_status(WvdiExecStatus* out) {
  Target& t = target();
  const int32_t sum = static_cast<int32_t>(t.exec.run_counter + t.exec.reset_counter);
  if (!out || sum != t.exec.status_serial || t.exec.executing) {
    if (decode_status(t.exec.cached) != 0) {
      --t.exec.status_serial;
      if (!t.env.power_on_debug) t.exec.executing = t.exec.stepping = false;
      return -1;
    }
    t.exec.status_serial = sum;
    if (!out) {
      t.exec.cached.word[status_word::kState] = kStateStopped;
      t.exec.cached.word[status_word::kCause] = kCauseNone;
    }
  }
  if (out) *out = t.exec.cached;
  return 0;
}

int emu::step_program(bool over) { return step(over); }
int emu::read_program_status(WvdiExecStatus* out) { return e2::read_status(out); }

extern "C" int32_t WvdiExecGoMCU() {
  if (profile().realtime_monitor) {
    Command rtm(0x3B, 0x48, 3);
    rtm.byte(2, 3);
    if (rtm.transact() != 0) return -1;
  }
  if (send_run(false, false) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}

extern "C" int32_t WvdiExecChkStepOver() { return 1; }
