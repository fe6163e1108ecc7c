#include "tools/dbgrun/core_session.h"

#include <unistd.h>

#include <memory>

#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/target/mcu_setup.h"
#include "tools/dbgrun/core_host.h"
#include "tools/dbgrun/ide_answers.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/work_setup.h"

namespace dbgrun {
namespace {

inline constexpr char kSeries[] = "513";

std::unique_ptr<WorkSetup>& work_setup() {
  static std::unique_ptr<WorkSetup> w;
  return w;
}

std::string current_dir() {
  char dir[4096] = "";
  return ::getcwd(dir, sizeof dir) ? std::string(dir) + "/" : std::string();
}

}  // namespace

bool open_core_session(std::string& error) {
  work_setup() = std::make_unique<WorkSetup>();
  if (!work_setup()->make(run_state().options.target, run_state().options.communication != kLinkUsb, error)) return false;
  // Without --mcu the project's chip is the one its set-up file names.
  const std::string& mcu = run_state().options.mcu;
  set_project(work_setup()->path(), current_dir(), mcu.empty() ? setup_mcu_name(work_setup()->path()) : mcu);
  install_core_host();
  InitDLL(ide_module_handle(), kSeries, host_language());
  if (CDebCore* core = DebGetCore(); core && !work_setup()->module_dir().empty())
    core->SetModuleDirectory(work_setup()->module_dir());
  ReadyForInitInstance();
  // The chip the command line names is the one the target selects before
  // it opens, as a project's chip would be.
  if (CDebCore* core = DebGetCore(); core && run_state().options.chip)
    core->SetHostChipType(chip_type_of_code(*run_state().options.chip));
  if (UxDebRunDbgStart(0) != 0) {
    error = "the session cannot open";
    end_core_session();
    return false;
  }
  if (CDebCore* core = DebGetCore()) core->setup().environment().command_echo = run_state().options.echo ? 1 : 0;
  return true;
}

void end_core_session() {
  if (UxDebCheckDebug()) UxDebRunDbgEnd();
  ExitDLL();
  remove_core_host();
  work_setup().reset();
}

}  // namespace dbgrun
