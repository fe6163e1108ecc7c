// The linker page offscreen inside the sheet's view, worked by control:
// a refused entry point keeping the focus and the category, the register
// banks' check list, the absolute list's linked lists, the symbol editor's
// default button and refusals, the library folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/ui/qt/fields.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/lnk/tests/lnk_fixture.h"
#include "ide/manager/project_settings/qt/pages/lnk/lnk_views.h"

namespace {

namespace ids = man_lnk_ids;
using manager::qt::LnkPageView;

// Puts the page view in a plain window beside OK and Cancel buttons named as the views expect, so
// focus moves and default buttons can be tested without the whole settings sheet. The window owns
// the view and both buttons; the raw pointers are valid until TearDown().
class LnkViewTest : public LnkPageTest {
 protected:
  void SetUp() override {
    LnkPageTest::SetUp();
    // Two modules give the absolute list's file lists two rows each.
    modules = {{"main", 0}, {"sum", 0}};
    // The starting options matter to the tests: "A=1" is the symbol already listed, and the
    // absolute list begins switched on.
    open([](CToolOptionLnk& o) {
      o.SetDefineList({"A=1"});
      o.SetAbsList(1);
      o.SetMapList(1);
    });
    window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("settings"));
    view = new LnkPageView(page, window.get());
    cancel = new QPushButton(QStringLiteral("Cancel"), window.get());
    // This name is how towards_dialog() recognises Cancel; with another name, moving to it would
    // count as leaving the field.
    cancel->setObjectName(QStringLiteral("c2"));
    ok = new QPushButton(QStringLiteral("OK"), window.get());
    ok->setObjectName(QStringLiteral("c1"));
    view->move(0, 30);
    cancel->move(0, 0);
    ok->move(100, 0);
    window->resize(700, 600);
    window->show();
    // Focus events need an active window, and the event loop has to run once for the activation to
    // arrive.
    window->activateWindow();
    QApplication::processEvents();
  }
  void TearDown() override {
    // The view refers to the fixture's page model, so it goes before the base class tears down.
    window.reset();
    LnkPageTest::TearDown();
  }
  void category(int index) {
    auto* combo = view->get<QComboBox>(ids::kCategory);
    // setCurrentIndex() doesn't emit activated, which a user's choice would, so the signal is
    // emitted by hand.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  QWidget* find(int id) const { return ui::qt::find_control(window.get(), id); }
  template <class W>
  W* get(int id) const {
    return qobject_cast<W*>(find(id));
  }
  // Saves a picture for a person to look at; the result of saving isn't checked.
  void shot(const char* name) {
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    window->grab().save(dir + "/" + name);
  }
  // A press on line row of a check list, in its box or on its text.
  static void press(QListWidget* list, int row, bool in_box, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    // A point 4 pixels inside the left edge falls on the check box and one 4 pixels inside the
    // right edge on the text. The click goes to the viewport, which is the widget that receives an
    // item view's mouse events.
    const QRect r = list->visualItemRect(list->item(row));
    const QPoint at(in_box ? r.left() + 4 : r.right() - 4, r.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, at);
  }

  std::unique_ptr<QWidget> window;
  LnkPageView* view = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ok = nullptr;
};

TEST_F(LnkViewTest, TheOptionsBoxAndTheCategoryList) {
  auto* box = view->get<QPlainTextEdit>(ids::kOptions);
  EXPECT_TRUE(box->isReadOnly());
  // Comes from the "A=1" definition set in SetUp().
  EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("-df A=1")));
  EXPECT_EQ(view->get<QComboBox>(ids::kCategory)->count(), 7);
  EXPECT_FALSE(view->sub_widget(0)->isHidden());
  category(4);
  EXPECT_TRUE(view->sub_widget(0)->isHidden());
  EXPECT_FALSE(view->sub_widget(4)->isHidden());
}

