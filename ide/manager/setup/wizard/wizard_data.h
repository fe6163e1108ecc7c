// What the set-up wizard edits and what it chooses from: the manager's
// working set-up record, and the debugger list's debugger and target
// entries as the pages steer by them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ide/manager/store/debug_setup.h"

namespace setup_wizard {

inline constexpr int kKindEmulator = 0, kKindSimulator = 1, kKindMonitor = 2;
inline constexpr int kDeviceRs = 0, kDeviceLan = 1, kDeviceUsb = 2;
inline constexpr int kSessionItems = 10;

// The wizard edits the manager's set-up record itself.
using WizardSetup = ::DebugSetup;

// Flag bits of a debugger entry the wizard steers by.
inline constexpr unsigned kDebMonitorLoad = 0x01, kDebClock = 0x10, kDebPassword = 0x20;

struct DebuggerEntry {
  int kind = 0;
  std::string name;
  std::string device;  // "RS", "LAN", "USB"; empty: no device at all
  int device_kind = 0;
  std::vector<std::string> bauds;
  uint32_t product_id = 0;
  int protocol = 0;
  unsigned flags = 0;
};

struct TargetEntry {
  int kind = 0;
  std::string name;
  std::string dll;
  std::vector<std::string> mcus;
};

// The lists hold at most this many entries of each section.
inline constexpr size_t kListLimit = 32;

struct WizardLists {
  std::vector<DebuggerEntry> debuggers;
  std::vector<TargetEntry> targets;
  std::array<std::string, 3> kind_names;
  // Fills the target module, product id and protocol from the record's
  // kind, type and device; unset: the first fitting entries of the lists
  // above.
  std::function<void(WizardSetup&)> select_target;
};

// The default resolution of the target.
void SelectTargetFromLists(const WizardLists& lists, WizardSetup& setup);

bool SameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace setup_wizard
