/*
 * Drives the main frame without a real window, checking its commands, closing, focus, settings and
 * message jumps. FrameFixture attaches a FakeWindow that keeps what the frame asks of it, and
 * sends command ids through a CommandChain holding just that frame. The effects are then read from
 * the fake's maps, from the application's fields, which frame and tests share, or from counters in
 * the callbacks a test assigns to the frame. Where a message box is expected, its answer is queued
 * in ui::TestAnswers before the call that shows it.
 */
#include "analyzer/cinspect/app/main_frame.h"

#include <gtest/gtest.h>

#include <map>

#include "analyzer/cinspect/app/accessors.h"
#include "analyzer/cinspect/app/commands.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "common/ui/model/answers.h"

namespace cinspect {
namespace {

// The window as the frame sees it: what it was asked.
class FakeWindow : public FrameWindow {
 public:
  // A bar nobody has shown or hidden counts as visible, while one nobody has floated counts as
  // docked, so an untouched fake describes a frame with its bars in place.
  bool bar_visible(int id) const override { return visible.count(id) ? visible.at(id) : true; }
  void show_bar(int id, bool show) override { visible[id] = show; }
  bool bar_floating(int id) const override { return floating.count(id) && floating.at(id); }
  // The position stays in floated_at after dock_bar, so a test can still read it. The parameter
  // hides the map of the same name, hence this->dockable.
  void float_bar(int id, srcgui::Point at, bool dockable) override {
    floating[id] = true;
    floated_at[id] = at;
    this->dockable[id] = dockable;
  }
  void dock_bar(int id) override { floating[id] = false; }
  void focus_active_child_or_frame() override { ++frame_focus; }
  void activate_bar(int id) override { activated.push_back(id); }
  void set_title(const std::string& t) override { title = t; }
  void set_status_text(const std::string& t) override { status = t; }
  void close_child_windows() override { ++children_closed; }

