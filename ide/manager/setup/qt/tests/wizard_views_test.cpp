/*
 * Drives the wizard and its choice dialogs through real widgets and checks both what the controls
 * show and what reaches the models. Modal dialogs are met by handlers queued in TestAnswers before
 * the call that opens them; the page tests build the view with MakeSetupWizardView and work on it
 * without a modal loop. Debuggers and targets come from one small set of lists, so the expected
 * row numbers and counts follow from their order there. Screenshots are saved along the way, and
 * the language is switched around some of them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/ui/model/answers.h"
#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/fields.h"
#include "ide/manager/setup/qt/wizard_views.h"
#include "ide/manager/setup/setup_select.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace setup_wizard {
namespace {

// The five arguments are what the tests vary; the two baud rates are the same for each entry, the
// simulator's too.
DebuggerEntry deb(int kind, std::string name, std::string device, int device_kind, unsigned flags) {
  DebuggerEntry d;
  d.kind = kind;
  d.name = std::move(name);
  d.device = std::move(device);
  d.device_kind = device_kind;
  d.flags = flags;
  d.bauds = {"9600", "38400"};
  return d;
}

// Three kinds have names, but the ROM monitor has neither a debugger nor a target, so the kind
// page is expected to list two rows. The order RS, LAN, USB gives the indices 0, 1 and 2 used on
// the device combo.
WizardLists lists() {
  WizardLists l;
  l.kind_names = {"Emulator", "Simulator", "ROM monitor"};
  l.debuggers = {deb(kKindEmulator, "EQ7041", "RS", kDeviceRs, kDebClock),
                 deb(kKindEmulator, "EQ7041", "LAN", kDeviceLan, kDebClock),
                 deb(kKindEmulator, "EQ7041", "USB", kDeviceUsb, kDebClock),
                 deb(kKindSimulator, "Wv513f3", "", 0, 0)};
  l.targets = {{kKindEmulator, "EQ7041", "Wd513e2.dll", {"KQ51242"}},
               {kKindEmulator, "EQ7041-E4", "Wd513e4.dll", {"KQ51242"}},
               {kKindSimulator, "Wv513f3", "Wv513f3.dll", {"KQ51242"}}};
  return l;
}

QWidget* control(ui::qt::PropertySheetView& v, int id) { return ui::qt::find_control(&v, id); }

TEST(WizardViews, TheSimulatorRoadSkipsToTheBatchPageWithFinishBesideNext) {
  const WizardLists l = lists();
  WizardSetup s;
  s.debug_type = kKindEmulator;
  CWizSheet wiz(s, l);
  wiz.SetPending(kPendingAll);
  ui::TestAnswers answers;
  // The handler runs inside RunSetupWizard further down, so its checks see the wizard while it is
  // open.
  answers.modal(kStartTemplate, [&](const ui::ModalUnderTest& d) {
    auto* w = static_cast<ui::qt::PropertySheetView*>(d.widget);
    auto* next = qobject_cast<QPushButton*>(control(*w, ui::kWizardNextId));
    auto* finish = qobject_cast<QPushButton*>(control(*w, ui::kWizardFinishId));
    EXPECT_FALSE(control(*w, ui::kWizardBackId)->isEnabled());
    EXPECT_FALSE(finish->isHidden());
    EXPECT_FALSE(finish->isEnabled());
    // Finish must start at or beyond Next's right edge and share its top, which is what places it
    // beside Next instead of over it.
    EXPECT_GE(finish->x(), next->x() + next->width());
    EXPECT_EQ(finish->y(), next->y());
    EXPECT_TRUE(control(*w, ui::kSheetHelpId)->isHidden());
    EXPECT_TRUE(w->tabs()->tabBar()->isHidden());
    // A false result means the press left the sheet open; the Finish press at the end of the
    // handler is the one expected to return true.
    EXPECT_FALSE(d.press(ui::kWizardNextId));
    auto* kinds = qobject_cast<QListWidget*>(control(*w, kDebTypList));
    EXPECT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->currentRow(), 0);
    w->show();
    w->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/setup-wizard-kind.png"));
    // Row 1 is the simulator. Choosing it changes the road, so the next press lands on the batch
    // page without passing the emulator's pages.
    kinds->setCurrentRow(1);
    EXPECT_FALSE(d.press(ui::kWizardNextId));
    EXPECT_EQ(w->tabs()->currentIndex(), kSBatchPage);
    EXPECT_TRUE(finish->isEnabled());
    EXPECT_TRUE(ui::qt::set_control_text(w, kSBatchEdit, "/tmp/with blanks/start.prc"));
    EXPECT_TRUE(d.press(ui::kWizardFinishId));
    return ui::kWizardFinishId;
  });
  const int r = qt::RunSetupWizard(wiz, nullptr);
  EXPECT_EQ(r, ui::kWizardFinishId);
  // The record is checked after this call, which carries the pages' values into it. The DLL name
  // expected below was never typed: it comes from the simulator's row in the target list.
  wiz.ApplyPagesToSetup();
  EXPECT_EQ(s.debug_type, kKindSimulator);
  EXPECT_EQ(s.target_dll, "Wv513f3.dll");
  EXPECT_EQ(s.start_batch, "/tmp/with blanks/start.prc");
}

// Starts directly on the device page with a LAN record, then moves to RS and USB, checking at each
// stop which fields are hidden and whether Next is allowed.
TEST(WizardViews, TheDevicePageShowsTheFieldsOfTheDeviceChosen) {
  const WizardLists l = lists();
  WizardSetup s;
  s.debug_type = kKindEmulator;
  s.emulator_type = "EQ7041";
  s.device_kind = kDeviceLan;
  s.host = "ice.local";
  s.baud_rate = 38400;
  CWizSheet wiz(s, l, kDevModePage);
  wiz.ice_.T = "EQ7041";
  auto view = qt::MakeSetupWizardView(wiz, nullptr);
  view->step([&] { wiz.Open(); });
  ui::qt::PropertySheetView& v = *view;
  // A control that does not exist counts as hidden. isHidden is asked rather than isVisible
  // because the window is not shown until later, and until then nothing in it would be visible.
  auto hidden = [&](int id) { return control(v, id) == nullptr || control(v, id)->isHidden(); };
  auto* next = control(v, ui::kWizardNextId);
  EXPECT_FALSE(hidden(kHostEdit));
  EXPECT_TRUE(hidden(kPortCombo));
  EXPECT_TRUE(hidden(kBaudCombo));
  EXPECT_TRUE(next->isEnabled());
  auto* host = qobject_cast<QLineEdit*>(control(v, kHostEdit));
  host->clear();
  // QLineEdit::clear does not emit textEdited, which Qt keeps for edits by the user, so the signal
  // is sent by hand to make the view take the empty host.
  emit host->textEdited(QString());
  EXPECT_FALSE(next->isEnabled());

  auto* device = qobject_cast<QComboBox*>(control(v, kDeviceCombo));
  ASSERT_EQ(device->count(), 3);
  // The view listens to activated, which Qt sends for a user's choice and not for setCurrentIndex,
  // so the test emits it with the index wanted.
  emit device->activated(0);  // RS
  EXPECT_FALSE(hidden(kPortCombo));
  EXPECT_FALSE(hidden(kBaudCombo));
  EXPECT_TRUE(hidden(kHostEdit));
  auto* port = qobject_cast<QComboBox*>(ui::qt::find_control(&v, kPortCombo));
  EXPECT_EQ(port->currentText(), QStringLiteral("COM1"));
  auto* baud = qobject_cast<QComboBox*>(ui::qt::find_control(&v, kBaudCombo));
  // The rate comes from the record's 38400, kept although the set-up began with LAN, where the
  // field was hidden.
  EXPECT_EQ(baud->currentText(), QStringLiteral("38400"));
  EXPECT_TRUE(next->isEnabled());
  view->show();
  view->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/setup-wizard-device.png"));
  // The wizard's picture fills the page's left column.
  auto* picture = qobject_cast<QLabel*>(control(v, kPictureId));
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());

  emit device->activated(2);  // USB
  // USB needs no further details, so the whole group goes and Next stays enabled with nothing
  // filled in.
  EXPECT_TRUE(hidden(kDetailsGroup));
  EXPECT_TRUE(hidden(kPortCombo));
  EXPECT_TRUE(hidden(kHostEdit));
  EXPECT_TRUE(next->isEnabled());
  view->press(ui::kWizardNextId);
  // Leaving the page by Next marks the record as changed, and the clock page follows for this
  // emulator.
  EXPECT_EQ(s.change_flag, 1);
  EXPECT_EQ(v.tabs()->currentIndex(), kClockPage);
}

TEST(WizardViews, TheTypePageShowsTheCoreChoiceOfAMultiCoreType) {
  WizardLists l = lists();
  // Put in front, the new type shares its DLL with plain EQ7041, now in row 1, so a choice by DLL
  // name meets the multi-core one first. The 4 after the star in the debugger name is the number
  // of cores the combo must offer.
  l.targets.insert(l.targets.begin(), {kKindEmulator, "EQ7041*M", "Wd513e2.dll", {"KQ51242*4"}});
  WizardSetup s;
  s.debug_type = kKindEmulator;
  s.target_dll = "Wd513e2.dll";
  CWizSheet wiz(s, l, kIceTypPage);
  auto view = qt::MakeSetupWizardView(wiz, nullptr);
  view->step([&] { wiz.Open(); });
  auto* cores = qobject_cast<QComboBox*>(control(*view, kCoreCombo));
  EXPECT_FALSE(cores->isHidden());
  EXPECT_EQ(cores->count(), 4);
  auto* types = qobject_cast<QListWidget*>(control(*view, kIceTypList));
  view->show();
  view->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/setup-wizard-type.png"));
  // Moving to the single-core type must take the core combo away again.
  types->setCurrentRow(1);
  EXPECT_TRUE(cores->isHidden());
}

// Covers both ways out: the session and ICR dialogs end with OK and must hand their values over,
// while the bus type dialog is cancelled after a change and must leave its model alone.
TEST(WizardViews, TheChoiceDialogsGiveTheirValuesOnlyAfterOk) {
  ui::TestAnswers answers;
  ui::set_language(ui::Language::kJapanese);
  answers.modal(kSessionDialogId, [](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    w->show();
    w->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/setup-wizard-sessions-sjis.png"));
    ui::set_language(ui::Language::kEnglish);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(ui::qt::find_control(w, 5872))->isChecked());
    // This box stands for values[9], as the check after the dialog shows, while box 5872 stands
    // for values[0]; the control numbers therefore do not run in step with the value indices.
    EXPECT_TRUE(ui::qt::check_control(w, 5864, true));  // Error
    EXPECT_TRUE(d.press(ui::kOk));
    return ui::kOk;
  });
  CSetupSessionDialog session;
  session.values[0] = 1;
  EXPECT_TRUE(qt::RunSessionDialog(session, nullptr));
  EXPECT_EQ(session.values[9], 1);

  answers.modal(kBusTypeDialogId, [](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    EXPECT_FALSE(ui::qt::find_control(w, 5825)->isEnabled());  // BHE
    EXPECT_FALSE(ui::qt::find_control(w, 5824)->isEnabled());
    qobject_cast<QRadioButton*>(ui::qt::find_control(w, 5828))->setChecked(true);
    EXPECT_TRUE(d.press(ui::kCancel));
    return ui::kCancel;
  });
  CSetupBusTypeDialog bus;
  // 0x3 has its two lowest bits set, so two of the four bus types are offered and the other two
  // radio buttons must be disabled.
  bus.offered = 0x3;
  EXPECT_FALSE(qt::RunBusTypeDialog(bus, nullptr));
  EXPECT_EQ(bus.bus_type, -1);

  answers.modal(kIcrDialogId, [](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    auto* combo = qobject_cast<QComboBox*>(ui::qt::find_control(w, kIcrCombo));
    // The combo holds one line more than the 32 registers, placed first: current 2 therefore
    // appears at index 3, and picking index 0 gives chosen 0.
    EXPECT_EQ(combo->count(), 33);
    EXPECT_EQ(combo->currentIndex(), 3);
    combo->setCurrentIndex(0);
    EXPECT_TRUE(d.press(ui::kOk));
    return ui::kOk;
  });
  CSetupIcrDialog icr;
  icr.icr_count = 32;
  icr.first_vector = 11;
  icr.current = 2;
  EXPECT_TRUE(qt::RunIcrDialog(icr, nullptr));
  EXPECT_EQ(icr.chosen, 0);
}

// The start selection: the current set-up comes selected, OK waits for a
// choice, a double click chooses and closes; the manager's selection
// reaches the view by its class name.
TEST(SetupSelectView, TheListChoosesTheSetUpAndOkWaitsForOne) {
  CSetupSelectDialog d;
  // Ignoring case, "REL" begins both "Release" and "rel2"; the first of them, row 1, is the one
  // expected to come selected.
  d.Fill({{"debug", "/p/debug.sup"}, {"Release", "/p/Release.sup"}, {"rel2", "/p/rel2.sup"}}, "REL");
  ui::TestAnswers answers;
  answers.modal(kManSetupSelectDialogId, [](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    auto* list = qobject_cast<QListWidget*>(ui::qt::find_control(w, kManSetupSelectList));
    QWidget* ok = ui::qt::find_control(w, ui::kOk);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Release"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(ok->isEnabled());
    w->show();
    w->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/setup-select-sjis.png"));
    ui::set_language(ui::Language::kEnglish);
    // Row -1 leaves nothing current, which reaches the model through the row signal: OK goes grey,
    // and pressing it anyway is refused by the exchange.
    list->setCurrentRow(-1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(m.press(ui::kOk));
    // No press of OK follows, because the double click's handler makes the choice and presses OK
    // itself.
    emit list->itemDoubleClicked(list->item(2));
    return ui::kOk;
  });
  ManSetupSelectRequest request;
  ui::set_language(ui::Language::kJapanese);
  EXPECT_EQ(ui::show_dialog("CSetupSelectDialog", &d, request), std::optional<int>(ui::kOk));
  ASSERT_NE(d.chosen(), nullptr);
  EXPECT_EQ(d.chosen()->path, "/p/rel2.sup");

  // Without a project the list is empty and Cancel gives no set-up.
  answers.modal(kManSetupSelectDialogId, [](const ui::ModalUnderTest& m) {
    auto* list = qobject_cast<QListWidget*>(ui::qt::find_control(static_cast<QWidget*>(m.widget), kManSetupSelectList));
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(ui::qt::find_control(static_cast<QWidget*>(m.widget), ui::kOk)->isEnabled());
    EXPECT_TRUE(m.press(ui::kCancel));
    return ui::kCancel;
  });
  // The buffer starts with text so that the empty string expected afterwards shows it was really
  // written.
  char buffer[64] = "x";
  EXPECT_EQ(ManSelectDebugSetup(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // Nothing pending means both handlers ran. Without this check, a selection that returned 0
  // without opening its dialog would pass too.
  EXPECT_EQ(answers.pending(), 0u);
}

}  // namespace
}  // namespace setup_wizard
