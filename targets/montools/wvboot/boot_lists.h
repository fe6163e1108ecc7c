// The loader module's lists of a series' debugger set-up list file:
// debugger entries, target entries, monitor names and monitor
// combinations; the current target and debugger entries; and the
// combination to load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wvboot {

inline constexpr size_t kBootListLimit = 32;

struct BootDebuggerEntry {
  std::string name;
  int debug_kind = 0;
  int interface_kind = 0;  // "RS" 0, "LAN" 1, "USB" 2; other words 0
  std::string interface_word;
  std::vector<std::string> bauds;
  int usb_value = 0;
  int flags = 0;           // bit 0: loading allowed
  int last_flag = 0;
};

struct BootTargetEntry {
  std::string name;
  std::string target_dll;
  std::vector<std::string> chips;
  int kind = 0;  // 1 SIM, 0 EML, 2 MON
};

struct BootMonitorName {
  int number = 0;
  int id = -1;  // a slot copy holds its slot position here
  std::string name;
};

struct BootCombination {
  std::string name;
  int id = -1;
  std::vector<BootMonitorName> monitors;  // up to 4
  std::vector<BootMonitorName> slots;     // up to 6; an empty slot has no name
  int flags = 0;
  std::vector<std::string> chips;
};

// The emulator's condition flags of the last identify.
struct ConditionFlags {
  int load_allowed = 0;
  int monitor_a = 0;
  int monitor_b = 0;
};

struct BootLists {
  std::vector<BootDebuggerEntry> debuggers;
  std::vector<BootTargetEntry> targets;
  std::vector<BootMonitorName> monitor_names;
  std::vector<BootCombination> combinations;
  int current_target = -1;
  int current_debugger = -1;
  std::string path;

  const BootTargetEntry* target() const { return current_target < 0 ? nullptr : &targets[current_target]; }
  const BootDebuggerEntry* debugger() const {
    return current_debugger < 0 ? nullptr : &debuggers[current_debugger];
  }
  void free();
};

// ReadLoaderLists: 0 when the current entries were found and the lists
// read, -1 otherwise.
int read_loader_lists(BootLists& lists, const std::string& chip, const std::string& path,
                      const std::string& setup_target_dll, int setup_comm_kind);

// SelectCombination: the combination for the emulator, chip and
// condition flags; null for none (or without a family).
const BootCombination* select_combination(const BootLists& lists, const std::string* family, const std::string& chip,
                                          const std::string& emulator, const ConditionFlags& flags);

// A list value with the blanks around its separators removed.
std::string tidy_value(std::string_view value);

}  // namespace wvboot
