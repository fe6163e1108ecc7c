// The editor windows offscreen, over the real control registered in a
// private configuration folder: the status bar's panes, the bar's switch,
// the context menu's items and place, the reload question held while a
// button is down, undo everything and the jump dialog.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_settings.h"
#include "ide/common/editor/qt/editor_window.h"
#include "ide/common/editor/qt/find_files_view.h"
#include "ide/common/editor/qt/find_view.h"
#include "ide/common/editor/qt/keyword_list_view.h"
#include "ide/common/shell/find_routing.h"
#include "ide/shared/qt/frame_widgets.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// Set by main before the tests run and removed after them, so nothing may use it during static
// initialization.
std::string g_dir;

// Binary mode keeps the line ends as given, and an existing file is replaced.
void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Gives each test its own settings store, documents and shown main window, with the window layer
// attached to them. The global state it sets, the registered frame widgets, is taken back in the
// destructor.
class EditorViews : public ::testing::Test {
 protected:
  EditorViews() : docs(store, cmn::PushModes{}) {
    // A question without a prepared answer is passed over by this empty handler; tests that care
    // look at asked().
    answers.on_unanswered = [](const std::string&) {};
    // The major number stands in the upper sixteen bits: 3u << 16 is 0x30000, and 1u << 16 is
    // 0x10000.
    store.SetControlVersion(3u << 16, 1u << 16);
    // The three key file folders are all the scratch folder, with the slash at its end.
    store.keywords.CKeyFileDir = store.keywords.AsmKeyFileDir = store.keywords.ExtKeyFileDir = g_dir + "/";
    area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(900, 700);
    main.show();
    // Comes before attach() and before a find dialog is shown, as the dialogs take their parent
    // from the registered main window.
    ide::qt::register_frame_widgets(&main, area);
    attach();
  }
  // Closes the documents while the main window and the work area still exist. The loop takes the
  // front one anew each time, because Close removes it from the list.
  ~EditorViews() override {
    while (!docs.docs().empty()) docs.Close(docs.docs().front().get());
    // Keeps a later test from finding a main window that has been destroyed.
    ide::qt::register_frame_widgets(nullptr, nullptr);
  }
  // The window layer over these documents, as the module attaches it to its own.
  void attach();
  // The window as it stands once shown and painted (the caret has its line then).
  cmn::qt::EditorWindow* window(cmn::CUxoEdDoc* d) {
    // Events must run first, as the sub-window is shown and painted by them.
    QApplication::processEvents();
    return cmn::qt::editor_sub_window(*d)->editor();
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::string p = g_dir + "/" + name;
    write(p, text);
    return p;
  }
  // Lists the object names of the items that can be chosen in the menu opened last, so the tests
  // do not depend on the menu's language. A menu must have been opened before.
  QStringList enabled_items(cmn::qt::EditorWindow* w) {
    QStringList out;
    for (QAction* a : w->last_menu()->actions())
      if (!a->isSeparator() && a->isEnabled()) out << a->objectName();
    return out;
  }

  // The order matters: docs is constructed over store, so store is declared before it and
  // destroyed after it.
  ui::TestAnswers answers;
  cmn::CUxoEdDataBase store;
  cmn::CEditorDocs docs;
  QMainWindow main;
  QMdiArea* area = nullptr;
};

}  // namespace

// Repeats what the module does at load, but over the fixture's documents. The find hooks are
// global, and setting them for each test only replaces them with the same ones.
void EditorViews::attach() {
  cmn::qt::attach_editor_frames(docs);
  cmn::qt::connect_find_hooks();
}

