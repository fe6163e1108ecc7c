// The main frame's model: the private messages, run monitoring, the status
// bar, placement, the list menus, context help and the tab menu's rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/model/help.h"
#include "ide/main/frame/menu_resources.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

// Starts the IDE with the three standard modules and a debugger that reports a running program, so
// a start notice sets the monitoring timer at once.
class Frame : public Ide {
 protected:
  void SetUp() override {
    Ide::SetUp();
    add_standard_modules();
    configure("debugger", "UviDebIsExecuting=1;UxDebMonitoringGetElapse=250");
    ASSERT_EQ(start(), 1);
    // Handles the notices that starting up left in the queue; otherwise they would run inside the
    // first post() of a test and show up in its log.
    pump();
    frame_ = app_->frame();
    clear_log();
  }
  // Takes the posted road: the notice is queued, offered to the modules' pre-translation and then
  // handled. pump() also runs what the handling itself posts, so the effects are complete on
  // return.
  void post(uint32_t message, uintptr_t wparam, intptr_t lparam = 0) {
    ide::HostNotice n;
    n.message = message;
    n.wparam = wparam;
    n.lparam = static_cast<uintptr_t>(lparam);
    frame_->sink().post(std::move(n));
    pump();
  }
  // Takes the sent road: handled at once, with no offer to the modules, and the handler's answer
  // comes back to the caller.
  intptr_t send_text(int code, const std::string& text) {
    ide::HostNotice n;
    n.message = hq::kHostNotify;
    n.wparam = static_cast<uintptr_t>(code);
    n.text = text;
    return frame_->sink().send(std::move(n));
  }
  // Counts since the last clear_log(), not since the last run start.
  int notifies() const { return static_cast<int>(log_of("debugger UxDebMonitoringNotify").size()); }
  hq::MainFrame* frame_ = nullptr;
};

// The first two ticks are silent, so a run that ends after them leaves no notification. The end
// notice's lparam, 3, is passed on to the debugger and the timer id drops to 0.
TEST_F(Frame, ARunThatEndsBeforeTheThirdTickNeverNotifies) {
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  ASSERT_EQ(window_.timers.size(), 1u);
  EXPECT_EQ(window_.timers[0].ms, 250);
  EXPECT_EQ(frame_->monitor_timer(), 1u);
  frame_->OnTimer(1);
  frame_->OnTimer(1);
  post(hq::kHostRunEnd, 0, 3);
  EXPECT_EQ(frame_->monitor_timer(), 0u);
  EXPECT_EQ(notifies(), 0);
  EXPECT_EQ(log_of("debugger UxDebProgramStopped"), std::vector<std::string>{"debugger UxDebProgramStopped(3)"});
}

// Four ticks give two notifications, from the third and the fourth. A second start puts the count
// back to 0, so two further ticks add nothing and the third brings the total to 3.
TEST_F(Frame, FromTheThirdTickEveryTickNotifiesAndASecondStartCountsAgain) {
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  for (int i = 0; i < 4; ++i) frame_->OnTimer(99) /* any timer of the frame */;
  EXPECT_EQ(notifies(), 2);
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  EXPECT_EQ(frame_->monitor_ticks(), 0);
  frame_->OnTimer(1);
  frame_->OnTimer(1);
  EXPECT_EQ(notifies(), 2);
  frame_->OnTimer(1);
  EXPECT_EQ(notifies(), 3);
}

// Stop forgets the timer, so Resume has nothing to restart. Pause keeps the id, and Resume then
// asks the debugger for the period again and counts from 0.
TEST_F(Frame, ResumeAfterStopDoesNothingAfterPauseAsksAFreshPeriod) {
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  frame_->StopMonitoring();
  frame_->ResumeMonitoring();
  // The window records each timer set and drops none, so the size is the number of timers started
  // so far: 1 here, 3 after the second start and its resume.
  EXPECT_EQ(window_.timers.size(), 1u);
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  frame_->PauseMonitoring();
  EXPECT_EQ(frame_->monitor_timer(), 1u) << "paused: the id kept";
  // The running flag is repeated because configure() replaces the whole string, not one setting.
  configure("debugger", "UviDebIsExecuting=1;UxDebMonitoringGetElapse=400");
  frame_->ResumeMonitoring();
  ASSERT_EQ(window_.timers.size(), 3u);
  EXPECT_EQ(window_.timers[2].ms, 400);
  EXPECT_EQ(frame_->monitor_ticks(), 0);
}

