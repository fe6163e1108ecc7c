// The rules of the loader program's form: its command line, the control
// states by emulator and by connection, the baud list on an emulator
// change, the placement of an image by the combination entries, and the
// settings it keeps in the registry store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_store.h"
#include "targets/montools/monload/setup_lists.h"

namespace monload {

struct CommandLine {
  std::string patch_address;  // 8 hex digits
  std::string patch_value;    // 2 hex digits
  bool patch = false;
  int protocol = 0;
  std::optional<int> timeout_ms;
  std::string file;
};

// One argument text; only its start decides what it is.
void read_argument(std::string_view arg, CommandLine& line);

enum class FieldState { kShownEnabled, kShownDisabled, kHidden };

struct ModelStates {
  bool usb_shown;
  bool lan_shown;
  int forced_away;  // the connection kind that becomes RS-232C (-1: none)
  bool detail_enabled;
  bool erase_all_shown;
  FieldState port_area;
};

ModelStates model_states(std::string_view emulator);
// The connection kind after an emulator with these states was chosen.
int forced_connection(const ModelStates& states, int kind);

struct ConnectionStates {
  bool host_list;
  bool rs_part;   // baud list, COM list, their group and labels
  bool lan_part;  // the LAN group and its label
};

ConnectionStates connection_states(int kind);

// The items of an RS-232C emulator's interface text ("9600/19200").
std::vector<std::string> baud_items(std::string_view interface_text);
// The baud rate after an emulator change: kept when the new list holds
// it, else the list's last item.
std::string baud_after_change(const std::vector<std::string>& items, const std::string& current);

// "" or exactly ".bin", ".hex" or ".mhx" in any case: no file to look at.
bool is_no_file(std::string_view load_file);

// The combination entry whose monitor name is the load file's name
// (after its last '/' or '\', without regard to case); the first entry
// with an empty monitor name ends the search.
const CombinationEntry* placement_of(std::string_view load_file, const std::vector<CombinationEntry>& entries);

inline constexpr std::string_view kSettingsKey = "Software\\Kelvora\\Meridax\\monload";
inline constexpr size_t kHistoryLimit = 10;

struct FormSettings {
  std::vector<std::string> files;  // newest first
  std::vector<std::string> hosts;
  int kind = 0;
  std::string baud = "9600";
  int com_index = 0;
  std::optional<int> ice_num;  // missing when never saved
  int port = 0;
  int area = 0;
};

// Histories are read up to the first empty value; empty numbers read 0.
FormSettings read_settings(const plat::RegistryStore& store);
// The first 10 items of each history.
void save_settings(plat::RegistryStore& store, const FormSettings& s);

// The emulator the form starts with: the listed entry whose model index
// is the saved number, else the first entry of the table. Names that
// begin with '*' are not listed.
std::string initial_emulator(const std::vector<EmulatorEntry>& table, std::optional<int> ice_num);

}  // namespace monload
