/*
 * Drives the docking widgets with mouse, key and menu events and checks both the widget and the
 * model behind it. Where a test builds its own model, the view is declared after it and so is
 * destroyed first, since it refers to the model. Tests that go through the module's commands or
 * tool tree start the module beforehand and end it after their views are gone. Work the widgets
 * put off to the event loop shows only after processEvents(), so several checks wait for that
 * call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QStackedLayout>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include "common/ui/model/answers.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/text.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/docking/qt/bar_frame.h"
#include "ide/common/docking/qt/menus.h"
#include "ide/common/docking/qt/output_view.h"
#include <QScrollBar>
#include "ide/common/docking/qt/prj_frame_view.h"
#include "ide/common/docking/qt/tools_page.h"
#include "ide/common/docking/resources.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/tests/cmn_fixture.h"
#include "ide/common/tools/tool_dialog.h"
#include "platform/tests/test_dir.h"

namespace {

// Finds an entry by its object name, "cmd" followed by the command number, and gives null if the
// menu or bar has none. Some callers use the result unchecked, so a missing entry ends the test
// program there.
QAction* action(QWidget* menu, int id) { return menu->findChild<QAction*>(QStringLiteral("cmd%1").arg(id)); }

// The module's own state for a test: its command table answers the
// menus and buttons.
struct ModuleLife {
  // The configuration path is set before InitDLL(), so the module starts on an empty directory of
  // its own. The destructor's body runs before the member is destroyed, so the directory still
  // exists while ExitDLL() runs. Language 9 gives the English texts.
  ModuleLife() {
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    cmn::InitDLL("513", 9);
  }
  ~ModuleLife() { cmn::ExitDLL(); }
  plat_test::TestDir config;
};

TEST(ProjectBarView, TabsClickedAndCycledShowTheirPages) {
  cmn::CPrjFrame model;
  cmn::qt::PrjFrameView view(model, nullptr);
  view.resize(200, 300);
  // Declared after the view so that they are destroyed before it. Pages in a stacked layout become
  // children of its widget, and a parent deletes the children it still has, which must not happen
  // to objects on the stack.
  QWidget a, b, c;
  QImage red(32, 15, QImage::Format_RGB32);
  // The fill is pure green, 0x00FF00 whichever end the red byte is at. It equals the mask colour
  // given with page B, so the whole image has to turn transparent.
  red.fill(QColor(0, 255, 0));
  model.AddPage(&a, nullptr, "A", 0);
  model.AddPage(&b, &red, "B", 0x00FF00);
  model.AddPage(&c, nullptr, "C", 0);
  view.show();
  EXPECT_EQ(view.current_page(), &a);
  EXPECT_EQ(qAlpha(view.tab_image(1).pixel(3, 3)), 0) << "the mask colour is transparent";
  EXPECT_NE(qAlpha(view.tab_image(0).pixel(15, 7)), 0) << "a page without an image gets the drawn one";

  // The model supplies the tab's rectangle, so the click follows the strip's geometry if that
  // changes. The offset of 10 and 8 falls well inside a tab 36 wide on a strip 18 high.
  const cmn::FrameRect tab = cmn::CPrjFrame::TabRect(1, view.height());
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(tab.left + 10, tab.top + 8));
  EXPECT_EQ(model.active_page(), 1);
  EXPECT_EQ(view.current_page(), &b);
  model.Cycle(cmn::CPrjFrame::kNextPage);
  EXPECT_EQ(view.current_page(), &c);
  // The page removed is the one on show and also the last. Page A comes up, not its neighbour B.
  model.RemovePage(&c);
  EXPECT_EQ(view.current_page(), &a);
}

// The menu is opened without blocking, so keyClick() returns while it is still up and the test can
// look it up as the active popup. It is closed here, and one turn of the event loop lets it go
// before the last check.
TEST(ProjectBarView, ShiftF10OpensTheBarsMenu) {
  ModuleLife module;
  cmn::CPrjFrame model;
  cmn::qt::PrjFrameView view(model, nullptr);
  view.resize(200, 300);
  view.show();
  QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(action(menu, cmn::kCmdProjectDocking), nullptr);
  EXPECT_TRUE(action(menu, cmn::kCmdProjectDocking)->isChecked()) << "the bar docks";
  menu->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(OutputViewTest, AppendedLinesBecomeBlocksAndADoubleClickJumps) {
  cmn_test::StandInManager manager;
  cmn_test::RecordingEditor editor;
  cmn::COutputView model;
  cmn::qt::OutputView view(model, nullptr);
  view.resize(600, 300);
  view.show();
  // Ten thousand numbered lines take blocks 0 to 9999, which puts the error line below in block
  // 10000.
  for (int i = 0; i < 10000; ++i) {
    std::string line = "line ";
    line += std::to_string(i);
    line += '\n';
    model.DisplayString(line.c_str(), false);
  }
  model.DisplayString("*** main.c(12) E4062C: bad\n", false);
  // The turn is over: the view follows the output.
  QCoreApplication::processEvents();
  ASSERT_EQ(view.document()->blockCount(), model.line_count());
  EXPECT_EQ(view.document()->findBlockByNumber(9999).text(), "line 9999");
  const QTextBlock error = view.document()->findBlockByNumber(10000);
  EXPECT_EQ(error.text(), "*** main.c(12) E4062C: bad");
  // The keyword in the model's colour.
  bool coloured = false;
  // A fragment is a run of text in one format. "E4062C" can be a fragment of its own only if its
  // format differs from the text on both sides.
  for (auto it = error.begin(); !it.atEnd(); ++it)
    if (it.fragment().text() == "E4062C") coloured = it.fragment().charFormat().foreground().color() == QColor(255, 0, 0);
  EXPECT_TRUE(coloured);

  QTextCursor at(error);
  // Five characters in is an arbitrary place within the line. The caret is scrolled into view
  // first, because the double click needs a point inside the viewport.
  at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
  view.setTextCursor(at);
  view.ensureCursorVisible();
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(at).center());
  // "main.c(12)" is split into the file and the line, and the file is opened exactly once.
  EXPECT_EQ(editor.opened, (std::vector<std::pair<std::string, int>>{{"main.c", 12}}));
}

// A tool's output comes a line a call, many a turn of the event loop: the
// window scrolls once a turn to follow it, and each line changes the text
// by itself alone, as much with five thousand lines as with a hundred.
TEST(OutputViewTest, ALineCostsTheSameHoweverFullTheWindowIs) {
  cmn_test::StandInManager manager;
  cmn::COutputView model;
  cmn::qt::OutputView view(model, nullptr);
  view.resize(600, 300);
  view.show();
  // The figures of one batch of lines. The defaulted comparison covers all three counts, so two
  // batches are equal only if they scrolled as often and changed as much text.
  struct Figures {
    long scrolls = 0, changes = 0, chars_changed = 0;
    bool operator==(const Figures&) const = default;
  };
  // Queues the lines as separate calls, lets the event loop run them, and returns what the view
  // and its document did meanwhile. Both connections write to the local figures by reference, so
  // they are cut before the function returns.
  auto turn = [&](int lines) {
    Figures f;
    // A scroll of the text shows as an update request that moves it.
    const QMetaObject::Connection moved = QObject::connect(&view, &QPlainTextEdit::updateRequest, [&f](const QRect&, int dy) {
      if (dy != 0) ++f.scrolls;
    });
    // The signal's first argument is the position of the change, which does not matter here. Only
    // the characters removed and added are summed.
    const QMetaObject::Connection changed =
        QObject::connect(view.document(), &QTextDocument::contentsChange, [&f](int, int removed, int added) {
          ++f.changes;
          f.chars_changed += removed + added;
        });
    for (int i = 0; i < lines; ++i)
      QMetaObject::invokeMethod(
          &view,
          [&model, i] {
            // The line number stays within 100 to 999: 0 gives 100, 899 gives 999 and 900 gives
            // 100 again. With every line equally long, the character counts of two batches can be
            // compared.
            model.DisplayString(("*** main.c(" + std::to_string(i % 900 + 100) + ") E4062C: bad\n").c_str(), false);
          },
          Qt::QueuedConnection);
    // The first round delivers the queued lines. The others leave room for work which those lines
    // put off in their turn.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QObject::disconnect(moved);
    QObject::disconnect(changed);
    return f;
  };
  // Fills the window beforehand, so that the measured batches both have to scroll. The first is
  // measured with 100 lines already there, the second with 100 + 40 + 5000 = 5140.
  turn(100);
  const Figures few = turn(40);
  turn(5000);
  const Figures many = turn(40);
  EXPECT_EQ(many.scrolls, 1);
  EXPECT_EQ(many.changes, 40);
  EXPECT_EQ(few, many);
  ASSERT_EQ(view.document()->blockCount(), model.line_count());
  // The caret at the end, the last line in sight.
  EXPECT_EQ(model.selection_start(), model.length());
  EXPECT_TRUE(view.textCursor().atEnd());
  // The text ends with a line break, so the last block is empty and the last written line is the
  // one before it, hence the 2.
  const QTextBlock last = view.document()->findBlockByNumber(model.line_count() - 2);
  EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect(QTextCursor(last)).center()));
}

// Uses the module's own output model, because the menu's commands act on the module and would not
// reach a local one. The menu is declared after the view and so is deleted before its parent.
TEST(OutputViewTest, TheMenusCommandsReachTheModule) {
  ModuleLife module;
  cmn::COutputView& model = cmn::dock()->output();
  cmn::qt::OutputView view(model, nullptr);
  model.DisplayString("text\n", false);
  std::unique_ptr<QMenu> menu(view.make_menu());
  EXPECT_FALSE(action(menu.get(), cmn::kCmdCopy)->isEnabled()) << "nothing selected";
  EXPECT_FALSE(action(menu.get(), cmn::kCmdLogRecord)->isEnabled()) << "no log open";
  action(menu.get(), cmn::kCmdClearAll)->trigger();
  EXPECT_EQ(model.text(), "");
  EXPECT_EQ(view.toPlainText(), "");
  // One trigger switches the setting over, and it has to end up off, so the test counts on
  // colouring being on at the start.
  action(menu.get(), cmn::kCmdKeywordColouring)->trigger();
  EXPECT_FALSE(model.keyword_colouring);
}

TEST(ToolsPageView, MenusRenameAndTheProperties) {
  ModuleLife module;
  ui::TestAnswers answers;
  cmn::CToolTree& tree = cmn::manage()->tools();
  const int folder = tree.AddFolder("Folder");
  const int tool = *tree.AddTool(folder, {"tool", M513_TEST_TOOL, "", 0});
  cmn::qt::ToolsPage page(tree, nullptr);
  page.resize(300, 300);
  page.show();
  page.activateWindow();
  // The rename editor can take the keyboard focus only in an active window, so the test stops here
  // if the page does not become one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  std::unique_ptr<QMenu> root_menu(page.make_menu(cmn::CToolTree::kRoot));
  EXPECT_NE(action(root_menu.get(), cmn::kCmdToolNewFolder), nullptr);
  std::unique_ptr<QMenu> folder_menu(page.make_menu(folder));
  EXPECT_NE(action(folder_menu.get(), cmn::kCmdToolRegister), nullptr);
  std::unique_ptr<QMenu> tool_menu(page.make_menu(tool));
  EXPECT_NE(action(tool_menu.get(), cmn::kCmdToolOptions), nullptr);

  page.begin_rename(folder);
  auto* editor = page.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(page.editor_has_focus());
  EXPECT_EQ(editor->text(), "Folder");
  editor->setText("Renamed");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the delegate commits queued
  EXPECT_EQ(tree.text(folder), "Renamed");
  // An empty name is refused and the old one shown again.
  page.begin_rename(folder);
  // The editor is looked up again because each rename opens a new one, and the pointer from the
  // first rename must not be used any more.
  editor = page.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  QTest::keyClick(editor, Qt::Key_Return);
  // The refused name queues a rebuild of the rows. The second round makes sure that this has run
  // before the shown text is compared.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(tree.text(folder), "Renamed");
  EXPECT_EQ(page.index_of(folder).data().toString(), "Renamed");

  // The properties open as a modal dialog inside trigger(), so the answer is prepared first. It
  // fills in two fields and accepts, and leaves the path as it was.
  answers.modal(cmn::kToolDialogId, [](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    ui::qt::set_control_text(w, cmn::kToolTitleField, "Probe");
    ui::qt::set_control_text(w, cmn::kToolOptionsField, "exit 3");
    return ui::kOk;
  });
  // The menu was made earlier for this tool, but its command works on the tree's selection at the
  // time it is triggered.
  tree.Select(tool);
  action(tool_menu.get(), cmn::kCmdToolOptions)->trigger();
  EXPECT_EQ(tree.text(tool), "Probe");
  EXPECT_EQ(tree.tool(tool)->options, "exit 3");
  EXPECT_EQ(page.index_of(tool).data().toString(), "Probe");
}

// The properties dialog speaks the interface's language: its title, the
// three labels above their boxes and Browse.
TEST(ToolsPageView, ThePropertiesDialogSpeaksTheLanguage) {
  struct Row {
    uint16_t language;
    const char *title, *name, *program, *options, *browse;
  };
  // The module takes its language when it is started, so each row starts and ends it anew with its
  // own configuration directory.
  for (const Row& r : {Row{17, "Tools", "ﾀｲﾄﾙ:", "実行ﾌｧｲﾙのﾌﾙﾊﾟｽ名:", "起動ｵﾌﾟｼｮﾝ:", "参照(&B)"},
                       Row{9, "Tools", "Title:", "Full path of the program:", "Start options:", "&Browse"}}) {
    plat_test::TestDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    cmn::InitDLL("513", r.language);
    {
      // The inner block ends before ExitDLL(): the page refers to the module's tool tree and
      // detaches itself from it when destroyed.
      ui::TestAnswers answers;
      cmn::CToolTree& tree = cmn::manage()->tools();
      const int tool = *tree.AddTool(tree.AddFolder("F"), {"tool", M513_TEST_TOOL, "", 0});
      cmn::qt::ToolsPage page(tree, nullptr);
      std::vector<QString> seen;
      // Collects the texts in a fixed order, the window title first, and cancels. A control that
      // is not found adds nothing, so the list comes out short and the comparison below fails.
      answers.modal(cmn::kToolDialogId, [&](const ui::ModalUnderTest& d) {
        auto* w = static_cast<QWidget*>(d.widget);
        seen.push_back(w->windowTitle());
        for (int id : {cmn::kToolTitleLabel, cmn::kToolPathLabel, cmn::kToolOptionsLabel, cmn::kToolBrowse})
          if (auto* c = w->findChild<QWidget*>(QStringLiteral("c%1").arg(id))) seen.push_back(c->property("text").toString());
        return ui::kCancel;
      });
      tree.Select(tool);
      tree.EditProperties();
      const auto shown = [](const char* t) { return ui::qt::text(std::string_view(t)); };
      EXPECT_EQ(seen, (std::vector<QString>{shown(r.title), shown(r.name), shown(r.program), shown(r.options),
                                            shown(r.browse)}))
          << r.language;
    }
    cmn::ExitDLL();
  }
}

// Two error lines are written and the search is set to the first, index 0, so the button for the
// next error must move it to 1. The last argument of add_tool_buttons() decides whether undo gets
// a drop-down menu, and both settings are tried.
TEST(ToolBars, ButtonsSendTheirCommands) {
  ModuleLife module;
  cmn_test::StandInManager manager;
  QToolBar bar;
  cmn::qt::add_tool_buttons(bar, cmn::kCommonToolBar, true);
  cmn::COutputView& output = cmn::dock()->output();
  output.DisplayString("*** a.c(1) E1: one\n*** b.c(2) E2: two\n", false);
  output.SearchTopErrorLine();
  action(&bar, cmn::kCmdNextError)->trigger();
  EXPECT_EQ(output.error_line(), 1);
  QWidget* undo = bar.widgetForAction(action(&bar, cmn::kCmdUndo));
  ASSERT_NE(undo, nullptr);
  EXPECT_NE(undo->findChild<QMenu*>(), nullptr) << "DropDownButton 1 gives undo its arrow";
  QToolBar plain;
  cmn::qt::add_tool_buttons(plain, cmn::kCommonToolBar, false);
  EXPECT_EQ(plain.widgetForAction(action(&plain, cmn::kCmdUndo))->findChild<QMenu*>(), nullptr);
}

}  // namespace

namespace {

// A bottom bar's strip dragged up 50: the band follows, Escape leaves the
// bar as it was, a release adds the 50.
TEST(BarFrameView, TheSplitterDragsWithABandAndEscapeCancels) {
  cmn::CResizeBar bar("OutputBarSize");
  bar.side = cmn::BarSide::kBottom;
  bar.Create();
  QWidget window;
  window.resize(800, 600);
  int accepted = 0;
  cmn::qt::BarFrame::Hooks hooks;
  // The band may move within the 800 x 400 above the bar, given in screen coordinates.
  hooks.work_area = [&window] { return QRect(window.mapToGlobal(QPoint(0, 0)), QSize(800, 400)); };
  hooks.accepted = [&accepted](int change) { accepted = change; };
  hooks.band_parent = &window;
  // The window owns the frame. The bar and the change counter are declared before the window, so
  // they outlast the frame that refers to them.
  auto* frame = new cmn::qt::BarFrame(bar, new QWidget, std::move(hooks), &window);
  frame->setGeometry(0, 400, 800, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  auto drag = [&](bool escape) {
    // Pressed at y = 3 and moved to y = -47, the pointer goes up by 3 + 47 = 50, which for a bar
    // at the bottom is a gain in height.
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(100, 3));
    EXPECT_TRUE(frame->tracking());
    // The move is built by hand to say plainly that the left button is still held, and it is sent
    // straight to the frame because the point lies outside of it.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, -47), frame->mapToGlobal(QPointF(100, -47)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    ASSERT_NE(frame->band(), nullptr);
    EXPECT_TRUE(frame->band()->isVisible());
    if (escape) QTest::keyClick(frame, Qt::Key_Escape);
    else QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(100, -47));
    EXPECT_FALSE(frame->tracking());
    EXPECT_FALSE(frame->band()->isVisible());
  };
  // The cancelled drag comes first, while the change is still 0 and the extent 200. The second
  // then has to report 50 and leave 200 + 50 = 250.
  drag(true);
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(bar.docked_extent(), 200);
  drag(false);
  EXPECT_EQ(accepted, 50);
  EXPECT_EQ(bar.docked_extent(), 250);
}

}  // namespace
