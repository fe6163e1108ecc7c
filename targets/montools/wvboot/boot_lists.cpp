#include "targets/montools/wvboot/boot_lists.h"

#include <cstdio>
#include <cstdlib>

#include "platform/nocase.h"
#include "platform/profile_file.h"

namespace wvboot {
namespace {

std::vector<std::string> split(std::string_view text, char at) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t cut = text.find(at, from);
    out.emplace_back(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
    if (cut == std::string_view::npos) return out;
    from = cut + 1;
  }
}

bool read_hex(const std::string& t, int* out) {
  unsigned v;
  if (std::sscanf(t.c_str(), "%X", &v) != 1) return false;
  *out = static_cast<int>(v);
  return true;
}

bool has_chip(const std::vector<std::string>& chips, const std::string& chip) {
  for (const std::string& c : chips)
    if (c.find(chip) != std::string::npos) return true;
  return false;
}

class Lists {
 public:
  explicit Lists(const std::string& path) : file_(path) { file_.load(); }
  // The tidied value; "" when missing or empty. Values are read as the
  // profile call reads them, 2048 characters at most.
  std::string value(const char* section, const std::string& key) const {
    std::string v = file_.get_string(section, key);
    if (v.size() > 2047) v.resize(2047);
    return tidy_value(v);
  }

 private:
  plat::ProfileFile file_;
};

const BootMonitorName* monitor_of(const std::vector<BootMonitorName>& names, const std::string& number) {
  if (number.empty()) return nullptr;
  int n = std::atoi(number.c_str());
  for (const BootMonitorName& m : names)
    if (m.number == n) return &m;
  return nullptr;
}

}  // namespace

std::string tidy_value(std::string_view v) {
  std::string out;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  auto separator = [](char c) { return c == ',' || c == '/' || c == '.'; };
  for (size_t i = 0; i < v.size(); ++i) {
    if (blank(v[i])) {
      size_t j = i;
      while (j < v.size() && blank(v[j])) ++j;
      bool before_separator = j < v.size() && separator(v[j]);
      bool after_separator = !out.empty() && separator(out.back());
      if (!before_separator && !after_separator) out.append(v.substr(i, j - i));
      i = j - 1;
      continue;
    }
    out.push_back(v[i]);
  }
  return out;
}

void BootLists::free() {
  debuggers.clear();
  targets.clear();
  monitor_names.clear();
  combinations.clear();
  current_target = current_debugger = -1;
}