TEST_F(Frame, NoRunNoTimerAndNoTimerAMessage) {
  configure("debugger", "UviDebIsExecuting=0");
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  EXPECT_TRUE(window_.timers.empty());
  configure("debugger", "UviDebIsExecuting=1");
  window_.timers_available = false;
  // The box opens while the notice below is handled, so its answer must be queued before the post.
  answers_->message(ui::kOk);
  post(hq::kHostNotify, hq::kNoticeRunStarted);
  EXPECT_EQ(log_of("debugger UxDebMonitoringFail").size(), 1u);
  EXPECT_EQ(answers_->messages(), std::vector<std::string>{"*** E4901S: Not enough timer resource. "});
  EXPECT_EQ(frame_->monitor_timer(), 0u);
}

// The notice codes of 0x500 as a table: what each one reaches.
struct NoticeCase {
  // The code is in the low byte; bits above it carry extra data, such as the 1 in
  // kNoticeTerminalData | (1 << 8), which arrives as the format argument.
  uintptr_t wparam;
  intptr_t lparam;
  std::vector<std::string> expected;  // the log after the modules' pre-translation
};

class Notices : public Frame, public ::testing::WithParamInterface<NoticeCase> {};

// A posted notice is offered to the modules first, so those PreTranslateMessage lines are dropped
// and only the calls of the notice's own service are compared.
TEST_P(Notices, EachCodeReachesItsService) {
  post(hq::kHostNotify, GetParam().wparam, GetParam().lparam);
  std::vector<std::string> got;
  for (const std::string& l : log())
    if (l.find("PreTranslateMessage") == std::string::npos) got.push_back(l);
  EXPECT_EQ(got, GetParam().expected);
}

// The character notice keeps only the low byte of its value: 0x1241 gives 0x41, which is 65. The
// data notice passes all of 0x1234, which is 4660. The cases with an empty list must call no
// module at all.
INSTANTIATE_TEST_SUITE_P(
    Codes, Notices,
    ::testing::Values(NoticeCase{hq::kNoticeTerminalChar, 0x1241, {"debugger UxDebPutTerminalAscii(65)"}},
                      // A 16-bit value reaches the terminal as one number, its format above the code.
                      NoticeCase{hq::kNoticeTerminalData | (1 << 8), 0x1234, {"debugger UxDebPutTerminalBinary(1, 4660)"}},
                      NoticeCase{hq::kNoticeEndDebugging, 0, {"debugger UxDebRunDbgEnd()"}},
                      NoticeCase{hq::kNoticeRefreshStatus, 0,
                                 {"manager UviManDLLGetMCUType(2048)", "common RefreshStatusbar()",
                                  "manager RefreshStatusbar()", "debugger RefreshStatusbar()"}},
                      NoticeCase{hq::kNoticeTitle, 0, {"manager UviManDLLGetWorkspace(520)"}},
                      NoticeCase{hq::kNoticeModules, 0, {}}, NoticeCase{14, 0, {}}, NoticeCase{254, 0, {}},
                      NoticeCase{0x1FE, 0, {}}));

// The newest source is last and a repeated one moves instead of doubling: a, b, a leaves b, a. An
// unknown command name gives 0.
TEST_F(Frame, TextNoticesSetTheStatusAndTheRecentSourcesAndNameCommands) {
  post(hq::kHostNotify, hq::kNoticeStarted);
  EXPECT_EQ(frame_->pane_text(0), "Started");
  send_text(hq::kNoticeStatusText, "Running");
  EXPECT_EQ(frame_->pane_text(0), "Running");
  send_text(hq::kNoticeRecentSource, "/src/a.c");
  send_text(hq::kNoticeRecentSource, "/src/b.c");
  send_text(hq::kNoticeRecentSource, "/src/a.c");
  EXPECT_EQ(app_->recent_sources(), (std::vector<std::string>{"/src/b.c", "/src/a.c"}));
  // The name before the comma, without regard to case.
  EXPECT_EQ(send_text(hq::kNoticeCommandOfName, "filesave,x"), 33012);
  EXPECT_EQ(send_text(hq::kNoticeCommandOfName, "NoSuchCommand"), 0);
}

