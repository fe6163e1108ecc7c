// The project's set-up checks on a project of a small CPU-information
// file and small list files: the names its chip gives, the target check,
// the conversion of an unversioned set-up, the wizard run's messages.
#include "ide/manager/setup/setup_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/store/debug_setup.h"
#include "ide/manager/store/debugger_lists.h"
#include "ide/manager/setup/setup_select.h"
#include "ide/manager/model/config/config_services.h"
#include "tests/unprivileged.h"

namespace {

// A row of 59 fields with items 1, 20, 48, 50 and 57 given.
std::string row(const std::string& chip, const std::string& core, const std::string& variant,
                const std::string& pin, const std::string& freq, const std::string& cores) {
  std::vector<std::string> f(59);
  // Gives the last field a value, so that a row does not end in an empty one.
  f[58] = "0";
  f[0] = chip, f[1] = core, f[20] = variant, f[48] = pin, f[50] = freq, f[57] = cores;
  std::string line;
  // Empty fields keep their commas, so the place of a field in the row stays its index here.
  for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line + "\r\n";
}

int wizard_runs = 0;
// Plays a wizard that was finished: it fills the record and returns 1, where 0 means cancelled.
// The counter shows whether it was opened.
int finish_wizard(const std::string&) {
  ++wizard_runs;
  ManSetupSetDebugType(1);
  ManSetupSetTargetDll("Have.so");
  return 1;
}

class SetupChecksTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManSetupReset();
    ManSetupSetWriteHooks({});
    // K1 has all its values. K2 has no variant and an x for pin and frequency, and K7 leaves pin,
    // frequency and cores blank, so unreadable and missing values can be told apart.
    csv = write("chips.csv", "513,14\r\n" + row("K1", "RQN16LX", "3", "300", "20", "2") +
                                 row("K2", "RQN16LX", "", "x", "x", "1") + row("K7", "RQN16LX", "3", "", "", ""));
    open_workspace();
    write("bin/Have.so");
    write("bin/Other.so");
    ManSetDebuggerModuleFolder(dir + "bin/");
    wizard_runs = 0;
  }
  void TearDown() override {
    ManSetSetupWizardHook(nullptr);
    ManSetIceDefinitionFile({});
    ManReleaseDebuggerLists();
    ManSetDebuggerModuleFolder({});
    ManSetupReset();
    ModelTest::TearDown();
  }
  // Creates a chip's project on the first call and returns the same configuration afterwards, so a
  // test may ask repeatedly without making the project file twice. The reference into the map is
  // null for a chip not seen before.
  CManConfig* project(const std::string& chip) {
    if (CManConfig*& known = projects[chip]) return known;
    ManNewProject np = new_project(chip + ".prj");
    np.chip = chip;
    np.cpu_info_file = csv;
    CManProject* p = ManGetWorkspace()->CreateProject(np);
    CManConfig* c = p->GetCurrentConfig();
    c->LoadWorkingChipInfoFrom(csv, chip);
    return projects[chip] = c;
  }
  std::string csv;
  std::map<std::string, CManConfig*> projects;
};

