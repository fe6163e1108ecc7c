// The general and MCU pages offscreen inside the sheet's view, worked by
// control the way a person works them: the exclusion box's three states,
// a field left empty, the MCU page's lists and its bus controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <climits>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/project_settings/pages/general_page.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

namespace {

namespace gen = man_gen_page_ids;
namespace mcu = man_mcu_page_ids;

// Drives the general and MCU pages through their Qt controls and checks both the widgets and the
// work records behind them. SetUp fills the records, hands them to the pages and opens the sheet
// with its view attached. A test then changes a record or a level, refreshes the page and pushes
// it into the widgets before it looks anything up. Edits travel the other way, from widget to page
// to record, while the recording owner notes the applied page codes and whether Apply was enabled.
class PageViewTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    std::string line = "CHIPB,RQN16L";
    // Appends fields 2 to 47, so the row has 48 with the two names in front. Unused fields stay
    // empty but keep their commas, as the filled ones (14, 15, 16, 18, 37 and 38) are placed by
    // their index.
    for (int n = 2; n < 48; ++n)
      line += "," + std::string(n == 14 ? "0xFF" : n == 15 ? "0x01" : n == 16 ? "0x03" : n == 18 ? "0x00:0x01:0xFF"
                                : n == 37 ? "1" : n == 38 ? "0x7FD" : "");
    file = write("cpu/chips.csv", "513,14\n" + line + "\n");
    CManConfigData::ReadChipRow(record, file, "CHIPB");
    mcu_work.chip_kind = "RQN16L";
    mcu_work.target_mcu = "CHIPB";
    mcu_work.cpu_info_file = file;
    // One entry in each list: the records and configs are given as a pair, and the record is
    // passed by address, so it has to outlive the page's use of it.
    mcu_work.cpu_info_records = {&record};
    mcu_work.cpu_info_configs = {nullptr};
    gen_work.project_name = "prog";
    gen_work.project_type = kPrjTypeAbsolute;
    gen_work.target_name = "prog.abs";
    gen_work.target_folder = gen_work.object_folder = gen_work.list_folder = "out";
    gen_work.exclusion_allowed = 1;
    // The mixed flag is what puts the exclusion box into its third state in the first test.
    gen_work.build_inclusion = kManMixedFlag;
    gen_page.SetRecord(&gen_work);
    mcu_page.SetRecord(&mcu_work);
    sheet.SetOwner(&owner);
    view = std::make_unique<manager::qt::ManToolSheetView>(sheet, nullptr);
    sheet.Open();
    view->sync();
    view->resize(600, 500);
    view->show();
  }
  void TearDown() override {
    // The view goes first, while the sheet, the pages and the chip record it was built over still
    // exist.
    view.reset();
    record.DeleteAll();
    ManagerTest::TearDown();
  }
  void shot(const char* name) {
    const QString dir = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    view->grab().save(dir + "/" + name);
  }

  std::string file;
  ManChipList record;
  CGenOptionWork gen_work;
  CMcuOptionWork mcu_work;
  CManGuiTolOptGen gen_page;
  IdleMcuServices services;
  // Members are built in declaration order, so the services stand before the page that takes them
  // and both pages before the sheet that points at them.
  CManGuiTolOptMcuSeries mcu_page{services};
  PagesSheet sheet{{&gen_page, &mcu_page}};
  RecordingOwner owner;
  ui::TestAnswers answers;
  std::unique_ptr<manager::qt::ManToolSheetView> view;
};

TEST_F(PageViewTest, TheExclusionBoxStartsMixedAndClicksOnlyTurnItOnAndOff) {
  gen_page.Refresh(kManLevelMembers);
  view->page_view(&gen_page)->push();
  auto* box = qobject_cast<QCheckBox*>(ui::qt::find_control(view.get(), gen::kExclude));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(ui::qt::find_control(view.get(), gen::kTarget)->isEnabled());
  // A plain tristate QCheckBox would go from partly checked to checked and come back to mixed
  // later. Here the first click gives unchecked, and the mixed state never returns. Checked means
  // excluded, so the inclusion runs 1, 0, 1, 0.
  const Qt::CheckState after[] = {Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Checked};
  const int inclusion[] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    box->click();
    EXPECT_EQ(box->checkState(), after[i]) << i;
    EXPECT_EQ(gen_work.build_inclusion, inclusion[i]) << i;
  }
  EXPECT_EQ(owner.applied.size(), 4u);
}