int read_loader_lists(BootLists& lists, const std::string& chip, const std::string& path,
                      const std::string& setup_target_dll, int setup_comm_kind) {
  lists.path = path;
  if (path.empty()) return -1;
  Lists file(path);
  std::vector<std::string> version = split(file.value("Ver", "Version"), '.');
  if (version.size() < 4) return -1;
  const int minimum[4] = {2, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    int n = std::atoi(version[static_cast<size_t>(i)].c_str());
    if (n > minimum[i]) break;
    if (n < minimum[i]) return -1;
  }
  lists.free();

  for (int n = 0; lists.debuggers.size() < kBootListLimit; ++n) {
    std::string v = file.value("DbgList", "Debugger" + std::to_string(n));
    if (v.empty()) break;
    std::vector<std::string> f = split(v, ',');
    if (f.size() < 3) continue;
    BootDebuggerEntry e;
    e.debug_kind = std::atoi(f[0].c_str());
    e.name = f[1];
    std::vector<std::string> items = split(f[2], '/');
    e.interface_word = items[0];
    e.interface_kind = e.interface_word == "LAN" ? 1 : e.interface_word == "USB" ? 2 : 0;
    if (e.interface_word == "RS") e.bauds.assign(items.begin() + 1, items.end());
    if (e.interface_word == "USB" && items.size() > 1) e.usb_value = std::atoi(items.back().c_str());
    for (size_t i = 3; i < f.size(); ++i) {
      int flag = std::atoi(f[i].c_str());
      if (i < 6 && flag) e.flags |= 1 << (i - 3);
      e.last_flag = flag;
    }
    lists.debuggers.push_back(std::move(e));
  }

  const std::pair<const char*, int> target_keys[] = {{"SIM", 1}, {"EML", 0}, {"MON", 2}};
  for (auto [prefix, kind] : target_keys) {
    for (int n = 0; n < static_cast<int>(kBootListLimit) && lists.targets.size() < kBootListLimit; ++n) {
      std::string v = file.value("VCPUList", prefix + std::to_string(n));
      if (v.empty()) break;
      std::vector<std::string> f = split(v, ',');
      if (f.size() < 3) continue;
      BootTargetEntry t{f[1], f[0], split(f[2], '/'), kind};
      if (has_chip(t.chips, chip)) lists.targets.push_back(std::move(t));
    }
  }
  for (size_t i = 0; i < lists.targets.size() && lists.current_target < 0; ++i)
    if (plat::equal_nocase(lists.targets[i].target_dll, setup_target_dll)) lists.current_target = static_cast<int>(i);
  if (lists.current_target < 0) return -1;
  const BootTargetEntry& target = lists.targets[static_cast<size_t>(lists.current_target)];
  for (size_t i = 0; i < lists.debuggers.size() && lists.current_debugger < 0; ++i)
    if (plat::equal_nocase(lists.debuggers[i].name, target.name) && lists.debuggers[i].interface_kind == setup_comm_kind)
      lists.current_debugger = static_cast<int>(i);
  if (lists.current_debugger < 0) return -1;

  for (int n = 0; lists.monitor_names.size() < kBootListLimit; ++n) {
    std::string v = file.value("MONNameList", "MON" + std::to_string(n));
    if (v.empty()) break;
    std::vector<std::string> f = split(v, ',');
    BootMonitorName m;
    if (f.size() < 3 || !read_hex(f[1], &m.id)) continue;
    m.number = std::atoi(f[0].c_str());
    m.name = f[2];
    lists.monitor_names.push_back(std::move(m));
  }

  const bool chip_listed = has_chip(target.chips, chip);
  for (int n = 0; n < static_cast<int>(kBootListLimit); ++n) {
    std::string v = file.value("MONList", "COMBINATION" + std::to_string(n));
    if (v.empty()) break;
    std::vector<std::string> f = split(v, ',');
    if (f.size() < 6) continue;
    BootCombination c;
    c.name = f[0];
    if (!f[1].empty() && !read_hex(f[1], &c.id)) continue;
    for (const std::string& number : split(f[2], '/')) {
      if (const BootMonitorName* m = monitor_of(lists.monitor_names, number); m && c.monitors.size() < 4)
        c.monitors.push_back(*m);
    }
    bool dropped = false;
    int position = 0;
    for (const std::string& number : split(f[3], '/')) {
      BootMonitorName slot;
      slot.id = position++;
      if (!number.empty()) {
        const BootMonitorName* m = monitor_of(lists.monitor_names, number);
        if (!m) {
          dropped = true;
          break;
        }
        slot.number = m->number;
        slot.name = m->name;
      }
      if (c.slots.size() < 6) c.slots.push_back(std::move(slot));
    }
    if (dropped) continue;
    c.flags = std::atoi(f[4].c_str());
    c.chips = split(f[5], '/');
    if (chip_listed) lists.combinations.push_back(std::move(c));
  }
  return 0;
}

const BootCombination* select_combination(const BootLists& lists, const std::string* family, const std::string& chip,
                                          const std::string& emulator, const ConditionFlags& flags) {
  if (!family) return nullptr;
  const bool by_flags = *family == "QT" || *family == "QT80" || *family == "RQN16FX";
  for (const BootCombination& c : lists.combinations) {
    if (!plat::equal_nocase(c.name, emulator) || !has_chip(c.chips, chip)) continue;
    if (!by_flags) return &c;
    if ((flags.load_allowed == 0 && flags.monitor_a == 0 && flags.monitor_b == 0 && (c.flags & 1)) ||
        (flags.load_allowed == 1 && (c.flags & 1)) || (flags.monitor_b == 1 && (c.flags & 2)) ||
        (flags.monitor_a == 1 && (c.flags & 4)))
      return &c;
  }
  return nullptr;
}

}  // namespace wvboot
