// The placement category offscreen, worked by control: the area list's
// columns, rows and selection, the buttons Return presses, the warnings'
// three states, the area dialog refusing a name with the focus on the
// bad character, a stored name longer than the field's limit shown whole,
// and the section dialog whose Return sets the entry while an entry field
// has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/resources.h"
#include "ide/manager/project_settings/pages/placement/placement_texts.h"
#include "ide/manager/project_settings/pages/placement/tests/placement_fixture.h"
#include "ide/manager/project_settings/qt/pages/placement/lnk_placement_view.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace {

using namespace placement_test;
namespace pl = man_lnk_place_ids;
namespace ar = man_lnk_area_ids;
namespace sc = man_lnk_section_ids;

QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
template <class W>
W* find(QWidget* w, int id) {
  // The cast gives null when the control is of another class than W, so a test has to ask for the
  // class the dialog really uses.
  return qobject_cast<W*>(ui::qt::find_control(w, id));
}
void settle() {
  // Handling one event can post more, such as focus changes and repaints, so several rounds run
  // before a test looks at the result.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}
// Shown and active, so that the focus moves as a person's clicks move it.
void raise(QWidget* w) {
  w->show();
  w->activateWindow();
  // Keyboard focus belongs to the active window, so without this the focus and default-button
  // checks would have nothing to look at.
  QApplication::setActiveWindow(w);
  settle();
}
void shot(QWidget* w, const char* name) {
  const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
  QDir().mkpath(dir);
  w->grab().save(dir + "/" + name);
}

// The fixture shows a view on the base fixture's model, with two areas in place: index 0 is RAM
// and index 1 is ROM with two sections. Tests either work the view's controls or change the
// record, and then have to call Refresh on the model and push on the view, in that order.
class PlacementViewTest : public PlacementTest {
 protected:
  void SetUp() override {
    PlacementTest::SetUp();
    record.check_rora = 0;
    // The area and section steps go to the default services, which run the real dialogs; the
    // handlers queued in answers then work their widgets.
    services.area = [](CManGuiLnkArea& d) { return ManDefaultLnkPlacementServices().run_area_dialog(d); };
    services.section = [](CManGuiLnkSection& d) { return ManDefaultLnkPlacementServices().run_section_dialog(d); };
    set_areas({{"_INRAM01", "000100", "0004FF", 0, {{"DATA", "data", ""}}},
               {"_INROM01", "FF8000", "FFFFFF", 1, {{"CODE", "code", ""}, {"*", "const", ""}}}});
    view = std::make_unique<manager::qt::ManLnkPlacementView>(placement, nullptr);
    raise(view.get());
  }
  void TearDown() override {
    // The view refers to the model, so it goes before the base fixture takes its own things down.
    view.reset();
    PlacementTest::TearDown();
  }
  QTreeWidget* list() const { return qobject_cast<QTreeWidget*>(view->control(pl::kList)); }
  // The row must exist: topLevelItem gives null beyond the end, which is why the tests assert the
  // row count before they read a new row.
  QStringList row(int i) const {
    QStringList t;
    for (int c = 0; c < 4; ++c) t << list()->topLevelItem(i)->text(c);
    return t;
  }

  ui::TestAnswers answers;
  std::unique_ptr<manager::qt::ManLnkPlacementView> view;
};

TEST_F(PlacementViewTest, TheListShowsEveryAreaAndItsSelectionDrivesTheButtons) {
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->columnCount(), 4);
  EXPECT_EQ(list()->headerItem()->text(1), "Start address");
  ASSERT_EQ(list()->topLevelItemCount(), 2);
  EXPECT_EQ(row(1), (QStringList{"_INROM01", "FF8000", "FFFFFF", "ROM"}));
  // Nothing is selected yet, so there is nothing to delete.
  EXPECT_FALSE(view->control(pl::kDelete)->isEnabled());
  ASSERT_TRUE(ui::qt::select_control(view.get(), pl::kList, 1));
  settle();
  EXPECT_EQ(placement.selection, (std::vector<int>{1}));
  EXPECT_EQ(placement.focused, 1);
  EXPECT_TRUE(view->control(pl::kDelete)->isEnabled());
  // Row 1 is the last of two, so it can move up but not down.
  EXPECT_TRUE(view->control(pl::kUp)->isEnabled());
  EXPECT_FALSE(view->control(pl::kDown)->isEnabled());

  // Return on Up runs it; the moved row stays selected.
  view->control(pl::kUp)->setFocus();
  // Outside a dialog a QPushButton answers Space but not Return by itself, so the step depends on
  // the view handling the key.
  QTest::keyClick(view->control(pl::kUp), Qt::Key_Return);
  settle();
  EXPECT_EQ(row(0).front(), "_INROM01");
  EXPECT_TRUE(list()->topLevelItem(0)->isSelected());
  EXPECT_FALSE(list()->topLevelItem(1)->isSelected());
  // Exactly one entry: the move reported the linker page, while selecting the row before it
  // reported nothing.
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageLinker}));
  shot(view.get(), "lnk_placement.png");

  // Delete the only selected row: the one left is selected.
  QTest::keyClick(view->control(pl::kDelete), Qt::Key_Return);
  settle();
  ASSERT_EQ(list()->topLevelItemCount(), 1);
  EXPECT_TRUE(list()->topLevelItem(0)->isSelected());
  EXPECT_EQ(row(0).front(), "_INRAM01");
}

