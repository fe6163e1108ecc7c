// The message pane, the log and the source windows offscreen: a finding's
// double click opens its line with the error mark (or only starts the
// external editor), clicks pick and drop the code, the filter commands
// follow the list, and the log jumps from both forms of its lines.
#include <QApplication>
#include <QMdiArea>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/messages/message_list.h"
#include "common/srcgui/qt/bar_widget.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/run_resources.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/qt/frame/commands.h"
#include "checker/cverify/qt/log/log_view.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/messages/message_print.h"
#include "checker/cverify/qt/messages/message_table.h"
#include <QPrinter>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QFile>
#include "checker/cverify/model/find_in_files.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "checker/cverify/qt/tests/checker_program.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cverify {

namespace fs = std::filesystem;

namespace {

struct Program : testing::CheckerProgram {
  explicit Program(const fs::path& d) : CheckerProgram(d) {
    show();
    fs::create_directories(dir / "src");
    source = (dir / "src" / "a.c").string();
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before a test opens it.
    std::ofstream(source) << "int a;\nint b;\nint f(int x, int y) {\n  if (x = y) return 1;\n  return 0;\n}\n";
  }
  // An unchecked cast: it relies on the window's message widget being a MessageView.
  messages::qt::MessageView& view() { return *static_cast<messages::qt::MessageView*>(window->message_list()); }
  messages::MessageList& list() { return window->messages(); }
  // In the viewport's coordinates, so clicks at this point have to be sent to viewport() and not
  // to the view, whose header shifts them.
  QPoint row_point(int row) {
    return view().visualRect(view().model()->index(row, 0)).center();
  }
  srcgui::qt::EditorWindow* active() { return window->source_windows().editors().active(); }

  std::string source;
};

}  // namespace

// Qt Test runs each private slot as a test of its own. The tests build their own program or list,
// so none depends on what another left behind. A failed QVERIFY or QCOMPARE returns from the
// function it stands in.
class RunViews : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this once before the first test, so the texts are registered before a window or
  // a printout looks one up.
  void initTestCase() {
    register_resources();
    run::register_run_resources();
  }
  void double_click_opens_the_line_with_the_error_mark();
  void clicks_pick_and_drop_the_code_and_the_filters_follow();
  void a_right_click_on_a_row_offers_the_row_commands();
  void log_lines_of_both_forms_jump();
  void sources_saved_unedited_keep_their_bytes();
  void a_source_changed_elsewhere_is_read_again();
  void a_wrapped_row_makes_a_second_page();
  void find_in_files_lists_its_hits_in_the_log();
  void a_cell_too_wide_ends_in_three_dots();
  void a_finding_costs_the_same_however_full_the_list_is();
};

void RunViews::double_click_opens_the_line_with_the_error_mark() {
  Program p(m513_test::unique_dir("cverify_msgview"));
  const std::string folder = (p.dir / "src").string();
  // The fields are file, line, code, text and folder. The first row names the source the fixture
  // wrote; gone.c is never made and serves for the missing file below.
  p.list().AppendRecords({{"a.c", "4", "W8202", "assignment in a condition", folder},
                          {"gone.c", "1", "W8001", "t", folder}});
  QCOMPARE(p.view().model()->rowCount(), 2);
  QTest::mouseDClick(p.view().viewport(), Qt::LeftButton, {}, p.row_point(0));
  srcgui::qt::EditorWindow* w = p.active();
  QVERIFY(w != nullptr);
  QCOMPARE(w->doc().path(), p.source);
  QVERIFY(w->control()->errors().count(4) == 1);
  // blockNumber() counts from 0 and the findings from 1, hence the + 1.
  QCOMPARE(w->control()->textCursor().blockNumber() + 1, 4);
  // A second double click reuses the window.
  QTest::mouseDClick(p.view().viewport(), Qt::LeftButton, {}, p.row_point(0));
  QCOMPARE(p.window->source_windows().editors().windows().size(), size_t{1});

  // A row whose file has gone: the warning, no window.
  ui::TestAnswers answers;
  // One answer is laid ready for the one warning expected; messages() then holds the texts that
  // were shown.
  answers.message(ui::kOk);
  QTest::mouseDClick(p.view().viewport(), Qt::LeftButton, {}, p.row_point(1));
  QCOMPARE(answers.messages().size(), size_t{1});
  QCOMPARE(p.window->source_windows().editors().windows().size(), size_t{1});

  // With the external editor on, it alone is started, at the line.
  p.app->m_pEditorSettings->AddEntry("ed", "/usr/bin/ed-stand-in", "", "%f +%l");
  p.app->m_pEditorSettings->use = 1;
  std::vector<std::vector<std::string>> started;
  // Takes the place of the real start, so the editor named above need not exist; true reports that
  // it started.
  p.window->start_external = [&](const std::vector<std::string>& argv, const std::string&) {
    started.push_back(argv);
    return true;
  };
  // The window from the first double click has to go, or the check at the end could not tell that
  // the external editor alone was used.
  for (auto* sub : p.window->findChild<QMdiArea*>()->subWindowList()) sub->close();
  QApplication::processEvents();
  QTest::mouseDClick(p.view().viewport(), Qt::LeftButton, {}, p.row_point(0));
  QCOMPARE(started.size(), size_t{1});
  // The path may be an argument of its own or stand inside the last one; either form will do.
  QVERIFY(std::find(started[0].begin(), started[0].end(), p.source) != started[0].end() ||
          started[0].back().find(p.source) != std::string::npos);
  QVERIFY(p.window->source_windows().editors().windows().empty());
}

