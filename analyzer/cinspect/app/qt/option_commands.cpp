// The main window's compile command, its stop, and the option commands:
// the compile run's output reaches the message bar through queued calls,
// so the worker never touches a widget.
#include <QMetaObject>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/option_commands.h"
#include "analyzer/cinspect/app/qt/combo_bar.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/options/qt/comp_opt_dialogs.h"
#include "analyzer/cinspect/options/qt/tool_env_view.h"
#include "common/srcgui/editor/qt/editor_window.h"

namespace cinspect {

void MainWindow::install_option_commands() {
  CompileRun::Hooks hooks;
  hooks.post = [this](std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
  };
  hooks.lines = [this](const std::vector<MessageLine>& lines) {
    for (const MessageLine& l : lines) frame_.add_message_line(l);
  };
  hooks.finished = [this] {
    OnCompileProgressDone();
    OnCompileFinished();
    actions_->update_all();
  };
  compile_run_ = std::make_unique<CompileRun>(app_, std::move(hooks));
  combo_model_ = std::make_unique<CComboToolBar>(app_, frame_);
  combo_bar_ = new ComboBar(*combo_model_, combo_toolbar_, [this](QWidget* parent) {
    return actions_->build_popup(ids::kContextMenus, parent, combo_ids::kBarMenu);
  });
  // A compile run keeps the window open as a tool run does.
  std::function<bool()> before = frame_.run_in_progress;
  frame_.run_in_progress = [this, before] { return app_.compile_running != 0 || (before && before()); };
  FrameCommandTable& t = frame_.commands();
  t.set_body(ids::kCompile, [this] {
    // The compiler reads the files: what the editor windows show is saved
    // first, and entries whose file has gone are dropped.
    editors_->save_modified_files();
    analysis_->refresh().DropMissingProjectFiles();
    compile_run_->StartCompile();
    actions_->update_all();
  });
  t.set_body(ids::kCompileOptions, [this] { compile_options_command(); });
  t.set_body(ids::kAnalysisOptions, [this] {
    AnalysisOptionsCommand command(app_, frame_);
    AnalysisOptionDialog dialog(command.dialog(), app_.tool_root_override.empty() ? app_.tool_root : app_.tool_root_override,
                                this);
    if (dialog.run() == ui::kOk) command.finish();
    actions_->update_all();
  });
  t.set_body(ids::kToolEnvironment, [this] {
    const int family = app_.project.family >= 0 && app_.project.family < kFamilyCount ? app_.project.family : 0;
    CompilerToolEnv& env = app_.tool_envs[static_cast<size_t>(family)];
    CCompilerEnvDlg model(env, family, app_.english_interface);
    const auto check = [this](const std::string& folder) {
      app_.tool_envs[FAMILY_513].compiler_folder = folder;
      check_compiler_version(app_);
    };
    // The folder is kept with the settings for the next start.
    if (run_tool_env_dialog(model, env, check, this)) app_.compiler_dirs[static_cast<size_t>(family)] = env.compiler_folder;
    actions_->update_all();
  });
  t.set_body(ids::kStopCompile, [this] {
    compile_run_->request_stop();
    open_compile_progress();
    actions_->update_all();
  });
}

void MainWindow::compile_options_command() {
  CompileOptionsCommand command(app_, frame_);
  CompOptMainDialog dialog(command.dialog(), this);
  if (dialog.run() == ui::kOk) command.finish();
  else command.cancel();
  actions_->update_all();
}

}  // namespace cinspect
