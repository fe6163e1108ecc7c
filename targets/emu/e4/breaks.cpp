// Breaks on the EQ7098 model: one set-point command (0x50) for
// software, hardware, trigger and data breaks and performance triggers,
// told apart by its kind byte; pass counts by 0x52, the emulator's hit
// counts by 0x53, watch breaks by 0x5A; two comparator slots numbered 6
// and 7.
#include <cstring>

#include "targets/emu/e4/breaks.h"
#include "targets/emu/e4/e4.h"
#include "targets/emu/e4/set_point.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/memory_settings.h"

using namespace emu;
using namespace emu::e4;

namespace {

// Turns the layer's break calls into emulator commands: a point is built by break_point(), sent by
// send_point() and removed by cancel_point(). Hardware breaks of kinds 1 to 3 take another path,
// through two comparator slots in the model's state, which record what the emulator holds so that
// a later cancel can find it. Pass counts follow the point they belong to, because they are
// addressed by its number. Watch breaks and performance triggers read their records as plain
// words. Hit counts are fetched from the emulator on request and are not cached here.
inline constexpr uint32_t kErrBreakNumber = 275;
inline constexpr int32_t kTriggerKind = 6;
// Both limits are inclusive, as the checks refuse only numbers above them: 0 to 6 pass for a
// hardware break, 0 to 7 for a trigger.
inline constexpr uint16_t kHardLimit = 6;
inline constexpr uint16_t kTriggerLimit = 7;
inline constexpr int kCancelLoop = 4;
inline constexpr uint8_t kCodeClass = 0;
inline constexpr uint8_t kDataClass = 1;
inline constexpr uint16_t kFirstComparator = 6;

bool comparator_kind(int32_t kind) { return kind >= 1 && kind <= 3; }

// Only a software break looks up the bus width at its address; the other kinds pass 0. The top bit
// of the width answer is masked off before it is used.
int send_point(const DebBreakRecord& r, uint8_t kind) {
  uint8_t width = 0;
  if (kind == kPointSoftware) {
    uint32_t count = 1;
    width = static_cast<uint8_t>(wvdi::mem_bus_width_at(&r.address, &count, 0) & 0x7F);
  }
  uint8_t bytes[kPointBytes] = {};
  const int n = break_point(r, kind, width, bytes);
  Command c = plain(0x50, n);
  // The first two bytes are skipped because plain() has already set the command code and selector
  // there; for n = 8, six bytes are copied to offset 2.
  std::memcpy(c.data(2, n - 2), bytes + 2, static_cast<size_t>(n - 2));
  return c.transact();
}

// Eight bytes in all: address in 2 to 5, kind in 6, number in 7. The number must be the one the
// point was set with.
int cancel_point(uint32_t address, uint8_t kind, uint8_t number) {
  Command c = plain(0x51, 8);
  c.be32(2, address).byte(6, kind).byte(7, number);
  return c.transact();
}

// One cancel, or the loop over every number of the kind.
int cancel(const DebBreakRecord& r, uint8_t kind, int32_t one) {
  if (one == 1) return cancel_point(r.address.address, kind, static_cast<uint8_t>(r.number));
  // Covers numbers 0 to 3 at the record's one address and stops at the first failure, so later
  // numbers may still be set when -1 comes back.
  for (int i = 0; i < kCancelLoop; ++i)
    if (cancel_point(r.address.address, kind, static_cast<uint8_t>(i)) != 0) return -1;
  return 0;
}

Comparator* slots() { return state().comparator; }

// Cancels by the address kept in the slot, not the one in r, and overwrites r.number with the
// slot's own number. The slot is freed only after the emulator took the cancel, so a failed cancel
// leaves it marked in use.
int cancel_comparator_slot(int i, DebBreakRecord& r) {
  r.number = static_cast<uint16_t>(kFirstComparator + i);
  if (cancel_point(slots()[i].address, kPointHardware, static_cast<uint8_t>(r.number)) != 0) return -1;
  slots()[i] = Comparator{};
  return 0;
}

// Takes the first free slot the emulator accepts. The record's own number is ignored: slot 0 gives
// 6 and slot 1 gives 7, written into a copy so the caller's record stays unchanged. A refused
// point moves on to the next slot, but a refused pass count ends the call.
int set_comparator(const DebBreakRecord& record) {
  DebBreakRecord r = record;
  for (int i = 0; i < kComparatorSlots; ++i) {
    if (slots()[i].in_use) continue;
    r.number = static_cast<uint16_t>(kFirstComparator + i);
    if (send_point(r, kPointHardware) != 0) continue;
    slots()[i] = {true, r.kind, r.number, r.address.address};
    if (send_pass_count(static_cast<uint32_t>(r.pass_count), kCodeClass, static_cast<uint8_t>(r.number)) != 0) {
      // The comparator must not stay set without its pass count.
      cancel_comparator_slot(i, r);
      return -1;
    }
    // An earlier slot may have been refused before this one succeeded; its errors must not outlive
    // a call that returns 0.
    wvdi::cb::err_clear();
    return 0;
  }
  // Reached when both slots are in use or the emulator refused the free ones.
  return wvdi::cb::err_push(kErrBreakNumber);
}

int cancel_comparator(const DebBreakRecord& record, int32_t one) {
  DebBreakRecord r = record;
  bool cancelled = false;
  for (int i = 0; i < kComparatorSlots; ++i) {
    // A free slot or one of another kind is passed over, so a cancel of kind 2 leaves a comparator
    // of kind 1 alone.
    const Comparator& s = slots()[i];
    if (!s.in_use || s.kind != r.kind) continue;
    if (one == 1) {
      if (s.number != kFirstComparator + i) continue;
      return cancel_comparator_slot(i, r);
    }
    if (cancel(r, kPointHardware, one) != 0) return -1;
    slots()[i] = Comparator{};
    cancelled = true;
  }
  // With one == 1 a match has already returned inside the loop, so arriving here means that
  // nothing matched.
  return cancelled && one != 1 ? 0 : wvdi::cb::err_push(kErrBreakNumber);
}

// Returns 1 when a count was read and 0 for a null record or a failed read, unlike the 0 and -1 of
// the command functions. On 0, out is left unchanged.
int hit_count(const DebBreakRecord* r, uint8_t klass, DebHitCountRecord* out) {
  if (!r) return 0;
  uint32_t n = 0;
  if (read_hit_count(klass, static_cast<uint8_t>(r->number), &n) != 0) return 0;
  if (out) out->hit_count = n;
  return 1;
}

}  // namespace

