// monload: writes monitor firmware and FPGA images into an emulator's
// flash, runs command files and erases the flash.
#include <QApplication>
#include <optional>

#include "common/ui/qt/framework_start.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"
#include "targets/montools/monload/qt/main_window.h"
#include "targets/montools/monload/qt/resources.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::vector<std::string> args(argv, argv + argc);
  args[0] = plat::program_dir() + "monload";
  // The time-out of -t reaches the transport before anything opens it.
  monload::ProgramStart start = monload::start_program(args);
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "monload");
  QApplication app(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("monload"));
  monload::register_resources();
  QApplication::setApplicationDisplayName(ui::qt::text(monload::ids::kTitle));
  monload::MainWindow frame(start, plat::tool_root());
  ui::qt::RunnerInstall runner(&frame, [&frame](int id) { frame.command(id); });
  frame.show();
  if (!frame.initial_update()) {
    QApplication::processEvents();
    return 1;
  }
  runner.start();
  return app.exec();
}