TEST_F(PageViewTest, AFieldTypedEmptyAndLeftGetsItsMessageButNotTowardsCancel) {
  gen_page.Refresh(kManLevelOneProject);
  view->page_view(&gen_page)->push();
  auto* target = qobject_cast<QLineEdit*>(ui::qt::find_control(view.get(), gen::kTarget));
  auto* folder = qobject_cast<QLineEdit*>(ui::qt::find_control(view.get(), gen::kTargetDir));
  shot("settings-general-page.png");
  view->activateWindow();
  target->setFocus();
  ASSERT_TRUE(ui::qt::set_control_text(view.get(), gen::kTarget, QString()));
  EXPECT_EQ(gen_work.target_name, "");
  EXPECT_TRUE(owner.apply_enabled);
  // Emptying the field has already stored the empty name and enabled Apply; the message waits
  // until the focus leaves the field. Nothing has been applied by then.
  folder->setFocus();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4220W"});
  EXPECT_EQ(gen_page.error_control, gen::kTarget);
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(PageViewTest, ALongStoredFolderIsShownWholeWhileTypingStopsAtTheLimit) {
  gen_work.object_folder = std::string(PATH_MAX + 20, 'o');
  gen_page.Refresh(kManLevelOneProject);
  view->page_view(&gen_page)->push();
  auto* object = qobject_cast<QLineEdit*>(ui::qt::find_control(view.get(), gen::kObjDir));
  auto* list = qobject_cast<QLineEdit*>(ui::qt::find_control(view.get(), gen::kListDir));
  // QLineEdit cuts text to its maximum length, so this field needs a larger limit than its
  // neighbour. With a PATH_MAX of 4096 it shows 4116 characters, while the list folder stops at
  // 4095.
  EXPECT_EQ(object->text().size(), PATH_MAX + 20);
  EXPECT_EQ(list->maxLength(), PATH_MAX - 1);
  EXPECT_EQ(gen_work.object_folder.size(), static_cast<size_t>(PATH_MAX + 20));
}

TEST_F(PageViewTest, TheMcuPageShowsTheChipsListsAndItsBusControls) {
  // Page 1 is the MCU page, second in the sheet's list; the sync lets the view follow the switch
  // before its controls are looked up.
  ASSERT_TRUE(sheet.SetActivePage(1));
  view->sync();
  QWidget* page = view->page_view(&mcu_page);
  ASSERT_NE(page, nullptr);
  auto* chips = qobject_cast<QComboBox*>(ui::qt::find_control(page, mcu::kChip));
  auto* mcus = qobject_cast<QComboBox*>(ui::qt::find_control(page, mcu::kMcu));
  auto* modes = qobject_cast<QComboBox*>(ui::qt::find_control(page, mcu::kBusMode));
  auto* widths = qobject_cast<QComboBox*>(ui::qt::find_control(page, mcu::kBusWidth));
  EXPECT_EQ(chips->currentText(), "RQN16L");
  EXPECT_EQ(mcus->currentText(), "CHIPB");
  ASSERT_EQ(modes->count(), 3);
  EXPECT_FALSE(modes->isHidden());
  EXPECT_TRUE(widths->isHidden());  // the record's mode is none
  EXPECT_FALSE(ui::qt::find_control(page, mcu::kExecBehaviour)->isHidden());

  ASSERT_TRUE(ui::qt::select_control(page, mcu::kBusMode, 2));
  // The list position is not the stored value: entry 2 stores mode 3.
  EXPECT_EQ(mcu_work.bus_mode, 3);
  EXPECT_FALSE(widths->isHidden());
  EXPECT_EQ(widths->count(), 2);
  ASSERT_TRUE(ui::qt::select_control(page, mcu::kBusWidth, 1));
  EXPECT_EQ(mcu_work.bus_width, 1);
  shot("settings-mcu-page.png");
  ASSERT_TRUE(ui::qt::select_control(page, mcu::kBusMode, 0));
  EXPECT_TRUE(widths->isHidden());
  // Going back to the first mode hides the width list and also resets the width from 1 to 0, so no
  // stale width stays in the record.
  EXPECT_EQ(mcu_work.bus_width, 0);
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageMcu, kManPageMcu, kManPageMcu}));
}

}  // namespace
