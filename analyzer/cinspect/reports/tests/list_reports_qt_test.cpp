// The function list and the inline candidates offscreen over a database
// the analyser driver makes: header clicks, marks, the written option
// file and header, the column choice with the CSV that follows it, and
// the function list printed on two pages.
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/database/tests/db_fixture.h"
#include "analyzer/cinspect/reports/function_list_commands.h"
#include "analyzer/cinspect/reports/inline_commands.h"
#include "analyzer/cinspect/reports/qt/list_report_views.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "analyzer/cinspect/reports/qt/text_report_view.h"
#include "common/ui/model/answers.h"

namespace cinspect {

namespace {

// Binary mode keeps \r\n pairs and the bytes of a PDF as they are on disk. A file that cannot be
// opened reads as an empty string.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t count_of(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

// The tests share one small database and make their own views over it. Qt Test calls the private
// slots in the order declared, with initTestCase before the rest.
class ListReportViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    // The calls form a small tree: main calls mid and big, mid calls leaf, and nothing calls main.
    // Row counts, the uncalled filter and the inline candidates below all rest on this shape.
    dir_.source("a.c",
                "int leaf(void) { return 1; }\nint mid(void) { return leaf(); }\n"
                "int big(int a) { a = a + 1; a = a * 2; a = a - 3; a = a / 2; return a; }\n"
                "int main(void) { return mid() + big(2); }\n");
    QVERIFY(dir_.analyse({"a.c"}));
    LoadReport report;
    QCOMPARE(BuildCallGraph(db_, dir_.request(), report), 1);
  }

