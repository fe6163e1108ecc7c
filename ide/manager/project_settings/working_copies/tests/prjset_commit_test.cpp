// Apply and OK: the working copies written into the model in their fixed
// order, the stops that leave the rest pending, the set-up file made when
// a configuration has none, and the follow-up work the dialog's closing
// carries out.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/config/config_services.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST_F(PrjSetTest, CommitWritesTheGroupsAndClearsTheirFlags) {
  build();
  select({leaf(alpha), leaf(beta)}, {"Debug"});
  ManPrjSetRecords& r = work.Records();
  r.gen.SetTargetName("both.abs");
  r.gen.SetListFolder("Debug/LST2/");
  work.ApplyPageChanges(kPrjSetPageGeneral);
  // Only alpha's folder exists beforehand, so the commit has one folder to ask about and one
  // answer is enough.
  mkdir("alpha/Debug/LST2");
  host.answer(kManAnswerYes);  // make beta's folder
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha_debug->GetLoadModuleName(), "both.abs");
  EXPECT_EQ(beta_debug->GetLoadModuleName(), "both.abs");
  EXPECT_EQ(alpha_debug->GetListFolder(0), "Debug/LST2/");
  EXPECT_TRUE(fs::is_directory(dir + "beta/Debug/LST2"));
  EXPECT_EQ(alpha_release->GetLoadModuleName(), "alpha.abs");
  for (CManProject* p : {alpha, beta}) {
    const ManPrjSetConfigEntry& e = entry(p, "Debug");
    EXPECT_EQ(e.group_flags, 0u);
    EXPECT_EQ(e.general_flags, 0u);
    EXPECT_EQ(e.notify2, 1);
    // The masked value is compared with the whole mask, so both bits must be set; other follow-up
    // bits are left open.
    EXPECT_EQ(e.follow_up & 0x4040u, 0x4040u);
    EXPECT_EQ(work.FindProject(p)->settings_committed, 1);
    EXPECT_EQ(work.FindProject(p)->modified, 0);
  }
  EXPECT_FALSE(work.ChangesPending());
  EXPECT_FALSE(work_host.apply_enabled);
}

TEST_F(PrjSetTest, RefusedTargetFolderStopsAndLeavesTheRestPending) {
  build();
  select({leaf(alpha)}, {"Debug"});
  ManPrjSetRecords& r = work.Records();
  r.gen.SetTargetFolder("nowhere/");
  work.ApplyPageChanges(kPrjSetPageGeneral);
  r.mcu.SetTargetMcu("KQ51247A");
  work.ApplyPageChanges(kPrjSetPageMcu);
  select({leaf(alpha, main_c)}, {"Debug"});
  r.gen.SetBuildInclusion(0);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  host.clear();
  host.answer(kManAnswerNo);  // do not make the folder
  // The commit goes through the members, then the general group, then the MCU. The refused folder
  // stops it in the middle: the exclusion is already in the model, the folder's flag stays, and
  // the MCU change behind it is not written.
  EXPECT_EQ(work.Commit(), kPrjSetCommitStopped);
  // Members come first: the exclusion is in.
  EXPECT_EQ(main_c->GetBuildFlag(alpha_debug->GetConfigIndex()), 0);
  const ManPrjSetConfigEntry& e = entry(alpha, "Debug");
  EXPECT_EQ(e.general_flags, kPrjSetGenTargetFolder);
  EXPECT_EQ(e.mcu_flags, kPrjSetMcuTarget);
  EXPECT_EQ(alpha_debug->GetChipName(), "KQ51242");
  EXPECT_TRUE(work.ChangesPending());
  EXPECT_TRUE(work_host.apply_enabled);
  // The folder made, the next Apply goes on from there.
  mkdir("alpha/nowhere");
  // The stop kept the flags, so no edit has to be made again: with the folder there, this commit
  // needs no answer and writes the target folder and the MCU.
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha_debug->GetChipName(), "KQ51247A");
  EXPECT_EQ(alpha_debug->GetLoadModulePath(0), dir + "alpha/nowhere/alpha.abs");
}

