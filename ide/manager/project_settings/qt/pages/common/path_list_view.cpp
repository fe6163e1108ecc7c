/*
 * Ties a path list model to the list, entry field and buttons of a template form. User actions go
 * to the model through the step function given by the owner, and push() carries the model's state
 * back to the widgets. Signals are blocked or compared on the way back, so that showing a value
 * does not count as an edit. An event filter on the field and the buttons adds focus changes and
 * the Return key.
 */
#include "ide/manager/project_settings/qt/pages/common/path_list_view.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"

namespace manager::qt {

void ManSetDialogDefault(QWidget* inside, QWidget* control) { ui::qt::show_default_button(inside, control); }

// The model and the form are held by reference and have to outlive the binder. The step function
// is moved into it.
ManPathListBinder::ManPathListBinder(ManPathListEditor& model, ui::qt::TemplateForm& form, Step step, QObject* parent)
    : QObject(parent), m_(model), form_(form), step_(std::move(step)) {
  const ManPathListIds& ids = m_.ids();
  list_ = new QListWidget();
  form_.place(ids.list, list_);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row the model already has selected is not reported again.
    if (row != m_.selection()) step_([this, row] { m_.OnSelect(row); });
  });
  if (auto* e = qobject_cast<QLineEdit*>(control(ids.edit))) {
    // textEdited fires only for the user's edits, unlike textChanged, so setText() does not reach
    // the model this way.
    connect(e, &QLineEdit::textEdited, this,
            [this](const QString& t) { step_([this, t] { m_.OnEntryChanged(ui::qt::to_bytes(t)); }); });
    e->installEventFilter(this);
  }
  for (int id : {ids.browse, ids.add, ids.remove, ids.up, ids.down}) {
    auto* b = qobject_cast<QPushButton*>(control(id));
    // A form may lack some of these buttons, and those are simply left unconnected.
    if (b == nullptr) continue;
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, id] {
      const ManPathListIds& i = m_.ids();
      // A click gives the button the focus, as a key on it does.
      const int focused = id;
      step_([this, id, focused, &i] {
        if (id == i.browse) m_.OnBrowse();
        if (id == i.add) m_.OnAdd();
        if (id == i.remove) m_.OnDelete();
        if (id == i.up) m_.OnUp(focused);
        if (id == i.down) m_.OnDown(focused);
      });
    });
  }
}

// Takes the number out of the focused widget's name: "c12" gives 12. The result is 0 when nothing
// has the focus or the name does not fit the pattern.
int ManPathListBinder::focused_id() const {
  QWidget* f = QApplication::focusWidget();
  return f != nullptr && f->objectName().startsWith(QLatin1Char('c')) ? f->objectName().mid(1).toInt() : 0;
}

void ManPathListBinder::push() {
  const ManPathListIds& ids = m_.ids();
  if (auto* e = qobject_cast<QLineEdit*>(control(ids.edit))) {
    const QString t = ui::qt::from_sjis(m_.entry());
    // Equal text is left alone, so the cursor stays where the user is typing and does not jump to
    // the end.
    if (e->text() != t) {
      const QSignalBlocker block(e);
      e->setText(t);
      e->setCursorPosition(static_cast<int>(t.size()));
    }
  }
  const auto enable = [this](int id, bool on) {
    if (QWidget* w = control(id)) w->setEnabled(on);
  };
  enable(ids.add, m_.AddEnabled());
  enable(ids.remove, m_.DeleteEnabled());
  enable(ids.up, m_.UpEnabled());
  enable(ids.down, m_.DownEnabled());
  {
    // Refilling the list and setting the row both emit currentRowChanged. Unblocked, the passing
    // rows would reach the model as selections.
    const QSignalBlocker block(list_);
    QStringList texts;
    for (const std::string& p : m_.items()) texts << ui::qt::from_sjis(p);
    QStringList now;
    for (int i = 0; i < list_->count(); ++i) now << list_->item(i)->text();
    if (now != texts) {
      list_->clear();
      list_->addItems(texts);
    }
    list_->setCurrentRow(m_.selection());
  }
  // A hidden list must not take the default button away from what is on show.
  if (list_->isVisible()) ManSetDialogDefault(list_, control(m_.default_button()));
}

bool ManPathListBinder::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  const int id = w != nullptr ? w->objectName().mid(1).toInt() : 0;
  const ManPathListIds& ids = m_.ids();
  if (id == ids.edit && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // Changing windows or opening a popup is not entering or leaving the field, so the model is
    // not told.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const bool in = e->type() == QEvent::FocusIn;
      step_([this, in] { m_.OnEntryFocus(in); });
    }
  }
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Return runs the button the field or the focused button stands
      // for; a disabled one makes it do nothing, not press OK.
      step_([this, id] { m_.OnReturn(id); });
      // The key is consumed even if the model did nothing with it, so it cannot travel on to the
      // dialog's default button. Focus events, by contrast, go on to the widget.
      return true;
    }
  }
  return QObject::eventFilter(o, e);
}

}  // namespace manager::qt
