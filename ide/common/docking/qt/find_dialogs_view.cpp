/*
 * Three views over models that hold the state: the replace dialog, the bookmark list and the undo
 * or redo list. A user's click or key goes from the Qt widget to the model, and the view then
 * takes button states, rows or selection back from it. The bookmark list only borrows its model,
 * so it hooks itself in when built and unhooks when destroyed; the other two own theirs.
 * run_undo_list() joins the popup to the active editor: it waits for a count of steps and applies
 * it to the control.
 */
#include "ide/common/docking/qt/find_dialogs_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/qt/find_options_view.h"
#include "common/ui/qt/text.h"
#include "ide/common/docking/dialog_texts.h"
#include "ide/common/editor/editor_module.h"

namespace cmn::qt {
namespace {

inline constexpr ui::qt::FindOptionIds kOptionIds = {kReplaceWord,  kReplaceCase,      kReplaceRegular,
                                                     kReplaceFuzzy, kReplaceUp,        kReplaceDown,
                                                     kReplaceFromCaret, kReplaceFromTop, kReplaceFromEnd};

// Null when there is no document store, no active document, or its control does not exist; callers
// must test the result.
uxo::DUxoEd2* active_control() {
  CEditorDocs* docs = editor_docs();
  CUxoEdDoc* d = docs ? docs->active() : nullptr;
  return d && d->ctrl().exists() ? &d->ctrl().d() : nullptr;
}

}  // namespace

// Id 0 stands for the window title. Other ids are tried as button, then label, then group box; the
// button case also covers check boxes and radio buttons, as QAbstractButton is their base. An id
// that matches none of these is passed over.
void relabel(ui::qt::Dialog& dialog) {
  for (const ControlText& t : dialog_texts(dialog.template_id())) {
    const QString text = ui::qt::text(std::string_view(control_text(t)));
    if (t.id == 0) dialog.setWindowTitle(text);
    else if (auto* b = dialog.get<QAbstractButton>(t.id)) b->setText(text);
    else if (auto* l = dialog.get<QLabel>(t.id)) l->setText(text);
    else if (auto* g = dialog.get<QGroupBox>(t.id)) g->setTitle(text);
  }
}

// --- replace -----------------------------------------------------------------------------

ReplaceDialog::ReplaceDialog(QWidget* parent) : ui::qt::Dialog(kReplaceSpec, parent) {
  relabel(*this);
  // The model has to be set up first, as the options and the find text shown below come from it.
  // The signals are connected after each widget is filled, so the first texts do not count as
  // changes by the user.
  model_.OnInitDialog();
  ui::qt::show_find_options(*this, kOptionIds, model_.options);
  if (auto* e = get<QLineEdit>(kReplaceFind)) {
    e->setText(ui::qt::text(model_.find));
    connect(e, &QLineEdit::textChanged, this, [this] {
      model_.OnChange();
      update_buttons();
    });
  }
  if (auto* e = get<QLineEdit>(kReplaceWith)) connect(e, &QLineEdit::textChanged, this, [this] { model_.OnChange(); });
  for (int id : {kReplaceWord, kReplaceCase, kReplaceRegular, kReplaceFuzzy, kReplaceUp, kReplaceDown,
                 kReplaceFromCaret, kReplaceFromTop, kReplaceFromEnd})
    if (auto* b = get<QAbstractButton>(id)) connect(b, &QAbstractButton::toggled, this, [this] { model_.OnChange(); });
  update_buttons();
}

void ReplaceDialog::read() {
  if (auto* e = get<QLineEdit>(kReplaceFind)) model_.find = ui::qt::to_bytes(e->text());
  if (auto* e = get<QLineEdit>(kReplaceWith)) model_.replace = ui::qt::to_bytes(e->text());
  model_.options = ui::qt::read_find_options(*this, kOptionIds);
}

// The fields are read first, because actions_enabled() answers from the model and would otherwise
// judge the text as it was before the last keystroke.
void ReplaceDialog::update_buttons() {
  read();
  for (int id : {kReplaceFindNext, kReplaceOne, kReplaceAll})
    if (QWidget* w = control(id)) w->setEnabled(model_.actions_enabled());
}

// The model is brought up to date and asked again before it acts, so a press that arrives while
// the actions are disabled does nothing.
bool ReplaceDialog::press_other(int id) {
  read();
  if (!model_.actions_enabled()) return false;
  if (id == kReplaceFindNext) model_.FindNext();
  else if (id == kReplaceOne) model_.Replace();
  else if (id == kReplaceAll) model_.ReplaceAll();
  return false;
}

// --- bookmark list -------------------------------------------------------------------------

BookmarkListDialog::BookmarkListDialog(CBookmarkListDlg& model, QWidget* parent)
    : ui::qt::Dialog(kBookmarkSpec, parent), model_(model) {
  setModal(false);
  relabel(*this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("c%1").arg(kBookmarkList));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  place(kBookmarkList, list_);
  // The model gets the full set of selected rows at each change, in ascending order: with rows 0
  // and 2 of four selected it receives {0, 2}, and with none selected an empty vector.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    std::vector<int> rows;
    for (int i = 0; i < list_->count(); ++i)
      if (list_->item(i)->isSelected()) rows.push_back(i);
    model_.set_selection(std::move(rows));
    update_buttons();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { model_.Jump(); });
  // The callback holds this view, so the destructor must clear it before the borrowed model can
  // call it again.
  model_.rebuilt = [this] { fill(); };
  fill();
}

