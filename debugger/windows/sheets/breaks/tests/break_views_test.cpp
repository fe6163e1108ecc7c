// The break-point sheet offscreen, opened by its command and answered by
// its template id: the simulator's controls, Set as the default button
// once an address is typed, Jump's enabling by one selected row, the
// detail dialog's command lines and Close's question.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"

namespace {

// These tests open the sheet through its menu command with real widgets. The command does not
// return until the sheet closes, so the checks on the open sheet sit in functions queued in
// TestAnswers, and the engine is checked after the command returns.
class BreakViews : public fixture::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    const std::string program = std::string(M513_DIALOG_PROGRAMS) + "/marks.abs";
    ASSERT_EQ(core_->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
    err_clear();
    // Boxes from loading are dropped so that the tests' box counts cover the sheet alone.
    host_.boxes.clear();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  // The sheet's own buttons are looked up by object name, the letter c followed by the id, through
  // the whole widget tree of the sheet.
  static QPushButton* jump(const ui::ModalUnderTest& d) {
    return widget(d)->findChild<QPushButton*>(QStringLiteral("c%1").arg(kJumpButton));
  }
  static void select_row(const ui::ModalUnderTest& d, int list, int row) {
    auto* t = qobject_cast<QTreeWidget*>(control(d, list));
    ASSERT_NE(t, nullptr);
    // As a click does: a selection without a current row lets the list
    // select its first row as it takes the focus.
    t->clearSelection();
    // Row -1 leaves the list without a selection, which the tests use to see Jump go off again.
    if (row >= 0) t->setCurrentItem(t->topLevelItem(row));
  }
};

TEST_F(BreakViews, TheCodePageSetsABreakAndJumpFollowsTheSelection) {
  ui::TestAnswers answers;
  answers.modal(kTemplateCodeBreakPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(control(d, 3173)->isVisibleTo(w)) << "the simulator keeps pass counts";
    EXPECT_TRUE(control(d, 3175)->isEnabled());
    EXPECT_FALSE(jump(d)->isEnabled());
    EXPECT_FALSE(control(d, 3180)->isEnabled());
    ui::qt::set_control_text(w, 3171, "H'FF9010");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, 3174))->isDefault());
    // press() answers false while the dialog stays open, so Set must not have closed the sheet.
    EXPECT_FALSE(d.press(3174));
    auto* list = qobject_cast<QTreeWidget*>(control(d, 3177));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "enable");
    select_row(d, 3177, 0);
    EXPECT_TRUE(jump(d)->isEnabled());
    EXPECT_TRUE(control(d, 3180)->isEnabled());
    select_row(d, 3177, -1);
    // Jump follows the selection in both directions; a page that updated the button only on
    // selecting would fail here.
    EXPECT_FALSE(jump(d)->isEnabled());
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdBreakSheet(nullptr), 0);
  // Nothing pending proves that the queued function ran. Without this check a sheet that did not
  // open would skip the expectations inside it and the test would pass.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(brk_code_count(), 1);
  EXPECT_TRUE(host_.boxes.empty()) << "nothing pending at Close";
  err_clear();
}

TEST_F(BreakViews, TheDetailDialogShowsTheCommandsAsLines) {
  core_->setup().options().command_list = 1;
  ui::TestAnswers answers;
  answers.modal(kTemplateCodeBreakPage, [&](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    ui::qt::set_control_text(w, 3171, "H'FF9004");
    // The detail dialog's answer is queued from within the sheet's, just before the button that
    // opens it is pressed, because its modal loop runs nested inside that press.
    answers.modal(kCodeBreakDetail, [](const ui::ModalUnderTest& dd) {
      auto* commands = qobject_cast<QPlainTextEdit*>(control(dd, CRunBrkDetailDlg::kCodeCommands));
      EXPECT_NE(commands, nullptr);
      // A null test in place of ASSERT, which cannot be used here because the function returns an
      // answer.
      if (commands) {
        EXPECT_TRUE(commands->isVisibleTo(widget(dd)));
      }
      // The editor uses bare line feeds where the dialog model used CR and LF; both forms must
      // come out as "reg;mem", with nothing after the last command.
      ui::qt::set_control_text(widget(dd), CRunBrkDetailDlg::kCodeCommands, "reg\nmem\n");
      return ui::kOk;
    });
    EXPECT_FALSE(d.press(3175));
    // The edit stays pending: Close asks, Yes sets it.
    return ui::kCancel;
  });
  // This answers the one question Close asks. Yes sets the break with the commands typed in the
  // detail dialog, though Set itself was not pressed.
  host_.answers = {ide::kAnswerYes};
  EXPECT_EQ(DebCmdBreakSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 1u);
  BreakRecord r{};
  ASSERT_EQ(brk_code_count(), 1);
  ASSERT_EQ(brk_get(0, &r), 0);
  ASSERT_NE(r.command, nullptr);
  EXPECT_STREQ(r.command, "reg;mem");
  err_clear();
}

}  // namespace

namespace {

TEST_F(BreakViews, TheDataBreakCommandOpensTheDataPage) {
  ui::TestAnswers answers;
  // Starting from -1 makes the test fail if the tab widget is not found, since no tab has that
  // index.
  int tab = -1;
  // The sheet is answered by the code page's template id even when it opens on the data page, so
  // the id says nothing about the active tab.
  answers.modal(kTemplateCodeBreakPage, [&](const ui::ModalUnderTest& d) {
    auto* tabs = widget(d)->findChild<QTabWidget*>(QStringLiteral("c%1").arg(ui::kSheetTabId));
    if (tabs) tab = tabs->currentIndex();
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdSetDataBreakpoint(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(tab, 1);
}

}  // namespace

namespace {

TEST_F(BreakViews, TheTabsMoveBetweenThePages) {
  ui::TestAnswers answers;
  int tab = -1;
  answers.modal(kTemplateCodeBreakPage, [&](const ui::ModalUnderTest& d) {
    // The sheet opens on the first tab here, so index 1 afterwards is the result of this move.
    EXPECT_TRUE(ui::qt::select_control(widget(d), ui::kSheetTabId, 1));
    auto* tabs = widget(d)->findChild<QTabWidget*>(QStringLiteral("c%1").arg(ui::kSheetTabId));
    if (tabs) tab = tabs->currentIndex();
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdBreakSheet(nullptr), 0);
  EXPECT_EQ(tab, 1);
}

}  // namespace
