// The environment sheet and the colour dialog offscreen, run from their
// commands through the module's runner and answered by template id.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/windows/dialogs/environment/colour_dialog.h"
#include "debugger/windows/sheets/environment/env_sheet.h"

namespace {

class EnvViews : public fixture::ViewFixture {
 protected:
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
};

TEST_F(EnvViews, TheTabCommandOpensItsPageAndTheSimulatorsGoPageHasOnlyTheMask) {
  ui::TestAnswers answers;
  answers.modal(kTemplateEnvGo, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    auto* tabs = w->findChild<QTabWidget*>();
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Tab") << "opened on the command's page";
    auto* widths = qobject_cast<QComboBox*>(control(d, CSetupEnvTabPage::kWidths));
    EXPECT_EQ(widths->count(), 2);
    EXPECT_EQ(widths->currentText(), "D'8");
    EXPECT_TRUE(ui::qt::select_control(w, CSetupEnvTabPage::kWidths, 0));
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 0));
    EXPECT_TRUE(control(d, CSetupEnvGoPage::kMaskEnabled)->isVisibleTo(w));
    EXPECT_FALSE(control(d, CSetupEnvGoPage::kTraceOn)->isVisibleTo(w)) << "no trace control off an emulator";
    EXPECT_FALSE(control(d, CSetupEnvGoPage::kBreakOn)->isVisibleTo(w));
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdEnvTabSize(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(core_->setup().environment().tab_size, 4);
}

TEST_F(EnvViews, TheColourDialogChangesTheSelectedRowAndCancelKeepsTheStoredOne) {
  const uint32_t before = core_->setup().colours().register_change;
  ui::TestAnswers answers;
  answers.modal(kTemplateColourDialog, [](const ui::ModalUnderTest& d) {
    auto* list = qobject_cast<QListWidget*>(control(d, CSetupColorDlg::kList));
    EXPECT_EQ(list->count(), 47) << "no real-time memory rows on the simulator";
    EXPECT_TRUE(ui::qt::select_control(widget(d), CSetupColorDlg::kList, 4));
    d.press(CSetupColorDlg::kChange);
    return ui::kCancel;
  });
  answers.colour(0x123456);
  EXPECT_EQ(DebCmdWindowColor(nullptr), 0);
  EXPECT_EQ(core_->setup().colours().register_change, before);

  answers.modal(kTemplateColourDialog, [](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(ui::qt::select_control(widget(d), CSetupColorDlg::kList, 4));
    d.press(CSetupColorDlg::kChange);
    return ui::kOk;
  });
  answers.colour(0x123456);
  EXPECT_EQ(DebCmdWindowColor(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(core_->setup().colours().register_change, 0x123456u);
}

}  // namespace
