// The multi-selection tree driven as the view drives it: clicks with
// their keys, the control's caret moves and notifications, drags and
// drops through the hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/windows/bases/trees/multi_sel_tree.h"

namespace {

// Keeps the arguments of the drops that get through and accepts them by returning 1. The place may
// be the kTreeFirst marker instead of a real item, so compare it before following the pointer.
class RecordingTree : public MultiSelTree {
 public:
  using MultiSelTree::MultiSelTree;
  struct DropCall {
    TreeItem* after;
    std::string text;
    int format;
  };
  std::vector<DropCall> drops;
  int OnDropText(TreeItem* after, const std::string& text, int format) override {
    drops.push_back({after, text, format});
    return 1;
  }
};

// a, b (closed, children b1 b2), c, d, e
struct Fixture {
  TreeStore store;
  // Stands after the store because it is built on it; the members are set up in this order.
  RecordingTree tree{store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE | MSTVS_DROPTARGET};
  TreeItem *a, *b, *b1, *b2, *c, *d, *e;
  Fixture() {
    a = store.Insert(nullptr, "a");
    b = store.Insert(nullptr, "b");
    b1 = store.Insert(b, "b1");
    b2 = store.Insert(b, "b2");
    c = store.Insert(nullptr, "c");
    d = store.Insert(nullptr, "d");
    e = store.Insert(nullptr, "e");
  }
  // A full press and release. The tree gets its keys only through set_keys, so they are set ahead
  // of both events, with the left button down for the press and up for the release. The point is 2
  // units into the item's row, so the item should be a visible one.
  void click(TreeItem* item, TreeKeys keys = {}) {
    keys.left = true;
    tree.set_keys(keys);
    tree.LeftButtonDown(item, TreeHit::kOnItem, {20, store.RowTop(item) + 2});
    keys.left = false;
    tree.set_keys(keys);
    tree.LeftButtonUp();
  }
  // Gives the order of the selection list, which need not be the tree's order: an upward range
  // reads "d c b ".
  std::string selected() const {
    std::string out;
    for (TreeItem* item : tree.selection()) out += item->label + " ";
    return out;
  }
  // Walks the whole tree in order and reads the drawn flags. Comparing it with selected() shows
  // whether the display and the list agree.
  std::string drawn() const {
    std::string out;
    for (TreeItem* at = store.root(); at != nullptr; at = TreeStore::NextInOrder(at))
      if (at->drawn_selected) out += at->label + " ";
    return out;
  }
};

TreeKeys shift() {
  TreeKeys k;
  k.shift = true;
  return k;
}
TreeKeys ctrl() {
  TreeKeys k;
  k.ctrl = true;
  return k;
}

TEST(TreeSelection, PlainClickOnOneOfThreeKeepsThemUntilRelease) {
  Fixture f;
  f.click(f.a);
  f.click(f.c, shift());
  ASSERT_EQ(f.selected(), "a b c ");
  TreeKeys keys;
  keys.left = true;
  f.tree.set_keys(keys);
  // The press lands on an item that is already selected and may begin a drag, so the selection
  // must survive it. Only the release without a drag reduces it to "b".
  f.tree.LeftButtonDown(f.b, TreeHit::kOnItem, {20, f.store.RowTop(f.b) + 2});
  EXPECT_EQ(f.selected(), "a b c ");
  EXPECT_EQ(f.tree.drag_state(), 1);
  f.tree.set_keys({});
  f.tree.LeftButtonUp();
  EXPECT_EQ(f.selected(), "b ");
  EXPECT_EQ(f.drawn(), "b ");
  EXPECT_EQ(f.tree.GetAnchor(), f.b);
}

TEST(TreeSelection, PressThatTurnsIntoADragKeepsTheSelection) {
  Fixture f;
  f.click(f.a);
  f.click(f.c, ctrl());
  std::string offered;
  // Stands in for the drag loop: it keeps the offered text and reports a move, which is what makes
  // the tree remove its items afterwards.
  f.tree.run_drag = [&](const TreeDragData& data, int allowed) {
    EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    offered = data.at(0).second;
    return DROPEFFECT_MOVE;
  };
  TreeKeys keys;
  keys.left = true;
  f.tree.set_keys(keys);
  f.tree.LeftButtonDown(f.a, TreeHit::kOnItem, {20, 2});
  f.tree.MouseMove({22, 4});  // 4 units: not yet
  EXPECT_TRUE(offered.empty());
  // From the press at (20, 2) this is 3 across and 2 down, 5 units together, and the drag starts.
  f.tree.MouseMove({23, 4});
  EXPECT_EQ(offered, "a\r\nc");
  // A move takes the dragged items out of the source and the selection.
  EXPECT_EQ(f.store.root(), f.b);
  EXPECT_EQ(f.b->next, f.d);
  EXPECT_TRUE(f.tree.selection().empty());
  EXPECT_EQ(f.tree.drag_state(), 0);
}

TEST(TreeSelection, ShiftRangesSkipCollapsedChildren) {
  Fixture f;
  f.click(f.a);
  f.click(f.d, shift());
  EXPECT_EQ(f.selected(), "a b c d ");
  EXPECT_EQ(f.drawn(), "a b c d ");
  // Upwards from the same anchor.
  f.click(f.d);
  f.click(f.b, shift());
  // The list runs from the anchor towards the click, so "d" comes first.
  EXPECT_EQ(f.selected(), "d c b ");
  // Shift+Down from an open node takes its children.
  f.store.Expand(f.b);
  f.click(f.a);
  TreeKeys keys = shift();
  // Marks the caret moves below as made by the keyboard, so that with Shift they extend the range
  // from "a".
  keys.navigation = true;
  f.tree.set_keys(keys);
  f.store.KeyDown(TreeKey::kDown);
  f.store.KeyDown(TreeKey::kDown);
  f.store.KeyDown(TreeKey::kDown);
  EXPECT_EQ(f.selected(), "a b b1 b2 ");
}

TEST(TreeSelection, CtrlClicksToggle) {
  Fixture f;
  f.click(f.b);
  f.click(f.d, ctrl());
  EXPECT_EQ(f.selected(), "b d ");
  // Ctrl on the caret takes it out.
  f.click(f.d, ctrl());
  EXPECT_EQ(f.selected(), "b ");
  f.click(f.d, ctrl());
  f.click(f.e, ctrl());
  EXPECT_EQ(f.selected(), "b d e ");
  EXPECT_EQ(f.drawn(), "b d e ");
  EXPECT_EQ(f.tree.GetSelectedCount(), 3);
  EXPECT_EQ(f.tree.GetNextSelectedItem(f.d), f.e);
  EXPECT_EQ(f.tree.GetNextSelectedItem(f.e), nullptr);
}

TEST(TreeSelection, ProgrammaticCaretMoveLeavesTheList) {
  Fixture f;
  f.click(f.a);
  f.click(f.c, ctrl());
  // No key or button is involved, so only the caret moves. Code that reads the selection must not
  // take the caret for a member of it.
  f.store.SelectItem(f.e);
  EXPECT_EQ(f.store.caret(), f.e);
  EXPECT_EQ(f.selected(), "a c ");
  EXPECT_EQ(f.drawn(), "a c ");
}

TEST(TreeSelection, DeletedItemsLeaveTheSelectionAndTheAnchor) {
  Fixture f;
  f.click(f.a);
  f.click(f.c, shift());
  // The anchor is "a" and stays, since another item was deleted. Deleting "a" itself must reset
  // the anchor to null, or it would point to an item that is gone.
  f.store.Delete(f.c);
  EXPECT_EQ(f.selected(), "a b ");
  EXPECT_EQ(f.tree.GetAnchor(), f.a);
  f.store.Delete(f.a);
  EXPECT_EQ(f.selected(), "b ");
  EXPECT_EQ(f.tree.GetAnchor(), nullptr);
}

TEST(TreeSelection, FocusLossDrawsFramesInsteadOfTheSelection) {
  Fixture f;
  f.click(f.a);
  f.click(f.c, ctrl());
  f.tree.SetFocus(true);
  EXPECT_TRUE(f.tree.UnfocusedFrames().empty());
  f.tree.SetFocus(false);
  // Only the drawn flags are cleared. The list is kept, which gives one frame for each of its two
  // items and lets the drawing come back with the focus.
  EXPECT_EQ(f.drawn(), "");
  EXPECT_EQ(f.tree.UnfocusedFrames().size(), 2u);
  f.tree.SetFocus(true);
  EXPECT_EQ(f.drawn(), "a c ");
}

TEST(TreeSelection, SelectAllTakesOpenChildrenOnly) {
  Fixture f;
  f.tree.SelectAll();
  EXPECT_EQ(f.selected(), "a b c d e ");
  f.store.Expand(f.b);
  f.tree.ClearSelection();
  f.tree.SelectAll();
  EXPECT_EQ(f.selected(), "a b b1 b2 c d e ");
}

TEST(TreeDrop, EffectsFollowTheKeysAndTheSource) {
  Fixture f;
  const std::vector<int> text{CF_TEXT};
  struct Case {
    bool ctrl, shift, alt;
    // The allowed effects are bits: 1 is copy, 2 is move, 3 is both. Without keys a move is
    // preferred, and a copy is given when nothing else is allowed. Ctrl asks for a copy but gets a
    // move when only that is allowed, and Ctrl with Shift gets nothing.
    int allowed, effect;
  } cases[] = {
      {false, false, false, 3, DROPEFFECT_MOVE}, {true, false, false, 3, DROPEFFECT_COPY},
      {false, true, false, 3, DROPEFFECT_MOVE},  {false, false, true, 3, DROPEFFECT_MOVE},
      {true, true, false, 3, DROPEFFECT_NONE},   {false, false, false, 1, DROPEFFECT_COPY},
      {true, false, false, 2, DROPEFFECT_MOVE},
  };
  for (const Case& c : cases) {
    TreeKeys keys;
    keys.left = true, keys.ctrl = c.ctrl, keys.shift = c.shift, keys.alt = c.alt;
    EXPECT_EQ(f.tree.DragEnter(text, keys, c.allowed, {10, 5}), c.effect) << c.ctrl << c.shift << c.alt << c.allowed;
  }
  // A format the view does not take, or a busy core: nothing.
  EXPECT_EQ(f.tree.DragOver({kWatchClipboardFormat}, {}, 3, {10, 5}), DROPEFFECT_NONE);
  f.tree.core_busy = [] { return true; };
  EXPECT_EQ(f.tree.DragOver(text, {}, 3, {10, 5}), DROPEFFECT_NONE);
}

TEST(TreeDrop, PlacesAndPositions) {
  Fixture f;
  const std::vector<int> text{CF_TEXT};
  // Upper half of c: before it, so after its previous sibling b.
  f.tree.DragEnter(text, {}, 3, {10, 2 * 16 + 3});
  EXPECT_EQ(f.store.insert_mark(), f.c);
  EXPECT_FALSE(f.store.insert_mark_after());
  EXPECT_EQ(f.tree.Drop({{CF_TEXT, "  x \r\n"}}, DROPEFFECT_MOVE, {10, 2 * 16 + 3}), DROPEFFECT_MOVE);
  ASSERT_EQ(f.tree.drops.size(), 1u);
  EXPECT_EQ(f.tree.drops[0].after, f.b);
  // Blanks and the line end around the text are cut before the hook gets it.
  EXPECT_EQ(f.tree.drops[0].text, "x");
  EXPECT_EQ(f.store.insert_mark(), nullptr);
  // Upper half of the first row: first; below the last row: after e.
  f.tree.Drop({{CF_TEXT, "y"}}, DROPEFFECT_COPY, {10, 3});
  EXPECT_EQ(f.tree.drops[1].after, kTreeFirst);
  f.tree.Drop({{CF_TEXT, "z"}}, DROPEFFECT_COPY, {10, 500});
  EXPECT_EQ(f.tree.drops[2].after, f.e);
  // A child row raises the drop to its top-level item, after it.
  f.store.Expand(f.b);
  // With b open the third row is b1. Even its upper half means after b, because a drop never goes
  // between children.
  f.tree.Drop({{CF_TEXT, "w"}}, DROPEFFECT_COPY, {10, 2 * 16 + 1});
  EXPECT_EQ(f.tree.drops[3].after, f.b);
}

TEST(TreeDrop, EmptyTreeTakesTheDropFirst) {
  TreeStore store;
  RecordingTree tree(store, MSTVS_MULTISELECT | MSTVS_DROPTARGET);
  // There is no row to aim at, so any point is accepted and the drop goes to the kTreeFirst place.
  EXPECT_EQ(tree.DragEnter({CF_TEXT}, {}, 3, {5, 40}), DROPEFFECT_MOVE);
  EXPECT_EQ(tree.Drop({{CF_TEXT, "v"}}, DROPEFFECT_MOVE, {5, 40}), DROPEFFECT_MOVE);
  ASSERT_EQ(tree.drops.size(), 1u);
  EXPECT_EQ(tree.drops[0].after, kTreeFirst);
}

TEST(TreeDrop, RightButtonDropAsksTheMenu) {
  Fixture f;
  TreeKeys right;
  right.right = true;
  int asked_with = -1;
  f.tree.drop_menu = [&](int allowed) {
    asked_with = allowed;
    return kCmdDropCancel;
  };
  // Drop takes no keys, so the right button has to be remembered from here.
  f.tree.DragEnter({CF_TEXT}, right, DROPEFFECT_COPY, {10, 5});
  // A cancelled menu gives no effect and does not reach the drop hook.
  EXPECT_EQ(f.tree.Drop({{CF_TEXT, "x"}}, DROPEFFECT_COPY, {10, 5}), DROPEFFECT_NONE);
  EXPECT_EQ(asked_with, DROPEFFECT_COPY);
  EXPECT_TRUE(f.tree.drops.empty());
  f.tree.drop_menu = [](int) { return kCmdDropMove; };
  EXPECT_EQ(f.tree.Drop({{CF_TEXT, "x"}}, DROPEFFECT_COPY, {10, 5}), DROPEFFECT_MOVE);
  EXPECT_EQ(f.tree.drops.size(), 1u);
}

TEST(TreeDrop, NoTargetStyleRefuses) {
  TreeStore store;
  RecordingTree tree(store, MSTVS_MULTISELECT | MSTVS_DRAGSOURCE);
  EXPECT_EQ(tree.DragEnter({CF_TEXT}, {}, 3, {0, 0}), DROPEFFECT_NONE);
  // A tree that is no drop target answers -1, which differs from the DROPEFFECT_NONE of a
  // cancelled drop.
  EXPECT_EQ(tree.Drop({{CF_TEXT, "x"}}, DROPEFFECT_MOVE, {0, 0}), -1);
}

}  // namespace
