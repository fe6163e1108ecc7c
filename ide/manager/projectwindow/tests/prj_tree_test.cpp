// The project tree over a workspace of two projects made by the model:
// pictures, order, folder lookups, what may be deleted or moved, removal
// from the model, and the page's dump.
#include <gtest/gtest.h>

#include <filesystem>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/scc/scc_ops.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/store/project_file.h"
#include "ide/manager/store/workspace_file.h"
#include "ide/manager/store/workspace_life.h"
#include "platform/shared_library.h"

namespace {

// Checks how the project tree shows a workspace and what it lets the user do with it, from
// pictures, order and labels to deletion, selection and source control states. The fixture
// attaches the page to the host, opens a workspace and has the model create alpha and beta, so
// items appear in the tree as the model adds things. Tests change the model through the helpers
// and then compare the tree items found through GetTreeItem. Many questions are asked with a state
// of -1, which makes the tree work the state out from the model instead of taking a given one. The
// provider selection and the project file reader lie outside the fixture, so tests that set them
// also put them back.
class PrjTreeTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
  }
  void TearDown() override {
    ModelTest::TearDown();
    // Detached only after the base class is done, since its teardown may still reach the page.
    host.page = nullptr;
  }
  MstItem item(CManPrjMember* m) const { return const_cast<MstItem>(static_cast<const MstNode*>(m->GetTreeItem())); }
  MstItem item(CManProject* p) const { return const_cast<MstItem>(static_cast<const MstNode*>(p->GetTreeItem())); }
  CManPrjMember* add(CManProject* p, const std::string& rel, MstItem parent = nullptr, int kind = 0) {
    // A name that starts with a slash is taken as a full path and no file is written for it. Any
    // other name is created below the project's own folder first.
    std::string path = rel.find('/') == 0 ? rel : write(ManProjectBaseName(p->GetName()) + "/" + rel);
    return ManAddMember(*p, path, kind, parent);
  }
  CManPrjMember* folder(CManProject* p, const std::string& name, MstItem parent = nullptr) {
    return ManAddMember(*p, name, kManKindFolder, parent);
  }
  MstItem debug_folder(CManProject* p) {
    for (MstItem c = page.Tree().GetChildItem(item(p)); c != nullptr; c = page.Tree().GetNextSiblingItem(c))
      if (c->text == "Debug") return c;
    return nullptr;
  }
  std::vector<std::string> labels(MstItem parent) {
    std::vector<std::string> out;
    // Keeps the order of the tree, so comparing the result with a list also checks the sorting.
    for (MstItem c = page.Tree().GetChildItem(parent); c != nullptr; c = page.Tree().GetNextSiblingItem(c))
      out.push_back(c->text);
    return out;
  }
  CPrjPage page;
  CManWorkspace* w = nullptr;
  CManProject* alpha = nullptr;
  CManProject* beta = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(PrjTreeTest, RootAndProjectsCarryTheirLabels) {
  EXPECT_EQ(page.Root()->text, PrjPageText(8606) + "'work'");
  // Stops the test here if the count is wrong, because the next check indexes the list.
  ASSERT_EQ(labels(page.Root()).size(), 2u);
  EXPECT_NE(labels(page.Root())[0].find("\"alpha.prj\""), std::string::npos) << labels(page.Root())[0];
  EXPECT_EQ(page.Tree().ItemData(item(alpha)), alpha);
  EXPECT_EQ(page.Tree().GetItemClass(item(alpha)), kPrjClassProject);
  // The folders the model makes for every project, the fixed ones last.
  EXPECT_EQ(labels(item(alpha)), Names({"Source Files", "Include Files", "Dependencies", "Debug"}));
  EXPECT_EQ(page.Tree().GetItemClass(page.Tree().GetChildItem(item(alpha))), kPrjClassFolder);
  EXPECT_EQ(page.Tree().GetItemClass(debug_folder(alpha)), kPrjClassFixedFolder);
  EXPECT_EQ(page.item_text(item(alpha), 1), page.item_text(item(alpha), 0));
}

TEST_F(PrjTreeTest, PictureOfEveryKind) {
  struct Case {
    const char* file;
    int image;
  } cases[] = {{"a.c", 3}, {"b.asm", 4}, {"c.h", 5}, {"d.obj", 8}, {"e.lib", 7}, {"f.txt", 10}, {"g.cpp", 14}};
  for (const Case& c : cases) {
    // Only the row with picture 14 passes a kind; the others leave it to the file's extension.
    CManPrjMember* m = add(alpha, c.file, nullptr, c.image == 14 ? kManKindCpp : 0);
    ASSERT_NE(m, nullptr) << c.file;
    EXPECT_EQ(item(m)->image, c.image) << c.file;
    EXPECT_EQ(page.Tree().GetItemKind(item(m)), m->GetKind()) << c.file;
  }
  EXPECT_EQ(item(folder(alpha, "Src"))->image, kPrjImageFolder);
  EXPECT_EQ(item(alpha)->image, kPrjImageProject);
  EXPECT_EQ(page.Root()->image, kPrjImageWorkspace);
}

