// lanaddr: reads and sets an emulator's MAC, IP address, port and subnet
// mask over RS-232C or USB.
#include <QApplication>
#include <optional>

#include "common/ui/qt/framework_start.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"
#include "targets/montools/lanaddr/qt/main_window.h"
#include "targets/montools/lanaddr/qt/resources.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::vector<std::string> args(argv, argv + argc);
  ui::set_language(lanaddr::japanese_interface(lanaddr::message_locale(), args) ? ui::Language::kJapanese
                                                                                : ui::Language::kEnglish);
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "lanaddr");
  QApplication app(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("lanaddr"));
  lanaddr::register_resources();
  QApplication::setApplicationDisplayName(ui::qt::text(lanaddr::ids::kTitle));
  lanaddr::MainWindow frame(plat::tool_root());
  ui::qt::RunnerInstall runner(&frame, [&frame](int id) { frame.command(id); });
  frame.show();
  if (!frame.initial_update()) {
    QApplication::processEvents();
    return 1;
  }
  runner.start();
  return app.exec();
}
