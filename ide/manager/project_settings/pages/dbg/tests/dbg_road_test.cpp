// The debug page over the settings dialog's working copies of a real
// workspace: what the set-up list shows of a configuration, and what the
// project and its folder hold after the page's edits are committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/store/debug_setup.h"

#include "ide/manager/project_settings/pages/dbg/tests/dbg_fixture.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The settings dialog as the page sees it: edits go into the copies.
class CopiesOwner : public CManToolPageOwner {
 public:
  explicit CopiesOwner(ManPrjSetWork& work) : work_(work) {}
  void ApplyPageChanges(int page_code) override { work_.ApplyPageChanges(page_code); }
  void EnableApply(bool) override {}
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}

 private:
  ManPrjSetWork& work_;
};

class DbgRoadTest : public PrjSetTest {
 protected:
  void SetUp() override {
    PrjSetTest::SetUp();
    ManSetSetupWizardHook(finished_wizard);
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    PrjSetTest::TearDown();
  }
  void open(std::vector<std::string> configs = {"Debug"}) {
    build();
    select({leaf(alpha)}, std::move(configs));
    page.SetRecord(&work.Records().dbg);
    sheet.SetOwner(&owner);
    // As the dialog does it: the page is refreshed before it first shows.
    page.Refresh(kManLevelOneProject);
    if (!sheet.is_open()) sheet.Open();
    page.OnCategorySelected(kManDbgCategorySetup);
  }
  static Names setups(CManConfig* c) {
    Names out;
    for (ManPos p = c->GetFirstSetupFilePos(); p != nullptr;) out.push_back(c->GetNextSetupFile(p)->GetFullPath());
    return out;
  }

  DbgServices services;
  CManGuiTolOptDbgSeries page{services};
  PagesSheet sheet{{&page}};
  CopiesOwner owner{work};
};

TEST_F(DbgRoadTest, TheListShowsTheConfigurationsSetupsAndNewOnesGoIntoItsFolder) {
  const Names before = setups(alpha_debug);
  ASSERT_EQ(before.size(), 1u);
  if (!fs::exists(before.front())) write("alpha/Debug/alpha.sup", "[Information]\n");
  open();
  const std::string folder = alpha_debug->GetConfigFolder(1);
  EXPECT_EQ(page.setup.paths, before);
  EXPECT_EQ(page.setup.combo.sel, 0);
  page.setup.OnNameChanged("emu");
  page.setup.OnNew();
  const std::string emu = (fs::path(before.front()).parent_path() / "emu.sup").string();
  EXPECT_TRUE(fs::exists(emu)) << folder;
  // The first set-up removed: the new one is active.
  page.setup.OnListSelected(0);
  ASSERT_EQ(page.setup.paths[0], before.front());
  page.setup.OnRemove();
  host.answer(kManAnswerOk);
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(setups(alpha_debug), Names{emu});
  ASSERT_NE(alpha_debug->GetCurrentSetupFile(), nullptr);
  EXPECT_EQ(alpha_debug->GetCurrentSetupFile()->GetFullPath(), emu);
  // The one taken off the list goes from the disk with the commit.
  EXPECT_FALSE(fs::exists(before.front()));
  // The other configuration keeps its own.
  EXPECT_EQ(setups(alpha_release).size(), 1u);
}

// A set-up both configurations list is only taken off Debug's list: the
// file Release still uses stays on the disk.
TEST_F(DbgRoadTest, ASetupAnotherConfigurationListsStaysWhenOneListDropsIt) {
  const std::string shared = write("alpha/Debug/shared.sup", "[Information]\n");
  ASSERT_EQ(ManAddSetupFile(shared, alpha_debug), 1);
  ASSERT_EQ(ManAddSetupFile(shared, alpha_release), 1);
  open();
  int row = -1;
  for (size_t i = 0; i < page.setup.paths.size(); ++i)
    if (page.setup.paths[i] == shared) row = static_cast<int>(i);
  ASSERT_GE(row, 0);
  page.setup.OnListSelected(row);
  page.setup.OnRemove();
  host.answer(kManAnswerOk);
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(setups(alpha_debug).size(), 1u);
  EXPECT_TRUE(fs::exists(shared));
  EXPECT_EQ(setups(alpha_release).back(), shared);
}