TEST_F(Frame, TheCloseNoticeClosesTheIde) {
  post(hq::kHostNotify, hq::kNoticeCloseIde);
  EXPECT_TRUE(window_.closed);
  EXPECT_EQ(log_of("debugger OnClose").size(), 1u);
}

// 1280 is 0x500 and 13 the notice code. Common's answer 1 ends the asking and also the handling,
// so the debugger is not told to end.
TEST_F(Frame, ThePostedNoticeGoesToTheModulesFirst) {
  configure("common", "PreTranslateMessage=1");
  post(hq::kHostNotify, hq::kNoticeEndDebugging);
  EXPECT_EQ(log(), std::vector<std::string>{"common PreTranslateMessage(1280, 13, 0)"}) << "consumed by the common module";
  // A sent notice is not offered.
  clear_log();
  ide::HostNotice n;
  n.message = hq::kHostNotify;
  n.wparam = hq::kNoticeEndDebugging;
  frame_->sink().send(n);
  EXPECT_EQ(log(), std::vector<std::string>{"debugger UxDebRunDbgEnd()"});
}

// Common lets the key pass and the manager takes it, so the debugger is not asked. OnKey returns
// true to tell the widget the key is used up.
TEST_F(Frame, KeysAreOfferedToTheModules) {
  configure("manager", "PreTranslateMessage=1");
  EXPECT_TRUE(frame_->OnKey(ide::kMessageKeyDown, 116));
  EXPECT_EQ(log(), (std::vector<std::string>{"common PreTranslateMessage(256, 116, 0)", "manager PreTranslateMessage(256, 116, 0)"}));
}

// The first flag is Shift and the second Ctrl. False from OnKey means the widget should treat the
// key as ordinary typing.
TEST_F(Frame, TheKeyTableSendsAssignedKeysAndPassesTheRest) {
  // Ctrl+S: no module takes the key, so the table sends Save, whose
  // file-type dialog opens.
  answers_->modal(1312, ui::kCancel);
  EXPECT_TRUE(frame_->OnKey(ide::kMessageKeyDown, 'S', 'S', false, true, false));
  ASSERT_FALSE(answers_->asked().empty());
  EXPECT_EQ(answers_->asked().back().template_id, 1312);
  clear_log();
  // A and Shift+A are reserved: nothing is sent and the widget gets them.
  EXPECT_FALSE(frame_->OnKey(ide::kMessageKeyDown, 'A', 'A', false, false, false));
  EXPECT_FALSE(frame_->OnKey(ide::kMessageKeyDown, 'A', 'A', true, false, false));
  EXPECT_TRUE(log_of("common OnCmdMsg").empty());
}

// 2 is the last value that refreshes and 3 the first that does not; the call for the MCU type is
// the visible sign of a refresh.
TEST_F(Frame, ManagerEventsRefreshTheStatusBarOnlyForZeroToTwo) {
  post(hq::kHostManagerInfo, 3);
  EXPECT_TRUE(log_of("manager UviManDLLGetMCUType").empty());
  post(hq::kHostManagerInfo, 2);
  EXPECT_EQ(log_of("manager UviManDLLGetMCUType").size(), 1u);
}

// A wparam of 1 asks for the pending message. Its text is put in quotes after the message wording.
// The title refresh arrives as a notice posted during the handling, which post() pumps as well.
TEST_F(Frame, TheRunEndShowsThePendingMessageWhenAskedAndRefreshesTheTitle) {
  app_->messages().SetPendingMessage(2, "-q");
  answers_->message(ui::kOk);
  post(hq::kHostRunEnd, 1, 0);
  EXPECT_EQ(answers_->messages(), std::vector<std::string>{"*** E4002S: Command qualifier error. \"-q\""});
  EXPECT_EQ(log_of("manager UviManDLLGetWorkspace").size(), 1u) << "notice 1 posted after";
}

