// The compiler page offscreen inside the sheet's view, over the dialog's
// working copies, worked by control: a list choice, the option string
// left with Tab, the macro fields with Return and a refused name, the
// category switch with a typed entry left behind, the include list, and
// the detailed optimisation dialog answered by its template id.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "common/ui/model/answers.h"
#include "ide/manager/project_settings/qt/sheet/check_list_view.h"
#include "ide/manager/project_settings/pages/cpl/tests/cpl_fixture.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace {

namespace ids = man_cpl_ids;

// The base fixture holds the sheet, the page, the owner and the host; this class puts the view
// over them. Tests reach a control by its ids, act on it as a user would, and read the outcome
// from the Options box, from the owner's list of applied pages or from the host's message boxes.
class CplViewTest : public CplPageTest {
 protected:
  // An ASSERT in here ends this helper and not the calling test. The events are processed after
  // show() so that visibility and focus are settled before a test asks about them.
  void show(std::vector<ManPrjSetLeaf> leaves, int level) {
    open(std::move(leaves), level);
    view = std::make_unique<manager::qt::ManToolSheetView>(*sheet, nullptr);
    view->sync();
    view->resize(520, 560);
    view->show();
    QApplication::processEvents();
    // A plain pointer got from the view, so it must not be used once view has been reset.
    pv = view->page_view(page.get());
    ASSERT_NE(pv, nullptr);
  }
  void TearDown() override {
    // The view was built over the base fixture's sheet, so it goes before the base takes its parts
    // down.
    view.reset();
    CplPageTest::TearDown();
  }
  // Looks for the sub-dialog "dialogN" first and for "cN" inside it, so a control with the same
  // number elsewhere on the page is not found. Null when the sub-dialog is missing, or the control
  // is missing or of another class.
  template <class W>
  W* sub(int dialog, int id) {
    QWidget* d = pv->findChild<QWidget*>(QStringLiteral("dialog%1").arg(dialog));
    return d != nullptr ? d->findChild<W*>(QStringLiteral("c%1").arg(id)) : nullptr;
  }
  // Setting the index from code does not emit activated, the signal the views listen to, so it is
  // emitted by hand to stand for a user's choice. Tests that pick from other drop-down lists do
  // the same pair of calls.
  void choose_category(int index) {
    auto* combo = pv->get<QComboBox>(ids::kCategory);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  QString options() { return pv->get<QPlainTextEdit>(ids::kOptions)->toPlainText(); }

  std::unique_ptr<manager::qt::ManToolSheetView> view;
  manager::qt::ManToolPageView* pv = nullptr;
  // Replies for modal dialogs, looked up by template id. A reply has to be registered before the
  // click that opens its dialog, because that click does not return until the dialog has closed.
  ui::TestAnswers answers;
};

TEST_F(CplViewTest, WarningLevelChosenShowsInTheOptionsBox) {
  show({leaf(alpha)}, kManLevelOneProject);
  EXPECT_EQ(pv->get<QComboBox>(ids::kCategory)->count(), 6);
  auto* levels = sub<QComboBox>(ids::kGen, ids::kWarnList);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->count(), 9);
  EXPECT_TRUE(levels->isVisible());
  EXPECT_FALSE(sub<QCheckBox>(ids::kGen, ids::kWarnBox)->isVisible());
  levels->setCurrentIndex(3);
  emit levels->activated(3);
  // The line end belongs to the pattern, so a longer value such as "-w 31" would not pass; either
  // kind of line end is accepted.
  EXPECT_TRUE(options().contains(QStringLiteral("-w 3\n")) || options().contains(QStringLiteral("-w 3\r\n")))
      << options().toStdString();
  // The choice is applied at once and just one time, with no focus change needed, unlike the typed
  // option string.
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageCompiler});
}

