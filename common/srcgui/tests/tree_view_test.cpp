/*
 * Checks the tree model without a window: CTreeCtrlView supplies the commands, deletion and menu
 * rules, and the TreeControl inside it holds the items, the caret and the expanded state. The view
 * tests start from a fresh Fixture, select through the control, act through the view and then read
 * the result back from the control. The last test drives a bare TreeControl.
 */
#include "common/srcgui/model/tree_view.h"

#include <gtest/gtest.h>

#include "common/ui/model/resources.h"

namespace srcgui {
namespace {

// 3230 and 33424 are the string ids of the collapse and expand texts, and 33424 is also the
// command id that the toggle test routes.
const TreeViewIds kIds{5007, 33424, 3230, 33424};

// root > a (x, y, z), b (w)
struct Fixture {
  CTreeCtrlView view{kIds};
  // Must stay below view and above the items: members are initialised in this order, and the
  // insertions go through t.
  TreeControl& t = view.tree();
  TreeItem root = t.insert(kRootLevel, "root", 7, 7, InsertAt::kLast);
  TreeItem a = t.insert(root, "a", 0, 1, InsertAt::kLast);
  TreeItem b = t.insert(root, "b", 0, 1, InsertAt::kLast);
  TreeItem x = t.insert(a, "x", 2, 2, InsertAt::kLast);
  TreeItem y = t.insert(a, "y", 2, 2, InsertAt::kLast);
  TreeItem z = t.insert(a, "z", 2, 2, InsertAt::kLast);
  TreeItem w = t.insert(b, "w", 2, 2, InsertAt::kLast);
};

TEST(TreeView, DeletionReselectsNextPreviousOrParent) {
  struct Case {
    const char* name;
    // Pointers to members let one table name items that exist only once the loop has built its
    // Fixture.
    TreeItem Fixture::*selected;
    TreeItem Fixture::*deleted;
    TreeItem Fixture::*then;
  };
  const Case cases[] = {
      {"middle child selects the next", &Fixture::y, &Fixture::y, &Fixture::z},
      {"last child selects the previous", &Fixture::z, &Fixture::z, &Fixture::y},
      {"only child selects the parent", &Fixture::w, &Fixture::w, &Fixture::b},
      {"an unselected item leaves the selection", &Fixture::x, &Fixture::z, &Fixture::x},
      {"a folder with its children", &Fixture::a, &Fixture::a, &Fixture::b},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.t.select(f.*c.selected);
    EXPECT_TRUE(f.view.DeleteItem(f.*c.deleted)) << c.name;
    EXPECT_FALSE(f.t.exists(f.*c.deleted)) << c.name;
    EXPECT_EQ(f.t.caret(), f.*c.then) << c.name;
    EXPECT_TRUE(f.t.selected_state(f.*c.then)) << c.name;
  }
  Fixture f;
  f.t.select(f.x);
  EXPECT_FALSE(f.view.DeleteItem(999));
  EXPECT_EQ(f.t.caret(), f.x);
}

TEST(TreeView, DeleteAllIsQuietAndLeavesNoSelection) {
  Fixture f;
  int told = 0;
  // Hooked after the Fixture's seven insertions, so the expected 1 counts only the removal of the
  // whole tree.
  f.t.on_structure = [&] { ++told; };
  f.t.select(f.y);
  f.view.DeleteAllItems();
  EXPECT_EQ(f.t.size(), 0u);
  EXPECT_EQ(f.t.caret(), kNoItem);
  EXPECT_EQ(told, 1);
}

TEST(TreeView, ToggleCommandOnlyForASelectedNonRootWithChildren) {
  static const ui::StringEntry texts[] = {{3230, "Co&llapse", nullptr}, {33424, "&Expand", nullptr}};
  ui::register_strings(texts);
  Fixture f;
  auto state = [&] { return ui::CommandChain({&f.view}).state(33424); };
  EXPECT_FALSE(state().enabled);  // nothing selected
  f.t.select(f.root);
  EXPECT_FALSE(state().enabled);
  f.t.select(f.x);
  EXPECT_FALSE(state().enabled);
  f.t.select(f.a);
  EXPECT_TRUE(state().enabled);
  EXPECT_EQ(state().text, "&Expand");
  EXPECT_TRUE(ui::CommandChain({&f.view}).route(33424));
  EXPECT_TRUE(f.t.expanded(f.a));
  EXPECT_EQ(state().text, "Co&llapse");
}

TEST(TreeView, ContextMenuAndHelpContext) {
  Fixture f;
  EXPECT_FALSE(f.view.wants_context_menu(f.x));  // no selected item
  f.t.select(f.y);
  EXPECT_TRUE(f.view.wants_context_menu(f.x));
  EXPECT_FALSE(f.view.wants_context_menu(kNoItem));  // empty space below the items
  EXPECT_EQ(f.view.help_context(), 0x50000u + 5007u);
}

TEST(TreeControl, SortedInsertionAndTheRedrawLock) {
  TreeControl t;
  int told = 0;
  t.on_structure = [&] { ++told; };
  const TreeItem root = t.insert(kRootLevel, "r", 0, 0, InsertAt::kLast);
  t.lock_redraw(true);
  // The order ignores case: Util.c lands between main.c and zeta.c, where a byte comparison would
  // put it first.
  for (const char* name : {"main.c", "Util.c", "alpha.c", "zeta.c", "beta.c"}) t.insert(root, name, 2, 2, InsertAt::kSorted);
  t.lock_redraw(false);
  // One call for the root, inserted before the lock, and one for the five locked insertions
  // together.
  EXPECT_EQ(told, 2);
  std::vector<std::string> names;
  for (TreeItem c : t.children(root)) names.push_back(t.text(c));
  EXPECT_EQ(names, (std::vector<std::string>{"alpha.c", "beta.c", "main.c", "Util.c", "zeta.c"}));
  EXPECT_EQ(t.row(t.children(root)[3]), 3);
}

}  // namespace
}  // namespace srcgui