// Panes are addressed by index, and pane_index() turns a pane id into one, such as 1252 into 3. An
// unknown id gives -1, which set_pane_text() ignores, so the result can be passed on unchecked.
TEST_F(Frame, TheStatusBarShowsDebugAndTheMcu) {
  configure("debugger", "UxDebCheckDebug=1");
  configure("manager", "mcu=KQ51242");
  frame_->RefreshStatusbar();
  EXPECT_EQ(frame_->pane_text(hq::MainFrame::pane_index(1250)), "DEBUG");
  EXPECT_EQ(frame_->pane_text(hq::MainFrame::pane_index(1251)), "KQ51242");
  EXPECT_EQ(hq::MainFrame::pane_index(1253), -1);
  // A module writing a pane it has no index for changes nothing.
  frame_->set_pane_text(-1, "x");
  frame_->set_pane_text(hq::MainFrame::pane_index(1252), "P3");
  EXPECT_EQ(frame_->pane_text(3), "P3");
}

// The debugger's status is appended as it stands, so the " : " before it is part of the module's
// text and not added by the frame.
TEST_F(Frame, TheTitleTakesTheWorkspaceAndTheDebuggersState) {
  configure("manager", "workspace=demo");
  configure("debugger", "status= : Debugging");
  frame_->RefreshTitle();
  EXPECT_EQ(window_.title, "MERIDAX Duzidazed - demo : Debugging");
}

// Startup has already inserted the list menus, so the call here is the second one and must leave
// the File menu's length alone. The two recent lists sit just above the end of the menu, with Exit
// last.
TEST_F(Frame, InsertingTheListMenusTwiceInsertsThemOnce) {
  const size_t file_items = frame_->menu().items[0].items.size();
  frame_->InsertListMenus();
  EXPECT_EQ(frame_->menu().items[0].items.size(), file_items);
  const auto& file = frame_->menu().items[0].items;
  EXPECT_EQ(file[file.size() - 4].caption, "R&ecent Text File");
  EXPECT_EQ(file[file.size() - 3].caption, "Recen&t Workspace File");
  EXPECT_EQ(file.back().caption, "E&xit");
  EXPECT_EQ(frame_->menu().items[3].items[0].caption, "Acti&ve Project");
}

// 1 means the request is dealt with, 0 that nobody had an answer. A tracked menu uses it up
// without showing anything, a child window's answer comes before the frame's own, and id 0 shows
// no help.
TEST_F(Frame, ContextHelp) {
  window_.tracking = true;
  EXPECT_EQ(frame_->OnCommandHelp(0, 0), 1);
  EXPECT_TRUE(window_.help.empty()) << "a menu is tracked: nothing shown";
  window_.tracking = false;
  EXPECT_EQ(frame_->OnCommandHelp(0, 0), 0);
  EXPECT_EQ(frame_->OnCommandHelp(0, 50002), 1);
  EXPECT_EQ(window_.help, std::vector<unsigned>{50002});
  window_.child_answers_help = 1;
  EXPECT_EQ(frame_->OnCommandHelp(0, 7), 1);
  EXPECT_EQ(window_.help.size(), 1u) << "the child answered";
}

TEST_F(Frame, TheBarsLayoutIsSavedOnCloseAndRestoredAtTheFirstPaint) {
  // The explicit length and the non-text bytes check that the layout is stored as raw bytes: two
  // control bytes, a space and six letters make 9.
  window_.bars = std::string("\x01\xFF layout", 9);
  frame_->CloseIde();
  exit_app();
  app_.reset();
  // A fresh window holds no layout, so what is restored below can only come from the stored
  // settings. frame_ was taken from the first app and must not be used any more; go through
  // app_->frame().
  window_ = RecordingWindow{};
  ASSERT_EQ(start(), 1);
  app_->frame()->OnPaint();
  app_->frame()->OnPaint();
  EXPECT_EQ(window_.restored, std::vector<std::string>{std::string("\x01\xFF layout", 9)}) << "once";
}

