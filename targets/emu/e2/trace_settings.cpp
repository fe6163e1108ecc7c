// The trace's recording settings: control, buffer-full behaviour,
// multi-trace blocks, delays and filters, kept by the host and sent as
// the one trace control command. Nothing is sent in performance mode,
// where the same command switches the measurement.
#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int32_t kRecording = 2;
inline constexpr int32_t kStopped = 3;
inline constexpr int kPerformanceMode = 2;

TraceSettings& settings() { return analysis().trace; }
bool performance_mode() { return analysis().event_mode == kPerformanceMode; }

int send_control(const TraceSettings& s) {
  uint8_t b2 = static_cast<uint8_t>((s.buffer_full != 0 ? 2 : 0) | (s.control == kRecording ? 1 : 0));
  uint8_t b3 = s.buffer_full_trace == 1 ? 1 : 0;
  if (fpga()) {
    if (s.event_mode != 0 && s.multi != 1) b3 |= 2;
    if (s.multi == 1) b3 |= 4;
    b3 = static_cast<uint8_t>(b3 + s.multi_size * 16);
  } else if (s.event_mode != 0) {
    b3 |= 2;
  }
  Command c(0x60, 0x00, 4);
  c.byte(2, b2).byte(3, b3);
  return c.transact();
}

// Settings may change while the program runs only while the trace is
// not recording.
bool refused_while_running() {
  if (!target().exec.executing || target().units.trace_effective) return false;
  wvdi::cb::err_push(kErrWhileRunning);
  return true;
}

// A setting of the control command: member is kept before the command
// (early) or after it succeeded.
int change(int32_t TraceSettings::*member, int32_t value, bool shortcut, bool early) {
  TraceSettings& s = settings();
  if (performance_mode() || (shortcut && s.*member == value)) return 0;
  if (refused_while_running()) return -1;
  if (early) s.*member = value;
  TraceSettings next = s;
  next.*member = value;
  if (send_control(next) != 0) return -1;
  s.*member = value;
  return 0;
}

}  // namespace

int emu::e2::trace_send_control() { return send_control(settings()); }

int emu::e2::trace_set_multi_mode(int32_t on) { return change(&TraceSettings::multi, on, false, false); }

int emu::e2::trace_set_filter(int32_t number, int32_t a, int32_t b, int32_t c, int32_t d, uint32_t start, uint32_t end) {
  TraceSettings& s = settings();
  if (c != s.filter && trace_clear() != 0) return -1;
  s.filter = c;
  Command cmd(0x68, 0x40, 13);
  cmd.byte(2, static_cast<uint8_t>((c ? 1 : 0) | (d ? 2 : 0))).byte(3, static_cast<uint8_t>(number));
  const uint32_t sent_end = profile().trace_filter_end_complemented ? ~end & wvdi::kAddressMask : end;
  cmd.byte(4, static_cast<uint8_t>((a ? 1 : 0) | (b ? 2 : 0))).be32(5, start).be32(9, sent_end);
  return cmd.transact();
}

int emu::e2::trace_clear() {
  if (MonSendShortCommand(0x261, 0, 0) != 0) return -1;
  if (settings().control == kRecording && target().exec.executing) trace_reset_cache();
  return 0;
}

extern "C" int32_t Wvdi16TrcSetTraceFilter(const uint32_t* words) {
  const auto* r = reinterpret_cast<const TraceFilterRecord*>(words);
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  return trace_set_filter(r->number, r->flag[0], r->flag[1], r->flag[2], r->flag[3], r->start.address, r->end);
}

extern "C" int32_t Wvdi16TrcSetControl(int32_t on) {
  const int32_t v = on == 0 ? kRecording : on == 1 ? kStopped : on;
  TraceSettings& s = settings();
  if (v == s.control || performance_mode()) return 0;
  const bool as_asked = !target().exec.executing || target().units.trace_effective || v == kRecording;
  TraceSettings next = s;
  next.control = as_asked ? v : kStopped;
  s.control = v;
  return send_control(next);
}

extern "C" int32_t Wvdi16TrcReadControl(int32_t* out) {
  if (out) *out = settings().control;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetStartControl(int32_t v) {
  TraceSettings& s = settings();
  if (performance_mode() || v == s.start_control) return 0;
  s.start_control = v;
  return send_control(s);
}

extern "C" int32_t Wvdi16TrcClear() { return trace_clear(); }

extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t v) { return change(&TraceSettings::buffer_full, v, true, true); }
extern "C" int32_t Wvdi16TrcSetTraceEventMode(int32_t v) { return change(&TraceSettings::event_mode, v, true, false); }
extern "C" int32_t Wvdi16TrcSetBufferFullTraceMode(int32_t v) {
  return change(&TraceSettings::buffer_full_trace, v, true, false);
}
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t v) { return trace_set_multi_mode(v); }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t v) { return change(&TraceSettings::multi_size, v, true, false); }

extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = settings().buffer_full;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadTraceEventMode(int32_t* out) {
  if (out) *out = settings().event_mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullTraceMode(int32_t* out) {
  if (out) *out = settings().buffer_full_trace;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t* out) {
  if (out) *out = settings().multi;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t* out) {
  if (out) *out = settings().multi_size;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t v) {
  if (performance_mode()) return 0;
  Command c(0x64, 0x00, 3);
  c.byte(2, static_cast<uint8_t>(v));
  if (c.transact() != 0) return -1;
  if (settings().control_mode == 0) trace_reset_cache();
  settings().control_mode = v;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t data, int32_t value) {
  if (performance_mode()) return 0;
  TraceSettings& s = settings();
  (data != 0 ? s.delay_data : analysis().event_mode == 1 ? s.delay_multi : s.delay_normal) = value;
  Command c(0x65, 0x00, 7);
  c.byte(2, data != 0 ? 0x10 : 0).be32(3, static_cast<uint32_t>(value));
  return c.transact();
}

extern "C" int32_t Wvdi16TrcReadTrcEffective() { return target().units.trace_effective; }
extern "C" int32_t Wvdi16TrcSetMode(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16TrcReadMode(int32_t*) { return PushUnsupported(); }
