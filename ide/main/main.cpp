// Hq513s: the application, then the application object, then the loop; a
// start that fails ends with 1 after its message.
#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/qt/framework_start.h"
#include "common/ui/qt/runner.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/frame/qt/main_window.h"
#include "ide/main/texts/strings.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  // The framework's start stands where the library start did: its failure
  // is told in that one text, the same in both languages.
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "hq513s",
                                                   std::string(hq::string_resource(hq::kStrOleFailed)));
  QApplication qapp(argc, argv);
  guard.reset();
  plat::set_argv0(argv[0]);
  QApplication::setApplicationDisplayName(QStringLiteral("MERIDAX Duzidazed"));
  hq::IdeStartup startup;
  startup.argv.assign(argv, argv + argc);
  startup.shift_held = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
  std::unique_ptr<hq::qt::MainWindow> window;
  ui::qt::RunnerInstall runner(nullptr, [&window](int id) {
    if (window) window->route(id);
  });
  hq::CIdeApp* app_ptr = nullptr;
  startup.make_window = [&](hq::MainFrame& frame) -> hq::FrameWindow* {
    window = std::make_unique<hq::qt::MainWindow>(frame, *app_ptr);
    runner.set_main(window.get());
    return window.get();
  };
  hq::CIdeApp app(std::move(startup));
  app_ptr = &app;
  // The window goes after the modules' exit and before the application
  // object, which holds the frame it shows.
  if (!app.InitInstance()) {
    app.ExitInstance();
    window.reset();
    return 1;
  }
  runner.start();
  const int status = QApplication::exec();
  app.ExitInstance();
  window.reset();
  return status;
}