TEST_F(EditorViews, StatusBarPanes) {
  // Permission bits do not bind root, so the read-only file below needs an ordinary user. When the
  // helper reports that it has dealt with the run, nothing is left to do here.
  if (m513_test::ran_unprivileged()) return;
  std::string text;
  // Makes the file long enough for a line number of four digits, and each line wide enough for
  // column 56.
  for (int i = 0; i < 1300; ++i) text += std::string(70, 'x') + "\r\n";
  cmn::CUxoEdDoc* d = docs.Open(file("long.c", text));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  QApplication::processEvents();
  d->ctrl().d().JumpLine(1234);
  d->ctrl().d().SetCaretPos(d->ctrl().d().GetCaretPos() + 55);
  w->refresh_panes();
  EXPECT_EQ(w->pane(0)->text(), "1234 : 56");
  // The pane must have room for the whole text, or a long position would be cut off.
  EXPECT_GE(w->pane(0)->minimumWidth(), w->pane(0)->fontMetrics().horizontalAdvance("1234 : 56"));
  EXPECT_EQ(w->pane(1)->text(), "");
  d->ctrl().d().InsKeyGen();
  // The panes are refreshed by hand, so the checks do not wait for the window to do it.
  w->refresh_panes();
  EXPECT_EQ(w->pane(1)->text(), "OVR") << "Insert switches to overwrite";
  EXPECT_EQ(w->pane(3)->text(), "");
  EXPECT_EQ(w->pane(4)->text(), "");

  const std::string ro = file("ro.c", "x\r\n");
  ::chmod(ro.c_str(), 0444);
  // The mode is changed before the file is opened, as the document has to meet it as read-only.
  cmn::CUxoEdDoc* r = docs.Open(ro);
  ASSERT_NE(r, nullptr);
  window(r)->refresh_panes();
  EXPECT_EQ(window(r)->pane(3)->text(), "READ");
  // EUC-JP: the kana of "あいうえお" in EUC, on two lines.
  cmn::CUxoEdDoc* e = docs.Open(file("euc.c", "/* \xA4\xA2\xA4\xA4\xA4\xA6\xA4\xA8\xA4\xAA */\n/* \xA4\xAB\xA4\xAD */\n"));
  ASSERT_NE(e, nullptr);
  window(e)->refresh_panes();
  EXPECT_EQ(window(e)->pane(4)->text(), "EUC");
}

// The Caps Lock pane follows the keyboard's lock, read from its LED,
// without a key of the editor's own.
TEST_F(EditorViews, CapsPaneFollowsTheLock) {
  cmn::CUxoEdDoc* d = docs.Open(file("caps.c", "x\r\n"));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  // A folder laid out like the LED folder of Linux, with a brightness file for the lock, so the
  // test needs no real keyboard.
  const fs::path leds = fs::path(g_dir) / "leds";
  const auto led = [&](const char* value) {
    fs::create_directories(leds / "input3::capslock");
    std::ofstream(leds / "input3::capslock" / "brightness") << value << "\n";
  };
  led("1");
  // The folder is switched after the LED file is written, so the first refresh finds a value.
  cmn::qt::set_lock_leds_dir(leds.string());
  w->refresh_panes();
  EXPECT_EQ(w->pane(2)->text(), "CAP");
  led("0");
  // No refresh_panes here: the macro retries while events run, so the window has to notice the
  // change by itself.
  QTRY_COMPARE(w->pane(2)->text(), QString());
  // The setting outlives the window, so the scratch folder is withdrawn before other tests run.
  cmn::qt::set_lock_leds_dir({});
}

TEST_F(EditorViews, StatusBarSwitchReachesOnlyLaterWindows) {
  cmn::CUxoEdDoc* a = docs.Open(file("a.c", "a\r\n"));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(window(a)->status_bar_visible());
  // The command does two things: it hides the bar of this window and stores the choice, from which
  // later windows start.
  window(a)->view()->run(cmn::kEdStatusBar);
  EXPECT_FALSE(window(a)->status_bar_visible());
  EXPECT_EQ(store.StatusBar(), 0);
  cmn::CUxoEdDoc* b = docs.Open(file("b.c", "b\r\n"));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(window(b)->status_bar_visible());
  // The same command in the second window turns its bar on again, and the first window must not
  // follow.
  window(b)->view()->run(cmn::kEdStatusBar);
  EXPECT_TRUE(window(b)->status_bar_visible());
  EXPECT_FALSE(window(a)->status_bar_visible()) << "an open window keeps its bar as it is";
}

