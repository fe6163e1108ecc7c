// The environment sheet and the colour dialog offscreen, run from their
// commands through the module's runner and answered by template id.
#include "debugger/windows/main/tests/view_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"
#include "debugger/windows/dialogs/environment/colour_dialog.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/simulation/ambiguity_dialog.h"
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"
#include "debugger/windows/sheets/environment/env_sheet.h"

namespace {

// A test registers a handler for a dialog template, then runs the menu command. The handler is
// called while that command has its dialog up, works the real Qt controls, and returns the button
// that closes the dialog. What the command stored can be checked only after it has returned.
class EnvViews : public fixture::ViewFixture {
 protected:
  void TearDown() override {
    // The variable belongs to the whole process, so it is removed here; otherwise a later test in
    // the same run would still see this script.
    unsetenv("M513_SCRIPTED_EMULATOR");
    ViewFixture::TearDown();
  }
  // The session again, on the scripted emulator as the model.
  void start_emulator(int32_t model, const std::string& script_lines = "") {
    // The fixture already has a session open, and it must end before another can start. The script
    // path has to be in the environment before StartSession.
    core_->EndSession();
    // Each script line names a call and then its return value, so the model number is what
    // WvdiEnvGetMonitorID returns. The caller's extra lines come last.
    const std::string script = write_setup("emu.script", "WvdiDllGetDebInformation 0\nWvdiEnvGetMonitorID " +
                                                             std::to_string(model) + "\nWvdi16EnvReadFPGAInfo 0\n" + script_lines);
    setenv("M513_SCRIPTED_EMULATOR", script.c_str(), 1);
    const std::string setup = write_setup("emu.sup",
                                          "[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e1\r\nMonitor Load=0\r\n"
                                          "Monitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n");
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_EQ(core_->StartSession(0, setup.c_str()), 0) << box_texts();
  }
  static QString current_tab(const ui::ModalUnderTest& d) {
    auto* tabs = widget(d)->findChild<QTabWidget*>();
    return tabs->tabText(tabs->currentIndex());
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  // How the dialog ended itself (Cancel while it is still open).
  static int ended(const ui::ModalUnderTest& d) {
    auto* dialog = qobject_cast<QDialog*>(widget(d));
    // Both conditions are needed: a dialog that was never shown is hidden too, but its result is
    // not Accepted.
    return dialog->isHidden() && dialog->result() == QDialog::Accepted ? ui::kOk : ui::kCancel;
  }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
};

// The sheet is answered under the Go page's template whichever page it opens on, so the handler
// checks the current tab to see that the command led to the right one.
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
    // Tab 0 is the Go page. isVisibleTo asks whether a control would show if the dialog did, which
    // works although the dialog itself need not be on screen.
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 0));
    EXPECT_TRUE(control(d, CSetupEnvGoPage::kMaskEnabled)->isVisibleTo(w));
    EXPECT_FALSE(control(d, CSetupEnvGoPage::kTraceOn)->isVisibleTo(w)) << "no trace control off an emulator";
    EXPECT_FALSE(control(d, CSetupEnvGoPage::kBreakOn)->isVisibleTo(w));
    return ui::kOk;
  });
  EXPECT_EQ(DebCmdEnvTabSize(nullptr), 0);
  // Nothing left pending proves that the handler ran. Without this check its expectations could be
  // skipped unnoticed.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(core_->setup().environment().tab_size, 4);
}

// Row 4 of the list is the register-change colour. The same change is made twice, first closed
// with Cancel and then with OK, so the two results differ by the closing button alone.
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
  // Queued before the command runs, because pressing Change inside the handler asks for a colour
  // at once and takes this one.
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

