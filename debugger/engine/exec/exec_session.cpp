// The debug session's open, initialise and end sequences of the engine.
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/commands/state_reset.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/services/coverage.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/services/regbank.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/timer/timer_texts.h"

namespace {

inline constexpr int32_t kOpenAsksRetry = -6, kOpenCrTrimming = 7, kOpenFlashProtected = -5;
inline constexpr uint32_t kErrEmulatorHardware = 9219, kErrEmulatorHardwareOff = 9225, kErrSessionNotOpened = 302;

// The program's debug information unloaded, and the kernel's addresses
// looked up in it forgotten: the next session's start, on a target that
// maps none of them, would read the kernel's break flag there and fail.
int unload_program() {
  const int r = dbg_unload();
  rtos_symbols_reset(0);
  return r;
}

}  // namespace

int dbg_open_target(int32_t debug_type, const ChipSetup* setup) {
  // The targets clear their memory map and settings when they initialise,
  // so they initialise before anything is configured.
  if (int32_t r = CallWvdiInitialize(); r != 0) return r;
  // The commands' availability starts from the list again: what a session
  // on another model changed is not this target's.
  menu_words_state() = MenuWordsState();
  if (setup)
    if (int32_t r = mcu_chip_set(setup); r != 0) return r;
  for (;;) {
    const int32_t r = CallWvdiInitOpen();
    if (r == 0) {
      if (setup && !setup->chip_only)
        if (int e = mcu_setup_apply(setup); e != 0) {
          // A setting the target refused without a word still ends the
          // open with one.
          if (err_count() == 0) err_push(kErrSessionNotOpened);
          return e;
        }
      cmd_state_reset_on_open();
      cmd_state_reset();
      return 0;
    }
    if (r == kOpenAsksRetry) {
      err_clear();
      if (ask_open_retry() == kAnswerGoOn) continue;
      return -1;
    }
    if (r == kOpenCrTrimming) {
      err_clear();
      if (ask_cr_trimming() == kAnswerGoOn) continue;
      return -1;
    }
    if (r == kOpenFlashProtected) {
      if (debug_type != 0) return kOpenFlashProtected;
      err_clear();
      if (ask_flash_protected() != kAnswerGoOn) return -1;
      if (int e = open_flash_erase(); e != 0) return e;
      continue;
    }
    if (err_number_at(0) == kErrEmulatorHardware) {
      const deb_error_entry* e = err_entry_at(0);
      const std::string text = e && e->has_text ? e->text : "";
      err_clear();
      return err_push_text(kErrEmulatorHardwareOff, text.c_str());
    }
    return r;
  }
}

int dbg_session_init() {
  int r = exec_reset_state();
  radix_set(16);
  r |= src_mode_set(1);
  r |= src_path_reset_cmd("", 0);
  r |= map_clear_all();
  r |= brk_reset_session();
  r |= src_mode_reset();
  r |= verify_default();
  r |= timer_clear();
  r |= wdt_disable();
  regbank_state_reset();
  r |= reg_table_init();
  r |= call_func_end_quiet();
  r |= unload_program();
  r |= dasm_tables_fix();
  r |= anl_session_init();
  exec_reset_switches();
  r |= highspeed_flag_reread();
  return r;
}

int dbg_session_end() {
  brk_reset_session();
  // The guarded areas are cancelled in the target they were set in: the
  // next session's target never had them, and may refuse to cancel them.
  guard_reset();
  call_command_session_end();
  evt_reset_all();
  unload_program();
  dasm_tables_free();
  CallWvdiExit();
  alias_remove_all();
  var_remove_all();
  anl_session_exit();
  special_exec_clear();
  CallWvdiInitClose();
  return 0;
}

int dbg_session_kind() { return CallWvdiInitIsDebugSession() == 1 ? DebInfoGetDebugType() : -1; }

int dbg_rtos_reset() {
  rtos_symbols_reset(0);
  int r = 0;
  r |= xbrk_cancel();
  r |= sbrk_cancel();
  err_clear();
  r |= coverage_refresh_state(r);
  return r;
}
