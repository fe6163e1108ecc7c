/*
 * Carries text between the debug windows' byte strings and Qt's clipboard; without a clipboard
 * both directions return false and get_text leaves its output alone.
 */
#include "debugger/windows/bases/services/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "common/ui/qt/text.h"

bool DebQtClipboard::set_text(std::string_view text) {
  QClipboard* board = QGuiApplication::clipboard();
  if (!board) return false;
  board->setText(ui::qt::text(text));
  return true;
}

bool DebQtClipboard::get_text(std::string& out) const {
  QClipboard* board = QGuiApplication::clipboard();
  if (!board) return false;
  out = ui::qt::to_bytes(board->text());
  return true;
}

void DebInstallQtClipboard() {
  // Static, because the registered address must outlive this call.
  static DebQtClipboard clipboard;
  DebRegisterClipboard(&clipboard);
}
