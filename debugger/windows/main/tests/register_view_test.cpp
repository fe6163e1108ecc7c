// The register window offscreen: a click puts the caret on a value and
// typed digits write the register.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/main/register/register_doc.h"

namespace {

class RegisterViewTest : public fixture::ViewFixture {};

TEST_F(RegisterViewTest, DigitsTypedOverAValueWriteTheRegister) {
  core_->setup().SetRegisterSelection({});
  // Only RW0 and RW1 stay shown, so the first row holds just these two entries and the column
  // numbers used below are fixed.
  for (int i = 0; i < reg_count(); ++i) reg_set_shown(i, std::string_view(reg_descriptor(i)->name) == "RW0" ||
                                                             std::string_view(reg_descriptor(i)->name) == "RW1");
  // The value goes in before the window opens, so the text check below already finds 1234 without
  // an update.
  ASSERT_EQ(reg_write_by_number(reg_number_by_name("RW0"), 0x1234), 0);
  CCmnFrame* frame = open(kRegisterKind);
  ASSERT_NE(frame, nullptr);
  frame->resize(400, 200);
  // The resize has to be processed before the clicks, because they are aimed at cells of the
  // laid-out grid.
  QApplication::processEvents();
  auto* grid = frame->widget()->findChild<GridWidget*>("register_grid");
  ASSERT_NE(grid, nullptr);
  CRegView& view = static_cast<CRegDoc*>(DebKindHolder(kRegisterKind)->FindDocument(nullptr))->view();
  ASSERT_EQ(view.GetGridText(0, 0, 8), "RW0:1234");
  // A click on the name lands the caret on the first digit.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(view.char_width() + 1, 2));
  // "RW0:" fills columns 0 to 3, so the first digit stands in column 4.
  EXPECT_EQ(view.caret().column, 4);
  // Lower-case digits are taken and shown in upper case. The fourth digit writes the register; no
  // Enter is sent.
  QTest::keyClicks(grid, "f0a5");
  uint32_t value = 0;
  ASSERT_EQ(reg_read_by_number(reg_number_by_name("RW0"), &value), 0);
  EXPECT_EQ(value, 0xF0A5u);
  EXPECT_EQ(view.GetGridText(0, 0, 8), "RW0:F0A5");
  EXPECT_EQ(view.GetCellAttr(4, 0) & kCellSlotMask, kRegSlotChanged);
  // Tab goes on to the next register; Escape drops what was typed there.
  QTest::keyClick(grid, Qt::Key_Tab);
  // One digit of four opens an edit without completing it, which leaves Escape something to drop.
  QTest::keyClicks(grid, "9");
  QTest::keyClick(grid, Qt::Key_Escape);
  EXPECT_EQ(view.edited(), -1);
}

TEST_F(RegisterViewTest, ADoubleClickOnAValueAsksTheEditDialogForThatRegister) {
  core_->setup().SetRegisterSelection({});
  for (int i = 0; i < reg_count(); ++i) reg_set_shown(i, std::string_view(reg_descriptor(i)->name) == "RW0" ||
                                                             std::string_view(reg_descriptor(i)->name) == "RW1");
  CCmnFrame* frame = open(kRegisterKind);
  ASSERT_NE(frame, nullptr);
  frame->resize(400, 200);
  QApplication::processEvents();
  auto* grid = frame->widget()->findChild<GridWidget*>("register_grid");
  ASSERT_NE(grid, nullptr);
  CRegView& view = static_cast<CRegDoc*>(DebKindHolder(kRegisterKind)->FindDocument(nullptr))->view();
  // The edit dialog, shown by the module, on the register clicked.
  std::string asked_for;
  // The answer must be registered before the double click, since the dialog runs modally inside
  // the handling of that event.
  ui::TestAnswers answers;
  answers.modal(CEditRegisterDlg::kTemplate, [&](const ui::ModalUnderTest& d) {
    auto* combo = qobject_cast<QComboBox*>(ui::qt::find_control(static_cast<QWidget*>(d.widget), CEditRegisterDlg::kCombo));
    // If the control is missing or is no combo box, the cast gives null, the name stays empty and
    // the comparison with "RW1" fails instead of the test crashing.
    if (combo) asked_for = combo->currentText().toStdString();
    return ui::kCancel;
  });
  // "RW0:1234" takes columns 0 to 7 and a blank follows, so RW1's entry spans columns 9 to 16 and
  // eleven cells across points into it.
  const QPoint rw1(view.char_width() * 11, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rw1);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rw1);
  // Nothing pending means the dialog really appeared and used up its answer. The empty host list
  // shows that the request did not go through the host.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.dialogs.empty());
  EXPECT_EQ(asked_for, "RW1");
  // The pop-up menu offers the selection and the edit.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, rw1, grid->viewport()->mapToGlobal(rw1));
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack and
  // the menu's items can be checked on the next line.
  QApplication::sendEvent(grid->viewport(), &menu);
  EXPECT_EQ(shown_items_, (std::vector<int>{35411, 35412, 0, 34003}));
}

}  // namespace
