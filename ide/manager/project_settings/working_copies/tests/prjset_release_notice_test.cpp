// What the other modules hear when the settings dialog closes on a
// workspace the user opened from its file: the chip changed for the active
// configuration reaches them as "settings changed", so that the IDE's
// status bar and bars show the new chip.
#include <gtest/gtest.h>

#include "ide/manager/store/workspace_life.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/project_settings/working_copies/tests/prjset_fixture.h"

namespace {

class ReleaseNoticeTest : public ModelTest {
 protected:
  struct EventHost : RecordingHost {
    void update_manager_info(int event, CManProject*, CManConfig* config) override {
      events.push_back(event);
      chips.push_back(config != nullptr ? config->GetChipName() : std::string());
    }
    std::vector<int> events;
    std::vector<std::string> chips;
  };

  // A workspace of one project saved and closed, as a user finds it
  // another day.
  void SetUp() override {
    ModelTest::SetUp();
    ASSERT_EQ(new_workspace_with({"app"}), 1);
    ManSetAskSaveOnClose(1);
    host.answer(kManAnswerYes);
    ASSERT_EQ(ManCloseWorkspace(), 1);
    host.clear();
    wsp = dir + "w/w.wsp";
  }
  void TearDown() override {
    work.Release();
    ModelTest::TearDown();
  }

  std::string wsp;
  PrjSetTestHost work_host;
  ManPrjSetWork work{&work_host};
};

TEST_F(ReleaseNoticeTest, AChipChangedOnAnOpenedWorkspaceIsAnnouncedAtClose) {
  EventHost events;
  ASSERT_EQ(ManOpenWorkspace(wsp), 1);
  CManWorkspace* w = ManGetWorkspace();
  ASSERT_NE(w, nullptr);
  CManProject* app = w->GetActiveProject();
  ASSERT_NE(app, nullptr);
  events.events.clear();
  events.chips.clear();
  ASSERT_EQ(work.Build(w), 1);
  work.Select({{kPrjSetClassProject, app, nullptr}}, kPrjSetClassProject, {"Debug"});
  ASSERT_NO_FATAL_FAILURE(ChooseTargetMcuOnPage(work.Records().mcu, "KQ51247A"));
  events.answer(kManAnswerYes);
  work.ApplyPageChanges(kPrjSetPageMcu);
  ASSERT_EQ(work.Commit(), kPrjSetCommitDone);
  EXPECT_TRUE(events.events.empty()) << "nothing is told before the dialog closes";
  work.Release();
  ASSERT_FALSE(events.events.empty());
  const auto changed = std::find(events.events.begin(), events.events.end(), kManEventChanged);
  ASSERT_NE(changed, events.events.end()) << "the settings change was not passed on";
  EXPECT_EQ(events.chips[static_cast<size_t>(changed - events.events.begin())], "KQ51247A");
  EXPECT_EQ(app->GetCurrentConfig()->GetChipName(), "KQ51247A");
}

}  // namespace
