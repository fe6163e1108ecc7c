// The checker's main window offscreen: its bars and their commands, the
// floating pane docked back, the target combo, the layout kept, the tips.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QStatusBar>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "checker/cverify/model/customize/ext_editors.h"
#include "checker/cverify/model/customize/font_page.h"
#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/import_notice.h"
#include "checker/cverify/model/customize/keyword_list.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/run/check_run.h"
#include "checker/cverify/model/run/compile_run.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "common/srcgui/editor/ext_editor_dialog.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/srcgui/editor/qt/ext_editor_dialog.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/testing/template_fit.h"
#include "common/ui/testing/widget_audit.h"
#include "tests/scratch.h"

namespace cverify {

namespace fs = std::filesystem;

namespace {

// A checker over a store of its own, as the program starts it.
struct Program {
  // The environment variable is set before the store and the application exist, so whatever reads
  // it while they are built finds the test's folder. The last argument, 1, replaces a value
  // already set.
  explicit Program(const fs::path& dir) {
    ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
    // The store is a file inside dir. A second Program over the same dir therefore starts from
    // what the first one left there, which is how a test plays a restart.
    store = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c_verifier.reg").string());
    app = std::make_unique<CheckerApp>(store.get());
    // Both steps come before the window is built, because the window is constructed over the
    // application and should find it already started.
    app->step_option_files();
    app->step_target();
    window = std::make_unique<MainWindow>(*app);
    window->resize(900, 640);
    window->show();
    // Handles the events that show() has queued, so a test can ask for visibility and geometry
    // straight after construction.
    QApplication::processEvents();
  }
  // The window goes first, since it holds a reference to the application, and the flush follows so
  // that anything written while the window goes still reaches the file. The application and the
  // store are then destroyed by the members' own order.
  ~Program() {
    window.reset();
    store->flush();
  }
  // The order of the three members matters: the application holds a pointer to the store and the
  // window a reference to the application. Destruction runs in reverse, so no member outlives what
  // it refers to.
  std::unique_ptr<plat::RegistryStore> store;
  std::unique_ptr<CheckerApp> app;
  std::unique_ptr<MainWindow> window;
};

}  // namespace

// QTest runs the private slots one after another in the order declared here, after initTestCase.
// The tests share no state through this class: they build their own Program over a folder of their
// own, so one can be moved or run alone.
class CheckerViews : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first test, so the dialogs and texts are registered before a window or a
  // message box needs them.
  void initTestCase() { register_resources(); }
  void bars_follow_their_commands_and_checks();
  void floating_pane_docks_back_where_it_was();
  void a_pane_that_never_floated_floats_at_200_200();
  void target_combo_waits_for_the_run();
  void layout_comes_back();
  void tips_dialog_shows_the_next_tip();
  void external_editors_are_kept_and_gone_ones_dropped();
  void external_editors_help_and_texts();
  void sources_go_to_the_external_editor();
  void customize_sheet_fonts_reach_the_open_panes();
  void customize_sheet_editor_page_and_keyword_list();
  void small_dialogs_and_the_sources_check_on_return();
  void open_project_command_opens_the_chosen_file();
  void status_bar_panes_and_the_lock_indicators();
  void dropped_files_open_by_their_kind();
};

void CheckerViews::bars_follow_their_commands_and_checks() {
  Program p(m513_test::unique_dir("cverify_bars"));
  MainWindow& w = *p.window;
  // Pairs a command with the widget it should hide and show. The project and log panes come twice,
  // under their toggle command and under their own id, so both numbers are held to the same
  // effect.
  const std::pair<int, QWidget*> bars[] = {
      {ids::kToggleProjectBar, w.bar(ids::kProjectBar)}, {ids::kToggleMessageBar, w.bar(ids::kMessageBar)},
      {ids::kToggleLogBar, w.bar(ids::kLogBar)},         {ids::kProjectBar, w.bar(ids::kProjectBar)},
      {ids::kToolBarStandard, w.toolbar(ids::kToolBarStandard)}, {ids::kToolBarFile, w.toolbar(ids::kToolBarFile)},
      {ids::kTargetToolBar, w.toolbar(ids::kTargetToolBar)}, {ids::kToolBarRun, w.toolbar(ids::kToolBarRun)},
      {ids::kLogBar, w.bar(ids::kLogBar)}};
  // A row expects its widget visible at the start. That holds for the panes listed twice because
  // the second command of the earlier row brought them back.
  for (auto [id, widget] : bars) {
    QVERIFY2(widget->isVisible(), qPrintable(QString::number(id)));
    w.command(id);
    QVERIFY2(!widget->isVisible(), qPrintable(QString::number(id)));
    // The check mark is read after update_all, which brings the actions into line with the
    // widgets. Reading it straight after the command could show the mark from before.
    w.actions().update_all();
    QVERIFY(!w.actions().action(id)->isChecked());
    w.command(id);
    w.actions().update_all();
    QVERIFY(widget->isVisible());
    QVERIFY(w.actions().action(id)->isChecked());
  }
  // The default places.
  QCOMPARE(w.dockWidgetArea(w.bar(ids::kProjectBar)), Qt::LeftDockWidgetArea);
  // Asked after the loop has hidden and shown the panes, so this also requires that hiding a pane
  // does not lose its area.
  QCOMPARE(w.dockWidgetArea(w.bar(ids::kMessageBar)), Qt::BottomDockWidgetArea);
  QCOMPARE(w.dockWidgetArea(w.bar(ids::kLogBar)), Qt::BottomDockWidgetArea);
}

