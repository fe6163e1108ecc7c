// The find box's history and selection rule, the undo list, the replace
// dialog and the bookmark list over the module's editor documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide/common/docking/bookmark_list.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/docking/drop_down_list.h"
#include "ide/common/docking/find_box.h"
#include "ide/common/docking/replace_dlg.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/tests/find_fixture.h"

namespace {

using Docking = find_test::FindModule;

TEST_F(Docking, FindHistoryRefill) {
  views().box_text = "typed";
  cmn::dock()->RefillFindHistory();
  EXPECT_TRUE(views().list.empty());
  EXPECT_EQ(views().box_text, "typed") << "an empty history leaves the text";

  const std::string long_entry = std::string(700, 'q') + "end";
  history() = {"alpha", long_entry, "beta"};
  cmn::dock()->RefillFindHistory();
  EXPECT_EQ(views().list, (std::vector<std::string>{"alpha", long_entry, "beta"})) << "the long entry whole";
}

TEST(FindBox, SelectionRule) {
  const std::vector<std::string> h{"printf", "Print", "int", "pr"};
  struct Row {
    const char* text;
    int index;
  };
  const Row rows[] = {{"print", 1}, {"PR", 3}, {"pri", 0}, {"in", 2}, {"x", -1}, {"", -1}};
  for (const Row& r : rows) EXPECT_EQ(cmn::find_box_match(h, r.text), r.index) << r.text;
}

// The second byte of a double-byte character is no letter to fold: "ア"
// (83 41) is not "ヂ" (83 61), so the box picks the entry that begins with it.
TEST(FindBox, DoubleByteCharactersAreComparedAsTheyAre) {
  const std::vector<std::string> h{"ヂ", "アイ"};
  EXPECT_EQ(cmn::find_box_match(h, "ア"), 1);
  EXPECT_EQ(cmn::find_box_match(h, "ヂ"), 0);
  EXPECT_EQ(cmn::find_box_match({"ab" "ヂ"}, "AB" "ア"), -1);
}

TEST(DropDownList, SelectionCountAndResult) {
  cmn::CDropDownList list;
  EXPECT_EQ(list.items(), 50);
  EXPECT_EQ(list.count_text(), "0");
  list.set_selected(7, true);
  list.OnSelChange(2);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(list.selected(i), i <= 2) << i;
  EXPECT_EQ(list.count_text(), "3");
  EXPECT_FALSE(list.done());
  list.OnDblClick(2);
  EXPECT_TRUE(list.done());
  EXPECT_EQ(list.result(), 3);

  cmn::CDropDownList none;
  none.OnEnter(0);
  EXPECT_TRUE(none.done()) << "Enter without a selection ends the list";
  EXPECT_EQ(none.result(), 0);
  cmn::CDropDownList escaped;
  EXPECT_EQ(escaped.result(), 0) << "Escape or leaving: nothing";
}

TEST_F(Docking, UndoSteps) {
  cmn::CUxoEdDoc* d = open("u.c", "");
  ASSERT_NE(d, nullptr);
  for (const char* t : {"a", "b", "c", "d"}) control(d).SetSelText(t);
  ASSERT_EQ(control(d).GetText(), "abcd");
  EXPECT_EQ(cmn::undo_steps(control(d), false, 0), 0);
  EXPECT_EQ(control(d).GetText(), "abcd") << "Escape undoes nothing";
  EXPECT_EQ(cmn::undo_steps(control(d), false, 3), 3);
  EXPECT_EQ(control(d).GetText(), "a");
  EXPECT_EQ(cmn::undo_steps(control(d), false, 50), 1) << "the stack runs out";
  EXPECT_EQ(control(d).GetText(), "");
  EXPECT_EQ(cmn::undo_steps(control(d), true, 2), 2);
  EXPECT_EQ(control(d).GetText(), "ab");
}

TEST_F(Docking, ReplaceDialogRestartsAndContinues) {
  cmn::CUxoEdDoc* d = open("r.c", "x1 x2 x3 x4\r\n");
  ASSERT_NE(d, nullptr);
  cmn::CReplaceDlg dlg;
  control(d).SetCaretPos(0);
  control(d).SetSelLength(1);
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.find, "x") << "the selection";
  EXPECT_TRUE(dlg.actions_enabled());
  dlg.replace = "y";
  control(d).SetCaretPos(0);

