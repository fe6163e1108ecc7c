// The build toolbar and the project bar on a main window registered as
// the IDE's frame, over the manager object's models.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QToolBar>

#include "common/ui/model/resources.h"
#include "ide/manager/build/engine.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/shell/manager/tests/shell_fixture.h"
#include "ide/manager/shell/qt/bars/bar_views.h"
#include "ide/shared/qt/frame_widgets.h"

namespace {

// Gives each test a main window of its own, registered as the frame before the test body makes a
// manager.
class BarViewsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ide::qt::register_frame_widgets(&main, nullptr);
  }
  // The base is taken down while the frame is still registered and main still exists. The frame is
  // withdrawn after that, so no later test meets a pointer to a window that has gone.
  void TearDown() override {
    ShellTest::TearDown();
    ide::qt::register_frame_widgets(nullptr, nullptr);
  }
  // Null while the bar has not been made; enabled() does not check for this, so it needs
  // CreateBars first.
  QAction* action(unsigned id) {
    QToolBar* bar = manager::qt::build_bar(&main);
    return bar ? bar->findChild<QAction*>(QStringLiteral("action%1").arg(id)) : nullptr;
  }
  // One digit per button in the order Build, Compile, Make, Abort: "1010" means that Build and
  // Make can be clicked.
  std::string enabled() {
    std::string s;
    for (unsigned id : {kManCmdBuild, kManCmdCompile, kManCmdMake, kManCmdAbort}) s += action(id)->isEnabled() ? '1' : '0';
    return s;
  }
  QMainWindow main;
};

TEST_F(BarViewsTest, BarsAreMadeOnTheFrameWithTheirTitlesAndFollowTheModel) {
  CManager& m = make_manager();
  EXPECT_EQ(m.CreateBars(), 1);
  QToolBar* build = manager::qt::build_bar(&main);
  ASSERT_NE(build, nullptr);
  ASSERT_NE(manager::qt::project_bar(&main), nullptr);
  EXPECT_EQ(build->windowTitle(), "Build");
  EXPECT_EQ(manager::qt::project_bar(&main)->windowTitle(), "Project");
  ASSERT_NE(action(kManCmdAbort), nullptr);
  // The frame shows and hides them by these windows.
  EXPECT_EQ(m.GetBarWindow(kManBuildBarId), build);
  EXPECT_EQ(m.GetBarWindow(kManProjectBarId), manager::qt::project_bar(&main));

  m.UpdateBuildBar();
  // With no workspace open, no button is enabled.
  EXPECT_EQ(enabled(), "0000");
  CManWorkspace* w = open_workspace();
  CManProject* p = w->CreateProject(new_project("app.prj"));
  ASSERT_NE(p, nullptr);
  w->SetActiveProject(p);
  m.UpdateBuildBar();
  // An active project brings Build and Make; Compile and Abort stay off.
  EXPECT_EQ(enabled(), "1010");
  ASSERT_TRUE(builder().BeginOperation(kManOpMake));
  m.UpdateBuildBar();
  // While an operation runs, Abort alone is left, and the configuration list is locked so the
  // choice cannot change under it.
  EXPECT_EQ(enabled(), "0001");
  EXPECT_FALSE(manager::qt::project_combo(&main, kManCmdConfigCombo)->isEnabled());
  builder().EndOperation();
}

