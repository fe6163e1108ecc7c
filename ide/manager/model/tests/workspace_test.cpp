// The workspace's projects: the name and VANTOS rules, the active
// project, sub-projects and the selection that follows their links, and
// the operations by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/model/tests/stand_in_configurator.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/store/workspace_file.h"

namespace {

// Every test starts on a freshly opened, empty workspace held in w. The RCF availability and the
// project file reader live outside the fixture, so they are put back between tests; otherwise an
// answer or a reader from one test would carry over into the next.
class WorkspaceTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManResetRcfAvailability();
    w = open_workspace();
  }
  void TearDown() override {
    // Some tests set a reader of their own, so it is taken away here whether or not the test got
    // to its end.
    ManSetProjectFileReader(nullptr);
    ManResetRcfAvailability();
    ModelTest::TearDown();
  }
  CManProject* create(const std::string& name, int kind = kManProjectAbsolute) {
    return w->CreateProject(new_project(name, kind));
  }
  // A link has two entries, one on each side. The tests look at it both downwards, through the
  // child projects, and upwards, through FindParentProject, so both calls are needed.
  static void link(CManProject* parent, CManProject* child) {
    parent->AddSubProject(child);
    child->AddParentProject(parent);
  }
  CManWorkspace* w = nullptr;
};

TEST_F(WorkspaceTest, ProjectNamesAreBaseNamesWithoutCase) {
  ASSERT_NE(create("foo.prj"), nullptr);
  // "FOO" and "foo" are the same name, so the second project is refused: the answer is null and
  // one box is shown.
  EXPECT_EQ(w->CreateProject(new_project("FOO.prj")), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4203W"});
  // The box codes add up over a test; clearing them lets the next check expect exactly one code.
  host.clear();
  // Another folder does not make another name: only "Foo" is compared, and it collides with "foo".
  EXPECT_EQ(w->AddExistingProject(dir + "elsewhere/Foo.prj", 0), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4203W"});
  EXPECT_EQ(w->GetProjectCount(), 1);
  // The lookup drops the folder and the extension as well as the case, so this path still comes
  // down to "foo" and finds foo.prj.
  EXPECT_NE(w->FindProject("/any/folder/FOO.other"), nullptr);
  EXPECT_EQ(w->FindProject(""), nullptr);
}

TEST_F(WorkspaceTest, OneVantosProject) {
  StandInConfigurator rcf;
  host.configurator = &rcf;
  CManProject* os = create("os.prj", kManProjectVantos);
  ASSERT_NE(os, nullptr);
  // Creating the project already hands the configurator its file, which lies in the folder of the
  // first configuration, "Debug".
  EXPECT_EQ(rcf.selected, dir + "os/Debug/kernel.rcf");
  EXPECT_EQ(w->GetVantosCount(), 1);
  EXPECT_EQ(create("os2.prj", kManProjectVantos), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4238W"});

  // The same from a file.
  ManSetProjectFileReader([](CManProject& p, const std::string&) { return p.SetKind(kManProjectVantos); });
  host.clear();
  // The reader set above turns whatever it reads into a VANTOS project, so the kind is known only
  // once the file is read. The count of 1 below shows that the refused project does not stay in
  // the workspace.
  EXPECT_EQ(w->AddExistingProject(dir + "os3/os3.prj", 0), nullptr);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4238W"});
  EXPECT_EQ(w->GetProjectCount(), 1);
  // Removing the project frees the single VANTOS place, and the file refused a moment ago is then
  // taken.
  w->RemoveProject(os);
  EXPECT_EQ(w->GetVantosCount(), 0);
  EXPECT_NE(w->AddExistingProject(dir + "os3/os3.prj", 0), nullptr);
  EXPECT_EQ(rcf.asked, 1);  // a yes is kept
}

TEST_F(WorkspaceTest, RefusedConfiguratorUndoesTheProject) {
  StandInConfigurator rcf;
  // The configurator is there but says no. The creation has to be undone completely, so both
  // counts below are back at 0.
  rcf.accept = 0;
  host.configurator = &rcf;
  EXPECT_EQ(create("os.prj", kManProjectVantos), nullptr);
  EXPECT_EQ(w->GetVantosCount(), 0);
  EXPECT_EQ(w->GetProjectCount(), 0);
  // Without the module nothing is offered, and the project stands alone.
  host.configurator = nullptr;
  // A yes is kept once given, so it has to be forgotten before the question is asked again with no
  // configurator.
  ManResetRcfAvailability();
  EXPECT_EQ(ManRcfProjectTypeAvailable(), 0);
  EXPECT_NE(create("os.prj", kManProjectVantos), nullptr);
}

TEST_F(WorkspaceTest, RemovingTheActiveProject) {
  CManProject* a = create("a.prj");
  CManProject* b = create("b.prj");
  CManProject* c = create("c.prj");
  // The project to be removed is active, is a child of a and is linked from a's configuration. The
  // removal has to mend all three, and each is checked below.
  w->SetActiveProject(b);
  link(a, b);
  ManLinkConfigToSubProjectConfig(a->GetCurrentConfig(), b->GetCurrentConfig(), 0);
  EXPECT_EQ(w->RemoveProject(b), 1);
  // Of a, b and c, the one before the removed project becomes active here, not the one after it.
  EXPECT_EQ(w->GetActiveProject(), a);
  EXPECT_EQ(a->GetChildProjectCount(), 0);
  EXPECT_EQ(a->GetCurrentConfig()->GetFirstSubProjectLinkPos(), nullptr);
  std::string name;
  std::vector<std::string> names;
  // The first argument is 0 to start the walk and 1 to go on from the last name; an answer of 0
  // ends the loop.
  for (int first = 0; ManWorkspaceGetNextProjectName(first, name); first = 1) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"a.prj", "c.prj"}));
  w->RemoveProject(a);
  w->RemoveProject(c);
  // With the last project gone there is no active one, and what is asked through it, such as the
  // current configuration, answers null instead of failing.
  EXPECT_EQ(w->GetActiveProject(), nullptr);
  EXPECT_EQ(w->GetFirstProjectPos(), nullptr);
  EXPECT_EQ(ManWorkspaceHasProjects(), 0);
  EXPECT_EQ(w->RemoveProject(nullptr), 0);
  EXPECT_EQ(w->GetCurrentConfig(), nullptr);
}

