// The CPU-information pages on the desktop, offscreen, over two projects
// of the example chip with the family of the core that has every page:
// each page's fields, what a refusal does to the focus, the vector list
// with the ICR dialog, the size choice of the instruction RAM, and a
// range left behind on a tab change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/property_sheet_view.h"
#include "ide/manager/setup/chip/info/info_pages.h"
#include "ide/manager/setup/chip/info/tests/info_fixture.h"
#include "ide/manager/setup/qt/chip/chip_views.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace chip_info {
namespace {

using ui::qt::PropertySheetView;

// Runs CPU-information sheets through RunChipSheet while a registered answer plays the user. Each
// test names its page by type and gives a check that works the widgets, then presses the button
// that closes the sheet; afterwards the test reads the projects' items to see what was written.
class InfoViews : public ChipInfoProjects {
 protected:
  void TearDown() override {
    // The test of both languages ends in Japanese, and the language outlives a sheet, so it is put
    // back for the next test.
    ui::set_language(ui::Language::kEnglish);
    ChipInfoProjects::TearDown();
  }

  // Runs the sheet opened on the page of type Page; check works the
  // shown sheet and answers the button that closed it.
  template <class Page>
  int run(const std::function<int(PropertySheetView&, const ui::ModalUnderTest&)>& check) {
    // A fresh sheet is made for each run, so edits left in one run's pages cannot reach the next.
    CSetupChipInfoSheet sheet(kChipInfoSheetCaption, &projects, nullptr, 0);
    Page* page = sheet.find_page<Page>();
    EXPECT_NE(page, nullptr);
    EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageIndex(page)));
    // The answer has to be registered before RunChipSheet, which does not return until the sheet
    // is closed.
    answers.modal(sheet.id(), [&](const ui::ModalUnderTest& d) {
      return check(*static_cast<PropertySheetView*>(d.widget), d);
    });
    return chip_qt::RunChipSheet(sheet, nullptr);
  }

  // The untyped form serves controls whose class does not matter, such as labels. The typed one
  // gives null when the control is missing or of another class.
  static QWidget* at(QWidget& v, int id) { return ui::qt::find_control(&v, id); }
  template <class W>
  static W* at(QWidget& v, int id) {
    return qobject_cast<W*>(ui::qt::find_control(&v, id));
  }
  // The focus is in the edit with all its text selected.
  static void expect_focus_on(PropertySheetView& v, int id) {
    auto* e = at<QLineEdit>(v, id);
    // ASSERT_NE leaves only this helper, not the calling test, and needs a function that returns
    // void.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(v.focusWidget(), e);
    EXPECT_EQ(e->selectedText(), e->text());
    // In an empty edit the selected text and the whole text are equal anyway, so the comparison
    // above proves a selection only together with this check.
    EXPECT_FALSE(e->text().isEmpty());
  }

  ui::TestAnswers answers;
};

// The end is tried on both sides of the limit: 180 is refused and 17F, one less, is taken. Both
// are typed without a prefix and read as hexadecimal, as the stored 0x00017F shows.
TEST_F(InfoViews, TheIoPageRefusesAnEndAboveTheLimitWithTheFocusOnIt) {
  const int closed = run<CSetupChipIOPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
    EXPECT_EQ(v.tabs()->tabText(v.tabs()->currentIndex()), QStringLiteral("Internal I/O area"));
    auto* start = at<QLineEdit>(v, kIoStart);
    EXPECT_TRUE(start->isReadOnly());
    EXPECT_EQ(start->text(), QStringLiteral("H'000000"));
    EXPECT_EQ(at<QLineEdit>(v, kIoEnd)->text(), QStringLiteral("H'0000FF"));
    EXPECT_TRUE(ui::qt::set_control_text(&v, kIoEnd, "180"));
    // A refused OK returns false and leaves the sheet open, so the same view can be corrected and
    // pressed again.
    EXPECT_FALSE(d.press(ui::kSheetOkId));
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4420W"});
    expect_focus_on(v, kIoEnd);
    EXPECT_TRUE(ui::qt::set_control_text(&v, kIoEnd, "17F"));
    EXPECT_TRUE(d.press(ui::kSheetOkId));
    return ui::kSheetOkId;
  });
  EXPECT_EQ(closed, ui::kSheetOkId);
  // The sheet works on both projects at once, so each must hold the new end.
  for (CManConfig* c : projects) EXPECT_EQ(get(kChipItemIoArea, c), "0x000000:0x00017F");
}

