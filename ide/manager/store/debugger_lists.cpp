#include "ide/manager/store/debugger_lists.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/setupfile/setup_values.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/nocase.h"
#include "platform/profile_file.h"

namespace {

inline constexpr uint32_t kMsgNoListFile = 8127;
inline constexpr uint32_t kMsgBadListFile = 8128;
inline constexpr int kMaxKind = 32;

std::string& module_folder() {
  static std::string folder;
  return folder;
}

struct ListFile {
  explicit ListFile(const std::string& path) : file(path), usable(setupfile::path_fits(path)) {
    if (usable) file.load();
  }
  // The value tidied, empty when missing.
  std::string value(const char* section, const std::string& key) const {
    if (!usable) return {};
    std::string v;
    if (!setupfile::read_text(file, section, key, v)) return {};
    return ManTidyListValue(v);
  }
  plat::ProfileFile file;
  bool usable;
};

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

bool decimal(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return false;
  out = static_cast<int>(n);
  return true;
}

// An empty text gives -1; one that does not scan fails.
bool optional_hex(const std::string& text, int32_t& out) {
  out = -1;
  if (text.empty()) return true;
  return setupfile::hex_value(text, out);
}

bool version_fits(const std::string& text) {
  const std::vector<std::string> parts = split(text, '.');
  if (parts.size() != 4) return false;
  const int minimum[4] = {2, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    int n = 0;
    if (!decimal(parts[static_cast<size_t>(i)], n)) return false;
    if (n > minimum[i]) return true;
    if (n < minimum[i]) return false;
  }
  return true;
}

bool read_kind_name(const std::string& v, DebuggerLists& lists) {
  const std::vector<std::string> f = split(v, ',');
  int index = 0;
  if (f.size() < 2 || !decimal(f[0], index) || index < 0 || index > kMaxKind || f[1].empty()) return false;
  if (lists.kind_names.size() <= static_cast<size_t>(index)) lists.kind_names.resize(static_cast<size_t>(index) + 1);
  lists.kind_names[static_cast<size_t>(index)] = f[1];
  ++lists.kind_name_count;
  return true;
}

bool read_debugger(const std::string& v, DebuggerEntry& e) {
  const std::vector<std::string> f = split(v, ',');
  // Only the kind is required: a field left off reads as an empty one.
  if (!decimal(f[0], e.kind) || e.kind < 0 || e.kind > kMaxKind) return false;
  e.name = f.size() < 2 || f[1].empty() ? "Normal" : f[1];
  // The device word ends at the first "/" or ","; RS and USB have their
  // list (speeds, product ids) up to the next ",".
  std::vector<std::string> options;
  if (f.size() > 2) {
    const std::string& field = f[2];
    const size_t slash = field.find('/');
    const std::string device = field.substr(0, slash);
    e.device = device;
    std::vector<std::string> items;
    size_t next = 3;
    if (device.empty()) {
      e.device_kind = 0;
    } else {
      e.device_kind = plat::equal_nocase(device, "LAN") ? 1 : plat::equal_nocase(device, "USB") ? 2 : 0;
      if (slash != std::string::npos) {
        items = split(field.substr(slash + 1), '/');
      } else if (e.device_kind != 1 && f.size() > 3) {
        items = split(f[3], '/');
        next = 4;
      }
    }
    if (e.device_kind == 0) {
      e.speeds = items;
    } else if (e.device_kind == 2) {
      for (const std::string& id : items) {
        int n = 0;
        if (decimal(id, n)) e.product_id = n;
      }
    }
    options.assign(f.begin() + static_cast<std::ptrdiff_t>(std::min(next, f.size())), f.end());
  }
  for (size_t option = 0; option < options.size(); ++option) {
    int n = 0;
    if (!decimal(options[option], n)) return false;
    if (n != 0 && option < 32) e.options |= 1u << option;
    if (option == 3) e.protocol = n;
  }
  e.options &= kManDebuggerOptionMask;
  return true;
}

bool read_target(const std::string& v, int kind, const std::string& debugger_name, TargetEntry& t) {
  const std::vector<std::string> f = split(v, ',');
  if (f.size() < 3 || f[0].empty() || f[2].empty()) return false;
  t.target_dll = f[0];
  t.name = f[1].empty() ? "Normal" : f[1];
  t.debugger_names = split(f[2], '/');
  t.kind = kind;
  bool listed = false;
  for (const std::string& n : t.debugger_names) listed = listed || n == debugger_name;
  if (!listed) return false;
  const std::string file = setupfile::module_file_name(t.target_dll);
  return !file.empty() && ::access((ManDebuggerModuleFolder() + file).c_str(), F_OK) == 0;
}

const MonitorName* monitor_of(const DebuggerLists& lists, const std::string& index_text) {
  int index = 0;
  if (!decimal(index_text, index)) return nullptr;
  for (const MonitorName& m : lists.monitors)
    if (m.index == index) return &m;
  return nullptr;
}

bool first_set(const DebuggerLists& lists, const std::string& field, std::vector<MonitorName>& out) {
  const std::vector<std::string> indexes = split(field, '/');
  if (indexes.size() > kManFirstSetLimit) return false;
  for (const std::string& i : indexes) {
    const MonitorName* m = monitor_of(lists, i);
    out.push_back(m ? *m : MonitorName{});
  }
  return true;
}

// A place without a monitor of the table drops what holds the set.
bool second_set(DebuggerLists& lists, const std::string& field, std::vector<MonitorName>& out, bool number_pairs) {
  const std::vector<std::string> places = split(field, '/');
  if (places.size() > kManSecondSetLimit) return false;
  for (size_t position = 0; position < places.size(); ++position) {
    if (places[position].empty()) continue;
    const MonitorName* m = monitor_of(lists, places[position]);
    if (!m) return false;
    MonitorName copy = *m;
    copy.position = static_cast<int>(position);
    int pair = -1;
    for (size_t p = 0; p < lists.pairs.size() && pair < 0; ++p)
      if (lists.pairs[p].position == copy.position && lists.pairs[p].name == copy.name) pair = static_cast<int>(p);
    if (pair < 0 && lists.pairs.size() < kManListLimit) {
      lists.pairs.push_back({copy.position, copy.name});
      pair = static_cast<int>(lists.pairs.size()) - 1;
    }
    if (number_pairs) copy.pair = pair;
    out.push_back(std::move(copy));
  }
  return true;
}

bool read_combination(DebuggerLists& lists, const std::string& v, const std::string& debugger_name, Combination& c) {
  const std::vector<std::string> f = split(v, ',');
  if (f.size() < 6 || f[0].empty() || f[2].empty() || f[5].empty()) return false;
  c.name = f[0];
  if (!optional_hex(f[1], c.value)) return false;
  if (!first_set(lists, f[2], c.first)) return false;
  if (!second_set(lists, f[3], c.second, false)) return false;
  int condition = 0;
  if (!decimal(f[4], condition)) return false;
  c.connect_condition = condition;
  c.debugger_names = split(f[5], '/');
  for (const std::string& n : c.debugger_names)
    if (!n.empty() && n.find(debugger_name) != std::string::npos) return true;
  return false;
}

bool read_step(DebuggerLists& lists, const std::string& v, CombinationStep& s) {
  const std::vector<std::string> f = split(v, ',');
  if (f.size() < 2) return false;
  if (!first_set(lists, f[0], s.first)) return false;
  if (!second_set(lists, f[1], s.second, true)) return false;
  s.text_a = f.size() > 2 ? f[2] : std::string();
  s.text_b = f.size() > 3 ? f[3] : std::string();
  return true;
}

int refuse(uint32_t id, const std::string& path) {
  ManReleaseDebuggerLists();
  ManMessageBox(id, {}, "\n" + path);
  return -1;
}

}  // namespace