TEST_F(LnkViewTest, ThePlacementCategoryShowsTheAreas) {
  work.areas = {{"RAM1", "000100", "0004FF", 0, {}}, {"ROM1", "FF8000", "FFFFFF", 1, {}}};
  // The areas were written straight into the working options, so the page model has to read them
  // again before the category is opened.
  page.Refresh(kManLevelOneProject);
  category(1);
  QWidget* placement = view->sub_widget(1);
  ASSERT_NE(placement, nullptr);
  EXPECT_FALSE(placement->isHidden());
  EXPECT_NE(find(man_lnk_place_ids::kReset), nullptr);
  EXPECT_NE(find(man_lnk_place_ids::kWarnLocate), nullptr);
  shot("settings-linker-placement.png");
}

TEST_F(LnkViewTest, ARefusedEntryPointKeepsItsFieldAndCategory) {
  auto* entry = get<QLineEdit>(ids::kEntry);
  // The model records the text as it is typed, even with a character it will refuse; the check
  // waits until the field is left.
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kEntry, QStringLiteral("ab-c")));
  EXPECT_EQ(work.entry_point, "ab-c");
  // Towards Cancel nothing is checked.
  cancel->setFocus();
  EXPECT_TRUE(host.boxes.empty());
  entry->setFocus();
  // The debug box is an ordinary control, so this move does count as leaving: the message appears
  // and the focus returns to the entry field.
  get<QCheckBox>(ids::kDebug)->setFocus();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4605W"});
  EXPECT_EQ(QApplication::focusWidget(), entry);
  // The selection is set by a zero timer, so it exists only after the event loop has run.
  QApplication::processEvents();
  EXPECT_EQ(entry->selectedText(), QStringLiteral("-"));
  // The refused text also blocks a change of category, and the combo goes back to 0.
  category(2);
  EXPECT_EQ(view->get<QComboBox>(ids::kCategory)->currentIndex(), 0);
  EXPECT_FALSE(view->sub_widget(0)->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), entry);
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(LnkViewTest, EscapeInTheOptionStringCancelsTheDialog) {
  // A real QDialog is needed: for the fixture's plain window the Escape handling would call
  // close(), and there would be no result to check.
  QDialog dialog;
  new LnkPageView(page, &dialog);
  dialog.show();
  auto* other = qobject_cast<QPlainTextEdit*>(ui::qt::find_control(&dialog, ids::kOther));
  ASSERT_NE(other, nullptr);
  other->setFocus();
  QTest::keyClicks(other, "-xyz");
  EXPECT_EQ(work.other_options, "-xyz");
  QTest::keyClick(other, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  // What was typed never reached the projects.
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(LnkViewTest, ClicksOnAMixedBoxGiveOffThenOn) {
  work.debug_info = kManMixedFlag;
  page.Refresh(kManLevelProjects);
  // The value was changed outside a step, so nothing has refreshed the widgets yet.
  view->push();
  auto* b = get<QCheckBox>(ids::kDebug);
  EXPECT_EQ(b->checkState(), Qt::PartiallyChecked);
  // The handler moves the model's value one place along its cycle, from mixed round to off; the
  // second click goes from off to on.
  b->click();
  EXPECT_EQ(b->checkState(), Qt::Unchecked);
  EXPECT_EQ(work.debug_info, 0);
  b->click();
  EXPECT_EQ(b->checkState(), Qt::Checked);
  EXPECT_TRUE(view->get<QPlainTextEdit>(ids::kOptions)->toPlainText().contains(QStringLiteral("-g")));
}

TEST_F(LnkViewTest, BanksChosenTogether) {
  category(2);
  auto* list = get<QListWidget>(ids::kBanks);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 32);
  // A click and a Shift click on the text select rows 2 to 5. Pressing the box of row 3, inside
  // that selection, then checks all four, which gives "-rg 2,3,4,5".
  press(list, 2, false);
  press(list, 5, false, Qt::ShiftModifier);
  press(list, 3, true);
  EXPECT_EQ(list->item(4)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_TRUE(view->get<QPlainTextEdit>(ids::kOptions)->toPlainText().contains(QStringLiteral("-rg 2,3,4,5")));
  shot("settings-linker-banks.png");
}

TEST_F(LnkViewTest, TheArrayListChecksTheOutputList) {
  category(5);
  auto* abs = get<QListWidget>(ids::kAbsFiles);
  auto* array = get<QListWidget>(ids::kArrayFiles);
  ASSERT_EQ(array->count(), 2);
  // The link works both ways: checking an array file checks the same row of the output list, and
  // clearing the output list unchecks the array file.
  press(array, 1, true);
  EXPECT_EQ(abs->item(1)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
  get<QPushButton>(ids::kAbsClear)->click();
  EXPECT_EQ(array->item(1)->data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // Once the list is switched off, its button and its order list are disabled.
  get<QCheckBox>(ids::kAbsList)->click();
  EXPECT_FALSE(get<QPushButton>(ids::kAbsCheckAll)->isEnabled());
  EXPECT_FALSE(get<QComboBox>(ids::kOrder)->isEnabled());
}

TEST_F(LnkViewTest, TheSymbolEditor) {
  category(3);
  auto* name = get<QLineEdit>(ids::kSymName);
  auto* set = get<QPushButton>(ids::kSymSet);
  // Nothing has been typed yet, so there is nothing to set.
  EXPECT_FALSE(set->isEnabled());
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kSymName, QStringLiteral("B")));
  // Set is the dialog's default button while an entry field has the focus.
  EXPECT_TRUE(set->isDefault());
  EXPECT_FALSE(ok->isDefault());
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kSymValue, QStringLiteral("2")));
  EXPECT_TRUE(set->isEnabled());
  // Return in the value field reaches the model through the event filter and adds the symbol after
  // "A=1", making two rows. The focus then returns to the name for the next entry.
  QTest::keyClick(get<QLineEdit>(ids::kSymValue), Qt::Key_Return);
  auto* list = get<QListWidget>(ids::kSymList);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("B=2"));
  EXPECT_EQ(QApplication::focusWidget(), name);
  // Leaving the entry fields hands the default button back to OK.
  cancel->setFocus();
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(set->isDefault());
  // A bad name: the message, and the focus on the character.
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kSymName, QStringLiteral("x.y")));
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kSymValue, QStringLiteral("1")));
  EXPECT_TRUE(set->isEnabled());
  // Set is enabled for the bad name, so the refusal comes from the press itself; the list stays at
  // two rows.
  set->click();
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4605W"});
  EXPECT_EQ(QApplication::focusWidget(), name);
  QApplication::processEvents();
  EXPECT_EQ(name->selectedText(), QStringLiteral("."));
  EXPECT_EQ(list->count(), 2);
  // Leaving the category with the entry typed asks 8707 first.
  host.answer(kManAnswerCancel);
  // Cancel has been queued as the answer, so the category stays at 3, the symbol editor.
  category(0);
  EXPECT_EQ(view->get<QComboBox>(ids::kCategory)->currentIndex(), 3);
}

