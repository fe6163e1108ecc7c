// ramview: the RAM-checker log viewer. The debugger starts it with a log's
// path; without one it opens empty.
#include <QApplication>
#include <QTimer>
#include <optional>

#include "common/ui/qt/framework_start.h"
#include "common/ui/qt/runner.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"
#include "ramview/model/ids.h"
#include "ramview/qt/main_window.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "ramview");
  QApplication app(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("RamView"));
  ramview::register_font_faces();
  ramview::MainWindow frame;
  QApplication::setApplicationDisplayName(ui::qt::text(ramview::ids::kWindowTitle));
  ui::qt::RunnerInstall runner(&frame, [&frame](int id) { frame.command(id); });
  const QStringList args = QApplication::arguments();
  // A log that cannot be opened from the command line ends the program
  // after the document's message.
  if (args.size() > 1 && !frame.open_document_file(args[1].toLocal8Bit().toStdString())) return 1;
  switch (frame.show_command()) {
    case 3: frame.showMaximized(); break;
    case 2: frame.showMinimized(); break;
    default: frame.show(); break;
  }
  runner.start();
  return app.exec();
}
