// The new sheet's field rules, its checks with their messages and focused
// fields, the folders it makes, and what the callers create after OK.
#include "ide/manager/projectwindow/dialogs/new_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"
#include "ide/manager/store/project_file.h"
#include "tests/unprivileged.h"

namespace {

namespace fs = std::filesystem;
namespace ids = man_new_ids;

// Answers the sheet's questions from fields that a test sets before opening it. The chip data
// differs between a.csv and b.csv, so the lists show which file they were read from.
class StubServices : public ManNewSheetServices {
 public:
  bool vantos_offered() override { return vantos; }
  std::vector<std::string> cpu_info_files() override { return files; }
  std::vector<std::string> chip_kinds(const std::string& file) override {
    return file == "b.csv" ? std::vector<std::string>{"KQ52"} : std::vector<std::string>{"KQ51", "KQ52"};
  }
  // KQ51 has the same two MCUs in either file. Any other kind has one, KQ52999 for b.csv and
  // KQ52001 otherwise.
  std::vector<std::string> mcus(const std::string& file, const std::string& kind) override {
    if (kind == "KQ51") return {"KQ51242", "KQ51243"};
    return {file == "b.csv" ? "KQ52999" : "KQ52001"};
  }
  int call_interface_count() override { return interfaces; }
  std::string call_interface_name(int i) override { return i == 0 ? "stack" : "registers"; }
  bool multi_cpu_file() override { return true; }
  std::vector<std::string> workspace_projects() override { return projects; }
  bool workspace_open() override { return open; }
  // With workspace_iface at 0, choosing interface 1 counts as different from the workspace's.
  bool other_call_interface(int iface) override { return iface != workspace_iface; }
  // paths has two elements, so only the numbers 0 and 1 may be asked for.
  std::string manager_path(int n) override { return paths[n]; }
  void set_manager_path(int n, const std::string& p) override { paths[n] = p; }
  // Plays an MCU dialog closed with OK that changes all three values at once.
  bool change_mcu(std::string& file, std::string& kind, std::string& mcu) override {
    file = "b.csv";
    kind = "KQ52";
    mcu = "KQ52999";
    return true;
  }
  std::string base_folder() override { return base; }

  bool vantos = false, open = false;
  int interfaces = 1, workspace_iface = 0;
  std::vector<std::string> files{"a.csv"}, projects;
  std::string paths[2], base;
};

class NewSheetTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The base folder and the remembered paths differ on purpose, so a relative directory can be
    // told from a proposed one.
    services.base = dir;
    services.paths[0] = services.paths[1] = dir + "work";
  }
  // The sheet opened on the project page with these page flags.
  CManGuiPrjNew& open(int flags = 3) {
    // Flag 1 puts up the project page alone; 3 adds the workspace page.
    sheet.AddPages(flags);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void.
    EXPECT_TRUE(sheet.Open());
    return sheet.project_page;
  }
  void type_name(CManGuiPrjNew& p, const std::string& text) { p.OnNameChanged(text); }

  // Declared before the sheet, which is built with a reference to it; members are made in this
  // order and destroyed in reverse.
  StubServices services;
  CManGuiWspNewSheet sheet{services};
};

// If the directory ends in a separator and the previous name, that ending is replaced by the new
// name; otherwise the new name is appended. From "/w/a" with "a" before and "ab" now, "/w" is kept
// and "/w/ab" results.
TEST(NewSheetRules, TheDirectoryFollowsTheName) {
  struct Case {
    const char* directory;
    const char* previous;
    const char* name;
    const char* expected;
  } const cases[] = {
      {"", "", "a", "/a"},                  // empty: the root and the name
      {"/w", "", "a", "/w/a"},              // first letter typed at the default folder
      {"/w/a", "a", "ab", "/w/ab"},         // further typing replaces the trailing name only
      {"/w/a/", "a", "ab", "/w/a/ab"},      // a trailing separator is no name ending
      {"/x/y", "a", "ab", "/x/y/ab"},       // edited away from the name: appended
      {"/w/ba", "a", "ab", "/w/ba/ab"},     // ends with the letters, not with "/a"
      {"/w/AB", "ab", "abc", "/w/AB/abc"},  // the ending compares with case
  };
  for (const Case& c : cases)
    EXPECT_EQ(ManDirectoryFollowingName(c.directory, c.previous, c.name), c.expected) << c.directory << " " << c.name;
}

