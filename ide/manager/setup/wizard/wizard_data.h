// What the set-up wizard edits and what it chooses from: the fields of the
// working set-up record it reads and writes, and the debugger list's
// debugger and target entries. The command that runs the wizard copies its
// record into these and back, so the pages hold no file knowledge.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace setup_wizard {

inline constexpr int kKindEmulator = 0, kKindSimulator = 1, kKindMonitor = 2;
inline constexpr int kDeviceRs = 0, kDeviceLan = 1, kDeviceUsb = 2;
inline constexpr int kSessionItems = 10;

struct WizardSetup {
  int DebugType = 0;
  std::string EmulatorType;
  std::string TargetDll;
  int CoreId = 0;
  uint32_t Password = 0;
  int PasswordFlag = 0;
  int MonitorLoad = 0;
  int MonitorLoadCondition = 0;
  int DeviceKind = 0;
  std::string Port;
  uint32_t BaudRate = 0;
  std::string Host;
  std::string UsbDevice;
  uint32_t MainFreq = 1;
  int ClockUpMode = 0;
  std::string StartBatch;
  int AutoLoad = 0;
  std::string BeforeBatch;
  std::string AfterBatch;
  int ChangeFlag = 0;
  // Window, Path, Map, Radix, Watch, Exec, Break, Emulation, Monitor, Error.
  std::array<int, kSessionItems> SessionFlag{};
  // Set by the target resolution.
  uint32_t ProductId = 0;
  int Protocol = 0;
};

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
  // Fills TargetDll, ProductId and Protocol from the record's kind, type
  // and device; unset: the first fitting entries of the lists above.
  std::function<void(WizardSetup&)> select_target;
};

// The default resolution of the target.
void SelectTargetFromLists(const WizardLists& lists, WizardSetup& setup);

bool SameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace setup_wizard
