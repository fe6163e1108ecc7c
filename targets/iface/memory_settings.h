// The settings the debugger makes for its memory accesses on every
// target kind, kept by the layer: the watch-read cache, the two access
// bus width lists, the inaccessible areas, the access areas and the mode
// register; and the range questions an emulator answers from them.
#pragma once

#include <cstdint>
#include <memory>

#include "targets/iface/records.h"

namespace wvdi {

// A watch-read snapshot: bytes read once, answered again while the cache
// is on.
struct WatchSnapshot {
  uint32_t start;
  uint32_t length;
  std::unique_ptr<uint8_t[]> bytes;
  std::unique_ptr<WatchSnapshot> next;
};

// A range with its value: a width (index or bytes), or an attribute.
struct WidthRecord {
  uint32_t start;
  uint32_t end;
  int32_t width;
};
inline constexpr int kWidthListSize = 15;
inline constexpr int kInaccessibleListSize = 16;
inline constexpr int kAccessAreaListSize = 15;
// The attribute of an inaccessible area in force, and of one kept but
// ignored.
inline constexpr int32_t kInaccessibleInForce = 0;
inline constexpr int32_t kInaccessibleDisabled = 7;

struct MemorySettings {
  bool watch_on = false;
  std::unique_ptr<WatchSnapshot> watch_head;
  WatchSnapshot* watch_tail = nullptr;
  WidthRecord width1[kWidthListSize]{};  // in call order
  int width1_count = 0;
  WidthRecord width2[kWidthListSize]{};  // sorted, width index 0-4
  int width2_count = 0;
  WidthRecord inaccessible[kInaccessibleListSize]{};  // width holds the attribute
  int inaccessible_count = 0;
  bool access_area_mode = false;
  WidthRecord access_area[kAccessAreaListSize]{};
  int access_area_count = 0;
  bool mode_register_set = false;
  uint32_t mode_register_address = 0;
  int32_t mode_register_value = 0;
};

MemorySettings& memory_settings();

// ---- The watch-read cache ---------------------------------------------------

// With the cache on and a snapshot holding the whole span: the bytes are
// copied to out and the answer is true.
bool watch_answer(uint32_t address, uint32_t length, uint8_t* out);
// With the cache on, a copy of what was read is kept; a snapshot that
// cannot be allocated is not kept.
void watch_keep(uint32_t address, const uint8_t* bytes, uint32_t length);
void watch_switch(bool on);

// ---- The lists ----------------------------------------------------------------

// Enters [start, end] with a value into a sorted list of records that do
// not overlap: what it covers is cut out of the others, and records of
// the same value that meet it are joined with it. A value of -1 only
// cuts. False (list unchanged) when more than limit records would result.
bool enter_range(WidthRecord* list, int& count, int limit, uint32_t start, uint32_t end, int32_t value);
bool remove_record(WidthRecord* list, int& count, int32_t index);

// The unit in bytes of a width index 0-4; 0 for any other.
uint32_t unit_of_width_index(int32_t width);

// ---- The range questions of the emulator layers ----------------------------

// The bus width of a transfer (count in units of the width index on
// entry, in bytes on return): the width index of the first bus-width
// area that holds the start, the count cut at that area's end; an area
// that begins inside the range cuts the count before it. Bit 7 is set
// when the answer differs from the width asked for.
int32_t mem_bus_width_at(const deb_addr* start, uint32_t* count, int32_t width);

// The bytes from start (at most count, the end cut at 0xFFFFFF) before
// the first inaccessible area in force, aligned down to the width's
// unit, and, with access areas in force, within the access area that
// holds the start. *first_out gets the first address that cannot be
// accessed (the start first). 0 when the start cannot be accessed.
uint32_t mem_accessible_count(const deb_addr* start, uint32_t count, uint32_t* first_out, int32_t width);

// The first range of a two-range operation: a start and an end address.
struct AccessRange {
  deb_addr start;
  uint32_t end;
};
// The bytes accessible from both starts: the smaller of the two counts;
// *first_out from the range cut shorter.
uint32_t mem_accessible_count2(const AccessRange* first, const deb_addr* second, uint32_t* first_out, int32_t width);

}  // namespace wvdi
