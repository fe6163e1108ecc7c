// Code breaks, all of them the emulator's: the two comparators of the
// run-control kinds, which the layer numbers, and ordinary hardware
// breaks, which the emulator keeps by address and kind alone (or, on a
// member with a break map, by number when they lie outside it).
#include "targets/emu/command.h"
#include "targets/emu/profile.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/layer.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/settings.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrNoComparator = 275;
inline constexpr uint8_t kOrdinaryForm = 0x81;
inline constexpr int32_t kNoOrdinaryBreaks = 4;
inline constexpr uint32_t kErrOddAddress = 285;
inline constexpr int32_t kDataListFull = 6;
inline constexpr int32_t kNotListed = 4;

inline constexpr uint32_t kErrWhileRunning = 1028;

bool comparator_kind(int32_t kind) { return kind >= 1 && kind <= 3; }

bool refused_while_running() { return profile().breaks_refused_while_running && wvdi::is_running(); }

// An ordinary hardware break the emulator keeps by number: one outside
// the member's break map.
bool listed_ordinary(const DebBreakRecord& record) {
  const Profile& p = profile();
  return !comparator_kind(record.kind) && p.in_break_map && !p.in_break_map(record);
}

// Enters address into a numbered list (nothing when it is there
// already); 0, or 6 with 275 pushed when all numbers are taken. The list
// hands out numbers only for its own count; the commands go with the
// record's number.
int enter(DataBreakEntry (&list)[kDataBreaks], int& count, uint32_t address) {
  for (const DataBreakEntry& e : list)
    if (e.in_use && e.address == address) return 0;
  for (DataBreakEntry& e : list)
    if (!e.in_use) {
      e = {true, address};
      ++count;
      return 0;
    }
  wvdi::cb::err_push(kErrNoComparator);
  return kDataListFull;
}

// The cancel of a listed break: one (4 when its address is not listed,
// nothing sent) or, with single 0, the whole list (4 when it is empty).
int cancel_listed(DataBreakEntry (&list)[kDataBreaks], int& count, Command& c, uint32_t address, int32_t single) {
  if (single != 0) {
    DataBreakEntry* listed = nullptr;
    for (DataBreakEntry& e : list)
      if (e.in_use && e.address == address) listed = &e;
    if (!listed) return kNotListed;
    *listed = DataBreakEntry{};
    --count;
    return c.transact();
  }
  if (int r = c.transact()) return r;
  if (count == 0) return kNotListed;
  for (DataBreakEntry& e : list) e = DataBreakEntry{};
  count = 0;
  return 0;
}

int set_comparator(uint32_t address, uint8_t form, uint8_t last) {
  Command c(0x50, 0x00, 8);
  c.be32(2, address).byte(6, form).byte(7, last);
  return c.transact();
}

int cancel_short(uint32_t address, uint16_t number) {
  Command c(0x51, 0x00, 8);
  c.be32(2, address).byte(6, 0).byte(7, static_cast<uint8_t>(number - 1));
  return c.transact();
}

}  // namespace

extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return wvdi::cb::err_push(kErrWhileRunning);
  const uint32_t address = record->address.address;
  if (listed_ordinary(*record)) {
    BreakState& b = target().breaks;
    if (int r = enter(b.hard, b.hard_count, address)) return r;
    return set_comparator(address, 0, static_cast<uint8_t>(record->number - 1));
  }
  if (!comparator_kind(record->kind))
    return set_comparator(address, kOrdinaryForm, static_cast<uint8_t>(record->kind * 2 + 1));
  for (int i = 0; i < kComparators; ++i) {
    Comparator& c = target().breaks.comparator[i];
    if (c.in_use) continue;
    const auto number = static_cast<uint16_t>(i + 2);
    // The debugger reads back the comparator it was given.
    const_cast<DebBreakRecord*>(record)->number = number;
    if (set_comparator(address, 0, static_cast<uint8_t>(number - 1)) != 0) continue;
    c = {true, record->kind, number, address};
    return 0;
  }
  return wvdi::cb::err_push(kErrNoComparator);
}

extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord* record, int32_t single) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return wvdi::cb::err_push(kErrWhileRunning);
  const uint32_t address = record->address.address;
  BreakState& b = target().breaks;
  if (listed_ordinary(*record)) {
    Command c(0x51, 0x00, 8);
    c.be32(2, address).byte(6, 0).byte(7, static_cast<uint8_t>(record->number - 1));
    return cancel_listed(b.hard, b.hard_count, c, address, single);
  }
  if (!comparator_kind(record->kind)) {
    Command c(0x51, 0x00, 9);
    const int mode = single * 2 + 4 + (single == 0 ? 1 : 0);
    c.be32(2, address).byte(6, kOrdinaryForm).byte(7, static_cast<uint8_t>(mode)).byte(8, static_cast<uint8_t>(record->kind * 2));
    if (int r = c.transact()) return r;
    if (single != 0) return 0;
    if (int r = cancel_short(address, record->number)) return r;
    // The breaks kept by number go with the rest of the class.
    if (b.hard_count == 0) return kNoOrdinaryBreaks;
    for (DataBreakEntry& e : b.hard) e = DataBreakEntry{};
    b.hard_count = 0;
    return 0;
  }
  bool matched = false;
  for (Comparator& c : target().breaks.comparator) {
    if (!c.in_use || c.kind != record->kind) continue;
    matched = true;
    if (single == 1) {
      const_cast<DebBreakRecord*>(record)->number = c.number;
      if (int r = cancel_short(c.address, c.number)) return r;
      c = Comparator{};
      return 0;
    }
    // Each slot is cancelled by its own number, so the emulator frees the
    // comparator the layer frees.
    if (int r = cancel_short(c.address, c.number)) return r;
    c = Comparator{};
  }
  return matched ? 0 : wvdi::cb::err_push(kErrNoComparator);
}

extern "C" int32_t WvdiBrkSetData(const DebBreakRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return wvdi::cb::err_push(kErrWhileRunning);
  Target& t = target();
  const uint32_t address = record->address.address;
  if ((address & 1) && record->size_code == 1 && !t.session.unit_variant) return wvdi::cb::err_push(kErrOddAddress);
  BreakState& b = t.breaks;
  if (int r = enter(b.data, b.data_count, address)) return r;
  uint8_t status = static_cast<uint8_t>(record->size_code & 1);
  if (record->access & 1) status |= 0x08;
  if (record->access & 2) status |= 0x10;
  const bool compare = record->compare != 0;
  Command c(0x50, 0x00, 13);
  c.be32(2, address).byte(6, 1).byte(7, static_cast<uint8_t>(record->number - 1));
  c.be16(8, compare ? static_cast<uint16_t>(record->value_low) : 0);
  c.be16(10, compare ? static_cast<uint16_t>(record->mask_low) : 0).byte(12, status);
  return c.transact();
}

extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord* record, int32_t single) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refused_while_running()) return wvdi::cb::err_push(kErrWhileRunning);
  BreakState& b = target().breaks;
  Command c(0x51, 0x00, 8);
  c.be32(2, record->address.address).byte(6, 1).byte(7, static_cast<uint8_t>(record->number - 1));
  return cancel_listed(b.data, b.data_count, c, record->address.address, single);
}

extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord*) { return PushUnsupported(); }
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord*, int32_t) { return 0; }
extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord*) { return PushUnsupported(); }
extern "C" int32_t WvdiBrkCancelWatch() { return PushUnsupported(); }
extern "C" int32_t WvdiBrkGetSoftBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return 2; }
extern "C" int32_t WvdiBrkGetDBreakMax() { return 2; }