void CheckerViews::floating_pane_docks_back_where_it_was() {
  Program p(m513_test::unique_dir("cverify_float"));
  auto* bar = p.window->bar(ids::kProjectBar);
  // The right edge is chosen because the project pane's default is the left one. Coming back to
  // the right shows that the pane remembered its edge and did not fall back on the default.
  p.window->addDockWidget(Qt::RightDockWidgetArea, bar);
  // The pane was moved through the window and not by its own docking, so it is told to take note
  // of its edge before it floats.
  bar->sync_edge();
  QApplication::processEvents();
  bar->toggle_docking(true);
  QApplication::processEvents();
  QVERIFY(bar->isFloating());
  bar->toggle_docking(false);
  QApplication::processEvents();
  QVERIFY(!bar->isFloating());
  QCOMPARE(p.window->dockWidgetArea(bar), Qt::RightDockWidgetArea);
}

// A double click on the gripper of a bar that has not floated before
// floats it with its top-left corner at (200, 200); once it has floated,
// it floats again where it was last.
void CheckerViews::a_pane_that_never_floated_floats_at_200_200() {
  Program p(m513_test::unique_dir("cverify_first_float"));
  for (int id : {ids::kProjectBar, ids::kMessageBar, ids::kLogBar}) {
    auto* bar = p.window->bar(id);
    QApplication::processEvents();
    // The click goes to the gripper widget itself, and the point (5, 5) is in the gripper's own
    // coordinates.
    QTest::mouseDClick(bar->gripper(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
    QVERIFY2(bar->isFloating(), qPrintable(QString::number(id)));
    QCOMPARE(bar->pos(), QPoint(200, 200));
    // Moved away from (200, 200), so the second float can tell the last place from the first-time
    // one.
    bar->move(260, 240);
    QApplication::processEvents();
    // The same call with the same argument docks the pane here, floats it next and docks it once
    // more at the end: the direction comes from the pane's present state, not from the argument.
    bar->toggle_docking(false);
    QApplication::processEvents();
    QVERIFY(!bar->isFloating());
    bar->toggle_docking(false);
    QApplication::processEvents();
    QCOMPARE(bar->pos(), QPoint(260, 240));
    // Docked again before the next pane has its turn, so the three panes go through the same steps
    // from the same start.
    bar->toggle_docking(false);
    QApplication::processEvents();
  }
}

void CheckerViews::target_combo_waits_for_the_run() {
  Program p(m513_test::unique_dir("cverify_target"));
  QComboBox* combo = p.window->target_combo();
  QCOMPARE(combo->count(), 4);
  QCOMPARE(combo->currentIndex(), 1);  // the default: 513, whose compiler the suite has
  // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
  // emitted by hand on the next line. Without it the application would not hear of the new target.
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  QCOMPARE(p.app->m_nTarget, 2);
  QVERIFY(p.app->m_strCheckOptFile.ends_with("QCC318CHK.opt"));
  // The flag is set directly in place of a real run. Setting it alone does not touch the combo,
  // hence the update call after it.
  p.app->m_bCheckRunning = 1;
  p.window->update_target_combo();
  QVERIFY(!combo->isEnabled());
  // The run ends elsewhere having changed the family: the combo shows it.
  p.app->set_target(3);
  p.app->m_bCheckRunning = 0;
  // Nothing here sets the combo's index by hand. It was left at 2 while the application went to
  // target 3, so the text ANSI32 has to come from this call reading the application.
  p.window->update_target_combo();
  QVERIFY(combo->isEnabled());
  QCOMPARE(combo->currentText(), QStringLiteral("ANSI32"));
  // A run's end alone, without a command after it, gives the combo back.
  for (std::function<void()>* finished : {&p.window->check_run().finished, &p.window->compile_run().finished}) {
    p.app->m_bCheckRunning = 1;
    p.window->update_target_combo();
    QVERIFY(!combo->isEnabled());
    // Cleared before the callback is called, since the combo's state follows this flag. No
    // update_target_combo comes after it here: the callback alone has to enable the combo.
    p.app->m_bCheckRunning = 0;
    (*finished)();
    QVERIFY(combo->isEnabled());
  }
}

void CheckerViews::layout_comes_back() {
  // One folder serves both blocks. The first Program leaves the layout in the store file, flushed
  // by its destructor at the end of the block, and the second Program reads that file.
  const fs::path dir = m513_test::unique_dir("cverify_layout");
  QRect placed;
  {
    Program p(dir);
    p.window->setGeometry(40, 50, 880, 620);
    p.window->command(ids::kToggleLogBar);
    p.window->command(ids::kToolBarRun);
    QApplication::processEvents();
    // Read back after the events and not assumed from the numbers asked for, because the platform
    // may adjust them.
    placed = p.window->geometry();
    // QWidget::close returns false when the window refuses the close event, so the test stops here
    // if the first session did not end properly.
    QVERIFY(p.window->close());
  }
  {
    // A damaged placement is passed over.
    Program p(dir);
    // Program sizes its window to 900 by 640, so the kept placement is asked for after
    // construction and has to replace that size.
    QVERIFY(p.window->RestoreWindowPlacement());
    QApplication::processEvents();
    QCOMPARE(p.window->geometry(), placed);
    QVERIFY(!p.window->bar(ids::kLogBar)->isVisible());
    QVERIFY(!p.window->toolbar(ids::kToolBarRun)->isVisible());
    // The message pane was not toggled in the first session. It shows that the panes are restored
    // one by one and not hidden together.
    QVERIFY(p.window->bar(ids::kMessageBar)->isVisible());
    // The findings keep room for a few lines, as they had before.
    QWidget* findings = p.window->bar(ids::kMessageBar)->widget();
    const int line = p.window->bar(ids::kMessageBar)->fontMetrics().height();
    // Retried, because the docks' layout may settle over several turns of the event loop. The
    // bound scales with the pane's font: at a line height of 15 pixels the list must have at least
    // 90.
    QTRY_VERIFY2(findings->height() >= 6 * line, qPrintable(QString::number(findings->height())));
    // Overwrites the kept value in the live store, so the next call meets numbers around minus
    // 500000 and has to answer false.
    p.store->set_string("Window", "MainWindowPos", "0,1,-1,-1,-1,-1,-500000,-500000,-499000,-499000");
    QVERIFY(!p.window->RestoreWindowPlacement());
  }
}

void CheckerViews::tips_dialog_shows_the_next_tip() {
  const fs::path dir = m513_test::unique_dir("cverify_tips");
  Program p(dir);
  // The tips are looked for in lib below the install folder, so that folder is pointed at the
  // test's own before the dialog opens.
  p.app->m_strInstallDir = dir.string();
  fs::create_directories(dir / "lib");
  { std::ofstream(dir / "lib" / "cvftipse.txt") << "; tips\nFirst tip\nSecond tip\n"; }
  ui::TestAnswers answers;
  // Filled inside the handler and compared after show_tips has returned, when the dialog's widgets
  // can no longer be relied on.
  QString shown, after_next;
  // The handler has to be in place before the dialog opens, because show_tips returns after the
  // dialog has ended. It is given the live dialog, works its controls, and what it returns becomes
  // the dialog's answer.
  answers.modal(ids::kTipsDialog, [&](const ui::ModalUnderTest& m) {
    auto* d = static_cast<QWidget*>(m.widget);
    shown = d->findChild<QPlainTextEdit*>(QStringLiteral("c376"))->toPlainText();
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("c267")), Qt::LeftButton);
    after_next = d->findChild<QPlainTextEdit*>(QStringLiteral("c376"))->toPlainText();
    d->findChild<QCheckBox*>(QStringLiteral("c356"))->setChecked(false);
    return ui::kOk;
  });
  show_tips(*p.app, p.window.get());
  // The file's first line begins with a semicolon and is skipped, so the first tip shown is the
  // second line of the file.
  QCOMPARE(shown, QStringLiteral("First tip"));
  QCOMPARE(after_next, QStringLiteral("Second tip"));
  // The fallback is 1, so an entry that was not written would fail here. The 0 can come only from
  // the box unticked in the dialog.
  QCOMPARE(p.app->profile().get_int("Tip", "StartUp", 1), 0);
}

