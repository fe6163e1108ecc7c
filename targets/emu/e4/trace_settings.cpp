// The EQ7098 model's trace settings: buffer-full mode, control, event
// mode and buffer-full trace mode travel in one trace-mode command
// (0x60) together with the run mode; the filter has a command of its
// own (0x68). No multi-trace blocks, delays or control modes.
#include "targets/emu/e4/e4.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/transport/monitor_protocol.h"

using namespace emu;
using emu::e4::state;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int32_t kRecording = 2;
inline constexpr int32_t kStopped = 3;

// The members of E4State the trace-mode command carries.
enum class Setting { kBufferFull, kControl, kEventMode, kFullTrace };

int32_t& kept(Setting s) {
  e4::E4State& t = state();
  switch (s) {
    case Setting::kBufferFull: return t.buffer_full_mode;
    case Setting::kControl: return t.trace_control;
    case Setting::kEventMode: return t.trace_event_mode;
    case Setting::kFullTrace: break;
  }
  return t.buffer_full_trace_mode;
}

// A changed setting sent with the others as kept, stored once the
// emulator took it; refused while the program runs.
int change(Setting which, int32_t value) {
  if (target().exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  if (kept(which) == value) return 0;
  const e4::E4State& s = state();
  int32_t v[4] = {s.buffer_full_mode, s.trace_control, s.trace_event_mode, s.buffer_full_trace_mode};
  v[static_cast<int>(which)] = value;
  if (e4::send_trace_mode(v[0], v[1], v[2], v[3]) != 0) return -1;
  kept(which) = value;
  return 0;
}

}  // namespace

int emu::e4::send_trace_mode(int32_t buffer_full, int32_t control, int32_t event_mode, int32_t full_trace) {
  uint8_t b3 = 0x09;
  if (state().run_mode_flag == 0) b3 |= 0x20;
  if (event_mode == 0) b3 |= 0x40;
  if (buffer_full != 1 && full_trace != 1) b3 |= 0x10;
  Command c = plain(0x60, 4);
  c.byte(2, static_cast<uint8_t>(buffer_full * 2 + (control == kRecording ? 1 : 0))).byte(3, b3);
  return c.transact();
}

extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t v) { return change(Setting::kBufferFull, v); }
extern "C" int32_t Wvdi16TrcSetTraceEventMode(int32_t v) { return change(Setting::kEventMode, v); }
extern "C" int32_t Wvdi16TrcSetBufferFullTraceMode(int32_t v) { return change(Setting::kFullTrace, v); }
extern "C" int32_t Wvdi16TrcSetControl(int32_t on) {
  const int32_t v = on == 0 ? kRecording : on == 1 ? kStopped : on;
  if (!target().exec.executing) return change(Setting::kControl, v);
  // While the program runs the recording can only be stopped.
  if (v == state().trace_control) return 0;
  const e4::E4State& s = state();
  const int32_t sent = v == kRecording ? v : kStopped;
  if (e4::send_trace_mode(s.buffer_full_mode, sent, s.trace_event_mode, s.buffer_full_trace_mode) != 0) return -1;
  state().trace_control = v;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = state().buffer_full_mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadTraceEventMode(int32_t* out) {
  if (out) *out = state().trace_event_mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullTraceMode(int32_t* out) {
  if (out) *out = state().buffer_full_trace_mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadControl(int32_t* out) {
  if (out) *out = state().trace_control;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetTraceFilter(const uint32_t* words) {
  const auto* r = reinterpret_cast<const TraceFilterRecord*>(words);
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint8_t flags = static_cast<uint8_t>((r->flag[2] ? 0x80 : 0) | (r->flag[0] ? 1 : 0) | (r->flag[1] ? 2 : 0));
  Command c = e4::command(0x68, 12);
  c.byte(2, flags | 4).address(3, r->start).be32(7, r->end).byte(11, (r->unread & 0xFF) != 0 ? 2 : 0);
  return c.transact();
}

extern "C" void Wvdi16TrcInit() { e4::clear_trace_cache(); }
extern "C" int32_t Wvdi16TrcClear() {
  if (e4::plain(0x61, 2).transact() != 0) return -1;
  e4::clear_trace_cache();
  return 0;
}
extern "C" int32_t Wvdi16TrcReadTrcEffective() { return target().exec.executing ? 0 : 1; }
extern "C" int32_t WvdiTrcGetExtTraceBoard() { return state().external_trace_board ? 1 : 0; }

// No multi-trace blocks, delays or control modes on this model.
extern "C" int32_t Wvdi16TrcSetMode(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16TrcReadMode(int32_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16TrcSetMultiTraceMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcReadMultiTraceMode(int32_t*) { return 0; }
extern "C" int32_t Wvdi16TrcSetMultiTraceSize(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcReadMultiTraceSize(int32_t*) { return 0; }
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcSetTrcDelay(int32_t, int32_t) { return 0; }
extern "C" int32_t Wvdi16TrcSetTrcCtrlMode(int32_t) { return 0; }