DebuggerLists& ManDebuggerLists() {
  static DebuggerLists lists;
  return lists;
}

void ManSetDebuggerModuleFolder(const std::string& folder) { module_folder() = folder; }

std::string ManDebuggerModuleFolder() {
  std::string folder = module_folder();
  // The target modules are installed beside the debugger module the IDE
  // loads, wherever its registration puts it.
  if (folder.empty()) {
    const std::string registered = ManAppProfileGetString("AddinDLL\\Debugger", "PathName");
    const size_t cut = registered.find_last_of("/\\");
    if (cut != std::string::npos) folder = registered.substr(0, cut + 1);
  }
  if (folder.empty()) {
    folder = ManGetEnvironmentValue("LUMTRA");
    if (folder.empty()) folder = ManGetHost().tool_root();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += "bin/";
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string ManTidyListValue(const std::string& v) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  auto separator = [](char c) { return c == ',' || c == '/' || c == '.'; };
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!blank(v[i])) {
      out.push_back(v[i]);
      continue;
    }
    size_t j = i;
    while (j < v.size() && blank(v[j])) ++j;
    const bool before = j < v.size() && separator(v[j]);
    const bool after = !out.empty() && separator(out.back());
    if (!before && !after) out.append(v, i, j - i);
    i = j - 1;
  }
  return out;
}

