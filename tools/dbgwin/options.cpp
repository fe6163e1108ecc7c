/*
 * Turns the command line into an Options record in one pass from left to right, stopping at the
 * first mistake with its reason in error. Fields set before a mistake keep their values, so the
 * record counts only when the result is true.
 */
#include "tools/dbgwin/options.h"

#include "debugger/engine/target/mcu_setup.h"

#include <cerrno>
#include <cstdlib>

namespace dbgwin {
namespace {

// Base 0 accepts 64, 0x40 and 0100 alike as 64. Empty text, trailing characters as in "64k",
// negatives and overflow fail, leaving out untouched.
bool number(const char* text, int32_t& out) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 0);
  if (errno != 0 || end == text || *end != 0 || v < 0 || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  std::vector<std::string> free;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i past the value, so the loop never reads it as an option, even when it starts with a
    // dash.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    // Returns before the TARGET check, so help needs no target.
    if (a == "--help") {
      out.help = true;
      return true;
    }
    if (a == "--chip") {
      const char* v = value("a chip code");
      int32_t n = 0;
      if (!v) return false;
      if (!number(v, n) || chip_type_of_code(n) < 0)
        return error = "--chip takes a chip code: 64, 66, 68, 70 or 80", false;
      out.chip = n;
    } else if (a == "--mcu") {
      const char* v = value("an MCU name");
      if (!v) return false;
      if (!*v) return error = "--mcu takes an MCU name", false;
      out.mcu = v;
    } else if (a == "--answer") {
      const char* v = value("yes or no");
      if (!v) return false;
      const std::string s = v;
      if (s != "yes" && s != "no") return error = "--answer takes yes or no", false;
      out.answer_yes = s == "yes";
    } else if (a == "--setup") {
      const char* v = value("a file");
      if (!v) return false;
      out.setup = v;
    } else if (a == "-c") {
      if (out.target.empty()) return error = "-c before TARGET", false;
      const char* v = value("a line");
      if (!v) return false;
      // Repeated -c lines keep their order.
      out.lines.push_back(v);
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short to land here and counts as a bare word.
      return error = "unknown option " + a, false;
    } else if (out.target.empty()) {
      out.target = a;
    } else if (out.file.empty()) {
      out.file = a;
    } else {
      return error = "more than one FILE", false;
    }
  }
  if (out.target.empty()) return error = "no TARGET", false;
  return true;
}

}  // namespace dbgwin