TEST_F(WorkspaceTest, SelectionFollowsLinksIntoSubProjects) {
  CManProject* app = create("app.prj");
  CManProject* lib = create("lib.prj", kManProjectLibrary);
  CManProject* base = create("base.prj", kManProjectLibrary);
  // The chain is app, lib, base: two levels, so that a selection in app has to travel through lib
  // to reach base.
  link(app, lib);
  link(lib, base);
  // AddConfig answers a position in the list, which GetAt turns into the configuration itself.
  CManConfig* app_release = ManList<CManConfig>::GetAt(app->AddConfig("Release", app->GetCurrentConfig()));
  CManConfig* lib_release = ManList<CManConfig>::GetAt(lib->AddConfig("Release", lib->GetCurrentConfig()));
  CManConfig* base_fast = ManList<CManConfig>::GetAt(base->AddConfig("Fast", base->GetCurrentConfig()));
  ASSERT_EQ(ManSetSubProjectConfigLink("app", "Release", "lib", "Release", 0), 1);
  // Projects and configurations are found without regard to case, and a project with or without
  // its extension.
  ASSERT_EQ(ManSetSubProjectConfigLink("lib.prj", "release", "BASE", "Fast", 0), 1);
  EXPECT_EQ(ManSetSubProjectConfigLink("app", "Release", "none", "Fast", 0), 0);

  // Whether a project is an ancestor, which a new link must not make it.
  EXPECT_EQ(base->FindParentProject("APP.prj", nullptr, 1), app);
  // With 0 as the last argument only direct parents count. The parent of base is lib, so app is
  // not found, while the 1 above climbs on to it.
  EXPECT_EQ(base->FindParentProject("app", nullptr, 0), nullptr);
  EXPECT_EQ(app->AddSubProject(lib), nullptr);  // linked once

  // One call moves three projects: app to Release, lib by its link to Release, and base by lib's
  // link to Fast. The differing last name shows that the links decide, not equal names.
  ManSetProjectConfigByName("app", "Release");
  EXPECT_EQ(app->GetCurrentConfig(), app_release);
  EXPECT_EQ(lib->GetCurrentConfig(), lib_release);
  EXPECT_EQ(base->GetCurrentConfig(), base_fast);

  // Back to Debug: it has no links yet, so the sub-projects' current ones
  // are linked and kept.
  ManSetProjectConfigByName("app", "Debug");
  // lib has a Debug of its own but stays on Release: the new link takes what is current, not what
  // has the same name.
  EXPECT_EQ(app->GetCurrentConfig()->GetSubProjectConfig(lib), lib_release);
  EXPECT_EQ(app->SyncSubProjectConfigs(), 1);

  std::string sub, sub_config;
  ASSERT_EQ(ManGetNextSubProjectLink(0, "app", "Release", sub, sub_config), 1);
  EXPECT_EQ(sub + ":" + sub_config, "lib.prj:Release");
  // Release of app has one link, so going on from it finds nothing more.
  EXPECT_EQ(ManGetNextSubProjectLink(1, "app", "Release", sub, sub_config), 0);

  // A second link to the same project replaces the first in its place.
  CManConfig* lib_debug = lib->FindConfig("Debug");
  ASSERT_EQ(ManLinkConfigToSubProjectConfig(app_release, lib_debug, 0), 1);
  EXPECT_EQ(app_release->GetSubProjectConfig(lib), lib_debug);
  // Both configurations of app linked lib's Release. Moving one link to Debug must also take it
  // out of the list kept by the old target, which leaves 1 of 2.
  EXPECT_EQ(lib_release->GetOwnLink()->GetCount(), 1);  // Debug of app still links it

  // A deleted sub-project configuration leaves links that answer none.
  lib->SelectConfig(lib_debug);
  ASSERT_EQ(ManDeleteProjectConfig("lib", "Release"), 1);
  EXPECT_EQ(app->FindConfig("Debug")->GetSubProjectConfig(lib), nullptr);
  // A link without a target does not make the synchronizing fail.
  EXPECT_EQ(app->SyncSubProjectConfigs(), 1);
}