TEST_F(PrjSetTest, ModePinWithoutBusModeStopsAtTheMcuPage) {
  build();
  select({leaf(alpha)}, {"Debug"});
  ASSERT_EQ(ManSetChipInfoItem(37, "1", alpha_debug), 1);  // the chip has bus modes
  work.Records().mcu.SetModePin(1);
  work.ApplyPageChanges(kPrjSetPageMcu);
  EXPECT_EQ(work.Commit(), kPrjSetCommitStopped);
  EXPECT_EQ(host.box_codes(), Names({"E4245W"}));
  // A refused value also brings the user to its field: the host is told which page and control to
  // show, while the model keeps mode pin 0 and the flag stays pending.
  EXPECT_EQ(work_host.shown_page, kPrjSetPageMcu);
  EXPECT_EQ(work_host.shown_control, 6104);
  EXPECT_EQ(alpha_debug->GetModePin(), 0);
  EXPECT_EQ(entry(alpha, "Debug").mcu_flags, kPrjSetMcuModePin);
  // With a bus mode it goes in.
  work.Records().mcu.SetBusMode(2);
  // Only the bus mode is new here. The mode pin is still pending from the stopped commit, so the
  // next one writes both.
  work.ApplyPageChanges(kPrjSetPageMcu);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha_debug->GetModePin(), 1);
  EXPECT_EQ(alpha_debug->GetBusMode(), 2);
}

class PrjSetSetupTest : public PrjSetTest {
 protected:
  // The user took the only set-up file off the list of alpha's Debug.
  void remove_every_setup() {
    // The copies are built in here, so a test has to prepare its set-up file on disk before it
    // calls this.
    build();
    select({leaf(alpha)}, {"Debug"});
    CDbgOptionWork& d = work.Records().dbg;
    d.setup_names.clear();
    // Emptying the vector directly leaves no mark of a change, so the list is marked by hand. The
    // active file is cleared as well, since it is no longer on the list.
    d.MarkSetupListChanged();
    d.SetActiveSetup("");
    work.ApplyPageChanges(kPrjSetPageDebug);
  }
  std::string sup;
  void SetUp() override {
    PrjSetTest::SetUp();
    sup = dir + "alpha/Debug/alpha.sup";
  }
};

TEST_F(PrjSetSetupTest, NoSetupFileRegistersANewEmptyOne) {
  fs::remove(sup);
  remove_every_setup();
  host.answer(kManAnswerOk);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(host.box_codes(), Names({"E4232W"}));
  ASSERT_TRUE(fs::exists(sup));
  // The file is made empty, registered with the configuration, made current and put into the
  // working copy's list, so copy and model agree after the commit.
  EXPECT_EQ(fs::file_size(sup), 0u);
  EXPECT_EQ(alpha_debug->GetSetupFileCount(), 1);
  ASSERT_NE(alpha_debug->GetCurrentSetupFile(), nullptr);
  EXPECT_EQ(alpha_debug->GetCurrentSetupFile()->GetFullPath(), sup);
  EXPECT_EQ(entry(alpha, "Debug").setup_files, Names({sup}));
}

TEST_F(PrjSetSetupTest, AnExistingSetupFileIsRegisteredAsItStands) {
  write("alpha/Debug/alpha.sup", "[Target]\nChip=KQ51242\n");
  remove_every_setup();
  host.answer(kManAnswerOk);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(read(sup), "[Target]\nChip=KQ51242\n");
  EXPECT_EQ(alpha_debug->GetSetupFileCount(), 1);
}

TEST_F(PrjSetSetupTest, SetupFileThatCannotBeMadeIsReportedAndCancelStops) {
  // A folder stands where the file would be made.
  fs::remove(sup);
  // A directory of the same name makes creating the file fail. The two answers are used in order:
  // OK lets the file be tried, and Cancel after the failure stops the commit with the list still
  // flagged for the next Apply.
  fs::create_directory(sup);
  remove_every_setup();
  host.answer(kManAnswerOk);      // E4232W
  host.answer(kManAnswerCancel);  // E4134W
  EXPECT_EQ(work.Commit(), kPrjSetCommitStopped);
  EXPECT_EQ(host.box_codes(), Names({"E4232W", "E4134W"}));
  EXPECT_NE(host.box_texts().back().find(sup), std::string::npos);
  EXPECT_TRUE(fs::is_directory(sup));
  EXPECT_NE(entry(alpha, "Debug").debug_flags & kPrjSetDbgSetupList, 0u);
}

