// The analysis set-up views offscreen, opened by their commands on the
// scripted emulator and answered by their template ids: the controls the
// chip offers, Set as the default button, Close in place of OK and
// Cancel, and the close question after an unset edit.
// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/emulator/tests/env_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QApplication>
#include <QPushButton>
#include <QSizeGrip>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis_setup/event-hit/event_hit_dialog.h"
#include "debugger/windows/analysis_setup/events/event_page.h"
#include "debugger/windows/analysis_setup/performance/performance_page.h"
#include "debugger/windows/analysis_setup/sequencer/adapter_page.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/qt/analysis_views.h"
#include "debugger/windows/dialogs/qt/views.h"

namespace {

using P = CAnlEvtPage;

// The pictures of a page: each control is the image it names, and it
// draws something (its ink is not the page's blank).
struct Picture {
  // Pairs a control id with the image resource id expected on it; several controls may name the
  // same image.
  int control, image;
};
// Checks three things for each pair: the image id the widget carries, a width above zero, and that
// rendering it leaves dark pixels. A control that isn't found ends the check, because the later
// steps use its pointer.
void expect_pictures(const ui::ModalUnderTest& d, std::initializer_list<Picture> pictures) {
  for (const Picture& p : pictures) {
    QWidget* c = ui::qt::find_control(static_cast<QWidget*>(d.widget), p.control);
    ASSERT_NE(c, nullptr) << p.control;
    // A widget without the property yields 0 here, which fails against the expected image id.
    EXPECT_EQ(c->property("picture").toInt(), p.image) << p.control;
    EXPECT_GT(c->width(), 0) << p.control;
    QImage shot(c->size(), QImage::Format_ARGB32);
    // A new QImage has undefined content, so it is filled white first; any dark pixel found later
    // was then drawn by the control.
    shot.fill(Qt::white);
    c->render(&shot);
    bool ink = false;
    // Both loops stop at the first pixel with a grey value below 128. Pale background shades do
    // not count as ink.
    for (int y = 0; y < shot.height() && !ink; ++y)
      for (int x = 0; x < shot.width() && !ink; ++x) ink = qGray(shot.pixel(x, y)) < 128;
    EXPECT_TRUE(ink) << "picture " << p.control << " draws nothing";
  }
}

// The base for tests that show real Qt widgets. It registers the views but opens no session, since
// each test needs another model or chip. A test queues its callback by template id, runs the
// command that opens the window, and does its checks inside the callback while the window is up.
class AnalysisViews : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    // The views have to be registered before a command asks for a dialog, so this comes ahead of
    // any session.
    DebRegisterDialogViews();
    DebRegisterAnalysisSetupViews();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // Opens model 0 with the given chip number in the script. The chip is what differs between the
  // tests using it, and it decides which controls a sheet offers.
  void open_family_one(int chip) {
    ASSERT_EQ(start_scripted(0, "",
                             "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n"
                             "WvdiEnvGetChip " +
                                 std::to_string(chip) + "\n"),
              0)
        << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The same model, boot files and event counts as the adapter page tests use, but without their
  // call log, as the tests here look at widgets.
  void open_336() {
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    for (const char* chip : {"0000", "4300"})
      std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
    ASSERT_EQ(start_scripted(336, "",
                             "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 4\n"
                             "Wvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\n",
                             0, "Mcu Name=KQ5F782\r\n"),
              0)
        << box_texts();
    take_log();
    err_clear();
  }
  // The answer hands over the window as an untyped pointer; with the Qt views registered it is a
  // QWidget.
  static QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }
  static QWidget* control(const ui::ModalUnderTest& d, int id) { return ui::qt::find_control(widget(d), id); }
  // Finds a push button by its object name, which is "c" and the id, so id 1 is looked up as "c1".
  // The result is null if the window has no such button.
  static QPushButton* button(const ui::ModalUnderTest& d, int id) {
    return widget(d)->findChild<QPushButton*>(QStringLiteral("c%1").arg(id));
  }
};

