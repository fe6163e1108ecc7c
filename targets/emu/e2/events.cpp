// Code and data events: the host keeps a copy of every event per event
// mode, sends the comparator commands, and sends a mode's enabled events
// again whenever the mode changes. The trigger settings ride along.
#include <cstring>
#include <new>

#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/e2/e2.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;
using namespace emu::e2;

namespace {

inline constexpr int32_t kNoSuchEvent = 3;
inline constexpr int32_t kNoEvents = 4;
inline constexpr uint32_t kErrOddAddress = 285;
inline constexpr uint8_t kCodeForm = 0x10;
inline constexpr uint8_t kDataForm = 0x11;
inline constexpr int kPerformanceMode = 2;

enum class Op { kEnable, kDisable, kCancel };

EventStore& store() { return analysis().events; }
int mode() { return analysis().event_mode; }
// A member without event comparators answers every event operation with 0.
bool no_events() { return !profile().events; }
bool no_triggers() { return !profile().trigger_settings; }

// The first level entry that holds the number, or -1.
int level_of(int number) {
  const SequencerLevel* l = analysis().sequencer.level;
  for (int i = 0; i < kLevels; ++i)
    if (l[i].event_number == number) return i;
  return -1;
}

struct EventBytes {
  uint8_t count;
  uint8_t level;
  uint8_t trigger;
};

EventBytes bytes_of(const EventRecord& r, EventKind kind) {
  const int i = r.sequencer ? level_of(r.number) : -1;
  const bool bound = i >= 0;
  EventBytes b{0, 0, 0};
  if (bound) {
    const SequencerLevel& l = analysis().sequencer.level[i];
    b.level = static_cast<uint8_t>(i | (l.count ? 0x40 : 0) | (l.chain ? 0x80 : 0));
  }
  const bool trigger = kind == kCodeEvent && r.trigger != 0;
  if (r.count_flag) {
    const int32_t c = bound && !analysis().sequencer.level[i].count ? 0 : r.count_value;
    b.count = static_cast<uint8_t>(c * 2 + 1);
  } else if (bound || trigger) {
    b.count = 0x10;
  }
  b.trigger = trigger && !bound ? 1 : 0;
  return b;
}

int send_set(const EventRecord& r, EventKind kind) {
  const EventBytes b = bytes_of(r, kind);
  if (kind == kCodeEvent) {
    Command c(0x50, 0x00, 11);
    c.be32(2, r.address).byte(6, kCodeForm).byte(7, static_cast<uint8_t>(r.number - 1));
    c.byte(8, b.count).byte(9, b.level).byte(10, b.trigger);
    return c.transact();
  }
  if ((r.address & 1) && r.size == 1 && !target().session.unit_variant) return wvdi::cb::err_push(kErrOddAddress);
  uint8_t status = 0;
  if (r.access & 1) status |= 0x02;
  if (r.access & 2) status |= 0x01;
  if (r.compare) status |= 0x04;
  if (r.data_not) status |= 0x08;
  if (r.size == 1) status |= 0x10;
  Command c(0x50, 0x00, 19);
  c.be32(2, r.address).byte(6, kDataForm).byte(7, static_cast<uint8_t>(r.number - 1)).be32(8, r.address_mask);
  c.be16(12, static_cast<uint16_t>(r.data.low)).be16(14, static_cast<uint16_t>(r.data_mask.low));
  c.byte(16, b.count).byte(17, status).byte(18, b.level);
  return c.transact();
}

int send_cancel(uint32_t address, int number, EventKind kind) {
  Command c(0x51, 0x00, 8);
  c.be32(2, address).byte(6, kind == kCodeEvent ? kCodeForm : kDataForm).byte(7, static_cast<uint8_t>(number - 1));
  return c.transact();
}

bool valid_number(int number) { return number >= 1 && number <= kEventSlots; }

int set_event(const EventRecord* given, EventKind kind) {
  if (no_events()) return 0;
  if (!given) return wvdi::cb::err_push(wvdi::kErrParameter);
  EventRecord r;
  std::memcpy(&r, given, sizeof r);
  if (!valid_number(r.number)) return kNoSuchEvent;
  r.address &= wvdi::kAddressMask;
  std::unique_ptr<StoredEvent>& slot = store().slot[mode()][kind][r.number - 1];
  if (r.enabled) {
    if (send_set(r, kind) != 0) return -1;
  } else if (slot) {
    if (send_cancel(slot->record.address, slot->record.number, kind) != 0) return -1;
  }
  const int level = level_of(r.number);
  if (level > 0) {
    Command c(0x52, 0x00, 7);
    c.be32(2, analysis().sequencer.level[level].address).byte(6, static_cast<uint8_t>(level));
    if (c.transact() != 0) return -1;
  }
  refresh_event_change();
  std::unique_ptr<char[]> text;
  if (r.text) {
    const size_t n = std::strlen(r.text) + 1;
    text.reset(new (std::nothrow) char[n]);
    if (!text) return wvdi::cb::err_push(kErrNoMemory);
    std::memcpy(text.get(), r.text, n);
  }
  const bool fresh = !slot;
  if (fresh) {
    slot.reset(new (std::nothrow) StoredEvent);
    if (!slot) return wvdi::cb::err_push(kErrNoMemory);
    ++store().count[mode()][kind];
  }
  slot->text = std::move(text);
  slot->record = r;
  slot->record.text = slot->text.get();
  return 0;
}

// Enable, disable or cancel the events named (count > 0) or all of the
// kind (count 0, or -1 for a cancel).
int change_events(Op op, EventKind kind, int32_t count, const int32_t* numbers) {
  if (no_events()) return 0;
  if (count < -1 || (count == -1 && op != Op::kCancel) || (count > 0 && !numbers)) return wvdi::cb::err_push(wvdi::kErrParameter);
  auto& slots = store().slot[mode()][kind];
  if (store().count[mode()][kind] == 0) return kNoEvents;
  int32_t result = 0;
  // The stored events the operation touches, by number - 1.
  bool named[kEventSlots] = {};
  if (count <= 0) {
    for (int i = 0; i < kEventSlots; ++i) named[i] = slots[i] != nullptr;
  } else {
    for (int32_t i = 0; i < count; ++i) {
      const int n = numbers[i];
      if (!valid_number(n) || !slots[n - 1]) {
        result = kNoSuchEvent;
        continue;
      }
      named[n - 1] = true;
    }
  }
  const int32_t wanted = op == Op::kEnable ? 1 : 0;
  for (int i = 0; i < kEventSlots; ++i) {
    if (!named[i] || slots[i]->record.enabled == wanted) continue;
    const EventRecord& r = slots[i]->record;
    if (op == Op::kEnable) {
      EventRecord copy = r;
      copy.enabled = 1;
      if (send_set(copy, kind) != 0) return -1;
    } else if (send_cancel(r.address, r.number, kind) != 0) {
      return -1;
    }
  }
  for (int i = 0; i < kEventSlots; ++i) {
    if (!named[i]) continue;
    if (op == Op::kCancel) {
      slots[i].reset();
      --store().count[mode()][kind];
    } else {
      slots[i]->record.enabled = wanted;
    }
  }
  if (count == -1) return result == kNoEvents || result == -1 ? result : 0;
  return result;
}

int read_event(int32_t number, EventRecord* out, EventKind kind) {
  if (no_events()) return 0;
  if (number <= 0 || number > kEventSlots) return kNoSuchEvent;
  if (store().count[mode()][kind] == 0) return kNoEvents;
  const auto& slot = store().slot[mode()][kind][number - 1];
  if (!slot) return kNoSuchEvent;
  if (!out) return wvdi::cb::err_push(wvdi::kErrParameter);
  std::memcpy(out, &slot->record, sizeof *out);
  return 0;
}

int send_enabled_events() {
  for (EventKind kind : {kCodeEvent, kDataEvent}) {
    const int max = kind == kCodeEvent ? kCodeEventMax : kDataEventMax;
    for (int i = 0; i < max; ++i) {
      const auto& slot = store().slot[mode()][kind][i];
      if (slot && slot->record.enabled == 1 && send_set(slot->record, kind) != 0) return -1;
    }
  }
  return 0;
}

}  // namespace