TEST_F(PrjTreeTest, OptionStatesChangeThePicture) {
  CManPrjMember* c = add(alpha, "a.c");
  CPrjPageTreeCtrl& t = page.Tree();
  struct Case {
    // The four states of one C file: 0 gives picture 3, 1 gives 11, 2 gives 28 and 3 gives 29,
    // with the mark equal to the state.
    int state, image, mark;
  } cases[] = {{0, 3, 0}, {1, 11, 1}, {2, 28, 2}, {3, 29, 3}};
  for (const Case& k : cases) {
    EXPECT_EQ(t.UpdateItemImage(item(c), k.state), 1);
    EXPECT_EQ(item(c)->image, k.image);
    EXPECT_EQ(t.GetOptionMark(item(c)), k.mark);
  }
  // A member built in no configuration shows as excluded when asked again.
  CManConfig* config = alpha->GetCurrentConfig();
  ASSERT_NE(config, nullptr);
  // The flag is kept per configuration, so it is cleared at the current one's index. Asked with
  // -1, the tree then finds state 2 by itself and shows picture 28, as in the table above.
  c->SetBuildFlag(config->GetConfigIndex(), 0);
  t.UpdateItemImage(item(c), -1);
  EXPECT_EQ(item(c)->image, 28);
  // A null item counts as done and answers 1, while an item without a model object answers 0.
  EXPECT_EQ(t.UpdateItemImage(nullptr, 0), 1);
  MstItem bare = t.InsertItem("bare", 3, nullptr, item(alpha));
  EXPECT_EQ(t.UpdateItemImage(bare, 0), 0);
}

TEST_F(PrjTreeTest, AnIncludeFileTheConfigurationDependsOnKeepsItsMarkWhenAskedAgain) {
  CManPrjMember* c = add(alpha, "a.c");
  CManPrjMember* h = add(alpha, "h.h");
  CManPrjMember* other = add(alpha, "o.h");
  CManConfig* config = alpha->GetCurrentConfig();
  ASSERT_NE(config, nullptr);
  // Makes a.c depend on h.h by its full path. The file o.h is left out, so it shows what an
  // include file looks like without the mark.
  ASSERT_EQ(config->UpdateMemberDependencies(dynamic_cast<CManFileMember*>(c), {h->GetFullPath()}, kManNameFull), 1);
  CPrjPageTreeCtrl& t = page.Tree();
  // The picture computed afresh, as a move or a refresh asks for it.
  EXPECT_EQ(t.GetOptionState(h), 1);
  // An include file has picture 5; state 1 turns it into 37. Asking for the picture changes
  // nothing in the item, which is why UpdateItemImage follows.
  EXPECT_EQ(t.GetImageForItem(h, -1), 37);
  t.UpdateItemImage(item(h), -1);
  EXPECT_EQ(item(h)->image, 37);
  EXPECT_EQ(t.GetOptionMark(item(h)), 1);
  EXPECT_EQ(t.GetOptionState(other), 0);
  t.UpdateItemImage(item(other), -1);
  EXPECT_EQ(item(other)->image, 5);
}

TEST_F(PrjTreeTest, SetupPictureFollowsItsTypeAndTheCurrentMark) {
  struct Case {
    const char* body;
    // The picture for a set-up that is not current: type 1 gives 16, type 0 gives 18, type 2 gives
    // 20, and an empty, missing or unreadable type gives 22. The current one has the next number,
    // so 16 becomes 17.
    int image;
  } cases[] = {{"[Debug Type]\nType=1\n", 16}, {"[Debug Type]\nType=0\n", 18}, {"[Debug Type]\nType=2\n", 20},
               {"[Debug Type]\nType=\n", 22},   {"[Other]\nType=1\n", 22},       {"[Debug Type]\nType=zz\n", 22},
               // Set-up files edited elsewhere: every line end the profiles take.
               {"[Other]\rType=0\r[Debug Type]\rType=1\r", 16}, {"[Other]\r\r\nType=0\r\r\n[Debug Type]\r\r\nType=2\r\r\n", 20},
               {"[Other]\r\nType=0\n[Debug Type]\rType=2\r\r\n", 20}};
  CPrjPageTreeCtrl& t = page.Tree();
  for (const Case& c : cases) {
    std::string path = write("alpha/s.sup", c.body);
    // This member is never added to the project and has no tree item. The picture depends on the
    // file's content, which each case writes anew under the same name.
    CManPrjMember m(alpha, path, kManKindSetupFile);
    // For a set-up file the second argument says whether it is the current one, not which option
    // state it has.
    EXPECT_EQ(t.GetImageForItem(&m, 0), c.image) << c.body;
    EXPECT_EQ(t.GetImageForItem(&m, 1), c.image + 1) << c.body;
  }
  // A file that is missing and a path over the length limit both answer -1 instead of a type.
  EXPECT_EQ(PrjReadSetupType(dir + "none.sup"), -1);
  EXPECT_EQ(PrjReadSetupType(std::string(PATH_MAX + 5, 'x')), -1);
}

