// The checker's commands by their numbers, offscreen: the source windows'
// (their edits, finds, jumps and tag marks on the real control), the
// panes' docking with its once-rule, the arrangement of the source windows
// and the help; the question before a run over changed sources; the log
// that fills up; the bars' frames and the rename dialog's help.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/check_run.h"
#include "checker/cverify/model/run/run_resources.h"
#include "checker/cverify/model/save_sources.h"
#include "checker/cverify/model/source_commands.h"
#include "checker/cverify/qt/log/log_view.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/project/project_dialogs.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "checker/cverify/qt/tests/checker_program.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/context_help.h"
#include "tests/scratch.h"

namespace cverify {

namespace fs = std::filesystem;
namespace s = source_ids;

namespace {

struct Program : testing::CheckerProgram {
  explicit Program(const fs::path& d) : CheckerProgram(d) {
    show();
    fs::create_directories(dir / "src");
  }
  ~Program() {
    // The windows' edits are dropped, not asked about.
    for (srcgui::qt::EditorWindow* w : window->source_windows().editors().windows()) w->doc().SetModifiedFlag(false);
  }
  std::string source(const std::string& name, const std::string& text = "int a;\nint b;\nint c;\nint d;\n") {
    const std::string path = (dir / "src" / name).string();
    std::ofstream(path) << text;
    return path;
  }
  srcgui::qt::EditorWindow* open(const std::string& path) {
    srcgui::qt::EditorWindow* w = window->source_windows().open_at(path, 0, false);
    QApplication::processEvents();
    window->actions().update_all();
    return w;
  }
  ui::CommandState state(int id) {
    QAction* a = window->actions().action(id);
    window->actions().update_all();
    return {a->isEnabled(), a->isChecked(), std::nullopt};
  }
  QMdiArea& area() { return *window->findChild<QMdiArea*>(QStringLiteral("mdiClient")); }
};

// A runner whose message boxes hand the log more lines while they show, as
// a run's queued lines come in while the user reads the box.
class LinesWhileShown : public ui::Runner {
 public:
  explicit LinesWhileShown(qt::LogView& log) : log_(log) { previous_ = ui::set_runner(this); }
  ~LinesWhileShown() override { ui::set_runner(previous_); }
  int message_box(std::string_view text, ui::Icon, ui::Buttons) override {
    shown.emplace_back(text);
    log_.add_line("while shown " + std::to_string(shown.size()));
    return ui::kOk;
  }
  std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
  int modal(const ui::ModalRequest&) override { return ui::kCancel; }
  std::vector<std::string> shown;

 private:
  qt::LogView& log_;
  ui::Runner* previous_ = nullptr;
};

}  // namespace

class WindowCommands : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    run::register_run_resources();
  }
  void source_commands_answer_their_numbers();
  void tags_stay_on_their_lines_and_undo_comes_back_to_the_saved_text();
  void panes_dock_and_float_by_their_commands();
  void source_windows_are_arranged_and_help_is_asked();
  void a_run_asks_once_for_ten_changed_sources_and_more();
  void a_full_log_is_emptied_after_the_notice();
  void a_log_line_costs_the_same_however_full_the_log_is();
  void bar_frames_and_the_rename_help_have_their_ids();
  void sources_are_saved_under_a_chosen_name_and_kept_as_recent_files();
  void the_caret_pane_follows_the_active_source_window();
};

