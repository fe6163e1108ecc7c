#include "targets/montools/monload/form_model.h"

#include <algorithm>
#include <cstdlib>

#include "platform/nocase.h"


namespace monload {
namespace {

// The last n characters of text, '0' added in front when it is shorter.
std::string last_padded(std::string_view text, size_t n) {
  std::string s(text);
  if (s.size() < n) s.insert(0, n - s.size(), '0');
  return s.substr(s.size() - n);
}

int decimal_or_zero(const std::optional<std::string>& v) { return v && !v->empty() ? std::atoi(v->c_str()) : 0; }

std::vector<std::string> history(const plat::RegistryStore& store, std::string_view section, const char* key) {
  std::vector<std::string> out;
  for (int i = 1;; ++i) {
    auto v = store.get_string(section, key + std::to_string(i));
    if (!v || v->empty()) break;
    out.push_back(*v);
  }
  return out;
}

}  // namespace

void read_argument(std::string_view arg, CommandLine& line) {
  if (arg.starts_with("-x")) {
    std::string_view rest = arg.substr(2);
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos) {
      if (!rest.empty()) line.file = std::string(rest);
      return;
    }
    line.patch_address = last_padded(rest.substr(0, eq), 8);
    std::string_view after = rest.substr(eq + 1);
    size_t blank = after.find(' ');
    line.patch_value = last_padded(after.substr(0, blank), 2);
    line.patch = true;
    if (blank != std::string_view::npos && blank + 1 < after.size()) line.file = std::string(after.substr(blank + 1));
    return;
  }
  if (arg.starts_with("-@P0")) {
    line.protocol = 0;
    return;
  }
  if (arg.starts_with("-@P1")) {
    line.protocol = 1;
    return;
  }
  if (arg.starts_with("-@USB")) return;
  if (arg.starts_with("-t")) {
    size_t eq = arg.find('=');
    if (eq == std::string_view::npos) return;
    std::string_view value = arg.substr(eq + 1);
    value = value.substr(0, value.find(' '));
    // Only the last two characters count.
    if (value.size() > 2) value = value.substr(value.size() - 2);
    line.timeout_ms = std::atoi(std::string(value).c_str());
    return;
  }
  line.file = std::string(arg);
}

ModelStates model_states(std::string_view e) {
  if (e == "EQ7098" || e == "EQ7047-01") return {true, true, -1, true, true, FieldState::kShownEnabled};
  if (e == "EQ7047-05") return {true, false, 1, true, true, FieldState::kShownDisabled};
  if (e == "EQ7099") return {true, false, 1, false, false, FieldState::kShownDisabled};
  return {false, true, 2, false, false, FieldState::kHidden};
}

int forced_connection(const ModelStates& states, int kind) { return kind == states.forced_away ? 0 : kind; }

ConnectionStates connection_states(int kind) {
  if (kind == 0) return {false, true, false};
  if (kind == 1) return {true, false, true};
  return {false, false, false};
}

std::vector<std::string> baud_items(std::string_view text) {
  std::vector<std::string> items;
  size_t at = 0;
  while (at <= text.size()) {
    size_t slash = text.find('/', at);
    items.emplace_back(text.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  return items;
}

std::string baud_after_change(const std::vector<std::string>& items, const std::string& current) {
  if (items.empty() || std::find(items.begin(), items.end(), current) != items.end()) return current;
  return items.back();
}

bool is_no_file(std::string_view f) {
  return f.empty() || plat::equal_nocase(f, ".bin") || plat::equal_nocase(f, ".hex") || plat::equal_nocase(f, ".mhx");
}

const CombinationEntry* placement_of(std::string_view load_file, const std::vector<CombinationEntry>& entries) {
  if (load_file.empty()) return nullptr;
  size_t cut = load_file.find_last_of("/\\");
  std::string_view name = cut == std::string_view::npos ? load_file : load_file.substr(cut + 1);
  for (const CombinationEntry& e : entries) {
    if (e.monitor_name.empty()) return nullptr;
    if (plat::equal_nocase(e.monitor_name, name)) return &e;
  }
  return nullptr;
}

FormSettings read_settings(const plat::RegistryStore& store) {
  FormSettings s;
  s.files = history(store, "File Name", "File");
  s.hosts = history(store, "LAN Host Name", "HostName");
  s.kind = decimal_or_zero(store.get_string("Commu Kind", "Kind"));
  if (auto b = store.get_string("RS232C", "Baudrate"); b && !b->empty()) s.baud = *b;
  s.com_index = decimal_or_zero(store.get_string("RS232C", "PortNum"));
  if (auto n = store.get_string("ICE", "ICENum"); n && !n->empty()) s.ice_num = std::atoi(n->c_str());
  s.port = decimal_or_zero(store.get_string("ICE", "PortNum"));
  s.area = decimal_or_zero(store.get_string("ICE", "FPGAAreaNum"));
  return s;
}

void save_settings(plat::RegistryStore& store, const FormSettings& s) {
  for (size_t i = 0; i < s.files.size() && i < kHistoryLimit; ++i)
    store.set_string("File Name", "File" + std::to_string(i + 1), s.files[i]);
  for (size_t i = 0; i < s.hosts.size() && i < kHistoryLimit; ++i)
    store.set_string("LAN Host Name", "HostName" + std::to_string(i + 1), s.hosts[i]);
  store.set_string("Commu Kind", "Kind", std::to_string(s.kind));
  store.set_string("RS232C", "Baudrate", s.baud);
  store.set_string("RS232C", "PortNum", std::to_string(s.com_index));
  store.set_string("ICE", "ICENum", std::to_string(s.ice_num.value_or(0)));
  store.set_string("ICE", "PortNum", std::to_string(s.port));
  store.set_string("ICE", "FPGAAreaNum", std::to_string(s.area));
}

std::string initial_emulator(const std::vector<EmulatorEntry>& table, std::optional<int> ice_num) {
  std::string chosen;
  const int number = ice_num.value_or(0);
  for (size_t i = 0; i < table.size() && i < kEmulatorLimit; ++i) {
    const EmulatorEntry& e = table[i];
    if (!e.name.empty() && e.name[0] == '*') continue;
    if (e.model_index == number) chosen = e.name;
  }
  if (!ice_num || chosen.empty()) chosen = table.empty() ? std::string() : table.front().name;
  return chosen;
}

}  // namespace monload
