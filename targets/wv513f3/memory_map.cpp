// The memory map the debugger defines, and the module's part of session
// start and end for simulated memory.
#include "targets/iface/exports.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::memory {

int32_t prepare_session() {
  Machine& m = machine();
  m.pages.storage_on = false;
  if (int32_t r = init_memory(m); r != 0) return push_engine_error(r);
  return 0;
}
void clear_hooks() { remove_all_hooks(machine()); }
void set_fill_word(uint32_t fill) { machine().fill_word = fill; }
void reset_engine() {
  RunState& r = machine().run;
  r.stop_flags = 0;
  r.stop_address = 0;
  r.in_run = false;
}
void free_engine() {
  Machine& m = machine();
  free_all_banks(m);
  memmap::release_all_pages(m.pages);
  memmap::reset_areas(m.map);
}
int32_t end_session() {
  memmap::release_all_pages(machine().pages);
  return 0;
}

}  // namespace wv513f3::memory

using namespace wv513f3;

extern "C" int32_t WvdiMapSet(const WvdiMapRecord* map) {
  if (!map) return wvdi::cb::err_push(wvdi::kErrParameter);
  int32_t r = map_set(machine(), map->start.address, map->end, map->kind);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r == 0 ? 0 : push_engine_error(r);
}

extern "C" int32_t WvdiMapClear(int32_t all, const deb_addr_range* range) {
  if (all != 1 && !range) return wvdi::cb::err_push(wvdi::kErrParameter);
  int32_t r = all == 1 ? map_clear(machine(), true, 0, 0) : map_clear(machine(), false, range->start.address, range->end.address);
  // The cells are cleared even when the area list could not take the
  // range; the answer stays 0.
  if (r != 0) push_engine_error(r);
  wvdi::cb::info_map_changed(0);
  wvdi::mark_changed(wvdi::Change::kMemory);
  return 0;
}

extern "C" int32_t WvdiMapRead(int32_t* count, WvdiMapRecord* records) {
  const memmap::MapAreaList& list = machine().map;
  const int n = memmap::area_count(list);
  for (int i = 0; i < n && records; ++i) {
    memmap::MapArea a = memmap::area_at(list, i);
    records[i].start.address = a.start;
    records[i].end = a.end;
    records[i].kind = a.kind;
  }
  if (count) *count = n;
  const bool empty = n == 1 && memmap::area_at(list, 0).kind == 0;
  return empty ? 4 : 0;
}

extern "C" int32_t WvdiMapSch(WvdiMapRecord* map) {
  if (!map) return wvdi::cb::err_push(wvdi::kErrParameter);
  const memmap::MapAreaList& list = machine().map;
  int best = -1;
  for (int i = 0; i < memmap::area_count(list); ++i) {
    memmap::MapArea a = memmap::area_at(list, i);
    if (a.kind == static_cast<uint8_t>(map->kind) && a.end < map->start.address) best = i;
  }
  if (best < 0) return 4;
  memmap::MapArea a = memmap::area_at(list, best);
  map->start.address = a.start;
  map->end = a.end;
  return 0;
}

extern "C" int32_t WvdiMapMemChk(const deb_addr* address) {
  return address ? map_kind_at(machine(), address->address) : 0;
}

extern "C" int32_t Wvdi16CPUSetOutBusArea(const deb_addr_range* range) {
  if (!range || range->start.address > wvdi::kAddressMask || range->end.address > wvdi::kAddressMask)
    return wvdi::cb::err_push(wvdi::kErrSetUp);
  int32_t r = set_out_bus_area(machine(), range->start.address, range->end.address);
  return r == 0 ? 0 : push_engine_error(r);
}
