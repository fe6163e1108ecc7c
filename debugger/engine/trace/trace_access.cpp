#include "debugger/engine/trace/trace_access.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrNoData = 4;
inline constexpr uint32_t kErrEventMode = 1034;
inline constexpr uint32_t kErrUnknownMode = 1050;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kBlock328 = 128, kBlockOther = 16;
// Result words of a target search: the end flag, the hit count, the hit.
inline constexpr int kSearchEnded = 0, kSearchHits = 1, kSearchHit = 2, kSearchHitPosition = 3;
inline constexpr int kSearchResultWords = 64;
// A found hit that is not the last one the range can give.
inline constexpr int kFoundMore = 2;
inline constexpr int kLastBlockWord = 31;

TraceState g_trace;

int32_t debug_type() { return DebInfoGetDebugType(); }
bool emulator() { return debug_type() == kDebugEmulator; }
int32_t model() { return CallWvdiEnvGetMonitorID(); }
bool known_model(int32_t m) { return m == kModel320 || m == kModel328 || m == kModel336; }
bool capability() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

int32_t size_exponent() {
  int32_t e = 0;
  return CallWvdi16TrcReadMultiTraceSize(&e) == 0 ? e : 0;
}

int ensure_refreshed() { return g_trace.refreshed ? 0 : trc_refresh(); }

// The index adjustment of a search: one less on a simulator and on the
// three known models.
int32_t search_adjust() { return !emulator() || known_model(model()) ? 1 : 0; }

// Whether the call just made answered that the target does not offer it
// (its newest error); the answer is then taken back.
bool not_offered(int32_t result, int32_t errors_before) {
  return result != 0 && err_drop_not_offered(errors_before, NotOfferedDrop::kNewest) > 0;
}

// A target that does not offer the instruction reader gives its
// instruction frames through the frame reader.
int read_classic(bool instructions, int32_t index, TraceFrame* out) {
  int32_t at = index, count = 1;
  if (instructions) {
    const int32_t before = err_count();
    const int32_t r = CallWvdi16TrcReadInstruction(&at, &count, reinterpret_cast<WvdiTraceInstruction*>(out));
    if (!not_offered(r, before)) return r;
    at = index, count = 1;
  }
  return CallWvdi16TrcRead(&at, &count, reinterpret_cast<WvdiTraceFrame*>(out));
}

// 0 when the target says its trace changed since the last refresh; a
// target without the notice never says so.
bool buffer_changed() {
  const int32_t before = err_count();
  const int32_t flag = CallWvdi16TrcReadTraceDataBufFlag();
  return !not_offered(flag, before) && flag == 0;
}

// A frame of the normal trace by frame number.
int read_frame(bool instructions, int32_t frame, int32_t count, TraceFrame* out) {
  if (count != 1) return err_push(kErrParameter);
  if (emulator() && exec_is_running() && CallWvdi16TrcReadTrcEffective() == 0) return -1;
  if (buffer_changed())
    if (int r = trc_refresh(); r != 0) return r;
  int32_t index = 0;
  if (instructions) {
    index = g_trace.instr_origin + frame - 1;
  } else {
    index = g_trace.data_origin + frame - 1;
    if (emulator() && !known_model(model())) ++index;
  }
  if (emulator() && model() == kModel336 && index < 0) return -1;
  return read_classic(instructions, index, out);
}

int search_frames(bool instructions, WvdiTraceSearch* c, int32_t* out) {
  if (int r = ensure_refreshed(); r != 0) return r;
  if (g_trace.event_mode == kEventModeMulti) return err_push(kErrEventMode);
  if (!g_trace.valid) return kErrNoData;
  const int32_t origin = instructions ? g_trace.instr_origin : g_trace.data_origin;
  const int32_t last = instructions ? g_trace.instr_last : g_trace.data_last;
  const int32_t adjust = search_adjust();
  const int32_t start = c->first_index + origin - adjust, end = c->last_index + origin - adjust;
  if (start < 0 || end < 0 || start > origin + last || end > origin + last || start > end)
    return err_push(kErrParameter);
  c->first_index = start;
  c->last_index = end;
  int32_t result[kSearchResultWords] = {};
  const int32_t r = instructions ? CallWvdi16TrcSearchInstruction(c, result, 1) : CallWvdi16TrcSearch(c, result, 1);
  if (r != 0) return r;
  if (result[kSearchHits] != 1) return kErrNoData;
  *out = result[kSearchHit] - origin + adjust;
  return result[kSearchEnded] == 0 ? kFoundMore : 0;
}