  control(d).calls.clear();
  dlg.FindNext();
  dlg.FindNext();
  dlg.Replace();
  dlg.Replace();
  dlg.FindNext();
  EXPECT_EQ(control(d).calls, (std::vector<std::string>{"StartFind x 1 0", "NextFind", "StartRep x y", "NextRep",
                                                        "StartFind x 1 0"}))
      << "a replace after a find starts a replace search, a second one continues";
  EXPECT_NE(control(d).GetText().find('y'), std::string::npos);

  // A change of the options starts afresh; so does another document.
  control(d).calls.clear();
  dlg.options.start = 1;
  dlg.OnChange();
  dlg.FindNext();
  cmn::CUxoEdDoc* other = open("r2.c", "x\r\n");
  dlg.FindNext();
  EXPECT_EQ(control(d).calls, std::vector<std::string>{"StartFind x 1 1"});
  EXPECT_EQ(control(other).calls, std::vector<std::string>{"StartFind x 1 1"});
  docs->set_active(d);

  dlg.find.clear();
  dlg.OnChange();
  EXPECT_FALSE(dlg.actions_enabled()) << "an empty text disables the three buttons";
  EXPECT_TRUE(dlg.restart());

  dlg.find = "x";
  dlg.replace = "z";
  dlg.options.start = 1;
  dlg.OnChange();
  dlg.ReplaceAll();
  EXPECT_EQ(control(d).GetText().find('x'), std::string::npos);
}

TEST_F(Docking, ReplaceDialogEndMessage) {
  cmn::CUxoEdDoc* d = open("e.c", "abc\r\n");
  ASSERT_NE(d, nullptr);
  cmn::CReplaceDlg dlg;
  dlg.find = "nowhere";
  answers.message(ui::kOk);
  EXPECT_EQ(dlg.FindNext(), -1);
  EXPECT_EQ(answers.asked().size(), 1u);
}

TEST_F(Docking, BookmarkList) {
  cmn::CUxoEdDoc* a = open("a.c", "1\r\n2\r\n3\r\n4\r\n");
  cmn::CUxoEdDoc* b = open("b.c", "1\r\n2\r\n3\r\n");
  ASSERT_TRUE(a && b);
  control(a).SetTag(2);
  control(a).SetTag(4);
  control(b).SetTag(1);
  cmn::CUxoEdDataBase* store = cmn::editor_store();
  const std::string closed = dir.path() + "closed.c";
  cmn::CTagStore::AddTag(store->tags.GetOrCreateTagList(closed), closed, 9);
  cmn::CTagStore::AddTag(store->tags.GetOrCreateTagList(closed), closed, 12);

  cmn::CBookmarkListDlg& list = cmn::dock()->bookmark_list();
  list.RebuildList();
  const std::vector<std::string> want{a->path_name() + ":2", a->path_name() + ":4", b->path_name() + ":1",
                                      closed + ":9", closed + ":12"};
  EXPECT_EQ(list.entries(), want) << "open files first, then the stored ones";
  EXPECT_TRUE(list.delete_enabled() && list.jump_enabled());
  list.set_selection({0, 3});
  EXPECT_FALSE(list.jump_enabled()) << "two selected: no jump";
  EXPECT_TRUE(list.delete_enabled());

  // Deleting an open file's entry clears the mark in its editor, a closed
  // file's the store's.
  list.Delete();
  EXPECT_EQ(list.entries(), (std::vector<std::string>{a->path_name() + ":4", b->path_name() + ":1", closed + ":12"}));
  EXPECT_EQ(cmn::tag_count(control(a).DispTagAll()), 1);

  // Add marks the caret line of the active document (b).
  control(b).JumpLine(3);
  list.Add();
  EXPECT_EQ(cmn::tag_count(control(b).DispTagAll()), 2);

  // Jump opens the file at the line.
  list.RebuildList();
  list.set_selection({0});
  list.Jump();
  EXPECT_EQ(docs->active(), a);
  EXPECT_EQ(cmn::leading_number(control(a).GetCsrPos()), 4);

  std::string path;
  uint32_t line = 0;
  EXPECT_FALSE(cmn::split_bookmark("no colon", path, line));
  ASSERT_TRUE(cmn::split_bookmark("/x:y/f.c:17", path, line));
  EXPECT_EQ(path, "/x:y/f.c");
  EXPECT_EQ(line, 17u);

  // The routing's set refills the list while it shows.
  list.visible = true;
  editor_focused = true;
  EXPECT_EQ(UviCmnEditBookMarkSet(1), 1);
  EXPECT_EQ(list.entries().size(), 3u) << "a:4 at the caret went";
  list.visible = false;
}

