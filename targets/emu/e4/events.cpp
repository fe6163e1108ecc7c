// The EQ7098 model's four code and four data events: set through the
// one set-point command (0x50) with their pass counts (0x52), cancelled
// by 0x51, kept on the host with their own copy of the name text; the
// emulator counts their hits (0x53), read back only while the program
// is stopped.
#include <cstring>
#include <memory>
#include <new>

#include "targets/emu/e2/analysis.h"
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/set_point.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;
using emu::e2::EventRecord;

namespace {

// Keeps up to four code and four data events in a host-side store and mirrors the enabled ones to
// the emulator. The exports at the end only choose the kind and operation; set_event(),
// change_events(), read_event() and hit_count() do the work on the one shared Store. Commands go
// out before the store is changed, so a refused command leaves the stored record as it was. A
// disabled event stays stored, which is what lets it be enabled again without being given anew.
inline constexpr int32_t kNoSuchEvent = 3;
inline constexpr int32_t kNoEvents = 4;
inline constexpr uint32_t kErrNoMemory = 264;
inline constexpr int kSlots = 4;
// Counted in 32-bit words, so the pass count lies at byte offset 100 of the event record.
inline constexpr int kPassCountWord = 25;

// The values matter: they index the store's arrays and are sent as the class byte of the
// pass-count and hit-count commands.
enum Kind : int { kCode = 0, kData = 1 };
enum class Op { kEnable, kDisable, kCancel };

// Owns the name text; record.text points into that buffer, so the two must be replaced together.
struct Stored {
  EventRecord record{};
  std::unique_ptr<char[]> text;
};

// The count of a kind must equal its number of filled slots, since 0 is taken as "no events"
// without looking at the slots.
struct Store {
  std::unique_ptr<Stored> slot[2][kSlots];
  int count[2] = {};
  // Hit counts by entry: 0-3 data events 1-4, 4-7 code events 1-4.
  uint32_t hits[8] = {};
};
Store& store() {
  static Store s;
  return s;
}

uint8_t point_kind(Kind k) { return k == kCode ? e4::kPointHardware : e4::kPointData; }
// Takes the event number from 1, which must already be checked: code event 2 is entry 4 + 2 - 1 =
// 5, data event 2 is entry 1.
uint32_t& cached_hits(Kind k, int number) { return store().hits[(k == kCode ? 4 : 0) + number - 1]; }
const uint32_t* words(const EventRecord& r) { return reinterpret_cast<const uint32_t*>(&r); }

int send_set(const EventRecord& r, Kind k) {
  uint8_t bytes[e4::kPointBytes] = {};
  const int n = e4::event_point(words(r), point_kind(k), bytes);
  Command c = e4::plain(0x50, n);
  std::memcpy(c.data(2, n - 2), bytes + 2, static_cast<size_t>(n - 2));
  if (c.transact() != 0) return -1;
  // Event numbers start at 1 for callers but at 0 for the emulator, so the pass count must use the
  // same number - 1 that send_cancel() uses.
  return e4::send_pass_count(words(r)[kPassCountWord], static_cast<uint8_t>(k), static_cast<uint8_t>(r.number - 1));
}

int send_cancel(const EventRecord& r, Kind k) {
  Command c = e4::plain(0x51, 8);
  c.be32(2, r.address).byte(6, point_kind(k)).byte(7, static_cast<uint8_t>(r.number - 1));
  return c.transact();
}

int set_event(const uint32_t* given, Kind k) {
  if (!given) return wvdi::cb::err_push(wvdi::kErrParameter);
  EventRecord r;
  std::memcpy(&r, given, sizeof r);
  if (r.number < 1 || r.number > kSlots) return kNoSuchEvent;
  r.address &= wvdi::kAddressMask;
  std::unique_ptr<Stored>& slot = store().slot[k][r.number - 1];
  if (r.enabled == 1) {
    // A new event that is not enabled is only stored; nothing has to be sent until it is enabled.
    if (send_set(r, k) != 0) return -1;
  } else if (slot) {
    // Cancels with the stored record, not the new one, because the new record may carry a
    // different address from the one the emulator holds.
    if (send_cancel(slot->record, k) != 0) return -1;
  }
  // The text is copied before the slot's old text is released: a record obtained through
  // read_event() points at that old text and may be passed back in.
  std::unique_ptr<char[]> text;
  if (r.text) {
    const size_t n = std::strlen(r.text) + 1;
    text.reset(new (std::nothrow) char[n]);
    if (!text) return wvdi::cb::err_push(kErrNoMemory);
    std::memcpy(text.get(), r.text, n);
  }
  if (!slot) {
    slot.reset(new (std::nothrow) Stored);
    if (!slot) return wvdi::cb::err_push(kErrNoMemory);
    ++store().count[k];
  }
  slot->text = std::move(text);
  slot->record = r;
  // Until here the record still holds the caller's text pointer, which may not outlive the call.
  // An event without text gets null.
  slot->record.text = slot->text.get();
  return 0;
}

// Enable, disable or cancel the events named (count > 0) or every
// stored one of the kind (count 0, or -1 for a cancel).
int change_events(Op op, Kind k, int32_t count, const int32_t* numbers) {
  if (count < -1 || (count == -1 && op != Op::kCancel) || (count > 0 && !numbers))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  auto& slots = store().slot[k];
  if (store().count[k] == 0) return kNoEvents;
  int32_t result = 0;
  bool named[kSlots] = {};
  if (count <= 0) {
    for (int i = 0; i < kSlots; ++i) named[i] = slots[i] != nullptr;
  } else {
    // A bad or empty number sets the result but does not stop the valid ones from being handled.
    // Marking by slot makes a number given twice count once.
    for (int32_t i = 0; i < count; ++i) {
      const int n = numbers[i];
      if (n < 1 || n > kSlots || !slots[n - 1]) {
        result = kNoSuchEvent;
        continue;
      }
      named[n - 1] = true;
    }
  }
  const int32_t wanted = op == Op::kEnable ? 1 : 0;
  for (int i = 0; i < kSlots; ++i) {
    // An event already in the wanted state needs no command. For a cancel it stays marked, so a
    // disabled event is still removed from the store below.
    if (!named[i] || (slots[i]->record.enabled == 1) == (wanted == 1)) {
      named[i] = named[i] && op == Op::kCancel;
      continue;
    }
    EventRecord copy = slots[i]->record;
    copy.enabled = 1;
    if ((op == Op::kEnable ? send_set(copy, k) : send_cancel(copy, k)) != 0) return -1;
  }
  // The store changes only in this second pass, after the commands for all the marked events have
  // succeeded.
  for (int i = 0; i < kSlots; ++i) {
    if (!named[i]) continue;
    if (op == Op::kCancel) {
      slots[i].reset();
      --store().count[k];
      // Otherwise a later event in the same slot could show the hits of the cancelled one while
      // the program runs.
      cached_hits(k, i + 1) = 0;
    } else {
      slots[i]->record.enabled = wanted;
    }
  }
  if (count == -1) return result == kNoEvents || result == -1 ? result : 0;
  return result;
}

int read_event(int32_t number, uint32_t* out, Kind k) {
  if (number <= 0 || number > kSlots) return kNoSuchEvent;
  if (store().count[k] == 0) return kNoEvents;
  const auto& slot = store().slot[k][number - 1];
  if (!slot) return kNoSuchEvent;
  if (!out) return wvdi::cb::err_push(wvdi::kErrParameter);
  // The copied record's text pointer refers to the store's own buffer, so it is valid only until
  // the event is set again or cancelled.
  std::memcpy(out, &slot->record, sizeof(EventRecord));
  return 0;
}

int hit_count(const uint32_t* record, DebHitCountRecord* out, Kind k) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int number = static_cast<int>(record[1]);
  if (number < 1 || number > kSlots) return kNoSuchEvent;
  uint32_t& cached = cached_hits(k, number);
  // While the program runs the emulator is not asked, and the count of the last stopped read is
  // given, or 0 if there was none. Success is 0 here, whereas the break calls in breaks.cpp answer
  // 1.
  if (!target().exec.executing) {
    uint32_t n = 0;
    if (e4::read_hit_count(static_cast<uint8_t>(k), static_cast<uint8_t>(number - 1), &n) != 0) return -1;
    cached = n;
  }
  if (out) out->hit_count = cached;
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16EvtSet(const uint32_t* r) { return set_event(r, kCode); }
extern "C" int32_t Wvdi16EvtSetDataEvent(const uint32_t* r) { return set_event(r, kData); }
extern "C" int32_t Wvdi16EvtCancel(int32_t n, const int32_t* list) { return change_events(Op::kCancel, kCode, n, list); }
extern "C" int32_t Wvdi16EvtCancelDataEvent(int32_t n, const int32_t* list) {
  return change_events(Op::kCancel, kData, n, list);
}
extern "C" int32_t Wvdi16EvtEnable(int32_t n, const int32_t* list) { return change_events(Op::kEnable, kCode, n, list); }
extern "C" int32_t Wvdi16EvtEnableDataEvent(int32_t n, const int32_t* list) {
  return change_events(Op::kEnable, kData, n, list);
}
extern "C" int32_t Wvdi16EvtDisable(int32_t n, const int32_t* list) { return change_events(Op::kDisable, kCode, n, list); }
extern "C" int32_t Wvdi16EvtDisableDataEvent(int32_t n, const int32_t* list) {
  return change_events(Op::kDisable, kData, n, list);
}
extern "C" int32_t Wvdi16EvtRead(int32_t n, uint32_t* out) { return read_event(n, out, kCode); }
extern "C" int32_t Wvdi16EvtReadDataEvent(int32_t n, uint32_t* out) { return read_event(n, out, kData); }
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t* r, DebHitCountRecord* out) {
  return hit_count(r, out, kCode);
}
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t* r, DebHitCountRecord* out) {
  return hit_count(r, out, kData);
}