void WindowCommands::source_commands_answer_their_numbers() {
  Program p(m513_test::unique_dir("cverify_source_commands"));
  const int ids_of_view[] = {s::kShowAscii, s::kCopy,       s::kCut,         s::kDelete,     s::kShowKanji,
                             s::kPaste,     s::kRedo,       s::kSelectAll,   s::kUndo,       s::kEndOfFile,
                             s::kGoToLine,  s::kTopOfFile,  s::kFind,        s::kFindPrevious, s::kFindNext,
                             s::kReplace,   s::kToggleTag,  s::kClearTags,   s::kPreviousTag, s::kTagList,
                             s::kNextTag,   s::kPrint,      s::kPrintPreview};
  // No source window: none of them has a target.
  for (int id : ids_of_view) QVERIFY2(!p.state(id).enabled, qPrintable(QString::number(id)));

  srcgui::qt::EditorWindow* w = p.open(p.source("a.c"));
  QVERIFY(w != nullptr);
  QCOMPARE(w->control()->objectName(), QStringLiteral("c%1").arg(s::kEditorControl));
  srcgui::qt::InterimEditor& c = *w->control();
  // A fresh text: nothing to undo, select or jump to; the rest always.
  const std::pair<int, bool> fresh[] = {{s::kUndo, false},      {s::kRedo, false},        {s::kCut, false},
                                        {s::kCopy, false},      {s::kDelete, false},      {s::kClearTags, false},
                                        {s::kNextTag, false},   {s::kPreviousTag, false}, {s::kSelectAll, true},
                                        {s::kFind, true},       {s::kFindNext, true},     {s::kGoToLine, true},
                                        {s::kTopOfFile, true},  {s::kToggleTag, true},    {s::kTagList, true},
                                        {s::kPrint, true},      {s::kPrintPreview, true}, {s::kShowAscii, true}};
  for (auto [id, enabled] : fresh) QVERIFY2(p.state(id).enabled == enabled, qPrintable(QString::number(id)));

  // The jumps and the tag marks.
  p.window->command(s::kEndOfFile);
  QCOMPARE(c.textCursor().blockNumber() + 1, c.blockCount());
  p.window->command(s::kTopOfFile);
  QCOMPARE(c.textCursor().blockNumber(), 0);
  p.window->command(s::kToggleTag);
  c.JumpLine(3);
  p.window->command(s::kToggleTag);
  QCOMPARE(c.tags(), (std::set<long>{1, 3}));
  QVERIFY(p.state(s::kClearTags).enabled);
  QVERIFY(p.state(s::kNextTag).enabled);
  c.JumpLine(4);
  p.window->command(s::kPreviousTag);
  QCOMPARE(c.textCursor().blockNumber() + 1, 3);
  p.window->command(s::kPreviousTag);
  QCOMPARE(c.textCursor().blockNumber() + 1, 1);
  p.window->command(s::kNextTag);
  QCOMPARE(c.textCursor().blockNumber() + 1, 3);
  p.window->command(s::kToggleTag);
  QCOMPARE(c.tags(), (std::set<long>{1}));
  p.window->command(s::kClearTags);
  QVERIFY(c.tags().empty());
  QVERIFY(!p.state(s::kClearTags).enabled);

  // Find next and previous repeat the control's last find from the caret.
  c.StartFind("int", true, 0, false, true, false, false);
  c.JumpLine(2);
  p.window->command(s::kFindNext);
  QCOMPARE(c.textCursor().blockNumber() + 1, 2);
  QCOMPARE(c.textCursor().selectedText(), QStringLiteral("int"));
  p.window->command(s::kFindNext);
  QCOMPARE(c.textCursor().blockNumber() + 1, 3);
  p.window->command(s::kFindPrevious);
  QCOMPARE(c.textCursor().blockNumber() + 1, 2);
  // The selection it leaves enables the clipboard's commands.
  QVERIFY(p.state(s::kCopy).enabled);
  QVERIFY(p.state(s::kCut).enabled);

  // Go to line opens the control's box, which jumps on its OK.
  p.window->command(s::kGoToLine);
  auto* box = c.findChild<QDialog*>(QStringLiteral("editorJump"));
  QVERIFY(box != nullptr);
  box->findChild<QSpinBox*>(QStringLiteral("jumpLine"))->setValue(4);
  box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  QCOMPARE(c.textCursor().blockNumber() + 1, 4);

  // The window's pop-up menu is the program's 110.
  std::unique_ptr<QMenu> menu(p.window->source_windows().popup_menu(p.window.get()));
  QVERIFY(menu != nullptr);
  QVERIFY(menu->actions().contains(p.window->actions().action(s::kUndo)));
  QVERIFY(menu->actions().contains(p.window->actions().action(s::kToggleTag)));
  // A right click in the text shows it beside the event loop.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), c.viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(c.viewport(), &click);
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(shown != nullptr);
  QVERIFY(shown->actions().contains(p.window->actions().action(s::kFindNext)));
  shown->close();
}