// The class byte keeps code and data points apart, since both number from 0; number 2 of class 0
// and number 2 of class 1 are different points.
int emu::e4::send_pass_count(uint32_t count, uint8_t klass, uint8_t number) {
  Command c = plain(0x52, 8);
  c.be32(2, count).byte(6, klass).byte(7, number);
  return c.transact();
}

// The count is taken from reply bytes 1 to 4, and out is written only after the command succeeded.
// Out must not be null.
int emu::e4::read_hit_count(uint8_t klass, uint8_t number, uint32_t* out) {
  Command c = plain(0x53, 4);
  c.byte(2, klass).byte(3, number);
  if (c.transact() != 0) return -1;
  *out = c.be32_at(1);
  return 0;
}

extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord* r) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  return send_point(*r, kPointSoftware);
}
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord* r, int32_t one) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  // For software breaks the number byte carries the scope instead of a break number: 0 when one ==
  // 1, otherwise 1. A single command therefore does what the other kinds need a loop for.
  return cancel_point(r->address.address, kPointSoftware, one == 1 ? 0 : 1);
}

extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord* r) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  // Comparator kinds leave before the number checks, because set_comparator() assigns the number
  // itself.
  if (comparator_kind(r->kind)) return set_comparator(*r);
  if (r->kind == kTriggerKind) {
    if (r->number > kTriggerLimit) return wvdi::cb::err_push(kErrBreakNumber);
    return send_point(*r, kPointTrigger);
  }
  if (r->number > kHardLimit) return wvdi::cb::err_push(kErrBreakNumber);
  return send_point(*r, kPointHardware);
}
extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord* r, int32_t one) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (comparator_kind(r->kind)) return cancel_comparator(*r, one);
  return cancel(*r, r->kind == kTriggerKind ? kPointTrigger : kPointHardware, one);
}

extern "C" int32_t WvdiBrkSetData(const DebBreakRecord* r) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  // The pass count goes out only once the point is accepted, as it refers to the point by number.
  if (send_point(*r, kPointData) != 0) return -1;
  return send_pass_count(static_cast<uint32_t>(r->pass_count), kDataClass, static_cast<uint8_t>(r->number));
}
extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord* r, int32_t one) {
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  return cancel(*r, kPointData, one);
}

