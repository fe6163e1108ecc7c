// CMD's subcommands of the session, the host and the RAM checker.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/cmd_table.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/files/open_refusal.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_file.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/paths.h"
#include "platform/clock.h"
#include "platform/spawn.h"
#include "platform/textfile.h"

using cmd_sub::is_word;
using cmd_sub::print;
using cmd_sub::print_setting;

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr size_t kTypePiece = 2047;
inline constexpr int32_t kBootRomChip = 80;

// An ON/OFF subcommand: shows, sets through set, or prints its usage.
int on_off(int mode, const char* value, const char* head, const char* usage, int32_t now, void (*set)(int32_t)) {
  switch (mode) {
    case kCmdModeShow:
      print_setting(head, now ? "ON" : "OFF");
      return 0;
    case kCmdModeSet:
      if (is_word(value, "ON")) set(1);
      else if (is_word(value, "OFF")) set(0);
      else return err_push(kErrParameter);
      return 0;
    default:
      print(usage);
      return 0;
  }
}

// A subcommand of two words, the first storing 1, the second 0 through
// set; other words are passed over.
int two_words(int mode, const char* value, const char* head, const char* usage, const char* one, const char* zero,
              int32_t now, void (*set)(int32_t)) {
  switch (mode) {
    case kCmdModeShow:
      print_setting(head, now ? one : zero);
      return 0;
    case kCmdModeSet:
      if (is_word(value, one)) set(1);
      else if (is_word(value, zero)) set(0);
      return 0;
    default:
      print(usage);
      return 0;
  }
}

struct LocalNow {
  std::tm tm{};
  int ms = 0;
};

LocalNow local_now() {
  std::timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  LocalNow n;
  localtime_r(&ts.tv_sec, &n.tm);
  n.ms = int(ts.tv_nsec / 1000000);
  return n;
}

std::string time_text(const LocalNow& n) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
  return text;
}

// A value names a file as the engine names it: against its current
// directory.
std::string absolute(const char* value) {
  char path[kPathMax + 1];
  std::snprintf(path, sizeof path, "%s", value);
  path_make_absolute(path);
  return path;
}

void wait_for_key() {
  const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY);
  if (tty < 0) return;
  char c = 0;
  while (::read(tty, &c, 1) < 0 && errno == EINTR) {
  }
  ::close(tty);
}

// The user's command line is the job: it runs through the shell, apart
// from the debugger's input and output.
void run_os_command(const char* value) {
  std::fflush(stdout);
  std::fflush(stderr);
  plat::SpawnOptions options;
  options.own_group = true;
  options.output_to_errors = true;
  plat::run_program("/bin/sh", {"sh", "-c", value}, nullptr, plat::Streams::kOutput, options);
}

}  // namespace

int cmd_sub_list(int mode, const char*) {
  if (mode == kCmdModeSet) return err_push(kErrParameter);
  if (mode == kCmdModeUsage) return 0;
  for (int i = 1; CmdSubcommandTable[i].name; ++i) CmdSubcommandTable[i].function(kCmdModeShow, "");
  return 0;
}

int cmd_sub_help(int mode, const char* value) {
  if (mode == kCmdModeUsage) {
    print("CMD HELP[=command]");
    return 0;
  }
  if (mode == kCmdModeSet) {
    const int row = cmd_sub_lookup(value);
    if (row < 0) return err_push(kErrParameter);
    return CmdSubcommandTable[row].function(kCmdModeUsage, "");
  }
  for (int i = 1; CmdSubcommandTable[i].name; ++i) CmdSubcommandTable[i].function(kCmdModeUsage, "");
  return 0;
}

int cmd_sub_echo(int mode, const char* value) {
  return on_off(mode, value, "ECHO    : <", "CMD ECHO[=ON|=OFF]", DebGetEcho(), DebSetEcho);
}

int cmd_sub_os(int mode, const char* value) {
  if (mode == kCmdModeSet) run_os_command(value);
  if (mode == kCmdModeUsage) print("CMD OS=os command");
  return 0;
}

int cmd_sub_osw(int mode, const char* value) {
  if (mode == kCmdModeSet) {
    run_os_command(value);
    wait_for_key();
  }
  if (mode == kCmdModeUsage) print("CMD OSW=os command");
  return 0;
}

int cmd_sub_prcstep(int mode, const char* value) {
  return on_off(mode, value, "PRCSTEP : <", "CMD PRCSTEP[=ON|=OFF]", DebGetProcedureStep(), DebSetProcedureStep);
}

int cmd_sub_type(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD TYPE=filename");
  if (mode != kCmdModeSet) return 0;
  plat::TextReader reader;
  // A file that cannot be read is no error: nothing is typed.
  if (!reader.open(absolute(value))) return 0;
  std::string piece;
  plat::TextReader::Line line;
  while (reader.append_line_part(piece, kTypePiece, line)) {
    print(piece);
    piece.clear();
  }
  return 0;
}

// An IDE without the entry, or no IDE at all, runs nothing.
int cmd_sub_entry(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD ENTRY[=entryname]");
  if (mode == kCmdModeSet) DebEntryCall(value);
  return 0;
}

