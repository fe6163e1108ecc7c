// The main window's child frames and its smaller windows, offscreen.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QtTest>

#include "analyzer/cinspect/app/qt/child_frames.h"
#include "analyzer/cinspect/app/qt/message_dialogs.h"
#include "analyzer/cinspect/app/resources.h"
#include "common/ui/model/answers.h"
#include "common/ui/testing/widget_audit.h"

namespace cinspect {

class FrameViews : public QObject {
  Q_OBJECT
 private slots:
  void status_frame_has_two_panes();
  void child_frame_splits_into_two_rows_at_most();
  void message_finder_wraps_and_reports_nothing_found();
  void property_sheet_has_ok_alone();
  void property_sheet_reads_in_japanese();
};

void FrameViews::status_frame_has_two_panes() {
  CStatusBarFrame f(new QLabel(QStringLiteral("view")));
  QCOMPARE(f.status_bar()->findChildren<QLabel*>().size(), qsizetype{2});
}

void FrameViews::child_frame_splits_into_two_rows_at_most() {
  CChildFrame f;
  QVERIFY(f.split(new QLabel(QStringLiteral("a"))));
  QVERIFY(f.split(new QLabel(QStringLiteral("b"))));
  auto* third = new QLabel(QStringLiteral("c"));
  QVERIFY(!f.split(third));
  delete third;
  QCOMPARE(f.splitter()->count(), 2);
}

void FrameViews::message_finder_wraps_and_reports_nothing_found() {
  QPlainTextEdit e;
  e.setPlainText(QStringLiteral("a hit\nb HIT\n"));
  QTextCursor c(e.document());
  c.setPosition(8);
  e.setTextCursor(c);
  QVERIFY(find_in_control(&e, "hit", true, true));  // past the last: from the start
  QCOMPARE(e.textCursor().selectionStart(), 2);
  QVERIFY(find_in_control(&e, "hit", true, false));
  QCOMPARE(e.textCursor().selectionStart(), 8);
  QVERIFY(!find_in_control(&e, "none", false, false));
}

void FrameViews::property_sheet_has_ok_alone() {
  ui::TestAnswers answers;
  bool ok_alone = false;
  answers.modal(624, [&ok_alone](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    ok_alone = w->findChildren<QPushButton*>().size() == 1 && w->findChild<QPushButton*>(QStringLiteral("c1"));
    return ui::kOk;
  });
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
  show_file_properties(QFINDTESTDATA("frames_qt_test.cpp").toStdString(), 1, format_text(3591, "a.c"), nullptr);
  QVERIFY(audit.texts_seen() >= 4);
  QCOMPARE(QString::fromStdString(audit.report()), QString());
}

}  // namespace cinspect

QTEST_MAIN(cinspect::FrameViews)
#include "frames_qt_test.moc"