TEST_F(PlacementViewTest, WarningBoxesShowMixedAndClicksGoOnAndOff) {
  record.check_locate = kManMixedFlag;
  // The record was changed behind the model's back: Refresh takes the value into the model, and
  // push then shows it.
  placement.Refresh();
  view->push();
  auto* box = qobject_cast<QCheckBox*>(view->control(pl::kWarnLocate));
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  // Qt's own three-state cycle runs off, mixed, on. It would take this click from mixed to on and
  // the next from off to mixed, so the states expected here come from the step's handling of the
  // click.
  box->click();
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
  EXPECT_EQ(record.check_locate, 0);
  box->click();
  EXPECT_EQ(box->checkState(), Qt::Checked);
  box->click();
  EXPECT_EQ(box->checkState(), Qt::Unchecked) << "a click landing on mixed turns it off";
  EXPECT_EQ(record.check_locate, 0);

  ASSERT_TRUE(ui::qt::select_control(view.get(), pl::kAuto, 2));
  EXPECT_EQ(record.auto_locate, 2);
  record.offered[kLnkOfferAutoLocate] = 0;
  placement.Refresh();
  view->push();
  // isVisible is also false while a parent is hidden, so this check means something only because
  // SetUp has shown the view.
  EXPECT_FALSE(view->control(pl::kAuto)->isVisible());
  EXPECT_FALSE(view->control(pl::kAutoLabel)->isVisible());
}

TEST_F(PlacementViewTest, AreaDialogRefusesABadNameWithItsCharacterSelected) {
  // Both handlers are queued before the click on Add, since the modal dialog runs inside it. The
  // first OK is refused over the name, and the second handler then meets the dialog with the
  // earlier entries still in its fields.
  answers.modal(ar::kDialog, [](const ui::ModalUnderTest& d) {
    raise(widget(d));
    EXPECT_EQ(widget(d)->windowTitle(), "ROM/RAM area list entry");
    ui::qt::set_control_text(widget(d), ar::kName, "AR-EA");
    ui::qt::set_control_text(widget(d), ar::kStart, "2000");
    ui::qt::set_control_text(widget(d), ar::kEnd, "2FFF");
    ui::qt::set_control_text(widget(d), ar::kName, "AR-EA");  // the focus ends elsewhere than the name
    find<QLineEdit>(widget(d), ar::kEnd)->setFocus();
    shot(widget(d), "lnk_area_dialog.png");
    return ui::kOk;
  });
  answers.modal(ar::kDialog, [](const ui::ModalUnderTest& d) {
    auto* name = find<QLineEdit>(widget(d), ar::kName);
    EXPECT_EQ(widget(d)->focusWidget(), name);
    // In AR-EA the hyphen is at index 2, counted from zero, and it alone is selected.
    EXPECT_EQ(name->selectionStart(), 2);
    EXPECT_EQ(name->selectedText(), "-");
    EXPECT_EQ(find<QLineEdit>(widget(d), ar::kEnd)->text(), "2FFF") << "the other fields keep their text";
    ui::qt::set_control_text(widget(d), ar::kName, "AREA");
    return ui::kOk;
  });
  ASSERT_TRUE(ui::qt::click_control(view.get(), pl::kAdd));
  settle();
  // None left over means the dialog was answered exactly twice, one refusal and one acceptance.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4605W"}));
  ASSERT_EQ(list()->topLevelItemCount(), 3);
  // Addresses are filled up to six digits, 2000 becoming 002000; the kind was never touched and
  // comes out as RAM.
  EXPECT_EQ(row(2), (QStringList{"AREA", "002000", "002FFF", "RAM"}));
  EXPECT_TRUE(list()->topLevelItem(2)->isSelected());
}

