#include "ide/manager/project_settings/sheet/check_list.h"

#include <gtest/gtest.h>

namespace {

using Style = CManGuiCheckListBox::CheckStyle;
using Sel = CManGuiCheckListBox::Selection;

CManGuiCheckListBox make(Style style, Sel sel, int notices[1]) {
  CManGuiCheckListBox l(style, sel);
  for (const char* t : {"a", "b", "c", "d"}) l.AddString(t);
  l.on_check_change = [notices] { ++notices[0]; };
  return l;
}

TEST(CheckList, ABoxClickOnASelectedItemGivesEverySelectedItemItsState) {
  int notices[1] = {0};
  CManGuiCheckListBox l = make(Style::kAutoCheckBox, Sel::kExtended, notices);
  l.SetSel(0, true);
  l.SetSel(2, true);
  l.SetCheck(2, 1);
  l.OnLButtonDown(0, true);
  EXPECT_EQ(l.GetCheck(0), 1);
  EXPECT_EQ(l.GetCheck(2), 1);
  EXPECT_EQ(l.GetCheck(1), 0);
  EXPECT_EQ(l.GetSelCount(), 2);  // the selection stays
  EXPECT_EQ(notices[0], 1);
  // On an item outside the selection only that item changes, and the
  // click selects it as an ordinary click.
  l.OnLButtonDown(3, true);
  EXPECT_EQ(l.GetCheck(3), 1);
  EXPECT_EQ(l.GetCheck(0), 1);
  EXPECT_EQ(l.GetSelCount(), 1);
  EXPECT_EQ(notices[0], 2);
}

TEST(CheckList, StatesCycleByStyleAndDisabledItemsOnlySelect) {
  struct Case {
    Style style;
    std::vector<int> states;  // after each box click from 0
  };
  const Case cases[] = {
      {Style::kAutoCheckBox, {1, 0, 1}},
      {Style::kAutoThreeState, {1, 2, 0}},
      {Style::kCheckBox, {0, 0, 0}},  // the program sets the states itself
  };
  for (const Case& c : cases) {
    int notices[1] = {0};
    CManGuiCheckListBox l = make(c.style, Sel::kSingle, notices);
    for (int s : c.states) {
      l.OnLButtonDown(1, true);
      EXPECT_EQ(l.GetCheck(1), s);
    }
  }
  int notices[1] = {0};
  CManGuiCheckListBox l = make(Style::kAutoCheckBox, Sel::kExtended, notices);
  l.Enable(2, false);
  l.OnLButtonDown(2, true);
  l.OnLButtonDblClk(2, true);
  EXPECT_EQ(l.GetCheck(2), 0);
  EXPECT_TRUE(l.item(2).selected);
  EXPECT_EQ(notices[0], 0);
  EXPECT_TRUE(l.LookOf(2).grey);
  EXPECT_FALSE(l.LookOf(2).highlight_text);  // grey text on the highlight
  EXPECT_TRUE(l.LookOf(2).highlight_back);
}

}  // namespace
