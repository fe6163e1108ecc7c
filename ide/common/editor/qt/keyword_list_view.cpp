/*
 * Shows a keyword model in a list and passes the user's edits to it. The model holds the words and
 * their order: after a change the list is rebuilt from it and not patched. Buttons, labels edited
 * in place and the list's Delete key all end in model calls, and OK closes the window only when
 * the model accepts. The model belongs to the caller and must outlive the view.
 */
#include "ide/common/editor/qt/keyword_list_view.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>

#include "common/msg/language.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/qt/find_files_texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {

namespace {

using ui::ControlKind;

enum : int { kList = 4494, kNewWord = 4495, kAdd = 4496, kDelete = 4497, kReset = 4518 };

inline constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, 4498, "&Keywords:", 7, 7, 100, 10},
    {ControlKind::kCustom, kList, nullptr, 7, 19, 130, 120},
    {ControlKind::kLabel, 4499, "&New item:", 7, 145, 100, 10},
    {ControlKind::kEdit, kNewWord, "", 7, 157, 130, 14},
    {ControlKind::kButton, kAdd, "&Add", 145, 157, 50, 14},
    {ControlKind::kButton, kDelete, "&Delete", 145, 19, 50, 14},
    {ControlKind::kButton, kReset, "&Reset", 145, 37, 50, 14},
    {ControlKind::kDefaultButton, ui::kOk, "OK", 145, 107, 50, 14},
    {ControlKind::kButton, ui::kCancel, "Cancel", 145, 125, 50, 14},
};
inline constexpr ui::DialogSpec kSpec = {kKeywordListTemplate, 0, "Keywords", "Sans Serif", 9, 203, 180, kControls};

// The texts the view writes into its template in the Japanese interface.
const char* shown_text(int, const ui::ControlSpec& c) { return japanese_text(kKeywordListJapanese, c); }
const ui::TemplateRegistration kRegistered{kSpec, nullptr, shown_text};

}  // namespace

// The model's kind must be set before this runs, because the constructor loads the words and asks
// whether a reset is possible.
KeywordListView::KeywordListView(KeywordListDialog& model, QWidget* parent)
    : ui::qt::Dialog(kSpec, parent), model_(model), list_(new QListWidget(this)) {
  show_japanese(*this, kKeywordListJapanese);
  list_->setObjectName(QString("c%1").arg(kList));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  place(kList, list_);
  // The filter catches the Delete key on the list; the one on the edit field below follows its
  // focus.
  list_->installEventFilter(this);
  auto* edit = get<QLineEdit>(kNewWord);
  edit->installEventFilter(this);
  // textEdited reports the user's typing only, so the clear() after Add does not come back through
  // here.
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& t) { model_.EditNewWord(ui::qt::to_bytes(t)); });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // fill() sets item flags, which emits itemChanged too; without this check the rebuild would be
    // taken for a rename.
    if (filling_) return;
    // Row and text are taken before fill(), which deletes the item the signal brought. Rename
    // returns the word's new row: with alpha, beta, gamma, renaming row 0 to zulu gives 2, and
    // that row becomes current.
    const size_t at = model_.Rename(static_cast<size_t>(list_->row(item)), ui::qt::to_bytes(item->text()));
    fill();
    list_->setCurrentRow(static_cast<int>(at));
  });
  model_.Load();
  control(kReset)->setEnabled(model_.reset_enabled());
  fill();
}

void KeywordListView::fill() {
  filling_ = true;
  list_->clear();
  for (const auto& w : model_.items()) {
    auto* item = new QListWidgetItem(ui::qt::text(w), list_);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  filling_ = false;
}

bool KeywordListView::press(int button) {
  auto* edit = get<QLineEdit>(kNewWord);
  if (button == kAdd) {
    model_.new_word = ui::qt::to_bytes(edit->text());
    model_.Add();
    edit->clear();
    fill();
    return false;
  }
  if (button == kDelete) {
    std::vector<size_t> rows;
    // The rows are collected first and handed over in one call, since they all refer to the list
    // as it stands before a word goes.
    for (QListWidgetItem* i : list_->selectedItems()) rows.push_back(static_cast<size_t>(list_->row(i)));
    model_.Delete(rows);
    fill();
    return false;
  }
  if (button == kReset) {
    model_.Reset();
    fill();
    return false;
  }
  if (button == ui::kOk) {
    // OK passes on a word still in the edit field. If the model refuses, the list is rebuilt and
    // the dialog stays open.
    model_.new_word = ui::qt::to_bytes(edit->text());
    if (!model_.Ok()) {
      fill();
      return false;
    }
    done(ui::kOk);
    return true;
  }
  return ui::qt::Dialog::press(button);
}

bool KeywordListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // While a label is edited its editor has the keys; this is the list's own Delete.
    press(kDelete);
    // The key is consumed, so the list does not handle it a second time.
    return true;
  }
  // The Delete button depends on whether the new-word field has the focus. The event is not
  // consumed, as the field needs it for its caret.
  if (watched == control(kNewWord) && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    model_.NewWordFocus(event->type() == QEvent::FocusIn);
    control(kDelete)->setEnabled(model_.delete_enabled);
  }
  return ui::qt::Dialog::eventFilter(watched, event);
}

int run_keyword_list_dialog(const std::string& path, int kind, bool extended) {
  KeywordListDialog model(path, extended);
  // The kind is set before the view is made. The model is declared first and so is destroyed after
  // the view that refers to it.
  model.kind = kind;
  KeywordListView view(model, ide::qt::frame_widgets().main);
  return view.run();
}

}  // namespace cmn::qt