void CheckerViews::external_editors_are_kept_and_gone_ones_dropped() {
  const fs::path dir = m513_test::unique_dir("cverify_editors");
  Program p(dir);
  p.app->LoadEditorSettings();
  // No file exists at this path, while the path of the next entry does exist. Of the two, the
  // first is the one to be dropped.
  p.app->m_pEditorSettings->AddEntry("Gone", (dir / "no-such-editor").string(), "", "%f");
  p.app->m_pEditorSettings->AddEntry("Vi", "/bin/true", "", "+%l %f");
  p.app->m_pEditorSettings->Save(*p.store);
  ui::TestAnswers answers;
  answers.message(ui::kOk);  // the dropped editor named
  // Starts at -1, so a handler that did not run cannot be mistaken for an empty list.
  int rows = -1;
  answers.modal(ext_editor_ids::kDialog, [&](const ui::ModalUnderTest& m) {
    auto* d = static_cast<srcgui::qt::ExtEditorDialog*>(m.widget);
    rows = static_cast<int>(d->model().rows.size());
    // QLineEdit emits textEdited for typing but not for setText, so the helper emits it itself to
    // act as a user's input.
    auto set = [d](int id, const char* text) {
      auto* e = d->get<QLineEdit>(id);
      e->setText(QString::fromUtf8(text));
      emit e->textEdited(e->text());
    };
    set(ext_editor_ids::kName, "Emacs");
    set(ext_editor_ids::kPath, "/bin/true");
    set(ext_editor_ids::kCommandLine, "+%l \"%f\"");
    d->press(ext_editor_ids::kAdd);
    return ui::kOk;
  });
  p.window->command(ids::kExtEditorSettings);
  // Counted on entry to the handler, before Add is pressed: two entries were saved, one was
  // dropped, one is left.
  QCOMPARE(rows, 1);
  QCOMPARE(answers.messages().size(), size_t{1});
  // The notice names the program that went.
  QVERIFY(QString::fromStdString(answers.messages()[0]).contains(QString::fromStdString((dir / "no-such-editor").string())));
  // What the next start reads.
  srcgui::CExtEditorSettings again;
  // Reads through a second store opened on the same file and not through the live one. The test
  // does not flush, so the command itself must have brought the change to the file.
  QVERIFY(again.Load(plat::RegistryStore(kRegistryRoot, (dir / "c_verifier.reg").string())));
  // The two are the entry that survived and the one added in the dialog, which is appended behind
  // it and so has index 1.
  QCOMPARE(again.Num(), 2);
  QCOMPARE(again.entries[1].name, std::string("Emacs"));
}