TEST_F(PrjSetSetupTest, CancelKeepsTheListPending) {
  remove_every_setup();
  host.answer(kManAnswerCancel);
  EXPECT_EQ(work.Commit(), kPrjSetCommitStopped);
  // The flag stays for the next Apply and the model's list is not touched, so the model still
  // counts one file where the user's list has none.
  EXPECT_EQ(entry(alpha, "Debug").debug_flags & kPrjSetDbgSetupList, kPrjSetDbgSetupList);
  EXPECT_EQ(alpha_debug->GetSetupFileCount(), 1);  // the model still has its own
}

TEST_F(PrjSetSetupTest, RemovedSetupsAreDeletedByNameOnly) {
  // Taken as a pattern, a*.sup would also match ab.sup and alpha.sup, so these two neighbours show
  // whether the deletion uses the name literally.
  const std::string odd = write("alpha/Debug/a*.sup", "x"), other = write("alpha/Debug/ab.sup", "y");
  write("alpha/Debug/alpha.sup", "z");
  build();
  select({leaf(alpha)}, {"Debug"});
  CDbgOptionWork& d = work.Records().dbg;
  d.delete_list = {odd};
  d.MarkSetupListChanged();
  work.ApplyPageChanges(kPrjSetPageDebug);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_FALSE(fs::exists(odd));
  EXPECT_TRUE(fs::exists(other));
  EXPECT_TRUE(fs::exists(sup));
}

TEST_F(PrjSetTest, MemberBackToTheProjectsOptionsDeletesItsOwnFilesByName) {
  // Read as a pattern, m?in would match main, so main.obj is put beside the member's own object
  // file to show that only the exact name is deleted.
  CManPrjMember* odd = add(alpha, "m?in.c");
  ASSERT_NE(odd, nullptr);
  ASSERT_NE(alpha_debug->SetToolOptionEntry(odd, "-O 1", kManToolCompiler, "", kManStampNow), nullptr);
  const std::string own_obj = odd->GetBuildFileName(alpha_debug, kManBuildObject);
  ASSERT_FALSE(own_obj.empty());
  write(fs::relative(own_obj, dir).string(), "o");
  const std::string near = write(fs::relative(fs::path(own_obj).parent_path() / "main.obj", dir).string(), "k");
  build();
  ASSERT_EQ(member_entry(odd, "Debug").own_options, 1);
  select({leaf(alpha, odd)}, {"Debug"});
  EXPECT_EQ(work.Records().cpl_own_options, 1);
  work.Records().cpl_reset_own = true;
  work.ApplyPageChanges(kPrjSetPageCompiler);
  EXPECT_EQ(member_entry(odd, "Debug").own_options, 0);
  EXPECT_EQ(member_entry(odd, "Debug").options, entry(alpha, "Debug").cpl_options.get());
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha_debug->FindToolOptionEntryExact(odd, kManToolCompiler), nullptr);
  EXPECT_FALSE(fs::exists(own_obj));
  EXPECT_TRUE(fs::exists(near));
}

TEST_F(PrjSetTest, TypeChangeRenewsTheLinkerAndConverterFilesAtClose) {
  const std::string opl = dir + "alpha/Debug/OPT/alpha.opl", opv = dir + "alpha/Debug/OPT/alpha.opv";
  const std::string opl_r = alpha_release->GetOptionFolder(1) + "alpha.opl";
  build();
  select({leaf(alpha)}, {"Debug"});
  work.Records().gen.SetProjectType(kManProjectRelocatable);
  work.ApplyPageChanges(kPrjSetPageGeneral);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha->GetKind(), kManProjectRelocatable);
  EXPECT_EQ(alpha_release->GetLoadModuleName(), "alpha.rel");
  EXPECT_EQ(entry(alpha, "Release").follow_up & 0x1414u, 0x1414u);
  // Cancel after Apply: the follow-up work is still done at the close.
  fs::remove(opl);
  fs::remove(opv);
  fs::remove(opl_r);
  // The files were removed after the commit, so finding them afterwards shows that this call
  // writes them. The linker file of the Release configuration is among them although only Debug
  // was selected, because the type belongs to the whole project.
  work.Release();
  EXPECT_TRUE(fs::exists(opl));
  EXPECT_TRUE(fs::exists(opv));
  EXPECT_TRUE(fs::exists(opl_r));
  EXPECT_EQ(alpha->IsModified(), 1);
}

