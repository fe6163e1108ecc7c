/*
 * Catches Alt and a letter for the whole application and hands it to the preview's bar or to the
 * active dialog. The module switches the filter on and off through a callback, and g_filter holds
 * the one instance while it is installed. Each key is seen twice: the shortcut override is only
 * claimed, and the key press that follows does the work.
 */
#include "ide/editor/control/qt/message_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/qt/focus_dialog.h"

namespace uxo::qt {

namespace {

MessageFilter* g_filter = nullptr;

// Repeated calls with the same value do nothing. Without an application there is nothing to
// install on, so g_filter stays null.
void switch_filter(bool on) {
  if (on && !g_filter && qApp) {
    g_filter = new MessageFilter;
    qApp->installEventFilter(g_filter);
  } else if (!on && g_filter) {
    if (qApp) qApp->removeEventFilter(g_filter);
    delete g_filter;
    g_filter = nullptr;
  }
}

// The letter of Alt and a letter, else 0.
char alt_letter(const QKeyEvent* k) {
  const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (mods != Qt::AltModifier || k->key() < Qt::Key_A || k->key() > Qt::Key_Z) return 0;
  return char('A' + (k->key() - Qt::Key_A));
}

}  // namespace

void MessageFilter::follow_module() {
  CEditorModule& m = CEditorModule::instance();
  m.set_filter_switch(switch_filter);
  // The callback reports later changes only, so the module's present wish is applied at once.
  switch_filter(m.filter_wanted());
}

bool MessageFilter::installed() { return g_filter != nullptr; }

bool MessageFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  if (!watched->isWidgetType()) return false;
  const char letter = alt_letter(static_cast<QKeyEvent*>(event));
  if (letter == 0) return false;
  QWidget* active = QApplication::activeWindow();
  // With no active window, the window of the widget that got the key stands in for it.
  if (!active) active = static_cast<QWidget*>(watched)->window();
  CEditorModule& m = CEditorModule::instance();
  auto* bar = static_cast<PreviewAccelerators*>(m.preview_bar());
  auto* dialog = m.is_dialog_window(static_cast<QWidget*>(active)) ? qobject_cast<FocusDialog*>(active) : nullptr;
  // Only the control's own windows: another window's keys stay its own.
  const bool ours = dialog || (bar && bar->frame() == active);
  if (!ours) return false;
  // Qt sends this ahead of the key press. Accepting it makes the key arrive as an ordinary press,
  // and acting only then keeps one key from acting twice.
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken here, so that no mnemonic of the window fires first.
    if ((bar && CEditorModule::IsPreviewAccelerator(letter)) || dialog) {
      event->accept();
      return true;
    }
    return false;
  }
  // The bar comes first: its letters go to it even while a dialog is the active window.
  if (bar && CEditorModule::IsPreviewAccelerator(letter)) return bar->PressAccelerator(letter);
  if (dialog) {
    dialog->AltLetter(letter);
    // Used up even when no entry has the letter, so keyPressEvent() doesn't ask the table a second
    // time.
    return true;
  }
  return false;
}

}  // namespace uxo::qt