// The window is brought to the front once for the whole drop, not once for each file.
TEST_F(Frame, DroppedFilesOpenInOrder) {
  app_->frame()->OnDropFiles({"/src/a.c", "/src/b.s"});
  EXPECT_EQ(window_.fronts, 1);
  EXPECT_EQ(log_of("common UviCmnOpenFile"),
            (std::vector<std::string>{"common UviCmnOpenFile(\"/src/a.c\")", "common UviCmnOpenFile(\"/src/b.s\")"}));
}

// The frame's own pairs by either id: the View menu's bars shown and
// hidden, the Help menu's contents and topics, Close window.
TEST_F(Frame, ADisplayChangeIsTheScreenTheNextStartPlacesTheFrameOn) {
  // Left on the right half of a large screen, then the screen shrank.
  app_->placement() = {{1100, 100, 1900, 700}, 1920, 1080, hq::kShowNormal};
  frame_->OnDisplayChange(1024, 768);
  // A copy, because PlaceFrame() writes the rectangle it settles on back into its argument. The
  // remembered left edge 1100 lies beyond the new width 1024, so the default is used: 50, 50 and
  // the screen less 18, which gives 1006 and 750.
  hq::FramePlacement p = app_->placement();
  EXPECT_EQ(p.screen_width, 1024);
  EXPECT_EQ(p.screen_height, 768);
  EXPECT_EQ(hq::PlaceFrame(p, 1024, 768), (hq::FrameRect{50, 50, 1006, 750})) << "the default placement";
}

// Switches the language twice, so both directions are checked and the bar ends as it began. Menus
// inserted by modules must survive each switch while the frame's own entries change caption and
// id.
TEST_F(Frame, TheLanguageSwitchTurnsTheFramesMenusAndKeepsTheModules) {
  const bool english = app_->englishUi() != 0;
  const ide::MenuEntry now = hq::menu_bar(english), next = hq::menu_bar(!english);
  const ide::MenuEntry& bar = frame_->menu();
  const size_t menus = bar.items.size();
  // Counts the recent-text entries in the File menu by caption, which shows both a doubled list
  // and one left over in the other language. It holds the bar by reference and so sees each
  // change.
  const auto lists = [&bar](bool in_english) {
    int n = 0;
    for (const ide::MenuEntry& e : bar.items[hq::kMenuFile].items)
      n += e.caption == hq::list_menu(hq::kMenuRecentText, in_english).caption;
    return n;
  };
  ASSERT_EQ(lists(english), 1);
  for (int round = 0; round < 2; ++round) {
    const ide::MenuEntry& want = round == 0 ? next : now;
    const bool in_english = round == 0 ? !english : english;
    frame_->RouteCommand(33700);
    pump();
    EXPECT_EQ(bar.items.size(), menus) << "the modules' menus stay";
    EXPECT_EQ(bar.items[hq::kMenuFile].caption, want.items[hq::kMenuFile].caption);
    EXPECT_EQ(bar.items.back().caption, want.items.back().caption) << "Help, after the modules' menus";
    EXPECT_EQ(bar.items[hq::kMenuFile].items[0].id, want.items[hq::kMenuFile].items[0].id) << "the language's id";
    EXPECT_EQ(lists(in_english), 1) << "the recent text files once, in the language of the bar";
    EXPECT_EQ(lists(!in_english), 0);
  }
}

