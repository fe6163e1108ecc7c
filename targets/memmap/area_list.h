// The memory map as the debugger defines it: a short list of areas that
// together cover the whole 24-bit address space, each with a map kind.
// Both simulators keep their map in this form.
#pragma once

#include <cstdint>

namespace memmap {

inline constexpr uint32_t kTopAddress = 0xFFFFFF;
inline constexpr int kMaxBoundaries = 32;

// One boundary: the area ends here and starts after the next entry's end.
struct MapBoundary {
  uint32_t end;
  uint8_t kind;
};

// Entries are stored from the top down: entry 0 ends at kTopAddress, the
// last entry's area starts at 0, and adjacent areas never share a kind.
struct MapAreaList {
  MapBoundary entry[kMaxBoundaries];
  int count;
};

// One area in address order.
struct MapArea {
  uint32_t start;
  uint32_t end;
  uint8_t kind;
};

// The list of a reset map: the whole space unmapped.
void reset_areas(MapAreaList& list);

// The old list with [start, end] painted in kind and equal neighbours
// joined, in out; false (out undefined) when it needs more than 32
// entries. start <= end <= kTopAddress.
bool paint_areas(const MapAreaList& in, uint32_t start, uint32_t end, uint8_t kind, MapAreaList& out);

// The number of areas and area i in ascending address order.
inline int area_count(const MapAreaList& list) { return list.count; }
MapArea area_at(const MapAreaList& list, int i);

// The index (ascending order) of the area that holds the address; -1
// above the top.
int area_index_of(const MapAreaList& list, uint32_t address);

// The kind of the area that holds the address; 0 above the top.
uint8_t kind_at(const MapAreaList& list, uint32_t address);

}  // namespace memmap
