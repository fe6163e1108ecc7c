// The emulator feature dialogs' views offscreen, opened by name through
// the module's runner on the scripted emulator and on a simulator and
// answered by their template ids: the controls shown and hidden by the
// choices, Set as the button Enter presses, Cancel refused while a
// question is answered Cancel, Delete in the area list, and the timer's
// window beside the others with its clear button off while a run goes.
// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/emulator/tests/dialog_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/windows/dialogs/qt/views.h"
#include "debugger/windows/emulator/coverage/coverage_dialogs.h"
#include "debugger/windows/emulator/performance/performance_dialogs.h"
#include "debugger/windows/emulator/qt/emulator_views.h"
#include "debugger/windows/emulator/sequencer/latch_dialogs.h"
#include "debugger/windows/emulator/sequencer/sequencer_dialogs.h"
#include "debugger/windows/emulator/timer/time_measure_dialog.h"

namespace {

// An edit's or a static's text.
QString text_of(QWidget* dialog, int id) {
  // A missing control gives the same fallback text as one of another kind, since qobject_cast
  // passes a null pointer through.
  QWidget* c = ui::qt::find_control(dialog, id);
  if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  return QStringLiteral("<none>");
}

// Registers the views before each test and offers helpers that work on an open dialog by control
// id. Dialogs run modally inside show, so a test queues its handler in TestAnswers first, and the
// handler does the checking while the dialog is open. The button it returns then closes the
// dialog.
class EmulatorViews : public emutest::DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    DebRegisterDialogViews();
    DebRegisterEmulatorViews();
    DebRegisterTimeMeasureDialog();
  }
  void TearDown() override {
    DebDialogSet().HideAll();
    DialogFixture::TearDown();
  }
  // Only calls that start with Wvdi16Seq are logged, which is what the checks on sent commands
  // search.
  void open(const std::string& script) { open_scripted("Wvdi16Seq", script); }
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  // Asks about the control relative to its dialog, so the answer does not depend on the dialog
  // itself being on screen.
  static bool visible(const ui::ModalUnderTest& d, int id) { return control(d, id)->isVisibleTo(widget(d)); }
  static QComboBox* combo(const ui::ModalUnderTest& d, int id) { return qobject_cast<QComboBox*>(control(d, id)); }
  static void choose(const ui::ModalUnderTest& d, int id, int index) {
    QComboBox* c = combo(d, id);
    c->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    emit c->activated(index);
  }
  static void click(const ui::ModalUnderTest& d, int id) { qobject_cast<QAbstractButton*>(control(d, id))->click(); }
  static int show(const char* name, std::vector<int32_t> values = {}) {
    ide::DialogRequest r;
    r.name = name;
    r.values = std::move(values);
    return DebShowDialog(r);
  }
};

// In the scripted record the first six numbers are kind, event, timer value, next level, trace and
// pass count, so 0,2,0,6,1,40 is the transition of event 2 to level 6 after 40 passes.
TEST_F(EmulatorViews, TheLevelDialogOpensOnTheChosenTransitionAndSwitchesItsCountField) {
  // Level 3's record of event 2: pass count 40 to level 6.
  open("Wvdi16SeqRead 0 1=1 2=0,2,0,6,1,40,0,0,0\n");
  ui::TestAnswers answers;
  using L = CSeqLevelDlg;
  answers.modal(kTemplateSeqLevel, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(combo(d, L::kLevel)->count(), 8);
    EXPECT_EQ(combo(d, L::kEvent)->currentText(), "2");
    EXPECT_EQ(combo(d, L::kJump)->count(), 9);
    EXPECT_EQ(combo(d, L::kJump)->currentText(), "6");
    EXPECT_EQ(text_of(widget(d), L::kPass), "40");
    EXPECT_FALSE(visible(d, L::kTimeout));
    // Index 8 is TIMER, after events 1 to 8 at 0 to 7. The script has no timer record, so the
    // dialog falls back to a timeout of 1.
    choose(d, L::kEvent, 8);
    EXPECT_EQ(combo(d, L::kEvent)->currentText(), "TIMER");
    EXPECT_TRUE(visible(d, L::kTimeout));
    EXPECT_FALSE(visible(d, L::kPass));
    choose(d, L::kJump, 8);
    return ui::kOk;
  });
  EXPECT_EQ(show(L::kName, {3, 2, 0}), ide::kAnswerOk);
  EXPECT_EQ(answers.pending(), 0u);
  const auto sent = calls_of(take_log(), "Wvdi16SeqSet");
  ASSERT_EQ(sent.size(), 1u);
  // Level 3, then kind 1 for the timer, event 0, timeout 1 and next level 0 for END. The rest of
  // the record is left unchecked.
  EXPECT_EQ(sent[0].rfind("Wvdi16SeqSet(0,3,{1,0,1,0", 0), 0u) << sent[0];
}

