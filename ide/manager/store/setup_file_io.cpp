// The set-up record read from and written into the set-up file. A write
// changes the file's image in memory and saves it once under a work name:
// a failing write leaves the old file whole rather than half old, half new
// (which the debugger would read as good).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/setupfile/setup_values.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/store/debug_setup.h"
#include "platform/nocase.h"
#include "platform/profile_file.h"

namespace {

using setupfile::read_hex;
using setupfile::read_switch;
using setupfile::read_text;
using setupfile::write_hex;
using setupfile::write_switch;

inline constexpr char kDebugType[] = "Debug Type";
inline constexpr char kDevice[] = "Device";
inline constexpr char kTarget[] = "Target";
inline constexpr int32_t kMainFreqMax = 256;
inline constexpr int32_t kDefaultSpeed = 9600;
inline constexpr char kDefaultPort[] = "COM1";

SetupWriteHooks& hooks() {
  static SetupWriteHooks h;
  return h;
}

bool usable(const char* path) { return path && setupfile::path_fits(path); }

// A file that exists but cannot be read must not be replaced by an image
// that lost its contents.
bool load_for_write(plat::ProfileFile& file) {
  if (file.load()) return true;
  return ::access(file.path().c_str(), F_OK) != 0;
}

// The mode a rewritten file keeps (-1 for a new one).
int kept_mode(const char* path) {
  struct stat st{};
  return ::stat(path, &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

std::vector<std::string> words_of(const std::string& text, size_t most) {
  std::vector<std::string> words;
  size_t i = 0;
  while (words.size() < most) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The port as the wizard writes it: a Windows name ("COM2", with case) or
// a device the serial layer opens as given ("/dev/ttyUSB0", "ttyS1").
bool port_word(const std::string& word) {
  return word.rfind("COM", 0) == 0 || word.find('/') != std::string::npos || word.rfind("tty", 0) == 0;
}

bool decimal_word(const std::string& word, int32_t& out) {
  int n = 0;
  if (std::sscanf(word.c_str(), "%d", &n) != 1) return false;
  out = n;
  return true;
}

int16_t kind_of(const std::string& word) {
  if (plat::equal_nocase(word, "RS")) return static_cast<int16_t>(SetupDeviceKind::kRs);
  if (plat::equal_nocase(word, "USB")) return static_cast<int16_t>(SetupDeviceKind::kUsb);
  return static_cast<int16_t>(SetupDeviceKind::kLan);
}

void read_device(const plat::ProfileFile& file, DebugSetup& r) {
  r.host.clear();
  r.port = kDefaultPort;
  r.baud_rate = kDefaultSpeed;
  std::string text;
  if (!read_text(file, kDevice, "Communication", text)) {
    r.device_kind = static_cast<int16_t>(SetupDeviceKind::kLan);
  } else {
    const std::vector<std::string> w = words_of(text, 3);
    r.device_kind = w.empty() ? static_cast<int16_t>(SetupDeviceKind::kLan) : kind_of(w[0]);
    if (r.device_kind == static_cast<int16_t>(SetupDeviceKind::kRs)) {
      if (w.size() >= 2 && port_word(w[1])) r.port = w[1];
      if (w.size() >= 3) decimal_word(w[2], r.baud_rate);
    } else if (w.size() >= 2) {
      (r.device_kind == static_cast<int16_t>(SetupDeviceKind::kLan) ? r.host : r.usb_device) = w[1];
    }
  }
  r.product_id = 0;
  r.protocol = 0;
  read_hex(file, kDevice, "ProductID", r.product_id);
  read_hex(file, kDevice, "Protocol", r.protocol);
}

std::string text_or_empty(const plat::ProfileFile& file, const char* section, const char* key) {
  std::string v;
  read_text(file, section, key, v);
  return v;
}

}  // namespace

void ManSetupSetWriteHooks(const SetupWriteHooks& h) { hooks() = h; }

std::string ManSetupDebuggerDllType() { return hooks().debugger_dll_type ? hooks().debugger_dll_type() : std::string(); }

std::string ManSetupDeviceText(const DebugSetup& r) {
  if (r.device_kind == static_cast<int16_t>(SetupDeviceKind::kLan)) return r.host.empty() ? "LAN" : "LAN " + r.host;
  if (r.device_kind == static_cast<int16_t>(SetupDeviceKind::kUsb))
    return r.usb_device.empty() ? "USB" : "USB " + r.usb_device;
  if (r.port.empty()) return "RS";
  return "RS " + r.port + " " + std::to_string(r.baud_rate);
}

int ManSetupReadFile(const char* path) {
  if (!path || !*path) return 0;
  DebugSetup& r = ManSetupRecord();
  r.path = path;
  if (!usable(path)) return -1;
  plat::ProfileFile file(path);
  file.load();

  int32_t freq = 0;
  if (read_hex(file, kTarget, "Main Freq", freq)) r.main_freq = freq >= 1 && freq <= kMainFreqMax ? freq : 1;
  else if (r.main_freq == 0) r.main_freq = 1;
  r.clock_up_mode = read_switch(file, kTarget, "ClockUP Mode", 1);
  r.version = r.level = r.revision = 0;
  read_hex(file, "Version", "Version", r.version);
  read_hex(file, "Version", "Level", r.level);
  read_hex(file, "Version", "Revision", r.revision);
  if (!read_hex(file, kDebugType, "Type", r.debug_type)) {
    r.debug_type = 1;
    return -1;
  }
  r.target_dll = text_or_empty(file, kDebugType, "Virtual CPU File");
  r.core_id = 0, r.monitor_load = 0, r.password = -1;
  read_hex(file, kDebugType, "Core ID", r.core_id);
  read_hex(file, kDebugType, "Monitor Load", r.monitor_load);
  read_hex(file, kDebugType, "Password", r.password);
  r.password_flag = read_switch(file, kDebugType, "Password Flag", 0);
  r.change_flag = read_switch(file, kDebugType, "ChangeFlag", 0);
  r.monitor_load_condition = read_switch(file, kDebugType, "Monitor Load Condition", 1);
  read_device(file, r);
  r.auto_load = read_switch(file, kTarget, "AutoLoad", 0);
  r.before_batch = text_or_empty(file, kTarget, "Before Batch File");
  r.after_batch = text_or_empty(file, kTarget, "After Batch File");
  r.start_batch = text_or_empty(file, "Start", "Batch File");
  return 0;
}

int ManSetupWriteFile(const char* path) {
  if (!path || !*path) return 0;
  DebugSetup& r = ManSetupRecord();
  r.path = path;
  if (!usable(path)) return -1;
  plat::ProfileFile file(path);
  if (!load_for_write(file)) return -1;

  const std::string dll_type = ManSetupDebuggerDllType();
  if (dll_type.empty()) {
    int32_t old_type = -1;
    read_hex(file, kDebugType, "Type", old_type);
    if (old_type != r.debug_type) write_hex(file, "Information", "DebChangeFlag", 1);
  }
  write_hex(file, "Version", "Version", 1);
  write_hex(file, "Version", "Level", 1);
  write_hex(file, "Version", "Revision", 0);
  write_hex(file, kDebugType, "Type", r.debug_type);
  file.set_string(kDebugType, "Virtual CPU File", r.target_dll);
  const uint32_t combination_version = hooks().monitor_combination_version ? hooks().monitor_combination_version()
                                                                           : kMan513MonitorCombinationVersion;
  write_hex(file, kDebugType, "Monitor Combination Version", static_cast<int32_t>(combination_version));
  file.set_string(kDebugType, "Mcu Name", setupfile::cut_value(hooks().mcu_name ? hooks().mcu_name() : std::string()));

  const size_t count = r.connect_conditions.size();
  write_hex(file, kDebugType, "Monitor Select Count", static_cast<int32_t>(count));
  char key[64];
  for (size_t n = 0; n < count; ++n) {
    std::snprintf(key, sizeof key, "Monitor Connect Condition%zu", n);
    write_hex(file, kDebugType, key, r.connect_conditions[n]);
    std::snprintf(key, sizeof key, "Monitor Combination%zu", n);
    file.set_string(kDebugType, key, n < r.combinations.size() ? r.combinations[n] : std::string());
  }
  // Keys of a longer list written earlier would be read as combinations.
  for (const char* format : {"Monitor Connect Condition%zu", "Monitor Combination%zu"}) {
    for (size_t n = count;; ++n) {
      std::snprintf(key, sizeof key, format, n);
      if (!file.has(kDebugType, key)) break;
      file.remove_key(kDebugType, key);
    }
  }
  file.remove_key("IceMonitor Environment", "Mode");

  write_hex(file, kDebugType, "Core ID", r.core_id);
  write_hex(file, kDebugType, "Monitor Load", r.monitor_load);
  write_switch(file, kDebugType, "Monitor Load Condition", r.monitor_load_condition);
  write_switch(file, kDebugType, "ChangeFlag", r.change_flag);
  if (r.password_flag) {
    write_hex(file, kDebugType, "Password", r.password);
    write_switch(file, kDebugType, "Password Flag", 1);
  }
  if (!dll_type.empty()) file.set_string(kDebugType, "Various", dll_type);

  file.set_string(kDevice, "Communication", ManSetupDeviceText(r));
  write_hex(file, kDevice, "ProductID", r.product_id);
  write_hex(file, kDevice, "Protocol", r.protocol);
  write_switch(file, kTarget, "AutoLoad", r.auto_load);
  file.set_string(kTarget, "Before Batch File", r.before_batch);
  file.set_string(kTarget, "After Batch File", r.after_batch);
  file.set_string("Start", "Batch File", r.start_batch);
  if (plat::equal_nocase(r.emulator_type, "EQ7046-09") || plat::equal_nocase(r.emulator_type, "EQ7046-08")) {
    write_hex(file, kTarget, "Main Freq", r.main_freq);
    write_switch(file, kTarget, "ClockUP Mode", r.clock_up_mode);
  }

  // A file holding the monitor password is for its owner's eyes only; any
  // other keeps the mode it had.
  int mode = kept_mode(path);
  if (file.has(kDebugType, "Password") && setupfile::read_switch(file, kDebugType, "Password Flag", 0)) mode = 0600;
  if (!file.save(mode)) return -1;
  r.version = 1, r.level = 1, r.revision = 0;
  return 0;
}

int ManSetupReadSessionFlags(const char* path) {
  if (!path || !*path) return 0;
  DebugSetup& r = ManSetupRecord();
  r.path = path;
  if (!usable(path)) {
    for (int& flag : r.session_flags) flag = 1;
    return -1;
  }
  plat::ProfileFile file(path);
  file.load();
  for (int i = 0; i < kSetupSessionFlagCount; ++i)
    r.session_flags[i] = read_switch(file, kSetupSessionSections[i], "Flag", 1);
  return 0;
}

int ManSetupWriteSessionFlags(const char* path) {
  if (!path || !*path) return 0;
  DebugSetup& r = ManSetupRecord();
  r.path = path;
  if (!usable(path)) return -1;
  plat::ProfileFile file(path);
  if (!load_for_write(file)) return -1;
  for (int i = 0; i < kSetupSessionFlagCount; ++i)
    write_switch(file, kSetupSessionSections[i], "Flag", r.session_flags[i]);
  return file.save(kept_mode(path)) ? 0 : -1;
}

int ManSetupMarkMcuChanged(const char* path) {
  if (!usable(path) || !*path) return -1;
  plat::ProfileFile file(path);
  if (!load_for_write(file)) return -1;
  file.set_string("Information", "MCUChangeFlag", "1");
  return file.save(kept_mode(path)) ? 0 : -1;
}

int ManSetupReadDeviceFrom(const char* path, int& kind, std::string& first, std::string& second) {
  kind = -1;
  if (!usable(path)) {
    first.clear(), second.clear();
    return -1;
  }
  plat::ProfileFile file(path);
  file.load();
  std::string text;
  if (!read_text(file, kDevice, "Communication", text)) {
    first.clear(), second.clear();
    return 0;
  }
  const std::vector<std::string> w = words_of(text, 3);
  kind = w.empty() ? static_cast<int>(SetupDeviceKind::kLan) : kind_of(w[0]);
  if (kind == static_cast<int>(SetupDeviceKind::kRs)) {
    first = w.size() >= 2 && port_word(w[1]) ? w[1] : kDefaultPort;
    second = w.size() >= 3 ? w[2] : std::to_string(kDefaultSpeed);
  } else if (kind == static_cast<int>(SetupDeviceKind::kLan)) {
    first = w.size() >= 2 ? w[1] : std::string();
  }
  return 0;
}

int ManSetupReadHexFrom(const char* section, const char* key, int32_t& value, const char* path) {
  if (!usable(path)) return -1;
  plat::ProfileFile file(path);
  file.load();
  return read_hex(file, section, key, value) ? 0 : -1;
}

int ManSetupReadTextFrom(const char* section, const char* key, std::string& text, const char* path) {
  if (!usable(path)) return -1;
  plat::ProfileFile file(path);
  file.load();
  return read_text(file, section, key, text) ? 0 : -1;
}
