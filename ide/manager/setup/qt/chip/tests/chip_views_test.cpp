// The chip sheets' views offscreen: each execution page's controls show
// the page model, typing and buttons run its steps, a refusal puts the
// focus on the field it names, and leaving a typed range asks first.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/setup/chip/exec_pages.h"
#include "ide/manager/setup/chip/tests/chip_fixture.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/setup/qt/chip/chip_views.h"

namespace {

namespace ids = chip_ids;

// Keeps one execution sheet open without a modal loop, so a test body can type, click and look at
// the widgets between steps. Tests set the chip first where it matters, then call open, then go to
// a page and work on it.
class ChipViews : public ChipSheetTest {
 protected:
  void open() {
    sheet = std::make_unique<CSetupChipExecSheet>(kChipExecSheetCaption, &projects, nullptr, 0);
    view = std::make_unique<ui::qt::PropertySheetView>(
        *sheet,
        [this](int index, QWidget* holder) {
          // The reference cast throws on a page that is no chip page, so a wrong page stops the
          // test here.
          return chip_qt::MakeChipPageView(dynamic_cast<CSetupChipPage&>(sheet->GetPage(index)), holder);
        },
        nullptr);
    ASSERT_TRUE(view->open_modeless());
  }
  void TearDown() override {
    // The view refers to the sheet and its pages, so it has to go first.
    view.reset();
    sheet.reset();
    ChipSheetTest::TearDown();
  }
  template <class W>
  W* at(int id) {
    return qobject_cast<W*>(ui::qt::find_control(view.get(), id));
  }
  void go(int template_id) {
    // The tab is changed through the widget, so the page being left has its say as it would with a
    // user. A caller who needs to know whether the change was accepted must check the current tab.
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      if (sheet->GetPage(i).template_id() == template_id) {
        view->tabs()->setCurrentIndex(i);
        return;
      }
    ADD_FAILURE() << template_id;
  }
  void type(int id, const QString& text) {
    auto* e = at<QLineEdit>(id);
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    // With all text selected, the first key replaces the old content. Real key events are needed
    // because textEdited does not fire for setText.
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  std::unique_ptr<CSetupChipExecSheet> sheet;
  std::unique_ptr<ui::qt::PropertySheetView> view;
};

// Narrowing the data width to 8 leaves the I/O width no other choice: it shows 8 and is locked.
TEST_F(ChipViews, BusWidthCombosFollowTheEightRules) {
  chip(projects[0], "KQ51462H");
  open();
  auto* data = at<QComboBox>(ids::kData);
  auto* io = at<QComboBox>(ids::kIo);
  ASSERT_NE(data, nullptr);
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(data->count(), 2);
  EXPECT_EQ(data->currentText(), QStringLiteral("16"));
  EXPECT_TRUE(io->isEnabled());
  data->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, the signal the view listens to, so it is sent by
  // hand. The index comes first because the step reads it from the combo box.
  emit data->activated(1);
  EXPECT_EQ(io->currentText(), QStringLiteral("8"));
  EXPECT_FALSE(io->isEnabled());
  EXPECT_FALSE(at<QComboBox>(ids::kLow)->isEnabled());
  EXPECT_FALSE(at<QPushButton>(ids::kBusType)->isHidden());
}

// Takes the access-area page through a good range, two refused ones, a typed range that is
// discarded, and a deletion. The list must hold one entry until the deletion.
TEST_F(ChipViews, AccessAreasAddRefuseWithFocusAndDelete) {
  open();
  go(ids::kOutBusPage);
  auto* list = at<QListWidget>(ids::kAreas);
  auto* add = at<QPushButton>(ids::kAdd);
  auto* del = at<QPushButton>(ids::kDelete);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(del->isEnabled());
  // The OK button is looked up by its object name and kept, to compare its default look with that
  // of Add.
  auto* ok = view->findChild<QPushButton*>(QStringLiteral("c1"));
  ASSERT_NE(ok, nullptr);
  type(ids::kStart, "1000");
  // A range being typed: Enter adds it, and Add is drawn as the default.
  EXPECT_TRUE(add->isDefault());
  EXPECT_FALSE(ok->isDefault());
  type(ids::kEnd, "1FFF");
  QTest::mouseClick(add, Qt::LeftButton);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("0x00001000..0x00001FFF"));
  EXPECT_TRUE(list->item(0)->isSelected());
  EXPECT_TRUE(del->isEnabled());

