// The global-variable windows offscreen over a database the analyser
// driver makes: the list's filters, sort and hidden exports, the way from
// a row to its reference list and on to the editor, the direct view's
// marks and its two files through answered save dialogs, the include add
// mode with its two questions, the duplicate report and the function
// information dialog.
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/qt/global_views.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "analyzer/cinspect/reports/qt/text_report_view.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

// Reads in binary mode so that checks on \r\n see the bytes as written. A path that cannot be
// opened gives an empty string rather than an error, so a missing output file shows up as a failed
// comparison.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the last openSource call asked for. The -1 defaults stand for "nothing opened yet", while
// count runs on over repeated calls.
struct Opened {
  std::string path;
  long line = -1;
  int mark = -1;
  int count = 0;
};

// Hooks that write into the given record instead of opening an editor. The lambda keeps a
// reference, so the Opened has to outlive every view made with these hooks; the tests declare it
// before the view for that reason.
ReportHooks recording(Opened& o, const std::string& folder) {
  ReportHooks h;
  h.openSource = [&o](const std::string& path, long line, int mark) {
    // The braces build a whole new record before it is assigned, so o.count + 1 still reads the
    // old count while path, line and mark are replaced.
    o = {path, line, mark, o.count + 1};
  };
  h.openInEditor = [](const std::string&) { return false; };
  h.projectFolder = folder;
  h.projectTitle = "demo";
  return h;
}