// The record 1,0,250,4 is a timer transition of 250 to level 4. The request gives only level 2 and
// event 0, so the registered runner supplies the timer flag.
TEST_F(EmulatorViews, EventZeroOpensTheLevelOnItsTimer) {
  open("Wvdi16SeqRead 0 1=1 2=1,0,250,4,1,1,0,0,0\n");
  ui::TestAnswers answers;
  using L = CSeqLevelDlg;
  answers.modal(kTemplateSeqLevel, [](const ui::ModalUnderTest& d) {
    EXPECT_EQ(combo(d, L::kEvent)->currentText(), "TIMER");
    EXPECT_TRUE(visible(d, L::kTimeout));
    EXPECT_EQ(text_of(widget(d), L::kTimeout), "250");
    return ui::kCancel;
  });
  EXPECT_EQ(show(L::kName, {2, 0}), ide::kAnswerCancel);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(EmulatorViews, TheLatchDialogStaysOpenWhileItsQuestionIsAnsweredCancel) {
  open("Wvdi16SeqReadLatch 0 1=1,2\n");
  ui::TestAnswers answers;
  using D = CSeqLatchDlg;
  answers.modal(kTemplateSeqLatch, [](const ui::ModalUnderTest& d) {
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, D::kSet))->isDefault());
    EXPECT_EQ(combo(d, D::kDestination)->itemText(8), "END");
    // Index 4 is level 5. The change makes closing ask, because both ends of the branch are
    // chosen.
    choose(d, D::kSource, 4);
    EXPECT_FALSE(d.press(ui::kCancel)) << "Cancel to the question keeps it";
    EXPECT_EQ(combo(d, D::kSource)->currentIndex(), 4);
    // This second Cancel meets the answer No, which closes the dialog without setting the branch.
    return ui::kCancel;
  });
  // Taken in order, one for each question; they must be in place before show, which runs the
  // handler.
  host_.answers = {ide::kAnswerCancel, ide::kAnswerNo};
  EXPECT_EQ(show(D::kName), ide::kAnswerCancel);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(calls_of(take_log(), "Wvdi16SeqSetLatch").size(), 0u);
}

TEST_F(EmulatorViews, TheCoverageSetUpSetsByEnterAndDeletesByTheDeleteKey) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0) << box_texts();
  // The simulator measures only mapped memory.
  const map_area data{{0xE000, 0, 0}, 0xEFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&data), 0);
  ui::TestAnswers answers;
  using C = CCovSetDlg;
  answers.modal(kTemplateCovSet, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_FALSE(control(d, C::kDisable)->isEnabled());
    ui::qt::set_control_text(w, C::kStart, "H'E100");
    ui::qt::set_control_text(w, C::kEnd, "H'E1FF");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, C::kSet))->isDefault());
    // Return goes to the dialog, not to the button, so this checks that Set is the default that
    // takes it.
    QTest::keyClick(w, Qt::Key_Return);
    auto* list = qobject_cast<QTreeWidget*>(control(d, C::kList));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(text_of(w, C::kFree), "31");
    // EXPECT does not stop the handler, and ASSERT cannot be used where a value is returned, so
    // the item is touched only if it exists.
    if (list->topLevelItemCount() == 1) {
      list->topLevelItem(0)->setSelected(true);
      // The key must go to the list, because the Delete filter is installed there.
      QTest::keyClick(list, Qt::Key_Delete);
    }
    EXPECT_EQ(list->topLevelItemCount(), 0);
    return ui::kCancel;
  });
  EXPECT_EQ(show(C::kName), ide::kAnswerCancel);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
}