// Each round starts the emulator as another model and opens the same page. Model 320 has neither
// optional group, 328 has the trigger group, and 300 has the older speed, sampling and timer
// controls.
TEST_F(EnvViews, TheEmulationPageShowsTheGroupsOfItsModel) {
  struct Case {
    int32_t model;
    bool trigger, older;
  } cases[] = {{320, false, false}, {328, true, false}, {300, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    start_emulator(c.model);
    ui::TestAnswers answers;
    // Capturing the case by reference is sound because the handler runs inside DebCmdEnvEmulation,
    // within the same round of the loop.
    answers.modal(kTemplateEnvGo, [&c](const ui::ModalUnderTest& d) {
      QWidget* w = widget(d);
      EXPECT_EQ(current_tab(d), "Emulation");
      EXPECT_TRUE(control(d, CSetupEnvEmuPage::kVerifyOn)->isVisibleTo(w));
      EXPECT_EQ(control(d, CSetupEnvEmuPage::kTriggerOn)->isVisibleTo(w), c.trigger);
      EXPECT_EQ(control(d, CSetupEnvEmuPage::kSpeedHigh)->isVisibleTo(w), c.older);
      EXPECT_EQ(control(d, CSetupEnvEmuPage::kSamplingFalling)->isVisibleTo(w), c.older);
      auto* unit = qobject_cast<QComboBox*>(control(d, CSetupEnvEmuPage::kTimerUnit));
      EXPECT_EQ(unit->isVisibleTo(w), c.older);
      if (c.older) {
        EXPECT_EQ(unit->count(), 2);
      }
      return ui::kCancel;
    });
    EXPECT_EQ(DebCmdEnvEmulation(nullptr), 0);
    EXPECT_EQ(answers.pending(), 0u);
  }
}

// One Cancel is queued and one box is expected in all. The first attempt to change tabs uses it
// up; the second, after Set, must pass without asking.
TEST_F(EnvViews, TheDebugAreaPageMakesSetTheDefaultAndAsksBeforeLeaving) {
  start_emulator(328);
  ui::TestAnswers answers;
  answers.modal(kTemplateEnvGo, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(current_tab(d), "Debug Area");
    EXPECT_FALSE(control(d, CSetupEnvDbgPage::kAttribute)->isVisibleTo(w)) << "every area is code on 328";
    auto* areas = qobject_cast<QComboBox*>(control(d, CSetupEnvDbgPage::kArea));
    EXPECT_EQ(areas->itemText(0), "3");
    // Setting the text through the Qt helper also raises the edit notification, so Set becomes the
    // default button without the test calling a handler.
    EXPECT_TRUE(ui::qt::set_control_text(w, CSetupEnvDbgPage::kBank, "H'12"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, CSetupEnvDbgPage::kSet))->isDefault());
    EXPECT_FALSE(ui::qt::select_control(w, ui::kSheetTabId, 0)) << "Cancel keeps the page";
    EXPECT_EQ(current_tab(d), "Debug Area");
    // The bank goes to area 3, the entry selected at first. H'12 is 0x120000 and rounds down to
    // the 1 MB window 100000..1FFFFF, the text looked for in the list.
    d.press(CSetupEnvDbgPage::kSet);
    auto* list = qobject_cast<QTreeWidget*>(control(d, CSetupEnvDbgPage::kList));
    bool shown = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      shown = shown || list->topLevelItem(i)->text(0).contains("(100000..1FFFFF)");
    EXPECT_TRUE(shown) << "the list shows what Set took";
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 0)) << "nothing pending after Set";
    return ui::kCancel;
  });
  host_.answers = {ide::kAnswerCancel};
  EXPECT_EQ(DebCmdEnvDebugArea(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 1u);
}

// Offered by no debugger of itself: the test offers the command.
TEST_F(EnvViews, TheAccessWidthPageMakesAddTheDefaultAndAsksBeforeLeaving) {
  // The sheet takes its pages from the commands available, so the command must be offered before
  // the sheet is built.
  menu_word_change(35725, kMenuSimulator, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateEnvGo, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(current_tab(d), "Access Width");
    auto* widths = qobject_cast<QComboBox*>(control(d, CSetupEnvAccPage::kWidth));
    EXPECT_EQ(widths->count(), 3);
    EXPECT_EQ(widths->currentText(), "Byte");
    // Neither address lies on a word edge. With the width set to Word, Add widens the range to
    // whole words: the start 1001 goes down to 1000 and the end 1002 goes up to 1003.
    EXPECT_TRUE(ui::qt::set_control_text(w, CSetupEnvAccPage::kStart, "H'1001"));
    EXPECT_TRUE(ui::qt::set_control_text(w, CSetupEnvAccPage::kEnd, "H'1002"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, CSetupEnvAccPage::kAdd))->isDefault());
    EXPECT_FALSE(ui::qt::select_control(w, ui::kSheetTabId, 0)) << "Cancel keeps the page";
    EXPECT_TRUE(ui::qt::select_control(w, CSetupEnvAccPage::kWidth, 1));
    d.press(CSetupEnvAccPage::kAdd);
    auto* list = qobject_cast<QListWidget*>(control(d, CSetupEnvAccPage::kList));
    EXPECT_EQ(list->count(), 1);
    if (list->count() == 1) {
      EXPECT_EQ(list->item(0)->text(), "H'001000 .. H'001003    Word");
    }
    // Delete needs a selected line; adding an area does not select it.
    EXPECT_FALSE(control(d, CSetupEnvAccPage::kDelete)->isEnabled());
    EXPECT_TRUE(ui::qt::select_control(w, CSetupEnvAccPage::kList, 0));
    EXPECT_TRUE(control(d, CSetupEnvAccPage::kDelete)->isEnabled());
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 0)) << "nothing pending after Add";
    return ui::kOk;
  });
  host_.answers = {ide::kAnswerCancel};
  EXPECT_EQ(DebCmdEnvAccessWidth(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 1u);
  deb_addr_range r{};
  // Starting at -1 means that a width never written cannot pass for the expected 1, which is the
  // index of Word in the combo.
  int32_t width = -1;
  EXPECT_EQ(busw_get2(0, &r, &width), 1) << "OK sent the area";
  EXPECT_EQ(r.start.address, 0x1000u);
  EXPECT_EQ(width, 1);
}