TEST_F(PrjTreeTest, ChildrenReadFoldersThenFilesThenFixedFoldersThenLinks) {
  folder(alpha, "F1");
  add(alpha, "b.c");
  folder(alpha, "F2");
  add(alpha, "A.asm");
  page.AddSubProjectItem(item(alpha), "beta");
  page.Tree().SortChildren(item(alpha));
  // Folders lead, with the model's own two ahead of F1 and F2. A.asm comes before b.c although it
  // was added later, then the two fixed folders follow, and the link ends the list.
  EXPECT_EQ(labels(item(alpha)), Names({"Source Files", "Include Files", "F1", "F2", "A.asm", "b.c", "Dependencies", "Debug", "beta"}));
  // Two files of one name sort by their folders.
  add(beta, "/" + write("z/m.c").substr(1));
  // Added after the one in z, so the order of adding would leave z first. The paths read from the
  // tree must rise, which puts y ahead.
  add(beta, "/" + write("y/m.c").substr(1));
  page.Tree().SortChildren(item(beta));
  std::vector<std::string> paths;
  for (MstItem c = page.Tree().GetChildItem(item(beta)); c != nullptr; c = page.Tree().GetNextSiblingItem(c))
    if (c->text == "m.c") paths.push_back(page.Tree().GetItemPathText(c));
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_LT(paths[0], paths[1]);
}

// A project of the older format shows its files under its two fixed
// folders, whatever place the caller asked for; without such a folder,
// under the project.
TEST_F(PrjTreeTest, OlderFormatMembersGoUnderTheirFixedFolders) {
  // The format is switched after the project's standard folders were made, so "Source Files"
  // already exists, but "Object Files" does not.
  alpha->SetFileFormat(kManFormatOld);
  CManPrjMember* f1 = folder(alpha, "F1");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(labels(item(alpha)).size(), labels(item(beta)).size() + 1) << "a folder stays where it was put";
  add(alpha, "lib.lib", item(f1));
  // F1 was asked for, but a library belongs under "Object Files". As that folder is missing, the
  // member falls back to the project itself.
  EXPECT_EQ(page.Tree().GetParentItem(item(alpha->FindMember(dir + "alpha/lib.lib", 1))), item(alpha)) << "no Object Files yet";
  CManPrjMember* objects = folder(alpha, "Object Files");
  ASSERT_NE(objects, nullptr);
  add(alpha, "b.c", item(f1));
  add(alpha, "m.obj", item(f1));
  add(alpha, "x.h");
  // The earlier lib.lib is not fetched into the folder once it exists; placement is decided when a
  // member is added.
  EXPECT_EQ(labels(item(objects)), Names({"m.obj"}));
  CManPrjMember* x = alpha->FindMember(dir + "alpha/x.h", 1);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->GetKind(), kManKindOther) << "the older format knows no include members";
  for (MstItem c = page.Tree().GetChildItem(item(alpha)); c != nullptr; c = page.Tree().GetNextSiblingItem(c))
    if (c->text == "Source Files") {
      // The header lands here with the source because it has the kind "other" in this format and
      // is no object or library.
      EXPECT_EQ(labels(c), Names({"b.c", "x.h"}));
    }
  // Three members were asked to go into F1 and none did.
  EXPECT_TRUE(labels(item(f1)).empty());
}

TEST_F(PrjTreeTest, FolderPathsAndLookupIgnoreCase) {
  CManPrjMember* a = folder(alpha, "A");
  CManPrjMember* b = folder(alpha, "b", item(a));
  CManPrjMember* c = add(alpha, "x.c", item(b));
  CPrjPageTreeCtrl& t = page.Tree();
  // With false the path names the folders above the item; with true a folder adds its own name. A
  // project adds nothing and gives an empty text.
  EXPECT_EQ(t.GetFolderPathText(item(c), false), "A\\b\\");
  EXPECT_EQ(t.GetFolderPathText(item(b), true), "A\\b\\");
  EXPECT_EQ(t.GetFolderPathText(item(alpha), true), "");
  // The search path needs no closing backslash, and its case does not matter. An empty path
  // answers the item where the search starts.
  EXPECT_EQ(t.FindFolderItem(item(alpha), "a\\B"), item(b));
  EXPECT_EQ(t.FindFolderItem(item(alpha), "a\\x"), nullptr);
  EXPECT_EQ(t.FindFolderItem(item(alpha), ""), item(alpha));
  EXPECT_EQ(t.FindFolderItem(nullptr, "a"), nullptr);
  EXPECT_EQ(t.GetOwningProject(item(c)), alpha);
  MstItem link = page.AddSubProjectItem(item(alpha), "beta");
  // A link belongs to the project that displays it, not to the one it names.
  EXPECT_EQ(t.GetOwningProject(link), alpha);
  EXPECT_EQ(t.GetItemClass(link), kPrjClassLink);
}

