// The progress box's dialog by control, offscreen.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "debugger/windows/bases/services/qt/abort_dialog.h"

// Drives the real dialog through the progress box holder, once by way of the core's box maker and
// once with the holder used directly. Clicks are simulated, and the next poll or step must report
// them.
class AbortDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    // Both makers outlive a single test, so they are reset after each one.
    DebSetAbortDialogMaker(nullptr);
    set_progress_box_maker(nullptr);
  }

  void abort_button_ends_the_operation() {
    DebInstallQtProgressBoxes();
    std::unique_ptr<ProgressBox> box = make_progress_box(1);
    auto* holder = dynamic_cast<CDebProgressBox*>(box.get());
    QVERIFY(holder && holder->has_dialog());
    auto* dialog = static_cast<QtAbortDialog*>(holder->dialog());
    QVERIFY(!dialog->isVisible());  // made hidden, shown at the first report
    box->set_range(10);
    box->set_position(4);
    box->set_text("Loading", 1);
    QCOMPARE(box->poll(1), 0);
    QVERIFY(dialog->isVisible());
    // The position set while the dialog was still hidden is kept; the range came first, so 4 lies
    // within it.
    QCOMPARE(dialog->bar()->value(), 4);
    QCOMPARE(dialog->message_label()->text(), QString("Loading"));
    QVERIFY(dialog->button(kAbortFirst)->isVisible());
    QVERIFY(!dialog->button(kAbortSecond)->isVisible());
    // mouseClick delivers the click at once, so press has run and hidden the dialog before the
    // next poll.
    QTest::mouseClick(dialog->button(kAbortFirst), Qt::LeftButton);
    QCOMPARE(box->poll(1), 1);
    QVERIFY(!dialog->isVisible());
  }

  void cancel_of_two_buttons_answers_two() {
    DebSetAbortDialogMaker([](int two) { return std::make_unique<QtAbortDialog>(two); });
    CDebProgressBox box;
    QCOMPARE(box.Open("Search", 1), 0);
    auto* dialog = static_cast<QtAbortDialog*>(box.dialog());
    QCOMPARE(box.Step(0, 0), 0);
    QVERIFY(dialog->button(kAbortSecond)->isVisible());
    QVERIFY(!dialog->button(kAbortSecond)->isEnabled());
    // Id 0 matches neither abort button, so button falls through to Cancel.
    QTest::mouseClick(dialog->button(0), Qt::LeftButton);
    QCOMPARE(box.Step(1, 0), 2);
  }
};

QTEST_MAIN(AbortDialogTest)
#include "abort_dialog_test.moc"