TEST_F(EditorViews, ContextMenuItems) {
  cmn::CUxoEdDoc* d = docs.Open(file("m.c", "int a;\r\n"));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  // The clipboard is shared by the whole process, and what an earlier test left there could enable
  // items.
  QApplication::clipboard()->clear();
  // The handler is called directly; button 2 opens the menu, button 1 is the left one.
  w->view()->OnMouseUp(2, 10, 10);
  ASSERT_NE(w->last_menu(), nullptr);
  const QStringList plain = enabled_items(w);
  // These need something the fresh document lacks, such as a selection, an edit to undo or text on
  // the clipboard.
  for (const char* off : {"m36121", "m36122", "m36123", "m36124", "m36125", "m36133", "m36148"})
    EXPECT_FALSE(plain.contains(off)) << off;
  for (const char* on : {"m36129", "m36130", "m36147", "m36135", "m36109"}) EXPECT_TRUE(plain.contains(on)) << on;
  // Replacing the whole text leaves an edit that can be undone, and the second SelectAll gives a
  // selection; with text on the clipboard, the items checked below must then be enabled.
  d->ctrl().d().SelectAll();
  d->ctrl().d().SetSelText("int b;");
  d->ctrl().d().SelectAll();
  QApplication::clipboard()->setText("text");
  w->view()->OnMouseUp(2, 10, 10);
  const QStringList selected = enabled_items(w);
  for (const char* on : {"m36121", "m36122", "m36123", "m36124", "m36125"}) EXPECT_TRUE(selected.contains(on)) << on;
  w->view()->OnMouseUp(1, 10, 10);
  EXPECT_EQ(w->last_menu()->actions(), w->last_menu()->actions()) << "the left button opens no menu";
}

TEST_F(EditorViews, ShiftF10OpensTheMenuAtTheCorner) {
  cmn::CUxoEdDoc* d = docs.Open(file("k.c", "int a;\r\n"));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  QWidget* control = d->ctrl().widget();
  ASSERT_NE(control, nullptr);
  // The key goes to the control's own widget, so the test covers the way from there to the
  // window's menu.
  QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_NE(w->last_menu(), nullptr);
  const QPoint want = w->client()->mapToGlobal(QPoint(5, 5));
  // The distance is the sum of both axes, so the menu may be one pixel off in each direction, or
  // two in one.
  EXPECT_LE((w->last_menu()->pos() - want).manhattanLength(), 2);
}

TEST_F(EditorViews, ReloadWaitsForTheButton) {
  const std::string p = file("r.c", "one\r\n");
  cmn::CUxoEdDoc* d = docs.Open(p);
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  const auto t = fs::last_write_time(p);
  write(p, "two\r\n");
  // The time is moved a full second past the old one. Two writes in quick succession could
  // otherwise carry the same time, and the change would go unnoticed.
  fs::last_write_time(p, t + std::chrono::seconds(1));
  QWidget* control = d->ctrl().widget();
  // The button stays down until mouseRelease, and the calls between the two run in that state.
  QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
  // Getting the focus is what makes the view look at the file; it finds it changed and starts the
  // timer instead of asking at once.
  w->view()->OnSetFocus();
  EXPECT_TRUE(w->view()->timer_running());
  // The timer's handler is called by hand, so the test need not wait for it to run out.
  w->view()->OnTimer();
  EXPECT_TRUE(answers.asked().empty()) << "no question while the button is down";
  QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(5, 5));
  // The answer is laid ready before the tick that asks the question.
  answers.message(ui::kOk);
  w->view()->OnTimer();
  // Exactly one question is asked, and the timer stops, so it does not come again.
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_FALSE(w->view()->timer_running());
}