TEST_F(WorkspaceTest, ConfigurationsByName) {
  CManProject* p = create("p.prj");
  // ManGetActiveConfig goes through the active project, so one has to be set before the checks
  // below.
  w->SetActiveProject(p);
  // The arguments are the project, an existing configuration to start from and the new name. The
  // next two calls fail because the configuration "None" and the project "q" do not exist.
  EXPECT_EQ(ManAddProjectConfig("p", "Debug", "Release"), 1);
  EXPECT_EQ(ManAddProjectConfig("p", "None", "R2"), 0);
  EXPECT_EQ(ManAddProjectConfig("q", "Debug", "R2"), 0);
  // A name that would split the project file's section names is never
  // added, from whichever caller.
  EXPECT_EQ(ManAddProjectConfig("p", "Debug", "Re-l"), 0);
  EXPECT_EQ(ManAddProjectConfig("p", "Debug", "Re l"), 0);
  std::string name;
  std::vector<std::string> names;
  for (int first = 0; ManGetNextProjectConfigName(first, "P.PRJ", name); first = 1) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Debug", "Release"}));
  EXPECT_EQ(ManGetNextProjectConfigName(0, "none", name), 0);
  EXPECT_EQ(ManGetActiveConfig()->GetName(), "Debug");
  // Debug is the current configuration. Deleting it moves the choice to Release, which also moves
  // up to index 0.
  EXPECT_EQ(ManDeleteProjectConfig("p", "Debug"), 1);
  EXPECT_EQ(ManGetActiveConfig()->GetName(), "Release");
  EXPECT_EQ(ManGetActiveConfig()->GetConfigIndex(), 0);
  // The last configuration of a project cannot be deleted.
  EXPECT_EQ(ManDeleteProjectConfig("p", "Release"), 0);
  // The series passes arguments two ways; every configuration here has 0.
  EXPECT_EQ(ManWorkspaceHasOtherAbi(0), 0);
  EXPECT_EQ(ManWorkspaceHasOtherAbi(1), 1);
}

