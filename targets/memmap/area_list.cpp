#include "targets/memmap/area_list.h"

namespace memmap {

void reset_areas(MapAreaList& list) {
  list.entry[0] = {kTopAddress, 0};
  list.count = 1;
}

MapArea area_at(const MapAreaList& list, int i) {
  int e = list.count - 1 - i;
  uint32_t start = e + 1 < list.count ? list.entry[e + 1].end + 1 : 0;
  return {start, list.entry[e].end, list.entry[e].kind};
}

int area_index_of(const MapAreaList& list, uint32_t address) {
  if (address > kTopAddress) return -1;
  // At most 32 entries: a scan is cheaper than a search.
  for (int e = list.count - 1; e >= 0; --e)
    if (address <= list.entry[e].end) return list.count - 1 - e;
  return -1;
}

uint8_t kind_at(const MapAreaList& list, uint32_t address) {
  int i = area_index_of(list, address);
  return i < 0 ? 0 : area_at(list, i).kind;
}

bool paint_areas(const MapAreaList& in, uint32_t start, uint32_t end, uint8_t kind, MapAreaList& out) {
  // Build the new areas in ascending order, joining equal neighbours as
  // they are appended; at most the old areas plus two pieces.
  MapArea areas[kMaxBoundaries + 2];
  int n = 0;
  auto append = [&](uint32_t s, uint32_t e, uint8_t k) {
    if (n > 0 && areas[n - 1].kind == k) {
      areas[n - 1].end = e;
      return;
    }
    areas[n++] = {s, e, k};
  };
  bool painted = false;
  for (int i = 0; i < area_count(in); ++i) {
    MapArea a = area_at(in, i);
    if (a.end < start) {
      append(a.start, a.end, a.kind);
      continue;
    }
    if (a.start < start) append(a.start, start - 1, a.kind);
    if (!painted) {
      append(start, end, kind);
      painted = true;
    }
    if (a.end > end) append(a.start > end ? a.start : end + 1, a.end, a.kind);
    if (n > kMaxBoundaries) return false;
  }
  if (n > kMaxBoundaries) return false;
  out.count = n;
  for (int i = 0; i < n; ++i) out.entry[n - 1 - i] = {areas[i].end, areas[i].kind};
  return true;
}

}  // namespace memmap
