// Running, stepping and stopping the user program on this firmware, and
// its execution status: the state byte, the stop-detail byte, the cause
// bits read through its own cause table, and the break and event numbers
// the bits name.
#include <iterator>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/emu/status_tables.h"

using namespace emu;

namespace {

// One row of the cause table: any bit shared between mask and the reported cause bits selects the
// cause.
struct CauseRow {
  uint16_t mask;
  int32_t cause;
};
// Rows tried in order: the first whose mask meets the cause bits.
inline constexpr CauseRow kCauses[] = {
    {0x0004, 2},   {0x0008, 3},   {0x0400, 8},   {0x1000, 16},  {0x0100, 22},
    {0x0020, 7},   {0x0080, 7},   {0x0010, 5},   {0x0040, 5},   {0x0200, 23},
    {0x8000, 255}, {0x0002, 255}, {0x0800, 255}, {0x2000, 255}, {0x4000, 255},
};
static_assert(std::size(kCauses) == 15);

// The order of the rows decides, not the order of the bits: 0x0120 holds 0x0100 and 0x0020 and
// gives 22, because the row of 0x0100 stands first.
constexpr int32_t cause_of(uint16_t bits) {
  for (const CauseRow& r : kCauses)
    if (bits & r.mask) return r.cause;
  return kCauseNone;
}
static_assert(cause_of(0x0014) == 2 && cause_of(0x0050) == 5 && cause_of(0) == kCauseNone);

inline constexpr uint16_t kCodeBreakBit = 0x0010;
inline constexpr uint16_t kDataBreakBit = 0x0020;
inline constexpr int32_t kCauseSequencer = 3;
inline constexpr int32_t kCauseCode = 5;
inline constexpr int32_t kCauseData = 7;
inline constexpr int32_t kCauseStepEnd = 23;
inline constexpr int32_t kCauseStopped = 11;
inline constexpr uint8_t kIntpCall = 0x6A;
inline constexpr int kStopDetailWord = 2;

// The 1-based position of the lowest set bit of the low 8 bits, or 0.
int32_t lowest_bit(uint32_t bits) {
  for (int i = 0; i < 8; ++i)
    if (bits & (1u << i)) return i + 1;
  return 0;
}

// index picks the interrupt setting: 0 for go, 1 for both kinds of step. A setting other than 1
// with the watchdog on gives 3.
uint8_t run_flags(int index) {
  const ExecState& x = target().exec;
  uint8_t flags = 0;
  if (x.interrupt_setting[index] != 1) flags |= 1;
  if (x.watchdog) flags |= 2;
  return flags;
}

// The host state changes only after the emulator took the command. Raising run_counter also makes
// the cached status stale, so the next read_status asks again.
int send_run(uint8_t code, int index, bool step) {
  Command c = e1::command(code, 3);
  c.byte(2, run_flags(index));
  if (c.transact() != 0) return -1;
  ExecState& x = target().exec;
  ++x.run_counter;
  x.executing = true;
  if (step) x.stepping = true;
  wvdi::set_running(true);
  return 0;
}

int step_over() {
  if (e1::resend_current_value_events() != 0) return -1;
  return send_run(0x44, 1, true);
}

// Asks for the status with 0x40 and fills s. Words it does not write keep their earlier contents,
// which matters because s is the cached record.
int decode_status(WvdiExecStatus& s) {
  Target& t = target();
  Command c = e1::command(0x40, 1);
  if (c.transact() != 0) return -1;
  // Status byte i stands at reply index 1 + i, so be16_at(3) covers bytes 2 and 3, and be32_at(14)
  // starts at byte 13.
  const auto byte = [&](int i) { return c.at(1 + i); };
  const McuState st = state_of(byte(0));
  int32_t* w = s.word;
  w[status_word::kState] = st.state;
  w[status_word::kSubState] = st.sub_state;
  w[status_word::kStateFlag] = byte(0) >> 7;
  w[kStopDetailWord] = byte(1) != 0;
  const uint16_t bits = c.be16_at(3);
  w[status_word::kCauseBits] = bits;
  int32_t cause = kCauseNone;
  int32_t number = 0;
  if (st.state == kStateStopped) {
    t.exec.executing = false;
    cause = cause_of(bits);
  } else {
    // While the program runs, the low cause bits are read as a number instead of a cause: 0x0014
    // has bit 2 lowest and gives 3.
    number = lowest_bit(bits);
  }
  const int32_t event = lowest_bit(byte(4));
  w[status_word::kEventNumber] = event;
  if (st.state == kStateStopped) {
    // Cause 5 also comes from bit 0x0040, so the code-break bit is tested by itself. Such a break
    // during a step, with detail byte 1 or 2, is reported as cause 11.
    if (cause == kCauseCode && (bits & kCodeBreakBit) && t.exec.stepping && (byte(5) == 1 || byte(5) == 2))
      cause = kCauseStopped;
    w[status_word::kBreakAddress] = static_cast<int32_t>(c.be32_at(9) & wvdi::kAddressMask);
    w[status_word::kCause2Value] = byte(12);
    w[status_word::kPc] = static_cast<int32_t>(c.be32_at(14) & wvdi::kAddressMask);
    if (cause == kCauseSequencer) {
      if (e1::sequencer_break_number(event, &number) != 0) return -1;
    } else if (cause == kCauseData && (bits & kDataBreakBit)) {
      uint32_t address = 0;
      if (e1::data_break_address(lowest_bit(byte(6)), &address))
        w[status_word::kBreakAddress] = static_cast<int32_t>(address);
    } else if (cause == kCauseStepEnd) {
      // The step-end bit counts only if the host started a step; otherwise it reads as no cause.
      cause = t.exec.stepping ? kCauseStopped : kCauseNone;
    }
  }
  w[status_word::kCause] = cause;
  // Only the low half is replaced: 0x00020001 with number 3 becomes 0x00020003.
  w[status_word::kBreakNumber] = (w[status_word::kBreakNumber] & ~0xFFFF) | (number & 0xFFFF);
  // Only the stop ends the step: a status read while the step still runs
  // must not make its end read as no cause at all.
  if (st.state == kStateStopped) t.exec.stepping = false;
  return 0;
}

}  // namespace

