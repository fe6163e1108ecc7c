// CINSPECT, the source analyser: CINSPECT [switches] [project.anp|.prj|.cpj] [file ...].
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/qt/icons.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/app/qt/splash_picture.h"
#include "analyzer/cinspect/app/resources.h"
#include "common/srcgui/qt/details_dialog.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/framework_start.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  // Done before Qt sees the arguments, and before program_dir is asked for further down.
  plat::set_argv0(argv[0]);
  cinspect::register_resources();
  // The guard spans just the QApplication constructor: built before it, destroyed by the reset
  // after it. Its failure text is made from the arguments while they are still complete.
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "CINSPECT",
                                                   cinspect::framework_failure_text(argc, argv));
  QApplication qapp(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("C Inspector"));
  cinspect::register_icons();
  srcgui::qt::install_details_dialog();

  cinspect::CInspectApp app;
  // Unreadable settings are reported on stderr only; the start goes on.
  if (const size_t bad = app.store().unreadable_lines(); bad != 0)
    std::fprintf(stderr, "CINSPECT: %zu lines of the settings in %s cannot be read; their values take their defaults\n",
                 bad, app.store().file().c_str());
  // Qt has taken its own options out of the arguments.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // This is the call that is given the arguments, so it has to come before command_line and
  // test_mode are read below.
  app.start({plat::program_dir() + "CINSPECT", plat::env("LUMTRA").value_or("")}, args);
  QApplication::setApplicationDisplayName(ui::qt::text(cinspect::ids::kAppTitle));

  cinspect::CMainFrame frame(app, !app.command_line.hide_splash);
  cinspect::MainWindow window(app, frame);
  // The handler holds a reference to the window. Declared after it, the runner is destroyed first
  // and cannot outlive it.
  ui::qt::RunnerInstall runner(&window, [&window](int id) { window.command(id); });
  if (frame.show_splash()) cinspect::show_splash();
  window.ShowWithPlacement();
  if (app.test_mode) ui::message_box(ui::text(cinspect::ids::kTestMode), ui::Icon::kInformation);
  app.start_after_frame();
  runner.start();
  // The project is opened ahead of the single files, and both before the event loop begins.
  if (app.command_line.project_named) frame.open_project(app.command_line.project_path);
  // The files named beside it, each in an editor as File > Open Source
  // opens it.
  for (const std::string& file : app.command_line.files_to_open) window.open_source(file);
  // Runs until the application quits; the result is the exit code of the process.
  return qapp.exec();
}
