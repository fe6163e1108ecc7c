// The tree with check boxes offscreen: a click on a box and the space bar
// reach the model's rules; a click beside the box only selects.
#include <gtest/gtest.h>

#include <QTest>

#include "ide/manager/projectwindow/qt/properties/check_tree_view.h"

namespace {

using Tree = CManCheckTreeCtrl;

struct Fixture {
  Tree t{{"Name", "Place"}};
  Tree::Item top = t.InsertItem(nullptr, {"app.prj", "/w"});
  Tree::Item one = t.InsertItem(top, {"Debug", "/w/Debug"});
  Tree::Item two = t.InsertItem(top, {"Release", "/w/Release"});
  manager::qt::CheckTreeView view{t};
  Fixture() {
    view.resize(300, 200);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  void click(Tree::Item item, bool on_box) {
    const QModelIndex i = view.IndexOf(item);
    const QPoint at = on_box ? view.CheckBoxRect(i).center() : view.visualRect(i).center() + QPoint(20, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST(CheckTreeView, ABoxClickFollowsTheRulesAndAClickBesideItOnlySelects) {
  Fixture f;
  bool on_box = false;
  EXPECT_EQ(f.view.HitTestCheckBox(f.view.CheckBoxRect(f.view.IndexOf(f.one)).center(), on_box), f.one);
  EXPECT_TRUE(on_box);
  f.click(f.one, true);
  EXPECT_EQ(Tree::GetCheck(f.one), 1);
  EXPECT_EQ(Tree::GetCheck(f.top), 2);
  EXPECT_EQ(f.t.GetSelection(), std::vector<Tree::Item>{f.one});  // the tree took the click on as well
  f.click(f.two, false);
  EXPECT_EQ(Tree::GetCheck(f.two), 0);
  EXPECT_EQ(f.t.GetSelection(), std::vector<Tree::Item>{f.two});
  // The space bar toggles the selected item, and the parent follows.
  QTest::keyClick(&f.view, Qt::Key_Space);
  EXPECT_EQ(Tree::GetCheck(f.two), 1);
  EXPECT_EQ(Tree::GetCheck(f.top), 1);
  // The box of the partly or fully checked top clears all.
  f.click(f.top, true);
  EXPECT_EQ(Tree::GetCheck(f.one), 0);
  EXPECT_EQ(Tree::GetCheck(f.two), 0);
}

TEST(CheckTreeView, TheBoxOfASelectedItemChecksTheWholeSelection) {
  Fixture f;
  f.click(f.one, false);
  QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    f.view.visualRect(f.view.IndexOf(f.two)).center() + QPoint(20, 0));
  ASSERT_EQ(f.t.GetSelection(), (std::vector<Tree::Item>{f.one, f.two}));
  f.click(f.two, true);
  EXPECT_EQ(Tree::GetCheck(f.one), 1);
  EXPECT_EQ(Tree::GetCheck(f.two), 1);
  EXPECT_EQ(Tree::GetCheck(f.top), 1);
  EXPECT_EQ(f.t.GetSelection(), (std::vector<Tree::Item>{f.one, f.two}));  // kept
}

}  // namespace
