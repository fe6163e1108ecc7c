// The trace of this firmware: one trace control command (0x70) carries
// every trace mode at once, with a pair of values for event mode 1 and
// the other modes; frames of 10 bytes are read (0x75, 0x74, 0xC1) and
// searched window by window (0x76, 0xC2).
#include <algorithm>
#include <cstring>

#include "targets/emu/e1/e1.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int kFrameBytes = 10;
inline constexpr int kRecordWords = 39;
inline constexpr int kInstructionWords = 20;
inline constexpr int kWindow = 32;
inline constexpr int kMaxHits = 64;
inline constexpr uint8_t kSingleFrame = 128;
inline constexpr uint8_t kNotRepliedCode = 19;
inline constexpr int32_t kTraceOn = 2;
inline constexpr int32_t kTraceOff = 3;

struct TraceControl {
  int32_t control[2] = {kTraceOn, kTraceOn};  // [0] other modes, [1] event mode 1
  int32_t start[2] = {kTraceOn, kTraceOn};
  int32_t buffer_full[2] = {-1, -1};
  int32_t event_flag = 0;
  int32_t break_mode = 1;
};
constinit TraceControl g_trace{};

enum Kind { kEventFlag, kBreakMode, kBufferFull, kControl, kStart };

int pair() { return target().units.event_mode == 1 ? 1 : 0; }
bool executing() { return target().exec.executing; }

struct Frame {
  uint32_t address;
  uint16_t data;
  uint16_t status;
  uint8_t a, b;
};

Frame frame_at(const Command& c, int offset) {
  return {c.be32_at(offset) & wvdi::kAddressMask, c.be16_at(offset + 4), c.be16_at(offset + 6), c.at(offset + 8),
          c.at(offset + 9)};
}

void put_common(uint32_t* w, const Frame& f) {
  w[0] = f.address;
  w[1] = w[2] = 0;
  w[4] = f.data;
  w[8] = (f.status >> 8) & 0x7C;
  reinterpret_cast<uint8_t*>(&w[10])[0] = f.a;
  w[15] = (f.status >> 8) & 3;
  w[16] = f.status & 0xF;
}

void decode_frame(const Frame& f, uint32_t* w) {
  put_common(w, f);
  w[9] = (f.status & 0x2000) ? (f.status >> 4) & 0xF : 8;
  w[13] = 1;
  w[14] = 0;
  w[17] = (f.status >> 12) & 1;
  w[19] = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(f.b)));
  w[18] = (f.b & 7u) + 1;
}

int send_control(int kind, int32_t value) {
  TraceControl t = g_trace;
  const int p = pair();
  switch (kind) {
    case kEventFlag: t.event_flag = value; break;
    case kBreakMode: t.break_mode = value; break;
    case kBufferFull: t.buffer_full[p] = value; break;
    case kControl: t.control[p] = value; break;
    default: t.start[p] = value; break;
  }
  const int32_t control = t.control[p];
  uint8_t run = 0;
  if (executing()) run = control != kTraceOff ? 1 : 0;
  else run = static_cast<uint8_t>(control == kTraceOff ? 2 : t.event_flag);
  const int32_t full = t.buffer_full[p];
  int bit = 0;
  if (target().units.event_mode == 1) bit = full == 1;
  else bit = full == 1 ? 1 : (t.break_mode & 1);
  const uint8_t flags = full == -1 ? 0xFF : static_cast<uint8_t>((full & 0xFF) | 2 | 4 * bit);
  Command c = e1::command(0x70, 6);
  c.byte(1, run).byte(2, flags).byte(3, t.start[p] == kTraceOn ? 1 : 0)
      .byte(4, static_cast<uint8_t>(target().cpu.dynamic_bus));
  if (c.transact() != 0) return -1;
  g_trace = t;
  return 0;
}

int set_kind(int kind, int32_t value, int32_t stored) {
  if (value == stored) return 0;
  return send_control(kind, value);
}

}  // namespace

int emu::e1::trace_control(int kind, int32_t value) { return send_control(kind, value); }
bool emu::e1::start_control_on() { return g_trace.start[pair()] == kTraceOn; }
int emu::e1::trace_resume(bool resume, bool start_flag) {
  Command c = e1::command(0x45, 3);
  c.byte(1, resume ? 1 : 0).byte(2, start_flag ? 1 : 0);
  return c.transact();
}
int emu::e1::clear_trace() { return e1::send(0x72); }

