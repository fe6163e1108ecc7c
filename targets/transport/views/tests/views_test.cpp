// The pseudo-device's dialogs by control, offscreen: each asked through
// the views' provider, answered by the test hook, driven by keys and
// clicks, and its model read back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "common/ui/model/answers.h"
#include "common/ui/qt/dialog.h"
#include "targets/transport/views/provider.h"
#include "targets/transport/views/templates.h"
#include "targets/transport/views/tests/drive.h"

using namespace trans;
using namespace trans::views;

using namespace trans::views::drive;

class PseudoViewsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ui::TestAnswers> answers_;
  std::vector<std::string> failures_;
  PseudoViews views_;

  // A dialog answered by steps that drive it, then the button returned.
  void answer(int template_id, std::function<int(ui::qt::Dialog*, const ui::ModalUnderTest&)> steps) {
    answers_->modal(template_id, [steps](const ui::ModalUnderTest& d) { return steps(dialog_of(d), d); });
  }

 private slots:
  void init() {
    answers_ = std::make_unique<ui::TestAnswers>();
    answers_->on_unanswered = [this](const std::string& what) { failures_.push_back(what); };
  }
  void cleanup() {
    const size_t pending = answers_->pending();
    answers_.reset();
    QVERIFY2(failures_.empty(), failures_.empty() ? "" : failures_.front().c_str());
    QCOMPARE(pending, size_t{0});
  }

  void statusDialogRefusesAnAddressAndYieldsItsControls() {
    StatusDialog model;
    QString initial;
    bool refusal_closed = true;
    bool focus_on_address = false;
    answer(kStatusTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest& d) {
      auto* address = dlg->get<QLineEdit>(kStatusAddress);
      initial = address->text();
      down(dlg->control(kStopKindList), 1);
      type(address, "xyz");
      refusal_closed = d.press(ui::kOk);
      focus_on_address = dlg->focusWidget() == address;
      type(address, " H'123456 ");
      click(dlg->control(kFlagBox + 0));          // A, bit 0
      click(dlg->control(kFlagBox + 8 * 3 + 7));  // D, bit 7
      click(dlg->control(kFlagBox + 8 * 1 + 4));  // B, bit 4, on and off again
      click(dlg->control(kFlagBox + 8 * 1 + 4));
      click(dlg->control(kFlagBox + 8 * 2 + 6));  // C, bit 6
      down(dlg->control(kChoice1List), 2);
      down(dlg->control(kChoice2List), 20);  // stops at the last
      type(dlg->control(kNumber1), "7");
      type(dlg->control(kNumber2), "255");
      return int(ui::kOk);
    });
    QVERIFY(views_.status(model, kAccepted));
    QCOMPARE(initial, QStringLiteral("00000000"));
    QVERIFY(!refusal_closed);
    QVERIFY(focus_on_address);
    QCOMPARE(model.stop_kind, 1);
    QCOMPARE(model.address_value, 0x123456u);
    QCOMPARE(int(model.flags[0]), 0x01);
    QCOMPARE(int(model.flags[1]), 0x00);
    QCOMPARE(int(model.flags[2]), 0x40);
    QCOMPARE(int(model.flags[3]), 0x80);
    QCOMPARE(model.choice1, 2);
    QCOMPARE(model.choice2, StatusDialog::kChoice2Count - 1);
    QCOMPARE(model.number1, 7);
    QCOMPARE(model.number2, 255);
  }

  void statusDialogShowsTheModelItOpensWith() {
    StatusDialog model;
    model.stop_kind = 1;
    model.flags[2] = 0x81;
    model.choice1 = StatusDialog::kChoice1Count - 1;
    model.number2 = 9;
    answer(kStatusTemplate, [](ui::qt::Dialog*, const ui::ModalUnderTest&) { return int(ui::kOk); });
    QVERIFY(views_.status(model, kAccepted));
    QCOMPARE(model.stop_kind, 1);
    QCOMPARE(int(model.flags[2]), 0x81);
    QCOMPARE(model.choice1, StatusDialog::kChoice1Count - 1);
    QCOMPARE(model.number2, 9);
  }

  void everyDialogCancelledAnswersFalse() {
    StatusDialog s;
    TwoValueDialog t;
    TraceStatusDialog ts;
    TraceFrameDialog f;
    ListCountDialog c;
    ListEntryDialog e;
    const std::pair<int, std::function<bool()>> cases[] = {
        {kStatusTemplate, [&] { return views_.status(s, kAccepted); }},
        {kTwoValueTemplate, [&] { return views_.two_values(t, kAccepted); }},
        {kTraceStatusTemplate, [&] { return views_.trace_status(ts, kAccepted); }},
        {kTraceFrameTemplate, [&] { return views_.trace_frame(f, kAccepted); }},
        {kListCountTemplate, [&] { return views_.list_count(c, kAccepted); }},
        {kListEntryTemplate, [&] { return views_.list_entry(e, kAccepted); }},
    };
    for (const auto& [id, ask] : cases) {
      answers_->modal(id, ui::kCancel);
      QVERIFY2(!ask(), qPrintable(QString::number(id)));
    }
  }

  // A dump's last line: a box titled as the transport, whose OK keeps
  // the dumps and whose Cancel ends them.
  void aDumpLineIsABoxWhoseCancelAnswersFalse() {
    answers_->message(ui::kOk);
    answers_->message(ui::kCancel);
    QVERIFY(views_.dump_box("Send:68 0A "));
    QVERIFY(!views_.dump_box("Recv(2):\n----:00 00 "));
    QCOMPARE(answers_->asked().size(), size_t{2});
    QCOMPARE(answers_->asked()[0].text, std::string("Send:68 0A "));
    QCOMPARE(answers_->asked()[0].title, std::string("Transport"));
  }

  void twoValuesTakeAllThirtyTwoBits() {
    TwoValueDialog model;
    answer(kTwoValueTemplate, [](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
      type(dlg->control(kValue1), "4294967295");
      type(dlg->control(kValue2), "5");
      return int(ui::kOk);
    });
    QVERIFY(views_.two_values(model, kAccepted));
    QCOMPARE(model.value1, 0xFFFFFFFFu);
    QCOMPARE(model.value2, 5u);
  }

  void traceStatusNumberIsUsableOnlyWhileTheSwitchIsOn() {
    struct Case {
      bool on;
      int number;
      bool usable_at_open;
      const char* typed;
      bool on_after;
      int number_after;
    };
    // Clicking the switch turns it over; the number typed counts only
    // when it ends on.
    const Case cases[] = {
        {true, 300, true, "", false, 300},
        {false, 0, false, "65535", true, 65535},
    };
    for (const Case& c : cases) {
      TraceStatusDialog model;
      model.on = c.on;
      model.number = c.number;
      bool usable_at_open = !c.usable_at_open;
      int shown = -1;
      answer(kTraceStatusTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
        auto* number = dlg->get<QSpinBox>(kTraceNumber);
        usable_at_open = number->isEnabled();
        shown = number->value();
        click(dlg->control(kTraceSwitch));
        if (*c.typed) type(number, c.typed);
        return int(ui::kOk);
      });
      QVERIFY(views_.trace_status(model, kAccepted));
      QCOMPARE(usable_at_open, c.usable_at_open);
      QCOMPARE(shown, c.number);
      QCOMPARE(model.on, c.on_after);
      QCOMPARE(model.number, c.number_after);
    }
  }

  void traceFrameShowsItsProgressAndSelectsARefusedAddress() {
    TraceFrameDialog model;
    model.progress = entry_progress_text(2, 3);
    QString progress;
    bool refusal_closed = true;
    QString selected;
    answer(kTraceFrameTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest& d) {
      progress = dlg->get<QLabel>(kProgressLine)->text();
      type(dlg->control(kFrameChoice), "4");
      click(dlg->control(kFrameSwitch2));
      type(dlg->control(kFrameAddress1), "B'11");
      auto* second = dlg->get<QLineEdit>(kFrameAddress2);
      type(second, "G");
      refusal_closed = d.press(ui::kOk);
      if (dlg->focusWidget() == second) selected = second->selectedText();
      type(second, "0x10000");
      type(dlg->control(kFrameList1), "5");
      type(dlg->control(kFrameList2), "255");
      return int(ui::kOk);
    });
    QVERIFY(views_.trace_frame(model, kAccepted));
    QCOMPARE(progress, QStringLiteral("Entry 2 / 1 entries left"));
    QVERIFY(!refusal_closed);
    QCOMPARE(selected, QStringLiteral("G"));
    QCOMPARE(model.choice, 4);
    QVERIFY(!model.switch1);
    QVERIFY(model.switch2);
    QCOMPARE(model.address1_value, 3u);
    QCOMPARE(model.address2_value, 0x10000u);
    QCOMPARE(model.list1, 5);
    QCOMPARE(model.list2, 255);
  }

  void aFieldRefusedBeforeHasTheFocusWhenTheDialogOpens() {
    TraceFrameDialog model;
    model.address1 = "Q'9";
    QString selected;
    answer(kTraceFrameTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
      auto* first = dlg->get<QLineEdit>(kFrameAddress1);
      if (dlg->focusWidget() == first) selected = first->selectedText();
      type(first, "Q'7");
      return int(ui::kOk);
    });
    QVERIFY(views_.trace_frame(model, TraceFrameDialog::kAddress1));
    QCOMPARE(selected, QStringLiteral("Q'9"));
    QCOMPARE(model.address1_value, 7u);
  }

  void listDialogsShowTheCountAndTheOfferedValue() {
    ListCountDialog count;
    answer(kListCountTemplate, [](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
      type(dlg->control(kListCount), "4");
      click(dlg->control(kListSwitch));
      return int(ui::kOk);
    });
    QVERIFY(views_.list_count(count, kAccepted));
    QCOMPARE(count.count, 4);
    QVERIFY(count.on);

    ListEntryDialog entry;
    entry.progress = entry_progress_text(4, 4);
    entry.value = 12;
    QString progress;
    int offered = -1;
    answer(kListEntryTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
      progress = dlg->get<QLabel>(kProgressLine)->text();
      offered = dlg->get<QSpinBox>(kListValue)->value();
      return int(ui::kOk);
    });
    QVERIFY(views_.list_entry(entry, kAccepted));
    QCOMPARE(progress, QStringLiteral("Entry 4 / 0 entries left"));
    QCOMPARE(offered, 12);
    QCOMPARE(entry.value, 12);
  }

  void askedFromAnotherThreadTheDialogRunsOnTheGuiThread() {
    ListEntryDialog entry;
    bool on_gui_thread = false;
    answer(kListEntryTemplate, [&](ui::qt::Dialog* dlg, const ui::ModalUnderTest&) {
      on_gui_thread = QThread::currentThread() == qApp->thread() && dlg->thread() == qApp->thread();
      type(dlg->control(kListValue), "77");
      return int(ui::kOk);
    });
    std::atomic<bool> done{false};
    bool answered = false;
    std::thread asker([&] {
      answered = views_.list_entry(entry, kAccepted);
      done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    asker.join();
    QVERIFY(answered);
    QVERIFY(on_gui_thread);
    QCOMPARE(entry.value, 77);
  }

  // A GUI thread blocked (waiting for the transport that the asking
  // exchange holds) never takes the question up: Cancel, not a hang.
  void aGuiThreadThatDoesNotTakeTheQuestionUpAnswersCancel() {
    ListEntryDialog entry;
    bool answered = true;
    std::thread asker([&] { answered = views_.list_entry(entry, kAccepted); });
    asker.join();
    QVERIFY(!answered);
    // Handed over all the same, it is dropped when the GUI thread gets to
    // it: no dialog shows (none is answered here).
    QCoreApplication::processEvents();
  }
};

QTEST_MAIN(PseudoViewsTest)
#include "views_test.moc"