extern "C" int32_t WvdiBrkGetHitCountOfHardBreak(const DebBreakRecord* r, DebHitCountRecord* out) {
  return hit_count(r, kCodeClass, out);
}
extern "C" int32_t WvdiBrkGetHitCountOfDataBreak(const DebBreakRecord* r, DebHitCountRecord* out) {
  return hit_count(r, kDataClass, out);
}
// No count is kept for software breaks; 0 is the same "nothing read" answer that hit_count()
// gives.
extern "C" int32_t WvdiBrkGetHitCountOfSoftBreak(const DebBreakRecord*, DebHitCountRecord*) { return 0; }

extern "C" int32_t WvdiBrkGetSoftBreakMax() { return 2048; }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return 4; }
extern "C" int32_t WvdiBrkGetDBreakMax() { return 4; }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return 0; }
extern "C" int32_t WvdiTriggerGetPfmMax() { return 4; }

// ---- Watch breaks and performance triggers ----------------------------------------

namespace {

inline constexpr int kPfmTriggers = 4;
inline constexpr uint32_t kPfmTriggerSet = 0x1000;

// The watch-break record as 32-bit words.
namespace watch {
// Indices of 32-bit words, not bytes: kAddressWord = 6 is byte offset 24 of the record.
inline constexpr int kKind = 0;
inline constexpr int kBit = 1;
inline constexpr int kValue = 2;
inline constexpr int kAddress = 3;
inline constexpr int kAddressWord = 6;
inline constexpr int kDataLow = 8;
inline constexpr int kByte = 10;
inline constexpr int kUseWord = 11;
inline constexpr int kNibble = 12;
}  // namespace watch

// The stop-cause bits a watch kind selects; false for a kind without
// any.
bool cause_mask(uint32_t kind, uint32_t n, uint32_t* mask) {
  // Keeps the shift below 32, beyond which it would be undefined. With n = 5, kind 2 gives
  // 0x00000020 and kind 6 gives 0x00200000; kind 7 with n = 3 gives 0x08000000.
  const uint32_t shift = n & 0x1F;
  switch (kind) {
    case 11: *mask = 0x80000000u; return true;
    case 8: case 16: *mask = 0x40000000u; return true;
    case 5: *mask = 0x20000000u; return true;
    case 1: *mask = 0x10000000u; return true;
    case 7: *mask = 0x01000000u << shift; return true;
    case 6: *mask = 0x00010000u << shift; return true;
    case 2: *mask = 1u << shift; return true;
    default: return false;
  }
}

}  // namespace

extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto* w = reinterpret_cast<const uint32_t*>(record);
  uint32_t mask = 0;
  // Only the low 16 bits of the bit word count. An unknown kind is refused before any command is
  // built.
  if (!cause_mask(w[watch::kKind], w[watch::kBit] & 0xFFFF, &mask)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c = command(0x5A, 21);
  // Big-endian words fill bytes 3 to 18 (cause mask, value, address, data) and two single bytes
  // follow, which makes up the length of 21.
  c.be32(3, mask).be32(7, w[watch::kValue]);
  // The flag selects which of the record's two address words is sent, and is itself sent in bit 0
  // of the last byte.
  c.be32(11, w[watch::kUseWord] ? w[watch::kAddressWord] : w[watch::kAddress]);
  c.be32(15, w[watch::kDataLow]).byte(19, static_cast<uint8_t>(w[watch::kByte]));
  // The nibble goes to the high half of the byte and the flag to bit 0: nibble 5 with the flag set
  // gives 0x51.
  c.byte(20, static_cast<uint8_t>((w[watch::kNibble] & 0x0F) * 16 | (w[watch::kUseWord] & 1)));
  return c.transact();
}
extern "C" int32_t WvdiBrkCancelWatch() { return 0; }

extern "C" int32_t WvdiTriggerSetPfm(const uint32_t* words) {
  const auto* r = reinterpret_cast<const DebBreakRecord*>(words);
  if (!r || r->number < 1 || r->number > kPfmTriggers) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int i = r->number - 1;
  // Trigger numbers start at 1 and fill the table pairwise: number 3 gives i = 2, so entry [1][0]
  // becomes 0x1002.
  state().pfm_triggers[i / 2][i % 2] = static_cast<uint32_t>(i) | kPfmTriggerSet;
  Command c = plain(0x50, 8);
  c.address(2, r->address).byte(6, kPointPerformance).byte(7, static_cast<uint8_t>(r->number));
  return c.transact();
}
extern "C" int32_t WvdiTriggerCancelPfm(const uint32_t* words, int32_t one) {
  const auto* r = reinterpret_cast<const DebBreakRecord*>(words);
  if (!r) return wvdi::cb::err_push(wvdi::kErrParameter);
  return cancel(*r, kPointPerformance, one);
}
