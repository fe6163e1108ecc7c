// Code breaks, data breaks and the emulator-only break kinds.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::breaks {

// These two forms without arguments act on the machine that machine() returns, so their callers
// need no Machine of their own.
void disarm_code_breaks() { wv513f3::disarm_code_breaks(machine()); }
void free_access_breaks() { wv513f3::free_access_breaks(machine()); }

}  // namespace wv513f3::breaks

using namespace wv513f3;

namespace {

// The debugger's "break point cannot be set".
inline constexpr uint32_t kErrBreakNotSet = 275;

// These maxima are only reported by the getters below; the set functions here do not count breaks
// against them. The 0 for hardware breaks agrees with WvdiBrkSetHard, which answers
// not_available().
inline constexpr int32_t kSoftBreakMax = 0xFFFF;
inline constexpr int32_t kDataBreakMax = 0xFFFF;
inline constexpr int32_t kHardBreakMax = 0;

// The three access pairs, bits 0-5, without the two compare bits above them.
inline constexpr uint8_t kAccessBits = 0x3F;

// The record's pass count as a limit: pass count 1 stops at the first
// arrival.
uint32_t limit_of(const DebBreakRecord& r) { return static_cast<uint32_t>(r.pass_count) - 1; }

// Undoes limit_of: a pass count of 5 is stored as limit 4 and given back as 5. A null out is
// skipped, and the caller still answers that the break exists.
void put_hit_count(DebHitCountRecord* out, uint32_t limit, uint32_t hits) {
  if (!out) return;
  out->pass_count = limit + 1;
  out->hit_count = hits;
}

}  // namespace

// A null record and an address without a decoded entry push different errors. The break gets no
// call-back.
extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (!set_code_break(machine(), record->address.address, limit_of(*record), nullptr))
    return wvdi::cb::err_push(kErrBreakNotSet);
  return 0;
}

// Failure answers -1 without pushing an error; an address that has an entry but no armed break
// counts as success.
extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord* record, int32_t) {
  return record && cancel_code_break(machine(), record->address.address) ? 0 : -1;
}

// Only the low parts of value and mask are passed on, as the request holds 32 bits of each. The
// casts to unsigned turn a negative size code into a large number, which data_break_fill's range
// test then turns away.
extern "C" int32_t WvdiBrkSetData(const DebBreakRecord* record) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  const DataBreakRequest request{record->address.address, static_cast<uint32_t>(record->access),
                                 static_cast<uint32_t>(record->size_code), record->value_low, record->mask_low,
                                 limit_of(*record)};
  if (!set_data_break(machine(), request)) return wvdi::cb::err_push(kErrBreakNotSet);
  return 0;
}

// Answers 0 even for a null record or a byte without a node, unlike WvdiBrkCancelSoft.
extern "C" int32_t WvdiBrkCancelData(const DebBreakRecord* record, int32_t) {
  if (record) cancel_data_break(machine(), record->address.address);
  return 0;
}

// Answers 1 when an armed break was found and 0 otherwise, in which case out is left untouched.
extern "C" int32_t WvdiBrkGetHitCountOfSoftBreak(const DebBreakRecord* record, DebHitCountRecord* out) {
  const DecodedInsn* e = record ? armed_code_break(machine(), record->address.address) : nullptr;
  if (!e) return 0;
  put_hit_count(out, e->limit, static_cast<uint32_t>(e->hit_count));
  return 1;
}

extern "C" int32_t WvdiBrkGetHitCountOfDataBreak(const DebBreakRecord* record, DebHitCountRecord* out) {
  const AccessBreakNode* n = record ? data_break_at(machine(), record->address.address) : nullptr;
  // A node can exist with no access bits, for instance after a request whose access was 0. It
  // watches nothing and is reported as no break, even if its compare bits are set.
  if (!n || !(n->flags & kAccessBits)) return 0;
  put_hit_count(out, n->limit, n->hit_count);
  return 1;
}

extern "C" int32_t WvdiBrkGetSoftBreakMax() { return kSoftBreakMax; }
extern "C" int32_t WvdiBrkGetDBreakMax() { return kDataBreakMax; }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return kHardBreakMax; }
// With no hardware breaks to find, the answer is the same 0 that the other hit-count queries give
// for a missing break.
extern "C" int32_t WvdiBrkGetHitCountOfHardBreak(const DebBreakRecord*, DebHitCountRecord*) { return 0; }

// The emulators' break kinds: hardware, trigger and watch breaks and the
// break map.
extern "C" int32_t WvdiBrkSetHard(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelHard(const DebBreakRecord*, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkSetWatch(const DebBreakRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkCancelWatch() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetDTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetHardTrgBreakMax() { return wvdi::not_available(); }
extern "C" int32_t WvdiBrkGetWatchBreakMax() { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapSet(const deb_addr_range*, uint16_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi16BreakMapRead(WvdiMapRecord*) { return wvdi::not_available(); }
// Answers 0 and does nothing, while setting and reading the map answer not_available().
extern "C" int32_t Wvdi16BreakMapInitialize() { return 0; }
// Both event queries answer 0 and leave the record as the caller passed it.
extern "C" int32_t Wvdi16EvtGetHitCountOfCodeEvent(const uint32_t*, DebHitCountRecord*) { return 0; }
extern "C" int32_t Wvdi16EvtGetHitCountOfDataEvent(const uint32_t*, DebHitCountRecord*) { return 0; }