TEST_F(PrjTreeTest, DeletableAndMovableByClass) {
  CPrjPageTreeCtrl& t = page.Tree();
  MstItem fixed = debug_folder(alpha);
  struct Case {
    MstItem item;
    // The two answers agree in all these rows, but they are separate questions: a set-up file can
    // be deleted and not moved.
    bool deletable, movable;
  } cases[] = {
      {page.Root(), false, false},
      {item(alpha), false, false},
      {fixed, false, false},
      {item(folder(alpha, "F")), true, true},
      {item(add(alpha, "a.c")), true, true},
      {item(add(alpha, "b.h")), true, true},
      {page.AddSubProjectItem(item(alpha), "beta"), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.IsDeletable(c.item), c.deletable) << c.item->text;
    EXPECT_EQ(t.IsMovable(c.item), c.movable) << c.item->text;
  }
}

TEST_F(PrjTreeTest, AProjectOfTheOlderFormatKeepsItsFoldersAndItsFilesInPlace) {
  CManPrjMember* objects = folder(alpha, "Object Files");
  CManPrjMember* c = add(alpha, "a.c");
  CManPrjMember* h = add(alpha, "b.h");
  ASSERT_NE(objects, nullptr);
  // Switched only after the members were added, so they keep their places and kinds and only the
  // rules for them change.
  alpha->SetFileFormat(kManFormatOld);
  CPrjPageTreeCtrl& t = page.Tree();
  EXPECT_FALSE(t.IsDeletable(item(objects)));
  EXPECT_FALSE(t.IsMovable(item(objects)));
  // Files may still go, but not be moved.
  EXPECT_TRUE(t.IsDeletable(item(c)));
  EXPECT_FALSE(t.IsMovable(item(c)));
  EXPECT_FALSE(t.IsMovable(item(h)));
  // Nothing in a project of this format takes a drop, neither the project item nor its folders.
  EXPECT_FALSE(t.IsDropTarget(item(alpha)));
  EXPECT_FALSE(t.IsDropTarget(item(objects)));
  // The other project is not touched by it.
  EXPECT_TRUE(t.IsDropTarget(item(beta)));
}

TEST_F(PrjTreeTest, NoFolderIsDroppedIntoItselfOrBelow) {
  CPrjPageTreeCtrl& t = page.Tree();
  CManPrjMember* a = folder(alpha, "A");
  CManPrjMember* inner = folder(alpha, "In", item(a));
  CManPrjMember* other = folder(alpha, "B");
  t.SetFocus(true);
  // IsDropTarget judges a target against the current selection, so A has to be selected before the
  // questions are asked.
  t.OnLeftButtonDown(item(a), 0);
  // A dropped into itself or into A\In would cut the branch off from the tree. Its neighbour B has
  // no such tie and accepts it.
  EXPECT_FALSE(t.IsDropTarget(item(a)));
  EXPECT_FALSE(t.IsDropTarget(item(inner)));
  EXPECT_TRUE(t.IsDropTarget(item(other)));
  EXPECT_TRUE(t.IsDropTarget(item(beta)));
  // Folders can go into a project or an ordinary folder, but not onto the workspace or a fixed
  // folder.
  EXPECT_FALSE(t.IsDropTarget(page.Root()));
  EXPECT_FALSE(t.IsDropTarget(debug_folder(alpha)));
}

TEST_F(PrjTreeTest, RemovingAFolderKeepsWhatCannotGoAndCountsBuildInputs) {
  CPrjPageTreeCtrl& t = page.Tree();
  CManPrjMember* f = folder(alpha, "F");
  add(alpha, "a.c", item(f));
  add(alpha, "n.txt", item(f));
  MstItem kept = t.InsertItem("k", kPrjImageLink, nullptr, item(f));  // not deletable
  // Both bits come back together: the item "k" stays and keeps F alive, while a.c went and was a
  // build input. The text file goes too but adds no bit.
  EXPECT_EQ(t.RemoveSubtreeFromModel(item(f)), kPrjRemoveRefused | kPrjRemovedBuildInput);
  EXPECT_EQ(labels(item(f)), Names({"k"}));
  t.DeleteTreeItem(kept);
  // With "k" gone F is empty, so nothing is refused and no build input is counted.
  EXPECT_EQ(t.RemoveSubtreeFromModel(item(f)), 0);
  EXPECT_EQ(ManFindFolderItem(*alpha, "F"), nullptr);
  EXPECT_EQ(t.RemoveSubtreeFromModel(item(alpha)), kPrjRemoveRefused);
}