TEST_F(AnalysisViews, TheEventSheetShowsWhatTheChipOffersAndAsksBeforeClosingAnUnsetEdit) {
  open_family_one(34);
  ui::TestAnswers answers;
  // The callback is queued before the command, because the command returns only after the window
  // has closed. The value returned from it is the button that ends the window.
  answers.modal(kTemplateEventPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    EXPECT_TRUE(control(d, P::kAddress)->isVisibleTo(w));
    EXPECT_TRUE(control(d, P::kProbe)->isVisibleTo(w));
    EXPECT_FALSE(control(d, P::kLength)->isVisibleTo(w)) << "chip 34 has no data length";
    EXPECT_FALSE(control(d, P::kPass)->isVisibleTo(w));
    auto* access = qobject_cast<QComboBox*>(control(d, P::kAccess));
    // A null check stands in for ASSERT in callbacks like this one: ASSERT returns nothing, which
    // does not compile in a function that returns a result.
    EXPECT_EQ(access ? access->count() : 0, 6);
    EXPECT_FALSE(control(d, P::kDeleteAll)->isEnabled()) << "no event yet";
    // Passes both when the sheet has no OK button at all and when it has one that is hidden.
    EXPECT_FALSE(button(d, ui::kSheetOkId) && button(d, ui::kSheetOkId)->isVisible()) << "OK is hidden";
    // Typing an address does two jobs: it makes Set the default button, and it leaves an edit that
    // was not set, which brings up the question when the sheet is cancelled.
    ui::qt::set_control_text(w, P::kAddress, "H'F000");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, P::kSet))->isDefault());
    return ui::kCancel;
  });
  // The answer to the close question is queued in advance too, since the box appears while the
  // command is still running.
  host_.answers = {ide::kAnswerNo};
  EXPECT_EQ(DebCmdOpenEventSheet(nullptr), 0);
  // Nothing pending means the callback really ran. Without this check a sheet that never opened
  // would skip all the expectations inside it.
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 1u) << "the close question\n" << box_texts();
}

