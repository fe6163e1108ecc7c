// "Ram Check": the RAM checker's channels, its switch and its log, and the
// load module the channels belong to. An emulator whose RAM checker cannot
// be used keeps the section through the memory image.
#include <cstdio>

#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/emulator/env_support.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"

using emu::format;

namespace {

// In this event mode apply_ram_check_switches turns the checker off whatever the file's "Mode"
// says.
inline constexpr int32_t kEventModePerformance = 2;
inline constexpr int kPointMark = 3;  // the third word of a channel, never read back
inline constexpr int kSymbolField = 2048;

bool offered() { return ramchk_option_enabled() && opt_has_feature(0); }

// A mode that cannot be read counts as not being performance mode, so the checker's switch then
// follows the file.
bool performance_mode() {
  int32_t mode = 0;
  return evt_get_mode(&mode) == 0 && mode == kEventModePerformance;
}

// Address and size are enough for a record: "1234 2" gives address 0x1234 and size 2, with no
// symbol to look up. On false both outputs are untouched, and the callers take false as the end of
// the numbered list.
bool read_point(const CDebSetupFile& f, int n, deb_addr& address, int32_t& size) {
  std::string text;
  if (f.ReadString(format("Point%d", n).c_str(), text) != 0) return false;
  unsigned hex = 0;
  int width = 0, mark = 0;
  char symbol[kSymbolField] = "";
  if (std::sscanf(text.c_str(), "%X %d %d %2047s", &hex, &width, &mark, symbol) < 2) return false;
  address = emu::address_of(hex, symbol);
  size = width;
  return true;
}

}  // namespace

// Holds when a module is named, the core has none loaded and channel 0 cannot be read. One
// readable channel is enough to make the save write the channels out again.
bool CEmuEnvironment::points_wait_for_module() const {
  if (ram_check_debug_file_.empty()) return false;
  CDebCore* core = DebGetCore();
  if (!core || !core->var_table().GetLoadModuleName().empty()) return false;
  deb_addr at{};
  int32_t size = 0;
  return ramchk_get_area(0, &at, &size) != 0;
}

// kept may be null. It is set to 1 once a channel is written and never set back to 0 here, so the
// caller must initialise it.
int CEmuEnvironment::save_ram_check(int* kept) {
  if (!offered()) return 0;
  SetSection("Ram Check");
  if (ramchk_available()) {
    const int32_t channels = ramchk_max_channel();
    if (channels == 0) return 0;
    if (points_wait_for_module()) {
      // The points of the module "Debug File" names were never set: a
      // session that did not load it leaves them as they are.
      err_clear();
      return 0;
    }
    // n runs on through both loops: the first writes channels up to the first one that cannot be
    // read, the second deletes the keys from there to the last channel. With 4 channels and 0 and
    // 1 set, Point0 and Point1 are written, Point2 and Point3 deleted.
    int r = 0, n = 0;
    for (; n < channels; ++n) {
      deb_addr at{};
      int32_t size = 0;
      if (ramchk_get_area(n, &at, &size) != 0) break;
      // Address 0x1234 with size 2 and no symbol is written as "00001234 2 3 ?".
      r |= WriteString(format("Point%d", n).c_str(),
                       format("%08X %d %d %s", at.address, size, kPointMark, emu::symbol_text(at.address).c_str()).c_str());
      if (kept) *kept = 1;
    }
    // Running out of set channels is the normal end of the loop above, so the error it leaves is
    // dropped.
    err_clear();
    for (; n < channels; ++n) r |= DeleteKey(format("Point%d", n).c_str());
    if (r != 0 || WriteBool("Mode", ramchk_is_enabled()) != 0 || WriteBool("SaveMode", ramchk_state().overwrite) != 0 ||
        WriteInt("Interval", ramchk_get_interval_mode()) != 0 || WriteString("Log File", ramchk_get_log_name()) != 0 ||
        WriteInt("Log Format", ramchk_get_format()) != 0)
      return -1;
    CDebCore* core = DebGetCore();
    const std::string module = core ? core->var_table().GetLoadModulePath() : std::string();
    if (WriteString("Debug File", stored_path(module).c_str()) != 0) return -1;
    // Remembered so that reload_ram_check can match the module when it is loaded again.
    ram_check_debug_file_ = module;
    return 0;
  }
  if (!real_file()) return 0;
  // What the load kept of the file goes back into it unchanged.
  if (emu::copy_numbered_from_image(*this, "Point%d", 0) != 0) return -1;
  std::string text;
  // The load stores -1 for a missing interval; here it becomes 1, the same default
  // apply_ram_check_switches uses.
  const int32_t interval = StoreReadInt("Interval", -1);
  if (WriteBool("Mode", StoreReadBool("Mode", 0)) != 0 || WriteBool("SaveMode", StoreReadBool("SaveMode", 0)) != 0 ||
      WriteInt("Interval", interval == -1 ? 1 : interval) != 0 ||
      WriteString("Log File", StoreReadString("Log File", text) == 0 ? text.c_str() : "") != 0 ||
      WriteInt("Log Format", StoreReadInt("Log Format", 0) == 1 ? 1 : 0) != 0)
    return -1;
  // text still holds the log file name; without the clear, a failed read could write that name as
  // the module.
  text.clear();
  StoreReadString("Debug File", text);
  if (WriteString("Debug File", text.c_str()) != 0) return -1;
  ram_check_debug_file_ = full_path(text);
  return 0;
}