// The cached status is served only when out is given, the program is not marked as executing and
// the sum of run and reset counts is unchanged. A null out always asks the emulator and then marks
// the cache as stopped without cause, so the next reader does not see the old cause.
int emu::e1::read_status(WvdiExecStatus* out) {
  Target& t = target();
  ExecState& x = t.exec;
  const auto key = static_cast<int32_t>(x.run_counter + x.reset_counter);
  if (!out || key != x.status_serial || x.executing) {
    if (decode_status(x.cached) != 0) {
      // If the serial equalled the key, say 5, it is now 4, so the next call asks the emulator
      // again and does not serve the half-filled cache.
      --x.status_serial;
      x.executing = x.stepping = false;
      return -1;
    }
    if (!out) {
      x.cached.word[status_word::kState] = kStateStopped;
      x.cached.word[status_word::kCause] = kCauseNone;
    }
    // The first status after a run ends the fresh start; until then the
    // event number reads 1.
    if (static_cast<int32_t>(x.run_counter) != state().status_runs) {
      state().fresh_start = false;
      state().status_runs = static_cast<int32_t>(x.run_counter);
    }
    if (state().fresh_start) x.cached.word[status_word::kEventNumber] = 1;
    x.status_serial = key;
  }
  if (out) *out = x.cached;
  return 0;
}

extern "C" int32_t WvdiExecGoMCU() {
  if (e1::resend_current_value_events() != 0) return -1;
  return send_run(0x42, 0, false);
}

// With skip_intp set, the byte at the program counter decides: 0x6A turns the step into a
// step-over. Bank 0x02 and pc 0x1234 give the address 0x021234. A failed register or memory read
// ends the call before anything runs.
extern "C" int32_t WvdiExecStepMCU() {
  Target& t = target();
  if (t.exec.skip_intp) {
    uint32_t bank = 0, pc = 0;
    if (WvdiRegRead(8, &bank) != 0 || WvdiRegRead(6, &pc) != 0) return -1;
    const deb_addr at{((bank & 0xFF) << 16) | (pc & 0xFFFF), 0, 0};
    uint8_t b = 0;
    uint16_t count = 1;
    if (WvdiMemRead(&at, 0, &count, &b) != 0) return -1;
    if (b == kIntpCall) return step_over();
  }
  return send_run(0x43, 1, true);
}

extern "C" int32_t WvdiExecStepOverMCU() { return step_over(); }
// Only sends the request; the executing flag falls when a later status read sees the stop.
extern "C" int32_t WvdiExecAbortMCU() { return e1::send(0x41); }
extern "C" int32_t WvdiExecResetMCU(int32_t) {
  if (e1::send(0x03) != 0) return -1;
  // Changes the key of read_status, so a status cached before the reset is not served after it.
  ++target().exec.reset_counter;
  return 0;
}
extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  if (e1::read_status(out) != 0) {
    wvdi::set_running(false);
    return -1;
  }
  // With a null out there is no state word to look at, so the running mark stays as it is.
  if (out && out->word[status_word::kState] == kStateStopped) wvdi::set_running(false);
  return 0;
}