void ManReleaseDebuggerLists() {
  DebuggerLists& lists = ManDebuggerLists();
  std::string path = std::move(lists.path);
  lists = DebuggerLists{};
  lists.path = std::move(path);
}

int ManReadDebuggerListIni(const char* debugger_name, const char* path_text) {
  DebuggerLists& lists = ManDebuggerLists();
  const std::string path = path_text ? path_text : "";
  const std::string name = debugger_name ? debugger_name : "";
  lists.path = path;
  if (path.empty()) return refuse(kMsgNoListFile, path);
  ManReleaseDebuggerLists();
  const ListFile file(path);
  if (!version_fits(file.value("Ver", "Version"))) return refuse(kMsgBadListFile, path);

  for (int n = 0;; ++n) {
    const std::string v = file.value("DbgNameList", "DBG" + std::to_string(n));
    if (v.empty()) break;
    if (!read_kind_name(v, lists)) return refuse(kMsgBadListFile, path);
  }
  for (size_t n = 0; n < kManListLimit; ++n) {
    const std::string v = file.value("DbgList", "Debugger" + std::to_string(n));
    if (v.empty()) break;
    DebuggerEntry e;
    if (!read_debugger(v, e)) return refuse(kMsgBadListFile, path);
    lists.debuggers.push_back(std::move(e));
  }
  const std::pair<const char*, int> target_keys[] = {{"SIM", 1}, {"EML", 0}, {"MON", 2}};
  for (auto [prefix, kind] : target_keys) {
    for (int n = 0; lists.targets.size() < kManListLimit; ++n) {
      const std::string v = file.value("VCPUList", prefix + std::to_string(n));
      if (v.empty()) break;
      TargetEntry t;
      if (read_target(v, kind, name, t)) lists.targets.push_back(std::move(t));
    }
  }
  for (int n = 0; lists.monitors.size() < kManListLimit; ++n) {
    const std::string v = file.value("MONNameList", "MON" + std::to_string(n));
    if (v.empty()) break;
    const std::vector<std::string> f = split(v, ',');
    MonitorName m;
    if (f.size() < 3 || !decimal(f[0], m.index) || m.index < 0 || m.index > kMaxKind || f[2].empty() ||
        !optional_hex(f[1], m.value))
      continue;
    m.name = f[2];
    lists.monitors.push_back(std::move(m));
  }
  lists.pairs.clear();
  for (size_t n = 0; n < kManListLimit; ++n) {
    const std::string key = "COMBINATION" + std::to_string(n);
    const std::string v = file.value("MONList", key);
    if (v.empty()) break;
    Combination c;
    if (!read_combination(lists, v, name, c)) continue;
    for (int s = 1;; ++s) {
      const std::string sv = file.value("MONList", key + "_" + std::to_string(s));
      if (sv.empty()) break;
      CombinationStep step;
      if (read_step(lists, sv, step)) c.steps.push_back(std::move(step));
    }
    lists.combinations.push_back(std::move(c));
  }
  if (lists.kind_name_count == 0 || lists.debuggers.empty()) return refuse(kMsgBadListFile, path);
  return 0;
}

std::string ManGetKindName(int i) {
  const DebuggerLists& lists = ManDebuggerLists();
  if (i < 0 || i >= lists.kind_name_count || static_cast<size_t>(i) >= lists.kind_names.size()) return {};
  return lists.kind_names[static_cast<size_t>(i)];
}

const DebuggerEntry* ManGetDebuggerEntry(int i) {
  const auto& list = ManDebuggerLists().debuggers;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

const TargetEntry* ManGetTargetEntry(int i) {
  const auto& list = ManDebuggerLists().targets;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

const TargetEntry* ManGetNamedTargetEntry(int i) { return ManGetTargetEntry(i); }

int ManHasTargetFor(const DebuggerEntry& entry) {
  for (const TargetEntry& t : ManDebuggerLists().targets)
    if (t.kind == entry.kind && t.name == entry.name) return 1;
  return 0;
}

int ManCountTargetsOfKind(int kind) {
  int n = 0;
  for (const TargetEntry& t : ManDebuggerLists().targets) n += t.kind == kind;
  return n;
}

int ManReadFamilyList(const char* path, std::vector<std::string>& families) {
  families.clear();
  if (!path || !*path) return -1;
  const ListFile file(path);
  for (int n = 0;; ++n) {
    const std::string v = file.value("Family", "FAMILY" + std::to_string(n));
    if (v.empty()) break;
    families.push_back(v);
  }
  return 0;
}