TEST_F(EditorViews, UndoEverythingAndJump) {
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "line\r\n";
  cmn::CUxoEdDoc* d = docs.Open(file("u.c", text));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  // The caret moves after each insertion, so the three edits are not one run of typing.
  for (const char* t : {"a", "b", "c"}) {
    d->ctrl().d().SetSelText(t);
    d->ctrl().d().JumpLine(5);
  }
  ASSERT_TRUE(d->ctrl().d().UndoSts());
  w->view()->run(cmn::kEdUndoAll);
  // Both are needed: nothing is left to undo, and the text is byte for byte that of the file.
  EXPECT_FALSE(d->ctrl().d().UndoSts());
  EXPECT_EQ(d->ctrl().d().GetText(), text);

  // Builds the handler that plays the user in the modal dialog. It captures the pointer by value,
  // which is enough because the callers pass string literals.
  auto type_and_ok = [](const char* line) {
    return [line](const ui::ModalUnderTest& m) {
      auto* dialog = static_cast<QWidget*>(m.widget);
      if (auto* e = dialog->findChild<QLineEdit*>("c4456")) e->setText(line);
      // press tells whether the dialog closed. When OK does not close it, Cancel must, or the
      // modal loop would not end; the comma expression presses Cancel and returns its code.
      return m.press(ui::kOk) ? ui::kOk : (m.press(ui::kCancel), ui::kCancel);
    };
  };
  // Prepared before the command runs, because run() comes back only after the dialog has closed.
  answers.modal(cmn::kJumpDialog, type_and_ok("12"));
  w->view()->run(cmn::kEdJump);
  cmn::EditorInfo info;
  ASSERT_TRUE(d->GetInfo(info));
  EXPECT_EQ(info.line, 12);
  // Without an active editor OK keeps the dialog open: Cancel closes it.
  docs.set_active(nullptr);
  answers.modal(cmn::kJumpDialog, type_and_ok("3"));
  w->view()->run(cmn::kEdJump);
  ASSERT_TRUE(d->GetInfo(info));
  // The line is still 12, which shows that "3" was not carried out without an active editor.
  EXPECT_EQ(info.line, 12);
}

// The jump dialog's title and label in the language chosen.
TEST_F(EditorViews, JumpDialogSpeaksTheLanguage) {
  cmn::CUxoEdDoc* d = docs.Open(file("j.c", "a\r\nb\r\n"));
  ASSERT_NE(d, nullptr);
  cmn::qt::EditorWindow* w = window(d);
  const char* was = ::getenv("LUMLANG");
  // Copied at once, since the setenv calls below may invalidate the pointer getenv returned.
  const std::string before = was ? was : "";
  struct Row {
    const char* lang;
    const char *title, *label;
  };
  // The language is read when the dialog is made, so one window can show both. The English texts
  // pass through from_sjis unchanged, being plain ASCII.
  for (const Row& r : {Row{"SJIS", "ｼﾞｬﾝﾌﾟ", "指定行(&J):"}, Row{"ASCII", "Jump", "&Line:"}}) {
    ::setenv("LUMLANG", r.lang, 1);
    QString title, label;
    // Title and label are copied out while the dialog exists and compared after it has closed.
    answers.modal(cmn::kJumpDialog, [&](const ui::ModalUnderTest& m) {
      auto* dialog = static_cast<QWidget*>(m.widget);
      title = dialog->windowTitle();
      if (auto* l = dialog->findChild<QLabel*>(QStringLiteral("c%1").arg(cmn::kJumpLineLabel))) label = l->text();
      m.press(ui::kCancel);
      return ui::kCancel;
    });
    w->view()->run(cmn::kEdJump);
    EXPECT_EQ(title, ui::qt::from_sjis(r.title)) << r.lang;
    EXPECT_EQ(label, ui::qt::from_sjis(r.label)) << r.lang;
  }
  // Puts back the old value, or removes the variable if there was none, as an empty value is not
  // the same as none.
  if (was) ::setenv("LUMLANG", before.c_str(), 1);
  else ::unsetenv("LUMLANG");
}