// New runs the wizard on <name>.sup: a file already there (here one no
// list holds) is refused, never written over.
TEST_F(DbgRoadTest, NewOntoAFileAlreadyThereIsRefusedAndTheFileStays) {
  const std::string there = write("alpha/Debug/old.sup", "[Information]\nTargetDll=Emu.so\n");
  open();
  host.clear();
  page.setup.OnNameChanged("old");
  page.setup.OnNew();
  EXPECT_EQ(host.box_codes(), Names{"E4230W"});
  EXPECT_EQ(page.TakeFocus(), man_dbg_page_ids::kName);
  EXPECT_EQ(read(there), "[Information]\nTargetDll=Emu.so\n");
  EXPECT_EQ(std::count(page.setup.paths.begin(), page.setup.paths.end(), there), 0);
}

TEST_F(DbgRoadTest, ACopyOntoAnotherConfigurationsSetupIsRefusedAndThatFileStaysAsItWas) {
  // Release keeps a set-up in Debug's folder, which Debug's list does not hold.
  const std::string theirs = write("alpha/Debug/rel.sup", "[Information]\nTargetDll=Emu.so\n");
  ASSERT_EQ(ManAddSetupFile(theirs, alpha_release), 1);
  const std::string chosen = write("elsewhere/mine.sup", "[Information]\nTargetDll=Sim.so\n");
  open();
  services.chosen = chosen;
  page.setup.OnNameChanged("rel");
  page.setup.OnCopy();
  EXPECT_EQ(host.box_codes(), Names{"E4230W"});
  EXPECT_EQ(page.TakeFocus(), man_dbg_page_ids::kName);
  EXPECT_EQ(read(theirs), "[Information]\nTargetDll=Emu.so\n");
  // Under a free name it is taken; the commit lists it for Debug alone.
  page.setup.OnNameChanged("mine");
  page.setup.OnCopy();
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(read(dir + "alpha/Debug/mine.sup"), "[Information]\nTargetDll=Sim.so\n");
  EXPECT_EQ(setups(alpha_debug).back(), dir + "alpha/Debug/mine.sup");
  EXPECT_EQ(setups(alpha_release).back(), theirs);
  EXPECT_EQ(read(theirs), "[Information]\nTargetDll=Emu.so\n");
}

// A rename lists the copy under the new name and keeps the old file on
// the disk, also when only the letter case differs.
TEST_F(DbgRoadTest, ARenamedSetupKeepsItsOldFileAfterTheCommit) {
  const std::string folder = dir + "alpha/Debug/";
  const std::string bytes = "[Debug Type]\nType=1\n";
  ASSERT_EQ(ManAddSetupFile(write("alpha/Debug/Sim.sup", bytes), alpha_debug), 1);
  open();
  std::string from = folder + "Sim.sup";
  for (const char* name : {"sim", "emu"}) {
    SCOPED_TRACE(name);
    const auto row = std::find(page.setup.paths.begin(), page.setup.paths.end(), from);
    ASSERT_NE(row, page.setup.paths.end());
    page.setup.OnListSelected(static_cast<int>(row - page.setup.paths.begin()));
    page.setup.OnNameChanged(name);
    page.setup.OnRename();
    host.answer(kManAnswerOk);
    ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
    const std::string to = folder + name + ".sup";
    const Names now = setups(alpha_debug);
    EXPECT_NE(std::find(now.begin(), now.end(), to), now.end()) << ::testing::PrintToString(now);
    EXPECT_EQ(std::find(now.begin(), now.end(), from), now.end()) << ::testing::PrintToString(now);
    EXPECT_EQ(read(from), bytes);
    EXPECT_EQ(read(to), bytes);
    from = to;
  }
  // The dialog closes: what the commits listed stays.
  work.Release();
  for (const char* name : {"Sim", "sim", "emu"}) EXPECT_EQ(read(folder + name + ".sup"), bytes) << name;
}