TEST_F(NewSheetTest, TheTargetFollowsTheNameUntilTypedByHand) {
  CManGuiPrjNew& p = open();
  EXPECT_EQ(p.directory, dir + "work");
  // Typed in two steps as a user would: work becomes work/a, then work/ab, not work/a/ab.
  type_name(p, "a");
  type_name(p, "ab");
  EXPECT_EQ(p.directory, dir + "work/ab");
  EXPECT_EQ(p.target, "ab.abs");
  p.target = "AB.ABS";  // the same name in other case still follows
  type_name(p, "abc");
  EXPECT_EQ(p.target, "abc.abs");
  // The name is still abc here, so a target other than abc.abs counts as typed by hand and
  // survives the next change.
  p.target = "out.abs";
  type_name(p, "abcd");
  EXPECT_EQ(p.target, "out.abs");
  // An emptied target follows the name again.
  p.target.clear();
  type_name(p, "abcde");
  EXPECT_EQ(p.target, "abcde.abs");
  // Without a name the target is empty too, not a bare extension.
  type_name(p, "");
  EXPECT_EQ(p.target, "");
}

TEST_F(NewSheetTest, ATypeChangeSwapsOnlyAKnownExtension) {
  CManGuiPrjNew& p = open();
  ASSERT_EQ(p.types.items.size(), 3u);  // no OS type offered
  // The list runs absolute, relocatable, library, so library is at index 2.
  const int library = 2;
  ASSERT_EQ(p.types.items[library], ManDialogText(kManStrTypeLibrary));
  p.target = "a.abs";
  p.OnTypeChanged(library);
  EXPECT_EQ(p.target, "a.lib");
  // Goes back to the absolute type first, so that the next step is again a change to library.
  p.OnTypeChanged(0);
  // .hex does not belong to a project type, so the type change leaves it alone.
  p.target = "a.hex";
  p.OnTypeChanged(library);
  EXPECT_EQ(p.target, "a.hex");
  // The name rule then follows the new type's extension.
  p.target.clear();
  type_name(p, "lib1");
  EXPECT_EQ(p.target, "lib1.lib");
}

// Mode 1 drops the relocatable and library types. The stored type is kManNewTypeVantos in each
// case, so where it is not offered the selection must fall back to absolute.
TEST_F(NewSheetTest, TheTypeListOfEachModeAndTheStoredCodeSelected) {
  struct Case {
    int mode;
    bool vantos;
    std::vector<uint32_t> texts;
  } const cases[] = {
      {0, false, {kManStrTypeAbsolute, kManStrTypeRelocatable, kManStrTypeLibrary}},
      {0, true, {kManStrTypeAbsolute, kManStrTypeRelocatable, kManStrTypeLibrary, kManStrTypeVantos}},
      {1, true, {kManStrTypeAbsolute, kManStrTypeVantos}},
      {1, false, {kManStrTypeAbsolute}},
  };
  for (const Case& c : cases) {
    services.vantos = c.vantos;
    // A new sheet for each case, because the lists are filled when it opens.
    CManGuiWspNewSheet s(services);
    s.project_page.mode = c.mode;
    s.project_page.project_type = kManNewTypeVantos;
    s.AddPages(1);
    ASSERT_TRUE(s.Open());
    std::vector<std::string> expected;
    for (uint32_t id : c.texts) expected.push_back(ManDialogText(id));
    EXPECT_EQ(s.project_page.types.items, expected) << c.mode;
    EXPECT_EQ(s.project_page.types.text(), ManDialogText(c.vantos ? kManStrTypeVantos : kManStrTypeAbsolute));
  }
}

// Follows the chain from file to chip kind to MCU. The first kind, KQ51, is selected at the start;
// index 1 is KQ52, which a.csv fills with KQ52001.
TEST_F(NewSheetTest, ChipKindsAndMcusFollowTheFileAndTheMcuDialog) {
  CManGuiPrjNew& p = open();
  EXPECT_EQ(p.chip_kinds.items, (std::vector<std::string>{"KQ51", "KQ52"}));
  EXPECT_EQ(p.mcus.items, (std::vector<std::string>{"KQ51242", "KQ51243"}));
  p.OnChipKindChanged(1);
  EXPECT_EQ(p.mcus.text(), "KQ52001");
  // The stub now names b.csv, so both lists must be read again: KQ52 is the only kind left there
  // and KQ52999 its MCU.
  p.OnChangeMcu();
  EXPECT_EQ(p.cpu_info_file, "b.csv");
  EXPECT_EQ(p.chip_kinds.text(), "KQ52");
  EXPECT_EQ(p.mcus.text(), "KQ52999");
}