// Each command has two ids, the Japanese one and the English one right after it. Both toggle the
// same state and both report it, so hiding by one id unchecks the other too.
TEST_F(Frame, TheFramesOwnPairsActByEitherId) {
  configure("common", "bars=1");
  configure("manager", "bars=1");
  for (const unsigned japanese : {33206u, 33208u, 33210u, 33214u}) {
    SCOPED_TRACE(japanese);
    ASSERT_TRUE(frame_->UpdateCommand(japanese).checked);
    EXPECT_TRUE(frame_->RouteCommand(japanese + 1));
    EXPECT_FALSE(frame_->UpdateCommand(japanese).checked);
    EXPECT_FALSE(frame_->UpdateCommand(japanese + 1).checked);
    EXPECT_TRUE(frame_->RouteCommand(japanese));
    EXPECT_TRUE(frame_->UpdateCommand(japanese + 1).checked);
  }
  // An empty viewer keeps a real help window from opening; requests are still remembered for
  // last_help_request().
  ui::set_help_viewer([](const ui::HelpRequest&) {});
  const std::string help = write_file("ide.hlp", "help");
  ui::set_help_file(help);
  for (const auto& [id, kind] : {std::pair{33600u, ui::HelpRequest::Kind::kContents},
                                 std::pair{33601u, ui::HelpRequest::Kind::kContents},
                                 std::pair{33602u, ui::HelpRequest::Kind::kKeyword},
                                 std::pair{33603u, ui::HelpRequest::Kind::kKeyword}}) {
    // Puts a kind that no case expects into the last request, so a command that asks for nothing
    // is not mistaken for one that repeats the case before.
    ui::request_help({ui::HelpRequest::Kind::kContext, help, 1});
    EXPECT_TRUE(frame_->RouteCommand(id)) << id;
    EXPECT_EQ(ui::last_help_request().kind, kind) << id;
  }
  // The viewer is set through a free function and would outlast this test, so it is taken back
  // here.
  ui::set_help_viewer(nullptr);
  clear_log();
  window_.acts.clear();
  EXPECT_TRUE(frame_->RouteCommand(33516));
  EXPECT_TRUE(frame_->RouteCommand(33517));
  EXPECT_EQ(window_.acts, (std::vector<std::string>{"close the active one", "close the active one"}))
      << "Close window closes the active window, in either language";
  EXPECT_TRUE(log().empty()) << "and leaves its question to the window";
}

TEST_F(Frame, TheExitCommandClosesThroughTheModules) {
  EXPECT_TRUE(app_->frame()->UpdateCommand(33027).enabled);
  EXPECT_FALSE(app_->frame()->UpdateCommand(33511).enabled) << "a command no one decides is greyed";
  EXPECT_TRUE(app_->frame()->RouteCommand(33027));
  EXPECT_TRUE(window_.closed);
}

// The tab menu's rules over the windows of the tab strip.
struct TabCase {
  // The strip from left to right; under_pointer is an index into it, or -1 when the pointer is on
  // no tab.
  std::vector<hq::TabWindow> tabs;
  int under_pointer;
  // Enabled: close, close all but this, restore, minimise, maximise.
  std::array<bool, 5> enabled;
};

class TabMenu : public Frame, public ::testing::WithParamInterface<TabCase> {};

// Each command is checked under both of its ids, which must agree.
TEST_P(TabMenu, EnablesByTheWindowsStates) {
  window_.tabs = GetParam().tabs;
  frame_->SetTabUnderPointer(GetParam().under_pointer);
  const unsigned ids[] = {hq::kCmdTabClose, hq::kCmdTabCloseOthers, hq::kCmdTabRestore, hq::kCmdTabMinimize,
                          hq::kCmdTabMaximize};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(frame_->UpdateCommand(ids[i]).enabled, GetParam().enabled[i]) << ids[i];
    EXPECT_EQ(frame_->UpdateCommand(ids[i] + 1).enabled, GetParam().enabled[i]) << "the English id " << ids[i] + 1;
  }
}

// The three flags are, in order, minimised, maximised and closable.
const hq::TabWindow kPlain{"a", "", false, false, true};
const hq::TabWindow kMaximised{"b", "", false, true, true};
const hq::TabWindow kMinimised{"c", "", true, false, true};
const hq::TabWindow kUnclosable{"d", "", false, false, false};

// Closing the others needs a second tab. On a maximised tab, maximise is off and restore is on; on
// a plain tab beside a maximised one, restore, minimise and maximise are all off. A minimised tab
// can be restored or maximised, and with no tab under the pointer everything is off.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabMenu,
    ::testing::Values(TabCase{{kPlain}, 0, {true, false, false, true, true}},
                      TabCase{{kPlain, kPlain}, 1, {true, true, false, true, true}},
                      TabCase{{kPlain, kMaximised}, 1, {true, true, true, true, false}},
                      TabCase{{kPlain, kMaximised}, 0, {true, true, false, false, false}},
                      TabCase{{kMinimised, kPlain}, 0, {true, true, true, false, true}},
                      TabCase{{kUnclosable}, 0, {false, false, false, true, true}},
                      TabCase{{kPlain}, -1, {false, false, false, false, false}}));