int require_multi() {
  int32_t mode = 0;
  if (!emulator()) return err_push(kErrEventMode);
  if (int r = evt_get_mode(&mode); r != 0) return r;
  return mode == kEventModeMulti ? 0 : err_push(kErrEventMode);
}

int search_multi(bool instructions, WvdiTraceSearch* c, int32_t* out) {
  if (int r = require_multi(); r != 0) return r;
  if (int r = ensure_refreshed(); r != 0) return r;
  if (!g_trace.valid) return kErrNoData;
  const int32_t start = c->first_index, end = c->last_index;
  c->unused0 = start - 1;
  const bool cap = capability();
  if (cap) {
    c->first_index = start - 1;
  } else {
    int32_t block = 0, position = 0;
    trc_multi_position(start, &block, &position);
    c->first_index = block;
    c->unused0 = position;
    c->last_index = end / trc_multi_block_size();
  }
  int32_t result[kSearchResultWords] = {};
  const int32_t r = instructions ? CallWvdi16TrcSearchInstruction(c, result, 1) : CallWvdi16TrcSearch(c, result, 1);
  if (r != 0) return r;
  if (result[kSearchHits] != 1) return kErrNoData;
  *out = cap ? result[kSearchHit] + result[kSearchHitPosition] + 1
             : (result[kSearchHit] - 1) * trc_multi_block_size() + result[kSearchHitPosition];
  return result[kSearchEnded] == 0 ? kFoundMore : 0;
}

int read_multi(bool instructions, int32_t frame, int32_t count, TraceFrame* out) {
  if (int r = require_multi(); r != 0) return r;
  if (count != 1) return err_push(kErrParameter);
  int32_t block = 0, position = 0;
  trc_multi_position(frame, &block, &position);
  auto* f = reinterpret_cast<WvdiTraceFrame*>(out);
  if (instructions && capability()) return CallWvdi16TrcReadMultiInstruction(block, position, f);
  return CallWvdi16TrcReadMulti(&block, &position, f);
}

// The slot of the noted trace settings for the current event mode.
int noted_slot(int32_t* slot) {
  *slot = 0;
  if (!emulator()) return 0;
  const int32_t m = model();
  if (m == kModel320 || m == kModel336) return 0;
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0) return -1;
  // The performance mode keeps no trace set-up of its own: nothing noted.
  *slot = mode == kEventModeMulti ? 1 : mode == kEventModePerformance ? -1 : 0;
  return 0;
}

// The emulator's run mode: 0 and 1 read, 4 (errors cleared) unreadable.
int run_mode_zero(int32_t* zero) {
  int32_t mode = 0;
  if (CallWvdi16EnvReadRunMode(&mode) != 0) {
    err_clear();
    return -1;
  }
  *zero = mode == 0;
  return 0;
}

}  // namespace

TraceState& trc_state() { return g_trace; }

