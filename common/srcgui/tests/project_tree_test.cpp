// The project-tree base: its list order across the two folders, the file
// beyond a folder's end, the record of a file, and a tree with no folders.
#include "common/srcgui/model/project_tree.h"

#include <gtest/gtest.h>

namespace srcgui {
namespace {

class Tree : public ProjectTree<int> {
 public:
  Tree() : ProjectTree({5007, 33424, 3230, 33424}) {}
  using ProjectTree::insert_file;
  using ProjectTree::insert_folders;
  using ProjectTree::insert_root;
  using ProjectTree::reset;
  bool DeleteItem(TreeItem item) override {
    if (!CTreeCtrlView::DeleteItem(item)) return false;
    forget(item);
    return true;
  }
};

// root > SRC (A.c b.c, sorted without case), INCLUDE (x.h); SRC open
struct Fixture {
  Tree t;
  TreeItem root = t.insert_root("p", 4, InsertAt::kLast);
  bool folders = t.insert_folders("SRC", "INCLUDE", 0, 1);
  TreeItem b = t.insert_file(t.first_folder(), "b.c", 2, 2, 2);
  TreeItem a = t.insert_file(t.first_folder(), "A.c", 2, 2, 1);
  TreeItem x = t.insert_file(t.last_folder(), "x.h", 3, 3, 3);
  bool opened = (t.tree().expand(t.first_folder(), true), true);
};

TEST(ProjectTree, FilesCountInListOrderAcrossTheFolders) {
  Fixture f;
  ASSERT_TRUE(f.folders);
  EXPECT_EQ(f.t.files(), (std::vector<TreeItem>{f.a, f.b, f.x}));
  EXPECT_TRUE(f.t.between(f.b, f.x, f.a));
  EXPECT_FALSE(f.t.between(f.a, f.b, f.x));
  // A folder stands just before its first file, the root before all.
  EXPECT_TRUE(f.t.between(f.x, f.t.last_folder(), f.x));
  EXPECT_FALSE(f.t.between(f.b, f.t.last_folder(), f.x));
  EXPECT_FALSE(f.t.between(f.a, f.t.root(), f.t.first_folder()));
  EXPECT_EQ(f.t.node_of(f.root), ui::ProjectNode::kRoot);
  EXPECT_EQ(f.t.node_of(f.t.last_folder()), ui::ProjectNode::kFolder);
  EXPECT_EQ(f.t.node_of(f.x), ui::ProjectNode::kFile);
  EXPECT_EQ(*f.t.record(f.a), 1);
}

TEST(ProjectTree, TheFileBeyondAFoldersEnd) {
  Fixture f;
  EXPECT_EQ(f.t.file_across(f.b, true), f.x);
  EXPECT_EQ(f.t.file_across(f.x, false), f.b);
  EXPECT_EQ(f.t.file_across(f.x, true), kNoItem);
  EXPECT_EQ(f.t.file_across(f.a, false), kNoItem);
  // A closed first folder shows no file above the last folder.
  f.t.tree().expand(f.t.first_folder(), false);
  EXPECT_EQ(f.t.file_across(f.x, false), kNoItem);
}

TEST(ProjectTree, DeletionAndResetForgetTheRecordsAndTheFolders) {
  Fixture f;
  EXPECT_TRUE(f.t.DeleteItem(f.a));
  EXPECT_EQ(f.t.record(f.a), nullptr);
  EXPECT_EQ(f.t.files(), (std::vector<TreeItem>{f.b, f.x}));
  f.t.reset();
  // With no folders nothing counts as a file, not the top-level items.
  const TreeItem lone = f.t.tree().insert(kRootLevel, "lone", 0, 0, InsertAt::kLast);
  EXPECT_TRUE(f.t.files().empty());
  EXPECT_EQ(f.t.file_across(lone, true), kNoItem);
  EXPECT_EQ(f.t.node_of(lone), ui::ProjectNode::kNone);
}

}  // namespace
}  // namespace srcgui
