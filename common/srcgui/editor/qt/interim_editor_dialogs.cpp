// The control's own small windows: find and replace, which stay open
// beside the text while the user goes on, the go-to-line box and the list
// of the tag marks. Their texts follow the language the host gave the
// control (Lang).
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

namespace {

// Each call builds a new window, which deletes itself and its widgets on closing. The editor is
// its parent, so an open window goes with the editor at the latest. The object name identifies the
// kind of window apart from its translated title.
QDialog* small_window(QWidget* owner, const char* name, const QString& title) {
  auto* d = new QDialog(owner);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setObjectName(QString::fromLatin1(name));
  d->setWindowTitle(title);
  return d;
}

}  // namespace

// The language is chosen when the text is asked for, so a window already open keeps its texts when
// Lang is called later.
QString InterimEditor::said(const char* en, const char* ja) const { return ui::qt::from_sjis(english_ ? en : ja); }

// The selection, else what was found last.
QString InterimEditor::offered_find_text() const {
  // With no selection and no earlier find, the field starts empty. A selection over several lines
  // comes from Qt with U+2029 between them, not '\n'.
  return textCursor().hasSelection() ? textCursor().selectedText() : QString::fromStdString(find_.text);
}

// The fields start from find_ and are written back to it on each Find Next, so a box opened later
// begins with the same choices. Closing the box alone changes nothing in find_.
void InterimEditor::ShowFind() {
  QDialog* d = small_window(this, "editorFind", said("Find", "検索"));
  auto* grid = new QGridLayout(d);
  auto* what = new QLineEdit(offered_find_text(), d);
  what->setObjectName(QStringLiteral("findText"));
  auto* match = new QCheckBox(said("Match &case", "大文字と小文字を区別する(&C)"), d);
  match->setChecked(find_.caps);
  auto* word = new QCheckBox(said("Match &whole word", "単語単位で探す(&O)"), d);
  word->setChecked(find_.word);
  auto* up = new QRadioButton(said("&Up", "上へ(&U)"), d);
  auto* down = new QRadioButton(said("&Down", "下へ(&D)"), d);
  (find_.forward ? down : up)->setChecked(true);
  auto* next = new QPushButton(said("&Find Next", "次を検索(&F)"), d);
  next->setDefault(true);
  auto* close = new QPushButton(said("Close", "閉じる"), d);
  grid->addWidget(new QLabel(said("Find &what:", "検索する文字列(&N):"), d), 0, 0);
  grid->addWidget(what, 0, 1, 1, 2);
  grid->addWidget(next, 0, 3);
  grid->addWidget(match, 1, 0);
  grid->addWidget(up, 1, 1);
  grid->addWidget(down, 1, 2);
  grid->addWidget(close, 1, 3);
  grid->addWidget(word, 2, 0);
  connect(close, &QPushButton::clicked, d, &QDialog::close);
  // What the box last found with is what Find Next and Find Previous of
  // the host repeat.
  connect(next, &QPushButton::clicked, this, [this, what, match, word, down] {
    // The settings are stored before the search runs and its result is not looked at, so text that
    // was not found is remembered as well.
    find_.text = what->text().toStdString();
    find_.caps = match->isChecked();
    find_.word = word->isChecked();
    find_.forward = down->isChecked();
    find_from_caret(what->text(), find_.forward, find_.word, find_.caps);
  });
  d->show();
}

