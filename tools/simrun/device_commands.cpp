#include "tools/simrun/device_commands.h"
#include "tools/simrun/run_commands.h"

#include <cstdlib>
#include <filesystem>

#include "tools/simrun/command_words.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

inline constexpr int32_t kProgramCounterId = 0x4006;
inline constexpr int32_t kLowHalfOfA = 0x2000;
inline constexpr int32_t kStackBankId = 0x800A;
inline constexpr int32_t kPcRegister = 6;
inline constexpr int32_t kPcbRegister = 8;
inline constexpr int32_t kPsRegister = 5;
inline constexpr int32_t kUsbRegister = 0x0A;
inline constexpr int32_t kSsbRegister = 0x0B;
inline constexpr uint32_t kSFlag = 0x20;
inline constexpr int32_t kTemporaryKind = 3;

int32_t read_plain(const TargetModule& m, int32_t number, uint32_t& value) {
  value = 0;
  return static_cast<int32_t>(call(m, "WvdiRegRead", {word(static_cast<uint32_t>(number)), ptr(&value)}));
}

// The debugger's register identifiers: the low byte the target's
// register number, the high byte a part or a view of it.
int32_t read_identifier(const TargetModule& m, int32_t id, uint32_t* out) {
  uint32_t v = 0, w = 0;
  int32_t r = 0;
  const int32_t low = id & 0xFF, high = (id >> 8) & 0xFF;
  if (id == kProgramCounterId) {
    r = read_plain(m, kPcbRegister, w);
    if (r == 0) r = read_plain(m, kPcRegister, v);
    v = (w & 0xFF) << 16 | (v & 0xFFFF);
  } else if (id == kLowHalfOfA) {
    r = read_plain(m, 0, v);
    v &= 0xFFFF;
  } else if (id == kStackBankId) {
    r = read_plain(m, kPsRegister, w);
    if (r == 0) r = read_plain(m, (w & kSFlag) ? kSsbRegister : kUsbRegister, v);
  } else if (high >= 0x20 && high <= 0x27 && low >= 0x27 && low <= 0x2A) {
    r = read_plain(m, low, v);
    v = (v >> (16 * (high & 1))) & 0xFFFF;
  } else {
    r = read_plain(m, id, v);
  }
  if (out) *out = v;
  return r;
}

bool is_on_off(const std::string& w) { return w == "on" || w == "off"; }

}  // namespace

namespace {

std::string module_name(const std::string& name) {
  std::string n = std::filesystem::path(name).filename().string();
  if (n.ends_with(".so")) n.resize(n.size() - 3);
  return n;
}

}  // namespace

bool is_device_target(const std::string& name) {
  const std::string n = module_name(name);
  return n.starts_with("Wd513e") || n == "Wd513r1";
}
bool is_monitor_target(const std::string& name) { return module_name(name) == "Wd513r1"; }

void bind_device_stand_ins(const TargetModule& module) {
  StandInState& s = stand_ins();
  s.read_register = [&module](int32_t id, uint32_t* value) { return read_identifier(module, id, value); };
  // An emulator's run-control breaks are its hardware breaks, a
  // monitor's its software breaks.
  s.set_code_break = [&module](const DebBreakRecord* r, int32_t kind) {
    DebBreakRecord b = *r;
    b.kind = kind;
    return static_cast<int32_t>(
        call(module, monitor_run_target() ? "WvdiBrkSetSoft" : "WvdiBrkSetHard", {ptr(&b)}));
  };
}

void cancel_temporary_breaks(const TargetModule& module) {
  auto& list = stand_ins().temporary_breaks;
  for (DebBreakRecord& b : list) {
    b.kind = kTemporaryKind;
    call(module, monitor_run_target() ? "WvdiBrkCancelSoft" : "WvdiBrkCancelHard", {ptr(&b), word(1)});
  }
  list.clear();
}

std::optional<std::string> device_command(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  if (words[0] != "device") return std::nullopt;
  auto bad = [&]() {
    ok = false;
    return std::string("? device rs PATH BAUD [FRAMING] | lan HOST | usb | close | timeout MS | log on|off");
  };
  const size_t n = words.size();
  if (n < 2) return bad();
  const std::string& what = words[1];
  uint64_t a = 0, b = 1;
  int64_t r = 0;
  if (what == "rs" && (n == 4 || n == 5) && decimal(words[3], a) && a <= 0x7FFFFFFF &&
      (n == 4 || (decimal(words[4], b) && b <= 1))) {
    const std::string& path = words[2];
    r = call(module, "WvdiDeviceOpenRS", {ptr(path.c_str()), word(a), word(b)});
  } else if (what == "lan" && n == 3) {
    r = call(module, "WvdiDeviceOpenLAN", {ptr(words[2].c_str())});
  } else if (what == "usb" && n == 2) {
    const std::string path = module_path("UxUSB");
    r = call(module, "WvdiDeviceOpenUSB", {ptr(path.c_str())});
  } else if (what == "close" && n == 2) {
    r = call(module, "WvdiDeviceClose");
  } else if (what == "timeout" && n == 3 && decimal(words[2], a) && a <= 0x7FFFFFFF) {
    r = call(module, "WvdiDeviceSetTimeOut", {word(a)});
  } else if (what == "log" && n == 3 && is_on_off(words[2])) {
    r = call(module, "WvdiDeviceSetMonitor", {word(words[2] == "on" ? 1 : 0)});
  } else {
    return bad();
  }
  std::string line = "device";
  for (size_t i = 1; i < n; ++i) line += " " + words[i];
  return line + " = " + result_of(r) + tail();
}

}  // namespace simrun
