// The key definition dialog, the key list and the menu list as Qt views
// over their models: the lists mirror the model after each change.
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/qt/text.h"
#include "ide/main/dialogs/key_dialogs.h"
#include "ide/main/dialogs/qt/ide_dialogs.h"
#include "ide/main/dialogs/templates.h"
#include "ide/main/frame/qt/key_codes.h"

namespace hq::qt {
namespace {

// Signals stay blocked while the list is rebuilt, so clear() and setCurrentRow() do not reach the
// currentRowChanged handlers and passing rows are not written back to the model. The caller must
// therefore refresh whatever depends on the new row itself.
void fill(QListWidget* list, const std::vector<hq::ListEntry>& entries, int current) {
  const QSignalBlocker block(list);
  list->clear();
  for (const hq::ListEntry& e : entries) list->addItem(ui::qt::from_sjis(e.text));
  list->setCurrentRow(current);
}

}  // namespace

HotKeyField::HotKeyField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(false);
  setContextMenuPolicy(Qt::NoContextMenu);
}

// Code 0 stands for no key and empties the field. This does not emit key_typed, so the dialog can
// call it from that signal's handler.
void HotKeyField::set_key(const hq::KeyCombo& key) {
  key_ = key;
  setText(key.code ? QString::fromStdString(hq::FormatKeyName(key)) : QString());
}

bool HotKeyField::event(QEvent* e) {
  // F1 and the shortcut keys are the field's to record, not the window's.
  if (e->type() == QEvent::ShortcutOverride) {
    // Accepting the override makes Qt deliver the same key as an ordinary press, which is how it
    // reaches keyPressEvent.
    e->accept();
    return true;
  }
  return QLineEdit::event(e);
}

void HotKeyField::keyPressEvent(QKeyEvent* e) {
  // Qt gives a keypad digit the same key value as the digit in the main block, so keypad keys are
  // replaced by 0 before the row is looked up.
  const int vk = e->modifiers().testFlag(Qt::KeypadModifier) ? 0 : virtual_key(e->key());
  if (hq::KeyRow(vk) < 0) {
    // Modifiers alone and keys without a row are not recorded.
    e->accept();
    return;
  }
  const Qt::KeyboardModifiers m = e->modifiers();
  // The field only reports the press. key_ and the text change in set_key, once the dialog has
  // asked the model, and the base class is not called, so no character is typed in.
  emit key_typed({vk, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)});
  e->accept();
}

KeyDefineDialog::KeyDefineDialog(hq::CKeyDefineDlg& model, QWidget* parent)
    : Dialog(kKeyDefineSpec, parent),
      model_(model),
      kinds_(new QListWidget),
      functions_(new QListWidget),
      keys_(new QListWidget),
      hot_key_(new HotKeyField(this)) {
  place(1551, kinds_);
  place(1553, functions_);
  place(1555, hot_key_);
  place(1557, keys_);
  keys_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  set_buddies(*this, {{1550, 1551}, {1552, 1553}, {1554, 1555}, {1556, 1557}});
  localise(*this, model.english());
  get<QLabel>(1559)->setWordWrap(true);
  get<QLabel>(1559)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The first contents come from the model's own selections, before the handlers are connected.
  show_kinds();
  connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectKind(row);
    show_functions();
  });
  connect(functions_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectFunction(row);
    show_command();
  });
  // Several keys can be selected at once, so the whole set of rows goes to the model after each
  // change: rows 0 and 2 selected arrive as those two numbers, and no selection as an empty
  // vector.
  connect(keys_, &QListWidget::itemSelectionChanged, this, [this] {
    std::vector<int> rows;
    for (const QModelIndex& i : keys_->selectionModel()->selectedRows()) rows.push_back(i.row());
    model_.SelectKeys(rows);
    get<QPushButton>(hq::kKeyDeleteButton)->setEnabled(model_.delete_enabled());
  });
  connect(hot_key_, &HotKeyField::key_typed, this, [this](hq::KeyCombo k) {
    model_.HotKey(k);
    // The field shows the key the model holds after HotKey, not the one typed.
    hot_key_->set_key(model_.hot_key());
  });
}

