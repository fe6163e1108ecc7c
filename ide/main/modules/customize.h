// The modules' menu customisation at start-up: each module is told where
// the host's menus stand in the menu bar (counting the add-in menus made so
// far) and inserts its items; the counts, items and default keys it gives
// go to the key-assignment table.
#pragma once

#include <string>
#include <vector>

#include "ide/main/app/later_services.h"
#include "ide/main/modules/module_slots.h"

namespace hq {

struct CustomizeResult {
  int group_counts[kKeyGroupCount] = {};
  int view_inserted = 0;  // the sum of the View results
  int addin_menus = 0;
  struct Addin {
    int slot;
    int count;
    std::string title;
  };
  std::vector<Addin> addins;
  int items = 0;         // item queries answered
  int default_keys = 0;  // default keys given
};

// A module that never stops delivering items is asked no further than this.
inline constexpr unsigned kItemLimit = 4096;
inline constexpr int kDefaultKeyCapacity = 50;

CustomizeResult RunCustomization(const ModuleSlots& slots, KeyTableLink& keys);

}  // namespace hq
