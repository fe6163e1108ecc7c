// Execution control as the debugger's execution thread drives it: a
// start, then one step per WvdiExecOneMCU and a status read after each;
// the counters; and the break list.
#include <cstddef>
#include <cstring>
#include <new>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

// Causes of the status record.
inline constexpr int32_t kCauseAborted = 1, kCauseAccess = 2, kCauseCodeEvent = 5, kCauseDataEvent = 7,
                         kCauseTraceFull = 8, kCauseStopped = 11, kCauseRefusedPrefix = 17;
// Access kinds of the status record.
inline constexpr int32_t kAccessRead = 1, kAccessWrite = 2, kAccessFetch = 4;
inline constexpr int kStatusSlotWord = 13, kStatusBreakNumberWord = 14;

void set_event_words(WvdiExecStatus& s, int32_t slot) {
  s.word[kStatusSlotWord] = slot;
  s.word[kStatusBreakNumberWord] = static_cast<int32_t>(static_cast<uint32_t>(s.word[kStatusBreakNumberWord]) & 0xFFFF0000u);
}

void fill_status(Target& t) {
  WvdiExecStatus& s = t.status;
  int32_t state = 0;
  const int32_t r = query_run_state(t, &state);
  s.word[kExecStateWord] = state;
  s.word[kExecProgramAddressWord] = static_cast<int32_t>(full_pc(t));
  switch (r) {
    case kStopNone: s.word[kExecCauseWord] = kCauseStopped; break;
    case kStopCodeEvent:
      s.word[kExecCauseWord] = kCauseCodeEvent;
      set_event_words(s, t.event.state == kStopCodeEvent ? t.event.hit : -1);
      s.word[kExecStopAddressWord] = static_cast<int32_t>(full_pc(t));
      s.word[kExecCauseDetailWord] = kAccessFetch;
      break;
    case kStopDataRead:
    case kStopDataWrite: {
      s.word[kExecCauseWord] = kCauseDataEvent;
      const bool data = t.event.state == kStopDataRead || t.event.state == kStopDataWrite;
      set_event_words(s, data ? t.event.hit : -1);
      s.word[kExecCauseDetailWord] = r == kStopDataRead ? kAccessRead : kAccessWrite;
      if (data) std::memcpy(&s.word[kExecStopAddressWord], &t.event.address, sizeof(deb_addr));
      break;
    }
    case kStopAborted: s.word[kExecCauseWord] = kCauseAborted; break;
    case kStopRefusedPrefix: s.word[kExecCauseWord] = kCauseRefusedPrefix; break;
    case kStopFetch:
    case kStopRead:
    case kStopWrite:
      s.word[kExecCauseWord] = kCauseAccess;
      s.word[kExecStopAddressWord] = static_cast<int32_t>(t.run.fault_address);
      s.word[kExecCauseDetailWord] = r == kStopFetch ? kAccessFetch : r == kStopRead ? kAccessRead : kAccessWrite;
      break;
    case kStopTraceFull: s.word[kExecCauseWord] = kCauseTraceFull; break;
    default: wvdi::cb::err_push(static_cast<uint32_t>(r) & 0xFFFF); break;
  }
}

void start_execution(Target& t) {
  clear_event_state(t);
  t.executing = true;
  wvdi::set_running(true);
}

}  // namespace

extern "C" int32_t WvdiExecGoMCU() {
  Target& t = target();
  start_execution(t);
  start_run(t);
  return 0;
}
extern "C" int32_t WvdiExecStepMCU() {
  Target& t = target();
  start_execution(t);
  start_step(t, false);
  return 0;
}
extern "C" int32_t WvdiExecStepOverMCU() {
  Target& t = target();
  start_execution(t);
  start_step(t, true);
  return 0;
}
extern "C" void WvdiExecOneMCU() { exec_one(target()); }
extern "C" int32_t WvdiExecAbortMCU() {
  abort_run(target());
  return 0;
}
extern "C" int32_t WvdiExecInit() {
  Target& t = target();
  abort_run(t);
  t.executing = false;
  wvdi::set_running(false);
  return 0;
}
extern "C" int32_t WvdiExecChkStepGo() { return 0; }
extern "C" int32_t WvdiExecChkStepOver() { return 1; }
namespace {
[[gnu::noinline]] int32_t read_status_long_way(Target& t, WvdiExecStatus* out) {
  fill_status(t);
  if (t.status.word[kExecStateWord] == kStateStopped) [[unlikely]] {
    t.executing = false;
    wvdi::set_running(false);
  }
  if (out) *out = t.status;
  return 0;
}
[[gnu::noinline, gnu::cold]] int32_t read_status_first(WvdiExecStatus* out) {
  return read_status_long_way(make_target(), out);
}
}  // namespace