// A showing list follows the hand-overs that change what is marked: a
// stored line past the end of a file that was shortened meanwhile does not
// come into its control, so the list drops it when the file opens; two
// windows of names differing only in case give their marks to one stored
// list, so the second close makes the list longer than its marks were.
TEST_F(Docking, BookmarkListFollowsHandOversThatChangeTheCount) {
  cmn::CUxoEdDataBase* store = cmn::editor_store();
  cmn::CBookmarkListDlg& list = cmn::dock()->bookmark_list();
  const std::string shortened = dir.path() + "s.c";
  cmn::CTagStore::AddTag(store->tags.GetOrCreateTagList(shortened), shortened, 2);
  cmn::CTagStore::AddTag(store->tags.GetOrCreateTagList(shortened), shortened, 50);
  list.visible = true;
  list.RebuildList();
  ASSERT_EQ(list.entries(), (std::vector<std::string>{shortened + ":2", shortened + ":50"}));

  cmn::CUxoEdDoc* s = open("s.c", "1\r\n2\r\n3\r\n");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(list.entries(), std::vector<std::string>{s->path_name() + ":2"}) << "line 50 is gone";

  cmn::CUxoEdDoc* lower = open("t.c", "1\r\n2\r\n3\r\n");
  cmn::CUxoEdDoc* upper = open("T.c", "1\r\n2\r\n3\r\n");
  ASSERT_TRUE(lower && upper && lower != upper);
  control(lower).SetTag(1);
  control(upper).SetTag(3);
  const std::string lower_path = lower->path_name();
  docs->Close(lower);
  list.RebuildList();
  const std::vector<std::string> before = list.entries();
  docs->Close(upper);
  EXPECT_NE(list.entries(), before) << "the list was rebuilt";
  EXPECT_EQ(list.entries(), (std::vector<std::string>{s->path_name() + ":2", lower_path + ":1",
                                                      dir.path() + "T.c:3"}));
  list.visible = false;
}

// An entry of a closed file is the store's to delete even while a file
// whose name differs only in case is open: that window keeps its mark.
TEST_F(Docking, BookmarkDeleteTellsFilesDifferingInCaseApart) {
  cmn::CUxoEdDataBase* store = cmn::editor_store();
  cmn::CBookmarkListDlg& list = cmn::dock()->bookmark_list();
  cmn::CUxoEdDoc* lower = open("u.c", "1\r\n2\r\n");
  ASSERT_NE(lower, nullptr);
  const std::string lower_path = lower->path_name();
  control(lower).SetTag(1);
  docs->Close(lower);
  cmn::CUxoEdDoc* upper = open("U.c", "1\r\n2\r\n");
  ASSERT_NE(upper, nullptr);
  control(upper).SetTag(1);
  list.RebuildList();
  ASSERT_EQ(list.entries(), (std::vector<std::string>{upper->path_name() + ":1", lower_path + ":1"}));
  list.set_selection({1});
  list.Delete();
  EXPECT_EQ(store->tags.FindTagList(lower_path), nullptr) << "the stored mark went";
  EXPECT_EQ(upper->Tags(), std::vector<uint32_t>{1}) << "the open file kept its own";
}

}  // namespace
