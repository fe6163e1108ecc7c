/*
 * Forwards sequencer levels, latches and status to the target, and turns latch times into text or
 * differences. Functions that alter a setting mark cov_state().seq_changed before they call the
 * target, so the mark stands even if the call fails; seq_restart marks it only on success.
 * Transitions are built in a zeroed record and leave through one helper, so fields that are not
 * assigned go out as 0.
 */
#include "debugger/engine/analysis/sequencer.h"

#include <cstdio>
#include <utility>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/timer/timer_texts.h"

namespace {

inline constexpr uint32_t kErrNoEvent = 1032;
inline constexpr int32_t kCancelEvent = 0, kCancelLevel = 1, kCancelSetting = 3;
inline constexpr uint32_t kOverflowHigh = 0xFFFF;

void changed() { cov_state().seq_changed = 1; }

int send(int level, const seq_set_record& r) {
  return CallWvdi16SeqSet(0, level, reinterpret_cast<const uint32_t*>(&r));
}

}  // namespace

int seq_set_level(int level, int event, int pass_count, int next_level, int trace) {
  changed();
  // Events are numbered from 1 to kSeqEventMax; anything else is refused without asking the
  // target. The kind stays 0 in the zeroed record, which makes it an event transition.
  if (event < 1 || event > kSeqEventMax) return err_push(kErrNoEvent);
  seq_set_record r{};
  r.event = static_cast<uint32_t>(event);
  r.next_level = static_cast<uint32_t>(next_level);
  r.trace = static_cast<uint32_t>(trace);
  r.pass_count = static_cast<uint32_t>(pass_count);
  return send(level, r);
}

int seq_set_timer(int level, uint32_t time, int next_level, int trace) {
  changed();
  seq_set_record r{};
  r.kind = 1;
  r.timer = time;
  r.next_level = static_cast<uint32_t>(next_level);
  r.trace = static_cast<uint32_t>(trace);
  r.pass_count = 1;
  return send(level, r);
}

int seq_read_level(int level, int* count, seq_set_record* transitions) {
  // Off the emulator the level reads as empty: the call succeeds with a count of 0 and transitions
  // is not written.
  if (DebInfoGetDebugType() != kDebugEmulator) {
    *count = 0;
    return 0;
  }
  int32_t n = 0;
  const int32_t r = CallWvdi16SeqRead(level, &n, reinterpret_cast<uint32_t*>(transitions));
  *count = n;
  return r;
}

int seq_cancel_level(int level, int event) {
  changed();
  return CallWvdi16SeqCancel(kCancelEvent, level, event);
}
int seq_cancel_all(int level) {
  changed();
  return CallWvdi16SeqCancel(kCancelLevel, level, 0);
}
int seq_cancel_levels(int level) {
  changed();
  return CallWvdi16SeqCancel(kCancelSetting, level, 0);
}

int seq_set_latch(int latch, int first, int second) {
  changed();
  const uint32_t pair[2] = {static_cast<uint32_t>(first), static_cast<uint32_t>(second)};
  return CallWvdi16SeqSetLatch(latch, pair);
}

int seq_read_latch(int latch, uint32_t* first, uint32_t* second, seq_time* t) {
  uint32_t pair[2] = {};
  // If this read fails, the caller's outputs stay untouched. If only the time read fails, the pair
  // has already been delivered and the error is returned.
  if (int32_t r = CallWvdi16SeqReadLatch(latch, pair); r != 0) return r;
  *first = pair[0];
  *second = pair[1];
  uint32_t time[2] = {};
  const int32_t r = CallWvdi16SeqReadLatchTime(latch, time);
  *t = {time[0], time[1]};
  return r;
}

int seq_cancel_latch(int latch) {
  changed();
  return CallWvdi16SeqCancelLatch(latch);
}

int seq_set_status(int on) {
  changed();
  return CallWvdi16SeqSetStatus(on);
}
int seq_read_status(int32_t* status) { return CallWvdi16SeqReadStatus(status); }

int seq_restart() {
  const int32_t r = CallWvdiEnvSendCommand(3, 6, 0);
  if (r == 0) changed();
  return r;
}

int seq_reset() {
  if (DebInfoGetDebugType() != kDebugEmulator) {
    cov_state().seq_change_state = 0;
    return 0;
  }
  changed();
  const int32_t r = CallWvdi16SeqCancel(kCancelSetting, 0, 0);
  // An answer of 4 does not end the reset, so the latches are still cancelled.
  if (r != 0 && r != 4) return r;
  return CallWvdi16SeqCancelLatch(0);
}

int seq_fmt_latch_time(const seq_time* t, int* overflow, char* dst, int len) {
  if (t->high == kOverflowHigh) {
    *overflow = 1;
    if (len > 0) std::snprintf(dst, static_cast<size_t>(len), "%s", "** overflow **");
    return 0;
  }
  *overflow = 0;
  i64_value v{};
  v.low = t->low;
  v.high = static_cast<int32_t>(t->high);
  return timer_time_format(v, dst, static_cast<size_t>(len > 0 ? len : 0)) > 0 ? 0 : -1;
}

void seq_time_diff(seq_time* a, seq_time* b) {
  // An overflowed counter holds no time: the span to it is unknown too.
  if (a->high == kOverflowHigh || b->high == kOverflowHigh) {
    *a = {kOverflowHigh, 0};
    return;
  }
  const auto wide = [](const seq_time& t) { return (uint64_t{t.high} << 32) | t.low; };
  // The larger value goes first so that the unsigned difference cannot wrap. For a = {0, 5} and b
  // = {1, 2}, the values 5 and 4294967298 are swapped and a becomes {0, 0xFFFFFFFD}. The swap also
  // alters b, which then holds {0, 5}.
  if (wide(*b) > wide(*a)) std::swap(*a, *b);
  const uint64_t d = wide(*a) - wide(*b);
  *a = {static_cast<uint32_t>(d >> 32), static_cast<uint32_t>(d)};
}

int seq_get_changed() { return cov_state().seq_changed; }
void seq_set_changed() { cov_state().seq_changed = 1; }
void seq_clear_changed() { cov_state().seq_changed = 0; }
// This word is separate from seq_changed: the setting functions above leave it alone, and
// seq_reset zeroes it only when the target is not an emulator.
int seq_get_change_state() { return cov_state().seq_change_state; }
void seq_set_change_state(int state) { cov_state().seq_change_state = state; }