// One interface leaves nothing to choose, so the controls are hidden and the value is 0. With two
// they appear, and the stored value 1 is selected.
TEST_F(NewSheetTest, CallInterfaceControlsOnlyForSeveralInterfaces) {
  CManGuiPrjNew& p = open();
  EXPECT_FALSE(p.interfaces.shown);
  EXPECT_FALSE(p.iface_label.shown);
  EXPECT_EQ(p.call_interface, 0);

  services.interfaces = 2;
  CManGuiWspNewSheet s(services);
  s.project_page.call_interface = 1;
  s.AddPages(3);
  ASSERT_TRUE(s.Open());
  EXPECT_TRUE(s.project_page.interfaces.shown);
  EXPECT_EQ(s.project_page.interfaces.items, (std::vector<std::string>{"stack", "registers"}));
  EXPECT_EQ(s.project_page.interfaces.sel, 1);
}

TEST_F(NewSheetTest, RadioAndDependencyControlsByPagesAndWorkspace) {
  // The project page alone without a workspace: both radios off, "add" checked.
  CManGuiPrjNew& p = open(1);
  EXPECT_FALSE(p.radio_new.enabled);
  EXPECT_FALSE(p.radio_add.enabled);
  EXPECT_TRUE(p.add_checked);
  EXPECT_FALSE(p.dependency_check.enabled);

  services.open = true;
  services.projects = {"app", "lib"};
  CManGuiWspNewSheet s(services);
  s.AddPages(3);
  ASSERT_TRUE(s.Open());
  CManGuiPrjNew& q = s.project_page;
  // With both pages and an open workspace, the sheet starts on making a new workspace, where a
  // dependency has no meaning.
  EXPECT_TRUE(q.new_checked);
  EXPECT_FALSE(q.dependency_check.enabled);
  // The controls open up in two steps: adding to the workspace enables the check box, and ticking
  // that enables the project combo with the first project selected.
  q.OnAddToWorkspaceClicked();
  EXPECT_TRUE(q.dependency_check.enabled);
  EXPECT_FALSE(q.dependencies.enabled);
  q.OnDependencyClicked(true);
  EXPECT_TRUE(q.dependencies.enabled);
  EXPECT_EQ(q.dependencies.text(), "app");
  // Going back to a new workspace disables both controls, although the dependency was ticked.
  q.OnNewWorkspaceClicked();
  EXPECT_FALSE(q.dependency_check.enabled);
  EXPECT_FALSE(q.dependencies.enabled);
}

// Each case spoils one input and leaves the others valid, so the single message and the focused
// field belong to that input. The MCU case expects focus 0, which is none of the sheet's fields.
TEST_F(NewSheetTest, EachCheckFailsWithItsMessageAndFocus) {
  struct Case {
    const char* label;
    bool no_cpu_files;
    std::string name, directory, target;
    const char* code;
    int focus;
  } const cases[] = {
      {"no MCU", true, "a", "d", "a.abs", "E4224W", 0},
      {"no name", false, "  ", "d", "a.abs", "E4210W", ids::kName},
      {"name colon", false, "a:b", "d", "a.abs", "E4213W", ids::kName},
      {"name slash", false, "a/b", "d", "a.abs", "E4213W", ids::kName},
      {"no directory", false, "a", " ", "a.abs", "E4211W", ids::kDirectory},
      {"directory star", false, "a", "d*", "a.abs", "E4215W", ids::kDirectory},
      {"directory malformed", false, "a", "d/ x/", "a.abs", "E4122W", ids::kDirectory},
      {"no target", false, "a", "d", "", "E4212W", ids::kTarget},
      {"target pipe", false, "a", "d", "a|b.abs", "E4214W", ids::kTarget},
      {"target folder malformed", false, "a", "d", "x./a.abs", "E4122W", ids::kTarget},
  };
  for (const Case& c : cases) {
    // Set before the sheet opens: without a CPU file there are no chip kinds, and so no MCU to
    // select.
    services.files = c.no_cpu_files ? std::vector<std::string>{} : std::vector<std::string>{"a.csv"};
    CManGuiWspNewSheet s(services);
    s.AddPages(3);
    ASSERT_TRUE(s.Open());
    CManGuiPrjNew& p = s.project_page;
    // Assigned directly, because OnNameChanged would also rewrite the directory and the target.
    p.name = c.name;
    p.directory = dir + c.directory;
    // A blank directory must stay blank; with the scratch folder in front it would be a usable
    // path.
    if (std::string(c.directory).find_first_not_of(' ') == std::string::npos) p.directory = c.directory;
    p.target = c.target;
    host.clear();
    EXPECT_EQ(s.PressOk(), ui::PropertySheet::Result::kStay) << c.label;
    ASSERT_EQ(host.box_codes().size(), 1u) << c.label;
    EXPECT_EQ(host.box_codes()[0], c.code) << c.label;
    EXPECT_EQ(p.TakeFocus(), c.focus) << c.label;
    EXPECT_TRUE(s.is_open()) << c.label;
  }
}

