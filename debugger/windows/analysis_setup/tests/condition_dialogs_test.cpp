// The condition dialogs' rules: a code event offers only its address (and
// a level's level and pass count), the last ticked access box stays
// ticked, no comparison disables the data, RESTART has no pass count, an
// empty address is refused, and the trigger actions follow the event
// mode (none when it cannot be read).
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"

namespace {

using S = CAnlSeqDetailDlg;
using W = CAnlWatchTrgDetailDlg;

// The dialogs are driven through their models alone, with no widgets. SetUp opens no session,
// because the tests need different scripts; each calls open before it makes its dialog.
class ConditionDialogs : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // The status line every session here needs comes first, and the test's own lines are appended to
  // it.
  void open(const std::string& script) {
    ASSERT_EQ(start_scripted(0, "", "WvdiExecReadStatusMCU 0 0=10\n" + script), 0) << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The model lists only disabled controls, so an id the dialog never mentions counts as enabled
  // too.
  static bool enabled(DebDialogModel& d, int id) { return !d.Controls().disabled.count(id); }
  // Writes the box's new state first and then notifies, the order a view follows. The dialog may
  // write the old state back in its handler, so a test reads the text afterwards instead of
  // assuming the click held.
  static void click(DebDialogModel& d, int id, bool on) {
    d.Controls().text[id] = DebCheckText(on);
    d.OnCommand(id);
  }
};

TEST_F(ConditionDialogs, ACodeEventOffersOnlyItsAddressLevelAndPassCount) {
  open("");
  S d;
  // The level is preset before OnInitDialog so that the list opens on row 2. data_event is left at
  // its default, which makes this a code event.
  d.level = 2;
  d.OnInitDialog();
  for (int id : {S::kIds.address, S::kLevel, S::kPass}) EXPECT_TRUE(enabled(d, id)) << id;
  for (int id : {S::kIds.mask, S::kIds.size, S::kIds.read, S::kIds.write, S::kIds.none, S::kIds.data,
                 S::kIds.data_mask})
    EXPECT_FALSE(enabled(d, id)) << id;
  EXPECT_EQ(d.levels.GetCount(), 4);
  EXPECT_EQ(d.levels.GetCurSel(), 2);
  EXPECT_EQ(d.sizes.GetCount(), 2);

  // RESTART has no pass count.
  d.levels.Choose(0);
  // Row 0 is RESTART. The pass count reacts to the notification, so choosing the row is followed
  // by it.
  d.OnSelChange(S::kLevel);
  EXPECT_FALSE(enabled(d, S::kPass));
}

TEST_F(ConditionDialogs, TheLastAccessBoxStaysTickedAndNoCompareDisablesTheData) {
  open("");
  S d;
  d.data_event = 1;
  d.compare = S::kCompareEqual;
  d.OnInitDialog();
  EXPECT_TRUE(enabled(d, S::kIds.data));
  // Both boxes start ticked, so this first untick is accepted; the next one would leave no access
  // at all and is put back.
  click(d, S::kIds.read, false);
  EXPECT_EQ(d.Controls().text[S::kIds.read], "0") << "write is still ticked";
  click(d, S::kIds.write, false);
  EXPECT_EQ(d.Controls().text[S::kIds.write], "1") << "the last one stays";

  d.Controls().text[S::kIds.data] = "H'12";
  click(d, S::kIds.none, true);
  // The model does not clear the other radio buttons of a group as Windows would. Equal is cleared
  // by hand, and the command is sent again so the dialog judges the final state.
  d.Controls().text[S::kIds.equal] = "0";
  d.OnCommand(S::kIds.none);
  EXPECT_FALSE(enabled(d, S::kIds.data));
  EXPECT_FALSE(enabled(d, S::kIds.data_mask));
  EXPECT_EQ(d.Controls().text[S::kIds.data], "H'12") << "the value stays in the field";

  // An empty address is refused.
  d.Controls().text[S::kIds.address] = "";
  // The refusal also moves the focus to the field at fault.
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(d.Focus(), S::kIds.address);
  d.Controls().text[S::kIds.address] = "H'F000";
  // The comparison is off, so this text sits in a disabled field. OnOK must neither read it nor
  // fail on it.
  d.Controls().text[S::kIds.data] = "not a value";
  EXPECT_TRUE(d.OnOK()) << "a disabled field is not read";
  EXPECT_EQ(d.address.address().address, 0xF000u);
  EXPECT_EQ(d.compare, S::kCompareNone);
  EXPECT_EQ(d.write, 1);
  EXPECT_EQ(d.read, 0);
}

TEST_F(ConditionDialogs, TheTriggerActionsFollowTheEventMode) {
  struct Case {
    const char* script;
    int actions;
  } cases[] = {
      {"Wvdi16EvtReadMode 0 0=1\n", 2},
      {"Wvdi16EvtReadMode 0 0=0\n", 3},
  };
  // Mode 1 leaves two trigger actions and mode 0 offers three. The mode comes from the script, so
  // each case needs a session of its own.
  for (const Case& c : cases) {
    open(c.script);
    W d;
    d.OnInitDialog();
    EXPECT_EQ(d.actions.GetCount(), c.actions) << c.script;
    EXPECT_TRUE(enabled(d, W::kIds.read)) << "the watch condition is always a data condition";
    EXPECT_FALSE(enabled(d, W::kIds.data)) << "no comparison yet";
    // The fixture is taken down and set up again inside the loop, giving the next script a fresh
    // environment. The base versions are called by name, as the session is already ended here; the
    // last SetUp is matched by the test's regular TearDown.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    envtest::EnvFixture::TearDown();
    envtest::EnvFixture::SetUp();
  }
}

TEST(AnlSizeTable, ACodeTheTableLacksShowsTheFirstRow) {
  // Code 1 has a row of its own, row 1. Code 7 has none and falls back to row 0, so a list always
  // has a valid selection.
  EXPECT_EQ(AnlSizeRowOf(1), 1);
  EXPECT_EQ(AnlSizeRowOf(7), 0);
  EXPECT_EQ(AnlSizeCodeOf(5), 1);
}

}  // namespace
