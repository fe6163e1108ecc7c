/*
 * Enters the compile commands and the compiler environment into the frame's table, each with the
 * rule that enables it. CompileRun decides both the action and the look of its commands, so no
 * rule about them is kept here. The closures hold the run and app by reference and the window by
 * pointer; all three must outlive the table's use.
 */
#include "checker/cverify/qt/frame/compile_commands.h"

#include "checker/cverify/model/run/compile_ids.h"
#include "checker/cverify/qt/compile_options/compiler_env_dialog.h"

namespace cverify::qt {

void add_compile_commands(ui::CommandTarget& target, run::CompileRun& run, CheckerApp& app, QWidget* window) {
  // Copied into each closure, since this local ends with the function.
  auto look = [](run::CommandLook l, ui::CommandState& s) {
    s.enabled = l.enabled;
    s.checked = l.pressed;
  };
  target.on_command(
      run::ids::kCompileCurrent, [&run] { run.OnCompileCurrent(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCompileCurrent(), s); });
  target.on_command(
      run::ids::kCompileMarked, [&run] { run.OnCompileMarked(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCompileMarked(), s); });
  target.on_command(
      run::ids::kCompileAll, [&run] { run.OnCompileAll(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCompileAll(), s); });
  target.on_command(
      run::ids::kCompileAbort, [&run] { run.OnCompileAbort(); },
      [&run, look](ui::CommandState& s) { look(run.OnUpdateCompileAbort(), s); });
  // The option files it writes are what a run reads: not while one goes.
  target.on_command(
      run::ids::kCompilerEnvironment, [&app, window] { compopt::run_compiler_environment(app, window); },
      [&app](ui::CommandState& s) { s.enabled = !app.running(); });
}

}  // namespace cverify::qt
