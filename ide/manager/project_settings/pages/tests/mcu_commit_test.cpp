// The MCU page over the dialog's working copies of a scratch workspace:
// the chip of one project changed on the page, committed and released.
// The project then names the new chip, its option files do, and the
// linker's ROM and RAM areas are the new chip's when the user agreed to
// have them reset; the other projects are left as they were.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ide/manager/project_settings/pages/mcu_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

class McuCommitTest : public PrjSetTest {
 protected:
  std::string option_file(CManConfig* c, const char* ext) {
    std::ifstream in(c->GetOptionFolder(1) + ManProjectBaseName(c->GetProject()->GetName()) + ext);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Beta's chip changed to KQ51247A on the page; the question what the
  // change resets (the linker's areas) answered with reset_areas.
  void change_beta(int reset_areas) {
    build();
    select({leaf(beta)}, {"Debug"});
    page.BindRecords(work.Records());
    sheet.SetOwner(&owner);
    sheet.Open();
    const int at = page.mcus.find_exact("KQ51247A");
    ASSERT_GE(at, 0);
    // The reset question, then what the change resets besides.
    host.answer(kManAnswerOk);
    host.answer(reset_areas);
    page.OnMcuChosen(at);
    ASSERT_EQ(owner.applied, std::vector<int>{kManPageMcu});
    ASSERT_EQ(host.box_codes(), (std::vector<std::string>{"I0220W", "I0101W"}));
    ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
    work.Release();
  }

  void check_build_files(bool new_areas);

  IdleMcuServices services;
  CManGuiTolOptMcuSeries page{services};
  PagesSheet sheet{{&page}};
  WorkOwner owner{work};
};

// What the build writes before it runs the tools: the option texts renewed
// from the options the commit left, then the files. The linker's areas
// are the new chip's only when the user agreed to have them reset.
void McuCommitTest::check_build_files(bool new_areas) {
  EXPECT_EQ(beta_debug->GetChipName(), "KQ51247A");
  EXPECT_EQ(alpha_debug->GetChipName(), "KQ51242");
  for (CManConfig* config : {beta_debug, alpha_debug}) {
    config->RefreshToolOptionEntries(kManEntriesAll, 0, kManToolAll);
    config->WriteOptionFiles(kManEntriesAll, kManToolAll, nullptr);
  }
  const std::string linker = option_file(beta_debug, ".opl");
  EXPECT_NE(linker.find("-cpu KQ51247A"), std::string::npos) << linker;
  EXPECT_EQ(linker.find("KQ51242"), std::string::npos) << linker;
  EXPECT_NE(option_file(beta_debug, ".opa").find("-cpu KQ51247A"), std::string::npos);
  EXPECT_EQ(linker.find("-ro _INROM01=0xFF0000/0xFFFFFF") != std::string::npos, new_areas) << linker;
  EXPECT_EQ(linker.find("-ra _INRAM01=0x000100/0x0008FF") != std::string::npos, new_areas) << linker;
  EXPECT_EQ(option_file(alpha_debug, ".opl").find("KQ51247A"), std::string::npos);
}

TEST_F(McuCommitTest, YesGivesTheLinkerTheNewChipsAreas) {
  change_beta(kManAnswerYes);
  check_build_files(true);
}

TEST_F(McuCommitTest, NoKeepsTheLinkersAreas) {
  change_beta(kManAnswerNo);
  check_build_files(false);
}

// The release itself rewrites the option files for the new chip.
TEST_F(McuCommitTest, TheReleaseRewritesTheOptionFilesForTheNewChip) {
  change_beta(kManAnswerYes);
  EXPECT_NE(option_file(beta_debug, ".opl").find("-cpu KQ51247A"), std::string::npos);
  EXPECT_NE(option_file(beta_debug, ".opa").find("-cpu KQ51247A"), std::string::npos);
}

}  // namespace