// The usual answer between the steps of a go first, without a call: running,
// no stop, no low-power state, no abort. Every other way is a tail call,
// so that the usual one keeps no frame.
extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  if (!made_target) [[unlikely]]
    return read_status_first(out);
  Target& t = *made_target;
  const RunControl& run = t.run;
  static_assert(kRunGo == 0 && kStopNone == 0 && offsetof(RunControl, low_power) == 3 &&
                offsetof(RunControl, stop) == 4 && sizeof(run.stop) == 4);
  uint64_t go_word;
  std::memcpy(&go_word, &run, sizeof go_word);
  if (go_word == 0) [[likely]] {
    WvdiExecStatus& s = t.status;
    s.word[kExecStateWord] = kStateRunning;
    s.word[kExecProgramAddressWord] = static_cast<int32_t>(full_pc(t));
    s.word[kExecCauseWord] = kCauseStopped;
    if (out) *out = s;
    return 0;
  }
  return read_status_long_way(t, out);
}
extern "C" int32_t WvdiExecResetMCU(int32_t kind) {
  if (kind != 0) return wvdi::not_available();
  reset_mcu(target());
  return 0;
}
extern "C" void WvdiExecSetStepRange(int32_t value) { target().step_range = value; }
extern "C" int32_t WvdiExecGetStepRange() { return target().step_range; }
extern "C" int32_t Wvdi16ExecReadMode() { return 0; }
extern "C" void Wvdi16ExecSetMode(int32_t) {}
extern "C" void WvdiOtherSetAbortFlag() { abort_run(target()); }
extern "C" void WvdiOtherClearAbortFlag() { target().run.abort = false; }

// The counters go into words 9-18 of the timer record.
namespace {
int32_t read_counters(WvdiTimerRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Target& t = target();
  for (int i = 0; i < kCounterCount; ++i) record->word[9 + i] = t.counter[i];
  record->word[1] = record->word[2] = 1;
  return 0;
}
}  // namespace
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_counters(record); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_counters(record); }
extern "C" int32_t WvdiEnvClearTimer() {
  clear_counters(target());
  return 0;
}
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) { return 0; }
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* out) {
  if (out) *out = 0;
  return 0;
}

// The break list: nodes in the order set, each with a copy of the
// debugger's record.
namespace {

inline constexpr int kSlotWord = 1, kAddressWord = 4, kPassWord = 18, kSecondWord = 19, kHitsWord = 20;

int32_t append_break(const DebBreakRecord* record, int32_t key) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  auto* node = new (std::nothrow) BreakNode{key, {}, nullptr};
  if (!node) return wvdi::cb::err_push(wvdi::kErrNoMemory);
  static_assert(sizeof(DebBreakRecord) <= sizeof(node->word));
  std::memcpy(node->word, record, sizeof(DebBreakRecord));
  node->word[0] = 1;
  Target& t = target();
  BreakNode** link = &t.breaks;
  while (*link) link = &(*link)->next;
  *link = node;
  plain_access_may_change(t);
  return 0;
}

uint32_t record_word(const DebBreakRecord* record, int i) {
  uint32_t w;
  std::memcpy(&w, reinterpret_cast<const uint8_t*>(record) + 4 * i, 4);
  return w;
}

int32_t cancel_break(const DebBreakRecord* record, int32_t one, int32_t key) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t slot = record_word(record, kSlotWord);
  const uint32_t address = record->address.address;
  for (BreakNode** link = &target().breaks; *link;) {
    BreakNode* n = *link;
    const bool match = n->key == key && n->word[kSlotWord] == slot && (one != 1 || n->word[kAddressWord] == address);
    if (!match) {
      link = &n->next;
      continue;
    }
    *link = n->next;
    delete n;
    plain_access_may_change(target());
    if (one == 1) break;
  }
  return 0;
}

int32_t hit_count(const DebBreakRecord* record, DebHitCountRecord* out, int32_t key) {
  if (!record) return 0;
  for (const BreakNode* n = target().breaks; n; n = n->next) {
    if (n->key != key || n->word[kSlotWord] != 0 || n->word[kAddressWord] != record->address.address) continue;
    if (out) *out = {n->word[kPassWord], n->word[kSecondWord], n->word[kHitsWord]};
    return 1;
  }
  return 0;
}

}  // namespace

extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord* record) { return append_break(record, kSoftBreak); }
extern "C" int32_t WvdiBrkSetData(const DebBreakRecord* record) { return append_break(record, kDataBreak); }
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord* record, int32_t one) {
  return cancel_break(record, one, kSoftBreak);
}
extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord* record, int32_t one) {
  return cancel_break(record, one, kDataBreak);
}
extern "C" int32_t WvdiBrkGetHitCountOfSoftBreak(const DebBreakRecord* record, DebHitCountRecord* out) {
  return hit_count(record, out, kSoftBreak);
}
extern "C" int32_t WvdiBrkGetHitCountOfDataBreak(const DebBreakRecord* record, DebHitCountRecord* out) {
  return hit_count(record, out, kDataBreak);
}
// Slot numbers 0-3 are what the event checks know.
extern "C" int32_t WvdiBrkGetSoftBreakMax() { return 4; }
extern "C" int32_t WvdiBrkGetDBreakMax() { return 4; }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return 0; }