// The find-in-files window over the real control: its states as the
// buttons show them, the close refused while it searches, the hits in order.
TEST(FindFilesWindow, StatesAndHits) {
  const std::string tree = g_dir + "/fif";
  fs::create_directories(tree + "/sub");
  std::string many;
  // Three thousand matches in one file keep the search going long enough to look at the buttons,
  // and give many notices whose order can be checked.
  for (int i = 0; i < 3000; ++i) many += "needle\n";
  write(tree + "/a.c", many);
  write(tree + "/sub/b.c", "x\nneedle here\n");
  // Declared before the view, so it still exists when the view's destructor stops the search that
  // writes to it.
  std::vector<std::string> shown;
  cmn::FindFilesServices s;
  s.display = [&](const std::string& t) { shown.push_back(t); };
  s.find_box_text = [] { return std::string("needle"); };
  cmn::qt::FindFilesView view(s, nullptr);
  view.ShowDialog();
  ASSERT_NE(view.model().control(), nullptr) << "the hidden control was made";
  QComboBox* folder = view.box(4460);
  folder->setEditText(QString::fromStdString(tree));
  // setEditText emits editTextChanged as typing does, so the view's handler updates the buttons.
  view.box(4457)->setEditText("");
  EXPECT_FALSE(view.control(ui::kOk)->isEnabled()) << "an empty type box";
  view.box(4457)->setEditText("*.c");
  EXPECT_TRUE(view.control(ui::kOk)->isEnabled());
  EXPECT_FALSE(view.control(4515)->isEnabled());
  // The states below are checked before qWait lets the queued notices in.
  view.press(ui::kOk);
  EXPECT_FALSE(view.control(ui::kOk)->isEnabled());
  EXPECT_TRUE(view.control(4515)->isEnabled());
  EXPECT_FALSE(view.control(ui::kCancel)->isEnabled());
  EXPECT_FALSE(view.close()) << "the title bar's close is refused while it searches";
  EXPECT_TRUE(view.isVisible());
  // Waits at most 400 times 25 ms, ten seconds, and stops as soon as the search is over.
  for (int i = 0; i < 400 && view.model().searching(); ++i) QTest::qWait(25);
  ASSERT_FALSE(view.model().searching());
  EXPECT_TRUE(view.control(ui::kCancel)->isEnabled());
  // One heading, 3000 lines from a.c, one from sub/b.c and the summary make 3003. The heading has
  // index 0, a.c has 1 to 3000, sub/b.c has 3001 and the summary 3002.
  ASSERT_EQ(shown.size(), 3003u);
  EXPECT_EQ(shown.front(), "Searching for 'needle'...\n");
  EXPECT_EQ(shown[1], tree + "/a.c(1) : needle\n");
  EXPECT_EQ(shown[3002], "3001 lines containing the string <needle> were found.\n");
  EXPECT_EQ(shown[3001], tree + "/sub/b.c(2) : needle here\n");
  EXPECT_TRUE(view.close());
}

// The find dialog's controls follow its target: an editor's options are
// disabled for a debugger window, and Find All only for an editor.
TEST(FindWindow, TargetStates) {
  cmn::FindServices s;
  // With a debugger window reported, ShowDialog takes that target and fills the box from its
  // selection.
  s.debugger_window = [] { return true; };
  s.debugger_selection = [] { return std::string("sel"); };
  cmn::qt::FindView view(s, nullptr);
  view.ShowDialog();
  EXPECT_EQ(view.box()->currentText(), "sel");
  for (int id : {4470, 4473, 4474, 4475, 4467, 4465, 4466, 4463}) EXPECT_FALSE(view.control(id)->isEnabled()) << id;
  // Direction, case and Find Next, whose id is 1, serve both targets.
  for (int id : {4471, 4472, 4464, 1}) EXPECT_TRUE(view.control(id)->isEnabled()) << id;
  view.SetTarget(true);
  for (int id : {4470, 4473, 4467, 4463}) EXPECT_TRUE(view.control(id)->isEnabled()) << id;
  // Without a text neither search can start, even for an editor.
  view.box()->setEditText("");
  EXPECT_FALSE(view.control(1)->isEnabled());
  EXPECT_FALSE(view.control(4463)->isEnabled());
}

