/*
 * Replaces Qt's message handler for the guard's lifetime, so that a fatal message ends the process
 * with the program's own text and status. The handler is a plain function, so its data lives in
 * globals; guards must not overlap, as a second one would record on_message as its own previous
 * handler.
 */
#include "common/ui/qt/framework_start.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/msg/language.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/text_code.h"
#include "platform/kanji.h"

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
  // _exit does not flush the C streams, so it is done here.
  std::fflush(stderr);
  // No destructor may run: the framework is half made.
  ::_exit(kFrameworkStartFailed);
}

// An interface text (Shift-JIS) in the console's code.
std::string console_form(const std::string& text) {
  // An unset variable or another value than these two gives UTF-8.
  const char* v = std::getenv(msg::kLanguageVariable);
  if (v != nullptr && std::strcmp(v, "SJIS") == 0) return text;
  if (v != nullptr && std::strcmp(v, "EUC") == 0) return plat::sjis_to_euc(text);
  return decode_interface(text).utf8;
}

}  // namespace

FrameworkStartGuard::FrameworkStartGuard(std::string program, std::string message) {
  g_program = std::move(program);
  // Converted now, so the handler has just to print it; both strings are in place before the
  // handler is installed.
  g_message = console_form(message);
  g_previous = qInstallMessageHandler(on_message);
}

FrameworkStartGuard::FrameworkStartGuard(std::string program)
    : FrameworkStartGuard(std::move(program),
                          in_language("The window system cannot be reached; the program cannot start.",
                                      "ウィンドウシステムに接続できないため、プログラムを起動できません。")) {}

FrameworkStartGuard::~FrameworkStartGuard() { qInstallMessageHandler(g_previous); }

}  // namespace ui::qt