TEST_F(SetupChecksTest, NamesTheChipGives) {
  struct Case {
    const char* chip;
    const char* dbg_name;
    const char* model;
    int pin;
  };
  // The name is the core, then the variant or 0, then the number of cores if there is more than
  // one: RQN16LX, 3 and *2 for K1. The pin keeps its low byte, so 300 becomes 44; an unreadable or
  // blank pin gives 0.
  const Case cases[] = {{"K1", "RQN16LX3*2", "EQ7041", 300 & 0xFF},
                        {"K2", "RQN16LX0", "EQ7041", 0},
                        {"K7", "RQN16LX3", "EQ7041", 0}};
  for (const Case& c : cases) {
    CManConfig* config = project(c.chip);
    EXPECT_EQ(ManGetSetupDbgName(config), c.dbg_name) << c.chip;
    EXPECT_EQ(ManCurrentSetupDbgName(), c.dbg_name);
    EXPECT_EQ(ManGetEmulatorModel(config), c.model) << c.chip;
    EXPECT_EQ(ManGetDebugModePin(config), c.pin) << c.chip;
  }
  // Chips of other series, by their core name.
  const std::pair<const char*, const char*> models[] = {
      {"QT", "EQ7097"}, {"QT20", "EQ7099"}, {"RQN16LX", "EQ7041"}, {"RQN8", "EQ7041"}, {"RQN8L", ""}, {"", ""}};
  for (auto [core, model] : models) EXPECT_EQ(ManEmulatorModelOf(core), model) << core;

  int32_t freq = 7;
  // K7 has to come before K2, because the messages are not cleared in between: a blank frequency
  // is passed over silently, while an x brings E4204W.
  EXPECT_EQ(ManGetChipMainFreq(freq, project("K7")), 0);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ManGetChipMainFreq(freq, project("K2")), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4204W"});
  EXPECT_EQ(ManGetChipMainFreq(freq, project("K1")), 1);
  // The chip's frequency is decimal, unlike the one in a set-up file.
  EXPECT_EQ(freq, 20);
}

TEST_F(SetupChecksTest, TargetCheckConversionAndSelection) {
  const std::string list = write(
      "wd513.def",
      "[Ver]\nVersion=2.0.0.0\n[DbgNameList]\nDBG0=0,E\n[DbgList]\nDebugger0=0,EQ7041,RS/9600,1,0,0,2\n"
      "Debugger1=0,EQ7041,USB/300,1,0,0,5\n[VCPUList]\n"
      "EML0=Have.so,EQ7041,RQN16LX3*2/ZZ\nEML1=Have.so,EQ7041,RQN16LX3*2/RQN16LX\nEML2=Other.so,X,RQN16LX3*2\n"
      "[MONNameList]\nMON0=1,,a.mhx\nMON1=2,,b.mhx\n[MONList]\nCOMBINATION0=EQ7041,,1,1/2,7,RQN16LX3*2\n"
      "COMBINATION0_1=1,1/2,x,y\nCOMBINATION0_2=2,/2,,z\nCOMBINATION1=EQ7041,,1,1,9,RQN16LX3*2\n");
  ManSetIceDefinitionFile(list);
  CManConfig* c = project("K1");
  ASSERT_EQ(ManReadDebuggerListForProject(c), 0);

  // The first entry with that kind and module does not fit; the later one
  // does, by the prefix of the project's name.
  ManSetupSetDebugType(0);
  // Module names are compared without regard to capitals.
  ManSetupSetTargetDll("HAVE.SO");
  EXPECT_EQ(ManSetupCheckTarget(c), 1);
  // The list has no target of kind 1, so the same module no longer fits.
  ManSetupSetDebugType(1);
  EXPECT_EQ(ManSetupCheckTarget(c), 0);
  ManSetupSetDebugType(0);
  ManSetupSetTargetDll("Missing.so");
  EXPECT_EQ(ManSetupCheckTarget(c), 0);

  // The device kind decides which debugger serves the conversion. USB picks the second entry with
  // product 300 and protocol 5, where RS would have picked the first with protocol 2.
  ManSetupSetDeviceKind(2);
  ManSetupSetMonitorLoad(1);
  ASSERT_EQ(ManSetupConvertTarget(c), 0);
  EXPECT_STREQ(ManSetupGetTargetDll(), "Have.so");
  EXPECT_EQ(ManSetupGetProductId(), 300);
  EXPECT_EQ(ManSetupGetProtocol(), 5);
  EXPECT_EQ(ManSetupGetChangeFlag(), 1);
  EXPECT_EQ(ManSetupGetMonitorLoad(), 0);
  ManSetupSetDebugType(2);
  // No target of kind 2 is listed, so there is nothing to convert to.
  EXPECT_EQ(ManSetupConvertTarget(c), -1);

  ManSetupSetDebugType(0);
  ManSetupSetEmulatorType("X");
  ManSetupSetDeviceKind(0);
  ManSetupSelectTarget();
  EXPECT_STREQ(ManSetupGetTargetDll(), "Other.so");
  // The count covers both combinations of the list, while the record stores the one that has
  // steps, so the two numbers may differ.
  EXPECT_EQ(ManSetupGetCombinationCount(), 2);
  ASSERT_EQ(ManSetupRecord().combinations.size(), 1u);  // the one with steps
  EXPECT_EQ(ManSetupGetConnectCondition(0), 7);
  // Steps are joined by commas, and each holds its pair numbers and two texts. In the set 1/2,
  // a.mhx is pair 0 and b.mhx is pair 1, so the first step reads 0/1:x:y. The second names b.mhx
  // alone and has no first text, giving 1::z.
  EXPECT_STREQ(ManSetupGetCombination(0), "0/1:x:y,1::z");

  // A choice no target serves leaves the record as it was.
  ManSetupResetCombinations(5);
  ManSetupSetProductId(77);
  ManSetupSetEmulatorType("Unserved");
  ManSetupSelectTarget();
  EXPECT_STREQ(ManSetupGetTargetDll(), "Other.so");
  EXPECT_EQ(ManSetupGetCombinationCount(), 5);
  EXPECT_TRUE(ManSetupRecord().combinations.empty());
  EXPECT_EQ(ManSetupGetProductId(), 77);
}