TEST_F(PrjTreeTest, RemovingASetupDeletesOnlyItsOwnFile) {
  CManConfig* config = alpha->GetCurrentConfig();
  // An asterisk is a legal character in a file name here. Taken as a pattern, "a*.sup" would also
  // match "a1.sup", and the neighbour would be deleted with it.
  std::string star = write("alpha/a*.sup", "[Debug Type]\nType=1\n");
  std::string sibling = write("alpha/a1.sup", "[Debug Type]\nType=1\n");
  ASSERT_NE(config->AddSetupFile(star), nullptr);
  config->ShowInProjectWindow();
  CManPrjMember* setup = config->FindSetupFile(star);
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(setup->GetTreeItem(), nullptr);
  // The current mark is taken off first and the picture refreshed after it, so that the item no
  // longer shows as current when deletion is asked for.
  if (config->GetCurrentSetupFile() == setup) config->SetCurrentSetupFile(nullptr);
  page.Tree().UpdateItemImage(item(setup), -1);
  ASSERT_TRUE(page.Tree().IsDeletable(item(setup)));
  EXPECT_FALSE(page.Tree().IsMovable(item(setup)));
  // The result 0 means that nothing was refused and that a set-up file is no build input.
  EXPECT_EQ(page.Tree().RemoveSubtreeFromModel(item(setup)), 0);
  EXPECT_FALSE(std::filesystem::exists(star));
  EXPECT_TRUE(std::filesystem::exists(sibling));
}

TEST_F(PrjTreeTest, RemovingASourceDeletesItsOwnOptionFileByNameNotAsAPattern) {
  CManConfig* config = alpha->GetCurrentConfig();
  CManPrjMember* star = add(alpha, "a*.c");
  CManPrjMember* sibling = add(alpha, "ab.c");
  ASSERT_NE(star, nullptr);
  ASSERT_NE(sibling, nullptr);
  std::vector<std::string> own;
  for (CManPrjMember* m : {star, sibling}) {
    // Gives each source options of its own, so that the configuration has a separate option file
    // name for it.
    config->SetToolOptionEntry(m, "", kManToolCompiler, "", kManStampNow);
    own.push_back(m->GetBuildFileName(config, kManBuildOption));
    ASSERT_FALSE(own.back().empty());
    std::filesystem::create_directories(std::filesystem::path(own.back()).parent_path());
    // The helper takes a name relative to the test directory, so that prefix is cut from the full
    // path.
    write(own.back().substr(dir.size()), "-x\n");
  }
  ASSERT_EQ(ManRemoveItem(star, 0), 1);
  EXPECT_FALSE(std::filesystem::exists(own[0]));
  EXPECT_TRUE(std::filesystem::exists(own[1]));  // "ab.opp" matches "a*.opp"
}

TEST_F(PrjTreeTest, SelectionQueries) {
  CPrjPageTreeCtrl& t = page.Tree();
  CManPrjMember* c = add(alpha, "a.c");
  CManPrjMember* f = folder(alpha, "F");
  CManPrjMember* inner = add(alpha, "in.asm", item(f));
  t.OnLeftButtonDown(item(c), 0);
  EXPECT_EQ(t.GetSelectedItemText(true), "");  // not focused
  t.SetFocus(true);
  EXPECT_EQ(t.GetSelectedItemText(true), c->GetFullPath());
  EXPECT_EQ(t.GetSelectedItemText(false), "a.c");
  int kind = 0;
  // One file answers 1 and sets the kind. Once a folder joins the selection the answer is 0,
  // though the kind is still written, as 6.
  EXPECT_EQ(t.GetSelectionKind(kind), 1);
  EXPECT_EQ(kind, 1);
  t.OnLeftButtonDown(item(f), kMstCtrl);
  // The text is given for a single selected item; two give an empty one.
  EXPECT_EQ(t.GetSelectedItemText(true), "");
  EXPECT_EQ(t.GetSelectionKind(kind), 0);
  EXPECT_EQ(kind, 6);
  // The classes of all selected items are joined into one mask.
  EXPECT_EQ(t.GetSelectionClasses(kPrjClassFolder, false), kPrjClassC | kPrjClassFolder);
  // The folder gives way to the files below it, each once.
  t.OnLeftButtonDown(item(inner), kMstCtrl);
  // The folder F and in.asm below it are both selected. F is replaced by its files, which brings
  // in.asm up a second time, yet it is listed once.
  std::vector<CManItem*> expanded = t.GetExpandedSelection();
  EXPECT_EQ(expanded, std::vector<CManItem*>({c, inner}));
  EXPECT_EQ(page.listed_objects().size(), 2u);
}

TEST_F(PrjTreeTest, ReturnTogglesContainersAndOpensFiles) {
  CPrjPageTreeCtrl& t = page.Tree();
  CManPrjMember* f = folder(alpha, "F");
  CManPrjMember* c = add(alpha, "a.c", item(f));
  MstItem opened = nullptr;
  // Stores the item the tree asks to open, so that opening a file can be told apart from toggling
  // a folder.
  t.on_open = [&](MstItem i) { opened = i; };
  t.Expand(item(alpha), kMstExpand);
  t.OnLeftButtonDown(item(f), 0);
  t.OnReturn();
  EXPECT_TRUE(item(f)->expanded);
  EXPECT_EQ(item(f)->image, kPrjImageFolderOpen);
  t.OnLeftButtonDown(item(c), 0);
  // For a file, Return calls on_open and leaves expansion alone.
  t.OnReturn();
  EXPECT_EQ(opened, item(c));
  t.OnLeftButtonDown(item(f), 0);
  // The second Return on F closes it again, and the picture goes back with it.
  t.OnReturn();
  EXPECT_EQ(item(f)->image, kPrjImageFolder);
}

