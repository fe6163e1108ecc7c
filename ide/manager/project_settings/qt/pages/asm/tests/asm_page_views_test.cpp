// The assembler page offscreen inside a dialog with OK and Cancel, worked
// by control the way a person works it: boxes clicked, fields typed and
// left with Tab, Return in the entry fields and on the buttons, the
// category list changed with an entry left typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/qt/fields.h"
#include "ide/manager/project_settings/pages/asm/tests/asm_fixture.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace {

namespace ids = man_asm_page_ids;

// The view is a child of the dialog, next to plain OK and Cancel buttons, so focus moves, default
// buttons and closing can be tested as they happen in the real window. The tests change controls
// through the view and then read the result from work, page, host and owner.
class AsmViewTest : public AsmPageTest {
 protected:
  void SetUp() override {
    AsmPageTest::SetUp();
    // Only the second set has its debug info cleared, so merging the two gives differing values
    // and the debug box starts out partially checked.
    second.SetDebugInfo(0);
    work.Reset();
    work = CAsmOptionWork();
    work.Merge(first);
    work.Merge(second);
    view = new manager::qt::ManToolSheetView(sheet, &dialog);
    view->setGeometry(0, 0, 520, 560);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // The names c1 and c2 are how the tests find the two buttons, by the same "c" plus number
    // pattern as the page's own controls.
    ok->setObjectName(QStringLiteral("c1"));
    ok->setDefault(true);
    ok->setGeometry(300, 570, 80, 26);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("c2"));
    cancel->setGeometry(400, 570, 80, 26);
    dialog.resize(520, 610);
    // The sheet is opened before the first sync. The refresh then changes the page again, so a
    // second sync is needed to bring the view up to date.
    sheet.Open();
    view->sync();
    page.Refresh(kManLevelMembers);
    view->sync();
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() is null until a window of the program is active, so the focus
    // checks mean nothing before this point.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  void TearDown() override {
    // The view is deleted while the sheet it was built on still stands. Deleting it also takes it
    // out of the dialog's children, so the dialog does not delete it a second time.
    delete view;
    AsmPageTest::TearDown();
  }
  template <class W>
  W* at(int id) const {
    return qobject_cast<W*>(ui::qt::find_control(view, id));
  }
  // A true result means that the choice was made at the combo box, not that the page accepted it.
  // A test that expects a refusal still passes here and has to look at currentIndex() afterwards.
  void category(int index) { ASSERT_TRUE(ui::qt::select_control(view, ids::kCategory, index)); }
  QPushButton* ok() const { return dialog.findChild<QPushButton*>(QStringLiteral("c1")); }
  // Keys go in at the cursor and replace nothing unless text is selected, so a caller that wants a
  // fresh value selects the old one first.
  void type(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClicks(w, text);
  }

  QDialog dialog;
  manager::qt::ManToolSheetView* view = nullptr;
};

TEST_F(AsmViewTest, AMixedBoxTurnsOffThenOnAndTheOptionsBoxFollows) {
  auto* box = at<QCheckBox>(ids::kDebugInfo);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  auto* options = at<QPlainTextEdit>(ids::kOptions);
  // A tristate QCheckBox goes from partially checked to checked by itself. Expecting off after the
  // first click pins the page's own order: mixed, off, on.
  box->click();
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
  // The newline is part of the match so that a longer option beginning with -g does not count.
  EXPECT_FALSE(options->toPlainText().contains(QStringLiteral("-g\n")));
  box->click();
  EXPECT_EQ(box->checkState(), Qt::Checked);
  EXPECT_TRUE(options->toPlainText().startsWith(QStringLiteral("-g\n")));
  EXPECT_TRUE(at<QPushButton>(ids::kReset)->isEnabled());
}

TEST_F(AsmViewTest, LinesLeftWithTabAreCheckedAndKeepTheFocus) {
  category(3);
  auto* list_file = at<QCheckBox>(ids::kListFile);
  ASSERT_TRUE(list_file->isVisible());
  auto* lines = at<QLineEdit>(ids::kLines);
  EXPECT_FALSE(lines->isEnabled());
  list_file->click();
  ASSERT_TRUE(lines->isEnabled());
  lines->setFocus();
  // With the old value selected, the typed 300 replaces it instead of being added to it.
  lines->selectAll();
  QTest::keyClicks(lines, QStringLiteral("300"));
  // The number reaches work while it is being typed, and the check comes only when the field is
  // left. A value that is about to be refused therefore already stands in work.
  EXPECT_EQ(work.page_length, "300");
  QTest::keyClick(lines, Qt::Key_Tab);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4610W"});
  // Pending events run first, so that a focus return which is posted rather than made at once is
  // seen as well.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), lines);
  EXPECT_EQ(lines->selectedText(), QStringLiteral("300"));
  // Another category is refused and the field gets the focus again.
  category(0);
  // The combo box has to go back to 3 with the page, or it would name a category that is not
  // shown.
  EXPECT_EQ(view->findChild<QComboBox*>(QStringLiteral("c%1").arg(ids::kCategory))->currentIndex(), 3);
  EXPECT_EQ(QApplication::focusWidget(), lines);
  // Cancel taking the focus shows nothing.
  host.clear();
  // The refused 300 is still in the field, so this is the same focus loss that raised a box with
  // Tab, and only its target differs.
  dialog.findChild<QPushButton*>(QStringLiteral("c2"))->setFocus();
  EXPECT_TRUE(host.boxes.empty());
  const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(dir);
  view->grab().save(dir + "/settings-asm-list-output.png");
}

