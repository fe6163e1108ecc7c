#include "tools/dbgrun/session.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/trace/trace_access.h"
#include "tools/dbgrun/lines.h"
#include "tools/dbgrun/run_state.h"
#include "tools/simrun/host.h"

namespace dbgrun {
namespace {

struct SessionState {
  simrun::TargetModule module;
  bool open = false;
};
SessionState& session() {
  static SessionState s;
  return s;
}

// Stands for the IDE's common module: the target only keeps it.
const char kCommonModule = 0;

}  // namespace

bool open_session(std::string& error) {
  SessionState& s = session();
  const std::string path = simrun::module_path(run_state().options.target);
  if (!s.module.load(path, error)) return false;
  target_dll_path_set(path.c_str());
  WvdiWrapBind([&s](size_t position) { return s.module.entry(position); });
  CallWvdiDllSetCommonHandle(const_cast<char*>(&kCommonModule));
  CallWvdiDllInitPeripheral(s.module.handle());
  // Without the MCU list the chip's code is all the session knows; .setup
  // applies a set-up record.
  ChipSetup chip{};
  chip.chip = run_state().options.chip.value_or(0);
  chip.chip_only = true;
  if (dbg_open_target(DebInfoGetDebugType(), run_state().options.chip ? &chip : nullptr) != 0) {
    show_errors();
    error = "the session cannot open";
    end_session();
    return false;
  }
  s.open = true;
  dbg_session_init();
  // The trace records from the session's start, as the debugger's core
  // sets it up.
  trc_init_settings(0);
  if (show_errors()) run_state().failed = true;
  return true;
}

void end_session() {
  SessionState& s = session();
  if (s.open) dbg_session_end();
  s.open = false;
  show_errors();
  CallWvdiDllExit();
  WvdiWrapUnbind();
  WvdiWrapReset();
  s.module.unload();
}

}  // namespace dbgrun