// Help opens the dialog's topic of the checker's help file, and a box says
// so while there is none; every text reads, and fits, in both interfaces.
void CheckerViews::external_editors_help_and_texts() {
  const fs::path dir = m513_test::unique_dir("cverify_editors_help");
  Program p(dir);
  p.app->m_strHelpFile = (dir / "cverifye.hlp").string();
  // Plays one round: it prepares the answers, opens the dialog by its command, presses Help and
  // cancels. The result tells whether the Help button was there to be pressed; box says whether a
  // message box is expected on the way.
  auto press_help = [&p](ui::TestAnswers& answers, bool box) {
    bool shown = false;
    answers.modal(ext_editor_ids::kDialog, [&shown](const ui::ModalUnderTest& m) {
      auto* d = static_cast<srcgui::qt::ExtEditorDialog*>(m.widget);
      auto* help = d->findChild<QPushButton*>(QStringLiteral("c425"));
      // isVisibleTo asks whether the button would show if the dialog did, so the result does not
      // depend on the dialog being on screen.
      shown = help != nullptr && help->isVisibleTo(d);
      if (shown) d->press(425);
      return ui::kCancel;
    });
    if (box) answers.message(ui::kOk);
    p.window->command(ids::kExtEditorSettings);
    return shown;
  };
  {
    ui::TestAnswers answers;
    QVERIFY(press_help(answers, true));
    QCOMPARE(answers.messages(), (std::vector<std::string>{ui::format_text(ids::kNoHelp, p.app->m_strHelpFile)}));
  }
  // The unnamed stream is closed at the end of this statement, so the help file is complete on
  // disk before the second round looks for it.
  std::ofstream(p.app->m_strHelpFile) << "help";
  {
    ui::TestAnswers answers;
    QVERIFY(press_help(answers, false));
    QVERIFY(answers.messages().empty());
    const ui::HelpRequest& r = ui::last_help_request();
    QCOMPARE(r.kind, ui::HelpRequest::Kind::kContext);
    QCOMPARE(r.file, p.app->m_strHelpFile);
    QCOMPARE(r.context, 131905u);
  }
  for (ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    ui::testing::TextAudit audit(lang);
    std::vector<std::string> unfit;
    // The template and the live dialog are both examined: this call measures the template and
    // collects what does not fit, while the handler below adds the texts of the real widgets to
    // the same audit.
    ui::testing::audit_template(audit, {kCheckerExtEditor.dialog}, unfit);
    ui::TestAnswers answers;
    answers.modal(ext_editor_ids::kDialog, [&audit](const ui::ModalUnderTest& m) {
      ui::testing::audit_widget(audit, static_cast<QWidget*>(m.widget), "external editors");
      return ui::kCancel;
    });
    // The dialog is opened anew in each pass, so its texts are looked up again for that pass's
    // language.
    p.window->command(ids::kExtEditorSettings);
    QVERIFY2(audit.report().empty(), audit.report().c_str());
    std::string faults;
    // Joined into one string, so a failure prints the whole list and not just its first entry.
    for (const std::string& f : unfit) faults += f + "\n";
    QVERIFY2(faults.empty(), faults.c_str());
  }
}