TEST_F(BarViewsTest, ChoosingAConfigurationMakesItTheOneTheNextMakeBuilds) {
  CManager& m = make_manager();
  m.CreateBars();
  const auto [w, app, lib] = two_projects();
  ASSERT_TRUE(app && lib);
  m.ShowWorkspaceProjects(nullptr);
  // Brings the lists up to date with the two projects before their contents are checked.
  m.UpdateBuildBar();

  QComboBox* projects = manager::qt::project_combo(&main, kManCmdProjectCombo);
  QComboBox* configs = manager::qt::project_combo(&main, kManCmdConfigCombo);
  ASSERT_TRUE(projects && configs);
  EXPECT_EQ(projects->count(), 2);
  EXPECT_EQ(projects->currentText(), "app");
  ASSERT_EQ(configs->count(), 2);
  EXPECT_TRUE(configs->isEnabled());

  const int release = configs->findText("Release");
  configs->setCurrentIndex(release);
  // setCurrentIndex does not emit activated, so the test emits it as a user's click would.
  emit configs->activated(release);
  EXPECT_EQ(app->GetCurrentConfigName(), "Release");
  // The banner is made from the active configuration, which shows that the choice reached what a
  // make would use and not just the list.
  EXPECT_NE(ManMakeBanner(ManGetActiveConfig()).find("Release"), std::string::npos);

  const int other = projects->findText("lib");
  projects->setCurrentIndex(other);
  emit projects->activated(other);
  EXPECT_EQ(w->GetActiveProject(), lib);
  // Changing the project also refills the second list: app had two configurations, lib has one.
  EXPECT_EQ(configs->count(), 1);
}

TEST_F(BarViewsTest, WithoutAFrameTheModelsStandAlone) {
  // Takes back the registration made in SetUp. The window itself still exists, so the null bars
  // below show that nothing was put on it.
  ide::qt::register_frame_widgets(nullptr, nullptr);
  CManager& m = make_manager();
  EXPECT_EQ(m.CreateBars(), 1);
  m.AddProjectToCombo(dir + "one/one.prj");
  // The model works without widgets and shows the project by its bare name: "one/one.prj" becomes
  // "one".
  EXPECT_EQ(m.project_bar().projects().items(), std::vector<std::string>{"one"});
  EXPECT_EQ(manager::qt::build_bar(&main), nullptr);
  EXPECT_EQ(m.GetBarWindow(kManBuildBarId), nullptr);
}

}  // namespace

namespace {

// The buttons' tool tips and status lines, and the lists', are the
// commands' texts in the IDE's language.
TEST_F(BarViewsTest, TipsAndPromptsAreTheCommandsTextsInTheIdesLanguage) {
  // The u8 literals are UTF-8 whatever character set the compiler uses, which is what fromUtf8
  // expects.
  struct Case {
    int language;
    const char8_t* build_tip;
    const char8_t* build_prompt;
    const char8_t* project_tip;
  } const cases[] = {
      {kManLanguageEnglish, u8"Build", u8"Compile and link every source file whatever its date", u8"Active project"},
      {kManLanguageJapanese, u8"ﾋﾞﾙﾄﾞ", u8"日付に関係なく全ｿｰｽﾌｧｲﾙをｺﾝﾊﾟｲﾙ・ﾘﾝｸ", u8"ｱｸﾃｨﾌﾞﾌﾟﾛｼﾞｪｸﾄ"},
  };
  for (const Case& c : cases) {
    // The language is set for the host and for the UI library before the bars are made, because
    // create reads the tips and prompts and refresh does not renew them.
    host.language = c.language;
    ui::set_language(c.language == kManLanguageJapanese ? ui::Language::kJapanese : ui::Language::kEnglish);
    CManager& m = make_manager();
    ASSERT_EQ(m.CreateBars(), 1);
    ASSERT_NE(action(kManCmdBuild), nullptr);
    EXPECT_EQ(action(kManCmdBuild)->toolTip(), QString::fromUtf8(c.build_tip));
    EXPECT_EQ(action(kManCmdBuild)->statusTip(), QString::fromUtf8(c.build_prompt));
    EXPECT_EQ(manager::qt::project_combo(&main, kManCmdProjectCombo)->toolTip(), QString::fromUtf8(c.project_tip));
    // The next round needs a new manager, so that its bars are made in the next language.
    ManDeleteManager();
  }
  // This setting outlasts the test, so it is put back for those that follow.
  ui::set_language(ui::Language::kEnglish);
}

}  // namespace
