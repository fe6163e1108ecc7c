// The librarian page offscreen inside the sheet's view, worked by control:
// the list file's box enabling its options, a wrong number of lines kept
// in its field (its message, the focus back, the category list refused),
// and the option text shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ide/manager/project_settings/pages/lib/lib_page.h"
#include "ide/manager/project_settings/qt/pages/lib/tests/page_view_fixture.h"

namespace {

namespace ids = man_lib_page_ids;

class LibPageViewTest : public ToolPageViewTest<CManGuiTolOptLib, CLibOptionWork> {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    work.filled = 1;
    work.page_length = "60";
    work.page_width = "80";
    work.target_path = "/p/example.lib";
    work.object_files = {"/p/sum.obj"};
    show_page();
    page.Refresh(kManLevelOneProject);
    // show_page opens the sheet and shows the view but does not refresh the page, so the record's
    // values are brought into the controls here.
    view->page_view(&page)->push();
  }
};

TEST_F(LibPageViewTest, TheListFileEnablesItsOptionsAndAWrongNumberKeepsTheFocus) {
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, 1));
  auto* make = get<QCheckBox>(ids::kMakeList);
  ASSERT_NE(make, nullptr);
  EXPECT_TRUE(make->isVisible());
  // The record starts with no list file, so the list's options are off until the box is clicked.
  EXPECT_FALSE(find(ids::kLines)->isEnabled());
  make->click();
  EXPECT_EQ(make->checkState(), Qt::Checked);
  EXPECT_EQ(work.make_list, 1);
  EXPECT_TRUE(find(ids::kLines)->isEnabled());
  EXPECT_TRUE(find(ids::kNoPaging)->isEnabled());
  EXPECT_NE(get<QPlainTextEdit>(ids::kOptions)->toPlainText().indexOf("-a \"/p/sum.obj\""), -1);

  // The focus steps below need an active window, because the number is checked when its field
  // loses the focus.
  view->activateWindow();
  auto* lines = get<QLineEdit>(ids::kLines);
  lines->setFocus();
  ASSERT_TRUE(ui::qt::set_control_text(view.get(), ids::kLines, "5"));
  // Leaving the field sends it a focus-out, which the sub-dialog's event filter passes on to the
  // model. The model refuses 5, shows its message and names the field, and the view puts the focus
  // back there.
  find(ids::kColumns)->setFocus();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4610W"});
  // The view queues the selectAll until the focus change is over, so the text is selected only
  // after the event loop has run.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), lines);
  EXPECT_EQ(lines->selectedText(), "5");
  // The other category is refused while the number is wrong.
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, 0));
  EXPECT_EQ(get<QComboBox>(ids::kCategory)->currentIndex(), 1);
  EXPECT_TRUE(make->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), lines);

  ASSERT_TRUE(ui::qt::set_control_text(view.get(), ids::kLines, "75"));
  find(ids::kColumns)->setFocus();
  // The one box is still the earlier message: 75 is accepted without a new one and goes into the
  // record.
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(work.page_length, "75");
  ASSERT_TRUE(ui::qt::select_control(view.get(), ids::kCategory, 0));
  EXPECT_FALSE(make->isVisible());
  EXPECT_TRUE(find(ids::kDebug)->isVisible());
  shot("settings-lib-page.png");
}

TEST_F(LibPageViewTest, AMixedBoxClickedBecomesOff) {
  work.debug_info = kManMixedFlag;
  page.Refresh(kManLevelProjects);
  view->page_view(&page)->push();
  auto* debug = get<QCheckBox>(ids::kDebug);
  EXPECT_EQ(debug->checkState(), Qt::PartiallyChecked);
  // Each click asks for (state + 1) % 3. From off that is 1, on; from on it is 2, which the model
  // turns into off. The mixed state therefore does not come back by clicking.
  const Qt::CheckState after[] = {Qt::Unchecked, Qt::Checked, Qt::Unchecked};
  for (int i = 0; i < 3; ++i) {
    debug->click();
    EXPECT_EQ(debug->checkState(), after[i]) << i;
  }
  EXPECT_EQ(work.debug_info, 0);
  // Each of the three clicks was applied once, including the one that left the mixed state.
  EXPECT_EQ(owner.applied.size(), 3u);
}

TEST_F(LibPageViewTest, ALongStoredNumberIsShownWholeWhileTypingStopsAtTheLimit) {
  work.make_list = 1;
  work.page_width = std::string(300, '9');
  page.Refresh(kManLevelOneProject);
  view->page_view(&page)->push();
  auto* columns = get<QLineEdit>(ids::kColumns);
  auto* lines = get<QLineEdit>(ids::kLines);
  EXPECT_EQ(columns->text().size(), 300);
  // The limit is raised field by field: columns grows to take its 300 digits, while lines, holding
  // "60", keeps the normal limit.
  EXPECT_EQ(lines->maxLength(), static_cast<int>(ids::kNumberLimit));
  // Showing the number must not cut the stored one.
  EXPECT_EQ(work.page_width.size(), 300u);
  // CheckValues answers with the id of the field it refuses.
  EXPECT_EQ(page.CheckValues(1), ids::kColumns) << "shown whole, and still checked";
}

}  // namespace