BookmarkListDialog::~BookmarkListDialog() {
  model_.rebuilt = nullptr;
  model_.visible = false;
}

// clear() would otherwise report a selection change and send the model an empty selection. As the
// blocked signal also leaves out the button refresh, that is called by hand at the end.
void BookmarkListDialog::fill() {
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& e : model_.entries()) list_->addItem(ui::qt::text(e));
  update_buttons();
}

void BookmarkListDialog::update_buttons() {
  if (QWidget* w = control(kBookmarkDelete)) w->setEnabled(model_.delete_enabled());
  if (QWidget* w = control(kBookmarkJump)) w->setEnabled(model_.jump_enabled());
}

// The flag is set here and cleared in hideEvent(), so it follows the window whichever way it is
// hidden.
void BookmarkListDialog::show_raised() {
  model_.visible = true;
  show();
  raise();
  activateWindow();
}

// OK acts as the jump button and leaves the list open; Cancel only hides it, so the object and its
// rows can be shown again.
bool BookmarkListDialog::press(int button) {
  if (button == ui::kCancel) {
    hide();
    return true;
  }
  if (button == ui::kOk) return press_other(kBookmarkJump);
  return press_other(button);
}

// Jump is tested here as well, since OK comes in through press() whatever the state of the jump
// button.
bool BookmarkListDialog::press_other(int id) {
  if (id == kBookmarkAdd) model_.Add();
  else if (id == kBookmarkDelete) model_.Delete();
  else if (id == kBookmarkJump && model_.jump_enabled()) model_.Jump();
  return false;
}

void BookmarkListDialog::hideEvent(QHideEvent* event) {
  model_.visible = false;
  ui::qt::Dialog::hideEvent(event);
}

// --- undo list -----------------------------------------------------------------------------

DropDownPopup::DropDownPopup(QWidget* parent) : QWidget(parent, Qt::Popup) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("c%1").arg(CDropDownList::kListId));
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The rows all bear the same text; what tells them apart is the selection and the count below.
  for (int i = 0; i < model_.items(); ++i) list_->addItem(QString::fromLatin1(CDropDownList::kItemText));
  count_ = new QLabel(QStringLiteral("0"), this);
  count_->setObjectName(QStringLiteral("c%1").arg(CDropDownList::kCountId));
  count_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  list_->installEventFilter(this);
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { selection_changed(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    model_.OnDblClick(list_->row(item));
    close();
  });
}

// The model decides which rows are selected after a click on the current one, and the view is
// rewritten to match. Setting the rows would raise the same signal again, so the list's signals
// are blocked and syncing_ turns away a nested call.
void DropDownPopup::selection_changed() {
  if (syncing_) return;
  const QSignalBlocker quiet(list_);
  syncing_ = true;
  model_.OnSelChange(list_->currentRow());
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSelected(model_.selected(i));
  count_->setText(QString::fromStdString(model_.count_text()));
  syncing_ = false;
}

void DropDownPopup::open_at(QPoint at) {
  // An empty list has no row to measure, so the font's height plus 2 stands in. With a row hint of
  // 16, the height is kShownItems times 16 plus kExtraHeight.
  const int item = list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : fontMetrics().height() + 2;
  const int height = CDropDownList::kShownItems * item + CDropDownList::kExtraHeight;
  setGeometry(at.x(), at.y(), CDropDownList::kWidth, height);
  list_->setGeometry(0, 0, CDropDownList::kWidth, height - CDropDownList::kCountStrip);
  count_->setGeometry(0, height - CDropDownList::kCountStrip, CDropDownList::kWidth, CDropDownList::kCountStrip);
  show();
  list_->setFocus(Qt::PopupFocusReason);
}

// Waits in a loop of its own until hideEvent() emits finished(). A popup that is already hidden
// has sent that signal, and a quit before exec() has no effect, so the loop is entered only while
// the popup is visible.
int DropDownPopup::run(QPoint at) {
  QEventLoop loop;
  connect(this, &DropDownPopup::finished, &loop, &QEventLoop::quit);
  open_at(at);
  if (isVisible()) loop.exec();
  return model_.result();
}

// The list has the focus, so its keys are caught here before it handles them. Enter gives the
// model the current row and then closes; Escape closes without a call to the model.
bool DropDownPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      model_.OnEnter(list_->currentRow());
      close();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DropDownPopup::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Escape, a click outside (the popup's deactivation) and a choice all hide it.
void DropDownPopup::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit finished();
}

void run_undo_list(QWidget* button, bool redo) {
  uxo::DUxoEd2* c = active_control();
  if (!c || !button) return;
  DropDownPopup popup(button->window());
  // The popup opens at the button's lower left corner. run() lets other events through while it
  // waits, so the control fetched before it may no longer be valid and is fetched again before
  // use.
  const int n = popup.run(button->mapToGlobal(QPoint(0, button->height())));
  // The document may have gone while the list showed.
  if (n > 0 && (c = active_control())) undo_steps(*c, redo, n);
}

}  // namespace cmn::qt
