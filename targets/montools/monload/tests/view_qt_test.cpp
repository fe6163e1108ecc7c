// The loader program's windows by control, offscreen: the form over the
// fixture's lists, the emulator switch, Start without a file, the
// progress dialog's painting and the greyed Help Contents.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/ui/model/help.h"

#include "common/ui/model/answers.h"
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
    const monload::Rect& bar = d->geometry_of_bar().bar;
    const QColor back = d->palette().color(QPalette::Window);
    const QColor filled = shot.pixelColor(bar.left + 2, bar.bottom - 3);
    QCOMPARE(filled.blue(), 255);
    QCOMPARE(filled.red(), 255 - back.red());
    const QColor empty = shot.pixelColor(bar.right - 3, bar.bottom - 3);
    QCOMPARE(empty, back);
    QVERIFY(shot.pixelColor(bar.left, bar.top) != back);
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

  void helpContentsIsGreyedWithoutTheGuide() {
    QVERIFY(frame_->guide().empty());
    frame_->actions().update_all();
    QVERIFY(!frame_->actions().action(monload::ids::kHelpIndex)->isEnabled());
    QVERIFY(frame_->actions().action(monload::ids::kLoadStart)->isEnabled());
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
};

QTEST_MAIN(MonloadViewTest)
#include "view_qt_test.moc"