// Every way a source opens hands it to the external editor in use: a
// finding at its line with the open project's folder, a file of File Open;
// a source that has gone is named (65152) and no editor starts, an editor
// that does not start is named with its program in the interface's
// language.
void CheckerViews::sources_go_to_the_external_editor() {
  const fs::path dir = m513_test::unique_dir("cverify_editor_start");
  Program p(dir);
  p.app->LoadEditorSettings();
  p.app->m_pEditorSettings->AddEntry("ed", "/usr/bin/ed-stand-in", dir.string(), "-p %x +%l %f");
  // Entries alone do not divert the sources; a nonzero use puts the external editor in charge.
  p.app->m_pEditorSettings->use = 1;
  fs::create_directories(dir / "prj");
  // The project is open in name only: these two fields are what the editor's command line needs,
  // and no session is started.
  p.app->m_bProjectOpen = 1;
  p.app->m_strProjectFile = (dir / "prj" / "a.cpj").string();
  const std::string src = (dir / "main.c").string();
  std::ofstream(src) << "int main;\n";
  struct Start {
    std::vector<std::string> argv;
    std::string folder;
  };
  std::vector<Start> started;
  bool starts = true;
  // Replaces the starter, so no process runs. It records the call and answers with starts, which
  // is captured by reference: setting that variable to false later makes the next start fail.
  p.window->start_external = [&](const std::vector<std::string>& argv, const std::string& folder) {
    started.push_back({argv, folder});
    return starts;
  };
  p.window->show_source_at(src, 7);
  QCOMPARE(started.size(), size_t{1});
  QCOMPARE(started[0].argv, (std::vector<std::string>{"/usr/bin/ed-stand-in", "-p", (dir / "prj").string(), "+7", src}));
  QCOMPARE(started[0].folder, dir.string());
  {
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    p.window->show_source_at((dir / "gone.c").string(), 3);
    QCOMPARE(answers.messages(), (std::vector<std::string>{ui::format_text(65152, "\"" + (dir / "gone.c").string() + "\"")}));
    // Still one start: the missing file is noticed before an editor is called.
    QCOMPARE(started.size(), size_t{1});
  }
  QVERIFY(p.window->open_source);
  p.window->open_source(src);
  QCOMPARE(started.size(), size_t{2});
  QCOMPARE(started[1].argv.back(), src);
  // The sources went to the external editor instead of the program's own windows, so none of those
  // was opened.
  QVERIFY(p.window->source_windows().editors().windows().empty());
  starts = false;
  // Stays in force to the end of the function, so the expected text at the bottom is looked up in
  // the same language as the box.
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  // The file exists and was opened a moment ago, so the failed start is the one reason left for a
  // box.
  p.window->open_source(src);
  QCOMPARE(answers.messages(),
           (std::vector<std::string>{std::string(ui::text(ids::kEditorNotStarted)) + "\n/usr/bin/ed-stand-in"}));
}

void CheckerViews::customize_sheet_fonts_reach_the_open_panes() {
  Program p(m513_test::unique_dir("cverify_fonts"));
  QWidget* messages = p.window->message_list();
  const int before = messages->font().pointSize();
  QCOMPARE(before, 10);  // the English interface's 8 points and its two more
  // The size is chosen, not a face: the machine's fonts do not matter.
  auto choose = [](const ui::ModalUnderTest& m, int answer) {
    auto* w = static_cast<QWidget*>(m.widget);
    w->findChild<QListWidget*>(QStringLiteral("c193"))->setCurrentRow(kFontMessages);
    auto* sizes = w->findChild<QComboBox*>(QStringLiteral("c231"));
    const int at = sizes->findText(QStringLiteral("20"));
    sizes->setCurrentIndex(at);
    // Emitted by hand, since setCurrentIndex does not raise activated as a user's choice does.
    emit sizes->activated(at);
    return answer;
  };
  {
    ui::TestAnswers answers;
    answers.modal(kCustomizeSheet, [&](const ui::ModalUnderTest& m) { return choose(m, ui::kCancel); });
    p.window->command(ids::kCustomize);
  }
  QCOMPARE(messages->font().pointSize(), before);
  // The fallback -1 comes back because a cancelled sheet has written no entry.
  QCOMPARE(p.app->profile().get_int("Window", "EFSizeMsg", -1), -1);
  {
    ui::TestAnswers answers;
    answers.modal(kCustomizeSheet, [&](const ui::ModalUnderTest& m) { return choose(m, ui::kOk); });
    p.window->command(ids::kCustomize);
  }
  // The pane shows the chosen size plus the two points added for display, 20 + 2 = 22, while the
  // store keeps the plain 20. Storing the larger number would add the two points again when it is
  // next read.
  QCOMPARE(messages->font().pointSize(), 22);
  QCOMPARE(p.app->profile().get_int("Window", "EFSizeMsg", -1), 20);
  QVERIFY(p.window->bar(ids::kLogBar)->frame_widget()->font().pointSize() != 20 || before == 20);
}