void WindowCommands::tags_stay_on_their_lines_and_undo_comes_back_to_the_saved_text() {
  Program p(m513_test::unique_dir("cverify_source_edits"));
  srcgui::qt::EditorWindow* w = p.open(p.source("b.c"));
  srcgui::qt::InterimEditor& c = *w->control();
  c.JumpLine(3);
  p.window->command(s::kToggleTag);
  // A line typed above the tag moves it down with its text.
  c.JumpLine(1);
  c.moveCursor(QTextCursor::StartOfBlock);
  QTest::keyClicks(&c, "int z;");
  QTest::keyClick(&c, Qt::Key_Return);
  QApplication::processEvents();
  QCOMPARE(c.tags(), (std::set<long>{4}));
  QVERIFY(w->doc().modified());
  QVERIFY(w->doc().title().ends_with(" *"));
  // Undone to the text as read: unchanged again, the mark gone.
  while (p.state(s::kUndo).enabled) p.window->command(s::kUndo);
  QVERIFY(!w->doc().modified());
  QVERIFY(!w->doc().title().ends_with(" *"));
  QVERIFY(p.state(s::kRedo).enabled);
  p.window->command(s::kRedo);
  QVERIFY(w->doc().modified());
  QVERIFY(w->doc().title().ends_with(" *"));
}

void WindowCommands::panes_dock_and_float_by_their_commands() {
  Program p(m513_test::unique_dir("cverify_pane_docking"));
  struct Row {
    int command, bar;
    Qt::DockWidgetArea docks_at;
  };
  const Row rows[] = {{ids::kDockProjectBar, ids::kProjectBar, Qt::LeftDockWidgetArea},
                      {ids::kDockMessageBar, ids::kMessageBar, Qt::BottomDockWidgetArea},
                      {ids::kDockLogBar, ids::kLogBar, Qt::BottomDockWidgetArea}};
  // The project pane docked right comes back left.
  p.window->addDockWidget(Qt::RightDockWidgetArea, p.window->bar(ids::kProjectBar));
  for (const Row& r : rows) {
    srcgui::qt::ResizeBarWidget* bar = p.window->bar(r.bar);
    QVERIFY(p.state(r.command).enabled);
    QVERIFY(p.state(r.command).checked);
    p.window->command(r.command);
    QApplication::processEvents();
    QVERIFY(bar->isFloating());
    // Floated by the command, no edge takes it by a drag.
    QCOMPARE(bar->allowedAreas(), Qt::DockWidgetAreas(Qt::NoDockWidgetArea));
    QVERIFY(!p.state(r.command).checked);
    p.window->command(r.command);
    QApplication::processEvents();
    QVERIFY(!bar->isFloating());
    QCOMPARE(p.window->dockWidgetArea(bar), r.docks_at);
    QVERIFY(p.state(r.command).checked);
    // A hidden pane has nothing to dock.
    p.window->command(r.bar);
    QVERIFY(!p.state(r.command).enabled);
    p.window->command(r.bar);
  }
}

