// The installed debugger list (lib/513/wd513.def): the debugger kinds, the
// debuggers with their devices and options, the target modules for the
// project's chip, the monitor programs and their combinations. Read for one
// debugger-type name, never written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every table keeps its first 32 entries; the rest of a longer list is
// not read.
inline constexpr size_t kManListLimit = 32;
inline constexpr size_t kManFirstSetLimit = 4;
inline constexpr size_t kManSecondSetLimit = 6;
inline constexpr uint32_t kManDebuggerOptionMask = 0x37;

struct DebuggerEntry {
  int kind = 0;  // 0 emulator, 1 simulator, 2 monitor
  std::string name;
  int device_kind = 0;  // 0 RS, 1 LAN, 2 USB
  std::string device;   // the device word as written; empty: no device
  std::vector<std::string> speeds;
  int32_t product_id = 0;
  uint32_t options = 0;  // bit 0 monitor loading, bit 4 clock page, bit 5 password
  int32_t protocol = 0;
};

struct TargetEntry {
  std::string target_dll;
  std::string name;
  std::vector<std::string> debugger_names;
  int kind = 0;
};

struct MonitorName {
  int index = 0;
  int32_t value = -1;
  std::string name;
  int position = -1;  // in a second set: the connection position
  int pair = -1;      // in a step's second set: the number in the pair table
};

struct CombinationStep {
  std::vector<MonitorName> first;   // empty names for indexes without an entry
  std::vector<MonitorName> second;
  std::string text_a;
  std::string text_b;
};

struct Combination {
  std::string name;
  int32_t value = -1;
  std::vector<MonitorName> first;
  std::vector<MonitorName> second;
  int32_t connect_condition = 0;
  std::vector<std::string> debugger_names;
  std::vector<CombinationStep> steps;
};

struct MonitorPair {
  int position = 0;
  std::string name;
};

struct DebuggerLists {
  std::vector<std::string> kind_names;  // by kind index
  int kind_name_count = 0;
  std::vector<DebuggerEntry> debuggers;
  std::vector<TargetEntry> targets;
  std::vector<MonitorName> monitors;
  std::vector<Combination> combinations;
  std::vector<MonitorPair> pairs;
  std::string path;
};

DebuggerLists& ManDebuggerLists();

// Where target modules are looked for (the debugger module's folder):
// the folder set here, else the folder of the debugger module registered
// under AddinDLL\Debugger, else the tool root's bin/.
void ManSetDebuggerModuleFolder(const std::string& folder);
std::string ManDebuggerModuleFolder();

// 0, or -1 with E4401W (no path) or E4402W (not a list of this release)
// and empty lists.
int ManReadDebuggerListIni(const char* debugger_name, const char* path);
void ManReleaseDebuggerLists();
std::string ManGetKindName(int i);
const DebuggerEntry* ManGetDebuggerEntry(int i);
const TargetEntry* ManGetTargetEntry(int i);
const TargetEntry* ManGetNamedTargetEntry(int i);
int ManHasTargetFor(const DebuggerEntry& entry);
int ManCountTargetsOfKind(int kind);
int ManReadFamilyList(const char* path, std::vector<std::string>& families);

// The value with the blanks beside ",", "/" and "." taken out.
std::string ManTidyListValue(const std::string& value);
