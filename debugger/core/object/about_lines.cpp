#include "debugger/core/object/about_lines.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/object/boot_rom.h"
#include "debugger/core/object/project_dir.h"
#include "debugger/core/object/core.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "platform/version_block.h"

namespace {

inline constexpr uint32_t kProductLine = 8006;

// The lines after the product line that each debug type offers, in order.
inline constexpr uint32_t kAboutEmulator[] = {8010, 8011, 8012, 8017, 8016, 8019, 8020, 8021, 8024, 8051, 8052};
inline constexpr uint32_t kAboutSimulator[] = {8010, 8011, 8012, 8024, 8052};
inline constexpr uint32_t kAboutMonitor[] = {8010, 8012, 8016, 8020, 8021, 8024, 8025};
static_assert(std::size(kAboutEmulator) == 11 && std::size(kAboutSimulator) == 5 && std::size(kAboutMonitor) == 7);

bool in_session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen();
}

std::span<const uint32_t> item_lines() {
  if (!in_session()) return {};
  switch (DebGetCore()->setup().debug_type()) {
    case kDebugEmulator: return kAboutEmulator;
    case kDebugSimulator: return kAboutSimulator;
    case kDebugMonitor: return kAboutMonitor;
    default: return {};
  }
}

std::string version_text(int version, int level, int revision);

// The version of the module this code is linked into (its numbers 0 when
// it has none).
std::string product_line() {
  const plat::ModuleVersion own = plat::own_module_version(reinterpret_cast<const void*>(&product_line));
  return DebMessageText(kProductLine, version_text(own.numbers[0], own.numbers[1], own.numbers[2]));
}

inline constexpr int32_t kChipBootRom = 0x50;
inline constexpr size_t kFirstLineRoom = 1024;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The image's path may be one of the project's relative folders.
std::string boot_rom_version() {
  DebChdirToProject();
  return DebBootRomVersionOf(DebGetBootRomFileName());
}

std::string version_text(int version, int level, int revision) {
  char text[32];
  if (revision != 0) std::snprintf(text, sizeof text, "V%02dL%02dR%02d", version, level, revision);
  else std::snprintf(text, sizeof text, "V%02dL%02d", version, level);
  return text;
}

bool monitor_model(std::initializer_list<int32_t> models) {
  const int32_t id = CallWvdiEnvGetMonitorID();
  for (int32_t m : models)
    if (id == m) return true;
  return false;
}

// The monitor information's record as the target fills it; whether it was
// read lives as long as the module.
struct MonitorInfo {
  int32_t words[2123] = {};
  bool read = false;
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(words); }
};
MonitorInfo& monitor_info() {
  static MonitorInfo info;
  return info;
}
bool read_monitor_info() {
  MonitorInfo& m = monitor_info();
  m.read = CallWvdiInitReadMonInf(m.words) == 0;
  return m.read;
}

inline constexpr size_t kMonitorEnvironmentSize = 4096;
inline constexpr uint16_t kUserInformation = 0x10;