int trc_refresh() {
  TraceState& s = g_trace;
  uint32_t st[kTraceStatusWords] = {};
  int32_t out = 0;
  const int32_t type = debug_type();
  if (type == kDebugSimulator) {
    if (int r = CallWvdi16TrcReadStatus(st, &out); r != 0) return r;
    s.block_count = s.current_block = s.current_offset = s.extended_block = s.shifted_block = s.last_block = 0;
    s.instr_origin = st[kTrcValid] ? static_cast<int32_t>(st[kTrcDataOrigin]) + 1 : 1;
    s.instr_last = st[kTrcValid] ? static_cast<int32_t>(st[kTrcDataLast]) : 0;
    s.data_origin = s.data_last = 0;
  } else if (type == kDebugEmulator) {
    if (int r = evt_get_mode(&s.event_mode); r != 0) return r;
    s.block_count = s.current_block = s.current_offset = s.extended_block = s.shifted_block = s.last_block = 0;
    if (s.event_mode == kEventModeTrace) {
      if (model() == kModel336) {
        if (int r = CallWvdi16TrcReadStatus(st, &out); r != 0) return r;
        s.instr_origin = s.data_origin = static_cast<int32_t>(st[kTrcDataOrigin]);
        s.instr_last = s.data_last = static_cast<int32_t>(st[kTrcDataLast]);
      } else {
        if (int r = CallWvdi16TrcSortStatus(st); r != 0) return r;
        s.instr_origin = static_cast<int32_t>(st[kTrcInstrOrigin]);
        s.instr_last = static_cast<int32_t>(st[kTrcInstrLast]);
        s.data_origin = static_cast<int32_t>(st[kTrcDataOrigin]);
        s.data_last = static_cast<int32_t>(st[kTrcDataLast]);
      }
    } else if (s.event_mode == kEventModeMulti && capability()) {
      const int32_t shifted = trc_multi_block_size() << size_exponent();
      if (int r = CallWvdi16TrcSortStatus(st); r != 0) return r;
      s.instr_origin = s.instr_last = s.data_origin = s.data_last = 0;
      if (st[kTrcValid]) {
        const int64_t frames = static_cast<int64_t>(st[kTrcDataOrigin]) + st[kTrcDataLast] + 1;
        s.block_count = shifted > 0 ? static_cast<int32_t>((frames + shifted - 1) / shifted) : 0;
        s.instr_origin = static_cast<int32_t>(st[kTrcInstrOrigin]);
        s.instr_last = static_cast<int32_t>(st[kTrcInstrLast]);
        s.data_origin = static_cast<int32_t>(st[kTrcDataOrigin]);
        s.data_last = static_cast<int32_t>(st[kTrcDataLast]);
        s.current_block = static_cast<int32_t>(st[kTrcCurrentBlock]);
        s.current_offset = static_cast<int32_t>(st[kTrcCurrentOffset]);
        s.extended_block = static_cast<int32_t>(st[kTrcExtendedBlock]);
        s.shifted_block = static_cast<int32_t>(st[kTrcShiftedBlock]);
        TraceFrame first{};
        int32_t at = (s.block_count - 1) * shifted, count = 1;
        if (int r = CallWvdi16TrcRead(&at, &count, reinterpret_cast<WvdiTraceFrame*>(&first)); r != 0) return r;
        s.last_block = first.word[kLastBlockWord] == 0;
      }
    } else if (s.event_mode == kEventModeMulti) {
      if (int r = CallWvdi16TrcReadStatus(st, &out); r != 0) return r;
      s.block_count = static_cast<int32_t>(st[kTrcDataOrigin]);
      s.instr_origin = s.instr_last = s.data_origin = s.data_last = 0;
    } else {
      return err_push(kErrUnknownMode);
    }
  } else {
    return err_push(kErrEventMode);
  }
  s.valid = static_cast<int32_t>(st[kTrcValid]);
  s.refreshed = 1;
  return 0;
}

int trc_clear() {
  const int32_t r = CallWvdi16TrcClear();
  if (r == 0) g_trace.view_cleared = 1;
  g_trace.refreshed = g_trace.view_redraw = g_trace.view_pos = 0;
  return r;
}

int trc_get_enabled(int32_t* enabled) {
  int32_t v = 0;
  if (int r = CallWvdi16TrcReadControl(&v); r != 0) return r;
  *enabled = v == 2;
  return 0;
}

int trc_set_enabled(int32_t on) {
  const int32_t value = on == 0 ? 1 : 0;
  if (int r = trc_note_control(value); r != 0) return r;
  return CallWvdi16TrcSetControl(value);
}

