// The check list offscreen: a press on a box of a selected line checks
// every selected line; a press on the text only selects.
#include <gtest/gtest.h>

#include <QTest>

#include "ide/manager/project_settings/qt/sheet/check_list_view.h"

namespace {

TEST(CheckListView, BoxPressesGoThroughTheModel) {
  CManGuiCheckListBox m(CManGuiCheckListBox::CheckStyle::kAutoCheckBox, CManGuiCheckListBox::Selection::kExtended);
  for (const char* t : {"alpha", "beta", "gamma"}) m.AddString(t);
  int notices = 0;
  m.on_check_change = [&] { ++notices; };
  manager::qt::ManCheckListView v(m, nullptr);
  v.resize(200, 120);
  auto point = [&](int row, bool box) {
    const QRect r = v.visualItemRect(v.item(row));
    return QPoint(r.left() + (box ? 4 : v.box_width() + 20), r.center().y());
  };
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, point(0, false));
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::ControlModifier, point(2, false));
  EXPECT_EQ(m.GetSelCount(), 2);
  EXPECT_EQ(notices, 0);
  QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, point(2, true));
  EXPECT_EQ(m.GetCheck(0), 1);
  EXPECT_EQ(m.GetCheck(2), 1);
  EXPECT_EQ(m.GetCheck(1), 0);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(v.item(0)->checkState(), Qt::Checked);
}

}  // namespace
