// CINSPECT's window, bars and trees as Qt shows them, driven by control
// offscreen over a settings store of the test's own.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/qt/icons.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/bars/qt/message_view.h"
#include "analyzer/cinspect/bars/qt/project_view.h"
#include "common/srcgui/qt/bar_widget.h"
#include "analyzer/cinspect/options/tool_env_dialog.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"

namespace cinspect {

namespace {

// A program of the test's own: its store, application, frame and window.
struct Program {
  // All that outlives a run sits in c_inspector.reg under dir, so two Programs built one after the
  // other on the same dir act as two starts of one installation. The program path matters to the
  // help test alone, which passes its own and expects the help file in the lib folder beside bin.
  explicit Program(const std::filesystem::path& dir, const std::string& program = "/opt/m/bin/CINSPECT")
      : store(kRegistryRoot, (dir / "c_inspector.reg").string()), app(&store) {
    app.start({program, ""}, {"-hide"});
    frame = std::make_unique<CMainFrame>(app, false);
    window = std::make_unique<MainWindow>(app, *frame);
    window->ShowWithPlacement();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
  }
  // The window was built on a reference to the frame, and the frame on one to the application, so
  // they go in the reverse order; store and app follow as members.
  ~Program() {
    window.reset();
    frame.reset();
  }
  // Declared before app, which is given its address: members are built in this order and destroyed
  // in the opposite one, so the store is there for the application's whole life.
  plat::RegistryStore store;
  CInspectApp app;
  std::unique_ptr<CMainFrame> frame;
  std::unique_ptr<MainWindow> window;
};

// Empties the folder on each call, so a test calls this once, writes its files after that, and
// hands the same path to a second Program when it wants the settings kept. Under a common root
// only the name tells the folders apart, so each test needs its own.
std::filesystem::path scratch(const char* name) {
  const char* root = std::getenv("M513_TEST_SCRATCH");
  std::filesystem::path dir = root != nullptr ? std::filesystem::path(root) / name : m513_test::unique_dir(name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// As many of the last lines as the pane holds, the last one lowest (the
// block after the final line end is empty).
bool shows_the_last_lines(const QPlainTextEdit& c) {
  // Two pixels in from the corner, to hit the topmost line itself; its block number is its line
  // number, provided that no line is wrapped.
  const int top = c.cursorForPosition(QPoint(2, 2)).blockNumber();
  const int last_text = c.document()->blockCount() - 2;
  const int fit = c.viewport()->height() / c.fontMetrics().lineSpacing();
  if (top == std::max(0, last_text - fit + 1)) return true;
  qWarning() << "top line" << top << "last line" << last_text << "lines that fit" << fit;
  return false;
}

}  // namespace

class CinspectViews : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this slot once before the first test, so texts, dialogs and icons are registered
  // by the time a window is built.
  void initTestCase() {
    register_resources();
    register_icons();
  }
  void message_lines_bold_red_then_default();
  void after_a_compile_the_last_lines_show();
  void a_line_costs_the_same_however_full_the_bar_is();
  void worker_lines_arrive_as_copies();
  void escape_hides_the_message_bar_and_jumps_follow_double_clicks();
  void hidden_stack_tab_does_not_switch();
  void project_tree_clicks_reach_the_selection_rules();
  void layout_and_placement_come_back();
  void a_damaged_placement_gives_the_default_window();
  void close_is_refused_while_a_run_goes_on();
  void stop_notice_and_the_question_to_analyse_again();
  void help_asks_the_analysers_help_file_and_says_when_it_is_missing();
  void the_argument_check_window_is_one_and_comes_to_the_front();
};

// Lines go in through the model's frame and are read back from the Qt control, so the test covers
// the way between the two as well as the format. The second line matters as much as the first: it
// shows that bold and red end with the line they were asked for.
void CinspectViews::message_lines_bold_red_then_default() {
  Program p(scratch("formats"));
  CMessageCtrl* c = p.window->message_frame()->control();
  CMessageFrm& m = p.frame->message_bar().frame();
  m.AddText("*** /s/a.c(3) E2001C: undeclared\n", true);
  m.AddText("analysis finished\n", false);
  const QTextBlock first = c->document()->firstBlock();
  const QTextBlock second = first.next();
  QCOMPARE(first.text(), QStringLiteral("*** /s/a.c(3) E2001C: undeclared"));
  // The first fragment is the first stretch of text with one format, which is enough here as a
  // line is written in a single format.
  const QTextCharFormat f1 = first.begin().fragment().charFormat();
  const QTextCharFormat f2 = second.begin().fragment().charFormat();
  QCOMPARE(f1.fontWeight(), int(QFont::Bold));
  QCOMPARE(f1.foreground().color(), QColor(255, 0, 0));
  QCOMPARE(f2.fontWeight(), int(QFont::Normal));
  QVERIFY(f2.foreground().color() != QColor(255, 0, 0));
  QCOMPARE(f1.font().pointSize(), 10);
  // The view follows the output.
  for (int i = 0; i < 200; ++i) m.AddText("line " + std::to_string(i) + "\n", false);
  // The scrolling is left to the event loop, so the position can be checked only after a turn of
  // it.
  QApplication::processEvents();
  QVERIFY(c->verticalScrollBar()->value() > 0);
  QVERIFY(shows_the_last_lines(*c));
  m.ClearAll();
  QCOMPARE(c->toPlainText(), QString());
}

// A compile's output as the run sends it, line by line after the bar was
// cleared, at the bar's default height: the last lines show.
void CinspectViews::after_a_compile_the_last_lines_show() {
  Program p(scratch("follow"));
  CMessageCtrl* c = p.window->message_frame()->control();
  CMessageFrm& m = p.frame->message_bar().frame();
  m.ClearAll();
  // The last argument is 1 for odd lines, so highlighted and plain lines alternate and both kinds
  // of line height take part in the scrolling.
  for (int i = 0; i < 40; ++i) m.AddText("*** /s/a.c(" + std::to_string(i) + ") W8202C: line " + std::to_string(i) + "\n", i % 2);
  m.AddText("The compile has ended.\n", false);
  QApplication::processEvents();
  // Guards the check after it: in a pane less than two lines high, showing the last lines would
  // prove next to nothing.
  QVERIFY(c->viewport()->height() >= 2 * c->fontMetrics().lineSpacing());
  QVERIFY(shows_the_last_lines(*c));
}

// The output comes a line a call, many a turn of the event loop: the bar
// scrolls once a turn to follow it, and each line changes the text by
// itself alone, as much with five thousand lines as with a hundred.
void CinspectViews::a_line_costs_the_same_however_full_the_bar_is() {
  Program p(scratch("flat"));
  CMessageCtrl* c = p.window->message_frame()->control();
  CMessageFrm& m = p.frame->message_bar().frame();
  m.ClearAll();
  // What one batch of lines cost the view, in counts and not in time, so that the result does not
  // hang on the speed of the machine. The defaulted comparison takes in all three counts.
  struct Figures {
    long bar_moves = 0, changes = 0, chars_changed = 0;
    bool operator==(const Figures&) const = default;
  };
  // Queues the given number of lines as separate calls to the control's thread, lets the event
  // loop deliver them, and returns what the scroll bar and the document reported meanwhile.
  auto turn = [c, &m](int lines) {
    Figures f;
    const QMetaObject::Connection moved =
        connect(c->verticalScrollBar(), &QScrollBar::valueChanged, [&f] { ++f.bar_moves; });
    const QMetaObject::Connection changed =
        connect(c->document(), &QTextDocument::contentsChange, [&f](int, int removed, int added) {
          ++f.changes;
          f.chars_changed += removed + added;
        });
    // The number in brackets keeps three digits (i = 0 gives 100, 899 gives 999, 900 gives 100
    // again), so every line has the same length and two batches of 40 must change the same number
    // of characters.
    for (int i = 0; i < lines; ++i)
      QMetaObject::invokeMethod(
          c, [&m, i] { m.AddText("*** /s/a.c(" + std::to_string(i % 900 + 100) + ") W8202C: line\n", i % 2); },
          Qt::QueuedConnection);
    // More than one pass, so that work which the delivered lines post in their turn is done, and
    // counted, before the figures are read.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // Both handlers write to f by reference, and f ends with this call; a connection left in place
    // would write to a dead object during the next batch.
    disconnect(moved);
    disconnect(changed);
    return f;
  };
  // Fills the pane first, so that the 40 lines measured next already make it scroll. The second
  // measurement then starts from 100 + 40 + 5000 = 5140 lines.
  turn(100);
  const Figures few = turn(40);
  turn(5000);
  const Figures many = turn(40);
  // One move for 40 lines shows that they share a single scroll. The equality further down would
  // not show it alone, as it would also hold if both batches scrolled 40 times.
  QCOMPARE(many.bar_moves, 1L);
  QCOMPARE(many.changes, 40L);
  QVERIFY(few == many);
  QVERIFY(shows_the_last_lines(*c));
}

// Lines sent from another thread must reach the document in order, and must not depend on the
// sender's record, which is deleted right after the call.
void CinspectViews::worker_lines_arrive_as_copies() {
  Program p(scratch("worker"));
  CMessageCtrl* c = p.window->message_frame()->control();
  std::thread worker([c] {
    for (int i = 0; i < 3; ++i) {
      auto* line = new MessageLine(CheckMessageLineStart("*** /w/x.c(" + std::to_string(i) + ") W1204C: unused\n"));
      c->send_line(*line);
      // The record is the sender's: it goes at once.
      delete line;
    }
  });
  // Waits with the event loop running, which the lines need in order to arrive. Four blocks are
  // three lines and the empty one after the last line end.
  QTRY_COMPARE(c->document()->blockCount(), 4);
  worker.join();
  QCOMPARE(c->document()->findBlockByNumber(2).text(), QStringLiteral("*** /w/x.c(2) W1204C: unused"));
  QVERIFY(p.frame->message_bar().frame().highlighted_at(0));
}

void CinspectViews::escape_hides_the_message_bar_and_jumps_follow_double_clicks() {
  Program p(scratch("escape"));
  std::vector<std::string> jumps;
  // Stands in for the editor and notes path and line of each jump as "path:line"; the third
  // argument is left out of the record.
  p.frame->source_jump = [&](const std::string& path, long line, int) { jumps.push_back(path + ":" + std::to_string(line)); };
  CMessageCtrl* c = p.window->message_frame()->control();
  p.frame->message_bar().frame().AddText("compiling\n*** /home/u/src/a.c(12) W1204C: unused\n", false);
  // Both lines came in one AddText call, yet the second must be a block of its own, with its own
  // place to click.
  const QRect second = c->cursorRect(QTextCursor(c->document()->findBlockByNumber(1)));
  // The cursor rectangle is a thin bar at the left end of the line, so the click goes 20 pixels
  // further right, onto the text.
  QTest::mouseDClick(c->viewport(), Qt::LeftButton, {}, second.center() + QPoint(20, 0));
  QCOMPARE(jumps, (std::vector<std::string>{"/home/u/src/a.c:12"}));
  QCOMPARE(c->textCursor().selectedText().left(10), QStringLiteral("*** /home/"));
  QTest::mouseDClick(c->viewport(), Qt::LeftButton, {}, c->cursorRect(QTextCursor(c->document()->firstBlock())).center());
  // The line "compiling" names no source position, so the second double click must leave the count
  // at one.
  QCOMPARE(jumps.size(), size_t{1});
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Escape);
  QVERIFY(p.window->message_bar()->isHidden());
  p.window->command(ids::kViewMessageBar);
  QVERIFY(!p.window->message_bar()->isHidden());
  // Bringing the bar back through the menu command must also make it the frame's active bar, not
  // just visible.
  QCOMPARE(p.frame->active_bar().active(), &p.frame->message_bar());
}

void CinspectViews::hidden_stack_tab_does_not_switch() {
  Program p(scratch("tabs"));
  ProjectFrameWidget* f = p.window->project_frame();
  CProjectFrm& m = f->model();
  // First with both tabs there: clicks at tab 1 and tab 0 switch, which proves that the same click
  // further down hits the right spot and is refused on purpose.
  QTest::mouseClick(f, Qt::LeftButton, {}, f->tab_rect(1).center());
  QCOMPARE(m.shown_index(), 1);
  QVERIFY(f->stack_tree()->isVisible());
  QTest::mouseClick(f, Qt::LeftButton, {}, f->tab_rect(0).center());
  QCOMPARE(m.shown_index(), 0);
  // True takes the stack tab away: after this call a click where it lay changes nothing, and that
  // spot has no tool tip either.
  m.ShowStackTab(true);
  QTest::mouseClick(f, Qt::LeftButton, {}, f->tab_rect(1).center());
  QCOMPARE(m.shown_index(), 0);
  QVERIFY(f->project_tree()->isVisible());
  QVERIFY(!f->stack_tree()->isVisible());
  QVERIFY(!m.tool_tip({f->tab_rect(1).center().x(), f->tab_rect(1).center().y()}));
}

void CinspectViews::project_tree_clicks_reach_the_selection_rules() {
  const auto dir = scratch("clicks");
  // The files are written before the program starts, and their extensions decide the folder: a.c
  // and b.c go under the sources, x.h under the headers.
  for (const char* n : {"a.c", "b.c", "x.h"}) std::ofstream((dir / n).string()) << "x";
  Program p(dir);
  for (const char* n : {"a.c", "b.c", "x.h"})
    p.app.project_files.push_back(std::make_unique<CProjectFile>((dir / n).string(), kKindByExtension));
  CProjectFrm& m = p.frame->project_bar().frame();
  m.LoadProject("demo");
  m.AddProjectFiles();
  ProjectTreeWidget* w = p.window->project_frame()->project_tree();
  CProjectCtrl& t = m.project_tree();
  // Works out the point at each call, because rows move when folders open or close. The 24 pixels
  // lead from the row's left edge into the entry.
  auto at = [&](srcgui::TreeItem item) {
    const QRect r = w->visualRect(w->item_model()->index_of(item));
    return QPoint(r.left() + 24, r.center().y());
  };
  const srcgui::TreeItem a = t.entries_of(t.source_folder())[0];
  const srcgui::TreeItem x = t.entries_of(t.header_folder())[0];
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at(a));
  QCOMPARE(t.tree().caret(), a);
  // The range runs from a.c across the folder boundary to x.h, so b.c, which was never clicked,
  // must be selected along with them.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(x));
  QVERIFY(t.multi_selection());
  QVERIFY(t.tree().selected_state(t.entries_of(t.source_folder())[1]));
  // The widget draws from the item model, so the selection kept in the tree model has to show up
  // there too, under the user role.
  QVERIFY(w->item_model()->data(w->item_model()->index_of(x), Qt::UserRole).toBool());
  // Keys: Up from the first header goes to the last source.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at(x));
  QTest::keyClick(w, Qt::Key_Up);
  QCOMPARE(t.tree().caret(), t.entries_of(t.source_folder())[1]);
  // The expand command reaches the tree through the frame's chain.
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at(t.header_folder()));
  QVERIFY(t.tree().expanded(t.header_folder()));
  // The command acts on the entry with the caret, which is why the header folder was clicked
  // first. Model and widget are both checked, as the widget must follow the model.
  p.window->command(ids::kToggleExpand);
  QVERIFY(!t.tree().expanded(t.header_folder()));
  QVERIFY(!w->isExpanded(w->item_model()->index_of(t.header_folder())));
}

