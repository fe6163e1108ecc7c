// Members moved with the mouse inside and across projects, and files
// dropped onto the tree from outside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "tests/unprivileged.h"

namespace {

// Moves items in the project tree by simulated mouse drags, direct MoveItem calls and DropFiles,
// then checks both the tree and the model. Every test starts with projects alpha and beta in one
// workspace, made while the page is already attached to the host. Helpers write a file and add it
// as a member, or add a folder, and item() leads from a model object to its current tree item.
// Since a move can change that item, the checks ask for it again afterwards. A drag needs a
// selection first, then press, move and release in that order.
class PrjMoveTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    ASSERT_NE(beta, nullptr);
    t.SetFocus(true);
  }
  void TearDown() override {
    ModelTest::TearDown();
    // The page stays attached while the base class tears down. As a field of the fixture it is
    // still alive at that point.
    host.page = nullptr;
  }
  static MstItem item(ManTreeItem i) { return const_cast<MstItem>(static_cast<const MstNode*>(i)); }
  MstItem item(CManPrjMember* m) const { return item(m->GetTreeItem()); }
  MstItem item(CManProject* p) const { return item(p->GetTreeItem()); }
  CManPrjMember* add(CManProject* p, const std::string& rel, MstItem parent = nullptr) {
    // Kind 0 leaves the kind to follow from the file name, and a null parent puts the member
    // directly under its project.
    return ManAddMember(*p, write(ManProjectBaseName(p->GetName()) + "/" + rel), 0, parent);
  }
  CManPrjMember* folder(CManProject* p, const std::string& name, MstItem parent = nullptr) {
    return ManAddMember(*p, name, kManKindFolder, parent);
  }
  MstItem child(MstItem parent, const std::string& text) {
    // Looks at direct children only and compares case exactly, which the merge test needs to tell
    // "f" from "F".
    for (MstItem c = t.GetChildItem(parent); c != nullptr; c = t.GetNextSiblingItem(c))
      if (c->text == text) return c;
    return nullptr;
  }
  // A drag of the selection from item onto target, as the mouse does it.
  void drag(MstItem from, MstItem target) {
    // The move to (12, 11) is 2 pixels across and 1 down from the press, a distance that still
    // counts as a click. The move to (14, 11) makes it 4 and 1, enough for the move cursor and the
    // highlight.
    t.OnDragPress(from, 0, 10, 10);
    t.OnDragMove(from, 12, 11, true);
    EXPECT_EQ(t.GetDragMode(), 1);
    EXPECT_EQ(t.OnDragMove(target, 14, 11, true), kPrjCursorMove);
    // The release is given no item, so the target must already be known from the last move.
    EXPECT_EQ(t.GetDropHighlight(), target);
    t.OnDragRelease();
    EXPECT_EQ(t.GetDragMode(), 0);
  }
  CPrjPage page;
  CPrjPageTreeCtrl& t = page.Tree();
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManProject* beta = nullptr;
};

TEST_F(PrjMoveTest, WithinAProjectTheMemberChangesFolder) {
  CManPrjMember* f = folder(alpha, "F");
  CManPrjMember* c = add(alpha, "a.c");
  MstItem old = item(c);
  // The target comes first and the moved item second. The result carries the build-input bit
  // because a C source is built.
  EXPECT_EQ(t.MoveItem(item(f), old), kPrjMovedBuildInput);
  EXPECT_EQ(t.GetParentItem(item(c)), item(f));
  // Within one project the member object survives the move; only its place in the tree differs.
  EXPECT_EQ(t.ItemData(item(c)), c);
  EXPECT_EQ(child(item(alpha), "a.c"), nullptr);
  // Onto the folder that holds it: nothing.
  EXPECT_EQ(t.MoveItem(item(f), item(c)), 0);
  EXPECT_EQ(t.GetParentItem(item(c)), item(f));
}