// One file has -g and the other has not, so the box starts in its third state. The binder sends
// (state + 1) % 3 for a click: the first click here gives off, the second gives on.
TEST_F(CplViewTest, DebugBoxClicksCycleOffAndOn) {
  own(alpha, main_c, "-g");
  own(beta, util_c, "-O 1");
  show({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  auto* box = sub<QCheckBox>(ids::kGen, ids::kDebug);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  // On the indicator: the box's middle lies past a short text with some
  // fonts, where a click does nothing.
  QStyleOptionButton option;
  // The style works out the indicator's place from the option's rectangle, which is empty until
  // initFrom copies it from the box.
  option.initFrom(box);
  const QPoint indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
  EXPECT_EQ(box->checkState(), Qt::Checked);
  EXPECT_TRUE(pv->get<QPushButton>(ids::kReset)->isEnabled());
}

TEST_F(CplViewTest, OptionStringIsAppliedWhenTabLeavesIt) {
  show({leaf(alpha)}, kManLevelOneProject);
  auto* other = sub<QPlainTextEdit>(ids::kGen, ids::kOther);
  ASSERT_NE(other, nullptr);
  other->setFocus();
  QTest::keyClicks(other, "-Xzz");
  // While the text is being typed the Options box already shows it and Apply is enabled, but the
  // list of applied pages is still empty.
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(options().contains(QStringLiteral("-Xzz")));
  // The reason matters: the binder ignores a focus loss caused by another window or a pop-up, so
  // Tab is named here to make it a real leaving of the field.
  sub<QCheckBox>(ids::kGen, ids::kStack)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageCompiler});
  EXPECT_NE(project_text(alpha).find("-Xzz"), std::string::npos);
}

TEST_F(CplViewTest, ClosingWithAnOptionStringTypedAppliesNothing) {
  show({leaf(alpha)}, kManLevelOneProject);
  auto* other = sub<QPlainTextEdit>(ids::kGen, ids::kOther);
  other->setFocus();
  QTest::keyClicks(other, "-Xq");
  // Without the focus in the field at this point the test would prove nothing, since a field that
  // had already lost it would have applied its text before.
  ASSERT_TRUE(other->hasFocus());
  // The sub-dialog view deletes its binder before its controls go, so the focus loss during
  // destruction reaches no model. TearDown resets the view again, which does nothing on an empty
  // pointer.
  view.reset();
  // The page goes with the focus still in the field.
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(CplViewTest, MacroFieldsReturnPressesSetAndARefusedNameKeepsTheFocus) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(1);
  auto* name = sub<QLineEdit>(ids::kMacro, ids::kMacroName);
  auto* value = sub<QLineEdit>(ids::kMacro, ids::kMacroValue);
  auto* set = sub<QPushButton>(ids::kMacro, ids::kMacroSet);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->isVisible());
  name->setFocus();
  QTest::keyClicks(name, "DEBUG");
  value->setFocus();
  // Moving into the value field is enough to make Set the default button; nothing has been typed
  // there yet.
  EXPECT_TRUE(set->isDefault());
  QTest::keyClicks(value, "2");
  // Return in the value field acts as Set: DEBUG and 2 become one list entry and "-D DEBUG=2", and
  // the focus goes back to the name for the next macro.
  QTest::keyClick(value, Qt::Key_Return);
  EXPECT_EQ(page->macro.list.GetCount(), 1);
  EXPECT_TRUE(options().contains(QStringLiteral("-D DEBUG=2")));
  EXPECT_TRUE(name->hasFocus());
  QTest::keyClicks(name, "A-B");
  // The value field's Return, as Set would be pressed.
  name->selectAll();
  // With everything selected, the typing replaces the earlier text; otherwise the field would hold
  // "A-BA-B".
  QTest::keyClicks(name, "A-B");
  QTest::keyClick(name, Qt::Key_Return);
  ASSERT_FALSE(host.boxes.empty());
  EXPECT_EQ(host.box_codes().back(), "E4605W");
  EXPECT_TRUE(name->hasFocus());
  // The model names the range to select and the binder's push sets it, so the refused character of
  // "A-B" is marked, ready to be typed over.
  EXPECT_EQ(name->selectedText(), QStringLiteral("-"));
  EXPECT_EQ(page->macro.list.GetCount(), 1);
  // The focus leaving both fields gives the dialog's OK back.
  sub<QPushButton>(ids::kMacro, ids::kMacroDelete)->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(set->isDefault());
}