void CinspectViews::layout_and_placement_come_back() {
  const auto dir = scratch("layout");
  QRect placed;
  {
    // The inner block ends the first program, and with it its store, before the settings are read
    // from disk and a second program starts.
    Program p(dir);
    p.window->setGeometry(40, 50, 900, 640);
    QApplication::processEvents();
    p.frame->project_bar().docked_width = 260;
    p.window->project_bar()->ResizeWindow();
    p.window->command(ids::kDockMessageBar);
    QVERIFY(p.window->message_bar()->isFloating());
    p.window->command(ids::kViewProjectBar);
    QVERIFY(p.window->project_bar()->isHidden());
    QApplication::processEvents();
    // Taken after the events have settled and not copied from the numbers set above, as the window
    // system may have adjusted them.
    placed = p.window->geometry();
    QVERIFY(p.window->close());
  }
  // A second store reads the file itself, so this shows that the placement was written out. A
  // missing entry becomes an empty text, which must not parse.
  QVERIFY(parse_window_pos(plat::RegistryStore(kRegistryRoot, (dir / "c_inspector.reg").string())
                               .get_string("Settings", "WindowPos")
                               .value_or("")));
  // Built on the same dir without another call of scratch, which would delete the settings to be
  // read back.
  Program again(dir);
  QApplication::processEvents();
  QCOMPARE(again.window->geometry(), placed);
  QVERIFY(again.window->message_bar()->isFloating());
  QVERIFY(again.window->project_bar()->isHidden());
  QVERIFY(!again.frame->message_bar_docked);
  QCOMPARE(again.frame->project_bar().docked_width, 260);
}

