// The emulator's environment: the event mode and the optional debug
// functions, the maximum frequency, the run mode and speed, and the debug
// break areas of model 336.
#include <cstdio>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/target_env/environment_handlers.h"
#include "debugger/engine/commands/target_env/target_env_common.h"
#include "debugger/engine/commands/target_env/target_env_operations.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"

using namespace tenv;

namespace {

inline constexpr int32_t kWindowTrace = 0x1009, kWindowPerformance = 0x100C, kWindowSequencer = 0x100E,
                         kWindowRamCheck = 0x1014;
inline constexpr int32_t kSpeedHigh = 4, kSpeedLow = 0;
inline constexpr uint32_t kBreakCode = 4;
inline constexpr int kBreakAreaBanks = 8;
inline constexpr uint32_t kBankSize = 0x10000;

bool event_modes_available() { return !model_is(kModel320) && !model_is(kModel336); }
bool has_debug_functions() { return opt_features_multiple() != 0; }
bool fpga_bit() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }
bool speed_available() { return !is_newer_model(); }

// One event mode: its qualifier, its number, its word in SHOW MODE and
// what model 328 sends with it.
struct EventMode {
  uint16_t qualifier;
  int32_t mode;
  const char* word;
  int (*trace)();
  int (*table)();
};
inline constexpr EventMode kEventModes[] = {
    {qual("NORMAL"), 0, "normal", trc_apply_single, evtab_apply_a},
    {qual("MULTITRACE"), 1, "multitrace", trc_apply_multi, evtab_apply_c},
    {qual("PERFORMANCE"), 2, "performance", trc_apply_off, evtab_apply_b},
};

int set_event_mode(const cmd_args* args, const EventMode& m) {
  if (!event_modes_available()) return err_push(kErrCommand);
  if (args->count > 0) return err_push(kErrTooMany);
  if (m.mode == 1 && model_is(kModel328) && !fpga_bit()) return err_push(kErrQualifier);
  if (m.mode == 2 && !fpga_bit()) ramchk_enable(0);
  if (model_is(kModel328)) {
    if (evt_cancel(-1, nullptr) != 0 || evt_cancel_data(-1, nullptr) != 0 || evt_set_mode(m.mode) != 0 ||
        m.trace() != 0 || m.table() != 0)
      return kCmdFailed;
  } else if (evt_set_mode(m.mode) != 0) {
    return kCmdFailed;
  }
  // The analysis windows of the other modes show nothing any more.
  if (m.mode == 2) {
    for (int32_t kind : {kWindowTrace, kWindowSequencer, kWindowRamCheck}) DebCloseWindowKind(kind);
  } else {
    DebCloseWindowKind(kWindowPerformance);
  }
  return kCmdDone;
}

int select_debug_function(const cmd_args* args) {
  if (!has_debug_functions()) return err_push_int(kErrNotSupported, 2);
  int64_t n = 0;
  if (!int_arg(args, 0, &n)) return err_push(kErrTooFew);
  const int count = opt_feature_count();
  if (count <= 0) return err_push_int(kErrNotSupported, 2);
  if (n < 0 || n > count - 1) return err_push(kErrParameter);
  return opt_feature_select_reopen(static_cast<int>(n));
}

// The break-map area's attribute from the qualifiers: code breaks take no
// data access.
uint32_t break_attribute(const cmd_args* args) {
  uint32_t flags = 0;
  bool any = false;
  for (int slot = 0; slot < kQualSlots; ++slot) {
    const uint16_t q = cmd_qual_at(args, slot);
    if (q == 0) continue;
    any = true;
    if (q == qual("READ")) flags |= 1;
    else if (q == qual("WRITE")) flags |= 2;
    else if (q == qual("CODE")) flags = kBreakCode;
  }
  return any ? flags : kBreakCode;
}

}  // namespace

int cmd_set_mode(const cmd_args* args) {
  if (!event_modes_available() && !has_debug_functions()) return err_push(kErrCommand);
  const uint16_t q = cmd_qual_at(args, 0);
  for (const EventMode& m : kEventModes)
    if (m.qualifier == q) return set_event_mode(args, m);
  if (q == qual("CONFIG")) return select_debug_function(args);
  if (!event_modes_available()) return err_push(kErrCommand);
  return args->count > 0 ? err_push(kErrTooMany) : kCmdDone;
}

int cmd_show_mode(const cmd_args*) {
  bool printed = false;
  if (event_modes_available()) {
    int32_t mode = 0;
    if (int r = evt_get_mode(&mode); r != 0) return r;
    std::string line = "event mode : ";
    for (const EventMode& m : kEventModes)
      if (m.mode == mode) line += m.word;
    DebPrintText(line.c_str());
    printed = true;
  }
  if (has_debug_functions()) {
    DebPrintText("debug function : ");
    const int count = opt_feature_count();
    const int selected = opt_feature_selected();
    for (int i = 0; i < count; ++i) {
      std::string name;
      opt_feature_name(i, &name);
      DebPrintText((std::string(" ") + (i == selected ? "*" : " ") + " " + std::to_string(i) + ".." + name).c_str());
    }
    printed = true;
  }
  return printed ? kCmdDone : err_push(kErrCommand);
}