TEST_F(WorkspaceTest, OlderFormatAndCommandLists) {
  CManProject* p = create("p.prj");
  EXPECT_EQ(p->ConvertToMultiConfig(), 1);  // already the current format
  // Set back by hand, so that the conversion below has something to do.
  p->SetFileFormat(kManFormatOld);
  // In the older format the name asked for with 1 is empty, though the configuration still has its
  // real name, given for 0.
  EXPECT_EQ(p->GetCurrentConfig()->GetName(1), "");
  EXPECT_EQ(p->GetCurrentConfig()->GetName(0), "Debug");
  // Cleared first, so that the flag found afterwards can only come from the conversion.
  p->ClearModified();
  EXPECT_EQ(p->ConvertToMultiConfig(), 1);
  EXPECT_EQ(p->GetFileFormat(), kManFormatCurrent);
  EXPECT_EQ(p->IsModified(), 1);

  ManToolList commands;
  auto entry = std::make_unique<ManToolEntry>();
  entry->SetTitle("sign");
  entry->SetExeName("sign513");
  commands.push_back(std::move(entry));
  ASSERT_EQ(p->SetCommandList(3, &commands), 1);
  ManToolList out;
  ASSERT_EQ(p->CopyCommandListOut(3, &out), 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->GetExeName(), "sign513");
  p->ClearModified();
  p->GetCommandList(3)->front()->SetAddOption("-x");
  // The change is reported by this call; it reaches the project because the entry belongs to the
  // project's own list, not to the one passed in.
  p->GetCommandList(3)->front()->OnAddOptionChanged();
  EXPECT_EQ(p->IsModified(), 1);  // the project's copies tell it
  p->ClearCommandList(3);
  EXPECT_TRUE(p->GetCommandList(3)->empty());
}

