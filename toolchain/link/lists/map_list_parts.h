// What the parts of the map list share while it is written: the page and
// the ROM/RAM usage the Mapping List records for the list after it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/link_results.h"
#include "toolchain/link/lists/list_page.h"

namespace lnk {

// A range a section takes in an area.
struct UsageRecord {
  uint32_t start = 0;
  uint32_t end = 0;
  uint32_t size = 0;
  bool fixed = false;
  bool not_located = false;  // its placement failed
  std::string_view section;
};

struct AreaUsage {
  const Area* area = nullptr;
  std::vector<UsageRecord> records;
};

struct MapList {
  LinkContext& run;
  const LinkResults link;
  ListPage page;
  // One per -ra and -ro area, in option order (with -mmi only).
  std::vector<AreaUsage> ram, rom;

  MapList(LinkContext& r, const LinkResults& l) : run(r), link(l), page(r) {}
  // The list stops at the first failed write.
  bool stopped() const { return page.failed(); }
};

void write_control_list(MapList& map);
void write_mapping_list(MapList& map);
void write_usage_list(MapList& map);
void write_symbol_list(MapList& map);

// The usage of an address-list entry of non-zero size, in the area it
// belongs to (none when no area fits).
void record_usage(MapList& map, const AddressEntry& entry, uint32_t start, uint32_t end);

}  // namespace lnk
