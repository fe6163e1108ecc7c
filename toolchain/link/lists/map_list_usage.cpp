// The ROM/RAM Used Info List (-mmi): per area what the sections take of
// it, the free stretches and the holes between them, and totals per kind.
#include <algorithm>
#include <string>

#include "toolchain/link/lists/map_list_parts.h"

namespace lnk {

namespace {

constexpr uint32_t kBankSize = 0x10000;
constexpr std::string_view kNoState = " --------- ";

// The columns of an area's lines.
struct UsageColumns {
  int start = 2;
  int dash = 10;
  int end = 11;
  int size = 20;
  int sign = 29;
  int remainder = 30;
  int no_state = 28;
  int name = 39;
};
constexpr UsageColumns kColumns;

bool touches(const Area& a, uint32_t start, uint32_t end) {
  return (start >= a.start && start <= a.end) || (end >= a.start && end <= a.end) || (start <= a.start && end >= a.end);
}

AreaUsage* touched(std::vector<AreaUsage>& list, uint32_t start, uint32_t end) {
  for (AreaUsage& u : list)
    if (touches(*u.area, start, end)) return &u;
  return nullptr;
}

AreaUsage* named(std::vector<AreaUsage>& list, std::string_view name) {
  for (AreaUsage& u : list)
    if (u.area->name == name) return &u;
  return nullptr;
}

struct Totals {
  uint64_t size = 0;
  uint64_t used = 0;
  int64_t remainder = 0;
};

class AreaWriter {
 public:
  AreaWriter(ListPage& page, const Area& area) : page_(page), area_(area) {}

  void segment(uint32_t start, uint32_t end, std::string_view state) {
    page_.put_hex8(kColumns.start, start);
    page_.put_char(kColumns.dash, '-');
    page_.put_hex8(kColumns.end, end);
    page_.put_hex8(kColumns.size, end - start + 1);
    page_.put(kColumns.no_state, kNoState);
    page_.put(kColumns.name, state);
    page_.write_data_line();
  }

  // A hole, a line for each bank it lies in.
  void gap(uint32_t start, uint32_t end) {
    while (start <= end && !page_.failed()) {
      const uint32_t bank_last = (start / kBankSize) * kBankSize + (kBankSize - 1);
      const uint32_t last = std::min(end, bank_last);
      segment(start, last, "GAP");
      if (last == end) break;
      start = last + 1;
    }
  }

  // The located records in recording order: the stretches they use, the
  // free ones around them and the holes between them.
  void walk(const std::vector<UsageRecord>& records) {
    const uint32_t s = area_.start, e = area_.end;
    bool open = false;
    uint32_t from = 0, to = 0;
    for (const UsageRecord& r : records) {
      if (r.not_located) continue;
      if (!open) {
        // A record outside the area (one that merely bears its name) has
        // no stretch of it to show.
        if (r.end < s || r.start > e) continue;
        open = true;
        if (r.start > s) segment(s, r.start - 1, "FREE");
        from = std::max(r.start, s);
        to = r.end;
      } else if (r.start > to + 1) {
        if (r.start > e) continue;
        segment(from, to, "USED");
        gap(to + 1, r.start - 1);
        from = r.start;
        to = r.end;
      } else if (r.end > to) {
        to = r.end;
      }
      if (to >= e) {
        segment(from, e, "USED");
        return;
      }
    }
    if (!open) {
      segment(s, e, "FREE");
      return;
    }
    segment(from, to, "USED");
    segment(to + 1, e, "FREE");
  }