int trc_get_full_mode(int32_t* mode) { return CallWvdi16TrcReadBufferFullMode(mode); }

int trc_set_full_mode(int32_t mode) {
  if (int r = trc_note_full_mode(mode); r != 0) return r;
  return CallWvdi16TrcSetBufferFullMode(mode);
}

int trc_note_control(int32_t value) {
  int32_t slot = 0;
  if (noted_slot(&slot) != 0) return -1;
  if (slot >= 0) g_trace.noted_control[slot] = value;
  return 0;
}

int trc_note_full_mode(int32_t value) {
  int32_t slot = 0;
  if (noted_slot(&slot) != 0) return -1;
  if (slot >= 0) g_trace.noted_full_mode[slot] = value;
  return 0;
}

int32_t trc_get_delay2() { return g_trace.delay2; }

int trc_init_settings(int32_t) {
  const int32_t type = debug_type();
  if (type == kDebugSimulator) {
    if (int r = trc_set_full_mode(0); r != 0) return r;
    if (int r = trc_note_control(0); r != 0) return r;
    if (int r = CallWvdi16TrcSetControl(0); r != 0) return r;
    g_trace.event_mode = kEventModeTrace;
    return trc_clear();
  }
  if (type != kDebugEmulator) return 0;
  // The target's trace start takes no arguments.
  CallWvdi16TrcInit();
  int32_t kept = 0;
  if (int r = evt_get_mode(&kept); r != 0) return r;
  for (int32_t mode : {kEventModeTrace, kEventModeMulti, kEventModePerformance}) {
    if (int r = evt_set_mode(mode); r != 0) return r;
    if (int r = trc_set_full_mode(0); r != 0) return r;
    if (int r = trc_note_control(0); r != 0) return r;
    if (int r = CallWvdi16TrcSetControl(0); r != 0) return r;
  }
  if (int r = evt_set_mode(kept); r != 0) return r;
  return trc_clear();
}

int trc_instr_range(int32_t* first, int32_t* last) {
  if (int r = ensure_refreshed(); r != 0) return r;
  if (g_trace.event_mode == kEventModeMulti) return err_push(kErrEventMode);
  *first = g_trace.valid ? 1 - g_trace.instr_origin : 1;
  *last = g_trace.valid ? g_trace.instr_last : 0;
  return 0;
}

int trc_data_range(int32_t* first, int32_t* last) {
  if (int r = ensure_refreshed(); r != 0) return r;
  if (g_trace.event_mode == kEventModeMulti) return err_push(kErrEventMode);
  *first = g_trace.valid ? 1 - g_trace.data_origin : 1;
  *last = g_trace.valid ? g_trace.data_last : 0;
  return 0;
}

int trc_read_instr(int32_t frame, int32_t count, TraceFrame* out) {
  if (g_trace.event_mode != kEventModeTrace) return err_push(kErrEventMode);
  return read_frame(true, frame, count, out);
}

int trc_read_data(int32_t frame, int32_t count, TraceFrame* out) {
  if (int r = evt_require_mode(kEventModeTrace); r != 0) return r;
  return read_frame(false, frame, count, out);
}

int trc_search_instr(WvdiTraceSearch* condition, int32_t* out) { return search_frames(true, condition, out); }
int trc_search_data(WvdiTraceSearch* condition, int32_t* out) { return search_frames(false, condition, out); }

int32_t trc_multi_block_size() { return emulator() && model() == kModel328 ? kBlock328 : kBlockOther; }
int32_t trc_multi_shifted_block_size() {
  return capability() ? trc_multi_block_size() << size_exponent() : trc_multi_block_size();
}

