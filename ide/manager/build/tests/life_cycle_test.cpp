// The workspace's life: the close that asks only when something changed,
// the answers No and Cancel, and a project file opened with and without
// the workspace of its name beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_life.h"

namespace {

namespace fs = std::filesystem;

// Keeps the paths reported as recent, so that a test can tell which closes add one.
class LifeHost : public RecordingHost {
 public:
  void add_recent_file(const std::string& path) override { recent.push_back(path); }
  std::vector<std::string> recent;
};

class LifeCycleTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    // A workspace with one project, saved and closed.
    ASSERT_EQ(ManNewWorkspace(dir + "app", "app"), 1);
    ManNewProject p = new_project("app");
    ASSERT_EQ(ManCreateNewProject(p, 1), 1);
    // The new workspace has unsaved changes, so its close asks. The answer has to be set
    // beforehand, and Yes is what puts both files on disk.
    ManSetAskSaveOnClose(1);
    host.answer(kManAnswerYes);
    ASSERT_EQ(ManCloseWorkspace(), 1);
    wsp = dir + "app/app.wsp";
    prj = dir + "app/app.prj";
    ASSERT_TRUE(fs::exists(wsp));
    ASSERT_TRUE(fs::exists(prj));
    // The boxes and recent paths of this preparation would otherwise count in the tests' own
    // expectations.
    host.clear();
    host.recent.clear();
  }
  std::string read_file(const std::string& path) { return read(path); }

  LifeHost host;
  std::string wsp, prj;
};

TEST_F(LifeCycleTest, AnUnchangedCloseAsksNothingAndIsRecent) {
  ASSERT_EQ(ManOpenWorkspace(wsp), 1);
  EXPECT_EQ(ManCloseWorkspace(), 1);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(host.recent, std::vector<std::string>{wsp});
  EXPECT_EQ(ManGetWorkspace(), nullptr);
}

TEST_F(LifeCycleTest, NoLeavesTheFilesAndCancelKeepsTheWorkspaceOpen) {
  const std::string before = read_file(prj);
  ASSERT_EQ(ManOpenWorkspace(wsp), 1);
  // The added member is the change that makes the closes below ask.
  ManAddMembers(*ManGetWorkspace()->GetActiveProject(), {write("app/main.c", "int x;\n")});
  host.answer(kManAnswerCancel);
  EXPECT_EQ(ManCloseWorkspace(), 0);
  ASSERT_NE(ManGetWorkspace(), nullptr) << "Cancel keeps it open";
  // Opening closes the current workspace first, and the Cancel set above answers that question as
  // well.
  EXPECT_EQ(ManOpenWorkspace(wsp), 0) << "and refuses another open while it asks again";
  host.answer(kManAnswerNo);
  EXPECT_EQ(ManCloseWorkspace(), 1);
  EXPECT_EQ(read_file(prj), before) << "No writes nothing";
  // Unlike the unchanged close, one answered No adds no recent path.
  EXPECT_TRUE(host.recent.empty());
  // One box each for the cancelled close, the refused open and the close answered No.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"I0208W", "I0208W", "I0208W"}));
}

TEST_F(LifeCycleTest, AProjectFileOpensInItsWorkspaceOrInOneMadeAroundIt) {
  host.answer(kManAnswerOk);
  ASSERT_EQ(ManOpenWorkspace(prj), 1);
  // The workspace file stands beside the project here, so the box appears and that workspace is
  // the one opened.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0218W"});
  EXPECT_EQ(ManGetWorkspace()->GetFullPath(), wsp);
  ASSERT_EQ(ManCloseWorkspace(), 1);

  // With its file gone, the workspace is built in memory around the project under the same path,
  // and no box is shown.
  fs::remove(wsp);
  host.clear();
  ASSERT_EQ(ManOpenWorkspace(prj), 1);
  EXPECT_TRUE(host.boxes.empty());
  CManWorkspace* w = ManGetWorkspace();
  EXPECT_EQ(w->GetFullPath(), wsp);
  ASSERT_NE(w->GetActiveProject(), nullptr);
  EXPECT_EQ(w->GetActiveProject()->GetName(), "app.prj");
  EXPECT_FALSE(fs::exists(wsp)) << "nothing written until it is saved";
}

TEST_F(LifeCycleTest, ACreationNameGetsItsExtensionAlways) {
  ASSERT_EQ(ManOpenWorkspace(wsp), 1);
  ManNewProject p = new_project("twice.prj");
  ASSERT_EQ(ManCreateNewProject(p, 0), 1);
  // The extension is added even to a name that already ends in it, so "twice.prj" becomes
  // "twice.prj.prj".
  EXPECT_NE(ManFindProjectByName("twice.prj.prj"), nullptr);
  EXPECT_EQ(ManFindProjectByName("twice.prj.prj")->GetName(), "twice.prj.prj");
}

}  // namespace