 private:
  ListPage& page_;
  const Area& area_;
};

// One area: its line, the used size with the remainder, the sections that
// could not be placed and the segments. False for an area that ends before
// it begins, which stops the list.
bool write_area(ListPage& page, const AreaUsage& usage, Totals& totals) {
  const Area& a = *usage.area;
  if (a.end < a.start) return false;
  const uint32_t z = a.end - a.start + 1;
  page.put(0, "# ");
  page.put_hex8(kColumns.start, a.start);
  page.put_char(kColumns.dash, '-');
  page.put_hex8(kColumns.end, a.end);
  page.put_hex8(kColumns.size, z);
  page.put(kColumns.no_state, kNoState);
  page.put_name(kColumns.name, page.width() - 40, a.name);
  page.write_data_line();
  totals.size += z;

  bool located = false;
  uint32_t first = a.start, last = a.start;
  uint64_t not_located = 0;
  for (const UsageRecord& r : usage.records) {
    if (r.not_located) {
      not_located += r.size;
    } else if (!located) {
      located = true;
      first = r.start;
      last = r.end;
    } else {
      last = std::max(last, r.end);
    }
  }
  // What is used runs from the first located byte to the last, with the
  // sizes that found no place added; nothing at all uses none of it.
  uint64_t used = 0;
  if (located)
    used = uint64_t{last} - first + 1 + not_located;
  else
    used = not_located;
  page.put_hex8(kColumns.start, first);
  page.put_char(kColumns.dash, '-');
  if (used == 0)
    page.put(kColumns.end, "........");
  else
    page.put_hex8(kColumns.end, static_cast<uint32_t>(first + used - 1));
  page.put_hex8(kColumns.size, static_cast<uint32_t>(used));
  const int64_t remainder = static_cast<int64_t>(z) - static_cast<int64_t>(used);
  page.put_char(kColumns.sign, remainder > 0 ? '+' : remainder < 0 ? '-' : ' ');
  page.put_hex8(kColumns.remainder, static_cast<uint32_t>(remainder < 0 ? -remainder : remainder));
  page.write_data_line();
  totals.used += used;
  totals.remainder += remainder;

  for (const UsageRecord& r : usage.records) {
    if (!r.not_located) continue;
    page.put(0, "  ** Not Locate  ** ");
    page.put_hex8(kColumns.size, r.size);
    page.put(kColumns.no_state, kNoState);
    page.put_name(kColumns.name, page.width() - 40, r.section);
    page.write_data_line();
  }
  AreaWriter(page, a).walk(usage.records);
  page.write_empty_line();
  return true;
}

void summary(ListPage& page, std::string_view kind, const Totals& t) {
  page.put(0, kind);
  page.put(9, "Total(");
  page.put_hex8(15, static_cast<uint32_t>(t.size));
  page.put(23, ")  Used(");
  page.put_hex8(31, static_cast<uint32_t>(t.used));
  page.put(39, ")  Remainder(");
  page.put_char(52, t.remainder > 0 ? '+' : t.remainder < 0 ? '-' : ' ');
  page.put_hex8(53, static_cast<uint32_t>(t.remainder < 0 ? -t.remainder : t.remainder));
  page.put_char(61, ')');
  page.write_data_line();
  page.write_empty_line();
}

// The areas of one kind and their summary; false when the list stops.
bool write_kind(MapList& map, const std::vector<AreaUsage>& areas, std::string_view kind) {
  Totals totals;
  for (const AreaUsage& u : areas) {
    if (map.stopped() || !write_area(map.page, u, totals)) return false;
  }
  if (map.stopped()) return false;
  summary(map.page, kind, totals);
  return true;
}

}  // namespace

void record_usage(MapList& map, const AddressEntry& entry, uint32_t start, uint32_t end) {
  const Section& s = *entry.section;
  const Place& place = entry.side == Side::kB ? s.b : s.a;
  AreaUsage* area = nullptr;
  if (s.fixed || place.area.empty()) {
    area = touched(map.ram, start, end);
    if (!area) area = touched(map.rom, start, end);
  } else {
    area = named(map.rom, place.area);
    if (!area) area = named(map.ram, place.area);
  }
  if (area) area->records.push_back({start, end, entry.size, s.fixed, s.placement_failed, s.name});
}

void write_usage_list(MapList& map) {
  ListPage& page = map.page;
  page.start_list("ROM/RAM Used Info List");
  std::string header = "  S_Addr. -E_Addr.  Size     Remain    Name/State";
  header.resize(static_cast<size_t>(page.width()), ' ');
  header.back() = 'C';
  page.set_column_header(std::move(header));
  if (!map.ram.empty() && !write_kind(map, map.ram, "  RAM -- ")) return;
  write_kind(map, map.rom, "  ROM -- ");
}

}  // namespace lnk
