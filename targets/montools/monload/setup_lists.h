// What the loader program reads of the debugger set-up lists of each
// series: the emulators, the monitor names and the combinations of
// monitors by slot, and the combination entries built from them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace monload {

inline constexpr std::array<std::string_view, 4> kSeries{"318", "513", "742", "746"};
inline constexpr size_t kEmulatorLimit = 10;
inline constexpr size_t kSeriesTableLimit = 32;
inline constexpr size_t kCombinationEntryLimit = 35;
inline constexpr size_t kListValueLimit = 255;

struct EmulatorEntry {
  std::string name;
  std::string interface_text;
  int model_index = -1;  // -1: a name the loader has no model for
  int rs = 0, usb = 0, lan = 0;
};

struct MonitorName {
  std::string number;
  std::string name;
};

struct Combination {
  std::string name;
  std::string monitors;
  std::string slot_list;
};

struct CombinationEntry {
  std::string name;
  std::string number;        // the piece of the slot or monitor list
  std::string monitor_name;  // empty when no monitor has that number
  int running = 0;
  int position = -1;         // slot pieces only
};

struct SetupLists {
  std::vector<EmulatorEntry> emulators;
  // Per series, by key number; a key whose value had too few fields
  // leaves its place empty.
  std::array<std::array<MonitorName, kSeriesTableLimit>, kSeries.size()> monitor_names{};
  std::array<std::array<Combination, kSeriesTableLimit>, kSeries.size()> combinations{};
  std::vector<CombinationEntry> entries;
};

// A list value by series index, section and key; "" when there is none.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual std::string value(size_t series, std::string_view section, std::string_view key) = 0;
};

// The series' list files under lib_root: lib_root + series + "/wd" +
// series + ".def". A missing file reads as empty lists.
std::unique_ptr<ListSource> list_files(const std::string& lib_root);

// The model index of an emulator name; -1 for any other name.
int emulator_model_index(std::string_view name);

// Each answers the number of entries it stored.
size_t read_debuggers(ListSource& source, SetupLists& lists);
size_t read_monitor_names(ListSource& source, SetupLists& lists);
size_t read_combinations(ListSource& source, SetupLists& lists);
size_t build_combination_entries(SetupLists& lists);

}  // namespace monload
