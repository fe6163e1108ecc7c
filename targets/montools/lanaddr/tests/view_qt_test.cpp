// The LAN-address program's windows by control, offscreen, over a fake
// connection: the form at start, Read and Set, the communication dialog
// and the Japanese texts.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "common/ui/testing/widget_audit.h"
#include "targets/montools/lanaddr/qt/comm_dialog.h"
#include "targets/montools/lanaddr/qt/main_window.h"
#include "targets/montools/lanaddr/qt/resources.h"

namespace {

class FakeConnection final : public lanaddr::LanConnection, public lanaddr::LanLink {
 public:
  std::vector<std::string> opens;
  std::vector<std::vector<uint8_t>> requests;
  int open_rs(const std::string& port, int baud) override {
    opens.push_back("rs " + port + " " + std::to_string(baud));
    return 0;
  }
  int open_usb(int parameter) override {
    opens.push_back("usb " + std::to_string(parameter));
    return 0;
  }
  lanaddr::LanLink& link() override { return *this; }
  void close() override {}
  int send_byte(uint8_t) override { return 0; }
  int receive_byte(uint8_t*) override { return 17; }
  int set_timeout(int) override { return 0; }
  int transact(std::span<const uint8_t> r, int, std::vector<uint8_t>* out) override {
    requests.emplace_back(r.begin(), r.end());
    *out = {0, 10, 0, 0, 5, 255, 255, 255, 0, 2, 0, 0, 0, 0, 1, 0x1F, 0x90};
    return 0;
  }
};

}  // namespace

class LanaddrViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ui::TestAnswers> answers_;
  std::unique_ptr<FakeConnection> link_;
  std::unique_ptr<lanaddr::MainWindow> frame_;
  std::vector<std::string> failures_;

  lanaddr::MainWindow& frame() { return *frame_; }
  void choose(const char* name) {
    auto* ice = frame().get<QComboBox>(3031);
    ice->setCurrentIndex(ice->findText(QString::fromLatin1(name)));
  }

 private slots:
  void init() {
    ui::set_language(ui::Language::kEnglish);
    answers_ = std::make_unique<ui::TestAnswers>();
    answers_->on_unanswered = [this](const std::string& what) { failures_.push_back(what); };
    link_ = std::make_unique<FakeConnection>();
    frame_ = std::make_unique<lanaddr::MainWindow>(std::string(FIXTURE_ROOT) + "/", link_.get());
    frame_->show();
    QVERIFY(frame_->initial_update());
  }
  void cleanup() {
    frame_.reset();
    link_.reset();
    answers_.reset();
    const std::vector<std::string> failures = std::move(failures_);
    failures_.clear();
    QVERIFY2(failures.empty(), failures.empty() ? "" : failures.front().c_str());
  }

  void setIsDisabledUntilAReadAndTheReadFillsTheForm() {
    QCOMPARE(frame().get<QComboBox>(3031)->count(), 2);
    QCOMPARE(frame().get<QComboBox>(3031)->currentText(), QStringLiteral("EQ7097"));
    QVERIFY(!frame().control(3026)->isEnabled());
    QVERIFY(!frame().actions().action(lanaddr::ids::kSet)->isEnabled());
    QVERIFY(!frame().control(3005)->isEnabled());
    QVERIFY(frame().control(3024)->isEnabled());
    choose("EQ7098");
    QTest::mouseClick(frame().get<QPushButton>(3024), Qt::LeftButton);
    QCOMPARE(frame().get<QLineEdit>(3005)->text(), QStringLiteral("10.0.0.5"));
    QCOMPARE(frame().get<QLineEdit>(3022)->text(), QStringLiteral("255.255.255.0"));
    QVERIFY(frame().get<QRadioButton>(3008)->isChecked());
    QVERIFY(!frame().control(3010)->isEnabled());
    QVERIFY(frame().control(3026)->isEnabled());
    QVERIFY(frame().actions().action(lanaddr::ids::kSet)->isEnabled());

    // A refused text keeps the emulator untouched and takes the focus.
    frame().get<QLineEdit>(3005)->setText(QStringLiteral("192.168.1.300"));
    answers_->message(ui::kOk);
    QTest::mouseClick(frame().get<QPushButton>(3026), Qt::LeftButton);
    QCOMPARE(answers_->messages().back(), std::string("The IP address is not valid."));
    QCOMPARE(link_->requests.size(), size_t{1});
    frame().get<QLineEdit>(3005)->setText(QStringLiteral("10.0.0.9"));
    answers_->message(ui::kOk);
    QTest::mouseClick(frame().get<QPushButton>(3026), Qt::LeftButton);
    QCOMPARE(link_->requests.back()[5], uint8_t{9});
    QCOMPARE(link_->opens.back(), std::string("rs COM1 9600"));
  }

  void theDialogDisablesUsbWithoutALanMarkAndKeepsItsChoiceOnOk() {
    bool usb_enabled = true;
    answers_->modal(lanaddr::ids::kCommunicationDialog, [&](const ui::ModalUnderTest& d) {
      auto* dialog = static_cast<lanaddr::CommunicationDialog*>(d.widget);
      usb_enabled = dialog->usb()->isEnabled();
      dialog->ports()->setCurrentIndex(2);
      dialog->bauds()->setCurrentIndex(1);
      d.press(ui::kOk);
      return int(ui::kOk);
    });
    frame().command(lanaddr::ids::kCommunication);
    QVERIFY(!usb_enabled);  // EQ7097's LAN line gives it no LAN mark
    QCOMPARE(frame().program().data().port, std::string("COM3"));
    QCOMPARE(frame().program().data().baud, std::string("19200"));

    // A name typed in that the table does not hold: no dialog.
    frame().get<QComboBox>(3031)->setEditText(QStringLiteral("EQ9999"));
    answers_->message(ui::kOk);
    frame().command(lanaddr::ids::kCommunication);
    QCOMPARE(answers_->messages().back(), std::string("A communication error occurred."));
  }

  // The framework's entry runs without the guide too: it says where the
  // guide belongs.
  void helpContentsTellsOfAMissingGuide() {
    QVERIFY(frame().guide().empty());
    frame().actions().update_all();
    QVERIFY(frame().actions().action(lanaddr::ids::kHelpIndex)->isEnabled());
    answers_->message(ui::kOk);
    frame().command(lanaddr::ids::kHelpIndex);
    QCOMPARE(answers_->messages().back(),
             "The help file " + std::string(FIXTURE_ROOT) + "/share/doc/meridax513/guide.md is not installed.");
  }

  // Every text of the window (its menus after their update pass, the
  // form, the tool bar) and of the communication dialog, in both
  // interfaces: the form and the dialog have their English texts in both
  // (the program has no others), the menus and messages their Japanese.
  void everyTextReadsInEitherLanguage() {
    for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
      ui::testing::TextAudit audit(lang);
      lanaddr::MainWindow frame(std::string(FIXTURE_ROOT) + "/", link_.get());
      frame.show();
      QVERIFY(frame.initial_update());
      audit.registry();
      ui::testing::audit_widget(audit, &frame, "main window", false);
      answers_->modal(lanaddr::ids::kCommunicationDialog, [&](const ui::ModalUnderTest& d) {
        ui::testing::audit_widget(audit, static_cast<QWidget*>(d.widget), "communication dialog", false);
        d.press(ui::kCancel);
        return int(ui::kCancel);
      });
      frame.command(lanaddr::ids::kCommunication);
      QVERIFY(audit.texts_seen() > 30);
      QVERIFY2(audit.report().empty(), audit.report().c_str());
    }
  }

  void japaneseTextsAreShiftJisOfTheMessages() {
    QCOMPARE(ui::qt::from_sjis(ui::text(8006, ui::Language::kJapanese)), QStringLiteral("通信エラーが発生しました。"));
    QCOMPARE(ui::qt::from_sjis(ui::text(lanaddr::ids::kRead, ui::Language::kJapanese)).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("現在の設定状態をｴﾐｭﾚｰﾀから読み出します"));
  }
};

QTEST_MAIN(LanaddrViewTest)
#include "view_qt_test.moc"