const EventRecord* emu::e2::stored_event(EventKind kind, int number) {
  if (!valid_number(number)) return nullptr;
  return store().slot[mode()][kind][number - 1].get() ? &store().slot[mode()][kind][number - 1]->record : nullptr;
}

bool emu::e2::fpga() { return target().session.fpga_info & 1; }

void emu::e2::refresh_event_change() {
  WvdiExecStatus s{};
  if (read_status(&s) == 0) target().exec.cached.word[status_word::kEventChange] = 1;
}

extern "C" int32_t Wvdi16EvtSetMode(int32_t m) {
  Target& t = target();
  Analysis& a = analysis();
  if (no_events()) return 0;
  if (t.exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  if (m == a.event_mode) return 0;
  if (m == -1) m = 0;
  if (m == 0) {
    a.event_mode = 0;
    if (fpga()) trace_set_multi_mode(0);
    else trace_send_control();
    refresh_event_change();
  } else if (m == 1) {
    if (fpga()) {
      a.event_mode = 1;
      for (int32_t f = 0; f < 2; ++f) trace_set_filter(f, 1, 1, 1, 1, 0, 0xFFFFFFFF);
      trace_set_multi_mode(1);
    } else {
      trace_send_control();
    }
    refresh_event_change();
  } else if (m == kPerformanceMode) {
    for (int32_t f = 0; f < 2; ++f) trace_set_filter(f, 0, 0, 0, 0, 0, 0xFFFFFFFF);
    a.event_mode = kPerformanceMode;
    trace_set_multi_mode(0);
  }
  t.units.event_mode = a.event_mode;
  if (trace_clear() != 0) return -1;
  if (performance_set_enable(a.event_mode == kPerformanceMode ? 1 : 0) != 0) return -1;
  return send_enabled_events();
}

extern "C" int32_t Wvdi16EvtReadMode(int32_t* out) {
  if (out) *out = analysis().event_mode;
  return 0;
}

extern "C" int32_t Wvdi16EvtSet(const uint32_t* r) { return set_event(reinterpret_cast<const EventRecord*>(r), kCodeEvent); }
extern "C" int32_t Wvdi16EvtSetDataEvent(const uint32_t* r) {
  return set_event(reinterpret_cast<const EventRecord*>(r), kDataEvent);
}

extern "C" int32_t Wvdi16EvtCancel(int32_t n, const int32_t* numbers) { return change_events(Op::kCancel, kCodeEvent, n, numbers); }
extern "C" int32_t Wvdi16EvtEnable(int32_t n, const int32_t* numbers) { return change_events(Op::kEnable, kCodeEvent, n, numbers); }
extern "C" int32_t Wvdi16EvtDisable(int32_t n, const int32_t* numbers) { return change_events(Op::kDisable, kCodeEvent, n, numbers); }
extern "C" int32_t Wvdi16EvtCancelDataEvent(int32_t n, const int32_t* numbers) {
  return change_events(Op::kCancel, kDataEvent, n, numbers);
}
extern "C" int32_t Wvdi16EvtEnableDataEvent(int32_t n, const int32_t* numbers) {
  return change_events(Op::kEnable, kDataEvent, n, numbers);
}
extern "C" int32_t Wvdi16EvtDisableDataEvent(int32_t n, const int32_t* numbers) {
  return change_events(Op::kDisable, kDataEvent, n, numbers);
}

extern "C" int32_t Wvdi16EvtRead(int32_t number, uint32_t* out) {
  return read_event(number, reinterpret_cast<EventRecord*>(out), kCodeEvent);
}
extern "C" int32_t Wvdi16EvtReadDataEvent(int32_t number, uint32_t* out) {
  return read_event(number, reinterpret_cast<EventRecord*>(out), kDataEvent);
}

extern "C" int32_t Wvdi16EvtGetCodeMaxNumber() { return no_events() ? 0 : kCodeEventMax; }
extern "C" int32_t Wvdi16EvtGetDataEventMaxNumber() { return no_events() ? 0 : kDataEventMax; }
extern "C" int32_t Wvdi16EvtSetBreakMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EvtReadBreakMode(int32_t* out) {
  if (out) *out = 0;
  return 0;
}
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) { return 0; }
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) { return 0; }