TEST_F(PrjSetTest, UncommittedEditsGoWithTheCopies) {
  build();
  select({leaf(alpha)}, {"Debug"});
  work.Records().gen.SetTargetName("other.abs");
  work.ApplyPageChanges(kPrjSetPageGeneral);
  // The MCU page reloaded the working chip items for another chip.
  alpha_debug->LoadWorkingChipInfo("KQ51247A");
  // Cleared here so that the later check shows that Release() itself does not mark the project as
  // modified.
  alpha->ClearModified();
  work.Release();
  EXPECT_EQ(alpha_debug->GetLoadModuleName(), "alpha.abs");
  std::string chip;
  EXPECT_EQ(ManGetChipInfoItem(0, chip, alpha_debug), 1);
  EXPECT_EQ(chip, "KQ51242");
  EXPECT_EQ(alpha->IsModified(), 0);
  EXPECT_EQ(work.FindProject(alpha), nullptr);
}

TEST_F(PrjSetTest, ReadOnlyProjectFileKeepsEveryEditPending) {
  build();
  select({leaf(alpha)}, {"Debug"});
  work.Records().gen.SetTargetName("other.abs");
  work.ApplyPageChanges(kPrjSetPageGeneral);
  const std::string prj = alpha->GetFullPath();
  // Permissions can only be set on a file that exists, so an empty one is made if none is there.
  if (!fs::exists(prj)) write(fs::relative(prj, dir).string(), "");
  fs::permissions(prj, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(work.Commit(), kPrjSetCommitStopped);
  EXPECT_EQ(host.box_codes(), Names({"I0203W"}));
  // The path on a line of its own, right after the text.
  const std::string text = host.box_texts().front();
  EXPECT_NE(text.find("\n" + prj), std::string::npos) << text;
  // Together with the check above, this allows exactly one line break before the path.
  EXPECT_EQ(text.find("\n\n" + prj), std::string::npos) << text;
  EXPECT_EQ(alpha_debug->GetLoadModuleName(), "alpha.abs");
  EXPECT_EQ(entry(alpha, "Debug").general_flags, kPrjSetGenTargetName);
  EXPECT_TRUE(work_host.apply_enabled);
  // With write access back, the same pending edit goes through without being entered again.
  fs::permissions(prj, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_EQ(alpha_debug->GetLoadModuleName(), "other.abs");
}

}  // namespace

namespace {

TEST_F(PrjSetTest, NewTargetMcuReachesTheOptionFilesAndTheLinkersAreas) {
  build();
  select({leaf(alpha)}, {"Debug"});
  // A fatal failure inside the helper would end only the helper; the macro ends the test as well,
  // so nothing is applied or committed from a half-made choice.
  ASSERT_NO_FATAL_FAILURE(ChooseTargetMcuOnPage(work.Records().mcu, "KQ51247A"));
  host.answer(kManAnswerYes);
  work.ApplyPageChanges(kPrjSetPageMcu);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>({"I0101W"}));
  EXPECT_EQ(work.Commit(), kPrjSetCommitDone);
  // The option files are read only after this call, because the follow-up work that renews them is
  // done at the close.
  work.Release();
  EXPECT_EQ(alpha_debug->GetChipName(), "KQ51247A");
  EXPECT_EQ(alpha_debug->GetChipInfoList()->GetHead()->text, "KQ51247A");
  for (const char* ext : {".opc", ".opa", ".opl"}) {
    const std::string text = read(dir + "alpha/Debug/OPT/alpha" + ext);
    EXPECT_NE(text.find("KQ51247A"), std::string::npos) << ext << "\n" << text;
    // The old chip's name must be gone from each file, not just joined by the new one.
    EXPECT_EQ(text.find("KQ51242"), std::string::npos) << ext;
  }
  // The new chip's internal ROM begins at 0xFF0000, the old one's at
  // 0xFF8000.
  const std::string opl = read(dir + "alpha/Debug/OPT/alpha.opl");
  EXPECT_NE(opl.find("FF0000"), std::string::npos) << opl;
  EXPECT_EQ(opl.find("FF8000"), std::string::npos) << opl;
  // The configuration not edited keeps its chip.
  EXPECT_EQ(alpha_release->GetChipName(), "KQ51242");
}

}  // namespace
