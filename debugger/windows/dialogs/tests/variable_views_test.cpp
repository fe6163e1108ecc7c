// The variable, watch, logging and boot-ROM dialogs offscreen: run from
// their commands through the module's runner, answered by template id.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/command_update.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/windows/bases/trees/qt/tree_widget.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"
#include "debugger/windows/main/watch/watch_doc.h"

namespace {

using VariableViews = fixture::ViewFixture;

QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
// Gives the text of a label or an edit field. A control that is not found or is of another kind
// gives an empty string, because qobject_cast returns null for both.
std::string text_of(const ui::ModalUnderTest& d, int id) {
  QWidget* c = ui::qt::find_control(widget(d), id);
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text().toStdString();
  return {};
}

// Follows only the next links from the root, so the children of an expanded item are not listed.
std::vector<std::string> top_names(const TreeStore& store) {
  std::vector<std::string> out;
  for (const TreeItem* item = store.root(); item != nullptr; item = item->next) out.push_back(ItemRecord(item)->name);
  return out;
}

TEST_F(VariableViews, TheWatchDialogAddsTheItemToTheWatchWindowChosen) {
  ui::TestAnswers answers;
  // The answer is queued before the command runs, because the command returns only when its modal
  // dialog has closed. The handler runs while the dialog is open, and its return value is the
  // button it ends with.
  answers.modal(kTemplateWatch, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(qobject_cast<QComboBox*>(ui::qt::find_control(w, CViewWatchDlg::kModeCombo))->count(), 3);
    EXPECT_TRUE(ui::qt::set_control_text(w, CViewWatchDlg::kNameEdit, "H'E000"));
    // Entry 1 is the second watch window, so the item is looked for under kKindWatch2 below.
    EXPECT_TRUE(ui::qt::select_control(w, CViewWatchDlg::kWatchCombo, 1));
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdAddWatch(nullptr), 0);
  // The queue is empty only if the dialog really came up. Without this check the expectations
  // inside the handler could be skipped unnoticed.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.dialogs.empty()) << "the module showed it, not the host";
  auto* doc = dynamic_cast<CWchDoc*>(DebKindHolder(kKindWatch2)->FindDocument(nullptr));
  ASSERT_NE(doc, nullptr) << "the second watch window opened";
  EXPECT_EQ(top_names(doc->store()), std::vector<std::string>{"H'E000"});
}

TEST_F(VariableViews, ARefusedWatchKeepsTheDialogWithTheFocusOnTheName) {
  ui::TestAnswers answers;
  host_.answers = {ide::kAnswerOk, ide::kAnswerOk};
  // Declared outside the handlers so that the second one can compare its dialog with the first
  // one's.
  QWidget* shown = nullptr;
  answers.modal(kTemplateWatch, [&](const ui::ModalUnderTest& d) {
    shown = widget(d);
    ui::qt::set_control_text(shown, CViewWatchDlg::kNameEdit, "");
    // OK with an empty name is refused, so the dialog comes back for a second answer instead of
    // closing.
    return ui::kOk;
  });
  answers.modal(kTemplateWatch, [&](const ui::ModalUnderTest& d) {
    EXPECT_EQ(widget(d), shown) << "the same dialog, still open";
    EXPECT_EQ(widget(d)->focusWidget(), ui::qt::find_control(widget(d), CViewWatchDlg::kNameEdit));
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdAddWatch(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  // The cancelled dialog must not leave an empty first watch window behind.
  EXPECT_EQ(DebKindHolder(kKindWatch1)->FindDocument(nullptr), nullptr);
}

// The dialogs' program loaded, its data mapped, and a watch window on
// its int narrow, which holds H'011D.
class EditValueViews : public VariableViews {
 protected:
  void SetUp() override {
    VariableViews::SetUp();
    // The range is mapped before the load, since the program's data begins at H'1000.
    const map_area data{{0x1000, 0, 0}, 0x1FFF, 3, {0, 0}};
    ASSERT_EQ(map_set_area(&data), 0);
    ASSERT_EQ(core_->var_table().LoadProgram((std::string(M513_DIALOG_PROGRAMS) + "/marks.abs").c_str(), 2), 0);
    err_clear();
    // Boxes from the load are dropped here, because a test later expects box_texts() to be empty.
    host_.boxes.clear();
    ASSERT_EQ(DebCmdViewWatch(nullptr), 0);
    doc_ = dynamic_cast<CWchDoc*>(DebKindHolder(kKindWatch1)->FindDocument(nullptr));
    ASSERT_NE(doc_, nullptr);
    item_ = doc_->tree().AddVariableWith("narrow", nullptr, 0, 0, 4, 1, -1, -1);
    // The value goes into the simulator's memory. The label follows only with the refresh below,
    // and the check on it proves the starting state for every test of this fixture.
    ASSERT_EQ(doc_->tree().WriteItemValue(item_, "H'011D"), 0);
    doc_->tree().RefreshAllItems();
    ASSERT_EQ(item_->label, "narrow = H'011D");
    QApplication::processEvents();
  }
  // Asks for the command's state as a menu would before it opens, without running the command.
  bool edit_offered() {
    ide::CommandUpdate u;
    u.id = kCmdEditValue;
    DebUpdateCommand(u);
    return u.enabled;
  }
  CWchDoc* doc_ = nullptr;
  TreeItem* item_ = nullptr;
};

TEST_F(EditValueViews, TheDialogStartsFromTheWatchedValueAndAnUnchangedOkKeepsIt) {
  // The command edits the selected item, so it is offered only after this selection.
  doc_->tree().AddToSelection(item_);
  EXPECT_TRUE(edit_offered());
  ui::TestAnswers answers;
  std::string name, shown;
  answers.modal(kTemplateEditVariable, [&](const ui::ModalUnderTest& d) {
    name = text_of(d, CEditVariableDlg::kNameLabel);
    shown = text_of(d, CEditVariableDlg::kValueEdit);
    return ui::kOk;
  });
  // As the menu runs it: the module's command reaches the active window.
  EXPECT_EQ(DebCmdEditVariable(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(name, "narrow :");
  EXPECT_EQ(shown, "H'011D") << "the int's two bytes, as the label shows them";
  // OK on the untouched text writes the same value back, so the label must not change in digits or
  // width.
  EXPECT_EQ(item_->label, "narrow = H'011D");
  // A typed value is written in the int's width.
  answers.modal(kTemplateEditVariable, [&](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(ui::qt::set_control_text(widget(d), CEditVariableDlg::kValueEdit, "H'2A"));
    return ui::kOk;
  });
  // This time the command goes straight to the document. The result 1 means that the document took
  // the command, not that a value was written: without a selected item it is 1 too.
  EXPECT_EQ(doc_->OnCommand(kCmdEditValue), 1);
  EXPECT_EQ(answers.pending(), 0u);
  // H'2A is shown with four digits because the int is two bytes wide.
  EXPECT_EQ(item_->label, "narrow = H'002A");
  EXPECT_EQ(box_texts(), "");
  // A double click on the item edits it too.
  CCmnFrame* frame = host_frames_->FrameOf(*doc_);
  ASSERT_NE(frame, nullptr);
  auto* tree = frame->widget()->findChild<TreeWidget*>("tree");
  ASSERT_NE(tree, nullptr);
  // The frame gets a size and its pending events are handled first, so that the tree is laid out
  // when the row's position is asked for.
  frame->resize(400, 200);
  QApplication::processEvents();
  answers.modal(kTemplateEditVariable, [&](const ui::ModalUnderTest& d) {
    shown = text_of(d, CEditVariableDlg::kValueEdit);
    return ui::kCancel;
  });
  const QRect row = tree->RowRect(item_);
  // The click goes to the viewport, the widget that gets a scroll area's mouse events, a little
  // inside the row's left edge and at half its height.
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 8, row.center().y()));
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(shown, "H'002A");
}

TEST_F(EditValueViews, WithoutAnItemToEditTheCommandIsGreyedAndOpensNothing) {
  ui::TestAnswers answers;
  int dialogs = 0;
  // This answer is meant to stay unused. It counts any dialog that opens by mistake and cancels
  // it, so that the test would fail at the end instead of hanging in a modal loop.
  answers.modal(kTemplateEditVariable, [&](const ui::ModalUnderTest&) { return ++dialogs, ui::kCancel; });
  EXPECT_FALSE(edit_offered()) << "no item selected";
  // The command returns 0 with or without a dialog, so only the count can show that nothing
  // opened.
  EXPECT_EQ(DebCmdEditVariable(nullptr), 0);
  EXPECT_EQ(doc_->OnCommand(kCmdEditValue), 1);
  // A structure's value cannot be written.
  TreeItem* both = doc_->tree().AddVariableWith("both", nullptr, 0, 0, 0, 1, -1, -1);
  // The structure is the only item selected, so the refusal comes from its type and not from a
  // missing selection.
  doc_->tree().AddToSelection(both);
  EXPECT_FALSE(edit_offered());
  EXPECT_EQ(DebCmdEditVariable(nullptr), 0);
  // With no variable window active there is nothing to edit either.
  core_->window_list().CloseAll(0);
  // The document and its items went with the window, so doc_ and item_ are not used from here on.
  EXPECT_FALSE(edit_offered());
  EXPECT_EQ(DebCmdEditVariable(nullptr), 0);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(VariableViews, TheLoggingSettingsSwitchTheCommandWindowsLog) {
  const std::string log = write_setup("run.log", "");
  // A log file must be open before the dialog comes up, otherwise its Enabled choice would be
  // greyed and the check in the handler would fail.
  ASSERT_EQ(DebCommandLog().open(log, 0), 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateLogSettings, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(ui::qt::find_control(w, CCmdLogSettingDlg::kEnabled)->isEnabled());
    EXPECT_TRUE(ui::qt::check_control(w, CCmdLogSettingDlg::kDisabled, true));
    EXPECT_TRUE(ui::qt::check_control(w, CCmdLogSettingDlg::kHide, true));
    return ui::kOk;
  });
  // The command window has to exist first, because the request below is sent to a window of that
  // kind.
  ASSERT_NE(open(kKindCommand), nullptr);
  DebWindowRequest r;
  r.kind = kRequestLogStatus;
  list().RequestKind(kKindCommand, r);
  EXPECT_EQ(answers.pending(), 0u);
  const LogQuery q = DebCommandLog().query();
  // Disabled stops the logging but keeps the file open, and hiding the messages leaves only the
  // commands to be logged.
  EXPECT_EQ(q.state, kLogDisabled);
  EXPECT_EQ(q.data, kLogCommands);
  // The log is shared by the whole process, so it is closed here and does not stay open for the
  // next test.
  DebCommandLog().close();
}

}  // namespace