// The message's list of characters includes the comma, while CheckInput accepts a name with one;
// the test holds both.
TEST_F(NewSheetTest, TheBadCharacterMessagesAndTheAcceptedComma) {
  CManGuiPrjNew& p = open();
  p.name = "a*";
  p.directory = dir + "d";
  p.target = "a.abs";
  EXPECT_FALSE(p.CheckInput());
  ASSERT_EQ(host.box_texts().size(), 1u);
  EXPECT_NE(host.box_texts()[0].find("\n \\ / : , ; * ? \" < > | "), std::string::npos) << host.box_texts()[0];
  host.clear();
  p.name = "a,b";
  EXPECT_TRUE(p.CheckInput());
  EXPECT_TRUE(host.boxes.empty());
}

// Both the project directory and the folder inside the target are made. The directory comes back
// absolute with a trailing separator, while the target stays relative as typed.
TEST_F(NewSheetTest, OkMakesAMissingDirectoryLevelByLevelAndKeepsTheResults) {
  CManGuiPrjNew& p = open();
  type_name(p, "prj");
  p.directory = "new/two/prj";  // relative: against the folder the sheet opened in
  p.target = "out/prj.abs";
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_TRUE(fs::is_directory(dir + "new/two/prj"));
  EXPECT_TRUE(fs::is_directory(dir + "new/two/prj/out"));
  EXPECT_EQ(p.result_directory, dir + "new/two/prj/");
  EXPECT_EQ(p.result_target, "out/prj.abs");
  EXPECT_EQ(p.result_mcu, "KQ51242");
  EXPECT_EQ(p.result_chip_kind, "KQ51");
  EXPECT_EQ(p.new_workspace, 1);
  // What is remembered is the parent of the project's folder, so the next project is proposed
  // beside this one.
  EXPECT_EQ(services.paths[1], dir + "new/two/");
}

TEST_F(NewSheetTest, AFolderThatCannotBeMadeKeepsTheSheetOpen) {
  // A file where a folder level should be: no user may make it (root neither).
  const std::string file = write("plain");
  CManGuiPrjNew& p = open();
  type_name(p, "a");
  p.directory = file + "/a";
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_EQ(p.TakeFocus(), ids::kDirectory);
  EXPECT_EQ(host.boxes.size(), 1u);
  // A failed OK must not leave results behind that a caller could take for valid.
  EXPECT_TRUE(p.result_directory.empty());
}

TEST_F(NewSheetTest, AReadOnlyFolderGetsTheBadFolderMessageAndTheSheetStays) {
  // Permission bits do not stop root, so the checks below mean something only without its rights.
  if (m513_test::ran_unprivileged()) return;
  const std::string ro = mkdir("ro");
  struct Case {
    const char* label;
    std::string directory;
  } const cases[] = {
      {"the folder itself", ro},
      {"two missing levels below it", ro + "/x/y"},
  };
  // Reading and entering stay allowed, so the folder is found but nothing can be made in it.
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
  for (const Case& c : cases) {
    CManGuiWspNewSheet s(services);
    s.AddPages(3);
    ASSERT_TRUE(s.Open());
    CManGuiPrjNew& p = s.project_page;
    type_name(p, "a");
    // Set after the name, since typing the name changes the directory.
    p.directory = c.directory;
    host.clear();
    EXPECT_EQ(s.PressOk(), ui::PropertySheet::Result::kStay) << c.label;
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4122W"}) << c.label;
    EXPECT_EQ(p.TakeFocus(), ids::kDirectory) << c.label;
    EXPECT_TRUE(s.is_open()) << c.label;
    EXPECT_TRUE(p.result_directory.empty()) << c.label;
  }
  // Write permission comes back once the loop is done, so that the folder can be changed and
  // removed again.
  fs::permissions(ro, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(ro + "/x")) << "nothing made below a folder no one may write";
}

