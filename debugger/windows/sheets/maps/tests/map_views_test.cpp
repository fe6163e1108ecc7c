// The memory-map sheet offscreen, opened by its command and answered by
// its template id: Reset and Close in the button row, the list's header,
// and Settings opening the area dialog on the selected area.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/map_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

class MapViews : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    ASSERT_EQ(map_clear_all(), 0);
    map_area a{};
    a.start.address = 0x3000;
    a.end = 0x3FFF;
    a.kind = 3;
    ASSERT_EQ(map_set_area(&a), 0);
    err_clear();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
};

TEST_F(MapViews, TheListPageOpensTheAreaDialogOnTheSelectedArea) {
  ui::TestAnswers answers;
  QString start;
  answers.modal(kTemplateMapList, [&](const ui::ModalUnderTest& d) {
    auto* reset = widget(d)->findChild<QPushButton*>(QStringLiteral("c%1").arg(ui::kSheetOkId));
    EXPECT_TRUE(reset && reset->isVisibleTo(widget(d)));
    if (reset) {
      EXPECT_EQ(reset->text(), "Reset");
    }
    auto* list = qobject_cast<QTreeWidget*>(control(d, CSetupMapListPage::kList));
    EXPECT_NE(list, nullptr);
    if (!list) return ui::kCancel;
    EXPECT_TRUE(list->headerItem()->text(0).startsWith("address"));
    int row = -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0).startsWith("003000")) row = i;
    EXPECT_GE(row, 0);
    // As a click does: the row becomes current and the only one selected.
    // A selection without a current row lets the list select its first row
    // as it takes the focus, which it does or not by the dialog's layout.
    if (row >= 0) list->setCurrentItem(list->topLevelItem(row));
    answers.modal(kTemplateMapArea, [&](const ui::ModalUnderTest& dd) {
      if (auto* e = qobject_cast<QLineEdit*>(control(dd, CSetupMapAreaDlg::kStart))) start = e->text();
      return ui::kCancel;
    });
    EXPECT_FALSE(d.press(CSetupMapListPage::kSettings));
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdMapSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(start.contains("3000")) << start.toStdString();
}

}  // namespace