extern "C" int32_t Wvdi16TrcSetControl(int32_t value) {
  const int32_t v = value == 0 ? kTraceOn : value == 1 ? kTraceOff : value;
  if (v == g_trace.control[pair()]) return 0;
  if (!executing()) return send_control(kControl, v);
  if (v == kTraceOn) {
    const bool s = e1::start_control_on();
    if (e1::trace_resume(false, s) != 0 || send_control(kControl, v) != 0) return -1;
    return e1::trace_resume(true, s);
  }
  // Off while running: the run byte of trace off, then the suspend.
  if (send_control(kControl, kTraceOff) != 0) return -1;
  if (e1::trace_resume(false, false) != 0) return -1;
  g_trace.control[pair()] = v;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadControl(int32_t* out) {
  if (out) *out = g_trace.control[pair()];
  return 0;
}
extern "C" int32_t Wvdi16TrcSetStartControl(int32_t value) { return set_kind(kStart, value, g_trace.start[pair()]); }
extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t value) {
  if (value == g_trace.buffer_full[pair()]) return 0;
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  return send_control(kBufferFull, value);
}
extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = g_trace.buffer_full[pair()];
  return 0;
}
extern "C" int32_t Wvdi16EvtSetBreakMode(int32_t mode) { return set_kind(kBreakMode, mode, g_trace.break_mode); }
extern "C" int32_t Wvdi16EvtReadBreakMode(int32_t* out) {
  if (out) *out = g_trace.break_mode;
  return 0;
}
extern "C" int32_t Wvdi16TrcClear() { return e1::clear_trace(); }
extern "C" int32_t Wvdi16TrcSetMode(int32_t) { return PushUnsupported(); }
extern "C" int32_t Wvdi16TrcReadMode(int32_t*) { return PushUnsupported(); }

// ---- Frames ---------------------------------------------------------------------

extern "C" int32_t Wvdi16TrcRead(int32_t* first, int32_t* count, WvdiTraceFrame* records) {
  if (!first || !count || !records || *count < 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x75, 7);
  c.be32(1, static_cast<uint32_t>(*first)).be16(5, static_cast<uint16_t>(*count));
  if (c.transact() != 0) return -1;
  const int n = std::min(*count, c.received_from(1) / kFrameBytes);
  for (int i = 0; i < n; ++i) {
    uint32_t w[kRecordWords] = {};
    std::memcpy(w, &records[i], sizeof w);
    decode_frame(frame_at(c, 1 + kFrameBytes * i), w);
    std::memcpy(&records[i], w, sizeof w);
  }
  *count = n;
  return 0;
}

extern "C" int32_t Wvdi16TrcReadStatus(uint32_t* record, int32_t* count) {
  Command c = e1::command(0x73, 1);
  if (c.transact() != 0) return -1;
  const uint8_t s = c.at(1);
  if (record) {
    record[1] = s & 1;
    record[0] = (s >> 1) & 1;
    record[7] = (s & 1) ? c.be16_at(2) : 0;
    record[8] = (s & 1) ? c.be16_at(4) : 0;
  }
  if (count) *count = 1;
  return 0;
}

extern "C" int32_t Wvdi16TrcSortStatus(uint32_t* record) {
  Command c = e1::command(0xC0, 1);
  if (c.transact() != 0) return -1;
  if (record) {
    const uint8_t s = c.at(1);
    record[1] = s & 1;
    record[0] = (s >> 1) & 1;
    for (int i = 0; i < 4; ++i) record[7 + i] = c.be16_at(2 + 2 * i);
  }
  return 0;
}

extern "C" int32_t Wvdi16TrcReadMulti(int32_t* block, int32_t* count, WvdiTraceFrame* record) {
  if (!block || !count) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0x74, 5);
  c.be16(1, static_cast<uint16_t>(*block)).be16(3, static_cast<uint16_t>(*count));
  const int r = c.exchange();
  int frames = 0;
  if (r == 0 && c.at(0) != 0 && c.at(1) == kNotRepliedCode) {
    frames = *count - 1;
  } else {
    if (CheckReply(r, c.frame().receive, c.frame().receive_length) != 0) return -1;
    frames = c.at(1);
  }
  *count = frames;
  if (record) {
    uint32_t w[kRecordWords] = {};
    std::memcpy(w, record, sizeof w);
    decode_frame(frame_at(c, 2), w);
    w[3] = 1;
    std::memcpy(record, w, sizeof w);
  }
  return 0;
}