void CinspectViews::a_damaged_placement_gives_the_default_window() {
  const auto dir = scratch("placement");
  {
    // Writes the bad values, flushes them and closes the store before the program opens the same
    // file.
    plat::RegistryStore s(kRegistryRoot, (dir / "c_inspector.reg").string());
    s.set_string("Settings", "WindowPos", "0:1:-1:-1:-1:-1:10:10:900");
    s.set_string("BarState\\BS", "State", "@@@ not a layout");
    s.flush();
  }
  Program p(dir);
  // Placement and bar layout are stored apart and both are damaged here, so both fallbacks are
  // checked: a usable width, and the bars docked left and at the bottom.
  QVERIFY(p.window->width() >= 600);
  QCOMPARE(p.window->dockWidgetArea(p.window->project_bar()), Qt::LeftDockWidgetArea);
  QCOMPARE(p.window->dockWidgetArea(p.window->message_bar()), Qt::BottomDockWidgetArea);
}

void CinspectViews::close_is_refused_while_a_run_goes_on() {
  Program p(scratch("close"));
  ui::TestAnswers answers;
  // One answer for the one message the refused close shows; the second close, with no run going
  // on, is given none.
  answers.message(ui::kOk);
  p.frame->run_in_progress = [] { return true; };
  QVERIFY(!p.window->close());
  QVERIFY(p.window->isVisible());
  QCOMPARE(answers.messages().size(), size_t{1});
  p.frame->run_in_progress = [] { return false; };
  QVERIFY(p.window->close());
}

