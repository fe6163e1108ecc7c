// The manager object: its folders and families, the bars' states by the
// workspace, the command table, the project bar's lists and the recent
// projects.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/shell/manager/command_table.h"
#include "ide/manager/shell/manager/tests/shell_fixture.h"
#include "ide/manager/shell/manager/tests/stand_in_common.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/shared/host_link.h"
#include "platform/registry_store.h"

namespace {

// Stores the tool root in the registry. Call it before make_manager(), since the tests look for a
// new root in a manager made afterwards.
void set_lumtra(const std::string& root) {
  plat::RegistryStore store("Software\\Kelvora\\Meridax");
  store.set_string("", "Lumtra", root);
  store.flush();
}

TEST_F(ShellTest, ToolRootIsTheRegistrysElseTheParentOfTheModulesFolder) {
  CManager& m = make_manager();
  // The module folder ends in a slash, so the first parent_path() just drops that slash and the
  // second goes up: "/x/bin/" gives "/x/bin", then "/x".
  const std::string parent = std::filesystem::path(m.module_folder()).parent_path().parent_path().string() + "/";
  EXPECT_EQ(m.tool_root(), parent);
  EXPECT_EQ(m.series_lib_folder(), "lib/513/");
  EXPECT_EQ(m.cpu_info_folder(), "lib/513/cpu_info/");
  EXPECT_EQ(m.default_cpu_info_file(), "513.csv");

  // A root stored without its closing slash comes back with one.
  set_lumtra(dir + "tools");
  EXPECT_EQ(make_manager().tool_root(), dir + "tools/");
}

TEST_F(ShellTest, FamiliesComeFromTheDebuggerListElseFromTheSeries) {
  set_lumtra(dir);
  // The numbering has a gap on purpose: FAMILY2 is absent, so reading stops after FAMILY1 and
  // RQN16ZZ must not appear in the list.
  write("lib/513/wd513.def", "[Family]\r\nFAMILY0=RQN16LX\r\nFAMILY1=RQN16FX\r\nFAMILY3=RQN16ZZ\r\n");
  CManager& m = make_manager();
  EXPECT_EQ(m.debugger_list_file(), dir + "lib/513/wd513.def");
  EXPECT_EQ(m.families(), (std::vector<std::string>{"RQN16LX", "RQN16FX"}));

  // An existing list file with an empty section counts as no list, and the names then come from
  // the CPU series.
  write("lib/513/wd513.def", "[Family]\r\n");
  CManager& n = make_manager();
  ASSERT_FALSE(n.families().empty());
  EXPECT_EQ(n.families()[0], n.cpu_series()->GetFamilyName(0));
}

TEST_F(ShellTest, FontSlotsHoldTheFacesAndSizes) {
  CManager& m = make_manager();
  EXPECT_EQ(m.font(2).tenths, 90);
  EXPECT_EQ(m.font(3).tenths, 120);
  EXPECT_EQ(m.font(4).face, "FixedSys");
  EXPECT_EQ(m.font(4).tenths, 140);
  EXPECT_EQ(m.font(5).tenths, 0);
}

// The bars and the update rules in each state of the workspace.
class BarStateTest : public ShellTest {
 protected:
  // The recent list shows a name below the current folder relative to it:
  // the tests stand in their scratch folder, which holds none they add.
  void SetUp() override {
    ShellTest::SetUp();
    std::filesystem::current_path(dir);
  }
  // Sends one update message through the manager, which must take it, and returns the enabled flag
  // as the manager leaves it. The flag starts as before, so a rule that never touched it would
  // hand that value back: pass true to show that an item is switched off, false to show that it is
  // switched on.
  bool update(unsigned id, bool before = true) {
    ide::CommandUpdate u;
    u.id = id;
    u.enabled = before;
    EXPECT_EQ(ManGetManager()->OnCmdMsg(id, ide::kCommandUpdate, &u, nullptr), 1);
    return u.enabled;
  }
  // Build, Compile, Make, Abort on the bar, then as the update rules say.
  std::string states() {
    // The second group has a fifth digit for Customize Build, which is not asked of the bar. So
    // "1010 10101" reads: Build and Make on, Compile and Abort off, both on the bar and by the
    // rules, and Customize Build on.
    CManager& m = *ManGetManager();
    m.UpdateBuildBar();
    std::string s;
    for (unsigned id : {kManCmdBuild, kManCmdCompile, kManCmdMake, kManCmdAbort}) s += m.build_bar().enabled(id) ? '1' : '0';
    s += ' ';
    for (unsigned id : {kManCmdBuild, kManCmdCompile, kManCmdMake, kManCmdAbort, kManCmdCustomizeBuild})
      s += update(id) ? '1' : '0';
    return s;
  }
};

// An open workspace without projects gives the same states as no workspace at all. A begun
// operation turns Abort on even then, and turns Customize Build off.
TEST_F(BarStateTest, WithoutAProjectOnlyAbortWhileBuildingIsOn) {
  make_manager();
  EXPECT_EQ(states(), "0000 00001");
  open_workspace();
  EXPECT_EQ(states(), "0000 00001");
  ASSERT_TRUE(builder().BeginOperation(kManOpBuild));
  EXPECT_EQ(states(), "0001 00010");
}

TEST_F(BarStateTest, AProjectEnablesBuildAndMakeAndCompileWithATarget) {
  make_manager();
  CManWorkspace* w = open_workspace();
  CManProject* p = w->CreateProject(new_project("app.prj"));
  ASSERT_NE(p, nullptr);
  w->SetActiveProject(p);
  EXPECT_EQ(states(), "1010 10101");
  // The project list follows the workspace it was not told about.
  EXPECT_EQ(ManGetManager()->project_bar().projects().items(), std::vector<std::string>{"app"});
  EXPECT_EQ(ManGetManager()->project_bar().projects().selected_text(), "app");
  const std::string source = write("app/main.c", "int main(void) { return 0; }\n");
  ASSERT_NE(add_file(*p, source), nullptr);
  // With main.c in the project and named by the host as the active document, the Compile digit
  // goes from 0 to 1 in both groups.
  host.document = source;
  EXPECT_EQ(states(), "1110 11101");
  // A header is no compile target.
  host.document = write("app/main.h");
  add_file(*p, host.document);
  EXPECT_EQ(states(), "1010 10101");

  ASSERT_TRUE(builder().BeginOperation(kManOpMake));
  EXPECT_EQ(states(), "0001 00010");
  EXPECT_FALSE(ManGetManager()->project_bar().projects().enabled());
  builder().EndOperation();
}

TEST_F(BarStateTest, CommandsGoToTheCommonModuleAndOthersAreNotTaken) {
  stand_in() = {};
  ManCreateDLLFuncWrap(stand_in_handle());
  CManager& m = make_manager();
  for (unsigned id : {kManCmdBuild, kManCmdCompile, kManCmdMake, kManCmdAbort})
    EXPECT_EQ(m.OnCmdMsg(id, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_EQ(stand_in().calls, (std::vector<std::string>{"Build", "Compile", "Make", "Abort"}));
  EXPECT_EQ(m.OnCmdMsg(kManCmdCustomizeBuild, ide::kCommandRun, nullptr, nullptr), 1);
  // An id inside the recent range is taken although the test has added no entry; the id just past
  // the range is refused with 0. Neither reaches the common module, so the call count stays at
  // four.
  EXPECT_EQ(m.OnCmdMsg(kManCmdFirstRecent + 3, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_EQ(m.OnCmdMsg(kManCmdLastRecent + 1, ide::kCommandRun, nullptr, nullptr), 0);
  EXPECT_EQ(m.OnCmdMsg(57600, ide::kCommandRun, nullptr, nullptr), 0);
  EXPECT_EQ(stand_in().calls.size(), 4u);

  // The project page takes what it knows first.
  m.SetPageRouter([](unsigned id, int, void*) { return id == kManCmdMake ? 1 : 0; });
  EXPECT_EQ(m.OnCmdMsg(kManCmdMake, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_EQ(stand_in().calls.size(), 4u);
}

TEST_F(BarStateTest, ProjectBarChoosesTheActiveProjectAndConfiguration) {
  CManager& m = make_manager();
  const auto [w, app, lib] = two_projects();
  ASSERT_TRUE(app && lib);
  // The name of the configuration a new project starts with is read from the project, so the test
  // does not depend on its wording.
  const std::string first = app->GetCurrentConfigName();

  // Given a null pointer, the call still fills both lists, from the workspace that is open.
  m.ShowWorkspaceProjects(nullptr);
  ManComboModel& projects = m.project_bar().projects();
  ManComboModel& configs = m.project_bar().configs();
  EXPECT_EQ(projects.items(), (std::vector<std::string>{"app", "lib"}));
  EXPECT_EQ(projects.selected_text(), "app");
  EXPECT_EQ(configs.items(), (std::vector<std::string>{first, "Release"}));
  EXPECT_EQ(configs.selected_text(), first);
  // The flag goes in as false, so a true result shows that the manager switched the list on.
  EXPECT_TRUE(update(kManCmdConfigCombo, false));

  // select() moves the choice in the list alone; the project changes its configuration when the
  // kManCodeSelEndOk message follows. The project list below works the same way.
  configs.select(configs.find("Release"));
  EXPECT_EQ(m.OnCmdMsg(kManCmdConfigCombo, kManCodeSelEndOk, nullptr, nullptr), 1);
  EXPECT_EQ(app->GetCurrentConfigName(), "Release");
  EXPECT_EQ(ManGetActiveConfig(), app->GetCurrentConfig());

  projects.select(projects.find("lib"));
  EXPECT_EQ(m.OnCmdMsg(kManCmdProjectCombo, kManCodeSelEndOk, nullptr, nullptr), 1);
  EXPECT_EQ(w->GetActiveProject(), lib);
  // lib has just the configuration it was created with, so choosing it must refill the second
  // list, from two names down to one.
  EXPECT_EQ(configs.items().size(), 1u);

  // A running build keeps both lists shut.
  ASSERT_TRUE(builder().BeginOperation(kManOpBuild));
  EXPECT_FALSE(update(kManCmdProjectCombo));
  builder().EndOperation();

  // The entry is removed by the project's full path although the list shows the bare name "lib".
  m.RemoveProjectFromCombo(lib->GetFullPath());
  EXPECT_EQ(projects.items(), std::vector<std::string>{"app"});
}

TEST_F(BarStateTest, EmptyListsTakeNoSelectionAndAResetEmptiesThem) {
  CManager& m = make_manager();
  // No such project file has been written: the list takes the path as given and shows its name
  // without folder and extension.
  m.AddProjectToCombo(dir + "one/one.prj");
  EXPECT_TRUE(m.project_bar().projects().enabled());
  EXPECT_EQ(m.project_bar().projects().selected_text(), "one");
  // Nothing is active: the lists stay shut whatever they hold.
  EXPECT_FALSE(update(kManCmdProjectCombo));
  // An index of -1 leaves nothing selected. The message is still taken, with 1, and must cope with
  // having no project to activate.
  m.project_bar().projects().select(-1);
  EXPECT_EQ(m.OnCmdMsg(kManCmdProjectCombo, kManCodeSelEndOk, nullptr, nullptr), 1);
  // A path that belongs to no open project leaves the configuration list disabled.
  m.FillConfigurationCombo(dir + "none.prj");
  EXPECT_FALSE(m.project_bar().configs().enabled());
  m.ResetProjectCombos();
  EXPECT_TRUE(m.project_bar().projects().items().empty());
  EXPECT_FALSE(m.project_bar().projects().enabled());
}

TEST_F(BarStateTest, RecentListOfCountZeroIsNoneAndItsItemIsOff) {
  CManager& m = make_manager();
  // A count of zero makes no list object, so adding, reading and updating must all work with
  // recent_projects() being null.
  m.CreateRecentProjectList(0);
  EXPECT_EQ(m.recent_projects(), nullptr);
  m.AddRecentProject(dir + "a.prj");
  EXPECT_EQ(m.GetRecentProject(0), "");
  EXPECT_FALSE(update(kManCmdFirstRecent));
}

TEST_F(BarStateTest, RecentListKeepsTheLatestFirstAndSurvivesARestart) {
  CManager& m = make_manager();
  m.CreateRecentProjectList(3);
  EXPECT_FALSE(update(kManCmdFirstRecent));
  // With room for three, the first three adds give c, R&D, a. Adding a again moves it to the front
  // instead of doubling it: a, c, R&D. Adding d then pushes R&D out: d, a, c.
  for (const char* p : {"/p/a.prj", "/p/R&D.prj", "/p/c.prj", "/p/a.prj", "/p/d.prj"}) m.AddRecentProject(p);
  EXPECT_EQ(m.GetRecentProject(0), "/p/d.prj");
  EXPECT_EQ(m.GetRecentProject(1), "/p/a.prj");
  EXPECT_EQ(m.GetRecentProject(2), "/p/c.prj");
  EXPECT_EQ(m.GetRecentProject(3), "");
  EXPECT_EQ(m.GetRecentProject(-1), "");
  // R&D returns to the front and c drops off the end, leaving R&D, d, a.
  m.AddRecentProject("/p/R&D.prj");
  const std::vector<ManRecentMenuItem> items = m.recent_projects()->MenuItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].id, kManCmdFirstRecent);
  // A single ampersand in a menu text marks the access key, as before the digit here, so the one
  // in the name is doubled to show as a character.
  EXPECT_EQ(items[0].text, "&1 /p/R&&D.prj");
  EXPECT_EQ(items[2].text, "&3 /p/a.prj");
  ide::CommandUpdate u;
  ide::MenuEntry entry;
  // With a menu item attached, the update writes the entry's text into it as well as setting the
  // enabled flag.
  u.menu_item = &entry;
  m.OnCmdMsg(kManCmdFirstRecent, ide::kCommandUpdate, &u, nullptr);
  EXPECT_TRUE(u.enabled);
  EXPECT_EQ(entry.caption, "&1 /p/R&&D.prj");

  // The list is written by this explicit call; the next manager has it back once
  // CreateRecentProjectList() has run.
  m.SaveRecentProjectList();
  CManager& again = make_manager();
  again.CreateRecentProjectList(3);
  EXPECT_EQ(again.GetRecentProject(0), "/p/R&D.prj");
  EXPECT_EQ(again.GetRecentProject(2), "/p/a.prj");
}

TEST(RecentNames, LongNamesKeepTheirFirstFolderAndTheirEnd) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // The limit is 30 characters, and folders are kept from the end while they fit.
  // "/home/.../ex/c_example.prj" has 26; "deep/" would make it 31, so it is left out. The "work"
  // case comes to exactly 30 and is still accepted.
  const Case cases[] = {
      {"/p/example/c_example.prj", "/p/example/c_example.prj"},
      {"/home/meridax/projects/deep/ex/c_example.prj", "/home/.../ex/c_example.prj"},
      {"/home/meridax/projects/example/c_example.prj", "/home/.../c_example.prj"},
      {"work/a/b/c/d/e/f/g/h/i/j/k/l/m.prj", "work/.../e/f/g/h/i/j/k/l/m.prj"},
      // Only the file name fits, or not even that: it shows alone.
      {"/home/meridax/a_project_named_at_length.prj", "a_project_named_at_length.prj"},
      {"/x/a_project_name_of_more_than_thirty.prj", "a_project_name_of_more_than_thirty.prj"},
      {"a_project_name_of_more_than_thirty.prj", "a_project_name_of_more_than_thirty.prj"},
  };
  for (const Case& c : cases) {
    const std::string shown = ManAbbreviateRecentName(c.name);
    EXPECT_EQ(shown, c.shown) << c.name;
    // The limit is checked on names shortened with dots, because a file name that is too long by
    // itself is shown whole: the last two cases have 38 characters.
    if (shown.find("...") != std::string::npos) {
      EXPECT_LE(shown.size(), 30u) << c.name;
    }
  }
}

TEST_F(BarStateTest, ARecentEntryOpensItsWorkspaceAndTheMenuShowsItShort) {
  CManager& m = make_manager();
  m.CreateRecentProjectList(4);
  // Even relative to the scratch folder, the path to gone.wsp has 35 characters, so the menu has
  // to shorten it.
  const std::string deep = dir + "d/another_folder_name_long/";
  std::filesystem::create_directories(deep);
  CManWorkspace* w = open_workspace();
  CManProject* app = w->CreateProject(new_project("app.prj"));
  ASSERT_NE(app, nullptr);
  // Both the project and the workspace must be on disk before the close, as the recent entry opens
  // them again from there. The save decision is set beforehand so that the close does not depend
  // on an answer.
  ASSERT_EQ(ManSaveProjectFile(app, app->GetFullPath(), 2), 1);
  const std::string wsp = w->GetFullPath();
  ASSERT_EQ(ManWriteWorkspaceFile(*w, wsp), 1);
  w->SetSaveDecision(kManSaveNo);
  ASSERT_EQ(ManCloseWorkspace(), 1);
  ASSERT_EQ(ManGetWorkspace(), nullptr);
  // gone.wsp is never written; it is there for its menu text and is not opened. The real workspace
  // is added after it and so takes the first place.
  m.AddRecentProject(deep + "gone.wsp");
  m.AddRecentProject(wsp);

  const std::vector<ManRecentMenuItem> items = m.recent_projects()->MenuItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].id, kManCmdFirstRecent + 1);
  // Three characters for the "&2 " in front, and at most 30 for the shortened name.
  EXPECT_LE(items[1].text.size(), 3u + 30u) << items[1].text;
  EXPECT_NE(items[1].text.find(".../gone.wsp"), std::string::npos) << items[1].text;

  EXPECT_EQ(m.OnCmdMsg(kManCmdFirstRecent + 3, ide::kCommandRun, nullptr, nullptr), 1) << "an empty entry";
  EXPECT_EQ(ManGetWorkspace(), nullptr);
  EXPECT_EQ(m.OnCmdMsg(kManCmdFirstRecent, ide::kCommandRun, nullptr, nullptr), 1);
  ASSERT_NE(ManGetWorkspace(), nullptr);
  EXPECT_EQ(ManGetWorkspace()->GetFullPath(), wsp);
  EXPECT_EQ(ManGetWorkspace()->GetProjectCount(), 1);
}

// A host whose menu the list writes its entries into.
class MenuHost : public ide::HostServicesLink {
 public:
  // The File menu gets one item for the whole recent list, between Open and a separator with id 0,
  // so the test can see entries inserted there without disturbing their neighbours.
  MenuHost() {
    ide::MenuEntry file;
    file.caption = "File";
    for (auto [id, caption] : {std::pair<uint32_t, const char*>{100, "Open"}, {kManCmdFirstRecent, "Recent Projects"},
                               {0, ""}, {200, "Exit"}}) {
      ide::MenuEntry e;
      e.id = id;
      e.caption = caption;
      e.separator = id == 0;
      file.items.push_back(e);
    }
    menu.items.push_back(file);
    ide::register_host(this);
  }
  // The host is a local object of the test, so its registration is withdrawn before the object
  // goes.
  ~MenuHost() override { ide::register_host(nullptr); }
  int message_box(const ide::BoxRequest&) override { return 0; }
  void set_pane_text(int, const std::string&) override {}
  ide::MenuEntry* main_menu() override { return &menu; }
  void redraw_menu_bar() override { ++redraws; }
  // The file menu's items as "id caption" lines.
  std::vector<std::string> file_items() const {
    std::vector<std::string> lines;
    for (const ide::MenuEntry& e : menu.items[0].items) lines.push_back(std::to_string(e.id) + " " + e.caption);
    return lines;
  }
  ide::MenuEntry menu;
  int redraws = 0;
};

TEST_F(BarStateTest, EveryRecentEntryTakesAnItemOfTheMenuHoldingTheFirst) {
  // This local host hides the fixture's member of the same name for the whole test.
  MenuHost host;
  CManager& m = make_manager();
  m.CreateRecentProjectList(4);
  auto update_first = [&] {
    ide::CommandUpdate u;
    // The item's address is taken anew for each update: writing the entries inserts into and
    // erases from this vector, which can move its items and leave an older pointer dangling.
    u.menu_item = &host.menu.items[0].items[1];
    m.OnCmdMsg(kManCmdFirstRecent, ide::kCommandUpdate, &u, nullptr);
    return u.enabled;
  };
  EXPECT_FALSE(update_first());
  EXPECT_EQ(host.redraws, 0) << "nothing to show changes nothing";

  for (const char* p : {"/p/a.prj", "/p/b.prj", "/p/c.prj"}) m.AddRecentProject(p);
  EXPECT_TRUE(update_first());
  EXPECT_EQ(host.file_items(), (std::vector<std::string>{"100 Open", "8549 &1 /p/c.prj", "8550 &2 /p/b.prj",
                                                         "8551 &3 /p/a.prj", "0 ", "200 Exit"}));
  // Three entries appear in one update and cost one redraw.
  EXPECT_EQ(host.redraws, 1);
  EXPECT_TRUE(update_first());
  EXPECT_EQ(host.redraws, 1) << "the same entries are not written again";

  // a moves to the front, then d is added: d, a, c, b. Both changes reach the menu in the single
  // update that follows, the second redraw.
  m.AddRecentProject("/p/a.prj");
  m.AddRecentProject("/p/d.prj");
  update_first();
  EXPECT_EQ(host.file_items(), (std::vector<std::string>{"100 Open", "8549 &1 /p/d.prj", "8550 &2 /p/a.prj",
                                                         "8551 &3 /p/c.prj", "8552 &4 /p/b.prj", "0 ", "200 Exit"}));

  // A list with nothing in it gives the menu its own text back, greyed.
  m.CreateRecentProjectList(2);
  EXPECT_FALSE(update_first());
  // The entries beyond the first are removed again, and the first item gets back the caption it
  // had before the list used it.
  EXPECT_EQ(host.file_items(), (std::vector<std::string>{"100 Open", "8549 Recent Projects", "0 ", "200 Exit"}));
  EXPECT_EQ(host.redraws, 3);
}

}  // namespace