// The others are closed from the highest index down, 2 and then 0, so that closing one does not
// shift the index of those still to close.
TEST_F(Frame, TheTabMenuActsOnTheTabUnderThePointer) {
  window_.tabs = {kPlain, kPlain, kPlain};
  frame_->SetTabUnderPointer(1);
  frame_->RouteCommand(hq::kCmdTabCloseOthers + 1);
  frame_->RouteCommand(hq::kCmdTabMaximize);
  EXPECT_EQ(window_.acts, (std::vector<std::string>{"close 2", "close 0", "maximise 1"}));
}

// A left edge of 2000 on a 1280 wide screen, or a top of 1000 on a 900 high one, brings the
// default back: 50, 50 to 1262, 882. A rectangle that starts on the screen is kept unchanged.
TEST(Placement, ARectangleBeyondTheRememberedScreenIsIgnored) {
  hq::FramePlacement p{{2000, 10, 2600, 500}, 1280, 900, hq::kShowNormal};
  EXPECT_EQ(hq::PlaceFrame(p, 1280, 900), (hq::FrameRect{50, 50, 1262, 882}));
  EXPECT_EQ(p.rect, (hq::FrameRect{50, 50, 1262, 882})) << "remembered as placed";
  hq::FramePlacement kept{{100, 80, 900, 700}, 1280, 900, hq::kShowNormal};
  EXPECT_EQ(hq::PlaceFrame(kept, 1280, 900), (hq::FrameRect{100, 80, 900, 700}));
  hq::FramePlacement below{{100, 1000, 900, 1400}, 1280, 900, hq::kShowNormal};
  EXPECT_EQ(hq::PlaceFrame(below, 1280, 900).top, 50);
}

// The empty rectangle makes the next placement fall back to the default instead of a normal window
// of full-screen size. A later normal close stores its rectangle as given.
TEST(Placement, AMaximisedCloseStoresAnEmptyRectangle) {
  hq::FramePlacement p{{100, 80, 900, 700}, 1280, 900, hq::kShowNormal};
  hq::RememberPlacement(p, false, true, {0, 0, 1280, 900}, hq::kShowMaximized);
  EXPECT_TRUE(p.rect.empty());
  EXPECT_EQ(p.show_command, hq::kShowMaximized);
  EXPECT_EQ(hq::PlaceFrame(p, 1280, 900), (hq::FrameRect{50, 50, 1262, 882}));
  hq::RememberPlacement(p, false, false, {10, 20, 610, 420}, hq::kShowNormal);
  EXPECT_EQ(p.rect, (hq::FrameRect{10, 20, 610, 420}));
}

// Modules insert by position, so the order of entries is part of the contract: moving the pop-ups
// at 3 and 14 would send module items to the wrong place. The Exit ids show the pairing, 33026
// Japanese and 33027 English.
TEST(Menus, TheBarHoldsTheSevenMenusAndTheModulesInsertPositions) {
  const ide::MenuEntry en = hq::menu_bar(true), ja = hq::menu_bar(false);
  ASSERT_EQ(en.items.size(), 7u);
  EXPECT_EQ(en.items[0].caption, "&File");
  EXPECT_EQ(en.items[6].caption, "&Help");
  EXPECT_EQ(ja.items[0].caption, "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(en.items[2].items[3].caption, "Tool &bar") << "the tool-bar pop-up at 3";
  EXPECT_EQ(en.items[1].items[14].caption, "Book&mark") << "the bookmark pop-up at 14";
  EXPECT_EQ(en.items[0].items.back().id, 33027u);
  EXPECT_EQ(ja.items[0].items.back().id, 33026u);
  const ide::MenuEntry tabs = hq::tab_menu(false);
  EXPECT_EQ(tabs.items[0].caption, "元のｻｲｽﾞに戻す");
}

}  // namespace
}  // namespace hq_test