TEST_F(LnkViewTest, LibraryFolders) {
  category(6);
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kPath, QStringLiteral("/opt/m513/lib")));
  EXPECT_TRUE(get<QPushButton>(ids::kPathAdd)->isDefault());
  ASSERT_TRUE(ui::qt::click_control(window.get(), ids::kPathAdd));
  auto* list = get<QListWidget>(ids::kPathList);
  // A single folder can move neither up nor down, so both buttons are disabled.
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(work.library_paths, std::vector<std::string>{"/opt/m513/lib"});
  EXPECT_FALSE(get<QPushButton>(ids::kPathUp)->isEnabled());
  EXPECT_FALSE(get<QPushButton>(ids::kPathDown)->isEnabled());
  // Adding the same folder again is refused with a message. The list keeps its one row and the
  // focus goes to the path field.
  ASSERT_TRUE(ui::qt::set_control_text(window.get(), ids::kPath, QStringLiteral("/opt/m513/lib")));
  ASSERT_TRUE(ui::qt::click_control(window.get(), ids::kPathAdd));
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"E4601W"});
  EXPECT_EQ(QApplication::focusWidget(), get<QLineEdit>(ids::kPath));
  EXPECT_EQ(list->count(), 1);
  shot("settings-linker-library.png");
}

}  // namespace