void WindowCommands::source_windows_are_arranged_and_help_is_asked() {
  Program p(m513_test::unique_dir("cverify_window_commands"));
  for (int id : {ids::kWindowCascade, ids::kWindowTileHorz, ids::kWindowTileVert})
    QVERIFY(!p.state(id).enabled);
  p.open(p.source("a.c"));
  p.open(p.source("b.c"));
  p.open(p.source("c.c"));
  for (int id : {ids::kWindowCascade, ids::kWindowTileHorz, ids::kWindowTileVert}) QVERIFY(p.state(id).enabled);
  const QRect room = p.area().viewport()->rect();
  auto geometries = [&p] {
    QList<QRect> out;
    for (QMdiSubWindow* w : p.area().subWindowList()) out.push_back(w->geometry());
    return out;
  };
  p.window->command(ids::kWindowTileHorz);
  for (const QRect& r : geometries()) {
    QCOMPARE(r.width(), room.width());
    QVERIFY(r.height() <= room.height() / 3 + 1);
  }
  p.window->command(ids::kWindowTileVert);
  for (const QRect& r : geometries()) {
    QCOMPARE(r.height(), room.height());
    QVERIFY(r.width() <= room.width() / 3 + 1);
  }
  p.window->command(ids::kWindowCascade);
  const QList<QRect> cascaded = geometries();
  QVERIFY(cascaded[0].topLeft() != cascaded[1].topLeft());

  // Help: its contents (no help file here says so); the help mode asks the
  // topic of what is clicked next, a window by its id.
  {
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    p.window->command(ids::kDefaultHelp);
    QCOMPARE(answers.messages().size(), size_t{1});
  }
  QWidget* log = p.window->findChild<QWidget*>(QStringLiteral("w%1").arg(ids::kLogList));
  QCOMPARE(ui::qt::help_topic_at(log, 0, 0, 7), ui::qt::kControlHelpBase + ids::kLogList);
  QCOMPARE(ui::qt::help_topic_at(p.window.get(), 0, 0, 7), 7u);
  p.window->command(ids::kContextHelp);
  QVERIFY(ui::qt::in_context_help());
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  QTest::mouseClick(log, Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  QVERIFY(!ui::qt::in_context_help());
  QCOMPARE(ui::last_help_request().context, ui::qt::kControlHelpBase + ids::kLogList);
}

void WindowCommands::a_run_asks_once_for_ten_changed_sources_and_more() {
  Program p(m513_test::unique_dir("cverify_save_before_run"));
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back(p.source("s" + std::to_string(i) + ".c", "int v;\n"));
    srcgui::qt::EditorWindow* w = p.open(paths.back());
    QTest::keyClicks(w->control(), "x");
  }
  QApplication::processEvents();
  ui::TestAnswers answers;
  answers.message(ui::kCancel);
  QVERIFY(!p.window->check_run().save_modified_sources());
  QCOMPARE(answers.messages().size(), size_t{1});
  const std::string text = answers.messages()[0];
  for (int i = 0; i < 10; ++i) QVERIFY2(text.find(paths[static_cast<size_t>(i)]) != std::string::npos, text.c_str());
  QVERIFY(text.find(paths[10]) == std::string::npos);
  QVERIFY(text.ends_with("\n" + std::string(ui::text(kMoreSources))));
  // Yes saves them all and the run goes on.
  answers.message(ui::kYes);
  QVERIFY(p.window->check_run().save_modified_sources());
  for (srcgui::qt::EditorWindow* w : p.window->source_windows().editors().windows()) QVERIFY(!w->doc().modified());
  std::ifstream in(paths[11]);
  std::string first;
  std::getline(in, first);
  QCOMPARE(first, std::string("xint v;"));
}

void WindowCommands::a_full_log_is_emptied_after_the_notice() {
  qt::LogView log(nullptr, 3);
  for (const char* l : {"one", "two", "three"}) log.add_line(l);
  QCOMPARE(log.count(), 3);
  LinesWhileShown runner(log);
  log.add_line("four");
  // The notice, then the log goes on with what came while it showed; the
  // refused line is not shown.
  QCOMPARE(runner.shown.size(), size_t{1});
  QCOMPARE(runner.shown[0], std::string(ui::text(ids::kLogFull)));
  QCOMPARE(log.text(), std::string("while shown 1\n"));
  log.add_line("five");
  QCOMPARE(log.text(), std::string("while shown 1\nfive\n"));
}