// A range typed wrong and left behind by a click on another tab keeps
// the page, with the message and the focus on the end.
TEST_F(InfoViews, LeavingTheRamPageWithABadRangeKeepsIt) {
  // The start is H'000100, so an end of FF lies one below it and makes the range wrong.
  run<CSetupChipInramPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
    EXPECT_EQ(at<QLineEdit>(v, kInramStart)->text(), QStringLiteral("H'000100"));
    EXPECT_TRUE(ui::qt::set_control_text(&v, kInramEnd, "FF"));
    const int ram = v.tabs()->currentIndex();
    // The tab change itself is refused: select_control reports false and the index stays where it
    // was.
    EXPECT_FALSE(ui::qt::select_control(&v, ui::kSheetTabId, ram + 1));
    EXPECT_EQ(v.tabs()->currentIndex(), ram);
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4421W"});
    expect_focus_on(v, kInramEnd);
    EXPECT_TRUE(d.press(ui::kSheetCancelId));
    return ui::kSheetCancelId;
  });
  // After Cancel the last pair still has the end 0x0004FF, so the FF typed above was not written.
  EXPECT_EQ(get(kChipItemRamAreas, projects[0]), "0x000000:0x000000:0x000000:0x000000:0x000100:0x0004FF");
}

// Follows one vector from selection through the dialog to the stored item. Row 0 is vector 11, so
// row 1, the one changed here, is vector 12.
TEST_F(InfoViews, TheVectorListOpensTheIcrDialogOnADoubleClick) {
  run<CSetupChipIrqPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
    auto* list = at<QTreeWidget>(v, kIrqList);
    auto* change = at<QPushButton>(v, kIrqChange);
    EXPECT_EQ(list->topLevelItemCount(), 32);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Vector"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("ICR"));
    EXPECT_EQ(list->header()->sectionSize(0), 80);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Vector11"));
    EXPECT_EQ(list->topLevelItem(31)->text(1), QStringLiteral("Icr31"));
    EXPECT_FALSE(change->isEnabled());
    // Selecting a row runs the page's step, and that step is what enables Change.
    EXPECT_TRUE(ui::qt::select_control(&v, kIrqList, 1));
    EXPECT_TRUE(change->isEnabled());
    v.show();
    v.grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/chip-info-irq.png"));
    // The dialog opens inside the double click's handler and waits there, so its answer must be
    // registered first.
    answers.modal(setup_wizard::kIcrDialogId, [](const ui::ModalUnderTest& icr) {
      auto* combo = qobject_cast<QComboBox*>(ui::qt::find_control(static_cast<QWidget*>(icr.widget),
                                                                   setup_wizard::kIcrCombo));
      // None takes index 0 and Icr0 index 1, which puts Icr1 at 2.
      EXPECT_EQ(combo->currentIndex(), 2) << "Icr1, the vector's own";
      combo->setCurrentIndex(0);  // None
      EXPECT_TRUE(icr.press(ui::kOk));
      return ui::kOk;
    });
    // The connection is direct, so by the time emit returns the dialog has closed and the list has
    // been filled again.
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("None"));
    EXPECT_FALSE(change->isEnabled()) << "the list is filled again without a selection";
    EXPECT_TRUE(d.press(ui::kSheetOkId));
    return ui::kSheetOkId;
  });
  // The item holds pairs of vector and level. The first 15 characters cover three of them: vector
  // 12 now has -1 for None, while 11 and 13 keep 0 and 2.
  EXPECT_EQ(get(kChipItemInterruptLevels, projects[1]).substr(0, 15), "11:0:12:-1:13:2");
}