  // 3000 to 2000 runs backwards. The message is the one for a wrong range, but the focus goes to
  // the start.
  type(ids::kStart, "3000");
  type(ids::kEnd, "2000");
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4421W"});
  EXPECT_EQ(view->focusWidget(), at<QLineEdit>(ids::kStart)) << "the start is the cause";
  // Clearing the recorded boxes lets the next comparison see only the next message.
  host.clear();
  type(ids::kStart, "1000");
  // Here the start is fine and 0x1000000 is too large, so the message differs and the focus goes
  // to the end.
  type(ids::kEnd, "1000000");
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4420W"});
  EXPECT_EQ(view->focusWidget(), at<QLineEdit>(ids::kEnd));
  EXPECT_TRUE(at<QLineEdit>(ids::kEnd)->hasSelectedText());
  EXPECT_EQ(list->count(), 1);

  // A typed range left behind: No on the question discards it.
  type(ids::kStart, "5000");
  host.clear();
  // The question comes up during the tab change, so the answer is queued before it.
  host.answer(kManAnswerNo);
  view->tabs()->setCurrentIndex(sheet->GetPageIndex(sheet->find_page<CSetupChipRamTrapPage>()));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(view->tabs()->currentIndex(), sheet->GetPageIndex(sheet->find_page<CSetupChipRamTrapPage>()));
  go(ids::kOutBusPage);
  EXPECT_EQ(list->count(), 1);
  EXPECT_TRUE(ok->isDefault()) << "OK has its look back";
  EXPECT_FALSE(add->isDefault());

  // Selecting by code still emits itemSelectionChanged. The step it runs enables Delete, without
  // which the click below would do nothing.
  list->item(0)->setSelected(true);
  QTest::mouseClick(del, Qt::LeftButton);
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(del->isEnabled());
  EXPECT_TRUE(add->isEnabled());
}

TEST_F(ChipViews, TheMaskRefusalKeepsTheSheetWithTheFocusInTheEdit) {
  chip(projects[0], "KQ51462H");
  open();
  go(ids::kMaskPage);
  // 0x100 is one above the largest mask of this chip, and the message must name that limit, 0xFF.
  type(ids::kMask, "0x100");
  EXPECT_FALSE(view->press(ui::kSheetOkId));
  ASSERT_EQ(host.box_texts().size(), 1u);
  EXPECT_NE(host.box_texts()[0].find("0xFF"), std::string::npos);
  EXPECT_EQ(view->focusWidget(), at<QLineEdit>(ids::kMask));
  type(ids::kMask, "0x7F");
  // With a valid mask in the edit, the page can be left and the second setting made before OK.
  go(ids::kRamTrapPage);
  at<QRadioButton>(ids::kTrapEnable)->click();
  EXPECT_TRUE(at<QRadioButton>(ids::kTrapEnable)->isChecked());
  EXPECT_TRUE(view->press(ui::kSheetOkId));
  // The chip was set on the first project, but the second one is read, to show that OK writes to
  // every project of the sheet.
  EXPECT_EQ(ManChipGetWriteMask(projects[1]), 0x7Fu);
  EXPECT_EQ(ManChipGetField(kChipFieldRamTrap, projects[1]), 1);
}

// Uses RunChipSheet, unlike the tests above, so the view is made and run as in the program.
TEST_F(ChipViews, TheSheetShownThroughTheRunnerWithItsButtonsInPlace) {
  chip(projects[0], "KQ51462H");
  for (const ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::set_language(lang);
    CSetupChipExecSheet s(kChipExecSheetCaption, &projects, nullptr, 0);
    // The answers are made anew for each language and registered before the sheet runs.
    ui::TestAnswers answers;
    answers.modal(kChipExecSheetCaption, [&](const ui::ModalUnderTest& d) {
      auto* w = static_cast<ui::qt::PropertySheetView*>(d.widget);
      // The chip sheets hide Help and Apply. The buttons still exist, so they are found and then
      // tested for being hidden.
      EXPECT_TRUE(ui::qt::find_control(w, ui::kSheetHelpId)->isHidden());
      EXPECT_TRUE(ui::qt::find_control(w, ui::kSheetApplyId)->isHidden());
      EXPECT_EQ(w->tabs()->count(), 5);
      w->show();
      w->grab().save(lang == ui::Language::kJapanese ? QStringLiteral(M513_SCREENSHOT_DIR "/chip-exec-view-sjis.png")
                                                     : QStringLiteral(M513_SCREENSHOT_DIR "/chip-exec-view.png"));
      return ui::kCancel;
    });
    // The id the answer returns comes back through the runner as the result.
    EXPECT_EQ(chip_qt::RunChipSheet(s, nullptr), ui::kCancel);
  }
  // The loop ends in Japanese, so English is set again for the tests that follow.
  ui::set_language(ui::Language::kEnglish);
}

}  // namespace
