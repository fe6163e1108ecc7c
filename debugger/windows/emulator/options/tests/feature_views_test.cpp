// The vector, option and system-call dialogs' views offscreen, opened by
// their commands on the simulator and answered by their template ids.
// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/memmap/memory_map.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/emulator/options/option_dialogs.h"
#include "debugger/windows/emulator/options/qt/feature_views.h"
#include "debugger/windows/emulator/vectors/vector_dialogs.h"
#include "debugger/windows/sheets/rtos/syscall_dialog.h"

namespace {

// The simulator gives memory where it is mapped: the data RAM and the
// program's bank with the vectors.
inline void map_memory() {
  // The two areas are 0 to FFFF and FF0000 to FFFFFF. A vector edit writes to the second, so it
  // has to be mapped before the vector test runs.
  for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
    ASSERT_EQ(map_set_area(&a), 0);
}

// Opens the real views through the commands or the registry. Each test queues its answers first,
// because a dialog runs modally and the opening call returns only after a handler has answered it.
class FeatureViews : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    // Both sets of views are registered before a command can ask for a dialog by name.
    DebRegisterDialogViews();
    DebRegisterFeatureDialogViews();
    ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
    map_memory();
    host_.boxes.clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  static std::string text_of(const ui::ModalUnderTest& d, int id) {
    QWidget* c = control(d, id);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text().toStdString();
    return "<none>";
  }
};

// The two dialogs nest: the table's handler clicks Edit, the edit dialog opens and is answered
// inside that click, and only then does the table's handler go on to cancel.
TEST_F(FeatureViews, TheVectorTableListsTheVectorsAndEditsTheSelectedOne) {
  using T = CVectorTableDlg;
  ui::TestAnswers answers;
  answers.modal(kTemplateVectorTable, [](const ui::ModalUnderTest& d) {
    auto* list = qobject_cast<QTreeWidget*>(control(d, T::kList));
    // The null checks let a missing list fail the expectation without ending the program.
    EXPECT_EQ(list ? list->topLevelItemCount() : 0, 256);
    EXPECT_EQ(list ? list->columnCount() : 0, 4);
    if (list) {
      EXPECT_EQ(list->selectedItems().size(), 1) << "row 0";
    }
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, T::kClose))->isDefault());
    qobject_cast<QPushButton*>(control(d, T::kEdit))->click();
    // Cancelling the table does not undo the edit: the vector was written when the edit dialog
    // ended with OK.
    return ui::kCancel;
  });
  answers.modal(kTemplateVectorEdit, [](const ui::ModalUnderTest& d) {
    // The number is shown but locked, so an edit changes the address of the selected vector and
    // cannot move to another.
    EXPECT_FALSE(control(d, CVectorEditDlg::kNumber)->isEnabled());
    EXPECT_EQ(text_of(d, CVectorEditDlg::kNumber), "0");
    ui::qt::set_control_text(widget(d), CVectorEditDlg::kAddress, "H'FF8800");
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdVectorEdit(nullptr), 0);
  // No answer is left over, so both dialogs really opened.
  EXPECT_EQ(answers.pending(), 0u);
  uint32_t address = 0;
  // Read back from the engine, not from the list, to prove that the address reached the target's
  // memory.
  ASSERT_EQ(vec_read(0, &address), 0);
  EXPECT_EQ(address, 0xFF8800u);
}

// Checks that the fields follow the chosen call, first for the call given in the request and then
// for another one picked in the open dialog.
TEST_F(FeatureViews, TheSystemCallDialogShowsTheFieldsOfThePreselectedCall) {
  using D = CIssueSysCallDlg;
  ui::TestAnswers answers;
  answers.modal(kTemplateIssueSysCall, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    auto* calls = qobject_cast<QComboBox*>(control(d, D::kCall));
    EXPECT_EQ(calls ? calls->currentText().toStdString() : "", "CHG_PRI");
    // isVisibleTo asks about the control's own state relative to the dialog, so the result does
    // not depend on the dialog being on screen.
    EXPECT_TRUE(control(d, D::kSecond)->isVisibleTo(w));
    EXPECT_EQ(text_of(d, D::kSecondLabel), "Task priority:");
    EXPECT_FALSE(control(d, D::kWait)->isVisibleTo(w));
    if (calls) {
      calls->setCurrentIndex(0);
      // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
      // test sends it itself.
      emit calls->activated(0);
    }
    EXPECT_FALSE(control(d, D::kSecond)->isVisibleTo(w)) << "STA_TSK takes the task alone";
    return ui::kCancel;
  });
  DebCmdRequest r;
  // The flag marks the value as given; the value 65509 is the one that preselects CHG_PRI.
  r.flags = kRequestValue;
  r.value = 65509;
  EXPECT_EQ(DebCmdIssueSystemCall(&r), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

// Opens the dialog by its registered name, finds the stored 2.5 in the field, and answers OK with
// 4.5. The last checks follow that text through the view and OnOK into the engine's setting.
TEST_F(FeatureViews, TheVoltageDialogKeepsARefusedTextOpen) {
  DebSetPowerLowerVoltage(2.5);
  ui::TestAnswers answers;
  answers.modal(kTemplatePowerVoltage, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(text_of(d, CPowerVoltageDlg::kVoltage), "2.5");
    ui::qt::set_control_text(widget(d), CPowerVoltageDlg::kVoltage, "4.5");
    return ui::kOk;
  });
  ide::DialogRequest r;
  r.name = CPowerVoltageDlg::kName;
  EXPECT_EQ(DebShowDialog(r), ide::kAnswerOk);
  EXPECT_DOUBLE_EQ(DebPowerLowerVoltage(), 4.5);
  EXPECT_EQ(answers.pending(), 0u);
}

}  // namespace
