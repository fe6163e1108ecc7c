// The loader program's windows by control, offscreen: the form over the
// fixture's lists, the emulator switch, Start without a file, the
// progress dialog's painting, the greyed Help Contents, the recent-file
// list, the busy cursor and the lock indicators.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>
#include <filesystem>

#include "common/ui/model/help.h"

#include "common/ui/model/answers.h"
#include "common/ui/testing/widget_audit.h"
#include "platform/registry_store.h"
#include "platform/tests/test_dir.h"
#include "targets/montools/monload/qt/detail_dialog.h"
#include "targets/montools/monload/qt/main_window.h"
#include "targets/montools/monload/qt/resources.h"

class MonloadViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<plat_test::TestDir> dir_;
  std::unique_ptr<plat::RegistryStore> store_;
  std::unique_ptr<ui::TestAnswers> answers_;
  std::unique_ptr<monload::MainWindow> frame_;
  std::vector<std::string> failures_;

  monload::FormView& view() { return *frame_->form_view(); }

 private slots:
  void init() {
    dir_ = std::make_unique<plat_test::TestDir>();
    store_ = std::make_unique<plat::RegistryStore>("Software\\Kelvora\\Meridax\\monload", dir_->file("m.reg"));
    answers_ = std::make_unique<ui::TestAnswers>();
    answers_->on_unanswered = [this](const std::string& what) { failures_.push_back(what); };
    frame_ = std::make_unique<monload::MainWindow>(monload::ProgramStart{}, std::string(FIXTURE_ROOT) + "/",
                                                   store_.get());
    frame_->show();
    QVERIFY(frame_->initial_update());
  }
  void cleanup() {
    frame_.reset();
    answers_.reset();
    store_.reset();
    dir_.reset();
    const std::vector<std::string> failures = std::move(failures_);
    failures_.clear();
    QVERIFY2(failures.empty(), failures.empty() ? "" : failures.front().c_str());
  }

  void theFormShowsTheListsAndFollowsTheEmulator() {
    auto* ice = view().get<QComboBox>(2018);
    QCOMPARE(ice->count(), 3);
    QCOMPARE(ice->currentText(), QStringLiteral("EQ7098"));
    QCOMPARE(view().get<QComboBox>(545)->count(), 4);
    QVERIFY(!view().get<QRadioButton>(2002)->isHidden());
    QTest::mouseClick(view().get<QRadioButton>(2002), Qt::LeftButton);
    QVERIFY(view().control(2004)->isEnabled());
    QVERIFY(!view().control(545)->isEnabled());

    ice->setCurrentIndex(ice->findText(QStringLiteral("EQ7099")));
    emit ice->activated(ice->currentIndex());
    QVERIFY(view().get<QRadioButton>(2001)->isChecked());
    QVERIFY(view().get<QRadioButton>(2002)->isHidden());
    QVERIFY(view().control(2012)->isHidden());
    QVERIFY(!view().control(2033)->isEnabled());
    QVERIFY(view().control(545)->isEnabled());
    QCOMPARE(view().get<QComboBox>(545)->currentText(), QStringLiteral("9600"));
  }

  void startWithoutAFileShowsTheMessageThenTheChooser() {
    answers_->message(ui::kOk);
    answers_->file(std::nullopt);
    QTest::mouseClick(view().get<QPushButton>(2006), Qt::LeftButton);
    QCOMPARE(answers_->messages(), std::vector<std::string>{"File access error."});
    QCOMPARE(answers_->pending(), size_t{0});
  }

  void eraseAllAnsweredNoErasesNothing() {
    answers_->message(ui::kNo);
    QTest::mouseClick(view().get<QPushButton>(2012), Qt::LeftButton);
    QCOMPARE(answers_->messages(), std::vector<std::string>{"Do you erase all flash memory?"});
  }

  // The fill is the blue OR-ed with the inverted background: light
  // grey turns to a dark blue-violet, not to plain blue over it.
  void theProgressBarFillsInvertedBlue() {
    frame_->progress_open(9004);
    monload::ProgressDialog* d = frame_->progress();
    QVERIFY(d);
    QCOMPARE(d->text_label()->text(), QStringLiteral("Now loading monitor program."));
    frame_->progress_set(150);
    QCOMPARE(d->percent(), 100);
    frame_->progress_set(50);
    QImage shot = d->grab().toImage();
    // The grab holds device pixels: on a screen of more than 96 dpi a
    // dialog's pixel is several of them.
    const auto at = [&shot](int x, int y) {
      const qreal ratio = shot.devicePixelRatio();
      return shot.pixelColor(QPointF((x + 0.5) * ratio, (y + 0.5) * ratio).toPoint());
    };
    const monload::Rect& bar = d->geometry_of_bar().bar;
    const QColor back = d->palette().color(QPalette::Window);
    const QColor filled = at(bar.left + 2, bar.bottom - 3);
    QCOMPARE(filled.blue(), 255);
    QCOMPARE(filled.red(), 255 - back.red());
    const QColor empty = at(bar.right - 3, bar.bottom - 3);
    QCOMPARE(empty, back);
    QVERIFY(at(bar.left, bar.top) != back);
    QTest::mouseClick(d->abort_button(), Qt::LeftButton);
    QVERIFY(frame_->progress_pump());
    QVERIFY(!frame_->progress_pump());
    frame_->progress_close();
    QVERIFY(!frame_->progress());
  }

  // An image the dialog cannot read: the engine's message, the type the
  // dialog shows, and Close hands the dialog's choice back.
  void theDetailDialogOpensOverTheLoadFile() {
    view().get<QComboBox>(2003)->setEditText(QString::fromStdString(dir_->file("missing.bin")));
    QString type;
    int columns = -1;
    bool erase_offered = true;
    answers_->modal(1006, [&](const ui::ModalUnderTest& d) -> int {
      auto* dialog = static_cast<monload::DetailDialog*>(d.widget);
      type = dialog->label(2028)->text();
      columns = dialog->list()->columnCount();
      erase_offered = dialog->context_menu()->actions().at(0)->isEnabled();
      d.press(ui::kOk);
      return int(ui::kOk);
    });
    QTest::mouseClick(view().get<QPushButton>(2033), Qt::LeftButton);
    QCOMPARE(type, QStringLiteral("Type:???"));
    QCOMPARE(columns, 1);
    QVERIFY(!erase_offered);  // no row: no erase
    QCOMPARE(answers_->messages(), std::vector<std::string>{});
    QCOMPARE(view().get<QComboBox>(2003)->itemText(0), QString::fromStdString(dir_->file("missing.bin")));
  }

  // Every text of the window (its menus after their update pass, the form,
  // the tool bar) and of the detail dialog, in both interfaces: the form
  // and the dialog have their English texts in both (the program has no
  // others), the menus and messages their Japanese.
  void everyTextReadsInEitherLanguage() {
    for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
      ui::testing::TextAudit audit(lang);
      monload::MainWindow frame(monload::ProgramStart{}, std::string(FIXTURE_ROOT) + "/", store_.get());
      frame.show();
      QVERIFY(frame.initial_update());
      audit.registry();
      ui::testing::audit_widget(audit, &frame, "main window", false);
      frame.form_view()->get<QComboBox>(2003)->setEditText(QString::fromStdString(dir_->file("missing.bin")));
      answers_->modal(1006, [&](const ui::ModalUnderTest& d) -> int {
        ui::testing::audit_widget(audit, static_cast<QWidget*>(d.widget), "detail dialog", false);
        d.press(ui::kOk);
        return int(ui::kOk);
      });
      QTest::mouseClick(frame.form_view()->get<QPushButton>(2033), Qt::LeftButton);
      QVERIFY(audit.texts_seen() > 30);
      QVERIFY2(audit.report().empty(), audit.report().c_str());
    }
  }

  // The framework's entry runs without the guide too: it says where the
  // guide belongs.
  void helpContentsTellsOfAMissingGuide() {
    QVERIFY(frame_->guide().empty());
    frame_->actions().update_all();
    QVERIFY(frame_->actions().action(monload::ids::kHelpIndex)->isEnabled());
    QVERIFY(frame_->actions().action(monload::ids::kLoadStart)->isEnabled());
    answers_->message(ui::kOk);
    frame_->command(monload::ids::kHelpIndex);
    QCOMPARE(answers_->messages().back(),
             "The help file " + std::string(FIXTURE_ROOT) + "/share/doc/meridax513/guide.md is not installed.");
  }

  void helpContentsOpensTheInstalledGuide() {
    std::filesystem::create_directories(dir_->file("root/share/doc/meridax513"));
    dir_->write("root/share/doc/meridax513/guide.md", "# guide\n");
    monload::MainWindow other(monload::ProgramStart{}, dir_->file("root/"), store_.get());
    std::string opened;
    ui::set_help_viewer([&opened](const ui::HelpRequest& r) { opened = r.file; });
    other.actions().update_all();
    QVERIFY(other.actions().action(monload::ids::kHelpIndex)->isEnabled());
    other.command(monload::ids::kHelpIndex);
    QCOMPARE(opened, dir_->file("root/share/doc/meridax513/guide.md"));
  }

  // The File menu's recent entries, by their texts.
  QStringList recent_texts(monload::MainWindow& frame) {
    QStringList out;
    for (QAction* a : frame.menuBar()->actions().at(0)->menu()->actions())
      if (a->property("recent").toBool() && !a->isSeparator()) out << a->text();
    return out;
  }

  // The command-line file is the opened document: first in the list, in
  // the menu and in the settings; an entry chosen from the menu becomes
  // the load file and moves first.
  void theCommandLineFileEntersTheRecentList() {
    dir_->write("a.mhx", "x");
    dir_->write("b.mhx", "x");
    store_->set_string("Recent File List", "File1", dir_->file("b.mhx"));
    store_->set_string("Recent File List", "File2", dir_->file("a.mhx"));
    store_->set_string("Recent File List", "File3", "/old/c.mhx");
    store_->flush();
    monload::ProgramStart start;
    start.line.file = dir_->file("a.mhx");
    monload::MainWindow frame(start, std::string(FIXTURE_ROOT) + "/", store_.get());
    // EQ7098 identifies each load file; these are no images.
    answers_->message(ui::kOk);
    answers_->message(ui::kOk);
    QVERIFY(frame.initial_update());
    const QString a = QString::fromStdString(dir_->file("a.mhx")), b = QString::fromStdString(dir_->file("b.mhx"));
    QCOMPARE(recent_texts(frame), (QStringList{"&1 " + a, "&2 " + b, "&3 /old/c.mhx"}));
    plat::RegistryStore saved("Software\\Kelvora\\Meridax\\monload", dir_->file("m.reg"));
    QCOMPARE(saved.get_string("Recent File List", "File1").value_or(""), dir_->file("a.mhx"));
    QCOMPARE(saved.get_string("Recent File List", "File3").value_or(""), std::string("/old/c.mhx"));
    QVERIFY(!saved.get_string("Recent File List", "File4"));

    frame.command(monload::ids::kRecentFirst + 1);
    QCOMPARE(frame.form_view()->get<QComboBox>(2003)->currentText(), b);
    QCOMPARE(recent_texts(frame), (QStringList{"&1 " + b, "&2 " + a, "&3 /old/c.mhx"}));
    QCOMPARE(answers_->messages(), (std::vector<std::string>{"Invalid file format.", "Invalid file format."}));
  }

  // A recent file that has gone: a message naming it, and it leaves the
  // list and the settings; the load file stays.
  void aVanishedRecentFileLeavesTheList() {
    store_->set_string("Recent File List", "File1", dir_->file("gone.mhx"));
    store_->flush();
    monload::MainWindow frame(monload::ProgramStart{}, std::string(FIXTURE_ROOT) + "/", store_.get());
    QVERIFY(frame.initial_update());
    const QString before = frame.form_view()->get<QComboBox>(2003)->currentText();
    answers_->message(ui::kOk);
    frame.command(monload::ids::kRecentFirst);
    QCOMPARE(answers_->messages(), std::vector<std::string>{dir_->file("gone.mhx") + " was not found."});
    QCOMPARE(recent_texts(frame), QStringList{});
    QCOMPARE(frame.form_view()->get<QComboBox>(2003)->currentText(), before);
    plat::RegistryStore saved("Software\\Kelvora\\Meridax\\monload", dir_->file("m.reg"));
    QVERIFY(!saved.get_string("Recent File List", "File1"));
  }

  void aCommandLineFileThatCannotBeOpenedEndsTheProgram() {
    monload::ProgramStart start;
    start.line.file = dir_->file("none.mhx");
    monload::MainWindow frame(start, std::string(FIXTURE_ROOT) + "/", store_.get());
    answers_->message(ui::kOk);
    QVERIFY(!frame.initial_update());
    QCOMPARE(answers_->messages(), std::vector<std::string>{dir_->file("none.mhx") + " was not found."});
    QVERIFY(frame.recent_files().paths().empty());
  }

  // A FIFO on the command line is no document: refused at once, not
  // waited for in its open.
  void aCommandLineFifoIsRefusedWithoutWaiting() {
    const std::string fifo = dir_->file("pipe.mhx");
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    monload::ProgramStart start;
    start.line.file = fifo;
    monload::MainWindow frame(start, std::string(FIXTURE_ROOT) + "/", store_.get());
    answers_->message(ui::kOk);
    QVERIFY(!frame.initial_update());
    QCOMPARE(answers_->messages(), std::vector<std::string>{fifo + " cannot be opened: Not a regular file."});
    QVERIFY(frame.recent_files().paths().empty());
  }

  // Busy, the frame and its text fields (which have a cursor of their
  // own) show the busy cursor; a second begin keeps the first state, and
  // the end gives every widget its own cursor back.
  void theBusyCursorCoversTheFrameAndComesBack() {
    monload::BusyCursor& busy = frame_->busy();
    auto* edit = frame_->form_view()->get<QComboBox>(2003)->lineEdit();
    QVERIFY(edit);
    QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
    busy.begin();
    busy.begin(QCursor(Qt::CrossCursor));
    QCOMPARE(frame_->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(edit->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(frame_->form_view()->cursor().shape(), Qt::WaitCursor);  // follows the frame
    busy.end();
    QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(frame_->cursor().shape(), Qt::ArrowCursor);
    busy.end();
    QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
    // The start of the program ends its busy state.
    QVERIFY(!busy.busy());
  }

  // CAP, NUM and SCRL follow the keyboard's LEDs; KANA is always off.
  void theLockIndicatorsFollowTheKeyboard() {
    for (const char* led : {"input3::capslock", "input3::numlock", "input3::kana", "input9::scrolllock"})
      std::filesystem::create_directories(dir_->file(std::string("leds/") + led));
    dir_->write("leds/input3::capslock/brightness", "1\n");
    dir_->write("leds/input3::numlock/brightness", "0\n");
    dir_->write("leds/input3::kana/brightness", "1\n");
    dir_->write("leds/input9::scrolllock/brightness", "1\n");
    frame_->set_leds_dir(dir_->file("leds"));
    auto on = [this](const char* name) { return frame_->findChild<QLabel*>(QString::fromLatin1(name))->isEnabled(); };
    QVERIFY(!on("KANA"));
    QVERIFY(on("CAP"));
    QVERIFY(!on("NUM"));
    QVERIFY(on("SCRL"));
    dir_->write("leds/input3::capslock/brightness", "0\n");
    frame_->update_indicators();
    QVERIFY(!on("CAP"));
    frame_->set_leds_dir(dir_->file("no-leds"));
    QVERIFY(!on("SCRL"));
  }
};

QTEST_MAIN(MonloadViewTest)
#include "view_qt_test.moc"