int cmd_sub_time(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD TIME[={SHOW|DATA|SAVE|ELAPSE|TRANS_ON|TRANS_OFF}]");
  if (mode != kCmdModeSet) return 0;
  CmdSettings& s = cmd_settings();
  const LocalNow now = local_now();
  if (is_word(value, "SHOW")) {
    print(time_text(now));
  } else if (is_word(value, "DATE")) {
    char date[48];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", now.tm.tm_year + 1900, now.tm.tm_mon + 1, now.tm.tm_mday);
    print(time_text(now) + " " + date);
  } else if (is_word(value, "SAVE")) {
    print(time_text(now));
    s.measure_start_ms = plat::monotonic_ms();
    deb_time_mark_start();
  } else if (is_word(value, "ELAPSE")) {
    // A monotonic clock: a measurement across midnight stays positive.
    const int64_t elapsed = s.measure_start_ms < 0 ? 0 : plat::monotonic_ms() - s.measure_start_ms;
    const int32_t seconds = int32_t(elapsed / 1000), ms = int32_t(elapsed % 1000);
    char text[48];
    std::snprintf(text, sizeof text, " - %5d.%03d", seconds, ms);
    print(time_text(now) + text);
    deb_time_mark_elapsed(seconds, ms);
  } else if (is_word(value, "TRANS_ON")) {
    DebSetTimeStamp(1);
  } else if (is_word(value, "TRANS_OFF")) {
    DebSetTimeStamp(0);
  }
  return 0;
}

int cmd_sub_cpuchk(int mode, const char* value) {
  return two_words(mode, value, "CPUCHK : <", "CMD CPUCHK[={ENABLE|DISABLE}]", "ENABLE", "DISABLE",
                   dbg_cpu_check_get(), [](int32_t on) { dbg_cpu_check_set(on); });
}

int cmd_sub_ramc_int(int mode, const char* value) {
  switch (mode) {
    case kCmdModeShow: {
      char text[16];
      std::snprintf(text, sizeof text, "%04X", unsigned(ramchk_get_interval_value()));
      print_setting("RAMC_INT : <", text);
      return 0;
    }
    case kCmdModeSet: {
      i64_value n{};
      if (num_parse(value, &n, 16) != 0) return 0;
      ramchk_set_interval_value(int32_t(n.low));
      return 0;
    }
    default:
      print("CMD RAMC_INT[=interval(hex)]");
      return 0;
  }
}

int cmd_sub_ramc_mon(int mode, const char* value) {
  switch (mode) {
    case kCmdModeShow:
      print_setting("RAMC_MON : <", std::to_string(ramchk_state().monitor_interval));
      return 0;
    case kCmdModeSet:
      ramchk_set_interval(cmd_sub::decimal(value));
      return 0;
    default:
      print("CMD RAMC_MON[=interval(decimal)]");
      return 0;
  }
}

int cmd_sub_ramc_bit(int mode, const char* value) {
  switch (mode) {
    case kCmdModeShow:
      print_setting("RAMC_BIT : <", std::string(ramchk_state().bits, 2));
      return 0;
    case kCmdModeSet:
      ramchk_set_bits(value);
      return 0;
    default:
      print("CMD RAMC_BIT[=01]");
      return 0;
  }
}

int cmd_sub_ramc_dump(int mode, const char* value) {
  return two_words(mode, value, "RAMC_DUMP : <", "CMD RAMC_DUMP[={ENABLE|DISABLE}]", "ENABLE", "DISABLE",
                   ramchk_state().dump, [](int32_t on) { ramchk_state().dump = on; });
}

// The coverage modes are the words the coverage displays and the area
// choice after a load read; a target without coverage has neither.
int cmd_sub_cov_ref(int mode, const char* value) {
  if (cov_feature_level() == 0) return 0;
  return two_words(mode, value, "COV_REF : <", "CMD COV_REF[={AUTO|MANUAL}]", "AUTO", "MANUAL",
                   DebGetCoverageRefresh(), DebSetCoverageRefresh);
}

int cmd_sub_cov_area(int mode, const char* value) {
  if (cov_feature_level() == 0) return 0;
  return two_words(mode, value, "COV_AREA : <", "CMD COV_AREA[={AUTO|MANUAL}]", "AUTO", "MANUAL",
                   cov_area_auto_get(), [](int32_t on) { cov_area_auto_set(on); });
}

// The set-up's word that places a new source window.
int cmd_sub_src_size(int mode, const char* value) {
  return two_words(mode, value, "SRC_SIZE : <", "CMD SRC_SIZE[={AUTO|FIXED}]", "AUTO", "FIXED",
                   DebGetSourceSizeMode(), DebSetSourceSizeMode);
}

int cmd_sub_loadreg(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD LOADREG=filename");
  return mode == kCmdModeSet ? reg_file_load_named(absolute(value).c_str()) : 0;
}

int cmd_sub_savereg(int mode, const char* value) {
  if (mode == kCmdModeUsage) print("CMD SAVEREG=filename");
  if (mode != kCmdModeSet) return 0;
  char path[kPathMax + 8];
  path_add_default_ext(absolute(value).c_str(), path, ".rgt");
  // The registers never replace a file the session reads.
  if (DebIsSessionInput(path)) return err_push_session_input(path);
  return reg_file_save_named(path);
}

int cmd_sub_bootrom_cpuname(int mode, const char* value) {
  if (DebInfoGetDebugType() != kDebugSimulator || CallWvdiEnvGetChip() != kBootRomChip) return 0;
  // The name is the boot-ROM step's, which looks the image up by it.
  if (mode == kCmdModeShow) print(cmd_boot_rom_chip_name());
  else if (mode == kCmdModeSet) cmd_set_boot_rom_chip_name(value);
  else print("CMD BOOTROM_CPUNAME=cpuname");
  return 0;
}
