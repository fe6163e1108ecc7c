#include "tools/dbgrun/scripted/script.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace scripted {
namespace {

bool read_number(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 0);
  return *end == '\0';
}

bool read_record(std::istringstream& words, Record& r) {
  std::string word;
  if (!(words >> word) || !read_number(word, r.result)) return false;
  while (words >> word) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = word.substr(0, eq);
    std::string values = word.substr(eq + 1);
    if (key == "push") {
      int64_t e = 0;
      if (!read_number(values, e)) return false;
      r.push = static_cast<uint32_t>(e);
      continue;
    }
    int64_t arg = 0;
    if (!read_number(key, arg) || arg < 0 || arg > 7) return false;
    std::vector<int64_t>& list = r.writes[static_cast<int>(arg)];
    std::istringstream items(values);
    std::string item;
    while (std::getline(items, item, ',')) {
      int64_t v = 0;
      if (!read_number(item, v)) return false;
      list.push_back(v);
    }
  }
  return true;
}

// What a target that works answers where the script says nothing: the
// user's supply is on (without it a session on a model that watches the
// supply asks for it for ever).
void add_defaults(Script& s) {
  if (!s.records.contains("Wvdi16EnvReadUserVolt"))
    s.records["Wvdi16EnvReadUserVolt"].push_back(Record{0, {{0, {1}}}, 0});
}

}  // namespace

void parse_script(const std::string& text, Script& out) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') continue;
    if (name == "log") {
      std::string prefix;
      while (words >> prefix) out.log_prefixes.push_back(prefix);
      continue;
    }
    Record r;
    if (!read_record(words, r)) {
      if (out.fault.empty()) out.fault = "line " + std::to_string(number) + " cannot be read: " + line;
      continue;
    }
    out.records[name].push_back(std::move(r));
  }
}

Script& script() {
  static Script s;
  static std::optional<std::string> read_from;
  // The module may stay loaded over several sessions of one process (a
  // test program's), each with a script of its own: one the variable names
  // anew is read from its start.
  const char* path = std::getenv("M513_SCRIPTED_EMULATOR");
  if (read_from && *read_from == (path ? path : "")) return s;
  read_from = path ? path : "";
  s = Script{};
  if (!path || !*path) {
    s.fault = "M513_SCRIPTED_EMULATOR names no script";
    return s;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    s.fault = std::string("cannot read ") + path;
    return s;
  }
  std::ostringstream text;
  text << in.rdbuf();
  parse_script(text.str(), s);
  add_defaults(s);
  return s;
}

const Record* next_record(std::string_view name) {
  Script& s = script();
  auto it = s.records.find(name);
  if (it == s.records.end() || it->second.empty()) return nullptr;
  size_t& n = s.next[std::string(name)];
  const Record* r = &it->second[std::min(n, it->second.size() - 1)];
  if (n < it->second.size()) ++n;
  return r;
}

}  // namespace scripted