void CheckerViews::customize_sheet_editor_page_and_keyword_list() {
  const fs::path dir = m513_test::unique_dir("cverify_editor_page");
  Program p(dir);
  const std::string c_file = p.app->settings_folder() + "CKWFile.txt";
  auto editor_page = [](const ui::ModalUnderTest& m) {
    auto* w = static_cast<QWidget*>(m.widget);
    w->findChild<QTabWidget*>(QStringLiteral("c12320"))->setCurrentIndex(1);
    return w;
  };
  {
    // Cancel writes nothing, though a mark was ticked.
    ui::TestAnswers answers;
    answers.modal(kCustomizeSheet, [&](const ui::ModalUnderTest& m) {
      QWidget* w = editor_page(m);
      auto* ruler = w->findChild<QCheckBox*>(QStringLiteral("c390"));
      // The QVERIFY macros leave a function without a value, so they cannot be used in this
      // handler, which has to return an answer. The trouble is passed on through the answer
      // instead.
      if (ruler == nullptr || !ruler->isVisibleTo(w)) return ui::kOk;  // fails below
      ruler->click();
      return ui::kCancel;
    });
    p.window->command(ids::kCustomize);
  }
  QCOMPARE(p.app->profile().get_int("Editor", "ViewRuler", -1), -1);
  // The page last shown is kept even when the sheet is cancelled: index 1 is the tab chosen in the
  // handler.
  QCOMPARE(p.app->profile().get_int("StartUp", "IndexCustom", -1), 1);
  {
    ui::TestAnswers answers;
    // The flags start at the opposite of what is expected below, so a handler that did not run
    // fails the checks.
    bool edit_enabled_before = true, edit_enabled_after = false, wide_space_shown = true;
    answers.modal(kCustomizeSheet, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      edit_enabled_before = w->findChild<QWidget*>(QStringLiteral("c343"))->isEnabled();
      wide_space_shown = w->findChild<QWidget*>(QStringLiteral("c391"))->isVisibleTo(w);
      w->findChild<QCheckBox*>(QStringLiteral("c380"))->click();
      edit_enabled_after = w->findChild<QWidget*>(QStringLiteral("c343"))->isEnabled();
      w->findChild<QRadioButton*>(QStringLiteral("c324"))->click();
      // Opens the keyword dialog from within the sheet, so its handler runs nested inside this
      // one. That handler is registered further down but before the command, which is early
      // enough.
      m.press(343);
      return ui::kOk;
    });
    int listed = 0;
    answers.modal(keyword_ids::kDialog, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      auto* list = w->findChild<QListWidget*>(QStringLiteral("c261"));
      // Counted before the new word is added, hence 43 here and 44 entries in the file.
      listed = list->count();
      auto* edit = w->findChild<QLineEdit*>(QStringLiteral("c219"));
      // Typing the start of a listed word picks it.
      edit->setText(QStringLiteral("vol"));
      emit edit->textEdited(edit->text());
      // Leaving without Add means that the new word is not written, and the checks on the file's
      // bytes then fail.
      if (list->currentItem() == nullptr || list->currentItem()->text() != QStringLiteral("volatile")) return ui::kCancel;
      edit->setText(QStringLiteral("interrupt"));
      emit edit->textEdited(edit->text());
      m.press(keyword_ids::kAdd);
      return ui::kOk;
    });
    p.window->command(ids::kCustomize);
    QVERIFY(!edit_enabled_before);
    QVERIFY(edit_enabled_after);
    QVERIFY(!wide_space_shown);
    QCOMPARE(listed, 43);
  }
  // Opened as binary so the bytes are counted as they lie on disk, with no line-end translation.
  std::ifstream in(c_file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file holds records of 15 bytes. The 43 listed words and the added one make 44 * 15 = 660
  // bytes, and the added word's record begins at 43 * 15 = 645.
  QCOMPARE(bytes.size(), size_t{44 * 15});
  QCOMPARE(bytes.substr(43 * 15, 9), std::string("interrupt"));
  QCOMPARE(p.app->profile().get_int("Editor", "CKey", 0), 1);
  QCOMPARE(p.app->profile().get_int("Editor", "TabCnt", 0), 2);
  // A source window reads the list the sheet wrote: the added word is
  // coloured as a C keyword.
  const std::string src = (dir / "k.c").string();
  std::ofstream(src) << "interrupt void f(void);\n";
  srcgui::qt::EditorWindow* w = p.window->source_windows().open_at(src, 1, false);
  QVERIFY(w != nullptr);
  srcgui::qt::InterimEditor* e = w->control();
  QVERIFY(e->keyword_on(srcgui::kKeywordC));
  QVERIFY(e->is_keyword(srcgui::kKeywordC, "interrupt"));
  bool coloured = false;
  // A syntax highlighter puts its colours in the block's layout and not in the document's own
  // character formats, so they are looked for there. The word "interrupt" opens the line and is
  // nine characters long: start 0, length 9.
  for (const QTextLayout::FormatRange& r : e->document()->firstBlock().layout()->formats())
    coloured = coloured || (r.start == 0 && r.length == 9);
  QVERIFY(coloured);
}