int cmd_set_frequency(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  if (cmd_qual_at(args, 0) != qual("MAX")) return err_push(kErrSyntax);
  if (cmd_qual_at(args, 1) == qual("RESET")) return mcu_select(DebGetDefaultFrequency());
  int64_t mhz = 0;
  if (!int_arg(args, 0, &mhz)) return err_push(kErrTooFew);
  return mcu_select(static_cast<int32_t>(mhz));
}

int cmd_show_frequency(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  if (cmd_qual_at(args, 0) != qual("MAX")) return err_push(kErrSyntax);
  int32_t mhz = 0;
  const int r = DebGetMaxFrequency(&mhz);
  if (r != 0) mhz = 0;
  char line[48];
  std::snprintf(line, sizeof line, "max frequency : %d MHz", mhz);
  DebPrintText(line);
  return r;
}

int cmd_set_runmode(const cmd_args* args) {
  const uint16_t mode_q = cmd_qual_at(args, 0), speed_q = cmd_qual_at(args, 1);
  if (mode_q == 0 && speed_q == 0) return kCmdDone;
  int32_t mode = 0;
  if (int r = run_get_mode(&mode); r != 0) return r;
  if (model_is(kModel336)) {
    if (mode_q == qual("DEBUG") || mode_q == qual("NATIVE") || speed_q != 0) return err_push(kErrQualifier);
    const uint16_t now = mode != 0 ? qual("REALTIME") : qual("TRACE");
    if (mode_q == 0 || mode_q == now) return kCmdDone;
    return run_set_mode(mode_q == qual("REALTIME") ? 1 : 0);
  }
  if (mode_q == qual("TRACE") || mode_q == qual("REALTIME")) return err_push(kErrQualifier);
  const uint16_t now = mode != 0 ? qual("NATIVE") : qual("DEBUG");
  if (mode_q != 0 && mode_q != now)
    if (int r = run_set_mode(mode_q == qual("NATIVE") ? 1 : 0); r != 0) return r;
  if (speed_q == 0) return kCmdDone;
  if (!speed_available()) return err_push(kErrKindOfTarget);
  int32_t speed = 0;
  if (int r = ice_get_speed(&speed); r != 0) return r;
  const uint16_t speed_now = speed == kSpeedHigh ? qual("HIGH") : qual("LOW");
  if (speed_q == speed_now) return kCmdDone;
  return ice_set_speed(speed_q == qual("HIGH") ? kSpeedHigh : kSpeedLow);
}

int cmd_show_runmode(const cmd_args*) {
  int32_t mode = 0;
  if (int r = run_get_mode(&mode); r != 0) return r;
  const bool m336 = model_is(kModel336);
  DebPrintText((std::string("run mode : ") + (m336 ? (mode ? "realtime" : "full-trace") : (mode ? "native" : "debug"))).c_str());
  if (!speed_available()) return kCmdDone;
  int32_t speed = 0;
  if (int r = ice_get_speed(&speed); r != 0) return r;
  DebPrintText(speed == kSpeedHigh ? "speed : high" : "speed : low");
  return kCmdDone;
}

int cmd_set_debug(const cmd_args* args) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  const uint32_t flags = break_attribute(args);
  if (!run_is_normal() && !(flags & kBreakCode)) return err_push(kErrRealTimeMode);
  int64_t area = 0, bank = 0;
  const cmd_arg* bank_arg = arg_of_kind(args, 1, kind_addr);
  if (args->count != 2 || !int_arg(args, 0, &area) || !bank_arg) return err_push(kErrParameter);
  bank = cmd_arg_expr(bank_arg)->start.address;
  if (area < 1 || area > 2 || bank < 0 || bank > 255) return err_push(kErrParameter);
  WvdiMapRecord wanted{};
  wanted.start.address = static_cast<uint32_t>(bank & 0xF8) * kBankSize;
  wanted.end = wanted.start.address + kBreakAreaBanks * kBankSize - 1;
  wanted.kind = static_cast<int32_t>(flags);
  WvdiMapRecord now{};
  if (brkmap_get(&now, static_cast<int32_t>(area)) == 0 && now.start.address == wanted.start.address &&
      now.end == wanted.end && now.kind == wanted.kind)
    return kCmdDone;
  return brkmap_set(&wanted, static_cast<int32_t>(area));
}

int cmd_show_debug(const cmd_args*) {
  if (!model_is(kModel336)) return err_push(kErrCommand);
  const int count = brkmap_count();
  for (int32_t n = 1; n <= count; ++n) {
    WvdiMapRecord area{};
    if (brkmap_get(&area, n) != 0) return kCmdFailed;
    char text[128];
    if (n == 1) {
      brkmap_header(text, sizeof text);
      DebPrintText(text);
    }
    brkmap_line(n, &area, text, sizeof text);
    DebPrintText(text);
  }
  return kCmdDone;
}