void InterimEditor::ShowFindRep() {
  QDialog* d = small_window(this, "editorReplace", said("Replace", "置換"));
  auto* grid = new QGridLayout(d);
  auto* what = new QLineEdit(offered_find_text(), d);
  auto* with = new QLineEdit(d);
  auto* match = new QCheckBox(said("Match &case", "大文字と小文字を区別する(&C)"), d);
  match->setChecked(find_.caps);
  auto* next = new QPushButton(said("&Find Next", "次を検索(&F)"), d);
  auto* one = new QPushButton(said("&Replace", "置換(&R)"), d);
  auto* all = new QPushButton(said("Replace &All", "すべて置換(&A)"), d);
  auto* close = new QPushButton(said("Close", "閉じる"), d);
  grid->addWidget(new QLabel(said("Find &what:", "検索する文字列(&N):"), d), 0, 0);
  grid->addWidget(what, 0, 1);
  grid->addWidget(next, 0, 2);
  grid->addWidget(new QLabel(said("Re&place with:", "置換後の文字列(&P):"), d), 1, 0);
  grid->addWidget(with, 1, 1);
  grid->addWidget(one, 1, 2);
  grid->addWidget(match, 2, 0, 1, 2);
  grid->addWidget(all, 2, 2);
  grid->addWidget(close, 3, 2);
  // The check box is read at each click, not when the window opens, so a change of case matching
  // applies from the next button press.
  auto flags = [match] {
    return match->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  };
  // This box offers neither whole words nor a direction, so it resets both. Otherwise a backward
  // or whole-word choice left by the find box would still be in find_ after a search here.
  auto remember = [this, what, match] {
    find_.text = what->text().toStdString();
    find_.caps = match->isChecked();
    find_.word = false;
    find_.forward = true;
  };
  connect(close, &QPushButton::clicked, d, &QDialog::close);
  // The editor is the context object, but the captured widgets are children of the same dialog as
  // the button. They go together, so the handler does not run with widgets already deleted.
  connect(next, &QPushButton::clicked, this, [this, what, flags, remember] {
    remember();
    // This is Qt's own find: it goes from the caret to the end of the text and does not wrap,
    // unlike find_from_caret.
    find(what->text(), flags());
  });
  connect(one, &QPushButton::clicked, this, [this, what, with, flags, remember] {
    remember();
    const Qt::CaseSensitivity cs = (flags() & QTextDocument::FindCaseSensitively) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only a selection equal to the search text is replaced, so a first press with nothing
    // matching selected just finds, and the next press replaces that hit. The insertion leaves the
    // caret behind the new text, where the following find goes on.
    if (textCursor().hasSelection() && textCursor().selectedText().compare(what->text(), cs) == 0)
      insertPlainText(with->text());
    find(what->text(), flags());
  });
  connect(all, &QPushButton::clicked, this, [this, what, with, flags, remember] {
    // Leaving before remember() keeps the last find's settings when the field is empty.
    if (what->text().isEmpty()) return;
    remember();
    QTextCursor edit(document());
    // The edit block belongs to the document, so it also covers the changes made through the
    // second cursor, and one undo takes back the whole replacement.
    edit.beginEditBlock();
    // The search starts at the top of the text, wherever the caret is. After each insertion the
    // cursor stands behind the new text, which is not searched again: replacing "a" by "aa" in
    // "aa" gives "aaaa" and ends.
    QTextCursor c(document());
    while (!(c = document()->find(what->text(), c, flags())).isNull()) c.insertText(with->text());
    edit.endEditBlock();
  });
  d->show();
}

void InterimEditor::ShowJump() {
  QDialog* d = small_window(this, "editorJump", said("Go to Line", "指定行へジャンプ"));
  auto* layout = new QVBoxLayout(d);
  auto* label = new QLabel(said("&Line number (1 to %1):", "行番号(&L) (1 - %1):").arg(blockCount()), d);
  auto* line = new QSpinBox(d);
  line->setObjectName(QStringLiteral("jumpLine"));
  line->setRange(1, std::max(1, blockCount()));
  // Blocks count from 0 and lines from 1, so a caret in block 249 shows 250. The range must be set
  // first: a spin box starts with a maximum of 99 and would cut 250 down to it.
  line->setValue(textCursor().blockNumber() + 1);
  line->selectAll();
  label->setBuddy(line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
  buttons->button(QDialogButtonBox::Ok)->setText(said("OK", "OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(said("Cancel", "キャンセル"));
  layout->addWidget(label);
  layout->addWidget(line);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, d, [this, d, line] {
    // The value is read before the dialog closes, and the focus is set last so that typing goes on
    // in the text.
    JumpLine(line->value());
    d->accept();
    SetFocus();
  });
  d->show();
  d->activateWindow();
  line->setFocus();
}

void InterimEditor::ShowTagList() {
  QDialog* d = small_window(this, "editorTags", said("Tag Marks", "タグ一覧"));
  auto* layout = new QVBoxLayout(d);
  auto* list = new QListWidget(d);
  list->setObjectName(QStringLiteral("tagList"));
  for (long l : tags()) {
    // Tags count lines from 1 and blocks from 0, so tag 12 reads block 11. simplified() drops the
    // indentation and folds inner runs of white space.
    const QString text = document()->findBlockByNumber(static_cast<int>(l - 1)).text().simplified();
    // The source text is filled in last, so a "%1" or "%2" standing in that line is shown as it is
    // and not taken for a place to fill.
    auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(l).arg(text.left(80)), list);
    item->setData(Qt::UserRole, static_cast<qlonglong>(l));
  }
  // The first row is made current so that Jump works at once from the keyboard.
  if (list->count() > 0) list->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
  buttons->button(QDialogButtonBox::Ok)->setText(said("&Jump", "ジャンプ(&J)"));
  buttons->button(QDialogButtonBox::Cancel)->setText(said("Close", "閉じる"));
  layout->addWidget(list);
  layout->addWidget(buttons);
  // Shared by the Jump button and a double click. With no tags there is no current item, and the
  // window only closes.
  auto jump = [this, d, list] {
    if (QListWidgetItem* item = list->currentItem()) JumpLine(static_cast<long>(item->data(Qt::UserRole).toLongLong()));
    d->accept();
    SetFocus();
  };
  connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, d, jump);
  connect(list, &QListWidget::itemDoubleClicked, d, jump);
  d->resize(std::max(d->sizeHint().width(), fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60),
            d->sizeHint().height());
  d->show();
  d->activateWindow();
  list->setFocus();
}

}  // namespace srcgui::qt