// Without the capability bit the position runs from 1 to the block size
// of the model, as the block numbers do, on model 328 as on the others.
void trc_multi_position(int32_t frame, int32_t* block, int32_t* position) {
  if (capability()) {
    const int32_t shifted = trc_multi_shifted_block_size();
    *block = static_cast<int16_t>((frame - 1) / shifted + 1);
    *position = static_cast<int16_t>((frame - 1) % shifted);
    return;
  }
  const int32_t size = trc_multi_block_size();
  *block = static_cast<int16_t>((frame - 1) / size + 1);
  *position = static_cast<int16_t>((frame - 1) % size + 1);
}

int trc_multi_range(int32_t* first, int32_t* last) {
  if (int r = require_multi(); r != 0) return r;
  if (int r = ensure_refreshed(); r != 0) return r;
  *first = 1;
  if (!g_trace.valid) {
    *last = 0;
  } else if (!capability()) {
    *last = g_trace.block_count * trc_multi_block_size();
  } else {
    *last = g_trace.extended_block && g_trace.last_block ? g_trace.block_count * trc_multi_shifted_block_size()
                                                         : g_trace.data_origin;
  }
  return 0;
}

int trc_read_multi(int32_t frame, int32_t count, TraceFrame* out) { return read_multi(false, frame, count, out); }
int trc_read_multi_instr(int32_t frame, int32_t count, TraceFrame* out) { return read_multi(true, frame, count, out); }
int trc_search_multi(WvdiTraceSearch* condition, int32_t* out) { return search_multi(false, condition, out); }
int trc_search_multi_instr(WvdiTraceSearch* condition, int32_t* out) { return search_multi(true, condition, out); }

int32_t trc_multi_block_first(int32_t block) {
  if (capability())
    return (block + g_trace.block_count - g_trace.current_block - 1) * trc_multi_shifted_block_size() + 1;
  return (block - 1) * trc_multi_block_size() + 1;
}

int32_t trc_multi_frame_block(int32_t frame) {
  if (capability())
    return (frame - 1) / trc_multi_shifted_block_size() + g_trace.current_block + (g_trace.shifted_block ? 0 : 1) -
           g_trace.block_count;
  return (frame - 1) / trc_multi_block_size() + 1;
}

int trc_available() {
  const int32_t type = debug_type();
  if (type == kDebugSimulator) return 1;
  if (type != kDebugEmulator) return kErrNoData;
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0 || mode != kEventModeTrace) return kErrNoData;
  if (model() == kModel336) return 1;
  int32_t zero = 0;
  return run_mode_zero(&zero) != 0 ? kErrNoData : zero;
}

int trc_kind_available(int32_t kind) {
  const int32_t type = debug_type();
  if (type == kDebugSimulator) return kind == 1 || kind == 2;
  if (type != kDebugEmulator) return 0;
  int32_t mode = 0;
  if (evt_get_mode(&mode) != 0 || mode != kEventModeTrace) return 0;
  if (model() == kModel336) return kind >= 0 && kind <= 2;
  int32_t zero = 0;
  if (run_mode_zero(&zero) != 0) return 0;
  return zero ? kind >= 0 && kind <= 2 : kind == 0;
}

int trc_multi_available() {
  int32_t mode = 0;
  return emulator() && evt_get_mode(&mode) == 0 && mode == kEventModeMulti ? 0 : kErrNoData;
}

int trc_multi_instr_available(int32_t flag) {
  int32_t mode = 0;
  if (!emulator() || evt_get_mode(&mode) != 0 || mode != kEventModeMulti) return 0;
  return capability() || flag == 0;
}

int trc_has_time_stamp() { return CallWvdiTrcGetExtTraceBoard(); }

int32_t trc_view_cleared_get() { return g_trace.view_cleared; }
void trc_view_cleared_reset() { g_trace.view_cleared = 0; }
void trc_view_cleared_set() { g_trace.view_cleared = 1; }
int32_t trc_view_redraw_get() { return g_trace.view_redraw; }
void trc_view_redraw_clear() { g_trace.view_redraw = 0; }
void trc_view_redraw_set() { g_trace.view_redraw = 1; }
int32_t trc_view_pos_get() { return g_trace.view_pos; }
void trc_view_pos_set(int32_t value) { g_trace.view_pos = value; }
