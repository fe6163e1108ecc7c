#include "tools/dbgrun/options.h"

#include "debugger/engine/target/mcu_setup.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "common/frame/analyser.h"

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

// What an option's take is given: the settings, and the value with
// whether the take accepted it.
struct OptionRun : cap::Context {
  explicit OptionRun(Options& o) : options(o) {}
  Options& options;
};
struct Value : cap::ArgumentSource {
  explicit Value(const char* t) : text(t) {}
  const char* text;
  bool taken = false;
};

template <bool (*Take)(const char* value, Options& o)>
void take_value(OptionRun& run, Value& v) {
  v.taken = Take(v.text, run.options);
}
// An option with a value (its name without the first "-"), how the value
// is read, and the rule its help text says, which a value that breaks it
// is told.
template <bool (*Take)(const char* value, Options& o)>
constexpr cap::Row valued(const char* name, const char* rule) {
  cap::Row r = cap::walked_row(name, cap::Kind::String, cap::take_handler<OptionRun, Value, take_value<Take>>);
  r.help_text = rule;
  return r;
}

bool take_chip(const char* v, Options& o) {
  int32_t chip = 0;
  if (!chip_of(v, chip)) return false;
  o.chip = chip;
  return true;
}
bool take_answer(const char* v, Options& o) {
  const std::string_view a = v;
  if (a != "yes" && a != "no") return false;
  o.answer_yes = a == "yes";
  return true;
}
bool take_abort(const char* v, Options& o) { return count_of(v, o.abort_from); }
bool take_stop_after(const char* v, Options& o) { return count_of(v, o.stop_after); }
bool take_link(const char* v, Options& o) {
  const std::string_view a = v;
  if (a != "serial" && a != "usb") return false;
  o.communication = a == "usb" ? kLinkUsb : 0;
  return true;
}
bool take_line(const char* v, Options& o) {
  o.lines.emplace_back(v);
  return true;
}
bool take_mcu(const char* v, Options& o) {
  o.mcu = v;
  return !o.mcu.empty();
}
bool take_bootrom(const char* v, Options& o) {
  o.boot_rom_folders.emplace_back(v);
  return !o.boot_rom_folders.back().empty();
}
bool take_param(const char* v, Options& o) {
  o.params.emplace_back(v);
  return true;
}

constexpr cap::Row kOptionRows[] = {
    valued<take_chip>("-chip", "--chip takes a chip code: 64, 66, 68, 70 or 80"),
    valued<take_answer>("-answer", "--answer takes yes or no"),
    valued<take_abort>("-abort", "--abort takes a poll number from 1"),
    valued<take_stop_after>("-stop-after", "--stop-after takes a poll count from 1"),
    valued<take_link>("-link", "--link takes serial or usb"),
    valued<take_line>("c", "-c takes a line"),
    valued<take_mcu>("-mcu", "--mcu takes an MCU name"),
    valued<take_bootrom>("-bootrom", "--bootrom takes a folder"),
    valued<take_param>("-param", "--param takes a text"),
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
    const cap::Row* row = a.size() > 1 && a[0] == '-' ? cap::find_walked_row(kOptionRows, a.substr(1)) : nullptr;
    if (row) {
      Value value(i + 1 < argc ? argv[i + 1] : nullptr);
      OptionRun run(out);
      if (value.text) row->handler(cap::Item(*row, value), run);
      if (!value.taken) {
        error = row->help_text;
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