// The refreshes form a chain: kinds, then functions, then description and keys. Start at the
// highest level that changed, since each step reads the model's selection at its own level.
void KeyDefineDialog::show_kinds() {
  fill(kinds_, model_.kinds(), model_.kind_selection());
  show_functions();
}

void KeyDefineDialog::show_functions() {
  fill(functions_, model_.functions(), model_.function_selection());
  show_command();
}

void KeyDefineDialog::show_command() {
  get<QLabel>(1559)->setText(ui::qt::from_sjis(model_.description()));
  {
    // With signals blocked the rebuild does not call SelectKeys, so the Delete button is set from
    // the model below.
    const QSignalBlocker block(keys_);
    keys_->clear();
    for (const std::string& k : model_.current_keys()) keys_->addItem(QString::fromStdString(k));
  }
  get<QPushButton>(hq::kKeyDeleteButton)->setEnabled(model_.delete_enabled());
}

bool KeyDefineDialog::press(int button) {
  if (button == ui::kCancel) {
    // The model can refuse to close; the dialog then stays open and the press reports false.
    if (!model_.Close()) return false;
    done(QDialog::Rejected);
    return true;
  }
  return Dialog::press(button);
}

bool KeyDefineDialog::press_other(int button) {
  const bool closed = model_.Press(button);
  // Reset refreshes everything from the kinds down, while the other buttons only refresh the
  // selected function's description and keys.
  if (button == hq::kKeyResetButton) show_kinds();
  else show_command();
  if (button == hq::kKeySetButton) hot_key_->set_key(model_.hot_key());
  return closed;
}

KeyListDialog::KeyListDialog(const hq::KeyListRequest& request, QWidget* parent) : Dialog(kKeyListSpec, parent) {
  localise(*this, request.english);
  QPlainTextEdit* edit = text();
  edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QString t = ui::qt::from_sjis(request.text);
  // Only LF is left to end a line. With wrapping off, a long line stays on one row.
  t.remove(QLatin1Char('\r'));
  edit->setPlainText(t);
}

QPlainTextEdit* KeyListDialog::text() const { return get<QPlainTextEdit>(1564); }

MenuListDialog::MenuListDialog(hq::CMenuListDlg& model, QWidget* parent)
    : Dialog(kMenuListSpec, parent), model_(model), kinds_(new QListWidget), functions_(new QListWidget) {
  place(1571, kinds_);
  place(1570, functions_);
  set_buddies(*this, {{1576, 1571}, {1575, 1570}});
  localise(*this, model.english());
  get<QLabel>(1572)->setWordWrap(true);
  get<QLabel>(1572)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fill(kinds_, model_.kinds(), model_.kind_selection());
  show_functions();
  connect(kinds_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectKind(row);
    show_functions();
  });
  connect(functions_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.SelectFunction(row);
    show_description();
  });
  // A double click goes through press with the Set button's id, so it takes the same path as the
  // button.
  connect(functions_, &QListWidget::itemDoubleClicked, this, [this] { press(hq::kMenuListSetButton); });
}

void MenuListDialog::show_functions() {
  fill(functions_, model_.functions(), model_.function_selection());
  show_description();
}

void MenuListDialog::show_description() { get<QLabel>(1572)->setText(ui::qt::from_sjis(model_.description())); }

bool MenuListDialog::press_other(int button) {
  if (button != hq::kMenuListSetButton) return false;
  // fill moves the current row without telling the model, so the row on view is handed over once
  // more before closing. It is -1 when no row is current.
  model_.SelectFunction(functions_->currentRow());
  done(QDialog::Accepted);
  return true;
}

}  // namespace hq::qt
