// The workspace settings, editor, parameter, colour and environment
// dialogs offscreen, by control, run through the registry as the module
// runs them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QScrollBar>
#include <QTreeWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/property_sheet.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/build/tool_run.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/projectwindow/environment_dialog/general/add_param.h"
#include "ide/manager/projectwindow/environment_dialog/general/cmn_env.h"
#include "ide/manager/projectwindow/environment_dialog/general/editor_dialog.h"
#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"
#include "ide/manager/projectwindow/environment_dialog/general/wsp_setting.h"
#include "ide/manager/series/cpu_series_info.h"

namespace {

namespace ed = man_editor_ids;
namespace col = man_end_msg_color_ids;

// Gives each test fresh settings in editing state. A test first leaves a handler in answers for a
// dialog id and then runs the dialog; the handler works on the live widget, and what it returns is
// the dialog's answer.
class GeneralViewTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManGetEnvSettings().StartEditing();
  }
  static void shot(QWidget* w, const char* name) {
    const QString d = QString::fromStdString(M513_BINARY_DIR) + "/screenshots";
    // Saving a picture does not create folders, so the path is made first. The result of save is
    // not looked at: the pictures are for viewing and decide no test.
    QDir().mkpath(d);
    w->grab().save(d + "/" + name);
  }
  template <class W>
  static W* find(QWidget* w, int id) {
    // Gives null when the control is of another widget class than the one asked for.
    return qobject_cast<W*>(ui::qt::find_control(w, id));
  }
  ui::TestAnswers answers;
};

// The third group stands for the load mode: mode 0 shows as child 0 ticked, and ticking child 2
// has to arrive in the workspace as mode 2.
TEST_F(GeneralViewTest, WorkspaceItemCheckedIsWrittenOnOk) {
  CManWorkspace* w = open_workspace();
  w->SetTargetLoadMode(0);
  answers.modal(man_wsp_setting_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* t = find<QTreeWidget>(static_cast<QWidget*>(u.widget), man_wsp_setting_ids::kTree);
    EXPECT_EQ(t->topLevelItemCount(), 3);
    QTreeWidgetItem* load = t->topLevelItem(2);
    EXPECT_EQ(load->child(0)->checkState(0), Qt::Checked);
    // Setting the state from code raises itemChanged just as a click would, so the view's own
    // handler does the rest.
    load->child(2)->setCheckState(0, Qt::Checked);
    // Fetched again, so the check reads what the tree holds now and not an item kept from before
    // the change.
    load = t->topLevelItem(2);
    EXPECT_EQ(load->child(0)->checkState(0), Qt::Unchecked) << "one of a group";
    shot(static_cast<QWidget*>(u.widget), "workspace-settings.png");
    // If OK could not be pressed the handler answers Cancel, and the assertion on the result after
    // the run fails.
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunWspSetting(), ui::kOk);
  EXPECT_EQ(w->GetTargetLoadMode(), 2);
}

// The CPU series' workspace-settings dialog is this one: the host is asked
// for it and shows it, and OK keeps what was chosen.
TEST_F(GeneralViewTest, TheSeriesWorkspaceSettingsSlotShowsTheDialog) {
  CManWorkspace* w = open_workspace();
  w->SetTargetLoadMode(0);
  // Two answers are nested here: the host is asked first and calls show, which opens the dialog,
  // and that dialog is then served by the handler set below. Both must be in place before the
  // series is called.
  host.answer_modal([](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_wsp_setting_ids::kDialog);
    return r.show ? r.show() : kManAnswerCancel;
  });
  answers.modal(man_wsp_setting_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* t = find<QTreeWidget>(static_cast<QWidget*>(u.widget), man_wsp_setting_ids::kTree);
    t->topLevelItem(2)->child(1)->setCheckState(0, Qt::Checked);
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  EXPECT_EQ(ManGetCpuSeries().RunWorkspaceSettings(), 0);
  EXPECT_EQ(w->GetTargetLoadMode(), 1);
  // Zero shows that the host was asked for nothing the test had not foreseen.
  EXPECT_EQ(host.unanswered, 0);
}

