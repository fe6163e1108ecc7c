// The debugger settings of the projects a settings dialog shows at once:
// the debugger object's parameters and what the project's debugger record
// keeps (the alias file, the set-ups, the Boot ROM search paths and its
// execution), merged, edited by the debug page and applied back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/options/dbg_option.h"
#include "ide/manager/options/summary/change_set.h"

inline constexpr uint32_t kDbgGroupParameters = 0x10000, kDbgGroupSetup = 0x20000, kDbgGroupBootRom = 0x40000;
inline constexpr uint32_t kDbgItemParameters = 0x1, kDbgItemAliasFile = 0x2;
inline constexpr uint32_t kDbgItemValidSetup = 0x1, kDbgItemSetupNames = 0x2;
inline constexpr uint32_t kDbgItemBootRomPaths = 0x1, kDbgItemBootRomExecution = 0x2;

// What a project keeps for its debugger beside the debugger object.
struct ManDbgProjectRecord {
  std::string alias_file;
  std::string valid_setup_name;
  std::vector<std::string> setup_names;
  std::vector<std::string> setup_list;
  std::vector<std::string> boot_rom_paths;
  int boot_rom_execution = kDbgBootRomNotSet;
};

class DbgSettingsSummary {
 public:
  void Reset();
  // The first project gives every setting; of a further one differing
  // parameters and alias files (these without case) are emptied.
  void Merge(const CToolOptionDbg& option, const ManDbgProjectRecord& record);
  // Appends the path unless the list holds it (without case), as a change.
  void AddBootRomPath(std::string_view path);
  const std::vector<std::string>& GetBootRomPaths() const { return boot_rom_paths; }
  // The changed settings the project's record keeps: 1 when any was
  // written.
  int ApplyToRecord(ManDbgProjectRecord& record) const;
  // The Boot ROM search paths a project gets: the list shown, where the
  // projects had one list; else its own with the paths the user added.
  void ApplyBootRomPaths(std::vector<std::string>& paths) const;

  ManChangeSet changes;
  int filled = 0;
  std::string target_path;
  std::string parameters;
  std::string alias_file;
  std::string valid_setup_name;
  std::vector<std::string> setup_names;
  std::vector<std::string> setup_list;
  std::vector<std::string> boot_rom_paths;  // the first project's, as shown
  int boot_rom_execution = kDbgBootRomNotSet;
  // Whether the projects' search paths differ, and the paths added since.
  bool boot_rom_paths_differ = false;
  std::vector<std::string> added_boot_rom_paths;
};