// Stop shows dialog 617 until the source in progress is done; a source
// without its database is offered for analysis before the tree opens,
// and Yes starts that run.
void CinspectViews::stop_notice_and_the_question_to_analyse_again() {
  const std::filesystem::path dir = scratch("stop");
  std::filesystem::create_directories(dir / "out");
  std::filesystem::create_directories(dir / "tools/bin");
  for (const char* n : {"a", "b"}) std::ofstream(dir / (std::string(n) + ".c")) << "int " << n << "(void) { return 0; }\n";
  // A driver slow enough to be stopped while its first source runs.
  std::ofstream(dir / "tools/bin/anadrv") << "#!/bin/sh\nfor last; do :; done\n"
                                           "for w; do case $w in -dir=*) out=${w#-dir=} ;; esac; done\n"
                                           "sleep 0.3\necho data > \"$out/$(basename \"$last\" .c).q\"\n";
  // The script has to be executable to be started. Given -dir=/t/out and, as the last argument,
  // /t/a.c, it waits 0.3 seconds and writes /t/out/a.q.
  std::filesystem::permissions(dir / "tools/bin/anadrv", std::filesystem::perms::owner_all);
  const std::string d = dir.string();
  std::ofstream(dir / "demo.anp") << "[Header]\nOutputDir=" << d << "/out\nFullPathName=" << d
                                  << "/demo.anp\nVersionInfo=V3.0.0.0\n[Option\\Int]\nSelectedTool=0\n"
                                  << "[Elements\\Num]\nSrcNum=2\n[Elements\\Src]\nFile1=" << d << "/a.c*c\nFile2=" << d
                                  << "/b.c*c\n";
  Program p(dir);
  QVERIFY(p.frame->open_project(d + "/demo.anp"));
  // Points the tools at the scratch folder, so the run finds the script as bin/anadrv below it. It
  // must be set before the first analysis starts.
  p.app.tool_root_override = d + "/tools";
  AnalysisControl& control = p.window->analysis();
  p.window->command(ids::kAnalyse);
  QVERIFY(control.analysing());
  p.window->command(ids::kStopAnalysis);
  // The command returns while the script still sleeps, so the notice has to be there at once.
  QVERIFY(p.window->stop_notice() != nullptr);
  QVERIFY(p.window->stop_notice()->isVisible());
  QCOMPARE(p.window->stop_notice()->objectName(), QStringLiteral("dialog617"));
  // The end comes through a queued call once the worker is done.
  QTRY_VERIFY_WITH_TIMEOUT(p.window->stop_notice() == nullptr, 10000);
  QVERIFY(!control.running());
  // Neither source has a database: what the stopped run was working on is not kept, and the next
  // source was not analysed. The question below needs just this state.
  QVERIFY(!std::filesystem::exists(dir / "out/a.q"));
  QVERIFY(!std::filesystem::exists(dir / "out/b.q"));

  ui::TestAnswers answers;
  answers.message(ui::kYes);
  p.window->command(ids::kCallTreeView);
  QCOMPARE(answers.messages().size(), size_t{1});
  // The question names both sources without their folder, one a line, below the text of the
  // resource.
  QCOMPARE(answers.messages()[0], std::string(ui::text(3311)) + "\na.c\nb.c");
  QVERIFY(control.analysing());
  // Stops the second run as well and waits for its end, so that no worker is left when the program
  // is taken down. The tree must stay closed, as the databases it needs were not made.
  p.window->command(ids::kStopAnalysis);
  QTRY_VERIFY_WITH_TIMEOUT(p.window->stop_notice() == nullptr, 10000);
  QVERIFY(p.window->call_tree() == nullptr);
}