// Cancel commits nothing: the files the set-up list made for it (the
// copy of a rename, a new set-up, a copy brought in) go with the dialog;
// the files that were there stay, and so does one the list only names.
TEST_F(DbgRoadTest, ACancelledDialogTakesAwayTheSetupFilesItsListMade) {
  const std::string folder = dir + "alpha/Debug/";
  ASSERT_EQ(ManAddSetupFile(write("alpha/Debug/Sim.sup", "[Debug Type]\nType=1\n"), alpha_debug), 1);
  const std::string here = write("alpha/Debug/here.sup", "[Debug Type]\nType=0\n");
  const std::string mine = write("elsewhere/mine.sup", "[Debug Type]\nType=2\n");
  services.chosen = mine;
  const Names before = setups(alpha_debug);
  open();
  const auto row = std::find(page.setup.paths.begin(), page.setup.paths.end(), folder + "Sim.sup");
  ASSERT_NE(row, page.setup.paths.end());
  page.setup.OnListSelected(static_cast<int>(row - page.setup.paths.begin()));
  page.setup.OnNameChanged("sim");
  page.setup.OnRename();
  page.setup.OnNameChanged("emu");
  page.setup.OnNew();
  page.setup.OnNameChanged("mine");
  page.setup.OnCopy();
  services.chosen = here;
  page.setup.OnNameChanged("here");
  page.setup.OnCopy();
  for (const char* name : {"sim", "emu", "mine", "here"}) ASSERT_TRUE(fs::exists(folder + name + ".sup")) << name;
  work.Release();
  for (const char* name : {"sim", "emu", "mine"}) EXPECT_FALSE(fs::exists(folder + name + ".sup")) << name;
  EXPECT_EQ(read(folder + "Sim.sup"), "[Debug Type]\nType=1\n");
  EXPECT_EQ(read(here), "[Debug Type]\nType=0\n");
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_EQ(setups(alpha_debug), before);
}

// The set-up wizard is prepared for the chip of the configuration the
// dialog edits, as its working copy holds it (changed on the MCU page and
// not applied yet, or of a project that is not the active one): the
// debugger-type name and the speed are that record's.
TEST_F(DbgRoadTest, TheWizardIsPreparedForTheWorkingCopysChip) {
  std::vector<std::unique_ptr<CManChipValue>> items;
  ManChipList record;
  for (int n = 0; n <= 57; ++n) {
    items.push_back(std::make_unique<CManChipValue>(n == 1 ? "RQN16LX" : n == 20 ? "3" : n == 50 ? "19200" : ""));
    record.AddTail(items.back().get());
  }
  ManGetWorkspace()->SetActiveProject(alpha);
  ManChipList* own = alpha_debug->GetWorkingChipInfoList();
  ASSERT_NE(own, nullptr);
  own->DeleteAll();
  ASSERT_EQ(CManConfigData::ReadChipRow(*own, cpu_info_file(), "KQ51242"), 1);
  const std::string active = ManGetSetupDbgName();
  ASSERT_FALSE(active.empty());
  ASSERT_NE(active, "RQN16LX3");
  ManSetIceDefinitionFile(std::string(M513_SOURCE_DIR) + "/lib/513/wd513.def");
  ManSetupSetBaudRate(0);
  ManDbgPageServices services;
  EXPECT_TRUE(services.prepare_wizard(&record));
  EXPECT_EQ(ManCurrentSetupDbgName(), "RQN16LX3");
  EXPECT_EQ(ManSetupGetBaudRate(), 19200);
  // A speed stored already stays.
  services.prepare_wizard(&record);
  EXPECT_EQ(ManSetupGetBaudRate(), 19200);
  // Without a working copy: the active configuration's chip.
  services.prepare_wizard(nullptr);
  EXPECT_EQ(ManCurrentSetupDbgName(), active);
  ManSetupSetBaudRate(0);
  ManSetIceDefinitionFile({});
}

TEST_F(DbgRoadTest, SeveralConfigurationsGiveNoFolderAndDisableTheList) {
  open({"Debug", "Release"});
  EXPECT_TRUE(work.Records().dbg.setup_base_path.empty());
  EXPECT_FALSE(page.setup.list.enabled);
}

}  // namespace