int CEmuEnvironment::load_ram_check() {
  if (!offered()) return 0;
  SetSection("Ram Check");
  // A checker without channels is treated like one that is not available, and its section goes
  // into the memory image.
  if (ramchk_available() && ramchk_max_channel() > 0) {
    std::string file;
    ReadString("Debug File", file);
    ram_check_debug_file_ = full_path(file);
    // Channels of a named module wait for it.
    if (ram_check_debug_file_.empty()) apply_ram_check_points();
    apply_ram_check_switches();
    return 0;
  }
  if (!real_file()) return 0;
  emu::copy_to_image(*this, "Debug File");
  int n = 0;
  deb_addr at{};
  int32_t size = 0;
  std::string text;
  // Records are checked by parsing but copied as text, so the image keeps the symbol as written.
  // The first unreadable record ends the list, and the image's records from that number on are
  // deleted below.
  for (; read_point(*this, n, at, size); ++n) {
    ReadString(format("Point%d", n).c_str(), text);
    StoreWriteString(format("Point%d", n).c_str(), text.c_str());
  }
  err_clear();
  for (; StoreReadString(format("Point%d", n).c_str(), text) == 0; ++n) StoreDeleteKey(format("Point%d", n).c_str());
  StoreWriteBool("Mode", ReadBool("Mode", 0));
  StoreWriteBool("SaveMode", ReadBool("SaveMode", 0));
  StoreWriteInt("Interval", ReadInt("Interval"));
  emu::copy_to_image(*this, "Log File");
  StoreWriteInt("Log Format", ReadInt("Log Format") == 1 ? 1 : 0);
  return 0;
}

// With a module name the channels are applied if it equals the remembered path exactly; the
// switches stay as they are. With null both channels and switches are applied, whichever module is
// named.
int CEmuEnvironment::reload_ram_check(const char* module) {
  if (!offered() || !ramchk_available()) return 0;
  SetSection("Ram Check");
  if (module && ram_check_debug_file_ != module) return 0;
  apply_ram_check_points();
  if (!module) apply_ram_check_switches();
  return 0;
}

void CEmuEnvironment::apply_ram_check_points() {
  // Channels are set from 0 until a record is missing or the target refuses one; that channel and
  // the later ones are then cancelled. With 4 channels and records for 0 and 1, channels 2 and 3
  // are freed.
  const int32_t channels = ramchk_max_channel();
  int32_t n = 0;
  for (; n < channels; ++n) {
    deb_addr at{};
    int32_t size = 0;
    if (!read_point(*this, n, at, size) || ramchk_set_area(n, &at, size) != 0) break;
  }
  // The channels the file leaves out are freed as far as the target lets.
  for (; n < channels; ++n)
    if (ramchk_cancel_area(n) != 0) break;
}

void CEmuEnvironment::apply_ram_check_switches() {
  // A refusal is shown at once and does not stop the remaining switches from being applied.
  if (ramchk_enable(performance_mode() ? 0 : ReadBool("Mode", 0)) != 0) DebShowPendingMessages();
  ramchk_set_overwrite(ReadBool("SaveMode", 0));
  const int32_t interval = ReadInt("Interval");
  if (ramchk_set_interval(interval == -1 ? 1 : interval) != 0) DebShowPendingMessages();
  std::string name;
  // Without the key the engine keeps its present log name.
  if (ReadString("Log File", name) == 0) ramchk_set_log_name(name.c_str());
  ramchk_set_format(ReadInt("Log Format") == 1 ? 1 : 0);
}
