// The ambiguity dialog: the first candidate offered, OK and a double click
// giving the line's index, and no index out of an empty or stray choice.
#include <gtest/gtest.h>

#include "common/ui/model/prompts.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/simulation/ambiguity_dialog.h"

namespace {

void open(CDebAmbiguityDlg& d, std::vector<std::string> names) {
  d.names = std::move(names);
  d.OnInitDialog();
}

TEST(AmbiguityDialog, OkAndADoubleClickGiveTheChosenLinesIndex) {
  EXPECT_EQ(DebTemplate(kTemplateAmbiguityDialog).id, kTemplateAmbiguityDialog);
  CDebAmbiguityDlg d;
  open(d, {"a\\step  H'FF9000", "b\\step  H'FF9040", "c\\step  H'FF9080"});
  ASSERT_EQ(d.list.lines(), d.names);
  EXPECT_TRUE(d.list.one_column) << "one candidate a line";
  EXPECT_EQ(d.list.GetSelItems(), std::vector<int>{0}) << "the first is offered";
  EXPECT_EQ(d.chosen, -1);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(d.chosen, 0);
  d.list.ClearSelection();
  d.list.SetSel(2, true);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(d.chosen, 2);
  // Nothing selected: the first line's.
  d.list.ClearSelection();
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(d.chosen, 0);

  d.OnDoubleClick(CDebAmbiguityDlg::kList, 1);
  EXPECT_EQ(d.chosen, 1);
  EXPECT_EQ(d.end_with, ui::kOk);
  // A double click beside the lines or in another control chooses nothing.
  d.end_with = 0;
  d.OnDoubleClick(CDebAmbiguityDlg::kList, 3);
  d.OnDoubleClick(CDebAmbiguityDlg::kList, -1);
  d.OnDoubleClick(1, 0);
  EXPECT_EQ(d.end_with, 0);
  EXPECT_EQ(d.chosen, 1);
}

TEST(AmbiguityDialog, WithoutCandidatesOkChoosesNothing) {
  CDebAmbiguityDlg d;
  open(d, {});
  EXPECT_EQ(d.list.GetCount(), 0);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(d.chosen, -1);
}

}  // namespace