// A check's lines come as the run's queued calls, many a turn of the
// event loop: the log takes them in one batch a turn, with one scroll to
// its end and one paint of the rows in sight, as many with twenty
// thousand lines as with a hundred.
void WindowCommands::a_log_line_costs_the_same_however_full_the_log_is() {
  qt::LogView log(nullptr, qt::kLogCapacity);
  log.resize(500, 200);
  log.show();
  struct Figures {
    long bar_moves, batches, scrolls, rows_painted;
    bool operator==(const Figures&) const = default;
  };
  auto turn = [&log](int lines) {
    const ui::qt::LineListView::Work before = log.work();
    long moves = 0;
    const QMetaObject::Connection c = connect(log.verticalScrollBar(), &QScrollBar::valueChanged, [&moves] { ++moves; });
    for (int i = 0; i < lines; ++i)
      QMetaObject::invokeMethod(
          &log, [&log, i] { log.add_line("*** /src/a.c(" + std::to_string(i % 900 + 100) + ") W8202C: t"); },
          Qt::QueuedConnection);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    disconnect(c);
    const ui::qt::LineListView::Work& w = log.work();
    return Figures{moves, w.batches - before.batches, w.scrolls - before.scrolls, w.rows_painted - before.rows_painted};
  };
  turn(100);
  const Figures few = turn(40);
  turn(20000);
  const Figures many = turn(40);
  QCOMPARE(log.count(), 20180);
  QCOMPARE(many.bar_moves, 1L);
  QCOMPARE(many.batches, 1L);
  QCOMPARE(many.scrolls, 1L);
  // The window repainted, its rows in sight only.
  QVERIFY(many.rows_painted > 0);
  QVERIFY(many.rows_painted <= log.viewport()->height() / log.row_rect(0).height() + 1);
  QVERIFY(few == many);
  // The last line shows, and is the selection.
  QVERIFY(log.viewport()->rect().contains(log.row_rect(20179).center()));
  QCOMPARE(log.list().selected(), std::optional<size_t>(20179));
}

// The File menu's entries after its fixed ones, as the user reads them.
QStringList recent_entries(MainWindow& w) {
  QStringList out;
  for (QMenu* m : w.findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->property("recent").toBool() && !a->isSeparator()) out << a->text();
  return out;
}

void WindowCommands::sources_are_saved_under_a_chosen_name_and_kept_as_recent_files() {
  Program p(m513_test::unique_dir("cverify_save_as"));
  MainWindow& win = *p.window;
  const std::string named = (p.dir / "src" / "new.c").string();
  {
    // Save of a source never saved asks where, and it is the file then.
    win.command(ids::kFileNew);
    srcgui::qt::EditorWindow* w = win.source_windows().editors().active();
    QVERIFY(w != nullptr);
    w->control()->insertPlainText(QStringLiteral("int n;\n"));
    ui::TestAnswers answers;
    answers.file(named);
    win.command(ids::kFileSave);
    QCOMPARE(answers.pending(), size_t{0});
    QCOMPARE(w->doc().path(), named);
    QVERIFY(!w->doc().modified());
    std::ifstream in(named);
    std::string line;
    QVERIFY(std::getline(in, line) && line == "int n;");
  }
  QCOMPARE(recent_entries(win), QStringList{QStringLiteral("&1 ") + QString::fromStdString(named)});

  // Save As cancelled keeps the file's name; taken, it saves under the
  // new name, which heads the list.
  const std::string other = p.source("other.c"), copy = (p.dir / "src" / "copy.c").string();
  srcgui::qt::EditorWindow* w = p.open(other);
  QVERIFY(w != nullptr);
  {
    ui::TestAnswers answers;
    answers.file(std::nullopt);
    win.command(ids::kFileSaveAs);
    QCOMPARE(answers.pending(), size_t{0});
    QCOMPARE(w->doc().path(), other);
  }
  {
    ui::TestAnswers answers;
    answers.file(copy);
    win.command(ids::kFileSaveAs);
    QCOMPARE(w->doc().path(), copy);
    QVERIFY(fs::exists(copy));
  }
  QCOMPARE(recent_entries(win).size(), 3);
  QVERIFY(recent_entries(win).front().endsWith(QStringLiteral("copy.c")));

  // A changed source never saved, closed: Yes asks its name, and the
  // window stays when that is cancelled.
  win.command(ids::kFileNew);
  srcgui::qt::EditorWindow* fresh = win.source_windows().editors().active();
  fresh->control()->insertPlainText(QStringLiteral("x"));
  {
    ui::TestAnswers answers;
    answers.message(ui::kYes);
    answers.file(std::nullopt);
    QVERIFY(!fresh->doc().SaveModified());
    QCOMPARE(answers.pending(), size_t{0});
  }
  fresh->doc().SetModifiedFlag(false);

  // The list comes back at the next start, and an entry opens its file
  // again; while an external editor takes the sources it is greyed.
  for (auto* sub : p.area().subWindowList()) sub->close();
  QApplication::processEvents();
  win.command(ids::kRecentFile + 2);
  QVERIFY(win.source_windows().editors().active() != nullptr);
  QCOMPARE(win.source_windows().editors().active()->doc().path(), named);
  QVERIFY(recent_entries(win).front().endsWith(QStringLiteral("new.c")));
  auto entries_enabled = [&win] {
    win.actions().update_all();
    int on = 0, off = 0;
    for (QMenu* m : win.findChildren<QMenu*>())
      for (QAction* a : m->actions())
        if (a->property("recent").toBool() && !a->isSeparator()) ++(a->isEnabled() ? on : off);
    return std::pair{on, off};
  };
  QCOMPARE(entries_enabled(), (std::pair{3, 0}));
  p.app->m_pEditorSettings->AddEntry("ed", "/usr/bin/ed-stand-in", "", "%f +%l");
  p.app->m_pEditorSettings->use = 1;
  QCOMPARE(entries_enabled(), (std::pair{0, 3}));
  p.app->m_pEditorSettings->use = 0;
  p.store->flush();
  plat::RegistryStore reread(kRegistryRoot, (p.dir / "c_verifier.reg").string());
  QCOMPARE(reread.get_string(ui::kRecentFileSection, "File1").value_or(""), named);
  QVERIFY(reread.get_string(ui::kRecentFileSection, "File3").has_value());
  QVERIFY(!reread.get_string(ui::kRecentFileSection, "File4").has_value());
}