// The script answers -1 for the port, which the page shows as NONE with its state buttons
// disabled. Choosing entry 1, a real port, enables them at once, before any OK.
TEST_F(EnvViews, ThePortPageDisablesItsStateWithoutAPort) {
  start_emulator(300, "WvdiPrlGetPort -1\n");
  ui::TestAnswers answers;
  answers.modal(kTemplateEnvGo, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(current_tab(d), "Parallel Port");
    auto* ports = qobject_cast<QComboBox*>(control(d, CSetupEnvPortPage::kPort));
    EXPECT_EQ(ports->currentText(), "NONE");
    EXPECT_FALSE(control(d, CSetupEnvPortPage::kStateOn)->isEnabled());
    EXPECT_TRUE(ui::qt::select_control(w, CSetupEnvPortPage::kPort, 1));
    EXPECT_TRUE(control(d, CSetupEnvPortPage::kStateOn)->isEnabled());
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdEnvParallelPort(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

// Add enters a port straight away, so the two added stay although the sheet is closed with Cancel.
// The third address is typed and never added; closing asks about it, and the queued No drops it,
// leaving the count at 2.
TEST_F(EnvViews, ThePortSheetAddsTwoInputPortsAndAsksAboutAnEntryLeftOnClose) {
  // The simulator watches ports only where memory is mapped.
  const map_area io{{0x0, 0, 0}, 0xFF, 3, {0, 0}};
  // The mapped range 0 to 0xFF covers all the addresses typed below: H'20, H'22 and H'24.
  ASSERT_EQ(map_set_area(&io), 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateInPort, [this](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(current_tab(d), "Input Port") << box_texts();
    EXPECT_FALSE(control(d, kInPortSpec.size)->isEnabled()) << "ASCII data has no size";
    EXPECT_FALSE(control(d, kInPortSpec.file)->isEnabled()) << "the terminal has no file";
    EXPECT_TRUE(ui::qt::set_control_text(w, kInPortSpec.address, "H'20"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, kInPortSpec.add))->isDefault());
    d.press(kInPortSpec.add);
    EXPECT_EQ(DebGetCore()->io_port().GetInputCount(), 1) << box_texts();
    EXPECT_TRUE(ui::qt::set_control_text(w, kInPortSpec.address, "H'22"));
    // Binary data has a size to choose, so switching from ASCII enables the size control that was
    // disabled before.
    EXPECT_TRUE(ui::qt::check_control(w, kInPortSpec.binary, true));
    d.press(kInPortSpec.binary);
    EXPECT_TRUE(control(d, kInPortSpec.size)->isEnabled());
    d.press(kInPortSpec.add);
    auto* list = qobject_cast<QListWidget*>(control(d, kInPortSpec.list));
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(ui::qt::set_control_text(w, kInPortSpec.address, "H'24"));
    return ui::kCancel;
  });
  host_.answers = {ide::kAnswerNo};
  EXPECT_EQ(DebCmdPortSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(core_->io_port().GetInputCount(), 2);
  EXPECT_EQ(host_.boxes.size(), 1u) << "the entry typed last is asked about";
}

// Enter is checked through Add being the default button, the one that Enter presses in a dialog.
// Delete is enabled only while a line is selected.
TEST_F(EnvViews, TheInterruptDialogAddsByEnterAndDeletesTheSelectedLine) {
  ui::TestAnswers answers;
  answers.modal(kTemplateInterruptDialog, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, CDebExtIntDlg::kAdd))->isDefault());
    EXPECT_FALSE(control(d, CDebExtIntDlg::kDelete)->isEnabled());
    EXPECT_TRUE(ui::qt::set_control_text(w, CDebExtIntDlg::kCycles, "1000"));
    d.press(CDebExtIntDlg::kAdd);
    auto* list = qobject_cast<QListWidget*>(control(d, CDebExtIntDlg::kList));
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(ui::qt::select_control(w, CDebExtIntDlg::kList, 0));
    EXPECT_TRUE(control(d, CDebExtIntDlg::kDelete)->isEnabled());
    d.press(CDebExtIntDlg::kDelete);
    EXPECT_EQ(list->count(), 0);
    // The dialog is closed by its own button before the handler returns. That no box appeared
    // shows that the entry of 1000 cycles was accepted and that closing had nothing to ask.
    d.press(CDebExtIntDlg::kClose);
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdInterruptDialog(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
}

// The ambiguity dialog chooses by Enter on the selected line and by a
// double click, and hands the index back to the look-up that asked.
TEST_F(EnvViews, TheAmbiguityDialogChoosesByEnterAndByDoubleClick) {
  ui::TestAnswers answers;
  answers.modal(kTemplateAmbiguityDialog, [](const ui::ModalUnderTest& d) {
    auto* list = qobject_cast<QListWidget*>(control(d, CDebAmbiguityDlg::kList));
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->isSelected()) << "the first is offered";
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, ui::kOk))->isDefault());
    EXPECT_TRUE(ui::qt::select_control(widget(d), CDebAmbiguityDlg::kList, 1));
    // The dialog is shown first so that the list can take the key press. If Enter is accepted the
    // dialog closes itself, and ended() reports that as OK; otherwise it reports Cancel and the
    // check in the loop fails.
    widget(d)->show();
    QTest::keyClick(list, Qt::Key_Return);
    return ended(d);
  });
  answers.modal(kTemplateAmbiguityDialog, [](const ui::ModalUnderTest& d) {
    auto* list = qobject_cast<QListWidget*>(control(d, CDebAmbiguityDlg::kList));
    widget(d)->show();
    // The list lays its lines out once it is shown.
    QCoreApplication::processEvents();
    // The click position comes from the laid-out row. An empty rectangle would send the clicks to
    // the wrong place, so it is checked first.
    const QRect row = list->visualItemRect(list->item(2));
    EXPECT_FALSE(row.isEmpty());
    // A double click arrives as a click and then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    return ended(d);
  });
  answers.modal(kTemplateAmbiguityDialog, ui::kCancel);
  for (const int expected : {1, 2, -1}) {
    ide::DialogRequest r;
    r.name = kAmbiguityDialogName;
    r.texts = {"a\\step  H'FF9000", "b\\step  H'FF9040", "c\\step  H'FF9080"};
    const int answer = DebShowDialog(r);
    EXPECT_EQ(answer, expected < 0 ? ide::kAnswerCancel : ide::kAnswerOk) << expected;
    EXPECT_EQ(r.values, std::vector<int32_t>{expected});
  }
  EXPECT_EQ(answers.pending(), 0u);
}

// The macro command opens the command sheet on its macro page, whose
// body edit takes several lines and whose Add defines the macro.
TEST_F(EnvViews, TheMacroCommandOpensTheMacroPageAndAddsWhatIsTyped) {
  // Macros outlive a dialog, so any left over are removed first; the list must hold exactly the
  // one added here.
  macro_remove_all();
  ui::TestAnswers answers;
  answers.modal(kTemplateAliasPage, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(current_tab(d), "Macro");
    QWidget* w = widget(d);
    // The name field carries the parameters too: "MAC1 A,B" defines MAC1 with the two parameters A
    // and B, which the count at the end confirms.
    EXPECT_TRUE(ui::qt::set_control_text(w, kMacroPageSpec.name, "MAC1 A,B"));
    EXPECT_TRUE(ui::qt::set_control_text(w, kMacroPageSpec.text, "SET A\nSET B"));
    d.press(kMacroPageSpec.add);
    auto* list = qobject_cast<QListWidget*>(control(d, kMacroPageSpec.list));
    EXPECT_EQ(list->count(), 1);
    // Add has already defined the macro, so closing with Cancel does not take it back.
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdMacroSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(macro_param_count("MAC1"), 2) << box_texts();
}

}  // namespace
