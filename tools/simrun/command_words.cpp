#include "tools/simrun/command_words.h"

#include <cstdio>
#include <cstdlib>

#include "tools/simrun/standins.h"

namespace simrun {

std::string hex_text(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

std::string bytes_text(const uint8_t* b, size_t n) {
  std::string s = "[";
  for (size_t i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += hex_text(b[i], 2);
  }
  return s + "]";
}

int64_t call(const TargetModule& module, const char* name, std::initializer_list<wvdi::CallArg> args) {
  return call(module, wvdi::find_export(name), args);
}

int64_t call(const TargetModule& module, size_t index, std::initializer_list<wvdi::CallArg> args) {
  wvdi::CallArg a[wvdi::kMaxParams] = {};
  size_t i = 0;
  for (const wvdi::CallArg& x : args) a[i++] = x;
  return module.call(index, a);
}

std::string tail() {
  std::string s = " err=" + error_stack_text();
  if (!stand_ins().log.empty()) s += " log=" + log_text();
  clear_stand_in_results();
  return s;
}

bool decimal(const std::string& s, uint64_t& v) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  char* end = nullptr;
  v = std::strtoull(s.c_str(), &end, 10);
  return *end == 0;
}

bool hexadecimal(const std::string& s, uint32_t& v) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(s.c_str(), &end, 16);
  if (*end != 0 || n > 0xFFFFFFFFull) return false;
  v = static_cast<uint32_t>(n);
  return true;
}

bool address_of(const std::string& word, uint32_t& address) {
  for (const auto& [a, name] : stand_ins().symbols)
    if (name == word) {
      address = a;
      return true;
    }
  return hexadecimal(word, address);
}

}  // namespace simrun
