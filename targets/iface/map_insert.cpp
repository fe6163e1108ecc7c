#include "targets/iface/map_insert.h"

#include <algorithm>

namespace wvdi {

void map_insert_area(const WvdiMapRecord* area, const WvdiMapRecord* old, WvdiMapRecord* out, int* count) {
  const uint32_t s = area->start.address, e = area->end;
  int n = 0, at = -1;
  auto place_new = [&] {
    if (at < 0) {
      at = n;
      out[n++] = *area;
    }
  };
  for (int i = 0; i < *count; ++i) {
    const WvdiMapRecord& o = old[i];
    if (o.end < s) {
      out[n++] = o;
      continue;
    }
    if (o.start.address > e) {
      place_new();
      out[n++] = o;
      continue;
    }
    if (o.start.address < s) {
      out[n] = o;
      out[n++].end = s - 1;
    }
    place_new();
    if (o.end > e) {
      out[n] = o;
      out[n++].start.address = e + 1;
    }
  }
  place_new();
  // Joined with the area below and then with the one above when their
  // attributes agree; the old area gives its other words, the one below
  // first.
  bool joined = false;
  if (at > 0 && out[at - 1].end + 1 == s && out[at - 1].kind == area->kind) {
    out[at - 1].end = out[at].end;
    std::copy(out + at + 1, out + n, out + at);
    --n;
    --at;
    joined = true;
  }
  if (at + 1 < n && out[at].end + 1 == out[at + 1].start.address && out[at + 1].kind == area->kind) {
    const uint32_t start = out[at].start.address, end = out[at + 1].end;
    if (!joined) out[at] = out[at + 1];
    out[at].start.address = start;
    out[at].end = end;
    std::copy(out + at + 2, out + n, out + at + 1);
    --n;
  }
  *count = n;
}

}  // namespace wvdi