TEST_F(PlacementViewTest, AStoredNameLongerThanTheFieldsLimitIsShownWhole) {
  const std::string long_name(ar::kNameLimit + 10, 'N');
  record.areas[0].name = long_name;
  placement.Refresh();
  // With area 0 selected, the dialog that Add opens starts from that area's name.
  placement.OnSelectionChanged({0}, 0);
  view->push();
  answers.modal(ar::kDialog, [&](const ui::ModalUnderTest& d) {
    auto* name = find<QLineEdit>(widget(d), ar::kName);
    // QLineEdit cuts a set text to its maximum length, so the field's limit has to grow to the
    // stored length. The field is then exactly full, which is why the X typed at its end is not
    // taken.
    EXPECT_EQ(name->text().size(), static_cast<qsizetype>(long_name.size()));
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_X);
    EXPECT_EQ(name->text().size(), static_cast<qsizetype>(long_name.size())) << "typing stops at the limit";
    return ui::kOk;
  });
  // The dialog took the name as the field shows it: the area of that name.
  host.answer(kManAnswerYes);
  ASSERT_TRUE(ui::qt::click_control(view.get(), pl::kAdd));
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4636W"}));
  // Yes to the question leaves two areas: a name already in the list leads to no third one.
  ASSERT_EQ(record.areas.size(), 2u);
  EXPECT_EQ(record.areas[0].name, long_name);
}

TEST_F(PlacementViewTest, SectionDialogSetsOnReturnWhileAnEntryFieldHasTheFocus) {
  // The area selected here is the one the section dialog opens on.
  placement.OnSelectionChanged({1}, 1);
  view->push();
  answers.modal(sc::kDialog, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    raise(w);
    auto* entries = find<QListWidget>(w, sc::kList);
    EXPECT_EQ(find<QComboBox>(w, sc::kArea)->currentIndex(), 1);
    EXPECT_EQ(entries->count(), 2);
    EXPECT_FALSE(find<QLineEdit>(w, sc::kAddress)->isEnabled());
    ui::qt::set_control_text(w, sc::kName, "TABLE");
    settle();
    // Set has to be the default button by now, or Return in the field would go to OK and end the
    // dialog before the entry is made.
    EXPECT_TRUE(find<QPushButton>(w, sc::kSet)->isDefault());
    QTest::keyClick(find<QLineEdit>(w, sc::kName), Qt::Key_Return);
    settle();
    EXPECT_EQ(entries->count(), 3) << "Return set the entry";
    EXPECT_EQ(entries->item(2)->text(), "TABLE/BYTE");
    EXPECT_TRUE(entries->item(2)->isSelected());

    // The address-placed sections: an address beyond the series is refused
    // with the focus on it.
    ui::qt::select_control(w, sc::kArea, 2);
    settle();
    // Choices 0 and 1 are the two areas; the one after them stands for sections placed by address,
    // and only there is the address field open.
    EXPECT_TRUE(find<QLineEdit>(w, sc::kAddress)->isEnabled());
    ui::qt::set_control_text(w, sc::kName, "VECT");
    // Read as hexadecimal, 1000000 is one above FFFFFF, the highest six-digit address.
    ui::qt::set_control_text(w, sc::kAddress, "1000000");
    settle();
    QTest::keyClick(find<QLineEdit>(w, sc::kAddress), Qt::Key_Return);
    settle();
    auto* address = find<QLineEdit>(w, sc::kAddress);
    EXPECT_EQ(w->focusWidget(), address);
    // The whole address is selected, so typing replaces it.
    EXPECT_EQ(address->selectedText(), "1000000");
    // This choice has a list of its own, still empty: the three entries belong to the ROM area,
    // and the refused one was not added.
    EXPECT_EQ(entries->count(), 0);
    ui::qt::set_control_text(w, sc::kAddress, "FFFF00");
    QTest::keyClick(address, Qt::Key_Return);
    settle();
    EXPECT_EQ(entries->count(), 1);
    EXPECT_EQ(entries->item(0)->text(), "VECT/BYTE=0xFFFF00");
    shot(w, "lnk_section_dialog.png");

    // Away from the entry fields Return is OK's again.
    entries->setFocus();
    settle();
    EXPECT_TRUE(find<QPushButton>(w, ui::kOk)->isDefault());
    EXPECT_FALSE(find<QPushButton>(w, sc::kSet)->isDefault());
    return ui::kOk;
  });
  ASSERT_TRUE(ui::qt::click_control(view.get(), pl::kSections));
  settle();
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4420W"}));
  // TABLE was set before the dialog switched to another choice, so this also shows that switching
  // keeps the earlier list's entries until OK stores them.
  EXPECT_EQ(record.areas[1].sections.back(), (LnkSection{"TABLE", "", "BYTE"}));
  ASSERT_EQ(record.groups.size(), 1u);
  // The address was typed without a prefix and is stored with 0x in front.
  EXPECT_EQ(record.groups[0].address, "0xFFFF00");
  EXPECT_TRUE(record.changes.Has(kLnkGroupPlacement, kLnkItemSections));
}

