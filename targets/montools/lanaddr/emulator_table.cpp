#include "targets/montools/lanaddr/emulator_table.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/nocase.h"
#include "platform/profile_file.h"

namespace lanaddr {
namespace {

std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    size_t cut = text.find(at, from);
    out.push_back(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
    if (cut == std::string_view::npos) return out;
    from = cut + 1;
  }
}

}  // namespace

void add_list_line(std::vector<LanEmulatorEntry>& table, std::string& parse_name, std::string_view value) {
  size_t first = value.find(',');
  if (first == std::string_view::npos || value.substr(0, first) != "0") return;
  size_t second = value.find(',', first + 1);
  std::string_view name = value.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                   : second - first - 1);
  std::string_view interface_text = second == std::string_view::npos ? std::string_view() : value.substr(second + 1);
  std::string_view item = interface_text.substr(0, interface_text.find('/'));
  std::string_view field = interface_text.substr(0, interface_text.find(','));

  if (!find_emulator(table, name)) {
    if (item == "RS") {
      if (table.size() < kEmulatorTableLimit) {
        table.emplace_back();
        table.back().rs = true;
        parse_name = std::string(name);
      }
    } else if (field == "LAN") {
      if (!table.empty()) {
        table.back().name = std::string(name);
        if (parse_name != "EQ7041" && parse_name != "EQ7041B" && parse_name != "EQ7097") table.back().lan = true;
      }
    } else if (item == "USB") {
      if (!table.empty()) table.back().usb = true;
    }
  }
  if (table.empty()) return;
  LanEmulatorEntry& last = table.back();
  std::vector<std::string_view> fields = split(interface_text, ',');
  size_t slash = fields[0].find('/');
  if (slash == std::string_view::npos) return;
  std::string_view head = fields[0].substr(0, slash);
  if (plat::equal_nocase(head, "RS") && fields.size() >= 5) {
    last.bauds = std::string(fields[0].substr(slash + 1));
    last.method = std::atoi(std::string(fields[4]).c_str());
  } else if (plat::equal_nocase(head, "USB")) {
    last.usb_parameter = std::atoi(std::string(fields[0].substr(slash + 1)).c_str());
  }
}

std::vector<LanEmulatorEntry> read_emulator_table(const DebuggerLine& line) {
  std::vector<LanEmulatorEntry> table;
  std::string parse_name;
  for (std::string_view series : kLanSeries) {
    for (int n = 0;; ++n) {
      std::string value = line(series, n);
      if (value.empty()) break;
      add_list_line(table, parse_name, value.substr(0, 255));
    }
  }
  return table;
}

const LanEmulatorEntry* find_emulator(const std::vector<LanEmulatorEntry>& table, std::string_view name) {
  for (const LanEmulatorEntry& e : table)
    if (!e.name.empty() && e.name == name) return &e;
  return nullptr;
}

std::vector<std::string> baud_rates(const LanEmulatorEntry& e) {
  std::vector<std::string> out;
  if (e.bauds.empty()) return out;
  for (std::string_view r : split(e.bauds, '/')) out.emplace_back(r);
  return out;
}

std::string starting_baud(const std::vector<std::string>& rates, const std::string& current) {
  if (rates.empty() || std::find(rates.begin(), rates.end(), current) != rates.end()) return current;
  return rates.back();
}

std::vector<LanEmulatorEntry> read_emulator_table_under(const std::string& tool_root) {
  std::map<std::string, plat::ProfileFile> files;
  return read_emulator_table([&](std::string_view series, int n) {
    std::string s(series);
    auto it = files.find(s);
    if (it == files.end()) {
      it = files.emplace(s, plat::ProfileFile(tool_root + "lib/" + s + "/wd" + s + ".def")).first;
      it->second.load();
    }
    return it->second.get_string("DbgList", "Debugger" + std::to_string(n));
  });
}

}  // namespace lanaddr