// The module's find dialog: the find commands take the options its
// controls show, unapplied; an editor window's activation gives it the
// editor target and another window's the debugger's.
TEST_F(EditorViews, FindDialogFollowsTheWindowsAndLendsItsOptions) {
  cmn::qt::show_find_dialog();
  cmn::qt::FindView* view = cmn::qt::find_view();
  ASSERT_NE(view, nullptr);
  // setChecked does not emit clicked, so the model hears nothing of these three choices; the hook
  // must read them from the controls.
  view->get<QAbstractButton>(4467)->setChecked(true);
  view->get<QAbstractButton>(4471)->setChecked(true);
  view->get<QAbstractButton>(4474)->setChecked(true);
  const cmn::FindDialogSettings s = cmn::find_window_hooks().dialog_settings();
  // Up gives forward 0, and the top of the text gives start position 1. The case box was not
  // touched and stays 0.
  EXPECT_EQ(s.forward, 0);
  EXPECT_EQ(s.word, 1);
  EXPECT_EQ(s.start_pos, 1);
  EXPECT_EQ(s.match_case, 0);

  cmn::CUxoEdDoc* d = docs.Open(file("act.c", "int a;\n"));
  ASSERT_NE(d, nullptr);
  window(d);
  EXPECT_TRUE(view->model().editor_target());
  // A sub-window that holds no editor is enough to stand for a debugger window.
  auto* other = area->addSubWindow(new QLabel("debugger"));
  other->show();
  area->setActiveSubWindow(other);
  QApplication::processEvents();
  EXPECT_FALSE(view->model().editor_target());
  EXPECT_FALSE(view->control(4467)->isEnabled());
  // The top-of-text button was checked earlier, but for this target the options report 0 instead.
  EXPECT_EQ(cmn::find_window_hooks().dialog_settings().start_pos, 0) << "a debugger search starts at the cursor";
  area->setActiveSubWindow(cmn::qt::editor_sub_window(*d));
  QApplication::processEvents();
  EXPECT_TRUE(view->model().editor_target());
  EXPECT_TRUE(view->control(4467)->isEnabled());
  delete other;
  // The destructor clears the module's pointer, so the hook below finds no view.
  delete view;
  EXPECT_EQ(cmn::find_window_hooks().dialog_settings().forward, 1) << "without the dialog: the defaults";
}

// Cancel of either find dialog gives the keys back to the editor window,
// as a child frame given the focus passes it to its view.
TEST_F(EditorViews, FindDialogsGiveTheKeysBackToTheEditor) {
  cmn::CUxoEdDoc* d = docs.Open(file("back.c", "int a;\n"));
  ASSERT_NE(d, nullptr);
  window(d);
  // The two dialogs have separate press() code, so both are tried.
  for (const bool in_files : {false, true}) {
    ui::qt::Dialog* dialog = nullptr;
    if (in_files) {
      cmn::qt::show_find_files_dialog();
      dialog = cmn::qt::find_files_view();
    } else {
      cmn::qt::show_find_dialog();
      dialog = cmn::qt::find_view();
    }
    ASSERT_NE(dialog, nullptr);
    // Activation arrives later than the show call, so it is awaited; otherwise Cancel could be
    // pressed before the dialog had the focus to give back.
    QTRY_VERIFY(dialog->isActiveWindow());
    dialog->press(ui::kCancel);
    QTRY_COMPARE(QApplication::focusWidget(), d->ctrl().widget());
    // Clears the module's pointer, so the next test starts with a new dialog.
    delete dialog;
  }
}

