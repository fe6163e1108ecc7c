/*
 * Converts set-up values between text and numbers or switches. The read functions check that the
 * key exists, cut the string to kValueLimit and hand it to a parser; the write functions format a
 * value and store it through set_string. No state is kept, and a value that does not count leaves
 * out unchanged.
 */
#include "common/setupfile/setup_values.h"

#include <climits>
#include <cstdio>

#include "platform/nocase.h"

namespace setupfile {

std::string cut_value(std::string value) {
  if (value.size() > kValueLimit) value.resize(kValueLimit);
  return value;
}

bool hex_value(const std::string& value, int32_t& out) {
  if (value.empty()) return false;
  unsigned int n = 0;
  // %X takes an optional 0x and stops at the first character that is no hex digit, so "1Fz" gives
  // 31; "zz" fails and out keeps its value.
  if (std::sscanf(value.c_str(), "%X", &n) != 1) return false;
  out = static_cast<int32_t>(n);
  return true;
}

int switch_value(const std::string& value, int def) {
  if (value.empty()) return def;
  // A given text other than Enable means off, not def: "yes" gives 0 even when def is 1.
  return plat::equal_nocase(value, "Enable") ? 1 : 0;
}

std::string hex_text(int32_t n) {
  char v[16];
  std::snprintf(v, sizeof v, "%X", static_cast<unsigned int>(n));
  return v;
}

const char* switch_text(int flag) { return flag ? "Enable" : "Disable"; }

bool read_text(const plat::ProfileFile& file, std::string_view section, std::string_view key, std::string& out) {
  if (!file.has(section, key)) return false;
  std::string v = cut_value(file.get_string(section, key));
  if (v.empty()) return false;
  out = std::move(v);
  return true;
}

bool read_hex(const plat::ProfileFile& file, std::string_view section, std::string_view key, int32_t& out) {
  if (!file.has(section, key)) return false;
  return hex_value(cut_value(file.get_string(section, key)), out);
}

int read_switch(const plat::ProfileFile& file, std::string_view section, std::string_view key, int def) {
  if (!file.has(section, key)) return def;
  return switch_value(cut_value(file.get_string(section, key)), def);
}

void write_hex(plat::ProfileFile& file, std::string_view section, std::string_view key, int32_t n) {
  file.set_string(section, key, hex_text(n));
}

void write_switch(plat::ProfileFile& file, std::string_view section, std::string_view key, int flag) {
  file.set_string(section, key, switch_text(flag));
}

// PATH_MAX counts the closing null, so PATH_MAX - 1 characters is the longest that passes.
bool path_fits(const std::string& path) { return path.size() < PATH_MAX; }

std::string module_file_name(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return {};
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + ".so";
  std::string ext = name.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (ext == ".dll") return name.substr(0, dot) + ".so";
  return name;
}

}  // namespace setupfile
