// The trace set-up sheet's views offscreen, opened by the trace menu's
// commands on the scripted emulator and answered by the sheet's id: the
// controls each family offers, by control, and the detail dialogs'
// enabling as a person clicks them.
// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/emulator/tests/env_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/trace_sheet_commands.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/qt/analysis_views.h"
#include "debugger/windows/analysis_setup/trace/trace_sheet.h"
#include "debugger/windows/dialogs/qt/views.h"

namespace {

using T = CAnlTrcKIVETrgPage;

// Each test follows one path: open() starts a scripted session, a lambda is queued under a
// template id, and the command or DebShowDialog then raises the dialog and runs that lambda
// against its widget. The value the lambda returns is the button that closes the dialog. The
// checks inside run only if the dialog really appears, so the tests of the commands end by
// expecting no pending answers.
class TraceViews : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    DebRegisterDialogViews();
    DebRegisterAnalysisSetupViews();
  }
  void TearDown() override {
    // A test whose start failed has no session to end, hence the check. The session goes before
    // the base fixture takes its own state down.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // Starts the session with an emulator whose replies decide which pages the sheet offers. It
  // returns void because ASSERT_EQ may only be used in such a function.
  void open(int32_t model, int32_t fpga, int mode) {
    std::string keys;
    // This model is started with a named MCU and boot ROM files, which must be on disk before the
    // start. The loop writes KQ5F782_0000_E.mhx and KQ5F782_4300_E.mhx, each holding one S0 header
    // record.
    if (model == 336) {
      ide_->mcu_type = "KQ5F782";
      std::filesystem::create_directories(root_ + "lib/BootROM");
      for (const char* chip : {"0000", "4300"})
        std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
      keys = "Mcu Name=KQ5F782\r\n";
    }
    // The mode is appended to the last scripted reply, so mode 1 ends the script with
    // "Wvdi16EvtReadMode 0 0=1". A failed start prints the texts of the message boxes.
    ASSERT_EQ(start_scripted(model, "",
                             "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n"
                             "Wvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtReadDataEvent 3\nWvdi16EvtReadMode 0 0=" +
                                 std::to_string(mode) + "\n",
                             fpga, keys),
              0)
        << box_texts();
    // Drops the calls, errors and boxes that the start itself left, so a test sees only what its
    // own command causes.
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  // isVisibleTo asks whether the control would show if the sheet did, which works offscreen. A
  // control on a tab that isn't current counts as hidden, so tests select its tab first. An id
  // that isn't found also gives false.
  static bool shown(const ui::ModalUnderTest& d, int id) {
    QWidget* c = control(d, id);
    return c && c->isVisibleTo(widget(d));
  }
  // Gives -1 for a missing control or one that isn't a combo box, which keeps it apart from an
  // empty list's 0.
  static int entries(const ui::ModalUnderTest& d, int id) {
    auto* c = qobject_cast<QComboBox*>(control(d, id));
    return c ? c->count() : -1;
  }
  // The id must belong to a button, as the cast isn't checked. QAbstractButton::click does nothing
  // on a disabled button, just as for a person.
  static void click(const ui::ModalUnderTest& d, int id) { qobject_cast<QAbstractButton*>(control(d, id))->click(); }
  static bool checked(const ui::ModalUnderTest& d, int id) {
    return qobject_cast<QAbstractButton*>(control(d, id))->isChecked();
  }
};

TEST_F(TraceViews, TheProbeTriggerPageWithTheFpgaBitOffersEveryKindAndSetsFromTheAddress) {
  open(328, 1, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_EQ(entries(d, T::kKind), 4);
    EXPECT_EQ(entries(d, T::kAction), 3) << "resume, pause and end";
    EXPECT_TRUE(shown(d, T::kTriggers));
    EXPECT_FALSE(shown(d, T::kWatches));
    EXPECT_FALSE(shown(d, T::kHitLabel));
    EXPECT_FALSE(control(d, T::kDeleteAll)->isEnabled()) << "nothing listed";
    ui::qt::set_control_text(w, T::kAddress, "H'F000");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, T::kSet))->isDefault());
    click(d, T::kSet);
    auto* list = qobject_cast<QTreeWidget*>(control(d, T::kTriggers));
    // A missing list yields 0 and fails the expectation instead of crashing the test.
    EXPECT_EQ(list ? list->topLevelItemCount() : 0, 1);
    EXPECT_EQ(list ? list->columnCount() : 0, 5) << "with the action column";
    EXPECT_TRUE(control(d, T::kDeleteAll)->isEnabled());
    // The single trace's delay page, the last, with its picture.
    auto* tabs = w->findChild<QTabWidget*>();
    // Tab indices start at 0, so the last page is count minus one. It has to be current before its
    // picture can count as visible.
    EXPECT_TRUE(tabs && ui::qt::select_control(w, ui::kSheetTabId, tabs->count() - 1));
    QWidget* picture = control(d, 4418);
    EXPECT_TRUE(picture && picture->property("picture").toInt() == 2432 && picture->isVisibleTo(w));
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdTraceTrigger(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(TraceViews, TheProbeTriggerPageWithoutTheFpgaBitHasNoActionAndNoSequence) {
  open(320, 0, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(entries(d, T::kKind), 2);
    EXPECT_FALSE(shown(d, T::kAction));
    EXPECT_FALSE(shown(d, T::kSequence));
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdTraceTrigger(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(TraceViews, TheAdapterTriggerPageStartsOrStopsTheTraceAndSwitchesItsLists) {
  using E = CAnlTrcEQ7098TrgPage;
  open(336, 0, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(entries(d, E::kAction), 2);
    EXPECT_FALSE(shown(d, E::kSequence));
    EXPECT_FALSE(shown(d, E::kHitLabel));
    EXPECT_TRUE(shown(d, E::kCodeList));
    auto* kind = qobject_cast<QComboBox*>(control(d, E::kKind));
    kind->setCurrentIndex(1);
    // setCurrentIndex alone doesn't emit activated, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    emit kind->activated(1);
    EXPECT_TRUE(shown(d, E::kDataList));
    EXPECT_FALSE(shown(d, E::kCodeList));
    auto* remain = qobject_cast<QLabel*>(control(d, E::kRemain));
    // The script gives 4 as the data event maximum and 8 for code, so "4" shows that the label
    // follows the list now on view.
    EXPECT_EQ(remain ? remain->text().toStdString() : "", "4");
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdTraceTrigger(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(TraceViews, TheProbeFilterEnablesTheAreasOnlyForTheSetAreasAndKeepsReadOrWrite) {
  using F = CAnlTrcNCFltPage;
  open(328, 0, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(checked(d, F::kModeAll));
    EXPECT_FALSE(control(d, F::kAddress)->isEnabled());
    click(d, F::kModeSet);
    EXPECT_TRUE(control(d, F::kAddress)->isEnabled());
    EXPECT_FALSE(control(d, F::kDelete)->isEnabled()) << "no row chosen";
    click(d, F::kWrite);
    // The click on Write leaves Read as the only one chosen, so this click must not clear it.
    click(d, F::kRead);
    EXPECT_TRUE(checked(d, F::kRead)) << "the last of the two stays";
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, F::kSet))->isDefault());
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdTraceFilter(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(TraceViews, TheSettingPagesShowTheGroupsOfTheirModel) {
  using N = CAnlTrcNCSetPage;
  open(336, 0, 0);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    for (int id : {N::kOn, N::kBreak, N::kStop, N::kAcquire}) EXPECT_TRUE(shown(d, id)) << id;
    // Breaking and stopping exclude each other: choosing the break disables the stop, and choosing
    // no break gives it back.
    click(d, N::kBreak);
    EXPECT_FALSE(control(d, N::kStop)->isEnabled());
    click(d, N::kNoBreak);
    EXPECT_TRUE(control(d, N::kStop)->isEnabled());
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdTrace35444(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(TraceViews, TheMultiTraceDelayPageShowsTheRangesOfTheBlockSize) {
  using M = CAnlTrcKIVEMltDlyPage;
  // The only test here that scripts mode 1, together with the FPGA bit.
  open(328, 1, 1);
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcNCSetPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(ui::qt::select_control(w, ui::kSheetTabId, 2));
    EXPECT_EQ(entries(d, M::kBlockSize), 4);
    EXPECT_TRUE(ui::qt::select_control(w, M::kBlockSize, 3));
    auto* range = qobject_cast<QLabel*>(control(d, M::kBlockRange));
    // The text is compared with its padding. The fourth entry, index 3, gives the range 0 to 63,
    // which is 64 values.
    EXPECT_EQ(range ? range->text().toStdString() : "", "<   0 -    63>");
    // The buffer in blocks and the two delays have their pictures.
    for (const auto& [id, image] : {std::pair{4273, 2433}, std::pair{4271, 2436}, std::pair{4272, 2437}}) {
      QWidget* picture = control(d, id);
      EXPECT_NE(picture, nullptr) << id;
      // EXPECT_NE doesn't end the test, so a missing picture is skipped here and the remaining
      // ones are still checked.
      if (!picture) continue;
      EXPECT_EQ(picture->property("picture").toInt(), image) << id;
      EXPECT_TRUE(picture->isVisibleTo(w)) << id;
    }
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdMultiTraceSettings(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  // Clears the pending size so that it can't carry over into a later test.
  trc_size_pending_set(0);
}

TEST_F(TraceViews, TheTriggerDetailOfACodeTriggerHasOnlyItsAddressAndTheTraceAction) {
  using D = CTrcTrgDetailDlg;
  open(320, 0, 0);
  // The dialog object is shown directly, without a trace command, and its untouched defaults
  // describe a code trigger.
  D d;
  ui::TestAnswers answers;
  answers.modal(kTemplateTrcTrgDetail, [](const ui::ModalUnderTest& m) {
    EXPECT_TRUE(control(m, D::kIds.address)->isEnabled());
    EXPECT_TRUE(shown(m, D::kStop));
    EXPECT_FALSE(shown(m, D::kAction));
    for (int id : {D::kIds.mask, D::kIds.size, D::kIds.read, D::kIds.equal, D::kIds.data})
      EXPECT_FALSE(control(m, id)->isEnabled()) << id;
    click(m, D::kStop);
    return ui::kOk;
  });
  ide::DialogRequest r;
  r.name = D::kName;
  EXPECT_EQ(DebShowDialog(r, d), ide::kAnswerOk);
  // OK carries the clicked box back into the object.
  EXPECT_EQ(d.trace_stop, 1);
}

TEST_F(TraceViews, TheAdapterTriggerDetailFreesTheSizeWhenItIsNotIgnored) {
  using A = CAnlTrgDetailDlg;
  open(336, 0, 0);
  A d;
  // Starts from a data event with its size ignored, so the size field is disabled until the click
  // below clears that box.
  d.data_event = 1;
  d.ignore_size = 1;
  ui::TestAnswers answers;
  answers.modal(kTemplateTrgDetail, [](const ui::ModalUnderTest& m) {
    EXPECT_FALSE(control(m, A::kIds.size)->isEnabled());
    click(m, A::kIgnoreSize);
    EXPECT_TRUE(control(m, A::kIds.size)->isEnabled());
    click(m, A::kCpu);
    EXPECT_TRUE(checked(m, A::kCpu)) << "one of CPU and DMA stays";
    click(m, A::kIds.not_equal);
    EXPECT_TRUE(control(m, A::kIds.data)->isEnabled());
    return ui::kOk;
  });
  ide::DialogRequest r;
  r.name = A::kName;
  EXPECT_EQ(DebShowDialog(r, d), ide::kAnswerOk);
  // Both clicks must reach the object through OK: the size is no longer ignored, and the
  // comparison is now "not equal".
  EXPECT_EQ(d.ignore_size, 0);
  EXPECT_EQ(d.compare, A::kCompareNot);
}

}  // namespace