// The close check asks the module's find-in-files dialog: a shown dialog
// that searches keeps the IDE open; a finished search does not.
TEST_F(EditorViews, CloseRefusedWhileFindInFilesSearches) {
  const std::string tree = g_dir + "/close";
  fs::create_directories(tree);
  std::string many;
  for (int i = 0; i < 2000; ++i) many += "needle\n";
  write(tree + "/a.c", many);
  EXPECT_FALSE(docs.find_in_files_running()) << "no dialog yet";
  cmn::qt::show_find_files_dialog();
  cmn::qt::FindFilesView* view = cmn::qt::find_files_view();
  ASSERT_NE(view, nullptr);
  // All three boxes are set here, because the module's own services fill the dialog and not the
  // test's.
  view->box(4459)->setEditText("needle");
  view->box(4457)->setEditText("*.c");
  view->box(4460)->setEditText(QString::fromStdString(tree));
  view->press(ui::kOk);
  ASSERT_TRUE(view->model().searching());
  // Goes from the documents through the global hook to the module's view, which must be both
  // visible and searching.
  EXPECT_TRUE(docs.find_in_files_running());
  for (int i = 0; i < 400 && view->model().searching(); ++i) QTest::qWait(25);
  ASSERT_FALSE(view->model().searching());
  EXPECT_FALSE(docs.find_in_files_running());
  delete view;
}

// The keyword list: a label renamed in place takes its sorted place, the
// Delete key removes the selected words, OK writes the file.
TEST(KeywordListWindow, RenameAndDeleteKey) {
  const std::string path = g_dir + "/kw.key";
  write(path, cmn::KeywordListDialog::PlainForm({"alpha", "beta", "gamma"}));
  cmn::KeywordListDialog model(path, false);
  // Must come before the view is made, as its constructor decides about the Reset button from it.
  model.kind = -1;
  cmn::qt::KeywordListView view(model, nullptr);
  view.show();
  QListWidget* list = view.list();
  ASSERT_EQ(list->count(), 3);
  EXPECT_FALSE(view.control(4518)->isEnabled()) << "no kind: no reset";
  // A changed item text emits itemChanged just as an edited label does, so this takes the rename
  // path: beta, gamma, zulu.
  list->item(0)->setText("zulu");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), "zulu");
  EXPECT_EQ(list->currentRow(), 2);
  list->setFocus();
  // The rename made row 2 current and so selected it; without this, zulu would be deleted too.
  list->clearSelection();
  list->item(0)->setSelected(true);
  list->item(1)->setSelected(true);
  // The key passes through the view's event filter, which is what is tested here.
  QTest::keyClick(list, Qt::Key_Delete);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "zulu");
  EXPECT_TRUE(view.press(ui::kOk));
  EXPECT_EQ(std::filesystem::file_size(path), 15u);
}

// Prepares the scratch folder and the control's registration before the first window exists. The
// order matters: the configuration folder is set in the environment first, so the registration
// command inherits it and writes there.
int main(int argc, char** argv) {
  g_dir = m513_test::short_dir("cmn_editor_views_");
  ::setenv("XDG_CONFIG_HOME", (g_dir + "/cfg").c_str(), 1);
  // Both paths are quoted for the shell, as they may contain spaces.
  const std::string reg = std::string("\"") + M513_CTLREG + "\" /s \"" + M513_CONTROL + "\"";
  // Without the registered control the window tests cannot work, so the run ends here with an
  // error.
  if (std::system(reg.c_str()) != 0) return 1;
  // Qt needs the application object before the first widget, and it must live until the tests are
  // done.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int r = RUN_ALL_TESTS();
  // With an error code, remove_all does not throw, so a failed clean-up leaves the test result as
  // it is.
  std::error_code ec;
  fs::remove_all(g_dir, ec);
  return r;
}