TEST_F(PrjTreeTest, RightButtonKeepsASelectionThatHoldsTheItem) {
  CPrjPageTreeCtrl& t = page.Tree();
  MstItem a = item(add(alpha, "a.c")), b = item(add(alpha, "b.c")), other = item(add(alpha, "c.c"));
  t.OnLeftButtonDown(a, 0);
  t.OnLeftButtonDown(b, kMstCtrl);
  // A press on a selected item keeps both but moves the caret from b to a. A press outside the
  // selection replaces it, and one on no item clears the selection and its anchor.
  t.OnPrjRightButtonDown(a);
  EXPECT_EQ(t.GetSelectedCount(), 2);
  EXPECT_EQ(t.GetCaret(), a);
  t.OnPrjRightButtonDown(other);
  EXPECT_EQ(t.SelectionList(), std::vector<MstItem>({other}));
  t.OnPrjRightButtonDown(nullptr);
  EXPECT_EQ(t.GetSelectedCount(), 0);
  EXPECT_EQ(t.GetAnchor(), nullptr);
}

TEST_F(PrjTreeTest, SubProjectLinksAreRemovedByNameWithoutCase) {
  page.AddSubProjectItem(item(alpha), "beta");
  // The link was made as "beta", so the match ignores case. The second call finds none left and
  // answers 0.
  EXPECT_EQ(page.RemoveSubProjectItem(item(alpha), "BETA"), 1);
  EXPECT_EQ(page.RemoveSubProjectItem(item(alpha), "beta"), 0);
  EXPECT_EQ(page.RemoveSubProjectItem(page.Root(), "alpha"), 0);  // a project item is no link
}

TEST_F(PrjTreeTest, DumpShowsExpandedLevelsAndMarks) {
  CPrjPageTreeCtrl& t = page.Tree();
  add(alpha, "a.c");
  t.Expand(page.Root(), kMstCollapse);
  // Selecting the root puts the star at the start of its line. The plus sign after it stands for a
  // collapsed item, so no further lines follow.
  t.OnLeftButtonDown(page.Root(), 0);
  EXPECT_EQ(page.DumpTree(), Names({"*+" + page.Root()->text}));
  t.Expand(page.Root(), kMstExpand);
  t.Expand(item(alpha), kMstExpand);
  Names lines = page.DumpTree();
  ASSERT_GE(lines.size(), 4u);
  // Each level indents by two columns, followed by one for the star and one for the sign. At level
  // 1 that makes three blanks and a minus; at level 2 it makes five blanks before the sign.
  EXPECT_EQ(lines[1], "   -" + item(alpha)->text);
  EXPECT_EQ(lines[2], "     @Source Files");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "     ( C ) a.c"), lines.end());
}

// A project file cut short or holding garbage, read back into the page:
// the model's message, an item only for what was read whole, and the file
// as it was until the user changes something.
TEST_F(PrjTreeTest, ADamagedProjectFileOpensWithItsMessageAndOnlyWhatWasRead) {
  // The reader is installed for the whole process, so the last line of the test takes it out
  // again.
  ManInstallProjectFileReader();
  for (const char* n : {"first.c", "second.c", "third.asm"}) add(alpha, n);
  ASSERT_EQ(ManSaveProjectFile(alpha, alpha->GetFullPath(), 2), 1);
  // The workspace file names both projects, so beta is saved as well and opens without trouble of
  // its own.
  ASSERT_EQ(ManSaveProjectFile(beta, beta->GetFullPath(), 2), 1);
  const std::string wsp = dir + "work.wsp", prj = alpha->GetFullPath();
  ASSERT_EQ(ManWriteWorkspaceFile(*w, wsp), 1);
  const std::string whole = read(prj);
  // Cut after the line of the second member: the third is not there.
  const size_t cut = whole.find('\n', whole.find("second.c"));
  ASSERT_NE(cut, std::string::npos);
  // The texts hold zero bytes or bytes outside ASCII, so the table builds its strings with an
  // explicit length. Built from the pointer alone, a string would end at the first zero byte.
  static constexpr char kGarbage[] = "\x01\xff[[[\n=\n\0\0[MEMBER]\nF0=99999999\n", kTail[] = "\xfe\xfe\n[\n";
  struct Case {
    const char* label;
    std::string bytes;
    // Whether the model's warning is expected. Garbage behind a complete member list brings none,
    // because all three members were read.
    bool message;
    Names members;
  } const cases[] = {
      {"cut inside the member list", whole.substr(0, cut + 1), true, {"first.c", "second.c"}},
      {"cut inside its first line", whole.substr(0, 5), true, {}},
      {"garbage", std::string(kGarbage, sizeof kGarbage - 1), true, {}},
      {"garbage after the members", whole + std::string(kTail, sizeof kTail - 1), false,
       {"first.c", "second.c", "third.asm"}},
  };
  for (const Case& c : cases) {
    // The workspace of the previous case is dropped before the page is made anew, and the host is
    // cleared so that only this case's messages are counted.
    ManAdoptWorkspace(nullptr);
    page.Create(nullptr);
    host.clear();
    write("alpha/alpha.prj", c.bytes);
    // Taken after the damaged bytes are written and before they are opened, so a change of the
    // time means that opening wrote the file.
    const auto before = std::filesystem::last_write_time(prj);
    ManOpenWorkspace(wsp);
    CPrjPageTreeCtrl& t = page.Tree();
    Names members;
    for (MstItem i = page.Root(); i != nullptr; i = t.GetNextVisibleItem(i)) {
      // The children must be shown before the next visible item is asked for, or members in closed
      // folders would be missed.
      t.Expand(i, kMstExpand);
      if ((t.GetItemClass(i) & (kPrjClassC | kPrjClassAsm)) != 0) members.push_back(i->text);
    }
    EXPECT_EQ(members, c.members) << c.label;
    const std::vector<std::string> codes = host.box_codes();
    // The warning must come exactly once, not once for each broken line.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "E4200W"), c.message ? 1 : 0) << c.label;
    EXPECT_EQ(read(prj), c.bytes) << c.label;
    EXPECT_EQ(std::filesystem::last_write_time(prj), before) << c.label;
    // Answers the question about saving beforehand, so that closing does not write the project.
    // The bytes are compared again after the close.
    if (CManWorkspace* open = ManGetWorkspace()) open->SetSaveDecision(kManSaveNo);
    ManCloseWorkspace();
    EXPECT_EQ(read(prj), c.bytes) << c.label;
  }
  ManSetProjectFileReader(nullptr);
}