// Replaces the selection with one whole row. It does not move the current index, so it suits
// commands that go by the selected rows.
void select_only(QTableView* t, int row) {
  t->selectionModel()->select(t->model()->index(row, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Finds the first row whose shown text matches, or -1. Rows move with sorting and filters, so a
// row number is good only until the next such command.
int row_of(QAbstractItemModel* m, int column, const QString& text) {
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->index(r, column).data().toString() == text) return r;
  return -1;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, so a helper
// must not be put among them or it would run as a test. The tests build their own views over the
// members at the end of the class.
class GlobalViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    register_global_report_texts();
    dir_.source("a.c",
                "__near int n1 = 3;\n__io unsigned char p1;\nint x;\nint big[20];\nstatic int s1;\n"
                "int use(void) {\n  x = n1 + p1 + big[1] + s1;\n  return x;\n}\nint dupf(void) { return 1; }\n");
    dir_.source("b.c", "extern int x;\nint dupf(void) { return 2; }\nint g(void) { x = 2; return x; }\n");
    QVERIFY(dir_.analyse({"a.c", "b.c"}, "513"));
    LoadReport report;
    QCOMPARE(BuildCallGraph(db_, dir_.request(), report), 1);
    // Has to come after the call graph build, which fills db_; built earlier, the table would be
    // made from an empty database.
    table_.Build(db_);
  }

  void list_filters_sorts_and_leads_to_the_editor() {
    Opened o;
    GlobalListView view(table_, recording(o, dir_.root));
    QAbstractItemModel* m = view.model();
    // The filter checks count relative to this number, so another ordinary variable in the sources
    // does not break them. A second __io variable would, as p1 is expected to be the one row that
    // goes.
    const int all = m->rowCount();
    QVERIFY(row_of(m, 2, "p1") >= 0);
    view.RunCommand(global_cmd::kFilterIo);
    QCOMPARE(m->rowCount(), all - 1);
    QCOMPARE(row_of(m, 2, "p1"), -1);
    view.RunCommand(global_cmd::kAllFilters);
    QCOMPARE(m->rowCount(), all);
    // By size, largest first on the second click.
    view.horizontalHeader()->sectionClicked(5);
    // The signal is emitted directly, so no mouse position or visible header is needed. big holds
    // 20 ints against a single value in the other variables, which puts it on top once the order
    // is descending.
    view.horizontalHeader()->sectionClicked(5);
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("big"));
    // The row's reference list, and from there the editor at the line.
    std::unique_ptr<ReferenceListView> refs;
    // Stands in for the main window's part of opening the list. refs lives outside the lambda
    // because the new view must still exist after RunCommand returns.
    view.openReferences = [&](const GlobalVarRecord& r) {
      refs = std::make_unique<ReferenceListView>(recording(o, dir_.root));
      refs->SetReferenceList(r.name, &r.references);
    };
    view.setCurrentIndex(m->index(row_of(m, 2, "x"), 0));
    view.RunCommand(global_cmd::kReferences);
    QVERIFY(refs);
    QCOMPARE(refs->windowTitle(), QStringLiteral("References[x]"));
    // x is assigned and returned in use(), and again assigned and returned in g(): four uses over
    // the two sources.
    QCOMPARE(refs->model()->rowCount(), 4);
    const QModelIndex place = refs->model()->index(0, 0);
    emit refs->doubleClicked(place);
    // A count of exactly 1 also proves that filtering, sorting and opening the reference list sent
    // nothing to the editor.
    QCOMPARE(o.count, 1);
    QCOMPARE(QString::fromStdString(o.path), place.data().toString());
    QCOMPARE(o.line, refs->model()->index(0, 1).data().toString().toLong());
    // The list's own double click opens the definition.
    const int row = row_of(m, 2, "big");
    emit view.doubleClicked(m->index(row, 0));
    QCOMPARE(o.line, 4L);
    QVERIFY(o.path.ends_with("a.c"));
  }

  void hidden_chord_shows_the_extended_exports() {
    Opened o;
    GlobalListView view(table_, recording(o, dir_.root));
    // The caller owns the menu it gets. The test makes a new one after each key press, because the
    // entries are chosen when the menu is made and an older menu would not show the change.
    std::unique_ptr<QMenu> before(view.MakeMenu(0));
    QVERIFY(CommandAction(before.get(), global_cmd::kCsv));
    // No variable is __far: its filter is grey and off.
    QAction* far = CommandAction(before.get(), global_cmd::kFilterIo + kCatFar);
    QVERIFY(!far->isEnabled());
    QVERIFY(!far->isChecked());
    QVERIFY(CommandAction(before.get(), global_cmd::kFilterIo + kCatNear)->isChecked());
    QVERIFY(!CommandAction(before.get(), global_cmd::kCsvUses));
    // The same chord without Alt must change nothing; only the full Shift+Ctrl+Alt+E below brings
    // the further exports into the menu.
    QTest::keyClick(&view, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    std::unique_ptr<QMenu> still(view.MakeMenu(0));
    QVERIFY(!CommandAction(still.get(), global_cmd::kCsvFunctions));
    QTest::keyClick(&view, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    std::unique_ptr<QMenu> after(view.MakeMenu(0));
    QVERIFY(CommandAction(after.get(), global_cmd::kCsvUses));
    QVERIFY(CommandAction(after.get(), global_cmd::kCsvFunctions));
    // The export with the use places through its save dialog.
    ui::TestAnswers answers;
    const std::string csv = dir_.root + "/uses.csv";
    // The path is queued before the command runs, as the save dialog takes its answer from here
    // instead of waiting for a user.
    answers.file(csv);
    view.RunCommand(global_cmd::kCsvUses);
    QVERIFY(read(csv).starts_with("Global Variables,,,,,,,,,References\r\n"));
  }

  void direct_view_marks_and_writes_both_files() {
    Opened o;
    DirectSettings s;
    s.maxSize = 256;
    int changed = 0;
    DirectProject p;
    p.changed = [&] { ++changed; };
    DirectView view(table_, s, p, recording(o, dir_.root));
    QTableView* t = view.table();
    // Marked rows first; the __io one is never a candidate.
    const int io = row_of(t->model(), 4, "p1");
    QVERIFY(io >= 0);
    // Column 0 holds the mark, "*" for a variable set up as direct and a blank for one that is
    // not. p1 starts blank, and with it alone selected the setup command is disabled.
    QCOMPARE(t->model()->index(io, 0).data().toString(), QStringLiteral(" "));
    select_only(t, io);
    std::unique_ptr<QMenu> menu(view.MakeMenu(false));
    QVERIFY(!CommandAction(menu.get(), direct_cmd::kSetup)->isEnabled());
    const int n1 = row_of(t->model(), 4, "n1");
    select_only(t, n1);
    QCOMPARE(view.SelectedRows().size(), size_t{1});
    view.RunCommand(direct_cmd::kUnsetup);
    QCOMPARE(t->model()->index(n1, 0).data().toString(), QStringLiteral(" "));
    QVERIFY2(view.pane(1)->text().contains(QStringLiteral("2")), qPrintable(view.pane(1)->text()));
    // Puts back the mark just removed: the header written below is expected to declare n1, and
    // would lack it if the row stayed unmarked.
    view.RunCommand(direct_cmd::kSetup);
    QCOMPARE(t->model()->index(n1, 0).data().toString(), QStringLiteral("*"));
    ui::TestAnswers answers;
    const std::string header = dir_.root + "/demo_direct.h", option = dir_.root + "/demo_direct.dtf";
    answers.file(header);
    view.RunCommand(direct_cmd::kWriteHeader);
    const std::string h = read(header);
    QVERIFY(h.starts_with("#ifndef DEMO_DIRECT_ANA\r\n#define DEMO_DIRECT_ANA\r\n"));
    QVERIFY(h.find("extern __near int __direct n1;\r\n") != std::string::npos);
    QCOMPARE(view.project().header, header);
    answers.file(option);
    view.RunCommand(direct_cmd::kWriteOption);
    // The option file is checked by parsing it with the program's own reader, so the test holds
    // for the entries and not for the exact layout of the text.
    std::vector<DirectOptionEntry> e;
    QVERIFY(ReadDirectOptionFile(option, &e));
    QVERIFY(!e.empty());
    QCOMPARE(view.project().optionFiles.front(), option);
    // A lower bound, as changes of the marks may be reported as well as the two written files.
    QVERIFY(changed >= 2);
    // A second header over the first: asked, and refused keeps it.
    answers.file(header);
    answers.message(ui::kCancel);
    // n1 is unmarked first so that a new header would differ from the old one. Without this step
    // the equal text below would not prove that the refusal left the file alone.
    view.RunCommand(direct_cmd::kUnsetup);
    view.RunCommand(direct_cmd::kWriteHeader);
    QCOMPARE(read(header), h);
    // Nothing left in the queue means the question really was asked; a silent refusal would leave
    // the Cancel unused.
    QCOMPARE(answers.pending(), size_t{0});
    // A file that cannot be written is named.
    answers.message(ui::kOk);
    // The folder "none" does not exist, so the file cannot be created there. The Ok queued above
    // answers the error message, whose text must carry the full path.
    QVERIFY(!view.ExportCsv(dir_.root + "/none/x.csv"));
    QCOMPARE(answers.messages().back(), ui::format_text(3913, dir_.root + "/none/x.csv"));
    // Shift+Ctrl+F2: the reserve mode with its column first.
    const int columns = t->model()->columnCount();
    QTest::keyClick(&view, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(view.model().reserveMode());
    // The added column takes index 0 and pushes the others along, so the column numbers used
    // above, 0 for the mark and 4 for the name, no longer fit from here on.
    QCOMPARE(t->model()->columnCount(), columns + 1);
    QCOMPARE(t->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Reserve"));
    std::unique_ptr<QMenu> reserve(view.MakeMenu(true));
    QVERIFY(CommandAction(reserve.get(), direct_cmd::kReserve));
    // Still in reserve mode, yet the command is missing: the mode alone is not enough, the menu
    // must also be asked for with true.
    std::unique_ptr<QMenu> noShift(view.MakeMenu(false));
    QVERIFY(!CommandAction(noShift.get(), direct_cmd::kReserve));
  }

  void include_view_add_mode_asks_twice_and_logs() {
    std::filesystem::create_directories(dir_.root + "/inc");
    const std::string a = dir_.root + "/inc/a.c", b = dir_.root + "/inc/b.c";
    // One file ends its lines with \n and the other with \r\n, because the added include line has
    // to follow the style of the file it goes into. The temporary streams close at the end of each
    // statement, so the view finds complete files.
    std::ofstream(a, std::ios::binary) << "int a;\n";
    std::ofstream(b, std::ios::binary) << "int b;\r\n";
    // An earlier log has to exist, otherwise the second question would not come up and its queued
    // answer would stay pending.
    std::ofstream(dir_.root + "/~direct.log") << "old";
    Opened o;
    DependencyView view(dir_.root + "/demo_direct.h", recording(o, dir_.root));
    view.SetFileList({a, b});
    view.list().logName = kDirectLogName;
    // A fixed clock makes the log's first line predictable. tm counts years from 1900 and months
    // from 0, so 127 with month 0 and day 1 prints as 2027.01.01; the day is set because a zeroed
    // tm has day 0.
    view.now = [] {
      std::tm t{};
      t.tm_year = 127;
      t.tm_mday = 1;
      return t;
    };
    view.selectAll();
    std::unique_ptr<QMenu> plain(view.MakeMenu());
    QVERIFY(!CommandAction(plain.get(), dependency_cmd::kAddInclude));
    QString title;
    view.titleChanged = [&](const QString& s) { title = s; };
    QTest::keyClick(&view, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Include Dependency [Add Menu]"));
    std::unique_ptr<QMenu> add(view.MakeMenu());
    QVERIFY(CommandAction(add.get(), dependency_cmd::kAddInclude)->isEnabled());
    ui::TestAnswers answers;
    answers.message(ui::kOk);  // append?
    answers.message(ui::kOk);  // replace the log?
    view.RunCommand(dependency_cmd::kAddInclude);
    QCOMPARE(answers.pending(), size_t{0});
    QCOMPARE(read(a), std::string("int a;\n#include \"demo_direct.h\"\n"));
    QCOMPARE(read(b), std::string("int b;\r\n#include \"demo_direct.h\"\r\n"));
    // The text from before the change is kept beside the source under the extension .org.
    QCOMPARE(read(dir_.root + "/inc/a.org"), std::string("int a;\n"));
    const std::string log = read(dir_.root + "/~direct.log");
    QVERIFY(log.starts_with("[2027.01.01 00:00 demo_direct.h]\r\n\r\n" + a + "\r\n" + b + "\r\n"));
    QCOMPARE(view.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    QVERIFY(view.SelectedRows().empty());  // the blue rows stay visible
    // Selects the rows again so that an empty selection cannot be the reason the command is
    // disabled; what remains is that both files were already handled.
    view.selectAll();
    std::unique_ptr<QMenu> done(view.MakeMenu());
    QVERIFY(!CommandAction(done.get(), dependency_cmd::kAddInclude)->isEnabled());
  }

  void duplicate_report_opens_a_definition() {
    QMdiArea mdi;
    ReportHost host;
    host.mdi = &mdi;
    std::string file;
    long line = 0;
    host.openSource = [&](const std::string& f, long l) {
      file = f;
      line = l;
    };
    QMdiSubWindow* frame = OpenDuplicateReport(host, db_, DupKind::kFunction);
    QVERIFY(frame);
    auto* view = qobject_cast<TextReportView*>(frame->widget());
    QVERIFY(view);
    const QString text = view->toPlainText();
    QVERIFY(text.contains(QStringLiteral("dupf            function")));
    const QStringList lines = text.split('\n');
    int place = -1;
    // The report is laid out in fixed columns, with the "(Dec) " tag at offset 53. The loop does
    // not stop at a match, so place ends on the last tagged line, which is the definition in b.c.
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].mid(53, 6) == QStringLiteral("(Dec) ")) place = i;
    QVERIFY(place > 3);
    // Splitting at \n and findBlockByNumber both count from 0, so the index of the line serves as
    // the block number.
    QTextCursor c(view->document()->findBlockByNumber(place));
    view->setTextCursor(c);
    const QRect r = view->cursorRect(c);
    // The rectangle was taken after the cursor was set, since that may scroll the view and
    // cursorRect answers in viewport coordinates. The 20 pixels move the click from the line's
    // left edge into its text.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center() + QPoint(20, 0));
    QVERIFY(file.ends_with("b.c"));
    QCOMPARE(line, 2L);
    QCOMPARE(OpenDuplicateReport(host, db_, DupKind::kFunction), frame);  // the open one again
  }

  void windows_go_before_their_database() {
    // Uses the program's shared table rather than table_, because closing the reports also empties
    // it. The list view works on that table, so the window must be gone before its rows are.
    GlobalVarTable& t = TheGlobalVarTable();
    t.Build(db_);
    QMdiArea mdi;
    Opened o;
    auto* list = new QMdiSubWindow;
    list->setObjectName(QStringLiteral("globalListFrame"));
    list->setWidget(new GlobalListView(t, recording(o, dir_.root)));
    mdi.addSubWindow(list);
    auto* other = new QMdiSubWindow;
    other->setObjectName(QStringLiteral("dupFunctionFrame"));
    mdi.addSubWindow(other);
    CloseGlobalReports(&mdi);
    // Counted without running the event loop in between, so the closed window has to leave the
    // area at once and not by a deferred delete.
    QCOMPARE(mdi.subWindowList().size(), qsizetype{1});
    QCOMPARE(mdi.subWindowList().front()->objectName(), QStringLiteral("dupFunctionFrame"));
    QVERIFY(t.empty());
  }

  // Before the database goes, every window made from it goes too; a
  // source window stays.
  void every_report_goes_before_its_database() {
    GlobalVarTable& t = TheGlobalVarTable();
    t.Build(db_);
    QMdiArea mdi;
    // These windows are empty and differ in nothing but their object names, so the name alone
    // decides what is closed. A new kind of report window has to be known to CloseDatabaseReports
    // by its name.
    for (const char* name : {"functionListFrame", "globalListFrame", "dupFunctionFrame", "summaryFrame", "flowFrame",
                             "sourceFrame"}) {
      auto* w = new QMdiSubWindow;
      w->setObjectName(QString::fromLatin1(name));
      mdi.addSubWindow(w);
    }
    CloseDatabaseReports(&mdi);
    QCOMPARE(mdi.subWindowList().size(), qsizetype{1});
    QCOMPARE(mdi.subWindowList().front()->objectName(), QStringLiteral("sourceFrame"));
    QVERIFY(t.empty());
  }

  void function_information_dialog() {
    const DbFunction* f = db_.FindFunction("use");
    QVERIFY(f);
    FunctionInfoDialog d(GetFunctionInfo(*f));
    QCOMPARE(d.get<QLineEdit>(info_ids::kName)->text(), QStringLiteral("use"));
    QCOMPARE(d.get<QLineEdit>(info_ids::kLanguage)->text(), QStringLiteral("C"));
    QVERIFY(d.get<QLineEdit>(info_ids::kSource)->text().endsWith(QStringLiteral("a.c")));
    QVERIFY(!d.get<QLineEdit>(info_ids::kTime)->text().isEmpty());
    QVERIFY(d.get<QLineEdit>(info_ids::kTime)->text() != QStringLiteral("(unknown)"));
    ui::TestAnswers answers;
    // Queues the button for this dialog by its name, so run() returns with Ok instead of blocking
    // in a modal loop.
    answers.modal(kFunctionInfoDialog, ui::kOk);
    QCOMPARE(d.run(), int(ui::kOk));
  }

 private:
  // Members are destroyed in reverse order: the table goes before the database it was built from,
  // and the folder with the sources goes last.
  testing::DbFolder dir_;
  AnalysisDatabase db_;
  GlobalVarTable table_;
};

}  // namespace cinspect

// Supplies main with the application object that widgets need. As the class with Q_OBJECT is
// declared in a .cpp file, its generated moc code has to be included after it.
QTEST_MAIN(cinspect::GlobalViews)
#include "global_views_qt_test.moc"
