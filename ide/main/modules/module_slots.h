// The module slots: the fixed table of the ten named slots with their
// minimum product versions, the 256 slots of loaded modules with the
// interface exports each one offers, and the version gate that refuses a
// module before any of its code runs.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ide/main/modules/module_interface.h"

namespace hq {

struct SlotRow {
  const char* name;
  int min_major;
  int min_minor;
  int reserved;
};

inline constexpr SlotRow kSlotTable[] = {
    {"Common", 1, 6, 0},    {"Manager", 2, 0, 0},  {"OsManager", 1, 4, 0}, {"CVerifier", 1, 0, 0},
    {"CInspector", 1, 0, 0}, {"ZIPC", 1, 3, 0},     {"Debugger", 2, 0, 0},  {"Reserve7", 1, 0, 0},
    {"Reserve8", 1, 0, 0},  {"Reserve9", 1, 0, 0},
};
static_assert(std::size(kSlotTable) == 10);

inline constexpr int kSlotCommon = 0, kSlotManager = 1, kSlotZipc = 5, kSlotDebugger = 6;
inline constexpr int kFirstFreeSlot = 10;
inline constexpr int kSlotCount = 256;

// The row index whose name matches without case, else -1.
int FindModuleSlot(std::string_view name);

// A module file's version record.
struct VersionRecord {
  int version[4] = {-1, -1, -1, -1};
  std::string path;
  std::string product_name;
  std::string internal_name;
};
// Reads the record from the file's version resource: the Japanese block's
// value, else the English block's; -1 four times when the product version
// cannot be read or the file has none.
void ReadVersionRecord(const std::string& path, VersionRecord& record);
// Whether the version passes the slot's minimum (slots from 10: always).
bool PassesVersionGate(int slot, const VersionRecord& record);

// What became of a slot at start-up, for the console route's listing.
enum class SlotState : uint8_t { kEmpty, kLoaded, kRefused, kNotInitialised, kUnloaded };

class ModuleSlots {
 public:
  void* handle(int slot) const { return valid(slot) ? slots_[slot].handle : nullptr; }
  // Puts a module into a slot and looks up its interface exports.
  void set(int slot, void* module);
  void clear(int slot);
  // An export of the slot's module; null for an empty slot or a missing
  // export.
  void* export_of(int slot, Export e) const {
    return valid(slot) ? slots_[slot].exports[static_cast<size_t>(e)] : nullptr;
  }
  template <typename F>
  F get(int slot, Export e) const {
    return reinterpret_cast<F>(export_of(slot, e));
  }
  // The slots the fan-outs visit: 0 to count - 1.
  int count() const { return count_; }
  void set_count(int n) { count_ = n; }

  // Bookkeeping of start-up, read by the console listing.
  struct Record {
    std::string name, path;
    VersionRecord version;
    SlotState state = SlotState::kEmpty;
  };
  Record& record(int slot) { return slots_[static_cast<size_t>(valid(slot) ? slot : 0)].record; }
  const Record& record(int slot) const { return slots_[static_cast<size_t>(valid(slot) ? slot : 0)].record; }

 private:
  static bool valid(int slot) { return slot >= 0 && slot < kSlotCount; }
  struct Slot {
    void* handle = nullptr;
    std::array<void*, static_cast<size_t>(Export::kCount)> exports{};
    Record record;
  };
  std::array<Slot, kSlotCount> slots_{};
  int count_ = 0;
};

}  // namespace hq