// A provider entry of that name selected, without starting it: the tree
// reads only the statuses the model has cached.
void select_provider(const std::string& name) {
  CManSettings* s = ManCreateSettings();
  // The selection is an index into the list, so it is taken off before the list is emptied. An
  // empty name ends here with no provider selected.
  ManSccSelectProvider(-1);
  s->providers().clear();
  if (name.empty()) return;
  s->providers().push_back({name});
  ManSccSelectProvider(0);
}

TEST_F(PrjTreeTest, SourceControlStateOfEachStatus) {
  select_provider("Stand-in");
  CManPrjMember* m = add(alpha, "f.c");
  ASSERT_NE(m, nullptr);
  const std::string path = m->GetFullPath();
  // With 0x3 set the read-only flag makes no difference: 0x3 gives state 2, 0x7 gives 3, and 0xB
  // gives 4. For 0x5, 0xD and 0x1 it decides: 0x1 gives 9 when read-only and 10 when writable. The
  // values -1, 0, 0x41 and 0x43 all give 1.
  struct Case {
    int32_t status;
    bool read_only;
    int state;
  } cases[] = {
      {-1, false, 1},     {0, false, 1},      {0x41, false, 1},   {0x43, false, 1},  {0x3, true, 2},
      {0x3, false, 2},    {0xB, false, 4},    {0x7, false, 3},    {0xF, false, 4},   {0x5, true, 5},
      {0x5, false, 6},    {0xD, true, 7},     {0xD, false, 8},    {0x1, true, 9},    {0x1, false, 10},
      {0x9, true, 9},     {0x9, false, 10},   {0x4, true, 5},
  };
  for (const Case& c : cases) {
    // The access right is read from the disk, so it has to be in place before the state is asked
    // for.
    std::filesystem::permissions(path, c.read_only ? std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                                                   : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    m->SetStatus(c.status);
    EXPECT_EQ(page.Tree().UpdateSccState(item(m)), 1);
    EXPECT_EQ(item(m)->state_image, c.state) << std::hex << c.status << " read-only " << c.read_only;
  }
  // A file that is not on the disk counts as read-only.
  std::filesystem::remove(path);
  m->SetStatus(0x1);
  // Status 0x1 on a missing file gives 9, the same as the read-only row. This call goes through
  // the page and not straight to the tree.
  page.update_source_control_state(item(m));
  EXPECT_EQ(item(m)->state_image, 9);
  // A project shows the status of its own file.
  ManItemGetNameEntry(alpha)->SetStatus(0x3);
  page.update_source_control_state(item(alpha));
  EXPECT_EQ(item(alpha)->state_image, 2);
  // An item without a model item answers 0 and keeps its state.
  MstItem link = page.AddSubProjectItem(item(alpha), "beta");
  ASSERT_NE(link, nullptr);
  // A link has no model object behind it and answers 0, while a null item answers 1, as with the
  // pictures.
  EXPECT_EQ(page.Tree().UpdateSccState(link), 0);
  EXPECT_EQ(link->state_image, 0);
  EXPECT_EQ(page.Tree().UpdateSccState(nullptr), 1);
  select_provider("");
}

TEST_F(PrjTreeTest, WithoutProviderStatesStayAsTheyAre) {
  select_provider("");
  CManPrjMember* m = add(alpha, "g.c");
  ASSERT_NE(m, nullptr);
  // A value put in by hand. Status 0x3 would turn it into 2 if the tree looked at it without a
  // provider.
  item(m)->state_image = 5;
  m->SetStatus(0x3);
  // The answer is still 1 although nothing was changed, so the result does not tell whether a
  // state was set.
  EXPECT_EQ(page.Tree().UpdateSccState(item(m)), 1);
  EXPECT_EQ(item(m)->state_image, 5);
  item(alpha)->state_image = 0;
  page.update_source_control_state(item(alpha));
  EXPECT_EQ(item(alpha)->state_image, 0);
}

TEST_F(PrjTreeTest, StateImageListByProviderName) {
  struct Case {
    const char* name;
    // Names are compared without case, but as a whole: one that gives only part of a known name,
    // or puts a word before it, gets list B.
    int list;
  } cases[] = {
      {"ChangeMan Version Manager", kPrjStateListA}, {"changeman VERSION manager", kPrjStateListA},
      {"Serena SourceBridge", kPrjStateListA},       {"SERENA SOURCEBRIDGE", kPrjStateListA},
      {"Merant PVCS Version Manager", kPrjStateListA}, {"PVCS", kPrjStateListA},
      {"Merant pvcs", kPrjStateListB},               {"ChangeMan", kPrjStateListB},
      {"Stand-in", kPrjStateListB},                  {"", kPrjStateListB},
  };
  for (const Case& c : cases) {
    // Told through the selection itself, as the model tells the page.
    select_provider("ChangeMan Version Manager");
    select_provider(c.name);
    page.SelectStateImageList();
    EXPECT_EQ(page.StateImageList(), c.list) << c.name;
  }
  // A change of provider chooses again at once.
  select_provider("Stand-in");
  EXPECT_EQ(page.StateImageList(), kPrjStateListB);
  select_provider("Serena SourceBridge");
  EXPECT_EQ(page.StateImageList(), kPrjStateListA);
  // Without both sets nothing is chosen.
  page.DropStateImageLists();
  select_provider("Stand-in");
  // The name would call for list B, but the earlier choice A stays once the lists are dropped.
  EXPECT_EQ(page.StateImageList(), kPrjStateListA);
  select_provider("");
}

// The stand-in provider answers the statuses; a refresh of them shows
// each file's new state in its item, the project's in the project's.
TEST_F(PrjTreeTest, RefreshedStatusesShowInTheTree) {
  std::string why;
  // The provider entry below names this same library. A process holds one copy of it, so statuses
  // set through StandInSet are the ones the provider later answers.
  void* library = plat::open_library(M513_SCC_STAND_IN, why);
  ASSERT_NE(library, nullptr) << why;
  using SetFn = void (*)(const char*, int32_t, const char*);
  auto set = reinterpret_cast<SetFn>(plat::library_symbol(library, "StandInSet"));
  ASSERT_NE(set, nullptr);
  set("reset", 0, "");
  CManPrjMember* out = add(alpha, "out.c");
  CManPrjMember* in = add(alpha, "in.c");
  CManPrjMember* loose = add(alpha, "loose.c");
  ASSERT_TRUE(out != nullptr && in != nullptr && loose != nullptr);
  set("status", 0x3, out->GetFullPath().c_str());
  set("status", 0x1, in->GetFullPath().c_str());
  set("status", 0x3, alpha->GetFullPath().c_str());
  CManSettings* s = ManCreateSettings();
  s->providers().push_back({"Stand-in", M513_SCC_STAND_IN});
  // The new entry is the last one, so its index is the size less one. Selecting, starting and
  // opening the project must follow in this order.
  ASSERT_EQ(ManSccSelectProvider(static_cast<int>(s->providers().size()) - 1), 1);
  ASSERT_EQ(ManSccInitProvider(), 1);
  void* context = nullptr;
  ASSERT_EQ(ManSccOpenProject(0, alpha->GetFullPath(), context, "", "alpha", 1), 0);
  // The refresh reaches the project's files through this context, so alpha gets it before the
  // refresh.
  alpha->SetSourceControlContext(context);
  EXPECT_EQ(ManSccRefreshAll(), 0);
  EXPECT_EQ(item(out)->state_image, 2);
  // The status 0x1 on a writable file gives 10. The file loose.c was never given a status and
  // shows 1, the state for unknown.
  EXPECT_EQ(item(in)->state_image, 10);
  EXPECT_EQ(item(loose)->state_image, 1);
  EXPECT_EQ(item(alpha)->state_image, 2);
  // The same statuses forgotten: each file counts as unknown again.
  ManPtrMapPair map;
  // Only out.c is put in the map, under the context it was opened with, so this call concerns that
  // one file.
  map.AddName(context, out->GetFullPath());
  EXPECT_EQ(ManSccRefreshStatus(map, 1, 1), 0);
  EXPECT_EQ(item(out)->state_image, 1);
  // Taken down in reverse: the project lets go of the context before it is closed, the provider is
  // deselected before its entry is removed, and the library is closed last.
  alpha->SetSourceControlContext(nullptr);
  ManSccCloseProject(context);
  ManSccSelectProvider(-1);
  s->providers().pop_back();
  plat::close_library(library);
}

}  // namespace