  std::map<int, bool> visible, floating, dockable;
  std::map<int, srcgui::Point> floated_at;
  std::vector<int> activated;
  int frame_focus = 0, children_closed = 0;
  std::string title, status;
};

// Members are built in the order they are declared: the store before the application that takes
// it, and the application before the frame. The window comes last but exists by the time the
// constructor body attaches it.
struct FrameFixture {
  FrameFixture() : app(s.store.get()), frame(app, true) {
    register_resources();
    frame.attach(&window);
  }
  ScratchStore s;
  CInspectApp app;
  CMainFrame frame;
  FakeWindow window;
  bool run(int id) { return ui::CommandChain({&frame}).route(id); }
  ui::CommandState state(int id) { return ui::CommandChain({&frame}).state(id); }
};

TEST(MainFrame, AccessorsAnswerNullWithoutAFrame) {
  ScratchStore s;
  EXPECT_EQ(GetMessageFrm(), nullptr);  // no application yet
  CInspectApp app(s.store.get());
  EXPECT_EQ(GetProjectFrm(), nullptr);  // no main frame yet
  {
    // The accessors take no argument and find the frame by themselves. The inner block ends the
    // frame's life while the application goes on, which shows that they answer null again instead
    // of keeping the old pointer.
    CMainFrame frame(app, false);
    EXPECT_EQ(GetMessageFrm(), &frame.message_bar().frame());
    EXPECT_EQ(GetProjectFrm(), &frame.project_bar().frame());
    EXPECT_EQ(GetProjectSumCtrl(), &frame.project_bar().frame().project_tree());
    EXPECT_EQ(GetProjectCtrl(), &frame.project_bar().frame().stack_tree());
  }
  EXPECT_EQ(GetMessageFrm(), nullptr);
  EXPECT_EQ(GetProjectCtrl(), nullptr);
}

// The text holds ten integers split by colons: flags first, show second, right ninth. Formatting
// gives back the same text; nine numbers, an empty text or letters give no result.
TEST(MainFrame, WindowPosNeedsTenNumbers) {
  const auto p = parse_window_pos("2:3:-1:-1:-8:-8:10:20:810:620");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->flags, 2);
  EXPECT_EQ(p->show, kShowMaximised);
  EXPECT_EQ(p->right, 810);
  EXPECT_EQ(format_window_pos(*p), "2:3:-1:-1:-8:-8:10:20:810:620");
  EXPECT_FALSE(parse_window_pos("0:1:-1:-1:-8:-8:10:20:810"));
  EXPECT_FALSE(parse_window_pos(""));
  EXPECT_FALSE(parse_window_pos("a:b:c:d:e:f:g:h:i:j"));
}

TEST(MainFrame, TitleOfTheProject) {
  EXPECT_EQ(frame_title("C Inspector", "/home/u/demo/demo.anp"), "C Inspector - [demo.anp]");
  EXPECT_EQ(frame_title("C Inspector", ""), "C Inspector");
  // The limit of 255 characters holds for the whole title, program name included, not just for the
  // file name.
  EXPECT_EQ(frame_title("C Inspector", "/x/" + std::string(400, 'p') + ".anp").size(), 255u);
}

TEST(MainFrame, ToggleBarActivatesAShownBarAndClearsAHiddenActiveOne) {
  FrameFixture f;
  EXPECT_TRUE(f.state(ids::kViewMessageBar).checked);
  EXPECT_TRUE(f.run(ids::kHideMessageBar));
  EXPECT_FALSE(f.window.bar_visible(ids::kMessageBar));
  EXPECT_FALSE(f.state(ids::kViewMessageBar).checked);
  EXPECT_TRUE(f.run(ids::kViewMessageBar));
  EXPECT_EQ(f.frame.active_bar().active(), &f.frame.message_bar());
  EXPECT_EQ(f.window.activated, (std::vector<int>{ids::kMessageBar}));
  // The same command now meets a visible bar and hides it. As that bar was the active one, the
  // active bar becomes null and the focus goes to a child window or the frame, once in the whole
  // test.
  f.run(ids::kViewMessageBar);
  EXPECT_EQ(f.frame.active_bar().active(), nullptr);
  EXPECT_EQ(f.window.frame_focus, 1);
  // The command 5012 names no bar: nothing changes.
  f.run(ids::kToggleBar);
  EXPECT_FALSE(f.window.bar_visible(ids::kMessageBar));
}

// The check mark of a dock command means "docked": each run flips between floating and docked, and
// the mark follows what the window reports.
TEST(MainFrame, FloatOrDockCommandsAndTheirChecks) {
  FrameFixture f;
  EXPECT_TRUE(f.state(ids::kDockMessageBar).checked);
  f.run(ids::kDockMessageBar);
  EXPECT_TRUE(f.window.bar_floating(ids::kMessageBar));
  EXPECT_FALSE(f.window.dockable[ids::kMessageBar]);  // only the command docks it again
  EXPECT_EQ(f.window.floated_at[ids::kMessageBar], (srcgui::Point{10, 300}));
  EXPECT_FALSE(f.state(ids::kDockMessageBar).checked);
  f.run(ids::kDockMessageBar);
  EXPECT_FALSE(f.window.bar_floating(ids::kMessageBar));
  EXPECT_TRUE(f.state(ids::kDockMessageBar).checked);
  f.run(ids::kDockProjectBar);
  EXPECT_EQ(f.window.floated_at[ids::kProjectBar], (srcgui::Point{10, 70}));
  // Hidden bars cannot be floated or docked.
  f.window.visible[ids::kProjectBar] = false;
  EXPECT_FALSE(f.state(ids::kDockProjectBar).enabled);
}

// A running tool is looked at before the modified project: it refuses the close with a message of
// its own. After that Cancel keeps everything open, Yes saves and closes, and No closes without
// saving.
TEST(MainFrame, CloseRule) {
  FrameFixture f;
  ui::TestAnswers answers;
  bool running = true;
  // The lambda reads the local variable by reference, so setting running to false later changes
  // the answer without a new callback.
  f.frame.run_in_progress = [&] { return running; };
  answers.message(ui::kOk);
  EXPECT_FALSE(f.frame.OnClose());
  EXPECT_EQ(answers.messages().back(), "A tool is running. Close the program when it has finished.");
  running = false;
  f.app.project_open = true;
  f.app.project.modified = true;
  f.app.project.project_file = "/p/demo.anp";
  int saved = 0, closed = 0;
  // The comma counts the call and then returns true, which reports a successful save. The modified
  // flag is left alone here.
  f.frame.save_project = [&] { return ++saved, true; };
  f.frame.close_project = [&] { ++closed; };
  answers.message(ui::kCancel);
  EXPECT_FALSE(f.frame.OnClose());
  EXPECT_EQ(answers.messages().back(), "Save the changes of /p/demo.anp?");
  // Neither counter can go down, so a sum of 0 shows that neither callback ran.
  EXPECT_EQ(saved + closed, 0);
  EXPECT_TRUE(f.app.project.modified);
  answers.message(ui::kYes);
  EXPECT_TRUE(f.frame.OnClose());
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(closed, 1);
  answers.message(ui::kNo);
  EXPECT_TRUE(f.frame.OnClose());
  EXPECT_EQ(saved, 1);
}

TEST(MainFrame, ComingBackFromAnotherProgramRefreshesTheTree) {
  FrameFixture f;
  int refreshed = 0;
  f.frame.refresh_project_tree = [&] { ++refreshed; };
  f.frame.OnSetFocus(false);
  EXPECT_EQ(refreshed, 0);  // no project open
  f.app.project_open = true;
  f.frame.OnSetFocus(true);
  EXPECT_EQ(refreshed, 0);  // from one of the frame's own windows
  f.frame.OnSetFocus(false);
  EXPECT_EQ(refreshed, 1);
  // With a refresh already under way, gaining the focus must not start a second one, so the count
  // stays at 1.
  f.frame.refreshing = true;
  f.frame.OnSetFocus(false);
  EXPECT_EQ(refreshed, 1);
}

TEST(MainFrame, RemovingFilesMarksTheProjectModified) {
  FrameFixture f;
  f.app.project_files.push_back(std::make_unique<CProjectFile>("/p/a.h", kKindByExtension));
  f.app.project.headers.push_back("/p/a.h");
  CProjectFrm& pf = f.frame.project_bar().frame();
  // LoadProject sets up the tree before AddProjectFiles fills it from the application's file list,
  // so the file has to be in that list already.
  pf.LoadProject("p");
  pf.AddProjectFiles();
  f.run(ids::kRemoveFiles);  // the root is selected: asks first
  EXPECT_FALSE(f.app.project.modified);
  CProjectCtrl& t = pf.project_tree();
  // The click moves the selection from the root to the header, so the same command now removes the
  // file without asking.
  t.left_click(t.entries_of(t.header_folder())[0], CProjectCtrl::Click::kPlain);
  EXPECT_TRUE(f.run(ids::kRemoveFiles));
  EXPECT_TRUE(f.app.project.modified);
  EXPECT_TRUE(f.app.project_files.empty());
}

TEST(MainFrame, BarSettingsComeBack) {
  FrameFixture f;
  f.frame.project_bar().docked_width = 222;
  f.frame.message_bar().docked_height = 111;
  f.frame.save_bar_settings();
  // The docked width is the third of the four numbers, here 222.
  EXPECT_EQ(f.app.profile().get_string("BarSize", "ProjectBarSize"), "300,100,222,100");
  EXPECT_EQ(f.app.profile().get_string("BarState\\BS", "M_DblClkSince"), "1");
  // A second frame on the same application starts with its own bars; the profile carries 222 and
  // 111 over to it.
  CMainFrame next(f.app, false);
  next.load_bar_settings();
  EXPECT_EQ(next.project_bar().docked_width, 222);
  EXPECT_EQ(next.message_bar().docked_height, 111);
}

TEST(MainFrame, MessageJumpsAskTheSourceJumpWithTheErrorFlag) {
  FrameFixture f;
  std::vector<std::string> jumps;
  // The fourth part of each text is error_jump as it stands during the call: it is 1 there and
  // back to 0 once the jump is over.
  f.frame.source_jump = [&](const std::string& p, long line, int flag) {
    jumps.push_back(p + ":" + std::to_string(line) + ":" + std::to_string(flag) + ":" + std::to_string(f.app.error_jump));
  };
  CMessageFrm& m = f.frame.message_bar().frame();
  m.AddText("*** /home/u/src/a.c(12) W1204C: unused\n", true);
  m.AddText("*** b.c(3) E2001C: relative\n", true);
  // A relative name in a message is taken from the project file's folder: b.c with
  // /home/u/p/demo.anp becomes /home/u/p/b.c. The absolute path of the other message stays as it
  // is.
  f.app.project.project_file = "/home/u/p/demo.anp";
  EXPECT_TRUE(m.double_click(0));
  EXPECT_TRUE(m.double_click(1));
  EXPECT_EQ(jumps, (std::vector<std::string>{"/home/u/src/a.c:12:0:1", "/home/u/p/b.c:3:0:1"}));
  EXPECT_EQ(f.app.error_jump, 0);
  // Without an editor yet, a missing file is warned of.
  f.frame.source_jump = nullptr;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  m.double_click(1);
  EXPECT_EQ(answers.messages().back(), "The file \"/home/u/p/b.c\" does not exist.");
}

}  // namespace
}  // namespace cinspect

namespace cinspect {
namespace {

// The commands that depend on the compiler family follow the project's,
// not the option target the profile keeps: Direct Placement is offered
// for a 513 or 318 project whatever that target says.
TEST(MainFrame, TheFamilyOfTheCommandsIsTheProjects) {
  FrameFixture f;
  // The target stays the same in all four rounds, so a rule that read it would give one constant
  // answer and fail for two of the families.
  f.app.option_target = 0;
  for (int family : {0, 1, 2, 3}) {
    f.app.project.family = family;
    EXPECT_EQ(f.frame.frame_state().family, family);
    EXPECT_EQ(rule_state(frame_command_row(33597)->rule, f.frame.frame_state()).enabled, family == 1 || family == 2)
        << family;
  }
}

}  // namespace
}  // namespace cinspect