// The start names the help file above the program's folder; the tool
// environment's Help asks the topics of its keyword there, the Help menu
// its contents, and the notice answers while the file is not there.
void CinspectViews::help_asks_the_analysers_help_file_and_says_when_it_is_missing() {
  const std::filesystem::path dir = scratch("help");
  Program p(dir, (dir / "bin" / "CINSPECT").string());
  const std::string file = (dir / "lib" / (p.app.english_interface ? "CINSPECTE.HLP" : "CINSPECT.HLP")).string();
  // Opens the tool environment, presses Help in it and leaves by Cancel. The answer to the notice
  // is queued from inside the dialog, just before the press that brings the notice up; with
  // nothing pending at the end, dialog and notice did appear.
  auto press_help = [&p](ui::TestAnswers& answers, bool notice) {
    answers.modal(env_ids::kDialog, [&answers, notice](const ui::ModalUnderTest& m) {
      if (notice) answers.message(ui::kOk);
      m.press(env_ids::kHelp);
      return int(ui::kCancel);
    });
    p.window->command(ids::kToolEnvironment);
    QCOMPARE(answers.pending(), size_t{0});
  };
  {
    // The block ends this set of answers before the next one is made, so messages counted later
    // belong to the second half alone.
    ui::TestAnswers answers;
    press_help(answers, true);
    QCOMPARE(answers.messages(), std::vector<std::string>{ui::no_help_notice(file)});
    QVERIFY(answers.messages()[0].find(file) != std::string::npos);
    // The Help menu's topics say so too.
    answers.message(ui::kOk);
    p.window->command(ids::kHelpContents);
    QCOMPARE(answers.messages().size(), size_t{2});
    QCOMPARE(answers.messages()[1], ui::no_help_notice(file));
  }
  // The file appears while the program runs, so the second half also shows that its presence is
  // looked up at each request and not once at the start.
  std::filesystem::create_directories(dir / "lib");
  std::ofstream(file) << "help";
  ui::TestAnswers answers;
  press_help(answers, false);
  QVERIFY(answers.messages().empty());
  const ui::HelpRequest& r = ui::last_help_request();
  QCOMPARE(r.kind, ui::HelpRequest::Kind::kKeyword);
  QCOMPARE(r.file, file);
  QCOMPARE(r.keyword, std::string(ui::text(3689)));
  p.window->command(ids::kHelpContents);
  QVERIFY(answers.messages().empty());
  QCOMPARE(ui::last_help_request().kind, ui::HelpRequest::Kind::kContents);
  QCOMPARE(ui::last_help_request().file, file);
}

