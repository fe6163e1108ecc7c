#include "targets/montools/monload/setup_lists.h"

#include <functional>

#include "platform/profile_file.h"
#include "platform/textfile.h"

namespace monload {
namespace {

struct ModelName {
  std::string_view name;
  int index;
};

inline constexpr std::array<ModelName, 7> kModelNames{{
    {"EQ7041", 0}, {"EQ7041B", 0}, {"EQ7097", 1}, {"EQ7098", 2}, {"EQ7047-01", 3}, {"EQ7047-05", 4}, {"EQ7099", 5},
}};

// The text up to the first comma, and the text after it ("" without one).
std::pair<std::string, std::string> split_first(std::string_view text) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {std::string(text), ""};
  return {std::string(text.substr(0, comma)), std::string(text.substr(comma + 1))};
}

std::vector<std::string> fields(std::string_view text) {
  std::vector<std::string> out;
  for (;;) {
    size_t comma = text.find(',');
    out.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

// Reads key prefix + n of section from each series in turn, n counted
// from 0 and ended by the first missing or empty value.
void read_keys(ListSource& source, std::string_view section, std::string_view prefix,
               const std::function<void(size_t series, size_t n, const std::string& value)>& take) {
  for (size_t series = 0; series < kSeries.size(); ++series) {
    for (size_t n = 0;; ++n) {
      std::string v = source.value(series, section, std::string(prefix) + std::to_string(n));
      if (v.size() > kListValueLimit) v.resize(kListValueLimit);
      if (v.empty()) break;
      take(series, n, v);
    }
  }
}

class ListFiles final : public ListSource {
 public:
  explicit ListFiles(std::string root) : root_(std::move(root)) {}
  std::string value(size_t series, std::string_view section, std::string_view key) override {
    if (!loaded_[series]) {
      loaded_[series] = true;
      std::string path = root_ + std::string(kSeries[series]) + "/wd" + std::string(kSeries[series]) + ".def";
      std::string bytes;
      if (plat::read_text_file(path, bytes)) texts_[series] = plat::ProfileText::parse(bytes);
    }
    const std::string* v = texts_[series].find(section, key);
    return v ? *v : std::string();
  }

 private:
  std::string root_;
  std::array<bool, kSeries.size()> loaded_{};
  std::array<plat::ProfileText, kSeries.size()> texts_{};
};

// The monitor-name table a combination's names come from, by the
// combination's emulator, in the order the tables are searched.
std::vector<size_t> name_tables_for(std::string_view combination) {
  if (combination == "EQ7041" || combination == "EQ7041B") return {0, 1};
  if (combination == "EQ7047-01" || combination == "EQ7047-05") return {1};
  if (combination == "EQ7097" || combination == "EQ7098") return {2};
  return {3};
}

std::string monitor_name_of(const SetupLists& lists, std::string_view combination, std::string_view number) {
  for (size_t series : name_tables_for(combination))
    for (const MonitorName& m : lists.monitor_names[series])
      if (!m.number.empty() && m.number == number) return m.name;
  return "";
}

// A list's pieces: taken at each "/" until the piece just taken equals
// the text left after it, so a non-empty list ends with an empty piece.
std::vector<std::string> pieces_of(std::string_view list) {
  std::vector<std::string> out;
  if (list.empty()) return out;
  std::string rest(list);
  for (;;) {
    auto slash = rest.find('/');
    std::string piece = rest.substr(0, slash);
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    out.push_back(piece);
    if (piece == rest) return out;
  }
}

}  // namespace

std::unique_ptr<ListSource> list_files(const std::string& lib_root) { return std::make_unique<ListFiles>(lib_root); }

int emulator_model_index(std::string_view name) {
  for (const ModelName& m : kModelNames)
    if (m.name == name) return m.index;
  return -1;
}

size_t read_debuggers(ListSource& source, SetupLists& lists) {
  read_keys(source, "DbgList", "Debugger", [&](size_t, size_t, const std::string& value) {
    auto [kind, rest] = split_first(value);
    if (kind != "0" || lists.emulators.size() >= kEmulatorLimit) return;
    auto [name, interface] = split_first(rest);
    for (const EmulatorEntry& e : lists.emulators)
      if (e.name == name) return;
    EmulatorEntry e;
    e.name = name;
    std::string before_slash = interface.substr(0, interface.find('/'));
    if (before_slash == "RS") {
      e.rs = 1;
      interface = interface.size() > 3 ? interface.substr(3) : "";
    } else {
      std::string word = split_first(interface).first;
      e.lan = word == "LAN";
      e.usb = word == "USB";
    }
    e.interface_text = split_first(interface).first;
    e.model_index = emulator_model_index(name);
    lists.emulators.push_back(std::move(e));
  });
  return lists.emulators.size();
}

size_t read_monitor_names(ListSource& source, SetupLists& lists) {
  size_t stored = 0;
  read_keys(source, "MONNameList", "MON", [&](size_t series, size_t n, const std::string& value) {
    std::vector<std::string> f = fields(value);
    if (f.size() < 3 || n >= kSeriesTableLimit) return;
    MonitorName& m = lists.monitor_names[series][n];
    m.number = f[0];
    // The name is everything after the second comma.
    size_t second = value.find(',', value.find(',') + 1);
    m.name = value.substr(second + 1);
    ++stored;
  });
  return stored;
}

size_t read_combinations(ListSource& source, SetupLists& lists) {
  size_t stored = 0;
  read_keys(source, "MONList", "COMBINATION", [&](size_t series, size_t n, const std::string& value) {
    std::vector<std::string> f = fields(value);
    if (f.size() < 4 || n >= kSeriesTableLimit) return;
    lists.combinations[series][n] = {f[0], f[2], f[3]};
    ++stored;
  });
  return stored;
}

size_t build_combination_entries(SetupLists& lists) {
  auto& out = lists.entries;
  out.clear();
  int slot_running = 0, list_running = 0;
  auto add = [&](const Combination& c, const std::string& piece, int position, bool slot) {
    if (out.size() >= kCombinationEntryLimit) return;
    if (out.empty() || out.back().name != c.name) slot_running = list_running = 0;
    for (const CombinationEntry& e : out)
      if (e.name == c.name && e.number == piece && (!slot || e.position == position)) return;
    CombinationEntry e;
    e.name = c.name;
    e.number = piece;
    if (slot) {
      e.running = slot_running++;
      e.position = position;
    } else {
      if (position < 2) return;
      e.running = list_running++;
    }
    e.monitor_name = monitor_name_of(lists, c.name, piece);
    out.push_back(std::move(e));
  };
  for (const auto& table : lists.combinations) {
    for (const Combination& c : table) {
      if (c.name.empty()) break;
      int position = 0;
      for (const std::string& p : pieces_of(c.slot_list)) add(c, p, position++, true);
      position = 0;
      for (const std::string& p : pieces_of(c.monitors)) add(c, p, position++, false);
    }
  }
  return out.size();
}

}  // namespace monload