extern "C" int32_t WvdiEnvSetTrigMode(int32_t m) {
  if (no_triggers()) return PushUnsupported();
  TriggerSettings& s = analysis().trigger;
  Command c(0x1B, 0x48, 4);
  c.byte(2, m != 0 ? 1 : 0).byte(3, static_cast<uint8_t>(s.find_logic));
  if (c.transact() != 0) return -1;
  s.mode = m;
  return 0;
}
extern "C" int32_t WvdiEnvReadTrigMode(int32_t* out) {
  if (out) *out = no_triggers() ? 0 : analysis().trigger.mode;
  return no_triggers() ? PushUnsupported() : 0;
}
extern "C" int32_t Wvdi16EnvSetTrigFindLogic(int32_t v) {
  if (no_triggers()) return PushUnsupported();
  analysis().trigger.find_logic = v;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadTrigFindLogic(int32_t* out) {
  if (out) *out = no_triggers() ? 0 : analysis().trigger.find_logic;
  return no_triggers() ? PushUnsupported() : 0;
}

extern "C" int32_t WvdiTriggerSetPfm(const uint32_t*) { return PushUnsupported(); }
extern "C" int32_t WvdiTriggerCancelPfm(const uint32_t*, int32_t) { return PushUnsupported(); }
extern "C" int32_t WvdiTriggerGetPfmMax() { return PushUnsupported(); }