void CheckerViews::small_dialogs_and_the_sources_check_on_return() {
  const fs::path dir = m513_test::unique_dir("cverify_small");
  Program p(dir);
  // The project dialog's own caption and button; the name it starts with.
  CExPrjFileDlg prj(true, "cpj", "board.cpj", "");
  // The ampersand marks the shortcut letter and remains part of QPushButton::text(), so the
  // comparison below includes it.
  prj.m_strOkText = "&Take";
  prj.m_strWindowText = "Take a checker project";
  prj.directory = dir.string();
  QString button, caption, name;
  {
    ui::TestAnswers answers;
    answers.modal(ui::kFileChooserTemplate, [&](const ui::ModalUnderTest& m) {
      auto* w = static_cast<QWidget*>(m.widget);
      caption = w->windowTitle();
      name = w->findChild<QLineEdit*>(QStringLiteral("c%1").arg(ui::kFileNameControl))->text();
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Take")) button = b->text();
      return ui::kCancel;
    });
    ui::qt::FileChooser chooser(prj, p.window.get());
    QCOMPARE(chooser.run(), int(ui::kCancel));
  }
  QCOMPARE(caption, QStringLiteral("Take a checker project"));
  QCOMPARE(button, QStringLiteral("&Take"));
  QCOMPARE(name, QStringLiteral("board.cpj"));

  // The import notice: ticked at OK, never again.
  {
    ui::TestAnswers answers;
    answers.modal(kImportNoticeDialog, [](const ui::ModalUnderTest& m) {
      static_cast<QWidget*>(m.widget)->findChild<QCheckBox*>(QStringLiteral("c266"))->setChecked(true);
      return ui::kOk;
    });
    // One answer is prepared for two calls. The first call uses it and stores the tick, and the
    // second has to return without opening the dialog.
    show_import_notice(p.app->profile(), p.window.get());
    show_import_notice(p.app->profile(), p.window.get());  // unanswered: would fail
  }
  QCOMPARE(p.app->profile().get_int("StartUp", "PrjMrdMsg", 0), 1);

  // Back from another program with a source changed meanwhile.
  const std::string src = (dir / "main.c").string();
  std::ofstream(src) << "int main;\n";
  // A load time one less than the file's own makes the source look changed since it was read, with
  // no need to wait for the clock and write the file again.
  const int64_t loaded = srcgui::file_modification_time(src) - 1;
  std::vector<std::string> reopened;
  // Both hooks are replaced: the first reports one open source with its load time, the second
  // records what is asked to be reopened. No source window is needed for this part.
  p.window->open_sources = [&] { return std::vector<OpenSource>{{src, loaded}}; };
  p.window->reopen_source = [&](const std::string& path) { reopened.push_back(path); };
  ui::TestAnswers answers;
  answers.message(ui::kYes);
  // The two signals are emitted by hand in this order, because the check belongs to the return:
  // the application first goes inactive and then becomes active again.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  // Retried, since the question and the reopening may come in a later turn of the event loop than
  // the signal.
  QTRY_COMPARE(reopened.size(), size_t{1});
  QVERIFY(QString::fromStdString(answers.messages()[0]).contains(QStringLiteral("main.c")));

  // The caret pane follows the active source's caret, and keeps its text
  // while no source window is active.
  std::optional<std::string> caret = std::string("5         9         ");
  // The hook reads caret by reference, so the reset below makes it report that no source is active
  // without installing another hook.
  p.window->caret_position = [&] { return caret; };
  QTRY_COMPARE(p.window->caret_pane()->text(), QStringLiteral("Ln 5, Col 9"));
  caret.reset();
  // Gives the window time to ask for the caret again. Comparing at once would pass even if the
  // pane were about to be cleared.
  QTest::qWait(250);
  QCOMPARE(p.window->caret_pane()->text(), QStringLiteral("Ln 5, Col 9"));
}

void CheckerViews::status_bar_panes_and_the_lock_indicators() {
  const fs::path dir = m513_test::unique_dir("cverify_locks");
  Program p(dir);
  // After the message: the caret pane, then CAP and NUM, left to right.
  QLabel* panes[] = {p.window->caret_pane(), p.window->lock_pane(ids::kCapsLockPane),
                     p.window->lock_pane(ids::kNumLockPane)};
  for (QLabel* pane : panes) QVERIFY(pane != nullptr && pane->isVisible());
  QVERIFY(panes[0]->geometry().right() < panes[1]->geometry().left());
  QVERIFY(panes[1]->geometry().right() < panes[2]->geometry().left());
  QCOMPARE(panes[1]->text(), QStringLiteral("CAP"));
  QCOMPARE(panes[2]->text(), QStringLiteral("NUM"));

  const fs::path leds = dir / "leds";
  // Builds one folder per lock with a brightness file in it, as Linux lists its LEDs. Calling it
  // again for the same name overwrites the value.
  auto led = [&](const char* name, const char* value) {
    fs::create_directories(leds / name);
    std::ofstream(leds / name / "brightness") << value << "\n";
  };
  led("input3::capslock", "0");
  led("input3::numlock", "1");
  p.window->set_leds_dir(leds.string());
  // A lock that is off is shown by a disabled pane; the text stays the same. The result is checked
  // without waiting, so setting the folder has to read the files at once.
  QVERIFY(!panes[1]->isEnabled());
  QVERIFY(panes[2]->isEnabled());
  // A lock changed in another window reaches the pane without a command.
  led("input3::capslock", "1");
  led("input3::numlock", "0");
  // Retried because the window finds the change by itself after a while. The NUM pane is then
  // checked without a retry, so both have to be refreshed in the same pass.
  QTRY_VERIFY(panes[1]->isEnabled());
  QVERIFY(!panes[2]->isEnabled());
}