TEST_F(CplViewTest, TypedMacroLeftBehindAsksBeforeTheCategoryChanges) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(1);
  auto* name = sub<QLineEdit>(ids::kMacro, ids::kMacroName);
  name->setFocus();
  QTest::keyClicks(name, "LEFT");
  // The answer is queued before the category is chosen, because the question is asked while
  // choose_category is still running.
  host.answer(kManAnswerCancel);
  choose_category(3);
  // choose_category had already put the combo box on 3; showing the model again after the refused
  // switch brings it back to 1.
  EXPECT_EQ(pv->get<QComboBox>(ids::kCategory)->currentIndex(), 1);
  EXPECT_TRUE(name->isVisible());
  host.answer(kManAnswerYes);
  choose_category(3);
  EXPECT_EQ(pv->get<QComboBox>(ids::kCategory)->currentIndex(), 3);
  EXPECT_TRUE(sub<QComboBox>(ids::kOpt, ids::kLevel)->isVisible());
  // Yes sets the typed macro before the switch goes on. With no value typed, the option is the
  // bare name without an equals sign.
  EXPECT_TRUE(options().contains(QStringLiteral("-D LEFT")));
}

TEST_F(CplViewTest, IncludePathAddedAndASemicolonRefused) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(2);
  auto* path = sub<QLineEdit>(ids::kInc, ids::kIncPath);
  auto* list = sub<QListWidget>(ids::kInc, ids::kIncList);
  ASSERT_NE(path, nullptr);
  ASSERT_NE(list, nullptr);
  path->setFocus();
  // Two ways to add are covered: Return in the field with a refused path, then the Add button with
  // a good one. The refusal leaves the list empty.
  QTest::keyClicks(path, "a;b");
  QTest::keyClick(path, Qt::Key_Return);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4606W"});
  EXPECT_EQ(list->count(), 0);
  path->selectAll();
  QTest::keyClicks(path, "my inc");
  QTest::mouseClick(sub<QPushButton>(ids::kInc, ids::kIncAdd), Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("my inc"));
  // The list shows the path as typed, while the option string puts quotes around it because of the
  // blank.
  EXPECT_TRUE(options().contains(QStringLiteral("-I \"my inc\"")));
}

// A click on a button of the include list runs its step once: Up moves
// the path one place, Delete takes one path, Add asks nothing.
TEST_F(CplViewTest, IncludeButtonClicksRunTheirStepOnce) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(2);
  auto* path = sub<QLineEdit>(ids::kInc, ids::kIncPath);
  auto* list = sub<QListWidget>(ids::kInc, ids::kIncList);
  ASSERT_NE(path, nullptr);
  ASSERT_NE(list, nullptr);
  for (const char* p : {"one", "two", "three"}) {
    path->setFocus();
    path->selectAll();
    QTest::keyClicks(path, p);
    QTest::mouseClick(sub<QPushButton>(ids::kInc, ids::kIncAdd), Qt::LeftButton);
  }
  EXPECT_TRUE(host.box_codes().empty());
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"one", "two", "three"}));
  // Row 2 is "three". One Up gives one, three, two; a second run of the same step would give
  // three, one, two.
  list->setCurrentRow(2);
  QTest::mouseClick(sub<QPushButton>(ids::kInc, ids::kIncUp), Qt::LeftButton);
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"one", "three", "two"}));
  // The selection moved up with its path, so Delete takes "three" from row 1 and leaves one, two.
  QTest::mouseClick(sub<QPushButton>(ids::kInc, ids::kIncDelete), Qt::LeftButton);
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(host.box_codes().empty());
}

