// The debugger's memory settings as every target that offers them
// exports them: the watch-read cache, the access bus widths, the access
// areas, the inaccessible areas and the mode register's setting.
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/memory_settings.h"
#include "targets/iface/settings.h"

using wvdi::memory_settings;
using wvdi::MemorySettings;
using wvdi::WidthRecord;

namespace {

// Record index of a list into the caller's range and value: 1, or 0 when
// there is no such record.
int32_t get_record(const WidthRecord* list, int count, int32_t index, deb_addr_range* range, int32_t* value) {
  // An index outside 0 to count - 1 answers 0 and leaves both outputs untouched, so a caller can
  // step up from 0 until it gets 0.
  if (index < 0 || index >= count) return 0;
  // Either output may be null. In each deb_addr only the address word is written; the bit fields
  // keep the caller's contents.
  if (range) {
    range->start.address = list[index].start;
    range->end.address = list[index].end;
  }
  if (value) *value = list[index].width;
  return 1;
}

int32_t set_inaccessible_attribute(int32_t index, int32_t attribute) {
  MemorySettings& s = memory_settings();
  if (index < 0 || index >= s.inaccessible_count) return 0;
  // The bounds stay as they are, so the list remains sorted without enter_range. Neighbours that
  // now share an attribute remain separate records.
  s.inaccessible[index].width = attribute;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 1;
}

}  // namespace

extern "C" int32_t WvdiMemSetWatchInf() {
  wvdi::watch_switch(true);
  return 0;
}
extern "C" int32_t WvdiMemClearWatchInf() {
  // Switching off also frees the kept snapshots, so the next WvdiMemSetWatchInf starts with an
  // empty cache.
  wvdi::watch_switch(false);
  return 0;
}
extern "C" int32_t WvdiMemGetWatchInf() { return memory_settings().watch_on ? 1 : 0; }

// ---- Bus widths -------------------------------------------------------------------

extern "C" int32_t WvdiMemFuncAccessBusWidth() { return 1; }
extern "C" int32_t WvdiMemInitAccessBusWidth() {
  memory_settings().width1_count = 0;
  return 0;
}
extern "C" int32_t WvdiMemInitAccessBusWidth2() {
  memory_settings().width2_count = 0;
  return 0;
}

// Records are appended as given, neither sorted nor joined. Call order matters: mem_bus_width_at
// lets the first record that holds the address decide. A refused call answers -1 and pushes no
// error.
extern "C" int32_t WvdiMemSetAccessBusWidth(const deb_addr_range* range, int32_t width) {
  MemorySettings& s = memory_settings();
  if (!range || s.width1_count == wvdi::kWidthListSize || range->end.address < range->start.address) return -1;
  s.width1[s.width1_count++] = {range->start.address, range->end.address, width};
  return 0;
}