TEST_F(AnalysisViews, TheEventSheetOfAChipWithoutEventsHasOnlyTheNumberAndTheList) {
  open_family_one(7);
  ui::TestAnswers answers;
  answers.modal(kTemplateEventPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    // Both loops test visibility relative to the sheet. No text is typed here, so cancelling
    // raises no question and no answer is queued.
    for (int id : {P::kAddress, P::kMask, P::kData, P::kAccess, P::kLength, P::kProbe})
      EXPECT_FALSE(control(d, id)->isVisibleTo(w)) << id;
    for (int id : {P::kNumber, P::kList, P::kSet, P::kDelete}) EXPECT_TRUE(control(d, id)->isVisibleTo(w)) << id;
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdOpenEventSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(AnalysisViews, TheSequenceDetailEnablesThePassCountAndTheDataByTheChoices) {
  open_family_one(64);
  using S = CAnlSeqDetailDlg;
  S d;
  // A data event is needed for this test, as a code event would leave the access and data controls
  // off. The dialog starts on RESTART without a comparison, so the pass count and the data both
  // begin disabled.
  d.data_event = 1;
  d.address.address().address = 0xF000;
  ui::TestAnswers answers;
  answers.modal(kTemplateSeqDetail, [](const ui::ModalUnderTest& m) {
    EXPECT_FALSE(control(m, S::kPass)->isEnabled()) << "RESTART has no pass count";
    EXPECT_FALSE(control(m, S::kIds.data)->isEnabled());
    qobject_cast<QAbstractButton*>(control(m, S::kIds.equal))->click();
    EXPECT_TRUE(control(m, S::kIds.data)->isEnabled());
    auto* level = qobject_cast<QComboBox*>(control(m, S::kLevel));
    EXPECT_EQ(level ? level->count() : 0, 4);
    if (level) {
      // Qt sends activated only when a user picks an item, not on setCurrentIndex, so the signal
      // is emitted by hand for the dialog to notice the new level.
      level->setCurrentIndex(3);
      emit level->activated(3);
    }
    EXPECT_TRUE(control(m, S::kPass)->isEnabled());
    // Both access boxes start ticked. Clicking write unticks it; clicking read is then undone,
    // because an event must watch at least one kind of access. This gives read 1 and write 0 at
    // the end.
    auto* write = qobject_cast<QAbstractButton*>(control(m, S::kIds.write));
    write->click();
    qobject_cast<QAbstractButton*>(control(m, S::kIds.read))->click();
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(control(m, S::kIds.read))->isChecked()) << "the last box stays";
    return ui::kOk;
  });
  // The name selects the registered view, and the test's own object is the model behind it. After
  // OK the choices made in the widgets can therefore be read from d.
  ide::DialogRequest r;
  r.name = S::kName;
  EXPECT_EQ(DebShowDialog(r, d), ide::kAnswerOk);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(d.level, 3);
  EXPECT_EQ(d.compare, S::kCompareEqual);
  EXPECT_EQ(d.read, 1);
  EXPECT_EQ(d.write, 0);
}

TEST_F(AnalysisViews, TheProbeSequencerPageWithTheFpgaFeatureOffersTheEndAction) {
  // Besides the model number, two things differ from the other openings: the mode line in the
  // script, which puts the emulator in multi-trace mode, and the last argument of 1.
  ASSERT_EQ(start_scripted(328, "",
                           "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n"
                           "Wvdi16EvtReadMode 0 0=1\n",
                           1),
            0)
      << box_texts();
  take_log();
  err_clear();
  using Q = CAnlSeqKIVEP2Page;
  ui::TestAnswers answers;
  answers.modal(kTemplateProbeSeqPage, [](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    // The end action list and its reminder take the place of the plain end box, so the two are
    // checked for opposite visibility.
    EXPECT_TRUE(control(d, Q::kEndAction)->isVisibleTo(w));
    EXPECT_TRUE(control(d, Q::kReminder)->isVisibleTo(w));
    EXPECT_FALSE(control(d, Q::kEndBox)->isVisibleTo(w));
    auto* end = qobject_cast<QComboBox*>(control(d, Q::kEndAction));
    EXPECT_EQ(end ? end->count() : 0, 3) << "break, multi-trace end and trace end in the multi-trace mode";
    auto* list = qobject_cast<QTreeWidget*>(control(d, Q::kList));
    EXPECT_EQ(list ? list->columnCount() : 0, 7) << "with the function column";
    EXPECT_FALSE(control(d, Q::kDelete)->isEnabled());
    // On this page LEVEL1 is at index 1 of the address table, unlike the adapter page, where it is
    // at index 0.
    ui::qt::set_control_text(w, Q::kAddress[1], "H'F000");
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(d, Q::kSet))->isDefault());
    // The second and third pairs name the same image on different controls.
    expect_pictures(d, {{4001, 2413}, {4006, 2414}, {4011, 2414}, {4016, 2412}, {4022, 2420}});
    return ui::kCancel;
  });
  // No gives the unset edit up, so the sheet closes without sending the sequence.
  host_.answers = {ide::kAnswerNo};
  EXPECT_EQ(DebCmdSequence(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(host_.boxes.size(), 1u) << "LEVEL1 was typed: the close question\n" << box_texts();
}

TEST_F(AnalysisViews, TheModel336PerformanceSheetHasTwoCodeAreasWithoutDetails) {
  open_336();
  using F = CAnlPfmKIVEP2Page;
  ui::TestAnswers answers;
  // On model 336 the event sheet command brings up the performance page, so the answer is queued
  // under that template.
  answers.modal(kTemplatePerformancePage, [](const ui::ModalUnderTest& d) {
    auto* areas = qobject_cast<QComboBox*>(control(d, F::kArea));
    EXPECT_EQ(areas ? areas->count() : 0, 2);
    auto* kind = qobject_cast<QComboBox*>(control(d, F::kStartKind));
    // With code as the only kind, neither end of an area has further conditions to enter, which is
    // why both detail buttons are off.
    EXPECT_EQ(kind ? kind->count() : 0, 1) << "code only";
    EXPECT_FALSE(control(d, F::kStartDetail)->isEnabled());
    EXPECT_FALSE(control(d, F::kEndDetail)->isEnabled());
    EXPECT_FALSE(control(d, F::kEventList)->isVisibleTo(widget(d)));
    expect_pictures(d, {{4161, 2414}});
    // The separator is a plain line frame and carries no image, so it is checked apart from the
    // pictures.
    auto* separator = qobject_cast<QFrame*>(control(d, 4166));
    EXPECT_TRUE(separator && separator->frameShape() == QFrame::HLine);
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdOpenEventSheet(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

TEST_F(AnalysisViews, TheAdapterSequencerPageAndItsDetailKeepOneBusMasterTicked) {
  open_336();
  using A = CAnlSeqEQ7098Page;
  using L = CAnlSeqLevelDetailDlg;
  ui::TestAnswers answers;
  // The answers object is captured by reference because the callback queues a second one from
  // inside, for the detail window opened on top of the page.
  answers.modal(kTemplateAdapterSeqPage, [&answers](const ui::ModalUnderTest& d) {
    QWidget* w = widget(d);
    auto* end = qobject_cast<QComboBox*>(control(d, A::kEndAction));
    EXPECT_EQ(end ? end->count() : 0, 2);
    auto* kind = qobject_cast<QComboBox*>(control(d, A::kKind[1]));
    if (kind) {
      // LEVEL2 becomes a data event, and the signal is sent by hand as the page hears only that.
      // The detail window opened later takes its kind from this choice.
      kind->setCurrentIndex(1);
      emit kind->activated(1);
    }
    ui::qt::set_control_text(w, A::kAddress[0], "H'F000");
    ui::qt::set_control_text(w, A::kAddress[1], "H'F010");
    // This has to be queued before the Detail button is pressed, since the press returns only
    // after the inner window has been answered.
    answers.modal(kTemplateSeqLevelDetail, [](const ui::ModalUnderTest& dd) {
      EXPECT_TRUE(control(dd, L::kIds.read)->isEnabled()) << "LEVEL2 is a data event";
      EXPECT_FALSE(control(dd, L::kIds.size)->isEnabled()) << "the size is ignored";
      auto* cpu = qobject_cast<QAbstractButton*>(control(dd, L::kCpu));
      // CPU is the one bus master ticked at the start, so the click that would clear it is undone.
      // An event with no bus master could never be hit.
      cpu->click();
      EXPECT_TRUE(cpu->isChecked()) << "the only bus master stays ticked";
      // The size was ignored at the start; unticking that box is what makes the size list
      // available.
      qobject_cast<QAbstractButton*>(control(dd, L::kIgnoreSize))->click();
      EXPECT_TRUE(control(dd, L::kIds.size)->isEnabled());
      return ui::kOk;
    });
    // Both presses give false and the page stays up, so its list can still be examined afterwards.
    EXPECT_FALSE(d.press(A::kDetail[1]));
    EXPECT_FALSE(d.press(A::kSet));
    auto* list = qobject_cast<QTreeWidget*>(control(d, A::kList));
    EXPECT_EQ(list ? list->columnCount() : 0, 7);
    expect_pictures(d, {{4503, 2413}, {4508, 2414}, {4509, 2412}, {4518, 2414}, {4519, 2412}, {4528, 2412}});
    return ui::kCancel;
  });
  EXPECT_EQ(DebCmdSequence(nullptr), 0);
  EXPECT_EQ(answers.pending(), 0u);
}

// The event hit window on model 328 (the stand-in emulator), with rows of
// every detail text, made larger and smaller.
TEST_F(AnalysisViews, TheEventHitWindowLaysOutItsListAndCloseWhenResized) {
  // The window's view has to be known before the session starts, because the session makes its
  // dialogs then.
  DebRegisterEventHitWindow();
  ide_->mcu_type = "KQ51339";
  ASSERT_TRUE(start_stand_in("e2"));
  ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
  err_clear();
  // Every field not named here is zero from the braces. The full mask makes the whole address
  // count.
  auto event = [](uint32_t address) {
    seqevt_record r{};
    r.state = 1, r.part = 1, r.pass_count = 1, r.address.address = address, r.addr_mask = 0xFFFFFFFF;
    return r;
  };
  // Two levels, one event outside the sequence and one trigger give the four rows expected in the
  // list, one for each form of the function text.
  seqevt_record levels[2] = {event(0xF000), event(0xF010)};
  ASSERT_EQ(seqlvl_set(2, levels, nullptr), 0) << err_number_at(0);
  const seqevt_record spare = event(0xF100);
  ASSERT_EQ(seqevt_set(&spare), 0);
  trtrg_record t{};
  t.part = 2, t.trig_valid = 1, t.address.address = 0xFF9000;
  ASSERT_EQ(trtrg_set(&t), 0) << err_number_at(0);
  EXPECT_EQ(DebCmdEventHitInfo(nullptr), 0);
  QWidget* window = nullptr;
  // The window is not modal, so no callback receives it and it has to be found among the top-level
  // widgets. The visibility check passes over hidden windows of the same name.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("dialog%1").arg(kTemplateEventHit) && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  auto* list = qobject_cast<QTreeWidget*>(ui::qt::find_control(window, CEvtHitInfoDlg::kList));
  QWidget* close = ui::qt::find_control(window, CEvtHitInfoDlg::kClose);
  ASSERT_TRUE(list && close);
  ASSERT_EQ(list->topLevelItemCount(), 4);
  // The size and positions as made are the reference for both resizes: the first is compared by
  // difference, the second must arrive back at exactly these values.
  const QSize made = window->size();
  const QRect list_at = list->geometry(), close_at = close->geometry();
  EXPECT_NE(window->findChild<QSizeGrip*>("size_grip"), nullptr) << "a corner to drag without a window manager";

  window->resize(700, 450);
  // Resize and layout events may still be queued after the call; they are delivered here so that
  // the geometry read below is final.
  QApplication::processEvents();
  ASSERT_EQ(window->size(), QSize(700, 450));
  // Were the window made 500 by 300, this would be 200 and 150. The list takes that as extra width
  // and height with its top left corner fixed, while Close moves by it and keeps its size.
  const QPoint grown(700 - made.width(), 450 - made.height());
  EXPECT_EQ(list->geometry(), list_at.adjusted(0, 0, grown.x(), grown.y())) << "the list fills the window";
  EXPECT_EQ(close->geometry(), close_at.translated(grown)) << "Close keeps its size in the corner";
  // No function text is cut: its column is as wide as the widest.
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    const QString text = list->topLevelItem(r)->text(CEvtHitInfoDlg::kFunction);
    // The text is measured in the list's own font, so the check follows whatever font the machine
    // running it uses.
    EXPECT_LE(list->fontMetrics().horizontalAdvance(text), list->columnWidth(CEvtHitInfoDlg::kFunction))
        << text.toStdString();
  }
  EXPECT_TRUE(window->grab().save(QStringLiteral(M513_SCREENSHOT_DIR "/debug_event_hit_resized.png")));

  // Never smaller than the window was made; at that size every control
  // is back where the template put it.
  window->resize(50, 50);
  QApplication::processEvents();
  EXPECT_EQ(window->size(), made);
  EXPECT_EQ(list->geometry(), list_at);
  EXPECT_EQ(close->geometry(), close_at);
  // The window outlives the command that opened it, so it is hidden before TearDown ends the
  // session.
  DebDialogSet().HideAll();
}

}  // namespace