TEST_F(PrjMoveTest, AcrossProjectsTheMemberChangesProjectAndKeepsItsFile) {
  CManPrjMember* c = add(alpha, "a.c");
  const std::string path = c->GetFullPath();
  t.OnLeftButtonDown(item(c), 0);
  drag(item(c), item(beta));
  // The member is looked up again by path, and c is not used after the drag.
  CManPrjMember* moved = ManFindProjectMember(beta, path, 0);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(ManFindProjectMember(alpha, path, 0), nullptr);
  EXPECT_EQ(t.GetParentItem(item(moved)), item(beta));
  EXPECT_TRUE(std::filesystem::exists(path));
  // Both projects' linker entries were written again: the source's object
  // is linked by beta and no longer by alpha.
  auto mentions = [&](const std::string& project) {
    std::string all;
    // Sources and project files are passed over, so a match can come only from the other files
    // below the project's folder.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir + project))
      if (e.is_regular_file() && e.path().extension() != ".c" && e.path().extension() != ".prj")
        all += read(e.path().string());
    return all.find("a.obj") != std::string::npos || all.find("a.rel") != std::string::npos;
  };
  EXPECT_TRUE(mentions("beta"));
  EXPECT_FALSE(mentions("alpha"));
}

TEST_F(PrjMoveTest, AFolderMovesOnceWithTheSelectedMembersInsideIt) {
  CManPrjMember* f = folder(alpha, "F");
  CManPrjMember* g = folder(alpha, "G");
  CManPrjMember* a = add(alpha, "a.c", item(f));
  CManPrjMember* b = add(alpha, "b.asm", item(f));
  // The folder and both files inside it are selected. If each were moved by itself, a.c and b.asm
  // would land directly in G instead of staying in F.
  t.OnLeftButtonDown(item(f), 0);
  t.OnLeftButtonDown(item(a), kMstCtrl);
  t.OnLeftButtonDown(item(b), kMstCtrl);
  drag(item(f), item(g));
  MstItem moved = child(item(g), "F");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(t.ItemData(moved), f);
  EXPECT_EQ(t.GetParentItem(item(a)), moved);
  EXPECT_EQ(t.GetParentItem(item(b)), moved);
  EXPECT_EQ(child(item(alpha), "F"), nullptr);
  // The selection shrank to the caret.
  EXPECT_EQ(t.GetSelectedCount(), 1);
}

TEST_F(PrjMoveTest, AFolderOntoAnExistingPathMergesOrIsRefusedByAFixedOne) {
  CManPrjMember* g = folder(alpha, "G");
  CManPrjMember* inner = folder(alpha, "F", item(g));
  CManPrjMember* old_file = add(alpha, "x.c", item(inner));
  CManPrjMember* f = folder(alpha, "f");  // the same path, without case
  CManPrjMember* c = add(alpha, "a.c", item(f));
  ASSERT_NE(folder(alpha, "E", item(f)), nullptr);
  // Both folders now hold an "E": G\F\E and f\E. Moving f into G gives G\f, which is G\F without
  // case, so the two trees must merge level by level.
  folder(alpha, "E", item(inner));
  (void)old_file;
  t.MoveItem(item(g), item(f));
  EXPECT_EQ(t.GetParentItem(item(c)), item(inner));
  EXPECT_EQ(child(item(alpha), "f"), nullptr);
  // The empty folder joined the one of its new path: no model item stays
  // behind without a tree item (the merged one is gone, never looked at).
  for (ManPos pos = alpha->GetFirstMemberOfKind(kManKindFolder); pos != nullptr;) {
    CManPrjMember* m = alpha->GetNextMemberOfKind(pos, kManKindFolder);
    if (m == nullptr) break;  // past the folders' run
    EXPECT_NE(m->GetTreeItem(), nullptr) << m->GetFullPath();
  }
  // Two folders named "E" went into the merge, and one may come out.
  int folders_named_e = 0;
  for (MstItem n = t.GetChildItem(item(inner)); n != nullptr; n = t.GetNextSiblingItem(n))
    folders_named_e += n->text == "E";
  EXPECT_EQ(folders_named_e, 1);

  // "Debug" is a fixed folder at the top of the project.
  CManPrjMember* debug = folder(alpha, "Dbg", item(g));
  ASSERT_NE(debug, nullptr);
  // Member and item are renamed together so that both say "Debug" while the folder still sits in
  // G.
  debug->SetFileName("Debug");
  item(debug)->text = "Debug";
  // The answer is queued before the move, because the message box asks for it during the call.
  host.box_answers.push_back(kManAnswerOk);
  EXPECT_EQ(t.MoveItem(item(alpha), item(debug)), 0);
  ASSERT_FALSE(host.boxes.empty());
  EXPECT_NE(host.boxes.back().text.find("E4312W"), std::string::npos);
  EXPECT_EQ(t.GetParentItem(item(debug)), item(g));
}