TEST_F(PlacementViewTest, JapaneseTextsComeFromTheHostsLanguage) {
  host.language = kManLanguageJapanese;
  ui::set_language(ui::Language::kJapanese);
  placement.Refresh();
  manager::qt::ManLnkPlacementView ja(placement, nullptr);
  raise(&ja);
  auto* l = qobject_cast<QTreeWidget*>(ja.control(pl::kList));
  EXPECT_EQ(l->headerItem()->text(0), ui::qt::from_sjis(ManPlacementText(kManPlaceTextAreaColumn)));
  // Without this the comparison above would also pass if both sides had fallen back to English.
  EXPECT_NE(l->headerItem()->text(0), "ROM/RAM area");
  EXPECT_EQ(qobject_cast<QComboBox*>(ja.control(pl::kAuto))->itemText(2), ui::qt::from_sjis(ManPlacementText(kManPlaceTextMode2)));
  shot(&ja, "lnk_placement_ja.png");
  // The interface language is set outside the fixture, so it is put back for the tests that
  // follow. The checks before it are EXPECTs, which do not leave the test early.
  ui::set_language(ui::Language::kEnglish);
}

// The page's option text follows the category's steps: the page around
// the widget shows itself again after each.
class CountingPageView : public manager::qt::ManToolPageView {
 public:
  using ManToolPageView::ManToolPageView;
  // Only counts and does not call the base, so the number is that of the requests to show the
  // page.
  void push() override { ++pushes; }
  int pushes = 0;
};

TEST_F(PlacementViewTest, EveryStepShowsThePageAroundAgain) {
  CountingPageView around(page, nullptr);
  // The parent owns the inner view and deletes it, so it needs no owner here.
  auto* inner = new manager::qt::ManLnkPlacementView(placement, &around);
  raise(&around);
  ASSERT_TRUE(ui::qt::select_control(inner, pl::kAuto, 1));
  // One push for one step: building and showing the widgets did not count as steps.
  EXPECT_EQ(around.pushes, 1);
  EXPECT_EQ(page.texts, 1) << "the page rendered its option text";
  // A check box takes another path into the model than the drop-down list, and must reach the page
  // around as well.
  qobject_cast<QCheckBox*>(inner->control(pl::kWarnRora))->click();
  EXPECT_EQ(around.pushes, 2);
}

}  // namespace
