// Running and stepping on the ROM monitor. The monitor steps nothing
// itself beyond one instruction: the host decodes the instruction at PC
// and plants temporary breaks where it can go, then lets the monitor run
// or step; the monitor's stop report is collected by the status reads.
#include <memory>

#include "targets/emu/command.h"
#include "targets/emu/monitor/state.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/transport_errors.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/transport.h"

using emu::Command;
using namespace mon;

namespace {

inline constexpr int32_t kStepBreak = 3;
inline constexpr int32_t kStateStopped = 2;
inline constexpr int32_t kStateExecuting = 10;

// The monitor's cause bits, the lowest that is set deciding.
struct CauseRow {
  uint8_t bit;
  int32_t cause;
};
inline constexpr CauseRow kCauses[] = {{0x01, 1}, {0x02, 19}, {0x04, 5}, {0x08, 11},
                                       {0x10, 255}, {0x20, 255}, {0x40, 255}, {0x80, 255}};
static_assert(std::size(kCauses) == 8);

int32_t cause_of(uint8_t bits) {
  for (const CauseRow& r : kCauses)
    if (bits & r.bit) return r.cause;
  return 255;
}

// Go (0x0C) or step (0x0D), whose stop report comes later.
int start(uint8_t code) {
  Command c(code, 0, 3);
  // The room the deferred reply may fill.
  c.frame().receive_length = trans::kFrameBytes;
  const int r = TransSend(&c.frame());
  // A transport failure goes through the transport's error table, as
  // every other command's does.
  if (r != 0) {
    PushTransError(r);
    return -1;
  }
  Target& t = target();
  ++t.run.go_count;
  t.run.pending = true;
  return 0;
}

int step(uint8_t code) {
  uint32_t pcb = 0, pc = 0;
  if (int r = read_register(8, &pcb)) return r;
  if (int r = read_register(6, &pc)) return r;
  const uint32_t pc24 = ((pcb << 16) & 0xFF0000) + (pc & 0xFFFF);
  if (int r = plant_step_breaks(pc24)) {
    // A step that cannot be planted whole leaves no slot taken.
    cancel_slot_breaks(kStepBreak);
    return r;
  }
  if (int r = start(code)) {
    cancel_slot_breaks(kStepBreak);
    return r;
  }
  return 0;
}

int query(WvdiExecStatus& s) {
  Target& t = target();
  if (t.run.pending) {
    const int ready = TransIsReplyReady();
    if (ready == 0) {
      s.word[emu::status_word::kState] = kStateExecuting;
      return 0;
    }
    std::unique_ptr<TransFrame> f(new TransFrame);  // left uncleared: only what comes is read
    f->receive_length = trans::kFrameBytes;
    const int r = ready == 1 ? TransReceive(f.get()) : ready;
    if (emu::check_reply_bytes(r, f->receive, f->receive_length) != 0) return -1;
  }
  Command c(0x0B, 0, 1);
  if (c.transact() != 0) return -1;
  const uint8_t bits = c.at(1);
  s.word[emu::status_word::kState] = kStateStopped;
  s.word[emu::status_word::kCauseBits] = static_cast<int16_t>(static_cast<int8_t>(bits)) & 0xFFFF;
  s.word[emu::status_word::kCause] = cause_of(bits);
  s.word[20] = static_cast<int32_t>(c.be32_at(2));
  const deb_addr stop{c.be32_at(6) & wvdi::kAddressMask, 0, 0};
  for (int base : {3, 6}) {
    s.word[base] = static_cast<int32_t>(stop.address);
    s.word[base + 1] = stop.is_bit_address;
    s.word[base + 2] = stop.bit_offset;
  }
  t.run.pending = false;
  if (cancel_slot_breaks(kStepBreak) != 0) wvdi::cb::err_clear();
  return 0;
}

}  // namespace

int mon::read_status(WvdiExecStatus* out) {
  Target& t = target();
  if (out && t.run.key == t.run.go_count && !t.run.pending) {
    *out = t.run.cached;
    return 0;
  }
  if (query(t.run.cached) != 0) {
    --t.run.key;
    t.run.pending = false;
    return -1;
  }
  t.run.cached.word[15] = 1;
  t.run.key = t.run.go_count;
  if (out) *out = t.run.cached;
  return 0;
}

extern "C" int32_t WvdiExecGoMCU() {
  if (start(0x0C) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecStepMCU() {
  if (step(0x0D) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecStepOverMCU() {
  if (step(0x0C) != 0) return -1;
  wvdi::set_running(true);
  return 0;
}
extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  if (read_status(out) != 0) return -1;
  if (target().run.cached.word[emu::status_word::kState] == kStateStopped) wvdi::set_running(false);
  return 0;
}
extern "C" int32_t WvdiExecInit() {
  Target& t = target();
  if (t.run.pending) {
    t.run.pending = false;
    TransAbort();
    // The abandoned exchange is ended here, so that the next command does
    // not take its end for its own reply.
    std::unique_ptr<TransFrame> f(new TransFrame);
    f->receive_length = trans::kFrameBytes;
    TransReceive(f.get());
    // The status cached while it ran said executing: the next read asks
    // the monitor how the run ended.
    --t.run.key;
  }
  wvdi::set_running(false);
  return 0;
}
extern "C" int32_t WvdiExecChkStepGo() { return 1; }
extern "C" int32_t WvdiExecChkStepOver() { return 0; }
extern "C" int32_t WvdiExecAbortMCU() { return 0; }
extern "C" void WvdiExecOneMCU() {}
extern "C" int32_t WvdiExecResetMCU(int32_t) { return PushUnsupported(); }
extern "C" void Wvdi16ExecSetMode(int32_t) {}
extern "C" int32_t Wvdi16ExecReadMode() { return 0; }
extern "C" void WvdiExecSetStepRange(int32_t word) { target().run.step_range = word; }
extern "C" int32_t WvdiExecGetStepRange() { return target().run.step_range; }
extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t value) {
  target().run.skip_interrupt = value;
  return 0;
}