// A real-time-OS project of the older format made one of configurations:
// its kernel objects into the object folder, the kernel's headers and its
// configuration file into "Debug/", the project's include folder made the
// configuration's (once).
TEST_F(WorkspaceTest, AnOlderRealTimeOsProjectTakesItsKernelIntoTheConfiguration) {
  StandInConfigurator rcf;
  // Only the first of these headers is written below. The missing one must not stop the
  // conversion.
  rcf.headers = {"kernel_id.h", "absent.h"};
  host.configurator = &rcf;
  CManProject* os = create("os.prj", kManProjectVantos);
  ASSERT_NE(os, nullptr);
  CManConfig* c = os->GetCurrentConfig();
  // Puts the configuration's files straight into the project folder, which gives the conversion
  // something to move into "Debug/".
  c->SetConfigFolder("./");
  os->SetFileFormat(kManFormatOld);
  write("os/kernel_id.h", "#define ID 1\n");
  write("os/kernel.cfg", "config\n");
  ManFileEntryPair entry(dir + "os/kernel.cfg", os->GetFolder(), 1, os);
  const ManPos at = os->InsertMember(entry, kManKindConfigSource, 0, 1);
  ASSERT_NE(at, nullptr);
  CManPrjMember* cfg = ManList<CManPrjMember>::GetAt(at);
  ManFileEntryPair object_entry(dir + "os/kernel.obj", os->GetFolder(), 1, os);
  const ManPos object_at = os->InsertMember(object_entry, kManKindKernelObject, 0, 1);
  ASSERT_NE(object_at, nullptr);
  CManPrjMember* object = ManList<CManPrjMember>::GetAt(object_at);
  // Three folders, separated by tabs. The conversion turns %(PRJPATH) into %(CONFIGPATH), which is
  // there already, so two are left at the end instead of three.
  ASSERT_EQ(c->SetIncludePaths(nullptr, kManToolCompiler, "%(PRJPATH)\t%(CONFIGPATH)\t/usr/inc", 0, 2), 1);
  host.clear();
  EXPECT_EQ(os->ConvertToMultiConfig(), 1);
  EXPECT_EQ(os->GetFileFormat(), kManFormatCurrent);
  EXPECT_EQ(c->GetConfigFolder(0), "Debug/");
  EXPECT_TRUE(std::filesystem::exists(dir + "os/Debug/kernel_id.h"));
  EXPECT_FALSE(std::filesystem::exists(dir + "os/kernel_id.h"));
  // The member inserted before the conversion is still the same object; its path has followed the
  // file.
  EXPECT_EQ(cfg->GetFullPath(), dir + "os/Debug/kernel.cfg");
  EXPECT_EQ(object->GetFolder(), "%(OBJPATH)/") << "made there by the kernel's build";
  EXPECT_EQ(read(dir + "os/Debug/kernel.cfg"), "config\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "os/kernel.cfg"));
  std::unique_ptr<CToolOption> cpl = c->GetToolOption(kManToolCompiler, nullptr, 1);
  ASSERT_NE(cpl, nullptr);
  std::vector<std::string> folders;
  for (int i = 0; i < cpl->GetIncludeCount(); ++i) folders.push_back(cpl->GetInclude(i));
  EXPECT_EQ(folders, (std::vector<std::string>{"%(CONFIGPATH)", "/usr/inc"}));
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0205W"});
}

TEST_F(WorkspaceTest, MacrosReadTheOpenWorkspace) {
  CManProject* p = create("p.prj");
  EXPECT_EQ(ManItemGetName(p), "p.prj");
  EXPECT_EQ(ManItemGetStoredPath(w), dir + "work.wsp");
  EXPECT_EQ(ManItemGetFolder(p->GetCurrentConfig()), "");  // no name entry of its own
  w->SetActiveProject(p);
  std::string out;
  // No configuration is passed, so the macros read the current one of the active project, set just
  // above.
  ManExpandMacros("%(OBJPATH)|%(PRJCONFIG)|%(KQNUMBER)|%(WSPFILE)", out, {}, nullptr, nullptr, nullptr);
  EXPECT_EQ(out, dir + "p/Debug/OBJ|Debug|KQ51242|" + dir + "work.wsp");
  CManConfig* release = ManList<CManConfig>::GetAt(p->AddConfig("Release", p->GetCurrentConfig()));
  // A pushed configuration stands in front of the project's own until it is popped, without being
  // selected in the project.
  w->PushConfig(release);
  ManExpandMacros("%(PRJCONFIG)", out, {}, nullptr, w->GetCurrentConfig(), nullptr);
  EXPECT_EQ(out, "Release");
  w->PopConfig();
  // One pop more than there were pushes here; the current configuration must still be the
  // project's own.
  w->PopConfig();
  EXPECT_EQ(w->GetCurrentConfig(), p->GetCurrentConfig());
}

}  // namespace

namespace {

// Opening, closing and choosing another configuration run under the wait
// cursor, taken away again at their end.
TEST_F(WorkspaceTest, LongOperationsShowTheWaitCursor) {
  CManProject* p = create("a.prj");
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->AddConfig("Release", p->GetCurrentConfig()), nullptr);
  // Creating the project may have shown the cursor already, so the count starts again here.
  host.waits = 0;
  EXPECT_EQ(p->SelectConfig(p->FindConfig("Release")), 1);
  EXPECT_EQ(host.waits, 1);
  EXPECT_EQ(p->SelectConfig(p->FindConfig("Release")), 1);
  EXPECT_EQ(host.waits, 1) << "the one it has already: nothing to wait for";
  ManInstallProjectFileReader();
  mkdir("ws");
  ASSERT_EQ(ManWriteWorkspaceFile(*w, dir + "ws/w.wsp"), 1);
  host.answer(kManAnswerNo);
  EXPECT_EQ(ManOpenWorkspace(dir + "ws/w.wsp"), 1);
  EXPECT_GE(host.waits, 3) << "the close and the open";
  // Each wait begun has also been ended, through the close and the open too.
  EXPECT_EQ(host.waiting, 0);
}

}  // namespace
