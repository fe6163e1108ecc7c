#include "tools/dbgrun/options.h"

#include "debugger/engine/target/mcu_setup.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace dbgrun {
namespace {

// A count from 1, in decimal.
bool count_of(const char* text, long& out) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (errno || end == text || *end || n < 1) return false;
  out = n;
  return true;
}

// A chip code the targets report (64, 66, 68, 70 or 80), decimal or
// with 0x hexadecimal.
bool chip_of(const char* text, int32_t& out) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 0);
  if (errno || end == text || *end || n < 0 || n > 0xFFFF || chip_type_of_code(int32_t(n)) < 0) return false;
  out = static_cast<int32_t>(n);
  return true;
}

// Options with a value: the name, whether it takes one, how it is read.
struct OptionRow {
  std::string_view name;
  bool (*take)(const char* value, Options& o);
  const char* rule;
};

constexpr OptionRow kOptionRows[] = {
    {"--chip",
     [](const char* v, Options& o) {
       int32_t chip = 0;
       if (!chip_of(v, chip)) return false;
       o.chip = chip;
       return true;
     },
     "--chip takes a chip code: 64, 66, 68, 70 or 80"},
    {"--answer",
     [](const char* v, Options& o) {
       const std::string_view a = v;
       if (a != "yes" && a != "no") return false;
       o.answer_yes = a == "yes";
       return true;
     },
     "--answer takes yes or no"},
    {"--abort", [](const char* v, Options& o) { return count_of(v, o.abort_from); }, "--abort takes a poll number from 1"},
    {"--stop-after", [](const char* v, Options& o) { return count_of(v, o.stop_after); },
     "--stop-after takes a poll count from 1"},
    {"--link",
     [](const char* v, Options& o) {
       const std::string_view a = v;
       if (a != "serial" && a != "usb") return false;
       o.communication = a == "usb" ? kLinkUsb : 0;
       return true;
     },
     "--link takes serial or usb"},
    {"-c",
     [](const char* v, Options& o) {
       o.lines.emplace_back(v);
       return true;
     },
     "-c takes a line"},
    {"--mcu",
     [](const char* v, Options& o) {
       o.mcu = v;
       return !o.mcu.empty();
     },
     "--mcu takes an MCU name"},
    {"--bootrom",
     [](const char* v, Options& o) {
       o.boot_rom_folders.emplace_back(v);
       return !o.boot_rom_folders.back().empty();
     },
     "--bootrom takes a folder"},
    {"--param",
     [](const char* v, Options& o) {
       o.params.emplace_back(v);
       return true;
     },
     "--param takes a text"},
};

}  // namespace

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help") {
      out.help = true;
      return true;
    }
    if (a == "--no-echo") {
      out.echo = false;
      continue;
    }
    const OptionRow* row = nullptr;
    for (const OptionRow& r : kOptionRows)
      if (r.name == a) row = &r;
    if (row) {
      if (i + 1 >= argc || !row->take(argv[i + 1], out)) {
        error = row->rule;
        return false;
      }
      ++i;
      continue;
    }
    if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + std::string(a);
      return false;
    }
    if (out.target.empty()) {
      out.target = a;
    } else if (out.file.empty()) {
      out.file = a;
    } else {
      error = "too many arguments";
      return false;
    }
  }
  if (out.target.empty()) {
    error = "no target";
    return false;
  }
  return true;
}

}  // namespace dbgrun
