// The loader module's dialogs on Qt, offscreen: their captions in the
// module's language, the module's own bar, the abort question and the
// completion dialog answered by the test hook.
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/testing/widget_audit.h"
#include "targets/montools/wvboot/qt_ui.h"

// Q_OBJECT in a source file is why the generated .moc is included at the end; without it the slots
// would not be found or linked.
class WvBootDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgressDialogHasTheModulesBarAndCaption() {
    QVERIFY(wvboot::host_runs_qt());
    wvboot::QtBootUi ui(true);
    ui.progress_open("Loading the monitor program.\n/x/mon.mhx");
    // This pointer is dead after progress_close, so the last check asks the ui object again.
    monload::ProgressDialog* d = ui.progress();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("モニタのロード"));
    QCOMPARE(d->abort_button()->text(), QStringLiteral("中断(&A)"));
    QCOMPARE(d->objectName(), QStringLiteral("13003"));
    const monload::Rect& bar = d->geometry_of_bar().bar;
    const int w = d->width(), h = d->height();
    // The division comes before the multiplication, and the order matters: a width of 405 gives 50
    // and 350, where 405 * 7 / 8 would give 354.
    QCOMPARE(bar.left, w / 8);
    QCOMPARE(bar.right, w / 8 * 7);
    QCOMPARE(bar.top, h / 10 * 4);
    ui.progress_set(40);
    // The click only marks the abort; progress_pump is what reports it.
    QTest::mouseClick(d->abort_button(), Qt::LeftButton);
    QVERIFY(ui.progress_pump());
    ui.progress_close();
    QVERIFY(!ui.progress());
  }

  // Every text of the three dialogs in both interfaces; the engine's own
  // texts are English in both.
  void everyTextReadsInEitherLanguage() {
    for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
      ui::testing::TextAudit audit(lang);
      // The completion text is not allowed in English, because that dialog has its own Japanese
      // wording.
      audit.allow_english(wvboot::kTextLoading);
      audit.allow_english(wvboot::kTextPleaseWait);
      ui::TestAnswers answers;
      wvboot::QtBootUi ui(lang == ui::Language::kJapanese);
      ui.progress_open(wvboot::kTextLoading);
      ui::testing::audit_widget(audit, ui.progress(), "progress");
      ui.progress_close();
      ui.wait_open(wvboot::kTextPleaseWait);
      ui::testing::audit_widget(audit, ui.wait_box(), "wait box");
      ui.wait_close();
      // Registered before completion() is called, since that call does not return until the dialog
      // is answered.
      answers.modal(13002, [&audit](const ui::ModalUnderTest& d) {
        ui::testing::audit_widget(audit, static_cast<QWidget*>(d.widget), "completion");
        d.press(ui::kOk);
        return int(ui::kOk);
      });
      ui.completion();
      // A lower bound, so that an audit which found no texts cannot pass with an empty report.
      QVERIFY(audit.texts_seen() >= 6);
      QVERIFY2(audit.report().empty(), audit.report().c_str());
    }
  }

  void theWaitBoxAndTheCompletionInEnglish() {
    ui::TestAnswers answers;
    std::vector<std::string> failures;
    // A prompt without a prepared answer is recorded here and fails the test at its end.
    answers.on_unanswered = [&failures](const std::string& what) { failures.push_back(what); };
    wvboot::QtBootUi ui(false);
    ui.wait_open("Please wait.");
    QCOMPARE(ui.wait_box()->windowTitle(), QStringLiteral("Initialize of monitor"));
    QCOMPARE(ui.wait_box()->text_label()->text(), QStringLiteral("Please wait."));
    ui.wait_close();
    QString shown;
    answers.modal(13002, [&shown](const ui::ModalUnderTest& d) {
      // Taken while the dialog exists: it is a local of completion() and gone once that returns.
      shown = static_cast<QWidget*>(d.widget)->windowTitle();
      d.press(ui::kOk);
      return int(ui::kOk);
    });
    ui.completion();
    QCOMPARE(shown, QStringLiteral("Load complete"));
    // Prepared before the question is asked; No has to come back as false.
    answers.message(ui::kNo);
    QVERIFY(!ui.ask_abort());
    QVERIFY(failures.empty());
  }
};

// Creates the QApplication before the slots run, which host_runs_qt and the widgets depend on.
QTEST_MAIN(WvBootDialogsTest)
#include "dialogs_qt_test.moc"
