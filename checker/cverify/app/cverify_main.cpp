// cverify, the rule checker's desktop program: cverify [-@E] [/D] [file ...].
#include <QApplication>
#include <cstdio>
#include <optional>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/compile_options/dialog_texts.h"
#include "checker/cverify/model/compile_options/app_host.h"
#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/run_resources.h"
#include "checker/cverify/model/run/compile_resources.h"
#include "checker/cverify/model/tips.h"
#include "checker/cverify/qt/icons.h"
#include "checker/cverify/model/messages/message_files.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/qt/frame/commands.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/splash_picture.h"
#include "common/msg/language.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/framework_start.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"

// Start-up runs in a fixed order: language, framework, texts, settings and folders, option files,
// window, and last the files of the command line. Many steps use what an earlier one left in
// `app`, so check what a step reads before moving it.
int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  // Before the framework: its failure is told in the interface's language.
  cverify::register_resources();
  // A first parse just for the language switch, made while Qt's own options are still among the
  // arguments; the application gets its own list further down.
  cverify::CVerifyCommandLineInfo early;
  early.parse(std::vector<std::string>(argv + 1, argv + argc));
  ui::set_language(cverify::japanese_interface(plat::env(msg::kLanguageVariable).value_or(""), early.english)
                       ? ui::Language::kJapanese
                       : ui::Language::kEnglish);
  // The guard covers just the construction of QApplication. Its text is fetched now, so the
  // interface's resources and language must already be set.
  std::optional<ui::qt::FrameworkStartGuard> guard(
      std::in_place, "cverify", std::string(ui::text(cverify::ids::kFrameworkFailed)));
  // Qt keeps argc by reference and takes its options out of argv, so both must outlive this
  // object.
  QApplication qapp(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("C Verifier"));
  cverify::chkopt::register_check_option_texts();
  cverify::compopt::register_dialog_texts();
  cverify::project::register_project_resources();
  cverify::run::register_run_resources();
  cverify::run::register_compile_resources();
  cverify::register_icons();

  cverify::CheckerApp app;
  if (const size_t bad = app.store().unreadable_lines(); bad != 0)
    std::fprintf(stderr, "cverify: %zu lines of the settings in %s cannot be read; their values take their defaults\n",
                 bad, app.store().file().c_str());
  // Both handlers are set before the steps below, so an error in one of them already has somewhere
  // to go.
  app.on_file_error = cverify::report_file_error;
  app.on_folder_error = [](const std::string& folder, int error) {
    ui::message_box(cverify::folder_error_text(cverify::ids::kTempFolderFailed, folder, error), ui::Icon::kError);
  };
  // Qt has taken its own options out of the arguments.
  const std::vector<std::string> args(argv + 1, argv + argc);
  cverify::ProgramPlace place{plat::program_dir() + "cverify", plat::env("LUMTRA").value_or(""),
                              plat::env(msg::kLanguageVariable).value_or("")};
  app.step_install_folder(place);
  // Read before step_compiler_folder runs, because start_compile_options is to get the folder as
  // it stood until then.
  const std::string previous_comp_ins_dir = app.profile().get_string("StartUp", "CompInsDir", "");
  app.step_compiler_folder(place);
  app.step_command_line(args);
  app.step_language(place);
  // The language is set a second time, now from the application's own state, and before the title
  // is fetched so that the title follows it.
  ui::set_language(app.m_bJapanese ? ui::Language::kJapanese : ui::Language::kEnglish);
  QApplication::setApplicationDisplayName(ui::qt::text(cverify::ids::kAppTitle));

  // The runner's callback holds this pointer by reference. While it is null a command is dropped;
  // once the window exists commands reach it.
  cverify::MainWindow* main_window = nullptr;
  ui::qt::RunnerInstall runner(nullptr, [&main_window](int id) {
    if (main_window != nullptr) main_window->command(id);
  });
  app.LoadFindHistories();
  app.LoadRecentFiles();
  app.LoadEditorSettings();
  app.step_option_files();
  app.step_target();
  cverify::compopt::start_compile_options(app, previous_comp_ins_dir);
  // Fills in the families' checker files, so the steps that make the option files have to come
  // first.
  cverify::chkopt::start_check_options(app);
  // A failure here ends the program with code 1 before any window is made.
  if (!app.step_temp_folder()) return 1;
  // The switch can turn detailed output on but not off; without it the setting stays as it was.
  if (app.command_line.detail) app.m_bDetailedOutput = 1;

  cverify::MainWindow window(app);
  main_window = &window;
  runner.set_main(&window);
  cverify::show_splash(app.m_bJapanese != 0);
  // show() is called only when no placement was restored, so a successful restore has to show the
  // window itself.
  if (!window.RestoreWindowPlacement()) {
    window.resize(1000, 700);
    window.show();
  }
  runner.start();
  if (cverify::TipsFile::wanted(app.profile())) cverify::show_tips(app, &window);
  // The project of the command line first, then an IDE project to take
  // in (which closes it again), then the sources.
  if (app.command_line.project_given) window.open_project_kind(app.command_line.project_file);
  if (app.command_line.ide_project_given) window.open_project_kind(app.command_line.ide_project_file);
  if (app.command_line.message_given)
    cverify::messages::open_message_file(window.messages(), app, app.command_line.message_file);
  for (const std::string& f : app.command_line.files) window.open_source(f);
  const int rc = qapp.exec();
  // Runs after the event loop has ended but while the window and runner still exist; the loop's
  // code is kept and returned.
  app.ExitInstance();
  return rc;
}