void RunViews::clicks_pick_and_drop_the_code_and_the_filters_follow() {
  Program p(m513_test::unique_dir("cverify_msgpick"));
  const std::string folder = (p.dir / "src").string();
  messages::MessageList& list = p.list();
  list.AppendRecords({{"a.c", "4", "W8202", "one", folder}, {"a.c", "5", "W8001", "two", folder}});
  QVERIFY(list.SaveMessageList(p.app->m_strTempDir + "/~msgfile.cmg"));
  list.m_bMsgModeAll = true;
  QTest::mouseClick(p.view().viewport(), Qt::LeftButton, {}, p.row_point(1));
  // The code is kept as a number without its letter, W8001 as 8001; 0 further down means that none
  // is picked.
  QCOMPARE(list.m_nSelMsgCode, 8001);
  ui::qt::ActionSet& actions = p.window->actions();
  // The enabled states are brought up to date here before they are read; the test does so again
  // after each change of list or selection.
  actions.update_all();
  QVERIFY(actions.action(qt::kShowOnlySelected)->isEnabled());
  QVERIFY(actions.action(qt::kHideSelected)->isEnabled());
  QVERIFY(!actions.action(qt::kShowAllMessages)->isEnabled());
  p.window->command(qt::kHideSelected);
  // Row two carried the picked code 8001, so the row with W8202 is the one left.
  QCOMPARE(p.view().model()->rowCount(), 1);
  QCOMPARE(p.view().model()->index(0, 3).data().toString(), QStringLiteral("one"));
  actions.update_all();
  QVERIFY(actions.action(qt::kShowAllMessages)->isEnabled());
  p.window->command(qt::kShowAllMessages);
  QCOMPARE(p.view().model()->rowCount(), 2);
  // A click below the last row drops the code, and the filters go grey.
  p.window->resizeDocks({p.window->bar(ids::kMessageBar)}, {300}, Qt::Vertical);
  // Lets the new dock height reach the table before the point below the rows is worked out from
  // it.
  QApplication::processEvents();
  const QPoint below(5, p.view().visualRect(p.view().model()->index(1, 0)).bottom() + 4);
  // Makes sure the blank area is really in sight; a point outside the viewport would not test a
  // click below the rows.
  QVERIFY(below.y() < p.view().viewport()->height());
  QTest::mouseClick(p.view().viewport(), Qt::LeftButton, {}, below);
  QCOMPARE(list.m_nSelMsgCode, 0);
  actions.update_all();
  QVERIFY(!actions.action(qt::kShowOnlySelected)->isEnabled());
  QVERIFY(!actions.action(qt::kHideSelected)->isEnabled());
}

