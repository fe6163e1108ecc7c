// The check states of the tree: what a click or the space bar does to an
// item, its children, its ancestors and the selection.
#include <gtest/gtest.h>

#include "ide/manager/projectwindow/properties/check_tree.h"

namespace {

using Tree = CManCheckTreeCtrl;

// root
//   a: a1 a2 a3
//   b: b1
struct Fixture {
  Tree t{{"Name", "Path"}};
  Tree::Item root = t.InsertItem(nullptr, {"root"});
  Tree::Item a = t.InsertItem(root, {"a"});
  Tree::Item a1 = t.InsertItem(a, {"a1"});
  Tree::Item a2 = t.InsertItem(a, {"a2"});
  Tree::Item a3 = t.InsertItem(a, {"a3"});
  Tree::Item b = t.InsertItem(root, {"b"});
  Tree::Item b1 = t.InsertItem(b, {"b1"});
  std::vector<int> states() const {
    std::vector<int> out;
    for (Tree::Item i : {root, a, a1, a2, a3, b, b1}) out.push_back(Tree::GetCheck(i));
    return out;
  }
};

TEST(CheckTree, NewItemsStartUncheckedWhateverWasAsked) {
  Fixture f;
  Tree::Item x = f.t.InsertItem(f.root, {"x"}, Tree::kImagePartly);
  EXPECT_EQ(Tree::GetCheck(x), 0);
  EXPECT_EQ(f.states(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(CheckTree, StateBitsReadAsTheImagesSay) {
  Tree::Node n;
  const struct {
    uint32_t bits;
    int check;
  } cases[] = {{0x1000, 0}, {0x2000, 1}, {0x3000, 2}, {0x0000, 1}, {0x4000, 1}, {0x1000 | 0x0F, 0}};
  for (const auto& c : cases) {
    n.state = c.bits;
    EXPECT_EQ(Tree::GetCheck(&n), c.check) << std::hex << c.bits;
  }
}

TEST(CheckTree, PropagationToChildrenAndAncestors) {
  struct Step {
    const char* what;
    int item;  // index into the fixture's order
    int state;
    std::vector<int> after;  // root a a1 a2 a3 b b1
  };
  const std::vector<Step> steps = {
      {"one child of an unchecked parent: parent and its parent partly", 2, 1, {2, 2, 1, 0, 0, 0, 0}},
      {"second child", 3, 1, {2, 2, 1, 1, 0, 0, 0}},
      {"the last child checks the parent", 4, 1, {2, 1, 1, 1, 1, 0, 0}},
      {"clearing one child: two checked and one cleared shows 2", 3, 0, {2, 2, 1, 0, 1, 0, 0}},
      {"checking the parent checks all its children", 1, 1, {2, 1, 1, 1, 1, 0, 0}},
      {"checking b checks b1 and, with a, the root", 5, 1, {1, 1, 1, 1, 1, 1, 1}},
      {"clearing the root clears everything", 0, 0, {0, 0, 0, 0, 0, 0, 0}},
  };
  Fixture f;
  const Tree::Item order[] = {f.root, f.a, f.a1, f.a2, f.a3, f.b, f.b1};
  for (const Step& s : steps) {
    f.t.SetCheck(order[s.item], s.state, true);
    EXPECT_EQ(f.states(), s.after) << s.what;
  }
}

TEST(CheckTree, TheSameStateChangesNothingNotEvenTheChildren) {
  Fixture f;
  f.t.SetCheck(f.a, 1, true);
  f.a1->state = Tree::kImageUnchecked;  // left behind by some other change
  f.t.SetCheck(f.a, 1, true);
  EXPECT_EQ(Tree::GetCheck(f.a1), 0);
  // Without the flag only the item itself moves.
  f.t.SetCheck(f.b, 1, false);
  EXPECT_EQ(Tree::GetCheck(f.b1), 0);
  EXPECT_EQ(Tree::GetCheck(f.root), 2);
}

TEST(CheckTree, ClickingThePartlyCheckedBoxClearsItAndItsDescendants) {
  Fixture f;
  f.t.SetCheck(f.a1, 1, true);
  ASSERT_EQ(Tree::GetCheck(f.a), 2);
  EXPECT_TRUE(f.t.OnCheckBoxClick(f.a));  // not selected: the tree goes on
  EXPECT_EQ(f.states(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(CheckTree, ABoxOfTheSelectionChecksTheWholeSelectionAndKeepsIt) {
  Fixture f;
  f.t.SetSelected(f.a2, true);
  f.t.SetSelected(f.b, true);
  EXPECT_FALSE(f.t.OnCheckBoxClick(f.b));  // the tree does not see it
  EXPECT_EQ(f.states(), (std::vector<int>{2, 2, 0, 1, 0, 1, 1}));
  EXPECT_EQ(f.t.GetSelection(), (std::vector<Tree::Item>{f.a2, f.b}));
  // With the single-check style only the clicked item and its family move.
  f.t.extended_style = Tree::kStyleSingleCheck;
  EXPECT_TRUE(f.t.OnCheckBoxClick(f.b));
  EXPECT_EQ(f.states(), (std::vector<int>{2, 2, 0, 1, 0, 0, 0}));
}

TEST(CheckTree, SpaceTogglesTheFirstSelectedAndWithItTheSelection) {
  Fixture f;
  EXPECT_FALSE(f.t.OnSpace());  // nothing selected
  f.t.SetSelected(f.a1, true);
  f.t.SetSelected(f.b1, true);
  EXPECT_TRUE(f.t.OnSpace());
  EXPECT_EQ(f.states(), (std::vector<int>{2, 2, 1, 0, 0, 1, 1}));
  EXPECT_TRUE(f.t.OnSpace());
  EXPECT_EQ(f.states(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  // The single-check style: the first selected alone, parents untouched.
  f.t.extended_style = Tree::kStyleSingleCheck;
  EXPECT_TRUE(f.t.OnSpace());
  EXPECT_EQ(f.states(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
}

}  // namespace
