// The chip sheets as the settings dialog runs them: the MCU page's two
// buttons over the dialog's working copies of two projects, the sheets
// answered through the host, the dialog's commit, the project file the
// model writes and the manager's exports the debugger reads.
#include <gtest/gtest.h>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/setup/chip/exec_pages.h"
#include "ide/manager/setup/chip/info/info_pages.h"
#include "ide/manager/setup/chip_items.h"
#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/store/project_file.h"

extern "C" {
// Declared by hand with C linkage, so the linker matches these by name alone; a changed parameter
// list would not be noticed here and must be carried over.
int UviManDLLGetChipInfo(int, char*);
int UviManDLLGetCPURunInfo(int, char*);
int UviManDLLGetChipItem(int, const char*, char*);
int UviManDLLGetCPURunItem(int, const char*, char*);
}

namespace {

namespace ids = chip_ids;

// Only the Debug configurations of the two projects are selected for the dialog. The Release ones
// stay outside it, and the tests use alpha's to show that a commit leaves unselected
// configurations alone.
class ChipSuite : public PrjSetTest {
 protected:
  void SetUp() override {
    PrjSetTest::SetUp();
    ManSetIceDefinitionFile(std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def");
    build();
    select({leaf(alpha), leaf(beta)}, {"Debug"});
    // The page needs the working records before the sheet opens and shows it, and the owner has to
    // be set by then to be told of changes.
    page.BindRecords(work.Records());
    sheet.SetOwner(&owner);
    sheet.Open();
    // Every sheet is shown: the host hands it to the view, here the test's.
    host.answer_modal([](const ManModalRequest& r) { return r.show ? r.show() : kManAnswerCancel; });
  }
  void TearDown() override {
    // The view is set through a free function and would outlive the test, so the next one would
    // otherwise start with this one's edits.
    ManSetChipSheetShow(nullptr);
    ManSetIceDefinitionFile({});
    PrjSetTest::TearDown();
  }
  CManGuiTolOptMcuSeries page;
  // Holds a pointer to the page, so the page is declared first and is destroyed after the sheet.
  PagesSheet sheet{{&page}};
  WorkOwner owner{work};
};

TEST_F(ChipSuite, TheExecutionSheetsOkReachesBothProjectFilesAndTheExports) {
  // Two projects with one selected configuration each give two working copies.
  ASSERT_EQ(page.work()->cpu_info_configs.size(), 2u);
  // Runs inside the page's button handler. It returns a value, so it uses EXPECT checks, as the
  // ASSERT macros need a function that returns nothing.
  ManSetChipSheetShow([](CSetupChipSheet& s) {
    EXPECT_TRUE(s.Open());
    auto* out = s.find_page<CSetupChipOutBusPage>();
    EXPECT_TRUE(s.SetActivePage(s.GetPageIndex(out)));
    // Taken as hexadecimal without a prefix: 1000 to 1FFF ends up as 0x001000:0x001FFF in the
    // project file.
    out->controls.text[ids::kStart] = "1000";
    out->controls.text[ids::kEnd] = "1FFF";
    // The two edits count only once Add has taken them over as an area.
    EXPECT_TRUE(out->Add());
    auto* trap = s.find_page<CSetupChipRamTrapPage>();
    EXPECT_TRUE(s.SetActivePage(s.GetPageIndex(trap)));
    trap->radios[ids::kTrapEnable] = ids::kTrapEnable;
    return s.PressOk() == ui::PropertySheet::Result::kOk ? ui::kSheetOkId : ui::kSheetCancelId;
  });
  page.OnExecBehaviour();
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageMcu}) << "marked changed and handed to the dialog";
  // Up to here the sheet's OK has changed only the dialog's working copies; the commit carries
  // them into the projects, which are then saved.
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();

  for (CManProject* p : {alpha, beta}) {
    ASSERT_EQ(ManSaveProjectFile(*p, 1), 1);
    const std::string text = read(p->GetFullPath());
    // One run of text proves three items: the area with six digits, the same area with eight
    // digits as the exports return it, and the RAM trap switch as 1.
    EXPECT_NE(text.find("0x001000:0x001FFF,0x00001000..0x00001FFF,1"), std::string::npos) << p->GetName();
  }
  EXPECT_EQ(ManGetCpuRunText(alpha_release, 0).find("0x00001000"), std::string::npos)
      << "a configuration the dialog did not edit";

