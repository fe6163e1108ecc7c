/*
 * Operates a dialog's controls by id in place of a person. apply_action() takes one scripted step
 * and passes it to the setter, click or capture function that fits; these find their widget by its
 * name "c<id>" through find_control(). Each reports failure by returning false, for instance when
 * the control is absent, disabled or of an unsuitable type. Edits and clicks go through the
 * widgets' input paths so that the dialog's own handlers run.
 */
#include "common/ui/qt/fields.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/runner.h"
#include "common/ui/testing/widget_audit.h"

namespace ui::qt {

namespace {

bool usable(QWidget* w) { return w != nullptr && w->isEnabled(); }

}  // namespace

QWidget* find_control(QWidget* dialog, int id) {
  if (dialog == nullptr) return nullptr;
  const QString name = QStringLiteral("c%1").arg(id);
  QWidget* hidden = nullptr;
  // Several pages of a sheet may hold the same id, so a control on the page in view beats a hidden
  // one, and the first hidden one is the fallback. isVisibleTo() also works before the dialog
  // itself is shown.
  for (QWidget* w : dialog->findChildren<QWidget*>(name)) {
    if (w->isVisibleTo(dialog)) return w;
    if (hidden == nullptr) hidden = w;
  }
  return hidden;
}

bool set_control_text(QWidget* dialog, int id, const QString& text) {
  QWidget* w = find_control(dialog, id);
  if (!usable(w)) return false;
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  // An editable combo box is filled through its inner line edit; a plain one has none and ends in
  // the false at the bottom.
  if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->isEditable()) edit = combo->lineEdit();
  if (edit != nullptr) {
    if (edit->isReadOnly()) return false;
    // The focus as a person's click gives it, in a window the server had
    // not made active (no window manager): a field that sees no focus is
    // rewritten by its dialog under the text (a file list's selection).
    if (!edit->window()->isActiveWindow()) {
      edit->window()->activateWindow();
      settle(50);
    }
    edit->setFocus();
    // As typed: the edit's own signals of a person's input follow.
    edit->selectAll();
    // Both calls act on the selection just made, so the new text replaces the old; del() covers
    // the empty text, for which there is nothing to insert.
    if (text.isEmpty()) edit->del();
    else edit->insert(text);
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setFocus();
    plain->selectAll();
    plain->insertPlainText(text);
    return true;
  }
  return false;
}

bool check_control(QWidget* dialog, int id, bool on) {
  auto* b = qobject_cast<QAbstractButton*>(find_control(dialog, id));
  if (!usable(b) || !b->isCheckable()) return false;
  // click() emits the clicked signal that setChecked() would not. The state is read back because a
  // click may not give the wanted one: a checked radio button in an exclusive group stays on when
  // asked to go off.
  if (b->isChecked() != on) b->click();
  return b->isChecked() == on;
}

bool select_control(QWidget* dialog, int id, int index) {
  QWidget* w = find_control(dialog, id);
  if (!usable(w)) return false;
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (index < 0 || index >= combo->count()) return false;
    combo->setCurrentIndex(index);
    // Qt emits activated only for a person's choice, so handlers tied to it would miss the change
    // made by setCurrentIndex().
    emit combo->activated(index);
    return true;
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    if (index < 0 || index >= tabs->count()) return false;
    tabs->setCurrentIndex(index);
    // A handler of the change may switch back to another page, so the result is what the tab
    // widget shows afterwards.
    return tabs->currentIndex() == index;
  }
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    if (index < 0 || index >= list->count()) return false;
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    // The index counts top-level items only; children of a tree item cannot be chosen this way.
    if (index < 0 || index >= tree->topLevelItemCount()) return false;
    tree->setCurrentItem(tree->topLevelItem(index), 0, QItemSelectionModel::ClearAndSelect);
    return true;
  }
  return false;
}

bool click_control(QWidget* dialog, int id) {
  auto* b = qobject_cast<QAbstractButton*>(find_control(dialog, id));
  if (!usable(b)) return false;
  b->click();
  return true;
}

bool apply_action(QWidget* dialog, const ui::DialogAction& a, const std::function<bool(int)>& press) {
  using K = ui::DialogAction::Kind;
  bool done = false;
  switch (a.kind) {
    case K::kSet: done = set_control_text(dialog, a.control, QString::fromUtf8(a.text.c_str())); break;
    case K::kCheck: done = check_control(dialog, a.control, a.number != 0); break;
    case K::kSelect: done = select_control(dialog, a.control, a.number); break;
    case K::kPress: {
      const int b = a.control;
      // The standard buttons, and ids without a widget, go to the press callback; other buttons
      // are really clicked. Success here means that a callback was there to call, not that the
      // dialog closed, so an OK that is refused still counts as done.
      if (b == ui::kOk || b == ui::kCancel || b == ui::kYes || b == ui::kNo || find_control(dialog, b) == nullptr) {
        if (press) press(b);
        done = static_cast<bool>(press);
      } else {
        done = click_control(dialog, b);
      }
      break;
    }
    case K::kDrop:
      if (auto* box = qobject_cast<QComboBox*>(find_control(dialog, a.control)); usable(box)) {
        // The window has to be on screen before its list can drop down from the box.
        dialog->window()->show();
        dialog->window()->raise();
        box->showPopup();
        done = true;
      }
      break;
    case K::kTexts:
      if (dialog == nullptr) break;
      // For this step the control number only labels the audit, as in "dialog 12", and the text is
      // the file to write.
      done = ui::testing::audit_window_to_file(dialog->window(), "dialog " + std::to_string(a.control),
                                               a.text);
      break;
    case K::kShot:
      if (dialog == nullptr) break;
      dialog->window()->show();
      dialog->window()->raise();
      settle(400);
      done = save_window_shot(dialog, QString::fromLocal8Bit(a.text.c_str()));
      break;
    case K::kScreen:
      if (dialog == nullptr) break;
      // Unlike the window shot, this neither shows nor raises the dialog, so the screen is taken
      // as the earlier steps left it.
      settle(400);
      done = save_screen_shot(dialog, QString::fromLocal8Bit(a.text.c_str()));
      break;
  }
  settle(50);
  if (!done) std::fprintf(stderr, "the dialog's control %d did not take the script's action\n", a.control);
  return done;
}

}  // namespace ui::qt
