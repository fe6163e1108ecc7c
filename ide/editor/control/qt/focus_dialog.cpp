/*
 * Runs a modeless dialog's keys, focus and closing by a table of focus entries. Tab, Enter and Alt
 * letters are looked up in the table, which answers with a step; the step is then applied to a
 * widget or, for Enter, passed to press(). Closing goes through the control, which ends the dialog
 * with Destroy(). From then on detached_ keeps the window's late events and its destructor away
 * from the control.
 */
#include "ide/editor/control/qt/focus_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo::qt {

FocusDialog::FocusDialog(EditorControl& control, const ui::DialogSpec& spec, std::span<const FocusEntry> table,
                         QWidget* parent)
    : Dialog(spec, parent), control_(control), table_(table) {
  // The window is registered by its QWidget address, the form the key filter looks it up by.
  // Deletion on close is off because Destroy() schedules the deletion itself.
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose, false);
  CEditorModule::instance().RegisterDialogWindow(static_cast<QWidget*>(this), true);
}

FocusDialog::~FocusDialog() {
  CEditorModule::instance().RegisterDialogWindow(static_cast<QWidget*>(this), false);
  // After Destroy() the control may be gone by the time this runs, so detached_ has to be tested
  // before control_ is touched.
  if (!detached_ && control_.active_dialog() == this) control_.set_active_dialog(nullptr);
}

void FocusDialog::on_close() {
  if (!detached_) control_.CloseDialog(this);
}

// detached_ is set before hide(), so the deactivation that hiding brings no longer reaches the
// control. The deletion is deferred because the call can come from one of the dialog's own
// handlers, such as on_ok() by way of CloseDialog().
void FocusDialog::Destroy() {
  if (control_.active_dialog() == this) control_.set_active_dialog(nullptr);
  detach();
  detached_ = true;
  hide();
  deleteLater();
}

void FocusDialog::Raise() {
  show();
  raise();
  activateWindow();
}

// Cancel skips the exchange, so unfinished input can't hold the dialog open. Buttons other than OK
// and Cancel go to press_other().
bool FocusDialog::press(int button) {
  if (button == ui::kCancel) {
    on_close();
    return true;
  }
  if (button == ui::kOk) {
    // OK's exchange first: a refusal keeps the dialog as the base does.
    if (ui::Exchange refusal = exchange_ok()) return Dialog::press(button);
    on_ok();
    return true;
  }
  return press_other(button);
}

int FocusDialog::focused_id() const {
  const QWidget* f = focusWidget();
  for (const FocusEntry& e : table_.entries()) {
    if (e.id == 0) continue;
    const QWidget* w = control(e.id);
    // The focus may sit on an inner child of a compound control, so a child counts as its control.
    // 0 means that no entry has the focus, which is why entries with id 0 are skipped.
    if (w && (w == f || w->isAncestorOf(f))) return e.id;
  }
  return 0;
}

bool FocusDialog::enabled(int id) const {
  const QWidget* w = control(id);
  // isHidden() is true only for a widget hidden explicitly, so this also works before the dialog
  // itself is shown; isVisible() would not.
  return w && w->isEnabled() && !w->isHidden();
}

void FocusDialog::apply(const FocusStep& step) {
  QWidget* w = control(step.id);
  if (!w) return;
  switch (step.action) {
    case FocusAction::kPress:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->animateClick();
      break;
    case FocusAction::kToggle:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setFocus(Qt::ShortcutFocusReason);
        b->click();
      }
      break;
    case FocusAction::kFocus:
      w->setFocus(Qt::TabFocusReason);
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
      break;
    case FocusAction::kNone:
      break;
  }
}

bool FocusDialog::focusNextPrevChild(bool next) {
  const auto is_enabled = [this](int id) { return enabled(id); };
  const FocusStep step = table_.Tab(focused_id(), !next, is_enabled);
  if (step.action == FocusAction::kNone) {
    // A control outside the table walks as the toolkit walks.
    if (focused_id() == 0) return Dialog::focusNextPrevChild(next);
    // The focus is on a table control but the table offers no step: the key is used up and the
    // focus stays.
    return true;
  }
  apply(step);
  return true;
}

bool FocusDialog::AltLetter(char letter) {
  last_alt_ = letter;
  const FocusStep step = table_.Alt(letter, [this](int id) { return enabled(id); });
  if (step.action == FocusAction::kNone) return false;
  apply(step);
  return true;
}

void FocusDialog::keyPressEvent(QKeyEvent* event) {
  // Shift and the keypad flag are masked out, so the Enter of the number pad, which carries that
  // flag, works like Return.
  const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (mods == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    const FocusStep step = table_.Enter(focused_id());
    if (step.action == FocusAction::kPress) {
      // The table's 1 and 2 stand for OK and Cancel here; other ids go to press() unchanged.
      press(step.id == 1 ? ui::kOk : step.id == 2 ? ui::kCancel : step.id);
      return;
    }
  }
  if (mods == Qt::AltModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
    if (AltLetter(char('A' + (event->key() - Qt::Key_A)))) return;
  }
  Dialog::keyPressEvent(event);
}

bool FocusDialog::event(QEvent* event) {
  if (!detached_ && event->type() == QEvent::WindowActivate) control_.set_active_dialog(this);
  // Cleared only while this dialog is still the recorded one, so a dialog that became active in
  // the meantime keeps its record.
  if (!detached_ && event->type() == QEvent::WindowDeactivate && control_.active_dialog() == this)
    control_.set_active_dialog(nullptr);
  return Dialog::event(event);
}

void FocusDialog::closeEvent(QCloseEvent* event) {
  // The event is refused so that Qt doesn't close the window itself; the control decides through
  // on_close().
  event->ignore();
  on_close();
}

void PostFocusToItem(QWidget* dialog, int item) {
  QPointer<QWidget> d(dialog);
  // A zero timer fires once control is back in the event loop. The widget is found by its object
  // name, "c" and the id, so item 1003 is "c1003".
  QTimer::singleShot(0, dialog, [d, item] {
    if (!d) return;
    d->activateWindow();
    if (QWidget* w = d->findChild<QWidget*>(QStringLiteral("c%1").arg(item))) w->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace uxo::qt