TEST_F(GeneralViewTest, EditorControlsFollowTheModel) {
  answers.modal(ed::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* list = find<QListWidget>(w, ed::kList);
    // With no editor defined the list still has one row, the standard editor.
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(ui::qt::find_control(w, ed::kSet)->isEnabled());
    // Key clicks are needed: the view listens to textEdited, which setText would not raise, and
    // the model would see no title.
    QTest::keyClicks(find<QLineEdit>(w, ed::kTitle), "sh editor");
    QTest::keyClicks(find<QLineEdit>(w, ed::kProgram), "/bin/sh");
    EXPECT_FALSE(ui::qt::find_control(w, ed::kSet)->isEnabled()) << "no options yet";
    QTest::keyClicks(find<QLineEdit>(w, ed::kOptions), "%f");
    EXPECT_TRUE(ui::qt::find_control(w, ed::kSet)->isEnabled());
    EXPECT_TRUE(ui::qt::click_control(w, ed::kSet));
    // Set adds the new editor as row 1 behind the standard one, and selects it.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(ui::qt::find_control(w, ed::kDelete)->isEnabled());
    // Row 0 shows the standard editor with nothing to edit.
    list->setCurrentRow(0);
    EXPECT_TRUE(find<QLineEdit>(w, ed::kProgram)->isReadOnly());
    EXPECT_TRUE(find<QLineEdit>(w, ed::kProgram)->text().isEmpty());
    EXPECT_FALSE(ui::qt::find_control(w, ed::kDelete)->isEnabled());
    // The combo has the same titles in the same order as the list, so index 1 is the editor just
    // added.
    EXPECT_TRUE(ui::qt::select_control(w, ed::kInUse, 1));
    shot(w, "editor.png");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunEditorDialog(), ui::kOk);
  EXPECT_EQ(ManGetSettings()->editors().GetCurrent(), "sh editor");
  // The dialog listed two rows but one editor is stored, as the standard editor's row is not part
  // of the settings.
  EXPECT_EQ(ManGetSettings()->editors().size(), 1u);
}

TEST_F(GeneralViewTest, ParametersTypedStayWhenTheRunIsCancelled) {
  ManToolEntry e;
  // The second and third values make up the command line shown in the dialog, and the fourth is
  // the additional parameter it starts with.
  e.SetFrom({"t", "/bin/true", "-a", "old", "", 0, 1, 0});
  answers.modal(man_add_param_ids::kDialog, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    EXPECT_EQ(find<QLineEdit>(w, man_add_param_ids::kCommand)->text(), "/bin/true -a");
    auto* p = find<QLineEdit>(w, man_add_param_ids::kParameters);
    EXPECT_EQ(p->text(), "old");
    // The view listens to textChanged, so text set from code reaches the model here before Cancel
    // is pressed.
    p->setText("new ; $x");
    shot(w, "add-parameters.png");
    return u.press(ui::kCancel) ? ui::kCancel : ui::kOk;
  });
  // Cancel makes the run give -1, yet the entry keeps the new parameters for the next time.
  EXPECT_EQ(e.Run("", kManRunInteractive, nullptr, nullptr), -1);
  EXPECT_EQ(e.GetAddOption(), "new ; $x");
}