// The pop-up menu of a row holds the code's commands, that of the blank
// area below the rows the list's own: a click's request comes through the
// viewport, the keyboard's (the menu key) to the list itself, each in its
// widget's coordinates.
void RunViews::a_right_click_on_a_row_offers_the_row_commands() {
  Program p(m513_test::unique_dir("cverify_msgmenu"));
  const std::string folder = (p.dir / "src").string();
  p.list().AppendRecords({{"a.c", "4", "W8202", "one", folder}, {"a.c", "5", "W8001", "two", folder}});
  // The pane is made high enough to leave blank space under the two rows.
  p.window->resizeDocks({p.window->bar(ids::kMessageBar)}, {300}, Qt::Vertical);
  QApplication::processEvents();
  ui::qt::ActionSet& actions = p.window->actions();
  QWidget* viewport = p.view().viewport();
  const QPoint first = p.row_point(0);
  const QPoint below(5, p.view().visualRect(p.view().model()->index(1, 0)).bottom() + 4);
  QVERIFY(below.y() < viewport->height());
  // The point at is in the coordinates of the widget to, and row says whether the commands for a
  // picked code belong in the menu.
  struct Case {
    const char* what;
    QContextMenuEvent::Reason reason;
    QWidget* to;
    QPoint at;
    bool row;
  };
  // The third case aims at the same spot on the screen as the first, but mapped from the viewport
  // to the view, where the header adds to y. A view that took the event's own position would look
  // up the wrong place.
  const Case cases[] = {
      {"a click on the first row", QContextMenuEvent::Mouse, viewport, first, true},
      {"a click below the rows", QContextMenuEvent::Mouse, viewport, below, false},
      {"the menu key over the first row", QContextMenuEvent::Keyboard, &p.view(), viewport->mapTo(&p.view(), first), true},
  };
  for (const Case& c : cases) {
    QContextMenuEvent e(c.reason, c.at, c.to->mapToGlobal(c.at));
    QApplication::sendEvent(c.to, &e);
    // The menu is looked for as soon as sendEvent returns, so it has to be opened without
    // blocking; a menu run in its own event loop would hold the test here.
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(shown != nullptr, c.what);
    QCOMPARE(shown->actions().contains(actions.action(qt::kShowOnlySelected)), c.row);
    QCOMPARE(shown->actions().contains(actions.action(qt::kHideSelected)), c.row);
    QCOMPARE(shown->actions().contains(actions.action(qt::kMessageHelp)), c.row);
    QVERIFY2(shown->actions().contains(actions.action(qt::kShowAllMessages)), c.what);
    // Closed before the next round, so that the next case cannot find this menu in place of its
    // own.
    shown->close();
    QApplication::processEvents();
  }
}

void RunViews::log_lines_of_both_forms_jump() {
  Program p(m513_test::unique_dir("cverify_logjump"));
  auto* log = p.window->findChild<qt::LogView*>();
  QVERIFY(log != nullptr);
  // Three kinds of line: row 0 names a file without a position, row 1 is a finding with its code,
  // and row 2 is in the compiler's form with the line in brackets and a colon.
  log->add_line("checking " + p.source);
  log->add_line("*** " + p.source + "(4) W8202C: assignment in a condition");
  log->add_line(p.source + "(2): a line of the compiler");
  auto point = [log](size_t row) { return log->row_rect(row).center(); };
  QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, point(0));
  // A path without a line number is no place to jump to, so no window opens.
  QVERIFY(p.active() == nullptr);
  QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, point(1));
  QVERIFY(p.active() != nullptr);
  QVERIFY(p.active()->control()->errors().count(4) == 1);
  QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, point(2));
  QCOMPARE(p.active()->control()->textCursor().blockNumber() + 1, 2);
  QVERIFY(p.active()->control()->errors().count(2) == 1);
  // A position in a file that has gone: the list's warning, and no window.
  for (auto* sub : p.window->findChild<QMdiArea*>()->subWindowList()) sub->close();
  QApplication::processEvents();
  const std::string gone = (p.dir / "src" / "gone.c").string();
  log->add_line("*** " + gone + "(3) W8001A: t");
  log->add_line(gone + "(3): a line of the compiler");
  // The two lines just added come after rows 0 to 2. Each round has its own answers, so each form
  // has to raise exactly one warning.
  for (size_t row : {3u, 4u}) {
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, point(row));
    QCOMPARE(answers.messages().size(), size_t{1});
    // The whole text is compared, with the full path of the missing file filled in.
    QCOMPARE(QString::fromStdString(answers.messages()[0]),
             QString::fromStdString(ui::format_text(messages::ids::kSourceMissing, gone)));
    QVERIFY(p.window->source_windows().editors().windows().empty());
  }
}