// Goes from no instruction RAM to a chosen size. The start fields open only with a size, and the
// page works out each end from start and size.
TEST_F(InfoViews, TheSizeChoiceEnablesTheStartsAndAWrongStartIsNamed) {
  run<CSetupChipExeRamPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
    auto* size = at<QComboBox>(v, kSizeCombo);
    auto* read = at<QLineEdit>(v, kReadStart);
    EXPECT_EQ(size->count(), 8);
    EXPECT_EQ(size->currentText(), QStringLiteral("None"));
    EXPECT_FALSE(read->isEnabled());
    EXPECT_FALSE(at(v, kWriteStartLabel)->isEnabled());
    // Entry 5 stands for 0x1000 bytes, as the ranges stored at the end show.
    EXPECT_TRUE(ui::qt::select_control(&v, kSizeCombo, 5));
    EXPECT_TRUE(read->isEnabled());
    v.show();
    v.grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/chip-info-exeram.png"));
    EXPECT_TRUE(at(v, kWriteStart)->isEnabled());
    EXPECT_TRUE(ui::qt::set_control_text(&v, kReadStart, "xyz"));
    // Text that is no number is refused at OK, with the focus on the field that holds it.
    EXPECT_FALSE(d.press(ui::kSheetOkId));
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4623W"});
    expect_focus_on(v, kReadStart);
    EXPECT_TRUE(ui::qt::set_control_text(&v, kReadStart, "8000"));
    EXPECT_TRUE(d.press(ui::kSheetOkId));
    return ui::kSheetOkId;
  });
  // Start 0x8000 plus 0x1000 minus 1 gives the end 0x8FFF. The write start was left at 0, so its
  // range ends at 0x0FFF, and the third pair is the RAM area, untouched.
  EXPECT_EQ(get(kChipItemRamAreas, projects[1]), "0x008000:0x008FFF:0x000000:0x000FFF:0x000100:0x0004FF");
}

// Visits three pages in one run and writes them all with a single OK. The first page refuses 43
// without a message box, so only the focus shows the user what is wrong.
TEST_F(InfoViews, TheDelayedVectorIsRefusedQuietlyAndTheRadiosAreTaken) {
  run<CSetupChipDelayPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
    EXPECT_EQ(at<QLineEdit>(v, kDelayEdit)->text(), QStringLiteral("D'42"));
    EXPECT_TRUE(ui::qt::set_control_text(&v, kDelayEdit, "43"));
    EXPECT_FALSE(d.press(ui::kSheetOkId));
    EXPECT_TRUE(host.boxes.empty());
    expect_focus_on(v, kDelayEdit);
    EXPECT_TRUE(ui::qt::set_control_text(&v, kDelayEdit, "30"));
    const int iios = v.tabs()->currentIndex() + 2;  // past the standby control register
    // Changing the tab also leaves the delay page, which works now because 30 has replaced the
    // refused 43.
    EXPECT_TRUE(ui::qt::select_control(&v, ui::kSheetTabId, iios));
    EXPECT_TRUE(at<QRadioButton>(v, kIiosExtended)->isChecked()) << "the item is missing";
    EXPECT_TRUE(ui::qt::check_control(&v, kIiosNormal, true));
    EXPECT_TRUE(ui::qt::select_control(&v, ui::kSheetTabId, iios + 1));
    EXPECT_TRUE(at<QRadioButton>(v, kNativeEnable)->isChecked());
    EXPECT_TRUE(ui::qt::check_control(&v, kNativeDisable, true));
    EXPECT_TRUE(d.press(ui::kSheetOkId));
    return ui::kSheetOkId;
  });
  // Both projects get all three values. Normal and Disable are each stored as 0.
  for (CManConfig* c : projects) {
    EXPECT_EQ(get(kChipItemDelayVector, c), "30");
    EXPECT_EQ(get(kChipItemIoService, c), "0");
    EXPECT_EQ(get(kChipItemNativeCheck, c), "0");
  }
}

// The RAM page as the user sees it, in both languages (the shots are
// looked at, not compared).
TEST_F(InfoViews, TheRamPageInBothLanguages) {
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    // The language is set before run makes the sheet, so captions and labels are created in it.
    ui::set_language(lang);
    run<CSetupChipInramPage>([&](PropertySheetView& v, const ui::ModalUnderTest& d) {
      v.show();
      const bool ja = lang == ui::Language::kJapanese;
      v.grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/chip-info-ram%1.png").arg(ja ? "-ja" : ""));
      // Cancel closes the sheet, as this test is only after the picture.
      EXPECT_TRUE(d.press(ui::kSheetCancelId));
      return ui::kSheetCancelId;
    });
  }
}

}  // namespace
}  // namespace chip_info