TEST_F(NewSheetTest, AnotherCallInterfaceInTheWorkspaceAsksFirst) {
  services.interfaces = 2;
  services.open = true;
  services.projects = {"app"};
  CManGuiWspNewSheet s(services);
  s.AddPages(3);
  ASSERT_TRUE(s.Open());
  CManGuiPrjNew& p = s.project_page;
  p.OnNameChanged("b");
  p.directory = dir + "b";
  p.OnAddToWorkspaceClicked();
  // Interface 1 differs from the workspace's 0, which is what brings up the question.
  p.interfaces.sel = 1;
  host.answer(kManAnswerCancel);
  EXPECT_EQ(s.PressOk(), ui::PropertySheet::Result::kStay);
  ASSERT_EQ(host.box_codes(), std::vector<std::string>{"I0227W"});
  // Cancel settles nothing for later: the second OK asks again and needs an answer of its own.
  host.answer(kManAnswerOk);
  EXPECT_EQ(s.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(p.call_interface, 1);
  EXPECT_EQ(p.new_workspace, 0);
}

// These tests create real workspaces and projects, so the stub has to name a real CPU-information
// file; the chip kinds and MCUs still come from the stub.
class NewSheetCreateTest : public NewSheetTest {
 protected:
  void SetUp() override {
    NewSheetTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    services.files = {cpu_info_file()};
  }
};

TEST_F(NewSheetCreateTest, OkOnTheWorkspaceTabMakesOnlyTheWorkspace) {
  CManGuiPrjNew& p = open();
  type_name(p, "prj");
  // Index 1 is the workspace page, which reports itself as kind 2. The page in front when OK is
  // pressed is the one whose input counts.
  ASSERT_TRUE(sheet.SetActivePage(1));
  EXPECT_EQ(sheet.GetLastPageKind(), 2);
  CManGuiWspNew& w = sheet.workspace_page;
  EXPECT_EQ(w.types.text(), ManDialogText(kManStrBlankWorkspace));
  w.OnNameChanged("ws");
  EXPECT_EQ(w.directory, dir + "work/ws");
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_TRUE(p.result_name.empty());  // the project page stored nothing
  ASSERT_EQ(ManCreateFromNewSheet(sheet, 0), 1);
  ASSERT_NE(ManGetWorkspace(), nullptr);
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 0);
  // For a workspace its own folder is remembered, not the parent as for a project, so new projects
  // are proposed inside it.
  EXPECT_EQ(services.paths[1], dir + "work/ws/");
  // The name typed on the project page must leave no folder behind.
  EXPECT_FALSE(fs::exists(dir + "work/prj"));
}

TEST_F(NewSheetCreateTest, TheProjectTabMakesAWorkspaceAndTheProjectThenAddsASubProject) {
  CManGuiPrjNew& p = open();
  type_name(p, "app");
  ASSERT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  ASSERT_EQ(ManCreateFromNewSheet(sheet, 0), 1);
  ASSERT_NE(ManGetWorkspace(), nullptr);
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 1);

  // A second project into the open workspace, the first depending on it.
  services.open = true;
  // The stub does not look at the real workspace, so it is told by hand what the first half
  // created.
  services.projects = {"app"};
  CManGuiWspNewSheet s(services);
  s.AddPages(1);
  ASSERT_TRUE(s.Open());
  CManGuiPrjNew& q = s.project_page;
  // With the project page alone and a workspace open, adding to it is already checked, so no click
  // is needed before the dependency.
  EXPECT_TRUE(q.add_checked);
  q.OnNameChanged("lib");
  q.OnDependencyClicked(true);
  ASSERT_EQ(s.PressOk(), ui::PropertySheet::Result::kOk);
  ASSERT_EQ(ManAddProjectFromSheet(s, 0), 1);
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 2);
  std::string sub;
  // Asks for the first sub-project of app: the project picked in the combo becomes the parent and
  // the new one its sub-project.
  ASSERT_EQ(ManGetNextSubProjectName(0, "app", sub), 1);
  EXPECT_EQ(ManProjectBaseName(sub), "lib");
}

TEST_F(NewSheetCreateTest, CancelCreatesNothing) {
  // Without a registered view a host answers the sheet; the recording one
  // cancels it.
  CManGuiWspNewSheet s(services);
  s.AddPages(3);
  EXPECT_EQ(ManRunNewSheet(s), kManAnswerCancel);
  EXPECT_EQ(ManGetWorkspace(), nullptr);
}

}  // namespace