void RunViews::sources_saved_unedited_keep_their_bytes() {
  Program p(m513_test::unique_dir("cverify_srcsave"));
  // The last entry gives its length of 12 because it contains a zero byte, which would end a plain
  // C string early. The third has CR LF line ends, which a save must keep as well.
  const std::pair<const char*, std::string> files[] = {
      {"sjis.c", "/* \x93\xfa\x96\x7b\x8c\xea */\nint a;\n"},
      {"utf8.c", "/* caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac */\nint b;\n"},
      {"latin1.c", "/* caf\xe9 */\r\nint c;\r\n"},
      {"binary.c", std::string("int d;\n\x01\x00\xff\xfe\x80", 12)},
  };
  for (const auto& [name, bytes] : files) {
    const std::string path = (p.dir / "src" / name).string();
    {
      // Binary mode keeps the bytes as given, and the inner block closes the stream before the
      // editor opens the file.
      std::ofstream out(path, std::ios::binary);
      out << bytes;
    }
    ::chmod(path.c_str(), 0640);
    srcgui::qt::EditorWindow* w = p.window->source_windows().open_at(path, 1, false);
    QVERIFY2(w != nullptr, name);
    QVERIFY(w->doc().OnSaveDocument(path));
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take each byte as it comes; reading with >> would skip blanks and
    // line ends.
    const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QVERIFY2(back == bytes, name);
    struct stat st{};
    QCOMPARE(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits. A save that put a new file in the old one's place without
    // carrying its mode over would show here.
    QCOMPARE(st.st_mode & 0777, 0640u);
  }
}

void RunViews::a_source_changed_elsewhere_is_read_again() {
  Program p(m513_test::unique_dir("cverify_srcwatch"));
  // Plays the user leaving for another program and coming back by sending the application's own
  // signals: the open sources are looked at when the checker turns active after having been
  // inactive.
  auto come_back = [] {
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QApplication::processEvents();
  };
  srcgui::qt::EditorWindow* w = p.window->source_windows().open_at(p.source, 1, false);
  QVERIFY(w != nullptr);
  // An unsaved edit, so that there is something to lose when the file is looked at.
  w->control()->insertPlainText(QStringLiteral("/* mine */"));
  QVERIFY(w->doc().modified());
  {
    // Unchanged on disk, and after our own save: nothing to ask (an
    // unanswered question fails the test).
    ui::TestAnswers none;
    come_back();
    // Our own save changes the file on disk too and must not be taken for another program's.
    QVERIFY(w->doc().OnSaveDocument(p.source));
    come_back();
    QCOMPARE(none.messages().size(), size_t{0});
  }
  // Another program rewrites the file (its time set apart from ours).
  {
    std::ofstream(p.source, std::ios::trunc) << "int theirs;\n";
  }
  // The first entry is the access time, the second the modification time: 12345 seconds after the
  // start of 1970. A fixed time differs from our own save even when both writes fall into the same
  // clock tick.
  struct timespec times[2] = {{0, UTIME_NOW}, {12345, 0}};
  QCOMPARE(::utimensat(AT_FDCWD, p.source.c_str(), times, 0), 0);
  // The save above left the document unmodified; this edit gives the question something to ask
  // about again.
  w->control()->insertPlainText(QStringLiteral("x"));
  {
    ui::TestAnswers answers;
    answers.message(ui::kNo);
    come_back();
    // QTRY_COMPARE keeps the event loop turning until the question has come, as it need not be
    // asked before come_back returns.
    QTRY_COMPARE(answers.messages().size(), size_t{1});
    QVERIFY(QString::fromStdString(answers.messages()[0]).contains(QStringLiteral("a.c")));
  }
  QCOMPARE(p.active(), w);
  QVERIFY(w->control()->toPlainText().contains(QStringLiteral("mine")));
  {
    // No asks again next time; Yes drops the edits and reads the file.
    ui::TestAnswers answers;
    answers.message(ui::kYes);
    come_back();
    QTRY_COMPARE(answers.messages().size(), size_t{1});
  }
  // The windows are asked for anew and w is not used again, so the check holds whether reading
  // again keeps the window or puts another in its place.
  const auto windows = p.window->source_windows().editors().windows();
  QCOMPARE(windows.size(), size_t{1});
  QCOMPARE(windows[0]->control()->toPlainText(), QStringLiteral("int theirs;\n"));
  QVERIFY(!windows[0]->doc().modified());
  {
    // Once the file has been read again its new state is the known one, and coming back asks
    // nothing more.
    ui::TestAnswers none;
    come_back();
    QCOMPARE(none.messages().size(), size_t{0});
  }
}

void RunViews::a_wrapped_row_makes_a_second_page() {
  const fs::path dir = m513_test::unique_dir("cverify_print");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const QString pdf = QString::fromStdString((dir / "messages.pdf").string());
  printer.setOutputFileName(pdf);
  messages::MessageList list;
  // An empty list will do here: the lines a page takes depend on the printer and the fonts, not on
  // the rows.
  const int per_page = messages::qt::layout_print(list, printer).lines_per_page;
  QVERIFY(per_page > 10);
  // A page's worth of rows, one of them too wide for a line.
  std::vector<messages::MsgRecord> rows;
  // One line short of a page. If a page took 60 lines, 59 short rows would fill it but for the
  // last line; the wide row starts there and its remaining pieces go to page two.
  for (int i = 0; i < per_page - 1; ++i) rows.push_back({"a.c", std::to_string(i + 1), "W8202", "short", "/w"});
  std::string wide;
  for (int i = 0; i < 80; ++i) wide += "word" + std::to_string(i) + " ";
  rows.push_back({"b.c", "9", "W8001", wide, "/w"});
  list.AppendRecords(rows);
  const messages::qt::PrintLayout layout = messages::qt::layout_print(list, printer);
  QVERIFY(layout.lines.size() > static_cast<size_t>(per_page));
  QCOMPARE(layout.pages(), 2);
  // No character of the wide row is lost to the wrap.
  QString joined;
  for (size_t i = static_cast<size_t>(per_page) - 1; i < layout.lines.size(); ++i) joined += layout.lines[i];
  // The row is put together as print_line does it. The wide text ends in a blank and another joins
  // the folder, so two blanks before /w are right.
  QCOMPARE(joined, QString::fromStdString("b.c 9 W8001 " + wide + " /w"));
  QVERIFY(messages::qt::print_messages(list, printer));
  QFile f(pdf);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The line end is part of the search, so the page tree's /Type /Pages is not counted as a page.
  QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
  fs::remove_all(dir);
}

void RunViews::find_in_files_lists_its_hits_in_the_log() {
  Program p(m513_test::unique_dir("cverify_find"));
  std::ofstream(p.dir / "src" / "b.c") << "int y;\nint g(int x) { if (x = 2) return 1; return 0; }\n";
  srcgui::qt::EditorWindow* w = p.window->source_windows().open_at(p.source, 1, false);
  QVERIFY(w != nullptr);
  std::vector<std::string> log;
  // Gathers the lines in a vector in place of the log pane, through the same four operations.
  FindLog to_log;
  to_log.clear = [&] { log.clear(); };
  to_log.add = [&](const std::string& l) { log.push_back(l); };
  to_log.count = [&] { return log.size(); };
  to_log.drop_first = [&](size_t n) { log.erase(log.begin(), log.begin() + static_cast<long>(n)); };
  const srcgui::FindInFilesRequest request{"if (x =", (p.dir / "src").string(), "*.c", true, false};
  const long hits = find_in_files(*p.app, *w->control(), request, to_log);
  QCOMPARE(hits, 2L);
  QCOMPARE(log.size(), size_t{4});
  QCOMPARE(log[0], std::string(ui::text(kFindHeader)));
  // The order in which the folder's files are searched is not fixed, so the hit in a.c may be
  // either of the last two lines.
  QVERIFY(log[2].find("a.c(4): ") != std::string::npos || log[3].find("a.c(4): ") != std::string::npos);
  // The hits' result file is gone.
  QVERIFY(!fs::exists(fs::path(p.app->m_strTempDir) / "FindWord.txt"));
  // Through the dialog the histories have the search.
  srcgui::FindInFilesDialog dialog(find_in_files_host(*p.app, *w->control(), to_log), "", "");
  dialog.fields = request;
  QVERIFY(dialog.Find());
  // Still 4 and not 8: a new search clears the log before it writes.
  QCOMPARE(log.size(), size_t{4});
  QCOMPARE(p.app->m_findTexts.entries().front(), std::string("if (x ="));
}

// A cell wider than its column shows its longest head that fits with
// "..." (never the one-character ellipsis), whatever the font measures.
void RunViews::a_cell_too_wide_ends_in_three_dots() {
  const QFontMetrics m(QApplication::font());
  const QString text = QStringLiteral("a message text far too long for the narrow column it stands in");
  // Half the text's own width, so it has to be shortened whatever font the machine has.
  const int width = m.horizontalAdvance(text) / 2;
  const QString shown = messages::qt::FitCellText(m, text, width, 12);
  QVERIFY(shown.endsWith(QStringLiteral("...")));
  QVERIFY(!shown.contains(QChar(0x2026)));
  QVERIFY(m.horizontalAdvance(shown) + 12 <= width);
  const QString head = shown.left(shown.size() - 3);
  QVERIFY(text.startsWith(head));
  // One character more would not fit.
  QVERIFY(m.horizontalAdvance(text.left(head.size() + 1) + QStringLiteral("...")) + 12 > width);
  // The limit is inclusive: a column exactly as wide as the text and its offset shows it whole.
  QCOMPARE(messages::qt::FitCellText(m, text, m.horizontalAdvance(text) + 12, 12), text);
  messages::MessageList list;
  messages::qt::MessageView view(list);
  QCOMPARE(view.textElideMode(), Qt::ElideNone);
}

namespace {

// The cells the table paints.
class CountingDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    ++painted;
    QStyledItemDelegate::paint(p, o, i);
  }
  // Mutable because paint() is const in Qt's interface.
  mutable long painted = 0;
};

}  // namespace