TEST_F(PrjMoveTest, SetupsNeverMoveAndAPressWithoutMovingKeepsOnlyThatItem) {
  CManConfig* config = alpha->GetCurrentConfig();
  std::string sup = write("alpha/s.sup", "[Debug Type]\nType=1\n");
  config->AddSetupFile(sup);
  // The set-up file gets its tree item from this call, so it comes before the first use of
  // item(setup).
  config->ShowInProjectWindow();
  CManPrjMember* setup = config->FindSetupFile(sup);
  ASSERT_NE(setup, nullptr);
  t.OnLeftButtonDown(item(setup), 0);
  t.OnDragPress(item(setup), 0, 0, 0);
  // A press on an item that cannot move gives mode 3 at once, where a movable one is in mode 1.
  EXPECT_EQ(t.GetDragMode(), 3);
  EXPECT_EQ(t.OnDragMove(item(beta), 10, 0, true), kPrjCursorNoMove);
  t.OnDragRelease();
  EXPECT_EQ(t.GetParentItem(item(setup)), item(config->GetProject()->GetConfigFolderItem()));
  // The refusal also holds for a direct call, without any drag state.
  EXPECT_EQ(t.MoveItem(item(beta), item(setup)), 0);

  CManPrjMember* a = add(alpha, "a.c");
  CManPrjMember* b = add(alpha, "b.c");
  t.OnLeftButtonDown(item(a), 0);
  t.OnLeftButtonDown(item(b), kMstCtrl);
  t.OnDragPress(item(a), 0, 5, 5);
  t.OnDragMove(item(a), 7, 6, true);  // 3 pixels: still a click
  t.OnDragRelease();
  EXPECT_EQ(t.SelectionList(), std::vector<MstItem>({item(a)}));
}

TEST_F(PrjMoveTest, DroppedFilesAndFoldersBecomeMembers) {
  // Mode 0 keeps out only a user without special rights, and the locked folder below depends on
  // that.
  if (m513_test::ran_unprivileged()) return;
  CManPrjMember* f = folder(alpha, "F");
  std::string file = write("outside/one.c");
  write("outside/tree/sub/deep.asm");
  write("outside/tree/top.c");
  std::string tree = dir + "outside/tree";
  std::filesystem::create_symlink(tree, tree + "/sub/loop");  // a way back up
  std::filesystem::create_symlink(dir + "outside/gone.c", dir + "outside/dangling.c");
  std::string locked = mkdir("outside/locked");
  ::chmod(locked.c_str(), 0);
  // One good file and one good folder stand among a dangling link, an unreadable folder and a name
  // 10 characters over the path limit. The bad ones must not stop the others.
  std::vector<std::string> names = {file, tree, dir + "outside/dangling.c", locked, std::string(PATH_MAX + 10, 'a')};
  EXPECT_EQ(t.DropFiles(item(f), names) & kPrjMovedBuildInput, kPrjMovedBuildInput);
  ::chmod(locked.c_str(), 0700);
  EXPECT_NE(ManFindProjectMember(alpha, file, 0), nullptr);
  MstItem dropped = child(item(f), "tree");
  ASSERT_NE(dropped, nullptr);
  EXPECT_NE(child(dropped, "top.c"), nullptr);
  MstItem sub = child(dropped, "sub");
  ASSERT_NE(sub, nullptr);
  EXPECT_NE(child(sub, "deep.asm"), nullptr);
  EXPECT_EQ(child(sub, "loop"), nullptr);
  // The way back up walked nothing twice: each file is one item.
  std::map<std::string, int> seen;
  for (MstItem i = t.GetRootItem(); i != nullptr; i = t.GetNextVisibleItem(i)) {
    // Expanding comes before the step to the next visible item; otherwise the walk would pass over
    // the children.
    t.Expand(i, kMstExpand);
    ++seen[i->text];
  }
  EXPECT_EQ(seen["top.c"], 1);
  EXPECT_EQ(seen["deep.asm"], 1);
  EXPECT_EQ(seen["tree"], 1);
  EXPECT_EQ(child(item(f), "locked"), nullptr);
  EXPECT_EQ(child(item(f), "dangling.c"), nullptr);
  // Nothing lands on the workspace.
  EXPECT_EQ(t.DropFiles(page.Root(), {write("outside/two.c")}), 0);
  EXPECT_EQ(ManFindWorkspaceMember(dir + "outside/two.c"), nullptr);
}

}  // namespace