// A line whose value the session knows: its label and the value; none
// when the line does not apply.
std::optional<std::string> item_value(uint32_t id) {
  CDebCore* core = DebGetCore();
  const SetupTarget& target = core->setup().target();
  switch (id) {
    case 8010: {
      const int32_t type = core->setup().debug_type();
      return type >= 0 && type < 3 ? DebMessageText(8063 + uint32_t(type), "") : std::string();
    }
    case 8011: return core->mcu_info().chip_text();
    case 8012: return target.virtual_cpu_file;
    case 8017: {
      if (!monitor_model({328, 320, 336})) return std::nullopt;
      std::vector<uint8_t> env(kMonitorEnvironmentSize);
      if (CallWvdiInitReadMonEnvironment(env.data()) != 0) return std::string();
      return version_text(env[146], env[147], env[148]);
    }
    case 8016: {
      if (!read_monitor_info()) return std::string();
      const uint8_t* b = monitor_info().bytes();
      return version_text(b[4], b[5], b[6]);
    }
    case 8019: {
      uint32_t khz = 0;
      if (CallWvdiEnvReadMCUFreq(&khz) != 0) return std::string();
      char text[32];
      std::snprintf(text, sizeof text, "%2.3f MHz", khz / 1000.0);
      return text;
    }
    case 8020:
      if (target.communication == kCommRs) return "RS-232C/" + target.serial_port;
      return target.communication == kCommUsb ? "USB" : "LAN";
    case 8024: {
      uint32_t stamp = 0;
      if (rtos_kernel_version(&stamp) != 1) return std::nullopt;
      char text[32];
      std::snprintf(text, sizeof text, "V%02uL%02uR%02u", stamp >> 24 & 0xFF, stamp >> 16 & 0xFF, stamp >> 8 & 0xFF);
      return text;
    }
    case 8051: {
      if (!monitor_model({336})) return std::nullopt;
      uint32_t chip = 0;
      CallWvdiInitGetEvaChipID(&chip);
      char text[16];
      std::snprintf(text, sizeof text, "%08x", chip);
      return text;
    }
    case 8052: {
      const int32_t kind = DebInfoGetDebugType();
      if (!((kind == kDebugSimulator && CallWvdiEnvGetChip() == kChipBootRom) ||
            (kind == kDebugEmulator && monitor_model({336}))))
        return std::nullopt;
      return boot_rom_version();
    }
    default: return std::string();
  }
}

// The parameter line of the transport: its own label by the kind.
std::string parameter_line() {
  const SetupTarget& target = DebGetCore()->setup().target();
  if (target.communication == kCommRs) return DebMessageText(8021, std::to_string(target.baud_rate) + "bps");
  if (target.communication == kCommUsb) return target.usb_word.empty() ? std::string() : DebMessageText(8023, target.usb_word);
  return DebMessageText(8022, target.lan_host);
}

std::string user_information_line() {
  if (!monitor_info().read) read_monitor_info();
  const MonitorInfo& m = monitor_info();
  uint16_t flags = 0;
  std::memcpy(&flags, m.bytes() + 8, sizeof flags);
  if (!m.read || !(flags & kUserInformation)) return {};
  const char* text = reinterpret_cast<const char*>(m.bytes() + 12);
  return DebMessageText(8025, std::string(text, strnlen(text, sizeof m.words - 12)));
}

std::string item_line(uint32_t id) {
  if (id == 8021) return parameter_line();
  if (id == 8025) return user_information_line();
  const std::optional<std::string> value = item_value(id);
  return value ? DebMessageText(id, *value) : std::string();
}

}  // namespace

int32_t DebAboutLineCount() { return 1 + static_cast<int32_t>(item_lines().size()); }

std::string DebAboutLine(int32_t index) {
  if (index == 0) return product_line();
  const std::span<const uint32_t> lines = item_lines();
  if (index < 0 || static_cast<size_t>(index) > lines.size()) return {};
  return item_line(lines[static_cast<size_t>(index) - 1]);
}

std::string DebBootRomVersionOf(const std::string& path) {
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
  if (!f) return {};
  char line[kFirstLineRoom + 1] = {};
  const bool read = std::fgets(line, sizeof line, f) != nullptr;
  std::fclose(f);
  if (!read || line[0] != 'S' || line[1] != '0') return {};
  const int high = hex_digit(line[2]), low = hex_digit(line[3]);
  if (high < 0 || low < 0) return {};
  // The count covers the two address bytes and the checksum.
  const int data = high * 16 + low - 3;
  std::string version;
  const size_t length = std::strlen(line);
  for (int i = 0; i < data; ++i) {
    const size_t at = 8 + size_t(i) * 2;
    if (at + 1 >= length) break;
    const int h = hex_digit(line[at]), l = hex_digit(line[at + 1]);
    if (h < 0 || l < 0) break;
    version += static_cast<char>(h * 16 + l);
  }
  return version;
}
