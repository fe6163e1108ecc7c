// The workspace's debug behaviours, the last-minute parameters of a user
// tool and the end-message colours.
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "ide/manager/build/tool_run.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/projectwindow/environment_dialog/general/add_param.h"
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"
#include "ide/manager/projectwindow/environment_dialog/general/wsp_setting.h"
#include "ide/manager/model/tests/model_fixture.h"

namespace {

namespace wsp = man_wsp_setting_ids;

class WspSettingTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Three different values are set, so a group shown with another group's value would be
    // noticed. The modified flag is cleared last, because the setters may raise it and the tests
    // read it to see what the dialog wrote.
    w = open_workspace();
    w->SetDebugStartMode(2);
    w->SetSaveSetupMode(0);
    w->SetTargetLoadMode(1);
    w->ClearModified();
  }
  CManWorkspace* w = nullptr;
};

TEST_F(WspSettingTest, ItemsFollowTheWorkspaceAndOkWritesTheChanges) {
  CManGuiWspSetting d;
  d.OnInitDialog();
  ASSERT_EQ(d.groups.size(), 3u);
  EXPECT_EQ(d.groups[0].checked, 2);
  EXPECT_EQ(d.groups[1].checked, 0);
  EXPECT_EQ(d.groups[2].checked, 1);
  // The id is 0x2002: the high bits pick the save group and the low ones the value 2.
  d.OnItemChecked(wsp::kSaveGroup | 2);
  d.OnItemChecked(wsp::kLoadGroup | 0);
  // 0x8001 matches none of the three groups, and the next id carries 3, above the highest value.
  // Both must leave the values as they are.
  d.OnItemChecked(0x8000 | 1);  // no group
  d.OnItemChecked(wsp::kDebugGroup | 3);  // no value
  EXPECT_EQ(d.values, (std::array<int, 3>{2, 2, 0}));
  // Checking items changes the dialog's copy; the workspace has to stay unmodified until OnOK.
  EXPECT_FALSE(w->IsModified());
  d.OnOK();
  EXPECT_EQ(w->GetSaveSetupMode(), 2);
  EXPECT_EQ(w->GetTargetLoadMode(), 0);
  EXPECT_EQ(w->GetDebugStartMode(), 2);
}

TEST_F(WspSettingTest, ChangedAndChangedBackWritesNothing) {
  CManGuiWspSetting d;
  d.OnInitDialog();
  // OnOK compares values with the workspace and does not count clicks, so going from 2 to 0 and
  // back to 2 leaves nothing to write.
  d.OnItemChecked(wsp::kDebugGroup | 0);
  d.OnItemChecked(wsp::kDebugGroup | 2);
  d.OnOK();
  EXPECT_FALSE(w->IsModified());
}

TEST_F(WspSettingTest, AStoredValueAboveTwoShowsAsOne) {
  // 7 is outside the range 0 to 2, so the dialog falls back to the middle item.
  w->SetDebugStartMode(7);
  CManGuiWspSetting d;
  d.OnInitDialog();
  EXPECT_EQ(d.groups[0].checked, 1);
}

class AddParamTest : public ManagerTest {};

TEST_F(AddParamTest, TypedParametersStayWhicheverButtonCloses) {
  for (const int button : {kManAnswerOk, kManAnswerCancel}) {
    std::string parameters = "-v";
    // The callback plays the user: it gets the live dialog through r.data, types into it and
    // returns the button that closes it.
    host.answer_modal([button](const ManModalRequest& r) {
      auto* d = static_cast<CManGuiAddParam*>(r.data);
      EXPECT_EQ(d->command, "tool -a");
      EXPECT_EQ(d->typed, "-v");
      // 9 characters and 300 more make 309, which come back cut to 255. The ";" and "$HOME" must
      // return just as typed, not expanded.
      d->typed = "-w;$HOME " + std::string(300, 'x');
      return button;
    });
    EXPECT_EQ(RunAddParamDialog("tool -a", parameters), button);
    EXPECT_EQ(parameters.size(), 255u);
    EXPECT_EQ(parameters.substr(0, 9), "-w;$HOME ");
  }
}

TEST_F(AddParamTest, AToolRunGivenUpKeepsWhatWasTyped) {
  ManCreateSettings();
  ManToolEntry e;
  e.SetFrom({"t", "/bin/true", "-a", "old", "", 0, 1, 0});
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, kManAddParameterDialogId);
    static_cast<ManAddParameterDialog*>(r.data)->add_option = "typed";
    return kManAnswerCancel;
  });
  // The cancelled question makes the run return -1, yet the typed text has replaced "old" in the
  // entry.
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), -1);
  EXPECT_EQ(e.GetAddOption(), "typed");
}

TEST_F(AddParamTest, AnInstalledRunnerAnswersBeforeTheHost) {
  ManCreateSettings();
  ManSetAddParameterRunner([](ManAddParameterDialog& d) {
    d.add_option = "mine";
    return static_cast<int>(kManAnswerCancel);
  });
  ManToolEntry e;
  e.SetFrom({"t", "/bin/true", "-a", "", "", 0, 1, 0});
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), -1);
  // The runner is shared by the whole program, so it is taken out again before the next test can
  // meet it.
  ManSetAddParameterRunner(nullptr);
  EXPECT_EQ(e.GetAddOption(), "mine");
  // No question was left to the host, which shows that the runner took its place.
  EXPECT_EQ(host.unanswered, 0);
}

class EndMsgColorTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ManCreateSettings();
    // OnOK puts the colours into the copy opened here, and ApplyEditing later hands that copy to
    // the settings.
    ManGetEnvSettings().StartEditing();
  }
};

TEST_F(EndMsgColorTest, ButtonsStartFromTheSettingsAndOkKeepsTheChosenColours) {
  CManGuiEndMsgColor d;
  d.OnInitDialog();
  // Black for aborted and error-free ends, red for the other four.
  const std::array<uint32_t, 6> defaults = {0, 0, 255, 255, 255, 255};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(d.buttons[i].color, defaults[i]) << i;
  ui::TestAnswers answers;
  // Answers are used in the order they are queued: green goes to the sixth button, and the empty
  // one stands for a colour choice given up on the second.
  answers.colour(0x00FF00u);
  answers.colour(std::nullopt);
  EXPECT_TRUE(d.OnButton(man_end_msg_color_ids::kFirstButton + 5));
  EXPECT_FALSE(d.OnButton(man_end_msg_color_ids::kFirstButton + 1));
  // Offsets 0 to 5 are the six buttons, so 6 is refused.
  EXPECT_FALSE(d.OnButton(man_end_msg_color_ids::kFirstButton + 6));
  EXPECT_EQ(d.buttons[5].color, 0x00FF00u);
  EXPECT_EQ(d.buttons[1].color, 0u);
  // The working copy takes it; the settings only when applied.
  d.OnOK();
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kStartFailed), 0x00FF00u);
  // The sixth button has index 5 here but number 6 in the settings, which still hold red, 255.
  EXPECT_EQ(ManGetSettings()->GetMessageColor(6), 255u);
  ManGetEnvSettings().ApplyEditing();
  EXPECT_EQ(ManGetSettings()->GetMessageColor(6), 0x00FF00u);
}

TEST_F(EndMsgColorTest, CancelLeavesTheColours) {
  {
    // The dialog ends with this block and OnOK is not called, so the chosen colour goes away with
    // it.
    CManGuiEndMsgColor d;
    d.OnInitDialog();
    ui::TestAnswers answers;
    answers.colour(0x123456u);
    d.OnButton(man_end_msg_color_ids::kFirstButton);
  }
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kAbort), 0u);
}

}  // namespace