  // The exports take no project and answer for the active one. Choosing the second project shows
  // that OK reached more than the first.
  w->SetActiveProject(beta);
  char buffer[2049] = "";
  EXPECT_EQ(UviManDLLGetCPURunInfo(kChipFieldBusAreaText, buffer), 1);
  EXPECT_STREQ(buffer, "0x00001000..0x00001FFF");
  EXPECT_EQ(UviManDLLGetCPURunInfo(kChipFieldRamTrap, buffer), 1);
  EXPECT_STREQ(buffer, "1");
  // Asked by the chip's name, the project's own chip answers the same.
  EXPECT_EQ(UviManDLLGetCPURunItem(kChipFieldBusAreaText, "kq51242", buffer), 1);
  // The name was passed in lower case, so the lookup does not depend on case.
  EXPECT_STREQ(buffer, "0x00001000..0x00001FFF");
}

TEST_F(ChipSuite, TheInformationSheetsOkReachesTheProjectFilesAndTheExports) {
  ManSetChipSheetShow([](CSetupChipSheet& s) {
    EXPECT_TRUE(s.Open());
    EXPECT_EQ(s.GetPageCount(), 6) << "KQ51242: core class 3";
    auto* irq = s.find_page<chip_info::CSetupChipIrqPage>();
    EXPECT_TRUE(s.SetActivePage(s.GetPageIndex(irq)));
    EXPECT_EQ(irq->table.size(), 32u);
    // Index 0 is vector 11, so this is stored as the pair 11:5. The entries not touched keep their
    // own index, which gives 12:1 and 13:2 after it.
    irq->table[0] = 5;
    auto* stbyc = s.find_page<chip_info::CSetupChipStbycPage>();
    EXPECT_TRUE(s.SetActivePage(s.GetPageIndex(stbyc)));
    stbyc->controls.text[chip_info::kStbycEdit] = "0x1234";
    return s.PressOk() == ui::PropertySheet::Result::kOk ? ui::kSheetOkId : ui::kSheetCancelId;
  });
  page.OnCpuInfo();
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageMcu});
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  work.Release();
  for (CManProject* p : {alpha, beta}) {
    ASSERT_EQ(ManSaveProjectFile(*p, 1), 1);
    const std::string text = read(p->GetFullPath());
    EXPECT_NE(text.find("11:5:12:1:13:2"), std::string::npos) << p->GetName();
    EXPECT_NE(text.find("0x001234"), std::string::npos) << p->GetName();
  }
  std::string stored;
  EXPECT_EQ(ManGetChipInfoItem(kChipItemStbyc, stored, alpha_release), 1);
  EXPECT_EQ(stored, "0x0000A0") << "a configuration the dialog did not edit";

  w->SetActiveProject(alpha);
  char buffer[2049] = "";
  // The export returns the stored form, filled up to six digits, not the 0x1234 typed into the
  // field.
  EXPECT_EQ(UviManDLLGetChipInfo(kChipItemStbyc, buffer), 1);
  EXPECT_STREQ(buffer, "0x001234");
  EXPECT_EQ(UviManDLLGetChipInfo(kChipItemInterruptLevels, buffer), 1);
  EXPECT_EQ(std::string(buffer).substr(0, 8), "11:5:12:");
  EXPECT_GT(UviManDLLGetChipItem(kChipItemStbyc, "KQ51242", buffer), 0);
  EXPECT_STREQ(buffer, "0x001234");
  EXPECT_TRUE(host.box_codes().empty()) << "nothing about the CPU information";
}

TEST_F(ChipSuite, CancelWritesNothing) {
  const std::string before = ManGetCpuRunText(beta_debug, 1);
  // One view serves both sheets. find_page gives null for a page the sheet does not have, so each
  // run edits just the page that belongs to it.
  ManSetChipSheetShow([](CSetupChipSheet& s) {
    EXPECT_TRUE(s.Open());
    // The execution sheet's switch, the information sheet's address.
    if (auto* trap = s.find_page<CSetupChipRamTrapPage>(); trap && s.SetActivePage(s.GetPageIndex(trap)))
      trap->radios[ids::kTrapEnable] = ids::kTrapEnable;
    if (auto* stbyc = s.find_page<chip_info::CSetupChipStbycPage>(); stbyc && s.SetActivePage(s.GetPageIndex(stbyc)))
      stbyc->controls.text[chip_info::kStbycEdit] = "0x1234";
    s.PressCancel();
    return ui::kSheetCancelId;
  });
  page.OnExecBehaviour();
  EXPECT_EQ(ManGetCpuRunText(beta_debug, 1), before);
  page.OnCpuInfo();
  EXPECT_EQ(ManChipGetStbycAddress(beta_debug), 0xA0u);
  // After Cancel the page must neither record a change nor hand itself to the dialog, or a later
  // commit would have something to write.
  EXPECT_TRUE(page.work()->changes.Empty());
  EXPECT_TRUE(owner.applied.empty());
}

}  // namespace