TEST_F(EmulatorViews, AutomaticDisplayRangeTurnsTheRangeFieldsOff) {
  open("");
  ui::TestAnswers answers;
  using P = CPfmDisplayDlg;
  answers.modal(kTemplatePfmDisplay, [](const ui::ModalUnderTest& d) {
    EXPECT_FALSE(control(d, P::kLower)->isEnabled());
    click(d, P::kManual);
    EXPECT_TRUE(control(d, P::kLower)->isEnabled());
    EXPECT_TRUE(control(d, P::kInterval)->isEnabled());
    click(d, P::kAuto);
    EXPECT_FALSE(control(d, P::kInterval)->isEnabled());
    return ui::kOk;
  });
  EXPECT_EQ(show(P::kName), ide::kAnswerOk);
  EXPECT_EQ(answers.pending(), 0u);
}

// Opens the five registered dialogs that the tests above do not. The scripted answer 3 means no
// branch, so the latch view writes its undefined lines and needs no times.
TEST_F(EmulatorViews, EveryOtherDialogOpensByItsName) {
  open("Wvdi16SeqReadLatch 3\n");
  const std::pair<const char*, int> dialogs[] = {
      {CSeqControlDlg::kName, kTemplateSeqControl}, {CSeqDelayDlg::kName, kTemplateSeqDelay},
      {CSeqLatchViewDlg::kName, kTemplateSeqLatchView}, {CCovRatioDlg::kName, kTemplateCovRatio},
      {CPfmControlDlg::kName, kTemplatePfmControl},
  };
  for (const auto& [name, id] : dialogs) {
    SCOPED_TRACE(name);
    ui::TestAnswers answers;
    answers.modal(id, ui::kCancel);
    EXPECT_EQ(show(name), ide::kAnswerCancel);
    EXPECT_EQ(answers.pending(), 0u);
  }
}

TEST_F(EmulatorViews, TheTimerWindowStaysBesideTheOthersWithClearOffWhileARunGoes) {
  open("WvdiEnvReadTimer 0 0=1,0,0,0,0,5000,0,0,2000\n");
  DebDialogSet().Show(CDebDialogSet::kTimeMeasurement, false);
  QWidget* w = nullptr;
  // This window is not modal, so it is found among the visible top-level widgets by an object name
  // made from its template id.
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == QStringLiteral("dialog%1").arg(kTemplateTimeMeasure) && t->isVisible()) w = t;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(text_of(w, CTimeMeasureDlg::kLines[0]).startsWith("From Initialize:"));
  EXPECT_FALSE(ui::qt::find_control(w, CTimeMeasureDlg::kComment)->isVisibleTo(w));
  QWidget* clear = ui::qt::find_control(w, CTimeMeasureDlg::kClear);
  // A refresh for kChangeTime turns the button off, and one for kChangePc turns it back on.
  DebDialogSet().RefreshMembers(kChangeTime);
  EXPECT_FALSE(clear->isEnabled());
  DebGetCore()->window_list().RefreshAll(kChangePc);
  EXPECT_TRUE(clear->isEnabled());
  // Closing hides it; the command makes it again.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(DebDialogSet().open_word(CDebDialogSet::kTimeMeasurement), 0);
}

}  // namespace