// A closed checker project in folder/name, as the program leaves one.
std::string closed_project(const fs::path& folder, const std::string& name) {
  // The folders come first, because std::ofstream creates a file but not the folder it lies in.
  fs::create_directories(folder / "Summary" / "c");
  fs::create_directories(folder / "Summary" / "h");
  fs::create_directories(folder / "Output");
  // This file and the next stay empty; they exist because the project file names them in MemLFile
  // and MemSFile.
  std::ofstream(folder / "~PrjMemL.tmp");
  std::ofstream(folder / "~PrjMemS.tmp");
  const fs::path file = folder / (name + ".cpj");
  std::ofstream(file) << "[BaseSection]\nVersion=V30L14\nPrjName=" << name << "\nPrjPath=" << folder.string()
                      << "\nSumDir=" << (folder / "Summary").string() << "\nOutDir=" << (folder / "Output").string()
                      << "\nMemLFile=" << (folder / "~PrjMemL.tmp").string()
                      << "\nMemSFile=" << (folder / "~PrjMemS.tmp").string()
                      << "\nSumFile=" << (folder / "Summary" / (name + ".sum")).string() << "\n";
  return file.string();
}

void CheckerViews::open_project_command_opens_the_chosen_file() {
  const fs::path dir = m513_test::unique_dir("cverify_open_project");
  Program p(dir);
  // Program does not run this step itself, so a test that opens projects does so before the first
  // one. ExitInstance at the end closes the application's side again.
  QVERIFY(p.app->step_temp_folder());
  const std::string board = closed_project(dir / "board", "board"), other = closed_project(dir / "other", "other");
  project::ProjectSession& s = p.window->project_session();
  {
    // No project open: the chooser answered with a file and OK.
    ui::TestAnswers answers;
    answers.file(board);
    p.window->command(project::ids::kOpenProject);
    // Nothing pending means that the prepared answer was used, so the chooser really was shown.
    QCOMPARE(answers.pending(), size_t{0});
    QVERIFY(s.open());
    QCOMPARE(s.state().name, std::string("board"));
    QCOMPARE(p.app->m_strProjectFile, board);
  }
  {
    // One open: closed first at OK, then the chosen one opens.
    ui::TestAnswers answers;
    // The answers are prepared in the order of the questions: first the one about closing the open
    // project, then the chooser.
    answers.message(ui::kOk);
    answers.file(other);
    p.window->command(project::ids::kOpenProject);
    QCOMPARE(answers.pending(), size_t{0});
    QVERIFY(s.open());
    QCOMPARE(s.state().name, std::string("other"));
    QCOMPARE(p.app->m_strProjectFile, other);
  }
  // The project is closed while the window and its session still exist; the application's own exit
  // follows.
  s.CloseProject();
  p.app->ExitInstance();
}

}  // namespace cverify

namespace cverify {

void CheckerViews::dropped_files_open_by_their_kind() {
  const fs::path dir = m513_test::unique_dir("cverify_drop");
  Program p(dir);
  QVERIFY(p.app->step_temp_folder());
  const std::string board = closed_project(dir / "board", "board"), other = closed_project(dir / "other", "other");
  const std::string source = (dir / "a.c").string(), found = (dir / "found.cmg").string();
  std::ofstream(source) << "int a;\n";
  // One line in the message file, its fields parted by semicolons, gives the one row expected in
  // the list.
  std::ofstream(found) << "a.c;1;W8001;a finding;" << dir.string() << "\n";
  project::ProjectSession& s = p.window->project_session();
  // Counts afresh at each call, so the same helper serves before and after a drop.
  auto sources_open = [&] { return p.window->source_windows().editors().windows().size(); };

  // A message file fills the list; a project opens.
  p.window->drop_files({found, board});
  QCOMPARE(p.window->messages().rows().size(), size_t{1});
  QVERIFY(s.open());
  QCOMPARE(s.state().name, std::string("board"));
  {
    // Another project asks to close the open one; Cancel leaves it and
    // the rest of the drop.
    ui::TestAnswers answers;
    answers.message(ui::kCancel);
    // Set to 1 as a marker: a refused project must leave it alone, while opening the other project
    // below brings it to 0.
    p.app->m_bDetailedOutput = 1;
    // The project stands before the source on purpose. Its refusal ends the drop, so the source
    // behind it must not open.
    p.window->drop_files({other, source});
    QCOMPARE(answers.pending(), size_t{0});
    QCOMPARE(s.state().name, std::string("board"));
    QCOMPARE(sources_open(), size_t{0});
    QCOMPARE(p.app->m_bDetailedOutput, 1);
  }
  {
    ui::TestAnswers answers;
    answers.message(ui::kOk);
    p.window->drop_files({other, source});
    QCOMPARE(answers.pending(), size_t{0});
    QCOMPARE(s.state().name, std::string("other"));
    QCOMPARE(sources_open(), size_t{1});
    QCOMPARE(p.app->m_bDetailedOutput, 0);
  }
  // The prepared answers ended with their block, so the windows are marked unchanged to keep a
  // question about saving from coming up during the closing.
  for (srcgui::qt::EditorWindow* w : p.window->source_windows().editors().windows()) w->doc().SetModifiedFlag(false);
  s.CloseProject();
  p.app->ExitInstance();
}

}  // namespace cverify

// Supplies main with a QApplication and runs the class's slots. The .moc file is included below it
// because a class with Q_OBJECT that is defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(cverify::CheckerViews)
#include "main_window_qt_test.moc"