TEST_F(CplViewTest, UpToTheTopByKeyLeavesTheFocusAndTheDefaultOnDown) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(2);
  auto* path = sub<QLineEdit>(ids::kInc, ids::kIncPath);
  for (const char* p : {"one", "two"}) {
    path->setFocus();
    path->selectAll();
    QTest::keyClicks(path, p);
    QTest::keyClick(path, Qt::Key_Return);
  }
  auto* up = sub<QPushButton>(ids::kInc, ids::kIncUp);
  auto* down = sub<QPushButton>(ids::kInc, ids::kIncDown);
  // The path added last is the selected one and stands at the bottom, so there is nowhere to move
  // it down.
  EXPECT_FALSE(down->isEnabled());
  up->setFocus(Qt::TabFocusReason);
  QTest::keyClick(up, Qt::Key_Return);
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"two", "one"}));
  // "two" is now at the top and cannot go further up, so the focus and the default look pass from
  // Up to Down.
  EXPECT_TRUE(down->hasFocus());
  EXPECT_TRUE(down->isDefault());
  // The compiler searches include folders in the order given, so the options have to follow the
  // list's order.
  EXPECT_TRUE(options().indexOf(QStringLiteral("two")) < options().indexOf(QStringLiteral("one")));
}

TEST_F(CplViewTest, LanguageLineAndMemoryModelByControl) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(4);
  auto* lines = sub<manager::qt::ManCheckListView>(ids::kLang, ids::kLangList);
  ASSERT_NE(lines, nullptr);
  ASSERT_TRUE(lines->isVisible());
  // Stops the test here if the list is too short, since item(1) would then be null and is used
  // next.
  ASSERT_GT(lines->count(), 1);
  // The box of the interrupt functions' line: unchecked gives NOINTLIB.
  const QRect r = lines->visualItemRect(lines->item(1));
  // Item views take mouse events on their viewport, not on the widget itself. Half the box's width
  // from the row's left edge lands on the check box and not on the text.
  QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, QPoint(r.left() + lines->box_width() / 2, r.center().y()));
  EXPECT_TRUE(options().contains(QStringLiteral("-K NOINTLIB"))) << options().toStdString();
  choose_category(5);
  auto* model = sub<QComboBox>(ids::kTarget, ids::kModel);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->count(), 4);
  model->setCurrentIndex(1);
  emit model->activated(1);
  EXPECT_TRUE(options().contains(QStringLiteral("-model MEDIUM")));
}

TEST_F(CplViewTest, DetailedDialogAnsweredByItsTemplate) {
  show({leaf(alpha)}, kManLevelOneProject);
  choose_category(3);
  auto* level = sub<QComboBox>(ids::kOpt, ids::kLevel);
  level->setCurrentIndex(2);
  emit level->activated(2);
  bool refused = false;
  // Runs while the click on the details button further down is still in progress. The dialog's
  // widgets exist only during this call, so what the test needs later is kept in refused.
  answers.modal(ids::kDetail, [&](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    auto* lines = w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(ids::kXautoLines));
    auto* xauto = w->findChild<QCheckBox*>(QStringLiteral("c%1").arg(ids::kXauto));
    auto* unroll = w->findChild<QCheckBox*>(QStringLiteral("c%1").arg(ids::kUnroll));
    // Cancel closes the dialog and lets the expectations after the click fail, instead of using a
    // null pointer or leaving the dialog open.
    if (lines == nullptr || xauto == nullptr || unroll == nullptr) return ui::kCancel;
    // Clicked only when it is not on yet, because a click on a checked box would turn it off.
    if (xauto->checkState() != Qt::Checked) xauto->click();
    lines->setFocus();
    lines->selectAll();
    QTest::keyClicks(lines, "128");
    // 128 is refused: press returns false, one message box appears and the dialog stays open. The
    // same dialog then takes 12 and closes.
    refused = !d.press(ui::kOk);
    lines->selectAll();
    QTest::keyClicks(lines, "12");
    unroll->click();  // on at level 2: now off
    // The click asks for the state after "on", which is the third one, and the model turns that
    // into off.
    EXPECT_EQ(unroll->checkState(), Qt::Unchecked);
    return d.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  QTest::mouseClick(sub<QPushButton>(ids::kOpt, ids::kDetails), Qt::LeftButton);
  EXPECT_TRUE(refused);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4641W"});
  EXPECT_TRUE(options().contains(QStringLiteral("-xauto 12"))) << options().toStdString();
  EXPECT_TRUE(options().contains(QStringLiteral("-K NOUNROLL")));
}

}  // namespace
