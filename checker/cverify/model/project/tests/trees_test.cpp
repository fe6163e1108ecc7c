// The project pane's trees and frame without a window: marks by click,
// Ctrl, Shift and the arrows, the tabs, and the member sections.
#include <gtest/gtest.h>

#include "checker/cverify/model/project/project_frame.h"
#include "platform/profile_file.h"

namespace cverify::project {
namespace {

class Trees : public ::testing::Test {
 protected:
  Trees() {
    frame.LoadProjectTrees("demo", "Summary");
    for (const char* s : {"a.c", "b.c", "c.c"}) add(s, true);
    for (const char* h : {"x.h", "y.h"}) add(h, false);
    t.MarkFirstFile();
  }
  void add(const std::string& name, bool source) {
    SrcFileEntry e{name, "/s/" + name, stem_of_(name) + ".sum", "/p/Summary/" + name, kNoItem};
    e.summary_item = frame.summary_tree().InsertSummary(e.summary_short, e.summary_long, source ? ".c" : ".h");
    t.InsertFile(e, source);
  }
  static std::string stem_of_(const std::string& n) { return n.substr(0, n.rfind('.')); }
  TreeItem file(const std::string& label) const {
    for (TreeItem i : t.files())
      if (t.tree().text(i) == label) return i;
    return kNoItem;
  }
  std::string marks() const {
    std::string out;
    for (TreeItem i : t.files())
      if (t.marked(i)) out += (out.empty() ? "" : " ") + t.tree().text(i);
    return out;
  }
  CPrjFrame frame;
  CPrjSrcTree& t = frame.source_tree();
};

TEST_F(Trees, ClicksWithCtrlAndShiftMark) {
  EXPECT_EQ(marks(), "a.c");
  t.left_press(file("b.c"), false, false);
  EXPECT_EQ(marks(), "b.c");
  EXPECT_EQ(t.anchor(), file("b.c"));
  t.left_press(file("x.h"), true, false);
  EXPECT_EQ(marks(), "b.c x.h");
  // Taken away by Ctrl while two are marked; the last one stays.
  t.left_press(file("b.c"), true, false);
  EXPECT_EQ(marks(), "x.h");
  EXPECT_TRUE(t.multiple());
  t.left_press(file("x.h"), true, false);
  EXPECT_EQ(marks(), "x.h");
  t.left_press(file("c.c"), false, false);
  EXPECT_EQ(marks(), "c.c");
  EXPECT_FALSE(t.multiple());
  // Shift from a source's anchor into the headers marks the range between.
  t.left_press(file("b.c"), false, false);
  t.left_press(file("y.h"), false, true);
  EXPECT_EQ(marks(), "b.c c.c x.h y.h");
  EXPECT_EQ(t.anchor(), file("b.c"));
  t.left_press(file("a.c"), false, true);
  EXPECT_EQ(marks(), "a.c b.c");
  // A plain press on the anchor leaves it alone marked.
  t.left_press(file("b.c"), false, false);
  EXPECT_EQ(marks(), "b.c");
}

TEST_F(Trees, RightPressAndDoubleClick) {
  t.left_press(file("a.c"), false, false);
  t.left_press(file("b.c"), true, false);
  t.right_press(file("b.c"));  // a marked file keeps all marks
  EXPECT_EQ(marks(), "a.c b.c");
  t.right_press(file("x.h"));  // an unmarked one is the only mark
  EXPECT_EQ(marks(), "x.h");
  EXPECT_EQ(t.anchor(), file("x.h"));
  t.left_press(file("a.c"), true, false);
  t.left_press(file("c.c"), true, false);
  t.left_press(file("b.c"), false, false);  // the double click's first press
  const SrcFileEntry* e = t.double_click(file("b.c"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->long_name, "/s/b.c");
  EXPECT_EQ(marks(), "b.c");
  // A folder closes and opens.
  EXPECT_EQ(t.double_click(t.src_folder()), nullptr);
  EXPECT_FALSE(t.tree().expanded(t.src_folder()));
  EXPECT_EQ(t.tree().image(t.src_folder()), kSrcFolder);
}

TEST_F(Trees, ArrowsMoveTheMarkAndShiftWidensIt) {
  t.left_press(file("c.c"), false, false);
  t.arrow_key(true, false, false);  // onto INCLUDE: no mark moves
  EXPECT_EQ(t.tree().caret(), t.include_folder());
  EXPECT_EQ(marks(), "c.c");
  t.left_press(file("c.c"), false, false);
  t.arrow_key(true, true, false);  // across INCLUDE to its first header
  EXPECT_EQ(marks(), "c.c x.h");
  EXPECT_EQ(t.tree().caret(), file("x.h"));
  t.arrow_key(false, true, false);  // back: the range shrinks
  EXPECT_EQ(marks(), "c.c");
  EXPECT_EQ(t.tree().caret(), file("c.c"));
  t.arrow_key(false, false, false);
  EXPECT_EQ(marks(), "b.c");
}

TEST_F(Trees, TabsAndPages) {
  CPrjFrame empty;
  // One tab without a project: the second tab's place hits nothing.
  EXPECT_EQ(empty.HitTest(3 + 36, 190, 200), -1);
  EXPECT_EQ(frame.HitTest(3 + 36, 190, 200), 2);
  EXPECT_EQ(frame.HitTest(10, 200 - 18, 200), 1);
  EXPECT_EQ(frame.HitTest(10, 200 - 19, 200), 0);
  EXPECT_EQ(frame.HitTest(2, 190, 200), -1);
  EXPECT_TRUE(frame.press_tab(3 + 36, 190, 200));
  EXPECT_EQ(frame.active_page(), 1);
  EXPECT_FALSE(frame.press_tab(3 + 36, 190, 200));
  frame.OnViewPane();
  EXPECT_EQ(frame.active_page(), 0);
  empty.OnViewPane();
  EXPECT_EQ(empty.active_page(), 0);
}

TEST_F(Trees, SectionsRoundTrip) {
  plat::ProfileFile f("/nonexistent/p.cpj");
  frame.SaveSourceList(f);
  EXPECT_EQ(f.get_int("CSourceFile", "CFileCnt", -1), 3);
  EXPECT_EQ(f.get_string("HSourceFile\\HFile1", "HLongName"), "/s/y.h");
  EXPECT_EQ(f.get_string("CSourceFile\\CFile0", "SShortName"), "a.sum");
  CPrjFrame again;
  again.LoadProjectTrees("demo", "Summary");
  again.LoadSourceList(f);
  EXPECT_EQ(again.source_tree().files().size(), 5u);
  EXPECT_EQ(again.summary_tree().tree().children(again.summary_tree().include_folder()).size(), 2u);
  // A summary double click shows that file; the root, the totals.
  CPrjSumTree& s = again.summary_tree();
  const TreeItem first = s.tree().children(s.src_folder())[0];
  EXPECT_EQ(s.double_click(first), CPrjSumTree::Show::kFileSummary);
  EXPECT_EQ(*s.path(first), "/p/Summary/a.c");
  EXPECT_EQ(s.double_click(s.root()), CPrjSumTree::Show::kProjectSummary);
  // A skeleton alone saves both counts as 0.
  CPrjFrame bare;
  bare.LoadProjectTrees("e", "Summary");
  plat::ProfileFile g("/nonexistent/q.cpj");
  bare.SaveSourceList(g);
  EXPECT_EQ(g.get_int("CSourceFile", "CFileCnt", -1), 0);
  EXPECT_EQ(g.get_int("HSourceFile", "HFileCnt", -1), 0);
}

}  // namespace
}  // namespace cverify::project