void CinspectViews::the_argument_check_window_is_one_and_comes_to_the_front() {
  const std::filesystem::path dir = scratch("argument_check");
  Program p(dir);
  QMdiArea* mdi = p.window->mdi();
  // Counts the windows by object name; the number must stay at one whichever command is given.
  auto checks = [mdi] {
    int n = 0;
    for (QMdiSubWindow* w : mdi->subWindowList()) n += w->objectName() == QLatin1String("argumentCheckFrame");
    return n;
  };
  // Offered whatever window is open, with no analysis loaded too.
  p.window->actions().update_all();
  QVERIFY(p.window->actions().action(ids::kArgumentCheck)->isEnabled());
  p.window->command(ids::kArgumentCheck);
  QCOMPARE(checks(), 1);
  // Another window has to take the front first, otherwise the check that the argument check window
  // comes back to it would hold without any effort.
  p.window->command(ids::kStartEditor);
  QVERIFY(mdi->activeSubWindow() != nullptr);
  QVERIFY(mdi->activeSubWindow()->objectName() != QLatin1String("argumentCheckFrame"));
  p.window->command(ids::kArgumentCheck);
  QCOMPARE(checks(), 1);
  QCOMPARE(mdi->activeSubWindow()->objectName(), QStringLiteral("argumentCheckFrame"));
  // The form that would open a second one beside it is never offered.
  p.window->command(ids::kArgumentCheckNew);
  QCOMPARE(checks(), 1);
}

}  // namespace cinspect

// Makes the application object and runs the private slots in the order of their declaration. The
// class is declared in a .cpp file, so its generated meta-object code is included at the end.
QTEST_MAIN(cinspect::CinspectViews)
#include "views_qt_test.moc"