extern "C" int32_t WvdiMemSetAccessBusWidth2(const deb_addr_range* range, int32_t width) {
  const uint32_t unit = wvdi::unit_of_width_index(width);
  // Rejecting unit 0 also keeps out the width -1, which enter_range would take as a request to cut
  // only.
  if (!range || unit == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  uint32_t start = range->start.address & wvdi::kAddressMask;
  uint32_t end = range->end.address & wvdi::kAddressMask;
  // Tested before the rounding below, which could hide a reversed range: with width 2, 0x1002 to
  // 0x1001 would become 0x1000 to 0x1003.
  if (end < start) return wvdi::cb::err_push(wvdi::kErrAddress);
  // Widened to whole units: width index 2 has a unit of 4 bytes, so 0x1002 to 0x1005 becomes
  // 0x1000 to 0x1007.
  start &= ~(unit - 1);
  end |= unit - 1;
  MemorySettings& s = memory_settings();
  if (!wvdi::enter_range(s.width2, s.width2_count, wvdi::kWidthListSize, start, end, width))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  return 0;
}

extern "C" int32_t WvdiMemGetAccessBusWidth2(int32_t index, deb_addr_range* range, int32_t* width) {
  const MemorySettings& s = memory_settings();
  return get_record(s.width2, s.width2_count, index, range, width);
}

extern "C" int32_t WvdiMemClrAccessBusWidth2(int32_t index) {
  MemorySettings& s = memory_settings();
  // Records behind the removed one move down an index, so a loop that clears several must run from
  // the highest index or repeat the same one.
  return wvdi::remove_record(s.width2, s.width2_count, index) ? 1 : 0;
}

// ---- Access areas and inaccessible areas ---------------------------------------

extern "C" int32_t WvdiMemInitAccessArea() {
  memory_settings().access_area_mode = false;
  memory_settings().access_area_count = 0;
  return 0;
}

extern "C" int32_t WvdiMemSetAccessArea(const uint32_t* start, const uint32_t* end) {
  MemorySettings& s = memory_settings();
  if (!start || !end || s.access_area_count == wvdi::kAccessAreaListSize || *end < *start) return -1;
  s.access_area[s.access_area_count++] = {*start, *end, 0};
  // The first accepted area turns the restriction on: from then on mem_accessible_count answers 0
  // for a start that no area holds.
  s.access_area_mode = true;
  return 0;
}

extern "C" int32_t WvdiMemInitInaccessibleArea() {
  MemorySettings& s = memory_settings();
  // Tested before the count is zeroed; clearing an empty list reports no change.
  if (s.inaccessible_count) wvdi::mark_changed(wvdi::Change::kMemory);
  s.inaccessible_count = 0;
  return 0;
}

extern "C" int32_t WvdiMemSetInaccessibleArea(const deb_addr_range* range, int32_t attribute) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address & wvdi::kAddressMask;
  const uint32_t end = range->end.address & wvdi::kAddressMask;
  MemorySettings& s = memory_settings();
  // The order test runs first, so enter_range never gets a reversed range. An attribute of -1 only
  // cuts: with 0x0000 to 0xFFFF listed, -1 for 0x4000 to 0x4FFF leaves 0x0000 to 0x3FFF and 0x5000
  // to 0xFFFF.
  if (end < start ||
      !wvdi::enter_range(s.inaccessible, s.inaccessible_count, wvdi::kInaccessibleListSize, start, end, attribute))
    return wvdi::cb::err_push(wvdi::kErrAddress);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

extern "C" int32_t WvdiMemGetInaccessibleArea(int32_t index, deb_addr_range* range, int32_t* attribute) {
  const MemorySettings& s = memory_settings();
  return get_record(s.inaccessible, s.inaccessible_count, index, range, attribute);
}

extern "C" int32_t WvdiMemClrInaccessibleArea(int32_t index) {
  MemorySettings& s = memory_settings();
  // Read before the removal, which shifts another record into this index. Dropping an area that
  // was not in force alters no accessible range, so it is not reported as a change.
  const bool in_force =
      index >= 0 && index < s.inaccessible_count && s.inaccessible[index].width == wvdi::kInaccessibleInForce;
  if (!wvdi::remove_record(s.inaccessible, s.inaccessible_count, index)) return 0;
  if (in_force) wvdi::mark_changed(wvdi::Change::kMemory);
  return 1;
}

extern "C" int32_t WvdiMemEnableInaccessibleArea(int32_t index) {
  return set_inaccessible_attribute(index, wvdi::kInaccessibleInForce);
}
extern "C" int32_t WvdiMemDisableInaccessibleArea(int32_t index) {
  return set_inaccessible_attribute(index, wvdi::kInaccessibleDisabled);
}

// ---- Mode register ------------------------------------------------------------------

extern "C" int32_t WvdiMemInitModeRegister() {
  // Only the flag drops; the address and value keep their last contents.
  memory_settings().mode_register_set = false;
  return 0;
}

extern "C" int32_t WvdiMemSetModeRegister(const deb_addr* address, int32_t value, int32_t) {
  MemorySettings& s = memory_settings();
  s.mode_register_address = address ? address->address : 0;
  s.mode_register_value = value;
  s.mode_register_set = true;
  return 0;
}
