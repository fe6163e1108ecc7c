// The main window's child frames and its smaller windows, offscreen.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QtTest>

#include "analyzer/cinspect/app/qt/child_frames.h"
#include "analyzer/cinspect/app/qt/message_dialogs.h"
#include "analyzer/cinspect/app/resources.h"
#include "common/ui/model/answers.h"
#include "common/ui/testing/widget_audit.h"

namespace cinspect {

// Qt's test runner calls each private slot as a test of its own, found through the meta-object
// that Q_OBJECT asks moc for.
class FrameViews : public QObject {
  Q_OBJECT
 private slots:
  void status_frame_has_two_panes();
  void child_frame_splits_into_two_rows_at_most();
  void message_finder_wraps_and_reports_nothing_found();
  void message_find_dialog_tells_its_owner();
  void property_sheet_has_ok_alone();
  void property_sheet_reads_in_japanese();
};

void FrameViews::status_frame_has_two_panes() {
  CStatusBarFrame f(new QLabel(QStringLiteral("view")));
  // The search covers labels below the status bar at any depth. The view's own label belongs to
  // the frame's content and is not counted.
  QCOMPARE(f.status_bar()->findChildren<QLabel*>().size(), qsizetype{2});
}

void FrameViews::child_frame_splits_into_two_rows_at_most() {
  CChildFrame f;
  QVERIFY(f.split(new QLabel(QStringLiteral("a"))));
  QVERIFY(f.split(new QLabel(QStringLiteral("b"))));
  auto* third = new QLabel(QStringLiteral("c"));
  // A refused widget is not taken over by the frame, so the test deletes it itself.
  QVERIFY(!f.split(third));
  delete third;
  QCOMPARE(f.splitter()->count(), 2);
}

void FrameViews::message_finder_wraps_and_reports_nothing_found() {
  QPlainTextEdit e;
  e.setPlainText(QStringLiteral("a hit\nb HIT\n"));
  QTextCursor c(e.document());
  // In "a hit\nb HIT\n" the lower-case word starts at 2 and the upper-case one at 8. A downward,
  // case-sensitive search from 8 skips HIT and comes round to 2; with case ignored, the next
  // search from there stops at 8.
  c.setPosition(8);
  e.setTextCursor(c);
  QVERIFY(find_in_control(&e, "hit", true, true));  // past the last: from the start
  QCOMPARE(e.textCursor().selectionStart(), 2);
  QVERIFY(find_in_control(&e, "hit", true, false));
  QCOMPARE(e.textCursor().selectionStart(), 8);
  QVERIFY(!find_in_control(&e, "none", false, false));
}

void FrameViews::message_find_dialog_tells_its_owner() {
  ui::TestAnswers answers;
  struct Told {
    int word;
    std::string text;
    bool match_case;
    int direction;
  };
  std::vector<Told> told;
  // The callback needs the dialog that it is passed to while that dialog is being built. It goes
  // through this pointer, which is null until the assignment after construction, so the dialog
  // must not call its owner from the constructor.
  CMsgFindDlg* dlg = nullptr;
  CMsgFindDlg d([&](int w) { told.push_back({w, dlg->text(), dlg->match_case(), dlg->direction()}); }, nullptr);
  dlg = &d;
  d.show();
  d.focus_text();
  QCOMPARE(d.objectName(), QStringLiteral("dialog615"));
  QVERIFY(!d.isModal());
  auto* next = d.findChild<QPushButton*>(QStringLiteral("c1113"));
  auto* edit = d.findChild<QLineEdit*>(QStringLiteral("c1109"));
  QVERIFY(next != nullptr && edit != nullptr);
  QCOMPARE(d.focusWidget(), edit);

  // An empty text warns and does not reach the owner.
  answers.message(ui::kOk);
  // The answer queued just before is used up by the warning, so the click returns without a user
  // to close the box.
  next->click();
  QVERIFY(told.empty());
  QCOMPARE(answers.messages().size(), size_t{1});

  QTest::keyClicks(edit, QStringLiteral("hit"));
  QTest::keyClick(edit, Qt::Key_Return);  // Enter is Find Next
  d.findChild<QCheckBox*>(QStringLiteral("c1091"))->click();
  // The second search differs from the first in both settings: Enter reported direction 1 without
  // case matching, and this click must report direction 0 with it.
  d.findChild<QRadioButton*>(QStringLiteral("c1110"))->click();
  next->click();
  QCOMPARE(told.size(), size_t{2});
  QCOMPARE(told[0].word, kFindNext);
  QCOMPARE(told[0].text, std::string("hit"));
  QVERIFY(!told[0].match_case);
  QCOMPARE(told[0].direction, 1);
  QCOMPARE(told[1].word, kFindNext);
  QVERIFY(told[1].match_case);
  QCOMPARE(told[1].direction, 0);
  QVERIFY(d.isVisible());

  // Close, the close box and Escape all ask the owner to close.
  d.findChild<QPushButton*>(QStringLiteral("c1114"))->click();
  d.close();
  QTest::keyClick(&d, Qt::Key_Escape);
  // Two searches and three requests to close make five. The owner callback here only records them,
  // so the dialog keeps reporting after each one.
  QCOMPARE(told.size(), size_t{5});
  for (size_t i = 2; i < told.size(); ++i) QCOMPARE(told[i].word, kFindClose);
}

void FrameViews::property_sheet_has_ok_alone() {
  ui::TestAnswers answers;
  bool ok_alone = false;
  // Runs when the modal dialog 624 opens, gets the live widget, and its return value becomes the
  // dialog's result. Without it the test would wait in the modal loop.
  answers.modal(624, [&ok_alone](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    ok_alone = w->findChildren<QPushButton*>().size() == 1 && w->findChild<QPushButton*>(QStringLiteral("c1"));
    return ui::kOk;
  });
  // The path does not exist, and the sheet must still open and return the OK answer.
  QCOMPARE(show_file_properties("/nonexistent/a.c", 1, "Properties of a.c", nullptr), int{ui::kOk});
  QVERIFY(ok_alone);
}

void FrameViews::property_sheet_reads_in_japanese() {
  register_resources();
  ui::testing::TextAudit audit(ui::Language::kJapanese);
  ui::TestAnswers answers;
  answers.modal(624, [&audit](const ui::ModalUnderTest& m) {
    ui::testing::audit_widget(audit, static_cast<QWidget*>(m.widget), "properties");
    return ui::kOk;
  });
  // Uses this source file as a file that surely exists, so the sheet has real properties to show.
  show_file_properties(QFINDTESTDATA("frames_qt_test.cpp").toStdString(), 1, format_text(3591, "a.c"), nullptr);
  // Guards against a pass with nothing audited: an empty report means little unless at least four
  // texts were looked at.
  QVERIFY(audit.texts_seen() >= 4);
  QCOMPARE(QString::fromStdString(audit.report()), QString());
}

}  // namespace cinspect

// Supplies main() with the Qt application that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(cinspect::FrameViews)
#include "frames_qt_test.moc"
