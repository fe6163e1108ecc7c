// The LAN-address program's emulator table, read from the debugger
// lists of the series: an emulator's RS-232C line opens its entry, its
// LAN line names it, a USB line marks it; and the choices the
// communication dialog offers for an entry.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lanaddr {

struct LanEmulatorEntry {
  std::string name;   // empty until the emulator's LAN line was read
  std::string bauds;  // rates separated by '/'
  int usb_parameter = 0;
  int method = 0;     // 1 text monitor, 3 command
  bool rs = false, usb = false, lan = false;
};

inline constexpr size_t kEmulatorTableLimit = 16;
inline constexpr std::array<std::string_view, 3> kLanSeries{"318", "513", "742"};

// Debugger line `number` of a series' list ("DbgList", "Debugger%d");
// "" when missing or empty.
using DebuggerLine = std::function<std::string(std::string_view series, int number)>;

// Every series' lines up to the first missing one; an empty table means
// the program has nothing to offer (message 8009).
std::vector<LanEmulatorEntry> read_emulator_table(const DebuggerLine& line);
// The same from the list files lib/SERIES/wdSERIES.def under a tool root
// (ending in '/').
std::vector<LanEmulatorEntry> read_emulator_table_under(const std::string& tool_root);

// One list value into the table; parse_name is the name of the last line
// that opened an entry.
void add_list_line(std::vector<LanEmulatorEntry>& table, std::string& parse_name, std::string_view value);

// The entry of a name among the entries in use; null when none.
const LanEmulatorEntry* find_emulator(const std::vector<LanEmulatorEntry>& table, std::string_view name);

// USB may be chosen unless the entry has the RS mark and neither of the others.
inline bool usb_allowed(const LanEmulatorEntry& e) { return !(e.rs && !e.lan && !e.usb); }

// The rates of the entry's list; the baud rate the dialog starts with:
// the current one when the list holds it, else the list's last.
std::vector<std::string> baud_rates(const LanEmulatorEntry& e);
std::string starting_baud(const std::vector<std::string>& rates, const std::string& current);

}  // namespace lanaddr
