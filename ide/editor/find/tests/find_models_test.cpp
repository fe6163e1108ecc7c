/*
 * Runs FindModel and TagListModel against the fixture's control and checks both sides: what the
 * models hold and what they leave in the control. The find tests go through loading, closing,
 * searching and replacing. The tag test builds its model after two lines are tagged, so it covers
 * the constructor's copy as well as the notices that follow.
 */
#include <gtest/gtest.h>

#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/tests/control_fixture.h"
#include "ide/editor/find/find_dialog.h"
#include "ide/editor/find/tag_list.h"

namespace uxo_test {
namespace {

using uxo::FindModel;
using uxo::TagListModel;

class FindDialogTest : public ControlTest {};

TEST_F(FindDialogTest, OpensWithTheControlsTextAndSettingsAndFollowsThem) {
  control.SetFindStr("alpha");
  control.SetFindWord(1);
  control.SetFindCaps(1);
  control.SetFindDirection(0);
  control.SetFindPos(2);
  FindModel m(control, 0);
  m.Load();
  EXPECT_EQ(m.values().find_text, "alpha");
  EXPECT_TRUE(m.values().word);
  EXPECT_TRUE(m.values().match_case);
  EXPECT_FALSE(m.values().regex);
  EXPECT_FALSE(m.values().down);
  EXPECT_EQ(m.values().start, 2);
  // Set in the model alone, so the second Load has to refresh the find text without wiping this.
  m.values().replace_text = "kept";
  control.SetFindStr("beta");
  m.Load();  // what the control's notice does
  EXPECT_EQ(m.values().find_text, "beta");
  EXPECT_EQ(m.values().replace_text, "kept");
}

TEST_F(FindDialogTest, EmptyTextDisablesAndButtonsReadInOrder) {
  FindModel m(control, 1);
  m.Load();
  m.values().find_text.clear();
  // The rule reads the model's values at the moment of the call; no reload is needed between the
  // two checks.
  EXPECT_FALSE(m.buttons_enabled());
  m.values().find_text = "x";
  EXPECT_TRUE(m.buttons_enabled());
  EXPECT_EQ(m.button_order(), (std::array<int, 5>{1, uxo::kReplaceButton, uxo::kFindAllButton, 2, 9}));
}

TEST_F(FindDialogTest, ClosingWritesBackOnlyWhatChanged) {
  control.SetFindStr("int");
  control.clear_modified_flag();
  FindModel m(control, 1);
  m.Load();
  m.values().replace_text = "long";
  m.Close();
  // The replacement text alone differs from what was loaded, and that must not mark the control as
  // modified.
  EXPECT_FALSE(control.modified_flag());
  m.values().find_text = "char";
  m.values().regex = true;
  m.Close();
  EXPECT_TRUE(control.modified_flag());
  EXPECT_EQ(control.GetFindStr(), "char");
  EXPECT_EQ(control.GetFindSeiki(), 1);
  // Writing the text and settings back must not start a search.
  EXPECT_EQ(control.engine().find_state(), std::nullopt);
}

TEST_F(FindDialogTest, FindNextAfterReplaceStartsAgain) {
  Set("|ab ab ab");
  FindModel m(control, 1);
  m.Load();
  m.values() = {{false, false, false, false, true, 1}, "ab", "X"};
  ASSERT_GE(m.FindNext(), 0);  // the first ab, from the top
  ASSERT_GE(m.FindNext(), 0);  // the second
  EXPECT_EQ(Marked(), "ab [ab] ab");
  m.Replace();
  ASSERT_TRUE(control.engine().find_state());
  EXPECT_TRUE(control.engine().find_state()->replacing);
  // A new search from the text's start, not on from the replacement.
  ASSERT_GE(m.FindNext(), 0);
  EXPECT_EQ(Marked().substr(0, 4), "[ab]");
}

TEST_F(FindDialogTest, NothingMoreFoundSaysSo) {
  Set("|abc");
  FindModel m(control, 0);
  m.values() = {{false, false, false, false, true, 1}, "zz", ""};
  // The result is -1 when nothing is found, against 0 or more for a hit.
  EXPECT_EQ(m.FindNext(), -1);
  const auto msgs = answers.messages();
  ASSERT_FALSE(msgs.empty());
  // The last message alone is compared, in the control's own language.
  EXPECT_EQ(msgs.back(), std::string(uxo::ControlText(uxo::kStrFindEnded, control.language())));
}

class TagListTest : public ControlTest {};

TEST_F(TagListTest, FollowsTheMarkList) {
  Set("|0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9");
  control.SetTag(3);
  control.SetTag(9);
  TagListModel m(control);
  EXPECT_EQ(m.lines(), (std::vector<uint32_t>{3, 9}));
  control.SetTag(5);
  EXPECT_EQ(m.lines(), (std::vector<uint32_t>{3, 5, 9}));
  control.DispErr(5);  // a line already listed stays once
  EXPECT_EQ(m.lines().size(), 3u);
  // A find hit lists its line; releasing it takes all of its marks.
  control.FindAll("7", 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(m.lines(), (std::vector<uint32_t>{3, 5, 8, 9}));
  m.Release(1);
  EXPECT_EQ(m.lines(), (std::vector<uint32_t>{3, 8, 9}));
  EXPECT_EQ(control.DispTagAll().find("5"), std::string::npos);
  EXPECT_TRUE(m.release_all_enabled());
  m.ReleaseAll();
  EXPECT_TRUE(m.lines().empty());
  EXPECT_FALSE(m.release_all_enabled());
  EXPECT_FALSE(m.release_enabled(0));
}

}  // namespace
}  // namespace uxo_test