TEST_F(GeneralViewTest, ColourButtonTakesTheAnsweredColour) {
  answers.modal(col::kDialog, [this](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    QWidget* warning = ui::qt::find_control(w, col::kFirstButton + 2);
    EXPECT_NE(warning, nullptr);
    // The colour is queued before the click, because the click runs the colour dialog to its end
    // before it returns.
    answers.colour(0x00FF00u);
    EXPECT_TRUE(ui::qt::click_control(w, col::kFirstButton + 2));
    // Enter on a focused colour button opens the colour dialog, not OK.
    QWidget* fatal = ui::qt::find_control(w, col::kFirstButton + 4);
    fatal->setFocus();
    answers.colour(0xFF0000u);
    QTest::keyClick(fatal, Qt::Key_Return);
    EXPECT_EQ(qobject_cast<QDialog*>(w)->result(), 0) << "not closed";
    // Nothing left in the queue proves that the click and Enter each took one colour.
    EXPECT_EQ(answers.pending(), 0u);
    shot(w, "end-message-colours.png");
    const QImage image = warning->grab().toImage();
    // The middle of the button lies inside the swatch, away from frame and focus mark. 0x00FF00 is
    // green in either byte order; the red and blue ends are not told apart by this pixel.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0));
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ASSERT_EQ(ManRunEndMsgColor(), ui::kOk);
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kWarning), 0x00FF00u);
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kFatal), 0xFF0000u);
  // A button that was not touched keeps its colour through OK.
  EXPECT_EQ(ManGetEnvSettings().GetColor(CManEnvSettings::kAbort), 0u);
}

TEST_F(GeneralViewTest, EnvironmentSheetEnterInTheValueChangesTheRow) {
  ManGetSettings()->SetEnvVar({"LUMLANG", "ASCII", "%(KEYWORD),ASCII,SJIS", "%(LUMLANG)"});
  ManGetSettings()->SetEnvVar({"TMP", dir, "%(SINGLEDIR)", "%(TMP)"});
  answers.modal(man_env_ids::kVariablesPage, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    auto* tabs = find<QTabWidget>(w, ui::kSheetTabId);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Environment variables");
    EXPECT_EQ(tabs->tabText(1), "Workspace");
    auto* list = find<QTreeWidget>(w, man_env_ids::kList);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "LUMLANG");
    auto* value = find<QLineEdit>(w, man_env_ids::kValue);
    w->show();
    // Focus events are delivered only in an active window. Without these two calls the view's
    // event filter would not see the value gain the focus, and the model would not know that it is
    // being edited.
    QApplication::setActiveWindow(w);
    value->setFocus();
    // Set from code this raises no call into the model; the page reads the field in pull().
    value->setText("SJIS");
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(qobject_cast<QDialog*>(w)->result(), 0) << "Enter changed the row and left the sheet open";
    EXPECT_EQ(list->topLevelItem(0)->text(1), "SJIS");
    shot(w, "environment.png");
    return u.press(ui::kOk) ? ui::kOk : ui::kCancel;
  });
  ManRunEnvironmentSheet();
  EXPECT_EQ(ManGetSettings()->GetEnvVarValue("LUMLANG"), "SJIS");
}

// The values' column is three times the list's width, so a long value
// (a search path) is read by scrolling the list sideways.
TEST_F(GeneralViewTest, EnvironmentListScrollsSidewaysToLongValues) {
  // 300 characters make the value far longer than the list is wide.
  ManGetSettings()->SetEnvVar({"TMP", dir + std::string(300, 'x'), "%(SINGLEDIR)", "%(TMP)"});
  answers.modal(man_env_ids::kVariablesPage, [](const ui::ModalUnderTest& u) {
    auto* w = static_cast<QWidget*>(u.widget);
    w->show();
    auto* list = find<QTreeWidget>(w, man_env_ids::kList);
    // Lets the pending layout and show events run before any width is read.
    QApplication::processEvents();
    // One row needs no vertical scroll bar, so the viewport is the list's width less its frame,
    // the same figure the view worked from.
    const int client = list->viewport()->width();
    EXPECT_EQ(list->columnWidth(0), client / 5);
    EXPECT_EQ(list->columnWidth(1), 3 * client);
    // The columns together take about 3.2 times the viewport, so there must be something to scroll
    // to.
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
    return ui::kCancel;
  });
  ManRunEnvironmentSheet();
}

}  // namespace
