// The report windows offscreen over databases the suite's driver makes
// from the fixtures: headings drawn bold and blue, the section toggles,
// find with and without case, the double clicks that open a file, and a
// report printed to a PDF of two pages.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "analyzer/cinspect/reports/qt/text_report_view.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "common/ui/model/answers.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

// A fixture that can't be opened gives an empty string, not an error, so a wrong name shows up
// only in a later check.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(M513_SOURCE_DIR "/tests/fixtures/analyzer/") + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Actions are found by object name, so 33446 is looked up as "command33446". The result is null
// when the menu has no such action.
QAction* command(QMenu* m, int id) { return m->findChild<QAction*>(QStringLiteral("command%1").arg(id)); }

}  // namespace

// Qt Test runs initTestCase first and then the other slots in order of declaration. They share one
// loaded database and one MDI area, so each closes the windows it opened; a window left open could
// be reused by a later slot.
class ReportViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    register_report_texts();
    for (const char* s : {"xref_main.c", "xref_defs.h", "xref_tail.h", "argchk_lib.c", "argchk_use.c"})
      dir_.source(s, fixture(s));
    // Only the .c files are analysed; the headers were copied so that the sources can include
    // them.
    QVERIFY(dir_.analyse({"xref_main.c", "argchk_lib.c", "argchk_use.c"}));
    LoadReport report;
    // Zero means the load succeeded. The calls between functions are linked after it, and the
    // reports rely on those links.
    QCOMPARE(db_.LoadAnalysisDatabase(dir_.request(), report, nullptr), 0);
    db_.LinkCallees();
    db_.LinkCallers();
    host_.mdi = &mdi_;
    // The host's callbacks only record what they were asked to open, so a double click can be
    // checked without an editor.
    host_.openSource = [this](const std::string& path, long line) { opened_.emplace_back(path, line); };
    host_.flowChart = [this](DbFunction* f) { flow_ = f; };
    // A new CheckerRun is made at each call. Its first value is the folder the checker is looked
    // for under.
    host_.checker = [this] { return CheckerRun{M513_BUILD_DIR, 1, dir_.out, nullptr, nullptr}; };
    mdi_.resize(900, 700);
  }

  void cross_reference_sections_and_headings() {
    QMdiSubWindow* frame = OpenXrefReport(host_, *defined("report"));
    QVERIFY(frame);
    TextReportView* v = ReportViewOf(frame);
    const QTextBlock first = v->document()->firstBlock();
    QCOMPARE(first.text(), QStringLiteral("Identifiers"));
    // The first fragment is the first run of characters with one format, so it carries the
    // heading's font and colour.
    const QTextCharFormat heading = first.begin().fragment().charFormat();
    QVERIFY(heading.font().bold());
    QCOMPARE(heading.foreground().color(), QColor(0, 0, 255));
    // The next line must be plain, which shows that the heading's format ends with its own line.
    QVERIFY(!first.next().begin().fragment().charFormat().font().bold());

    // The caller owns the menu that MakeMenu returns.
    std::unique_ptr<QMenu> menu(v->MakeMenu());
    command(menu.get(), 33446)->trigger();
    QCOMPARE(flow_, defined("report"));
    QVERIFY(command(menu.get(), 33469)->isChecked());
    command(menu.get(), 33469)->trigger();
    QVERIFY(!v->toPlainText().contains(QStringLiteral("Tags and Typedefs")));
    QVERIFY(v->toPlainText().contains(QStringLiteral("Macros")));
    // A checkable action flips its own mark when triggered, so only a newly made menu shows that
    // the view itself remembers the hidden section.
    menu.reset(v->MakeMenu());
    QVERIFY(!command(menu.get(), 33469)->isChecked());
    command(menu.get(), 33469)->trigger();
    QVERIFY(v->toPlainText().contains(QStringLiteral("Tags and Typedefs")));
    frame->close();
  }

  void find_with_and_without_case() {
    QMdiSubWindow* frame = OpenXrefReport(host_, *defined("report"));
    TextReportView* v = ReportViewOf(frame);
    ui::TestAnswers answers;
    std::unique_ptr<QMenu> menu(v->MakeMenu());
    QVERIFY2(!command(menu.get(), 33478)->isEnabled(), "no search text yet");
    // The second argument asks for matching case. With false, the lower-case text finds the
    // upper-case name; with true, further down, it finds nothing.
    v->setSearch("name_of_twenty", false, true);
    QVERIFY(v->FindNext());
    QCOMPARE(v->textCursor().selectedText(), QStringLiteral("NAME_OF_TWENTY"));
    // The search goes on from the selection and doesn't wrap round to the start. The queued OK
    // closes the "not found" message.
    answers.message(ui::kOk);
    QVERIFY2(!v->FindNext(), "the only one is at the selection");
    // From the end of the text the backward search passes over the whole report.
    v->moveCursor(QTextCursor::End);
    QVERIFY(v->FindPrevious());
    QCOMPARE(v->textCursor().selectedText(), QStringLiteral("NAME_OF_TWENTY"));
    v->moveCursor(QTextCursor::End);
    v->setSearch("name_of_twenty", true, false);
    answers.message(ui::kOk);
    QVERIFY(!v->FindPrevious());
    QCOMPARE(answers.messages().back(), std::string("\"name_of_twenty\" was not found."));
    frame->close();
  }

  void double_clicks_open_listed_files() {
    QMdiSubWindow* frame = OpenXrefReport(host_, *defined("report"));
    TextReportView* v = ReportViewOf(frame);
    frame->showMaximized();
    opened_.clear();
    const QTextBlock files = v->document()->findBlock(v->toPlainText().indexOf(QStringLiteral(" [#2]:  ")));
    QVERIFY(files.isValid());
    // Three lines are clicked: the entry of file 2, the line three above it and the empty last
    // line. Just the first may open a file, so one entry is expected in opened_.
    for (const QTextBlock& b : {files, files.previous().previous().previous(), v->document()->lastBlock()}) {
      QTextCursor c(b);
      v->setTextCursor(c);
      // A click needs a point inside the viewport, so the line is scrolled into view before its
      // rectangle is taken.
      v->ensureCursorVisible();
      QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->cursorRect(c).center() + QPoint(2, 0));
    }
    QCOMPARE(opened_.size(), size_t{1});
    QCOMPARE(opened_[0].first, dir_.src + "/xref_tail.h");
    frame->close();
  }

  void argument_check_marks_and_opens() {
    ui::TestAnswers answers;
    QMdiSubWindow* frame = OpenArgumentCheck(host_, db_);
    TextReportView* v = ReportViewOf(frame);
    QVERIFY(v->toPlainText().contains(QStringLiteral("bad- call of scale")));
    // Opening the window also marks the reported function in the database, not only in the text.
    QVERIFY(defined("bad")->flags & kFunctionArgumentChecked);
    opened_.clear();
    frame->showMaximized();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->cursorRect(QTextCursor(v->document()->firstBlock())).center());
    QCOMPARE(opened_.size(), size_t{1});
    QCOMPARE(opened_[0], std::make_pair(dir_.src + "/argchk_use.c", 8L));
    frame->close();
    // Without the checker the window says so.
    ReportHost none = host_;
    // The scratch folder holds no checker, so it can't be started. The window opens all the same
    // and carries a fixed sentence. The host is a copy, which leaves host_ usable for later slots.
    none.checker = [this] { return CheckerRun{dir_.root, 1, dir_.out, nullptr, nullptr}; };
    frame = OpenArgumentCheck(none, db_);
    QCOMPARE(ReportViewOf(frame)->toPlainText(), QStringLiteral("The argument check reported nothing.\n"));
    frame->close();
  }

  void argument_view_is_reused_for_its_pair() {
    QMdiSubWindow* a = OpenArgumentView(host_, *defined("bad"), *defined("scale"));
    QVERIFY(ReportViewOf(a)->toPlainText().contains(QStringLiteral("scale: 3 arguments, 2 parameters (mismatch)")));
    // The same caller and callee give back the same window; another caller of the same function
    // gets a window of its own.
    QCOMPARE(OpenArgumentView(host_, *defined("bad"), *defined("scale")), a);
    QMdiSubWindow* b = OpenArgumentView(host_, *defined("good"), *defined("scale"));
    QVERIFY(b != a);
    a->close();
    b->close();
  }

  void total_sizes_only_show_and_are_reused() {
    TotalSizes t;
    t.nearArea = 12;
    t.direct = 40;
    QMdiSubWindow* frame = OpenTotalSizes(host_, t, 256);
    QVERIFY(frame);
    TextReportView* v = ReportViewOf(frame);
    QCOMPARE(v->toPlainText(), ui::qt::text(TotalSizeText(t, 256)));
    QVERIFY(v->toPlainText().contains(QStringLiteral("40/256")));
    QCOMPARE(frame->windowTitle(), QStringLiteral("Total Size"));
    // Neither keys nor clicks select anything or reach the text.
    v->setFocus();
    QTest::keyClick(v->viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_End, Qt::ShiftModifier);
    // Block 2 is the first line of sizes, after the column titles and the rule.
    const QRect r = v->cursorRect(QTextCursor(v->document()->findBlockByNumber(2)));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(!v->textCursor().hasSelection());
    // Open again with other totals: the open window comes to the front unchanged.
    const int windows = static_cast<int>(mdi_.subWindowList().size());
    // The new totals are ignored while the window is open, which the old "40/256" below confirms.
    QCOMPARE(OpenTotalSizes(host_, {}, 0), frame);
    QCOMPARE(static_cast<int>(mdi_.subWindowList().size()), windows);
    QVERIFY(v->toPlainText().contains(QStringLiteral("40/256")));
    frame->close();
    // Carries out posted deletions at once instead of waiting for the event loop, so the closed
    // window is gone before the next slot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void prints_two_pages_to_pdf() {
    QMdiSubWindow* frame = OpenXrefReport(host_, *defined("report"));
    TextReportView* v = ReportViewOf(frame);
    ui::qt::PrintJob job = v->PrintJob(QStringLiteral("xref"));
    QCOMPARE(job.pages, 2);
    const QString pdf = QString::fromStdString(dir_.root + "/xref.pdf");
    QVERIFY(ui::qt::print_to_pdf(job, pdf));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The line feed in the pattern keeps the PDF's "/Type /Pages" node out of the count.
    QCOMPARE(f.readAll().count("/Type /Page\n") + 0, 2);
    frame->close();
  }

 private:
  // A function that is called but not defined also has an entry, so the name alone isn't enough.
  // The result is null when there is no definition.
  DbFunction* defined(std::string_view name) {
    for (DbFunction& f : db_.functions())
      if (f.name == name && f.defined()) return &f;
    return nullptr;
  }
  testing::DbFolder dir_;
  // Declared before mdi_, so it is destroyed after the windows that show its functions.
  AnalysisDatabase db_;
  QMdiArea mdi_;
  ReportHost host_;
  std::vector<std::pair<std::string, long>> opened_;
  DbFunction* flow_ = nullptr;
};

}  // namespace cinspect

QTEST_MAIN(cinspect::ReportViews)
#include "report_views_qt_test.moc"
