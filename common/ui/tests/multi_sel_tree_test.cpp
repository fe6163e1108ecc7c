// The selection list of the tree: its order, the anchor of ranges, the
// Ctrl and Shift rules, the marks a view shows, and the find.
#include <gtest/gtest.h>

#include "common/ui/model/multi_sel_tree.h"

namespace {

// r
//   a
//     a1 a2   (a collapsed unless opened)
//   b c d
class MultiSelTest : public ::testing::Test {
 protected:
  // A template, since the same seven items are built in both the plain tree and its drop-highlight
  // variant.
  template <class Tree>
  static void build(Tree& t, MstItem (&items)[7]) {
    items[0] = t.InsertItem("root", 0, nullptr, nullptr);
    items[1] = t.InsertItem("a", 0, nullptr, items[0]);
    items[2] = t.InsertItem("a1", 0, nullptr, items[1]);
    items[3] = t.InsertItem("a2", 0, nullptr, items[1]);
    items[4] = t.InsertItem("b", 0, nullptr, items[0]);
    items[5] = t.InsertItem("c", 0, nullptr, items[0]);
    items[6] = t.InsertItem("main.c", 0, nullptr, items[0]);
    // Only the root is opened; a stays closed, so a1 and a2 are not visible until a test expands
    // it.
    t.Expand(items[0], kMstExpand);
  }
  void SetUp() override { build(t, it); }
  std::vector<std::string> selected() const {
    std::vector<std::string> out;
    for (MstItem m : t.SelectionList()) out.push_back(m->text);
    return out;
  }
  // Reads the marks on the items, not the selection list, walking visible items from the root. The
  // names therefore come in tree order, and a marked item under a closed parent is not reported.
  std::vector<std::string> marked() const {
    std::vector<std::string> out;
    for (MstItem n = t.GetRootItem(); n != nullptr; n = t.GetNextVisibleItem(n))
      if (n->selected) out.push_back(n->text);
    return out;
  }
  CMultiSelTreeCtrl t;
  MstItem it[7] = {};
};

using Names = std::vector<std::string>;

TEST_F(MultiSelTest, ClicksBuildTheListInOrderAndMarksFollowIt) {
  t.OnLeftButtonDown(it[4], 0);
  EXPECT_EQ(selected(), Names({"b"}));
  EXPECT_EQ(t.GetAnchor(), it[4]);
  // Ctrl presses append in the order made, so the list reads b, main.c, a while the marks read
  // from top to bottom. The anchor stays on b, where the plain click put it.
  t.OnLeftButtonDown(it[6], kMstCtrl);
  t.OnLeftButtonDown(it[1], kMstCtrl);
  EXPECT_EQ(selected(), Names({"b", "main.c", "a"}));
  EXPECT_EQ(marked(), Names({"a", "b", "main.c"}));
  EXPECT_EQ(t.GetAnchor(), it[4]);
  // Ctrl on a listed item that is not the caret takes it out.
  t.OnLeftButtonDown(it[6], kMstCtrl);
  EXPECT_EQ(selected(), Names({"b", "a"}));
  EXPECT_EQ(marked(), Names({"a", "b"}));
  // A plain click starts again from that item.
  t.OnLeftButtonDown(it[5], 0);
  EXPECT_EQ(selected(), Names({"c"}));
  EXPECT_EQ(marked(), Names({"c"}));
}

TEST_F(MultiSelTest, ShiftRangeRunsFromTheAnchorOverVisibleItemsOnly) {
  t.OnLeftButtonDown(it[5], 0);  // anchor c
  t.OnLeftButtonDown(it[1], kMstShift);
  // Upward from the anchor, in that order; a1 and a2 are hidden.
  EXPECT_EQ(selected(), Names({"c", "b", "a"}));
  EXPECT_EQ(t.GetAnchor(), it[5]);
  // A new Shift press replaces the earlier range instead of adding to it: b and a go, and the
  // range runs down from c.
  t.OnLeftButtonDown(it[6], kMstShift);
  EXPECT_EQ(selected(), Names({"c", "main.c"}));
  t.Expand(it[1], kMstExpand);
  // With a open, the upward walk from c passes b, a2 and a1, so the list holds the children in
  // reverse.
  t.OnLeftButtonDown(it[2], kMstShift);
  EXPECT_EQ(selected(), Names({"c", "b", "a2", "a1"}));
  EXPECT_EQ(marked(), Names({"a1", "a2", "b", "c"}));
}

TEST_F(MultiSelTest, KeysExtendLikeClicks) {
  t.OnLeftButtonDown(it[4], 0);
  t.OnArrowKey(true, kMstShift);
  t.OnArrowKey(true, kMstShift);
  EXPECT_EQ(selected(), Names({"b", "c", "main.c"}));
  // The caret was left on main.c by the two Shift steps, so one plain step up lands on c and drops
  // the range.
  t.OnArrowKey(false, 0);
  EXPECT_EQ(selected(), Names({"c"}));
  EXPECT_EQ(t.GetCaret(), it[5]);
}

TEST_F(MultiSelTest, CtrlOnTheOnlySelectedCaretRemovesItButTheVariantKeepsIt) {
  t.OnLeftButtonDown(it[4], 0);
  t.OnLeftButtonDown(it[4], kMstCtrl);
  EXPECT_EQ(t.GetSelectedCount(), 0);

  // In the variant, Ctrl on the sole selected item leaves it selected, so the count stays at 1
  // where the plain tree falls to 0.
  CDropHiliteTreeCtrl v;
  MstItem vi[7] = {};
  build(v, vi);
  v.OnLeftButtonDown(vi[4], 0);
  v.OnLeftButtonDown(vi[4], kMstCtrl);
  EXPECT_EQ(v.GetSelectedCount(), 1);
  v.OnLeftButtonDown(vi[5], kMstCtrl);
  v.OnLeftButtonDown(vi[5], kMstCtrl);
  EXPECT_EQ(v.GetSelectedCount(), 1);
}

TEST_F(MultiSelTest, TheVetoRefusesOnePressAndIsCleared) {
  CDropHiliteTreeCtrl v;
  MstItem vi[7] = {};
  build(v, vi);
  v.OnLeftButtonDown(vi[4], 0);
  // The veto is used up by the press it refuses: the first press on c leaves b selected, and the
  // second one goes through.
  v.SetVeto(true);
  v.OnLeftButtonDown(vi[5], 0);
  EXPECT_EQ(v.GetFirstSelected(), vi[4]);
  EXPECT_FALSE(v.GetVeto());
  v.OnLeftButtonDown(vi[5], 0);
  EXPECT_EQ(v.GetFirstSelected(), vi[5]);
  v.SetVeto(true);
  // Asking OnSelChanging uses up the veto as well, so it answers 1 once and then 0.
  EXPECT_EQ(v.OnSelChanging(), 1);
  EXPECT_EQ(v.OnSelChanging(), 0);
  // The settings dialog's tree ignores the right button.
  v.OnRightButtonDown(vi[6]);
  EXPECT_EQ(v.GetFirstSelected(), vi[5]);
}

TEST_F(MultiSelTest, SetOperationsAnswerAsTheirCallersExpect) {
  // The result is the new entry's position in the list, 0 for b and then 1 for c. An item already
  // listed gives -1 but still moves to the end, turning b, c into c, b.
  EXPECT_EQ(t.AddToSelection(it[4]), 0);
  EXPECT_EQ(t.AddToSelection(it[5]), 1);
  it[4]->selected = false;  // a mark the list call must leave alone
  EXPECT_EQ(t.AddToSelection(it[4]), -1);
  EXPECT_EQ(selected(), Names({"c", "b"}));
  EXPECT_FALSE(it[4]->selected);
  // Next means next in list order, not in the tree: b follows c here although it stands above it.
  EXPECT_EQ(t.GetNextSelected(it[5]), it[4]);
  EXPECT_EQ(t.GetNextSelected(it[4]), nullptr);
  EXPECT_EQ(t.RemoveFromSelection(it[6]), 0);
  EXPECT_EQ(t.RemoveFromSelection(nullptr), 0);
  // This moves c to the end again, giving b, c. Passing true also renews the marks of the other
  // listed items, which is why b's cleared mark comes back.
  EXPECT_EQ(t.AppendToSelectionList(it[5], true), -1);
  EXPECT_TRUE(it[4]->selected);
  // Deleting a selected subtree leaves no handle behind in the list.
  t.Expand(it[1], kMstExpand);
  t.AddToSelection(it[2]);
  t.SetAnchor(it[2]);
  // a1 is both listed and the anchor when its parent goes, so the delete has to clear it from both
  // places.
  t.DeleteItem(it[1]);
  EXPECT_EQ(selected(), Names({"b", "c"}));
  EXPECT_EQ(t.GetAnchor(), nullptr);
}

TEST_F(MultiSelTest, FocusSwapsMarksForFrames) {
  t.SetFocus(true);
  t.OnLeftButtonDown(it[4], 0);
  t.OnLeftButtonDown(it[6], kMstCtrl);
  // Losing the focus clears the marks but not the list, which is what lets them be restored when
  // the focus returns.
  t.SetFocus(false);
  EXPECT_TRUE(marked().empty());
  EXPECT_TRUE(t.DrawsFrames());
  EXPECT_EQ(t.GetSelectedCount(), 2);
  t.SetFocus(true);
  EXPECT_EQ(marked(), Names({"b", "main.c"}));
}

TEST_F(MultiSelTest, FindStepsFromTheCaretWithoutTestingIt) {
  std::vector<bool> reports;
  t.on_find_report = [&](bool found) { reports.push_back(found); };
  t.OnLeftButtonDown(it[6], 0);  // the last visible item, main.c
  // The search starts below the caret and does not wrap, so main.c, being the caret and the last
  // item, is not found.
  EXPECT_EQ(t.FindItemText("main", true, false), 0);
  EXPECT_EQ(t.FindItemText("mAIN", false, false), 0);  // nothing above holds it
  t.OnLeftButtonDown(it[0], 0);
  // From the root and ignoring case, the search reaches main.c, which becomes the caret, the sole
  // selection and the first visible item.
  EXPECT_EQ(t.FindItemText("mAIN", true, false), 1);
  EXPECT_EQ(t.GetCaret(), it[6]);
  EXPECT_EQ(t.GetFirstVisible(), it[6]);
  EXPECT_EQ(selected(), Names({"main.c"}));
  t.OnLeftButtonDown(it[0], 0);
  // The last argument asks for exact case, so "mAIN" no longer matches "main.c".
  EXPECT_EQ(t.FindItemText("mAIN", true, true), 0);
  EXPECT_EQ(reports, std::vector<bool>({false, false, true, false}));

  CMultiSelTreeCtrl empty;
  // Starts as true so that the false seen below proves the report was made even for an empty tree.
  bool told = true;
  empty.on_find_report = [&](bool found) { told = found; };
  EXPECT_EQ(empty.FindItemText("x", true, false), 0);
  EXPECT_FALSE(told);
}

}  // namespace