void WindowCommands::the_caret_pane_follows_the_active_source_window() {
  Program p(m513_test::unique_dir("cverify_caret_pane"));
  srcgui::qt::EditorWindow* w = p.open(p.source("a.c"));
  QVERIFY(w != nullptr);
  QTextCursor c = w->control()->textCursor();
  c.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  w->control()->setTextCursor(c);
  QTRY_COMPARE(p.window->caret_pane()->text(), QStringLiteral("Ln 3, Col 4"));
  // No source window active: the pane keeps what it showed.
  for (auto* sub : p.area().subWindowList()) sub->close();
  QApplication::processEvents();
  QTest::qWait(250);
  QCOMPARE(p.window->caret_pane()->text(), QStringLiteral("Ln 3, Col 4"));
}

void WindowCommands::bar_frames_and_the_rename_help_have_their_ids() {
  Program p(m513_test::unique_dir("cverify_bar_frames"));
  for (auto [frame, list] : {std::pair{ids::kMessageFrame, ids::kMessageList}, std::pair{ids::kLogFrame, ids::kLogList}}) {
    QWidget* f = p.window->findChild<QWidget*>(QStringLiteral("w%1").arg(frame));
    QVERIFY(f != nullptr);
    QVERIFY(f->findChild<QWidget*>(QStringLiteral("w%1").arg(list)) != nullptr);
  }
  ui::set_help_file((p.dir / "cverifye.hlp").string());
  ui::TestAnswers answers;
  answers.modal(project::ids::kRenameDialog, [](const ui::ModalUnderTest& m) {
    m.press(project::ids::kRenameHelp);
    return ui::kCancel;
  });
  answers.message(ui::kOk);  // no help file is installed
  std::string name;
  QVERIFY(!project::qt::run_rename_dialog("old", name, p.window.get()));
  QCOMPARE(ui::last_help_request().context, 0x20000u + project::ids::kRenameDialog);
}

}  // namespace cverify

QTEST_MAIN(cverify::WindowCommands)
#include "window_commands_qt_test.moc"