  void function_list_sorts_by_header_and_exports() {
    auto list = std::make_unique<FunctionList>();
    QVERIFY(list->BuildItems(db_));
    DbFunction* chosen = nullptr;
    ReportHooks hooks;
    hooks.selected = [&](DbFunction* f) { chosen = f; };
    // The view takes the list over, so the local pointer is empty from here on and the rows are
    // reached through view.model().
    FunctionListView view(std::move(list), hooks);
    QCOMPARE(view.model()->rowCount(), 4);
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("big"));
    // Two clicks on the name column: ascending, then descending.
    view.horizontalHeader()->sectionClicked(0);
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("big"));
    view.horizontalHeader()->sectionClicked(0);
    // Ascending order is big, leaf, main, mid, so the reversed list starts with mid and has main
    // in row 1, which the next step relies on.
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("mid"));
    // Making a row current is enough to report it through the selected hook; no click or command
    // is needed.
    view.setCurrentIndex(view.model()->index(1, 0));
    QVERIFY(chosen && chosen->name == "main");
    view.ShowUncalledOnly();
    QCOMPARE(view.model()->rowCount(), 1);
    const std::string csv = dir_.root + "/list.csv";
    QVERIFY(view.ExportCsv(csv));
    const std::string text = read(csv);
    QVERIFY(text.starts_with("Function List\r\nUncalled,Function,Source,"));
    // The star in the first column marks an uncalled function, and main is the one function here
    // without a caller.
    QVERIFY(text.find("\r\n*,main,") != std::string::npos);
  }

  // While a call graph is open the list's menu offers its focus commands,
  // named for the chosen function; without one they are not there.
  void function_list_menu_moves_the_graphs_focus() {
    DbFunction* focused = nullptr;
    bool toCallers = false;
    bool graph = true;
    ReportHooks hooks;
    // Captures the flag by reference, so setting graph to false later changes the next menu of the
    // same view. This shows that the hook is asked anew when a menu opens.
    hooks.graphOpen = [&] { return graph; };
    hooks.graphFocus = [&](DbFunction* f, bool callers) {
      focused = f;
      toCallers = callers;
    };
    auto list = std::make_unique<FunctionList>();
    QVERIFY(list->BuildItems(db_));
    FunctionListView view(std::move(list), hooks);
    view.show();
    view.setCurrentIndex(view.model()->index(0, 0));
    const QString name = view.model()->index(0, 0).data().toString();
    QStringList texts;
    // Opens the context menu, collects its texts without separators, then either chooses the first
    // entry or closes the menu. If no popup appears, texts stays empty and the size checks after
    // the call fail.
    auto open_menu = [&](bool choose) {
      texts.clear();
      // Queued before the event is sent, so that it fires once the menu is up. Started afterwards,
      // it would come too late if the popup ran its own loop.
      QTimer::singleShot(0, [&, choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
          if (!a->isSeparator()) texts << a->text();
        if (choose) {
          // In a menu just opened, Down moves to the first entry and Return triggers it. That
          // entry is the callers command, which is why toCallers must be true afterwards.
          QTest::keyClick(menu, Qt::Key_Down);
          QTest::keyClick(menu, Qt::Key_Return);
        } else {
          // A popup left open would still be the active one and get in the way of later input.
          menu->close();
        }
      });
      QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(view.viewport(), &e);
      // The menu pops up without a loop of its own: the events reach it here.
      QApplication::processEvents();
    };
    open_menu(true);
    QVERIFY(texts.size() >= 2);
    QCOMPARE(texts[0], QStringLiteral("Show the C&allers(") + name + ")");
    QCOMPARE(texts[1], QStringLiteral("Show the &Callees(") + name + ")");
    QVERIFY(focused && QString::fromStdString(focused->name) == name);
    QVERIFY(toCallers);
    graph = false;
    open_menu(false);
    QVERIFY(!texts.isEmpty());
    QVERIFY(!texts[0].startsWith(QStringLiteral("Show the")));
  }

  void function_list_prints_two_pages_to_pdf() {
    // Enough functions for a second page: the rows are the same list many times.
    auto list = std::make_unique<FunctionList>();
    QVERIFY(list->BuildItems(db_));
    FunctionListView view(std::move(list), {});
    const std::string pdf = dir_.root + "/list.pdf";
    QVERIFY(view.PrintToPdf(QString::fromStdString(pdf)));
    const std::string one = read(pdf);
    // The character after the word matters: a plain search for "/Type /Page" would also count the
    // "/Type /Pages" node of the page tree. The three sums cover the kinds of white space that may
    // follow.
    QCOMPARE(count_of(one, "/Type /Page\n") + count_of(one, "/Type /Page\r") + count_of(one, "/Type /Page "), size_t{1});

    // A long name wraps over several print lines: a second page follows.
    AnalysisDatabase many;
    // A folder and database of its own, so the four functions that the other tests count on stay
    // as they are.
    testing::DbFolder d;
    std::string src;
    for (int i = 0; i < 90; ++i) src += "int function_with_a_long_name_number_" + std::to_string(i) + "(void) { return 0; }\n";
    d.source("m.c", src);
    QVERIFY(d.analyse({"m.c"}));
    LoadReport report;
    QCOMPARE(BuildCallGraph(many, d.request(), report), 1);
    auto big = std::make_unique<FunctionList>();
    QVERIFY(big->BuildItems(many));
    FunctionListView bigView(std::move(big), {});
    QVERIFY(bigView.PrintToPdf(QString::fromStdString(pdf)));
    const std::string two = read(pdf);
    // At least two rather than an exact number, since the page count depends on the font and on
    // how the names wrap.
    QVERIFY(count_of(two, "/Type /Page\n") + count_of(two, "/Type /Page\r") + count_of(two, "/Type /Page ") >= 2);
  }

  // The windows' commands by their numbers, as the main window routes a
  // menu's, a key's or a script's: the menu holds them, a command its
  // rule disables does nothing.
  void list_commands_run_by_number() {
    auto list = std::make_unique<FunctionList>();
    QVERIFY(list->BuildItems(db_));
    std::vector<std::string> opened;
    ReportHooks hooks;
    hooks.openSource = [&](const std::string& path, long, int) { opened.push_back(path); };
    FunctionListView view(std::move(list), hooks);
    QVERIFY(view.commands().run(list_ids::kUncalledOnly));
    QCOMPARE(view.model()->rowCount(), 1);
    ui::CommandState s;
    // Asks for the state of the opposite command: with the uncalled filter on, "show all" must not
    // be checked.
    QVERIFY(view.commands().update(list_ids::kShowAll, s));
    QVERIFY(!s.checked);
    // No row is selected yet, so nothing opens, but run still returns true. Its result says that
    // the number is known here, not that the command did something.
    QVERIFY(view.commands().run(list_ids::kOpenSource));
    QVERIFY(opened.empty());
    view.selectRow(0);
    QVERIFY(view.commands().run(list_ids::kOpenSource));
    QCOMPARE(opened.size(), size_t{1});
    std::unique_ptr<QMenu> menu(view.MakeMenu());
    // Menu entries are found by object name, "command" followed by the command's number, so the
    // check does not depend on their texts.
    QAction* uncalled = menu->findChild<QAction*>(QStringLiteral("command%1").arg(list_ids::kUncalledOnly));
    QVERIFY(uncalled && uncalled->isChecked());
    // The hooks set no graphOpen, and without it the focus commands are left out of the menu
    // instead of being disabled.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("command%1").arg(list_ids::kFocusCallers)));

    InlineCandidatesView inl(db_, {}, [](const DbFunction&, const DbFunction&) { return 1; }, hooks);
    int mainRow = -1;
    // Column 4 holds the function name in this view. The row is searched for, as the candidates
    // are listed first and main is not one of them.
    for (int r = 0; r < inl.model()->rowCount(); ++r)
      if (inl.model()->index(r, 4).data().toString() == QStringLiteral("main")) mainRow = r;
    QVERIFY(mainRow >= 0);
    inl.selectRow(mainRow);
    QVERIFY(inl.commands().run(inline_ids::kMark));
    // main is no candidate by the rules, yet it can be marked by hand. Once it is marked, the mark
    // command has nothing left to do for this selection and is disabled.
    QCOMPARE(inl.model()->index(mainRow, 0).data().toString(), QStringLiteral("*"));
    QVERIFY(inl.commands().update(inline_ids::kMark, s));
    QVERIFY(!s.enabled);
    QVERIFY(inl.commands().run(inline_ids::kUnmark));
    QCOMPARE(inl.model()->index(mainRow, 0).data().toString(), QStringLiteral(" "));
    // The record still holds the source path opened from the function list, because both views
    // share these hooks.
    opened.clear();
    QVERIFY(inl.commands().run(inline_ids::kEditOption));
    QVERIFY(opened.empty());
    // The command goes by this name alone: while it is empty nothing opens, and once set it is
    // passed to the hook although this test never writes the file.
    inl.optionFile = dir_.root + "/demo_inl.opt";
    QVERIFY(inl.commands().run(inline_ids::kEditOption));
    QCOMPARE(opened, std::vector<std::string>{inl.optionFile});
    std::unique_ptr<QMenu> inlineMenu(inl.MakeMenu());
    QAction* mark = inlineMenu->findChild<QAction*>(QStringLiteral("command%1").arg(inline_ids::kMark));
    QVERIFY(mark && mark->isEnabled());
  }

  void inline_marks_and_written_files() {
    InlineCandidatesView view(db_, {}, [](const DbFunction&, const DbFunction&) { return 1; }, {});
    // leaf and mid are candidates (called once, small); big is too large,
    // main called from nowhere. Candidates come first, in blue.
    QCOMPARE(view.model()->rowCount(), 4);
    QCOMPARE(view.model()->index(0, 0).data().toString(), QStringLiteral("*"));
    QCOMPARE(view.model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    int bigRow = -1;
    for (int r = 0; r < 4; ++r)
      if (view.model()->index(r, 4).data().toString() == QStringLiteral("big")) bigRow = r;
    QVERIFY(bigRow >= 0);
    QCOMPARE(view.model()->index(bigRow, 1).data().toString(), QStringLiteral("S"));
    view.selectRow(bigRow);
    view.MarkSelected();
    QCOMPARE(view.model()->index(bigRow, 0).data().toString(), QStringLiteral("*"));
    // Row 0 is one of the two candidates marked at the start. Of leaf, mid and the added big, two
    // marks remain, and these are the two -x entries counted below.
    view.selectRow(0);
    view.UnmarkSelected();

    std::string written;
    std::string opt = dir_.root + "/demo_inl";
    std::string seen_option, seen_header;
    view.filesWritten = [&](const std::string& o, const std::string& h) {
      seen_option = o;
      seen_header = h;
    };
    // Blanks around the name are cut off and the extension is added, so "  .../demo_inl  " becomes
    // ".../demo_inl.opt". Both the out parameter and the filesWritten hook get the finished name.
    QVERIFY(view.WriteOptionFile("  " + opt + "  ", &written));
    QCOMPARE(written, opt + ".opt");
    QCOMPARE(seen_option, opt + ".opt");
    const std::string optionText = read(written);
    QVERIFY(optionText.find("-x big\r\n") != std::string::npos);
    QCOMPARE(count_of(optionText, "-x "), size_t{2});
    // An existing file: asked before it is replaced; one open in the
    // editor is refused.
    {
      ui::TestAnswers answers;
      answers.message(ui::kCancel);
      // Runs in a scope of its own so that these queued answers are gone before the next write.
      // The null pointer shows that the written name is optional.
      QVERIFY(!view.WriteOptionFile(opt + ".opt", nullptr));
      QCOMPARE(answers.pending(), size_t{0});
    }
    QVERIFY(view.WriteHeader(dir_.root + "/demo_inl", &written));
    QCOMPARE(written, dir_.root + "/demo_inl.h");
    QVERIFY(read(written).find("#pragma inline big\r\n") != std::string::npos);
    ReportHooks hooks;
    // Treats the header just written as open in the editor. Passing nullptr as the out parameter
    // below leaves written alone, so the comparison keeps matching the same path.
    hooks.openInEditor = [&](const std::string& p) { return p == written; };
    InlineCandidatesView guarded(db_, {}, nullptr, hooks);
    {
      ui::TestAnswers answers;
      // Ok is given, but the write must fail all the same: the one message is a notice of the
      // refusal and not a question whether to replace the file.
      answers.message(ui::kOk);
      QVERIFY(!guarded.WriteHeader(written, nullptr));
      QCOMPARE(answers.messages().size(), size_t{1});
    }
    // big is marked in the first view but not in guarded, so a header written by guarded would
    // have lost this line.
    QVERIFY(read(written).find("#pragma inline big\r\n") != std::string::npos);
  }

  void column_dialog_hides_columns_and_csv_follows() {
    InlineCandidatesView view(db_, {}, nullptr, {});
    CSetColumnDisplay model(kInlineColumns);
    // The leading columns are fixed and the rest can be hidden. The dialog lists just the latter,
    // six of them at the start, so its row numbers are not the column numbers of the view.
    for (int k = 0; k < kInlineColumns; ++k) model.SetColumn(k, k < kInlineFixedColumns ? kColumnFixed : kColumnShown, "c");
    ColumnDisplayDialog dialog(model);
    QCOMPARE(dialog.shownList()->count(), 6);
    QVERIFY(!dialog.showButton()->isEnabled());
    dialog.shownList()->setCurrentRow(0);
    dialog.press(kHideColumn);  // FileName
    // Hiding the first entry leaves five, so row 4 is now the last one; before that step the same
    // entry stood at row 5.
    dialog.shownList()->setCurrentRow(4);
    dialog.press(kHideColumn);  // CSize
    QCOMPARE(dialog.hiddenList()->count(), 2);
    QVERIFY(dialog.showButton()->isEnabled());
    QVERIFY(dialog.press(ui::kOk));
    // Closing the dialog with Ok settles the choice in the model, and this call brings it to the
    // view. Eleven columns less the two hidden ones leave nine.
    view.ApplyColumns(model.entries());
    QCOMPARE(view.model()->columnCount(), 9);
    const std::string csv = dir_.root + "/inl.csv";
    QVERIFY(view.ExportCsv(csv));
    const std::string text = read(csv);
    // Starts behind the title line, which has no columns to count. The loop then relies on every
    // line, the last one included, ending in \r\n.
    size_t from = text.find("\r\n") + 2;
    int lines = 0;
    while (from < text.size()) {
      const size_t end = text.find("\r\n", from);
      const std::string line = text.substr(from, end - from);
      // Nine visible columns are parted by eight commas. The hidden ones must vanish altogether
      // and not leave empty fields behind.
      QCOMPARE(std::count(line.begin(), line.end(), ','), 8L);
      from = end + 2;
      ++lines;
    }
    // One line of column headings and one for each of the four functions.
    QCOMPARE(lines, 5);
    QVERIFY(text.find("File") == std::string::npos);
  }

  void candidate_conditions_cleared_and_taken_on_ok() {
    CSelectCandidateDlg model;
    model.fields = {1, 0, 1, 0, 1, 1};
    {
      CandidateConditionsDialog dialog(model);
      QVERIFY(dialog.get<QCheckBox>(1501)->isChecked());
      dialog.get<QCheckBox>(1496)->setChecked(true);
      // The tick just set goes no further than the dialog: its boxes are copied into the model on
      // Ok, so Cancel leaves fields[1] at 0.
      QVERIFY(dialog.press(ui::kCancel));
    }
    QCOMPARE(model.fields[1], 0);
    CandidateConditionsDialog dialog(model);
    dialog.press(kClearConditions);
    QVERIFY(!dialog.get<QCheckBox>(1495)->isChecked());
    // Control numbers do not follow the order of the fields: the box 1497 ends up in fields[3].
    // The other values are 0 because the boxes were cleared first, not because the model started
    // that way.
    dialog.get<QCheckBox>(1497)->setChecked(true);
    QVERIFY(dialog.press(ui::kOk));
    QCOMPARE(model.fields, (std::array<int, 6>{0, 0, 0, 1, 0, 0}));
  }

  void static_report_opens_places_and_finds_in_the_shared_window() {
    std::string file;
    long line = -1;
    int opened = 0;
    ReportHost host;
    host.openSource = [&](const std::string& path, long l) {
      file = path;
      line = l;
      ++opened;
    };
    // The host has no MDI area here, so the frame belongs to the caller and the unique_ptr deletes
    // it.
    std::unique_ptr<QMdiSubWindow> frame(OpenStaticCandidates(
        host, "Function\tType\tDefinition\n---\nleaf\tint\t/src/a.c(12)\n", QStringLiteral("static")));
    TextReportView* view = ReportViewOf(frame.get());
    QVERIFY(view);
    // The view needs a size and has to be shown so that its lines are laid out and a click can
    // land on them.
    view->resize(400, 200);
    view->show();
    QVERIFY(view->isReadOnly());
    auto click = [view](int block) {
      const QRect r = view->cursorRect(QTextCursor(view->document()->findBlockByNumber(block)));
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    };
    click(0);
    QCOMPARE(opened, 0);
    click(2);
    QCOMPARE(opened, 1);
    QCOMPARE(file, std::string("/src/a.c"));
    QCOMPARE(line, 12L);
    // Puts the cursor at the start of the text, since FindNext searches onwards from it. The
    // search for "LEAF" finds "leaf", so case is ignored with these settings.
    view->setTextCursor(QTextCursor(view->document()));
    view->setSearch("LEAF", false, true);
    QVERIFY(view->FindNext());
    QCOMPARE(view->textCursor().selectedText(), QStringLiteral("leaf"));
    const std::unique_ptr<QMenu> menu(view->MakeMenu());
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("command57607")));
  }

 private:
  // Declared before the database, so the folder with the analysed sources is destroyed after it.
  testing::DbFolder dir_;
  AnalysisDatabase db_;
};

}  // namespace cinspect

QTEST_MAIN(cinspect::ListReportViews)
#include "list_reports_qt_test.moc"