TEST_F(AsmViewTest, ReturnInTheMacroFieldsPressesSetAndTheTypedNameIsAskedAbout) {
  category(1);
  auto* name = at<QLineEdit>(ids::kName);
  auto* set = at<QPushButton>(ids::kSet);
  type(name, QStringLiteral("ABC"));
  // The default moves from OK to Set as soon as a macro field is in use, which is what lets Return
  // there set the macro.
  EXPECT_TRUE(set->isDefault());
  EXPECT_FALSE(ok()->isDefault());
  type(at<QLineEdit>(ids::kValue), QStringLiteral("1"));
  QTest::keyClick(at<QLineEdit>(ids::kValue), Qt::Key_Return);
  ASSERT_EQ(work.macros.size(), 1u);
  EXPECT_EQ(work.macros.front().name, "ABC");
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_TRUE(dialog.isVisible());
  auto* list = view->findChild<QListWidget*>(QStringLiteral("c%1").arg(ids::kMacroListBox));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("ABC=1"));
  // A name left typed: the category change asks, Yes sets it.
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("B-1"));
  // The answer is queued before the category changes, because the question is asked in the middle
  // of that call.
  host.answer(kManAnswerYes);
  category(2);
  // Yes leads to a second box that refuses the name, hence back() and not the whole list of codes.
  EXPECT_EQ(host.box_codes().back(), "E4605W");
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), name);
  // Only the character at fault is selected: in B-1 that is the hyphen at index 1.
  EXPECT_EQ(name->selectedText(), QStringLiteral("-"));
  EXPECT_EQ(work.macros.size(), 1u);
  at<QPushButton>(ids::kDelete)->setFocus();
  EXPECT_TRUE(ok()->isDefault());
  // The list by the keyboard: Down past the last line stays, Space
  // switches the selected macro off.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(page.macros.selection(), 0);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  // Switching a macro off keeps its entry in work and changes only the state.
  EXPECT_EQ(work.macros.front().state, kAsmMacroUndefined);
}

TEST_F(AsmViewTest, IncludePathsAddAndMoveWithTheKeyboard) {
  category(2);
  auto* path = at<QLineEdit>(ids::kPath);
  auto* add = at<QPushButton>(ids::kAdd);
  for (const char* p : {"inc a", "inc b", "inc c"}) {
    type(path, QString::fromLatin1(p));
    EXPECT_TRUE(add->isDefault());
    QTest::keyClick(path, Qt::Key_Return);
    // Selecting whatever the field holds after an add makes the next path replace it.
    path->selectAll();
  }
  EXPECT_EQ(work.includes, (std::vector<std::string>{"inc a", "inc b", "inc c"}));
  // A path with a space in it appears in quotes in the option text.
  EXPECT_TRUE(at<QPlainTextEdit>(ids::kOptions)->toPlainText().contains(QStringLiteral("-I \"inc c\"")));
  auto* up = at<QPushButton>(ids::kUp);
  auto* down = at<QPushButton>(ids::kDown);
  ASSERT_TRUE(up->isEnabled());
  // The path added last is the selected one, so it can move up but not down.
  EXPECT_FALSE(down->isEnabled());
  up->setFocus();
  // Two presses carry inc c from third place to first: a b c, then a c b, then c a b. There Up is
  // disabled, and both focus and default pass to Down.
  QTest::keyClick(up, Qt::Key_Return);
  QTest::keyClick(up, Qt::Key_Return);
  EXPECT_EQ(work.includes, (std::vector<std::string>{"inc c", "inc a", "inc b"}));
  EXPECT_FALSE(up->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), down);
  EXPECT_TRUE(down->isDefault());
  // Typed and left: asked when the category changes.
  type(path, QStringLiteral("x"));
  host.answer(kManAnswerYes);
  category(0);
  // Yes adds the typed x as a fourth path and, unlike the refused macro name, lets the category
  // change go through.
  EXPECT_EQ(work.includes.size(), 4u);
  EXPECT_EQ(view->findChild<QComboBox*>(QStringLiteral("c%1").arg(ids::kCategory))->currentIndex(), 0);
}

TEST_F(AsmViewTest, TheOptionStringAppliesWhenLeftAndNotTowardsCancel) {
  auto* other = at<QPlainTextEdit>(ids::kOther);
  other->setFocus();
  QTest::keyClicks(other, QStringLiteral("-foo"));
  // Typing stores the text and enables Apply, but the page is applied only when the focus leaves
  // for something other than Cancel.
  EXPECT_EQ(work.other_options, "-foo");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(at<QPlainTextEdit>(ids::kOptions)->toPlainText().endsWith(QStringLiteral("-foo\n")));
  dialog.findChild<QPushButton*>(QStringLiteral("c2"))->setFocus();
  EXPECT_TRUE(owner.applied.empty());
  other->setFocus();
  at<QComboBox>(ids::kWarning)->setFocus();
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageAssembler});
  // Escape in the option string closes the dialog as its Cancel does.
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