extern "C" int32_t Wvdi16TrcReadInstruction(int32_t* frame, int32_t* count, WvdiTraceInstruction* record) {
  if (!frame || !count || !record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = e1::command(0xC1, 7);
  c.be32(1, static_cast<uint32_t>(*frame + 1)).be16(5, static_cast<uint16_t>(*count));
  if (c.transact() != 0) return -1;
  const int n = std::min<int>(c.be16_at(1), c.received_from(3) / kFrameBytes);
  uint32_t w[kInstructionWords] = {};
  std::memcpy(w, record, sizeof w);
  if (n > 0) {
    const Frame first = frame_at(c, 3);
    put_common(w, first);
    w[9] = (first.status >> 4) & 0xF;
    w[19] = first.b;
    w[18] = (first.b & 7u) + 1;
    w[3] = 1;
    if (first.status & 0x8000) {
      uint8_t bytes[8] = {};
      int got = 0;
      auto add = [&](uint8_t b) {
        // Bytes beyond the record's eight are dropped.
        if (got < 8) bytes[got] = b;
        ++got;
      };
      for (int i = 0; i < n; ++i) {
        const Frame f = frame_at(c, 3 + kFrameBytes * i);
        if (i > 0 && (f.status & 0x8000)) break;
        switch ((f.status >> 8) & 3) {
          case 0: add(static_cast<uint8_t>(f.data)); add(static_cast<uint8_t>(f.data >> 8)); break;
          case 1: add(static_cast<uint8_t>(f.data >> 8)); break;
          case 2: add(static_cast<uint8_t>(f.data)); break;
          default: break;
        }
        if (f.status & 0x0800) break;
      }
      std::memcpy(&w[5], bytes, 8);
      w[7] = static_cast<uint32_t>(std::min(got, 8));
      w[14] = 1;
    } else {
      w[14] = 0;
      if (((first.status >> 4) & 0xF) < 12) w[8] = 32;
    }
    if (w[8] == 32) w[18] = 255;
  }
  std::memcpy(record, w, sizeof w);
  *count = n;
  return 0;
}

namespace {

// The window search of 0x76 (frames) or 0xC2 (instructions).
int search(uint8_t code, const WvdiTraceSearch* condition, int32_t* result, int32_t maximum) {
  if (!condition || !result) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto* w = reinterpret_cast<const uint32_t*>(condition);
  const bool instructions = code == 0xC2;
  std::fill(result, result + kMaxHits, 0);
  const int32_t cap = std::clamp(maximum, 0, instructions ? kMaxHits - 2 : kMaxHits - 2);
  const uint32_t start = w[0], end = w[2];
  const uint8_t condition_byte = reinterpret_cast<const uint8_t*>(&w[13])[2];
  auto window = [&](uint32_t from, uint32_t to, bool first_window, bool single, int32_t* found, bool* more) {
    Command c = e1::command(code, 26);
    c.be32(1, from)
        .be32(5, instructions ? 0 : (first_window ? w[1] : 1))
        .be32(9, to)
        .be32(13, w[3] & wvdi::kAddressMask)
        .be32(17, w[6])
        .be16(21, static_cast<uint16_t>(w[8]))
        .be16(23, static_cast<uint16_t>(w[11]))
        .byte(25, single ? kSingleFrame : condition_byte);
    if (c.transact() != 0) return -1;
    const int h = std::min<int>({c.at(1), cap, c.received_from(3) / 8});
    *more = c.at(2) != 0;
    for (int i = 0; i < h; ++i) {
      const uint32_t number = c.be32_at(3 + 8 * i);
      result[2 + i] = static_cast<int32_t>(instructions ? number & 0xFFFF : number);
    }
    *found = h;
    return 0;
  };
  int32_t found = 0;
  bool more = true;
  if (w[14] == 1) {
    if (window(start, 1, true, true, &found, &more) != 0) return -1;
    result[1] = found;
    return 0;
  }
  // Windows counted so that one ending at the last frame number neither
  // wraps to frame 0 nor searches on.
  bool past_end = false;
  bool first_window = true;
  for (uint32_t from = start; from <= end && !past_end;) {
    const uint32_t to = end - from < kWindow ? end : from + kWindow;
    if (window(from, to, first_window, false, &found, &more) != 0) return -1;
    first_window = false;
    if (found > 0) {
      result[1] = found;
      return 0;
    }
    past_end = to == end;
    if (!past_end) from = to + 1;
    if (wvdi::cb::progress_check_abort() != 0) break;
  }
  result[0] = !more && past_end ? 1 : 0;
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16TrcSearch(const WvdiTraceSearch* condition, int32_t* result, int32_t maximum) {
  return search(0x76, condition, result, maximum);
}
extern "C" int32_t Wvdi16TrcSearchInstruction(const WvdiTraceSearch* condition, int32_t* values, int32_t maximum) {
  return search(0xC2, condition, values, maximum);
}
