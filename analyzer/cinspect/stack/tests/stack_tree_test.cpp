// The stack tree's selection by plain, Ctrl and Shift clicks, the right
// button and the keys, and its reload from the project's stack lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/bars/stack_tree.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;
using srcgui::TreeItem;
using Click = CStackCtrl::Click;

struct StackTreeTest : ::testing::Test {
  StackTreeTest() : dir(m513_test::unique_dir("cinspect_stacktree")), tree(host) {
    register_resources();
    host.files = &files;
    host.project = &project;
    host.send_command = [this](int id) { commands.push_back(id); };
    for (const char* name : {"a.stk", "b.stk", "c.stk", "d.stk"}) {
      const std::string path = (dir / name).string();
      std::ofstream(path) << "";
      project.stack_files.push_back(path);
    }
    project.stack_files.push_back((dir / "gone.stk").string());
    EXPECT_TRUE(tree.ReloadStackFiles(false));
    tree.Refresh("demo", true);
    items = tree.tree().children(tree.root());
  }
  ~StackTreeTest() override { fs::remove_all(dir); }

  std::vector<bool> marks() const {
    std::vector<bool> m;
    for (TreeItem i : items) m.push_back(tree.tree().selected_state(i));
    return m;
  }

  fs::path dir;
  ProjectFiles files;
  CAnaProject project;
  ProjectHost host;
  CStackCtrl tree;
  std::vector<TreeItem> items;
  std::vector<int> commands;
};

TEST_F(StackTreeTest, ReloadKeepsExistingFilesAndRefreshNamesTheProject) {
  EXPECT_EQ(files.size(), 4u);  // gone.stk does not exist
  EXPECT_EQ(tree.tree().text(tree.root()), "Stack Files(demo)");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(tree.tree().text(items[2]), "c.stk");
  // With the stack tool off the root stands alone.
  tree.Refresh("demo", false);
  EXPECT_TRUE(tree.tree().children(tree.root()).empty());
}

TEST_F(StackTreeTest, ShiftClickMarksTheRange) {
  tree.left_click(items[2], Click::kPlain);
  tree.left_click(items[0], Click::kShift);
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(tree.multi_selection);
  // From the same anchor the other way.
  tree.left_click(items[3], Click::kShift);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, true}));
  // The anchor itself ends the range.
  tree.left_click(items[2], Click::kShift);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(tree.multi_selection);
  // The root as one end starts at the first file.
  tree.left_click(items[1], Click::kPlain);
  tree.left_click(tree.root(), Click::kShift);
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(tree.tree().selected_state(tree.root()));
}

TEST_F(StackTreeTest, CtrlClicksAndTheSelectedEntries) {
  tree.left_click(items[0], Click::kPlain);
  tree.left_click(items[2], Click::kCtrl);
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(tree.multi_selection);
  EXPECT_FALSE(tree.single_file_selected());
  // Ctrl on the root: the caret goes back to the item left.
  tree.left_click(tree.root(), Click::kCtrl);
  EXPECT_EQ(tree.tree().caret(), items[2]);
  // The entries the remove command walks: each marked one once.
  std::vector<std::string> names;
  CTreeItemData r;
  TreeItem item;
  while (tree.GetSelectedEntry(r, item) != 0 && names.size() < 8) {
    names.push_back(r.entry->name());
    tree.tree().set_selected_state(item, false);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"c.stk", "a.stk"}));
  // A plain click ends it all.
  tree.left_click(items[3], Click::kPlain);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(tree.single_file_selected());
}

TEST_F(StackTreeTest, RightButtonAndKeys) {
  tree.left_click(items[0], Click::kPlain);
  tree.left_click(items[1], Click::kShift);
  // The right button on a marked item keeps the selection.
  tree.right_press(items[1]);
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, false, false}));
  // On an unmarked one: that one alone.
  tree.right_press(items[3]);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(tree.last_clicked(), items[3]);
  // Nowhere: no caret, nothing else changes.
  tree.right_press(srcgui::kNoItem);
  EXPECT_EQ(tree.tree().caret(), srcgui::kNoItem);
  EXPECT_FALSE(tree.item_selected());
  // Up marks the file moved to; Delete asks the frame to remove.
  tree.left_click(items[2], Click::kPlain);
  tree.key_up();
  EXPECT_EQ(tree.tree().caret(), items[1]);
  EXPECT_TRUE(tree.tree().selected_state(items[1]));
  tree.key_down();
  EXPECT_EQ(tree.tree().caret(), items[2]);
  tree.key_delete();
  EXPECT_EQ(commands, std::vector<int>{33541});
}

}  // namespace
}  // namespace cinspect