// The findings of a run come a file a call, many a turn of the event
// loop: the model announces each call's rows alone, and the table paints
// the rows in sight, as many with five thousand findings as with a hundred.
void RunViews::a_finding_costs_the_same_however_full_the_list_is() {
  messages::MessageList list;
  messages::qt::MessageView view(list);
  // setItemDelegate does not take ownership, so the view is made the parent and deletes it.
  auto* cells = new CountingDelegate(&view);
  view.setItemDelegate(cells);
  view.resize(600, 200);
  view.show();
  struct Figures {
    long announced = 0, rows = 0, painted = 0;
    bool operator==(const Figures&) const = default;
  };
  // Appends the given number of findings one at a time and returns what that cost: the insert
  // notices, the rows they covered and the cells painted.
  auto turn = [&](int findings) {
    Figures f;
    const long painted = cells->painted;
    const QMetaObject::Connection c = connect(view.model(), &QAbstractItemModel::rowsInserted, [&f](const QModelIndex&, int first, int last) {
      ++f.announced;
      f.rows += last - first + 1;
    });
    // Queued calls make each append an event of its own, as in a run. The line numbers run from
    // 100 to 999, so the texts keep three digits however many rows there are.
    for (int i = 0; i < findings; ++i)
      QMetaObject::invokeMethod(
          &view, [&list, i] { list.AppendRecords({{"a.c", std::to_string(i % 900 + 100), "W8202", "t", "/src"}}); },
          Qt::QueuedConnection);
    // More than one round, so that the layout and repaint requests the appends leave behind are
    // also dealt with before the cells are counted.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // The slot writes to f by reference and must be cut off before f goes out of scope.
    disconnect(c);
    f.painted = cells->painted - painted;
    return f;
  };
  // Fills the viewport first, so that the rows of the measured turns are added below those in
  // sight.
  turn(100);
  const Figures few = turn(40);
  turn(5000);
  const Figures many = turn(40);
  QCOMPARE(many.announced, 40L);
  QCOMPARE(many.rows, 40L);
  QVERIFY(many.painted > 0);
  // At most one painting of the whole viewport for all 40 appends: with a height of 170 and rows
  // of 20 that is 5 columns times 9 rows, 45 cells.
  QVERIFY(many.painted <= 5 * (view.viewport()->height() / view.verticalHeader()->defaultSectionSize() + 1));
  QVERIFY(few == many);
  // 100 + 40 + 5000 + 40 findings, so none of the queued appends was left undelivered.
  QCOMPARE(list.count(), size_t{5180});
}

}  // namespace cverify


// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(cverify::RunViews)
#include "run_views_qt_test.moc"
