// The viewer's windows by control, offscreen: open, title and status
// panes, panes per shown channel, keys and wheel, dialogs answered by the
// test hook, greyed commands, a print to PDF.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/printing.h"
#include "log_fixture.h"
#include "platform/registry_store.h"
#include "ramview/model/ids.h"
#include "ramview/qt/log_view_widget.h"
#include "ramview/qt/main_window.h"
#include "ramview/qt/pane_widget.h"
#include "ramview/qt/strip_widget.h"

namespace id = ramview::ids;

// Drives the main window as a user would. Qt Test runs each private slot as a test, with init()
// before it and cleanup() after it, so every test gets a new window, settings store and scratch
// directory. Dialog answers are queued before the command that opens the dialog, because the
// command runs it to its end before returning.
class ViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ramview_test::Scratch> scratch_;
  std::unique_ptr<plat::RegistryStore> store_;
  std::unique_ptr<ramview::MainWindow> frame_;
  std::unique_ptr<ui::TestAnswers> answers_;
  std::string log_;
  std::vector<std::string> failures_;

  ramview::MainWindow& frame() { return *frame_; }
  QAction* action(int cmd) { return frame_->actions().action(cmd); }

 private slots:
  void init() {
    scratch_ = std::make_unique<ramview_test::Scratch>();
    store_ = std::make_unique<plat::RegistryStore>("Software\\Kelvora\\Meridax\\RamView", scratch_->path("r.reg"));
    answers_ = std::make_unique<ui::TestAnswers>();
    // An unanswered dialog is noted here and reported by cleanup(), since it comes up deep inside
    // a command, where the test macros cannot leave the test function.
    answers_->on_unanswered = [this](const std::string& what) { failures_.push_back(what); };
    frame_ = std::make_unique<ramview::MainWindow>(store_.get(), scratch_->path("ramview.ini"));
    frame_->resize(900, 700);
    frame_->show();
    // 64 blocks of 16 samples make 1024, numbered 0 to 1023. The event in block 2 at index 5 is
    // sample 2 * 16 + 5 = 37, which the trigger search relies on.
    ramview_test::FixtureLog log = ramview_test::counting_log(4, 64);
    log.extended = 1;
    log.blocks[2].event[5] = 1;
    log_ = scratch_->write("a.srl", ramview_test::raw_bytes(log));
  }
  void cleanup() {
    // The window goes first because it was given the store's pointer, and the store's file lies in
    // the scratch directory, which goes last.
    frame_.reset();
    answers_.reset();
    store_.reset();
    scratch_.reset();
    // QVERIFY2 returns from the function when it fails, so it stands after the resets.
    QVERIFY2(failures_.empty(), failures_.empty() ? "" : failures_.front().c_str());
  }

  void openShowsTitlePanesAndStatus() {
    QVERIFY(!action(id::kFileSaveAs)->isEnabled());
    QVERIFY(!action(id::kRefresh)->isEnabled());
    QVERIFY(frame().open_document_file(log_));
    QCOMPARE(frame().windowTitle(), QStringLiteral("RAM Log Viewer - a.srl"));
    // The fixture's period of 1000 shows as 1 ms a sample; the next pane is the sample count.
    QCOMPARE(frame().status_pane(1)->text(), QStringLiteral("1ms/sample"));
    QCOMPARE(frame().status_pane(2)->text(), QStringLiteral("1024"));
    // One pane is shown after opening, although the log has four channels; the rest appear once
    // the channel dialog has chosen them.
    QCOMPARE(frame().view()->panes().size(), size_t{1});
    QVERIFY(action(id::kFileSaveAs)->isEnabled());
    QVERIFY(action(id::kRefresh)->isEnabled());
    // The channel dialog, answered: Display All, then OK.
    answers_->modal(id::kChannelDialog, [](const ui::ModalUnderTest& d) {
      auto* dlg = static_cast<ui::qt::Dialog*>(d.widget);
      QTest::mouseClick(dlg->get<QPushButton>(1001), Qt::LeftButton);
      return int(ui::kOk);
    });
    frame().command(id::kChannel);
    QCOMPARE(frame().view()->panes().size(), size_t{4});
    QVERIFY(frame().view()->panes()[1]->findChild<QLabel*>(QStringLiteral("c1043"))->text().startsWith("Ch1\n[ch1]"));
  }

  void aFailedOpenKeepsTheTitleAndEnablesRefresh() {
    // The box for the failed open needs its answer queued beforehand, or cleanup() would report
    // it.
    answers_->message(ui::kOk);
    QVERIFY(!frame().open_document_file(scratch_->path("missing.srl")));
    QCOMPARE(answers_->messages(), std::vector<std::string>{"Can't open file."});
    QCOMPARE(frame().windowTitle(), QStringLiteral("RAM Log Viewer"));
    QVERIFY(action(id::kRefresh)->isEnabled());
    QVERIFY(!action(id::kFileSaveAs)->isEnabled());
  }

  void keysAndWheelMoveTheCursorAndTheRange() {
    QVERIFY(frame().open_document_file(log_));
    ramview::PaneWidget* pane = frame().view()->panes().front();
    ramview::LogView& view = frame().view()->model();
    QTest::keyClick(pane, Qt::Key_Right);
    QTest::keyClick(pane, Qt::Key_Right);
    // The cursor starts at sample 0, so two steps to the right give 2.
    QCOMPARE(view.cursor(), int64_t{2});
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.cursor(), int64_t{1023});
    QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.start(), int64_t{0});
    ramview::StripWidget* strip = frame().view()->strip_widget();
    // An angle of -120 is one notch of a usual wheel, turned towards the user. It moves the start
    // forward by the system's scroll lines, one sample a line.
    QWheelEvent back(QPointF(10, 10), strip->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip, &back);
    const int lines = QApplication::wheelScrollLines();
    // A system setting above 100 lines is expected to count as 3.
    QCOMPARE(view.start(), int64_t(lines > 100 ? 3 : lines));
    // A click puts the cursor on the sample under it.
    QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(ramview::PaneWidget::info_width(pane->font()) + 1 + 45, 20));
    QCOMPARE(view.cursor(), view.start() + 2);
    const QLabel* cursor_time = strip->findChild<QLabel*>(QStringLiteral("c1040"));
    // At 1 ms a sample the time in milliseconds equals the sample number, so the label can be
    // compared with the cursor itself.
    QCOMPARE(cursor_time->text(), QString::number(view.cursor()));
  }

  void searchAndColourDialogsAnsweredByTheHook() {
    QVERIFY(frame().open_document_file(log_));
    frame().command(id::kNextTrigger);
    QCOMPARE(frame().view()->model().cursor(), int64_t{37});
    // A copy of the whole table, so that the comparison further down also proves that no entry but
    // 10 changed.
    ramview::ColourTable before = frame().colours();
    answers_->modal(id::kColorDialog, [](const ui::ModalUnderTest& d) {
      auto* dlg = static_cast<ui::qt::Dialog*>(d.widget);
      auto* list = dlg->get<QTreeWidget>(1020);
      list->setCurrentItem(list->topLevelItem(10));
      return int(1025);  // "&Color...", then OK
    });
    answers_->colour(0x010203u);
    // Choosing a colour does not end the command: the list dialog comes up again after the colour
    // dialog and needs a second answer, here OK, which applies the change.
    answers_->modal(id::kColorDialog, ui::kOk);
    frame().command(id::kSetColor);
    QCOMPARE(frame().colours()[10], 0x010203u);
    before[10] = 0x010203u;
    QVERIFY(frame().colours() == before);
    // Initial settings, then Cancel: nothing changes.
    answers_->modal(id::kColorDialog, [](const ui::ModalUnderTest& d) {
      // The button is pressed inside the dialog, and the cancel that follows must drop its effect,
      // so entry 10 keeps the colour set above.
      static_cast<ui::qt::Dialog*>(d.widget)->press(1022);
      return int(ui::kCancel);
    });
    frame().command(id::kSetColor);
    QCOMPARE(frame().colours()[10], 0x010203u);
  }

  void saveAsWritesTheChosenRange() {
    QVERIFY(frame().open_document_file(log_));
    const std::string out = scratch_->path("part.csv");
    // Save As asks for the file, then the range, then reports the result; an answer is queued for
    // each. The range dialog is accepted as it opens.
    answers_->file(out);
    answers_->modal(id::kSaveDialog, ui::kOk);
    answers_->message(ui::kOk);  // "Saved"
    frame().command(id::kFileSaveAs);
    QCOMPARE(answers_->messages(), std::vector<std::string>{"Saved"});
    QVERIFY(scratch_->exists("part.csv"));
    // The saved file must also be entered in the stored records, under FILE_00.
    QVERIFY(store_->get_string("FILE_00", "FileName") == out);
  }

  void printsOnePageToPdf() {
    QVERIFY(frame().open_document_file(log_));
    const std::string pdf = scratch_->path("print.pdf");
    answers_->file(pdf);
    frame().command(id::kPrint);
    const std::string bytes = scratch_->read("print.pdf");
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    size_t pages = 0;
    // "/Type /Page" is also the start of "/Type /Pages", the node that groups pages, so 12
    // characters are compared to leave that node out of the count.
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
      if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    QCOMPARE(pages, size_t{1});
  }

  // The paper the set-up chose is the paper of the next print; a cancel
  // keeps it.
  void printSetupChoosesThePaperOfTheNextPrint() {
    QVERIFY(frame().open_document_file(log_));
    // Makes an answer that picks an entry of the orientation box and presses OK. The index is
    // captured by value because the answer runs after this call has returned.
    auto orientation = [](int index) {
      return [index](const ui::ModalUnderTest& d) {
        static_cast<QWidget*>(d.widget)->findChild<QComboBox*>(QStringLiteral("orientation"))->setCurrentIndex(index);
        return int(ui::kOk);
      };
    };
    auto landscape = orientation(1);
    answers_->modal(ui::qt::kPrintSetupId, landscape);
    frame().command(id::kPrintSetup);
    // The second set-up is cancelled, so the landscape page below shows that a cancel leaves the
    // earlier choice in force.
    answers_->modal(ui::qt::kPrintSetupId, ui::kCancel);
    frame().command(id::kPrintSetup);
    const std::string pdf = scratch_->path("landscape.pdf");
    answers_->file(pdf);
    frame().command(id::kPrint);
    const std::string bytes = scratch_->read("landscape.pdf");
    const size_t box = bytes.find("/MediaBox [");
    QVERIFY(box != std::string::npos);
    double x0 = 0, y0 = 0, width = 0, height = 0;
    // The four numbers are two corners. With the first at 0, 0 the second gives the page size, so
    // a greater x than y means landscape.
    QCOMPARE(std::sscanf(bytes.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &x0, &y0, &width, &height), 4);
    QVERIFY2(width > height, bytes.substr(box, 40).c_str());
    // Back to the paper the other prints expect.
    answers_->modal(ui::qt::kPrintSetupId, orientation(0));
    frame().command(id::kPrintSetup);
  }

  // Help asks the help file beside the program, and while it is not
  // there a box says so.
  void helpAndTheAboutBox() {
    answers_->message(ui::kOk);
    frame().command(id::kHelpFinder);
    const ui::HelpRequest& help = ui::last_help_request();
    QVERIFY(help.kind == ui::HelpRequest::Kind::kContents);
    // The path has to be longer than the 12 characters of the file name, so a directory part is
    // present, and the unsigned subtraction cannot wrap.
    QVERIFY2(help.file.size() > 12 && help.file.compare(help.file.size() - 12, 12, "ramviewE.chm") == 0, help.file.c_str());
    QCOMPARE(answers_->messages(), std::vector<std::string>{ui::no_help_notice(help.file)});
    QCOMPARE(help.file, ui::help_file());
    QString version;
    // The label's text is copied out while the dialog is open and compared after the command
    // returns, when the dialog has closed.
    answers_->modal(id::kAboutDialog, [&version](const ui::ModalUnderTest& d) {
      version = static_cast<ui::qt::Dialog*>(d.widget)->get<QLabel>(1024)->text();
      return int(ui::kOk);
    });
    frame().command(id::kAppAbout);
    QCOMPARE(version, QStringLiteral("V02L01"));
  }

  void droppedFilesOpenTheFirstOnly() {
    ramview_test::FixtureLog other = ramview_test::counting_log(1, 2);
    const std::string b = scratch_->write("b.srl", ramview_test::raw_bytes(other));
    QVERIFY(frame().acceptDrops());
    // The file named first is not the log from init(), so the title tells which of the two was
    // opened.
    frame().drop_files({QUrl::fromLocalFile(QString::fromStdString(b)), QUrl::fromLocalFile(QString::fromStdString(log_))});
    QCOMPARE(frame().windowTitle(), QStringLiteral("RAM Log Viewer - b.srl"));
  }
};

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in a source file, so its
// moc output has to be included after it.
QTEST_MAIN(ViewTest)
#include "view_qt_test.moc"
