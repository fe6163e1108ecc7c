#include "common/ui/qt/framework_start.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace ui::qt {

namespace {

QtMessageHandler g_previous = nullptr;
std::string g_program, g_message;

void on_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (g_previous) g_previous(type, context, text);
    else std::fprintf(stderr, "%s\n", qPrintable(text));
    return;
  }
  std::fprintf(stderr, "%s\n%s: %s\n", qPrintable(text), g_program.c_str(), g_message.c_str());
  std::fflush(stderr);
  // No destructor may run: the framework is half made.
  ::_exit(kFrameworkStartFailed);
}

}  // namespace

FrameworkStartGuard::FrameworkStartGuard(std::string program, std::string message) {
  g_program = std::move(program);
  g_message = std::move(message);
  g_previous = qInstallMessageHandler(on_message);
}

FrameworkStartGuard::~FrameworkStartGuard() { qInstallMessageHandler(g_previous); }

}  // namespace ui::qt