TEST_F(SetupChecksTest, ListFileIsLookedForBesideTheManagerModuleToo) {
  const char* saved = std::getenv("LUMTRA");
  // Copied at once, because setenv may invalidate the pointer that getenv returned. Afterwards the
  // pointer merely tells whether the variable was set.
  const std::string kept = saved ? saved : "";
  ::setenv("LUMTRA", (mkdir("root") + "/").c_str(), 1);
  host.module_folder = mkdir("mod/bin") + "/";
  write("mod/lib/513/wd513.def", "[Ver]\nVersion=2.0.0.0\n");
  ManSetIceDefinitionFile({});
  // The answer is kept until the environment is restored, so a failed expectation cannot leave the
  // changed variable behind.
  const std::string found = ManGetIceDefinitionFile();
  host.module_folder.clear();
  saved ? ::setenv("LUMTRA", kept.c_str(), 1) : ::unsetenv("LUMTRA");
  // The path is built from the module folder and keeps its "..".
  EXPECT_EQ(found, dir + "mod/bin/../lib/513/wd513.def");
}

TEST_F(SetupChecksTest, WizardRunWritesOnlyWhenFinishedAndWritable) {
  const std::string path = write("s.sup", "[Window]\nFlag=Disable\n");
  const std::string before = read(path);
  // No wizard: a cancelled one.
  EXPECT_EQ(ManRunSetupWizard(path), 0);
  EXPECT_EQ(read(path), before);

  ManSetSetupWizardHook(finish_wizard);
  ::chmod(path.c_str(), 0444);
  host.boxes.clear();
  EXPECT_EQ(ManRunSetupWizard(path), 0);
  // The file is tested before the wizard opens, so nobody fills in pages that could not be saved.
  EXPECT_EQ(wizard_runs, 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4400W"});
  ::chmod(path.c_str(), 0644);

  ASSERT_EQ(ManRunSetupWizard(path), 1);
  EXPECT_EQ(wizard_runs, 1);
  ManSetupReset();
  ASSERT_EQ(ManSetupReadFile(path.c_str()), 0);
  EXPECT_STREQ(ManSetupGetTargetDll(), "Have.so");
  ManSetupReadSessionFlags(path.c_str());
  // Flag 0 is the one of [Window], which the file had disabled before the run.
  EXPECT_EQ(ManSetupGetSessionFlag(0), 0);  // the file's own flag came back
}

// A new set-up that is not finished leaves no empty file behind; a
// finished one, or an old file, stays.
TEST_F(SetupChecksTest, AWizardRunOnANewFileLeavesAFileOnlyWhenFinished) {
  struct Case {
    const char* name;
    ManSetupWizardHook wizard;
    bool file_after;
  };
  const Case cases[] = {{"cancelled", [](const std::string&) { return 0; }, false},
                        {"no wizard", nullptr, false},
                        {"finished", finish_wizard, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + c.name + ".sup";
    ManSetSetupWizardHook(c.wizard);
    EXPECT_EQ(ManRunSetupWizard(path), c.file_after ? 1 : 0);
    struct stat st;
    EXPECT_EQ(::stat(path.c_str(), &st) == 0, c.file_after);
  }
  // An empty file the user made keeps being there after a cancel.
  const std::string own = write("own.sup");
  ManSetSetupWizardHook([](const std::string&) { return 0; });
  EXPECT_EQ(ManRunSetupWizard(own), 0);
  struct stat st;
  EXPECT_EQ(::stat(own.c_str(), &st), 0);
}

// A new file in a folder that may not be written: E4400W, no wizard and
// no file.
TEST_F(SetupChecksTest, AWizardRunOnANewFileInALockedFolderIsRefused) {
  // The locked folder stops an ordinary user but not root.
  if (m513_test::ran_unprivileged()) return;
  const std::string locked = mkdir("locked");
  ::chmod(locked.c_str(), 0555);
  ManSetSetupWizardHook(finish_wizard);
  EXPECT_EQ(ManRunSetupWizard(locked + "/n.sup"), 0);
  EXPECT_EQ(wizard_runs, 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4400W"});
  struct stat st;
  EXPECT_NE(::stat((locked + "/n.sup").c_str(), &st), 0);
  ::chmod(locked.c_str(), 0755);
}

}  // namespace

namespace {

TEST_F(SetupChecksTest, SelectionOffersTheListAgainAfterAReadOnlyChoice) {
  CManConfig* c = project("K1");
  const std::string first = ManGetCurrentSetupFileName(c);
  ASSERT_FALSE(first.empty());
  const std::string locked = write("K1/locked.sup", "[Debug Type]\nType=1\n");
  const std::string other = write("K1/other.sup", "[Debug Type]\nType=1\n");
  ASSERT_EQ(ManAddSetupFile(locked, c), 1);
  ASSERT_EQ(ManAddSetupFile(other, c), 1);
  ::chmod(locked.c_str(), 0444);

  // Builds an answer that selects the set-up of the given name, written without its folder and
  // extension, and then accepts. An unknown name would leave the current one selected.
  auto choose = [](const char* name) {
    return [name](const ManModalRequest& r) {
      auto* d = static_cast<CSetupSelectDialog*>(r.data);
      EXPECT_EQ(r.template_id, kManSetupSelectDialogId);
      EXPECT_TRUE(d->CanOk());  // the current set-up comes selected
      for (size_t i = 0; i < d->entries().size(); ++i)
        if (d->entries()[i].name == name) d->Select(static_cast<int>(i));
      return kManAnswerOk;
    };
  };
  // The answers are used in turn. The read-only choice brings E4400W and the list opens again,
  // where the second answer cancels; the result is then 0 and the current set-up stays.
  host.answer_modal(choose("locked"));
  host.answer_modal([](const ManModalRequest&) { return kManAnswerCancel; });
  char buffer[4096];
  EXPECT_EQ(ManSelectDebugSetup(buffer, sizeof buffer, c), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4400W"});
  EXPECT_EQ(ManGetCurrentSetupFileName(c), first);

  host.answer_modal(choose("other"));
  // On success the result is the length of the path, without the closing zero.
  EXPECT_EQ(ManSelectDebugSetup(buffer, sizeof buffer, c), static_cast<int>(other.size()));
  EXPECT_EQ(std::string(buffer), other);
  EXPECT_EQ(ManGetCurrentSetupFileName(c), other);
  // A path longer than the buffer leaves it empty.
  host.answer_modal(choose("other"));
  char small[8];
  EXPECT_EQ(ManSelectDebugSetup(small, sizeof small, c), 0);
  EXPECT_STREQ(small, "");
}

}  // namespace
