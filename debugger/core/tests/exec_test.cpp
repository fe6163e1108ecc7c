// Runs on the execution thread over the fast simulator: the engine's run
// commands go through the core and wait, the thread reports by notices,
// requests reach only a run in progress, and the GUI thread's calls
// interleave with a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/exec/program_counter.h"
#include "debugger/core/exec/realtime_display.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"

namespace {

using fixture::ExecFixture;

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";
inline constexpr uint32_t kPort = 0x20;

// Records on which thread the user was asked for a port's value.
class PromptHost : public fixture::RecordingHost {
 public:
  std::optional<std::string> ask_port_input(const std::string& port) override {
    asked_on.push_back(std::this_thread::get_id());
    return RecordingHost::ask_port_input(port);
  }
  std::vector<std::thread::id> asked_on;
};

class Runs : public ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide::register_host(&prompts_);
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/runs.abs";
    const std::string path = write_setup("runs.sup", kSimulator);
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    err_clear();
    window_->pump();
    notices_.clear();
  }
  uint32_t symbol(const char* name) {
    uint32_t v = 0;
    EXPECT_EQ(expr_to_uint((std::string("&") + name).c_str(), &v, 0), 0) << name;
    return v;
  }
  uint32_t pc() {
    uint32_t v = 0;
    EXPECT_EQ(read_program_counter(&v), 0);
    return v;
  }
  uint32_t reg(const char* name) {
    uint32_t v = 0;
    EXPECT_EQ(reg_read(reg_id_of_name(name), &v), 0);
    return v;
  }
  void break_at(const char* name, int32_t stop, const char* command) {
    BreakRecord r{};
    r.address = {symbol(name), 0, 0};
    r.enabled = 1;
    r.hardware = 1;
    r.count = 1;
    r.stop = stop;
    r.command = command;
    ASSERT_EQ(brk_set(&r), 0) << err_number_at(0);
  }
  void stop_at(const char* name) {
    const deb_addr at{symbol(name), 0, 0};
    ASSERT_EQ(brk_set_at(&at), 0) << err_number_at(0);
  }
  std::string status() { return DebGetCore()->exec_control().GetStatusText(); }

  PromptHost prompts_;
};

TEST_F(Runs, AGoOverALoopForEverEndsWhenTheBoxIsAborted) {
  const deb_addr done{symbol("done"), 0, 0};
  ASSERT_EQ(reg_set_position(&done), 0);
  int polls = 0;
  press_ = [&] { return ++polls >= 3; };
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(DebGetCore()->IsTargetRunning(), 0);
  EXPECT_EQ(DebGetCore()->IsExecuting(), 0);
  const std::vector<intptr_t> codes = handled(ide::kNoticeStatus);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 6), 1);
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{0});
  EXPECT_EQ(pc(), done.address);
  EXPECT_NE(status().find("abort"), std::string::npos) << status();
  EXPECT_EQ(DebGetCore()->progress_box(), nullptr) << "the box closed after the run";
}

// A scripted abort counts the box's polls: the wait must not pace them as
// a person's, or a few hundred polls cost most of a minute.
TEST_F(Runs, AScriptedBoxIsAskedWithoutTheWaitsPause) {
  const deb_addr done{symbol("done"), 0, 0};
  ASSERT_EQ(reg_set_position(&done), 0);
  int polls = 0;
  set_progress_box_maker([&](int) { return std::make_unique<ConsoleProgressBox>([&] { return ++polls >= 300; }); });
  const auto started = std::chrono::steady_clock::now();
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_GE(polls, 300);
  EXPECT_EQ(DebGetCore()->IsTargetRunning(), 0);
  EXPECT_NE(status().find("abort"), std::string::npos) << status();
}

TEST_F(Runs, AGoStopsAtABreakWithItsStatusText) {
  stop_at("done");
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(pc(), symbol("done"));
  EXPECT_EQ(reg("A"), 10000u);
  EXPECT_EQ(status().rfind("Break at ", 0), 0u) << status();
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{0});
  EXPECT_EQ(DebGetCore()->program_counter().value, symbol("done"));
}

TEST_F(Runs, AStepOfThreeStepsThreeInstructions) {
  CDebStateGuard guard;
  DebGetCore()->time_measurement().TakeNotices();
  EXPECT_EQ(DebStepInto(2, 3), 0) << err_number_at(0);
  EXPECT_EQ(DebGetCore()->time_measurement().TakeNotices() & kTimeRunStarts, kTimeRunStarts);
  // MOVW, INCW, CMPW: the branch is next.
  EXPECT_EQ(reg("A"), 1u);
  EXPECT_EQ(handled(ide::kNoticeStatus).size(), 1u);
  EXPECT_EQ(handled(ide::kNoticeStopped).size(), 1u);
  EXPECT_EQ(DebStepInto(2, 1), 0);
  EXPECT_EQ(pc(), symbol("pass"));
}

TEST_F(Runs, AStepOutWithoutACallerGives277AndStartsNothing) {
  CDebStateGuard guard;
  EXPECT_EQ(DebGoReturn(2), -1);
  EXPECT_EQ(err_number_at(0), 277u);
  err_clear();
  window_->pump();
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(DebGetCore()->IsExecuting(), 0);
  EXPECT_EQ(pc(), symbol("start"));
}

// The real-time memory window as the runs see it: what it was told, and
// on which thread.
class RecordedWindow : public DebRealtimeMemIf {
 public:
  int ReadyToFollow() override { return ++asked, ready; }
  void PrepareRun() override { note("prepare"); }
  void UpdateDuringRun() override { note("update"); }
  void AfterRun() override { note("after"); }
  void RunEnded() override { note("ended"); }
  // The calls in order, with the updates in a row taken as one.
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> l(m);
    std::vector<std::string> out;
    for (const std::string& c : made)
      if (out.empty() || out.back() != c || c != "update") out.push_back(c);
    return out;
  }
  bool on_gui_thread() {
    std::lock_guard<std::mutex> l(m);
    return std::find(threads.begin(), threads.end(), std::this_thread::get_id()) != threads.end();
  }
  void clear() {
    std::lock_guard<std::mutex> l(m);
    made.clear();
    threads.clear();
  }
  int ready = 1, asked = 0;

 private:
  void note(const char* call) {
    std::lock_guard<std::mutex> l(m);
    made.push_back(call);
    threads.push_back(std::this_thread::get_id());
  }
  std::mutex m;
  std::vector<std::string> made;
  std::vector<std::thread::id> threads;
};

class RealtimeRuns : public Runs {
 protected:
  void SetUp() override {
    Runs::SetUp();
    // The window registers as it opens, as the real one does.
    kinds_[kKindRealtimeMemory].on_open = [this] { link().Register(&view_); };
  }
  void TearDown() override {
    link().Unregister(&view_);
    DebGetCore()->exec_control().SetRealtimeDisplay(0);
    Runs::TearDown();
  }
  RealtimeDisplayLink& link() { return *DebGetCore()->exec_control().realtime_link(); }
  fixture::TestKinds kinds_;
  RecordedWindow view_;
};

// With the real-time display on, a go waits for the real-time memory
// window: one that cannot follow the run holds it back.
TEST_F(RealtimeRuns, AGoStartsOnlyWhenTheRealtimeWindowCanFollowIt) {
  CDebCore* core = DebGetCore();
  stop_at("done");
  CDebStateGuard guard;
  EXPECT_EQ(DebStepInto(2, 1), 0) << "a display that is off asks no window";
  EXPECT_EQ(core->window_list().HasWindowKind(kKindRealtimeMemory), 0);
  core->exec_control().SetRealtimeDisplay(1);
  view_.ready = 0;
  const uint32_t before = pc();
  notices_.clear();
  EXPECT_EQ(DebGo(), 0);
  window_->pump();
  EXPECT_TRUE(handled(ide::kNoticeStopped).empty()) << "no run started";
  const std::vector<intptr_t> codes = handled(ide::kNoticeStatus);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 6), 0);
  EXPECT_EQ(pc(), before);
  EXPECT_EQ(core->window_list().HasWindowKind(kKindRealtimeMemory), 1) << "the window is opened to be asked";
  EXPECT_EQ(view_.asked, 1);
  EXPECT_TRUE(view_.calls().empty());
  view_.ready = 1;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(pc(), symbol("done"));
  EXPECT_EQ(view_.asked, 2);
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"prepare", "ended"}));
}

// A go the window follows: prepared before the target starts, read at the
// thread's pace while it runs, told of the end, all on the execution
// thread. A step is not followed.
TEST_F(RealtimeRuns, AFollowedGoIsPreparedReadWhileItRunsAndEndedOnTheExecutionThread) {
  CDebCore* core = DebGetCore();
  link().Register(&view_);
  core->exec_control().SetRealtimeDisplay(1);
  const deb_addr done{symbol("done"), 0, 0};
  ASSERT_EQ(reg_set_position(&done), 0);
  const auto started = std::chrono::steady_clock::now();
  press_ = [&] { return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(2500); };
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(view_.calls(), (std::vector<std::string>{"prepare", "update", "ended"}));
  EXPECT_FALSE(view_.on_gui_thread());
  view_.clear();
  EXPECT_EQ(DebStepInto(2, 1), 0);
  EXPECT_TRUE(view_.calls().empty()) << "a step is not followed";
}

// Every road of a go reaches the window the same way: the menus' and the
// tool bar's command (the IDE's go runs the same body), its waiting form,
// GO typed in the command window and the engine's run operation.
TEST_F(RealtimeRuns, EveryRoadOfAGoIsFollowed) {
  struct Road {
    const char* name;
    void (*go)();
  };
  const Road roads[] = {
      {"command 35550", [] { DebCmdRunGo(nullptr); }},
      {"waiting command", [] { DebCmdRunGoWait(nullptr); }},
      {"GO typed", [] { DebGetCore()->interpreter().Execute("GO"); }},
      {"run operation", [] { DebGo(); }},
  };
  CDebCore* core = DebGetCore();
  link().Register(&view_);
  core->exec_control().SetRealtimeDisplay(1);
  stop_at("done");
  const deb_addr start{symbol("start"), 0, 0};
  for (const Road& road : roads) {
    {
      CDebStateGuard guard;
      ASSERT_EQ(reg_set_position(&start), 0) << road.name;
      view_.clear();
      road.go();
    }
    wait_for_stop();
    EXPECT_EQ(pc(), symbol("done")) << road.name;
    EXPECT_EQ(view_.calls(), (std::vector<std::string>{"prepare", "ended"})) << road.name;
  }
  EXPECT_EQ(view_.asked, 4);
}

// A run held without polls (the window switched them off) is not read
// while it runs: the window reads its areas once more after it.
TEST_F(RealtimeRuns, ARunHeldWithoutPollsGetsTheAfterRunUpdateBeforeItsEnd) {
  CDebCore* core = DebGetCore();
  link().Register(&view_);
  core->exec_control().SetRealtimeDisplay(1);
  core->exec_control().SetPolling(1);
  const deb_addr done{symbol("done"), 0, 0};
  ASSERT_EQ(reg_set_position(&done), 0);
  const auto started = std::chrono::steady_clock::now();
  // Nothing polls the held run: the status text says that the target
  // runs from its start.
  std::string while_held;
  press_ = [&] {
    if (core->IsTargetRunning() && while_held.empty()) while_held = core->exec_control().GetStatusText();
    return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(600);
  };
  {
    CDebStateGuard guard;
    EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  }
  core->exec_control().SetPolling(0);
  EXPECT_EQ(while_held, "Execute");
  std::vector<std::string> calls = view_.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front(), "prepare");
  EXPECT_EQ(calls[1], calls.size() == 3 ? "after" : "update") << "only the abort's polls read";
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"after", "ended"}));
}

// Whether another thread finds the display lock taken.
bool display_taken(RealtimeDisplayLink& link) {
  bool taken = false;
  std::thread([&] {
    taken = !link.lock.try_lock();
    if (!taken) link.lock.unlock();
  }).join();
  return taken;
}

std::atomic<RealtimeDisplayLink*> g_hit_link{nullptr};
std::atomic<int> g_hit_updates{0}, g_hit_updates_unlocked{0};

void count_hit_update() {
  ++g_hit_updates;
  if (RealtimeDisplayLink* link = g_hit_link.load(); link && !display_taken(*link)) ++g_hit_updates_unlocked;
}

// The execution thread updates the event hit window's marks while the
// target runs holding the display lock, while the GUI thread takes that
// lock to register the real-time window and to look at what it read.
TEST_F(RealtimeRuns, TheEventHitMarksAreUpdatedUnderTheDisplayLock) {
  CDebCore* core = DebGetCore();
  g_hit_link = &link();
  g_hit_updates = 0;
  g_hit_updates_unlocked = 0;
  DebSetEventHitHooks(nullptr, count_hit_update);
  struct Unhook {
    ~Unhook() {
      DebSetEventHitHooks(nullptr, nullptr);
      g_hit_link = nullptr;
    }
  } unhook;
  const deb_addr done{symbol("done"), 0, 0};
  {
    CDebStateGuard guard;
    ASSERT_EQ(reg_set_position(&done), 0);
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 0), 0) << err_number_at(0);
  }
  const auto started = std::chrono::steady_clock::now();
  while (g_hit_updates.load() < 20 && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
    link().Register(&view_);
    EXPECT_EQ(link().registered(), &view_);
    link().Unregister(&view_);
    CDebStateGuard guard;
    EXPECT_EQ(core->IsTargetRunning(), 1);
  }
  {
    CDebStateGuard guard;
    EXPECT_EQ(core->StopExecution(0), 0);
  }
  wait_for_stop();
  EXPECT_GE(g_hit_updates.load(), 20);
  EXPECT_EQ(g_hit_updates_unlocked.load(), 0);
}

// The windows that follow a running target are refreshed from the run on
// the GUI thread, at the refresh pace, by the set-up's monitoring switches.
TEST_F(RealtimeRuns, TheMonitoredWindowsAreRefreshedWhileTheTargetRuns) {
  fixture::TestKind& watch = kinds_.open(kKindWatch1);
  fixture::TestKind& memory = kinds_.open(kKindMemory);
  DebGetCore()->setup().environment().monitor_watch = 1;
  DebGetCore()->setup().environment().monitor_memory = 0;
  const deb_addr done{symbol("done"), 0, 0};
  ASSERT_EQ(reg_set_position(&done), 0);
  const auto started = std::chrono::steady_clock::now();
  press_ = [&] { return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(2500); };
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_NE(std::find(watch.events.begin(), watch.events.end(), kEventMonitor), watch.events.end());
  EXPECT_EQ(std::find(memory.events.begin(), memory.events.end(), kEventMonitor), memory.events.end());
}

// A message shown in a box while a run can be stopped asks whether to
// abort: Yes stops the run. While the real-time window holds the run
// nothing waits on a box: the line goes to the command window.
TEST_F(Runs, AMessageBoxDuringARunOffersToStopIt) {
  CDebCore* core = DebGetCore();
  core->SetEnglishResources(1);
  core->setup().environment().gui_error_output = kOutputBox;
  core->messages().SetOutput(1);
  {
    CDebStateGuard guard;
    const deb_addr done{symbol("done"), 0, 0};
    ASSERT_EQ(reg_set_position(&done), 0);
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  }
  {
    CDebStateGuard guard;
    err_clear();
  }
  prompts_.boxes.clear();
  prompts_.lines.clear();
  core->exec_control().SetPolling(1);
  {
    CDebStateGuard guard;
    err_push(16);
    DebShowPendingMessages();
  }
  EXPECT_TRUE(prompts_.boxes.empty());
  ASSERT_EQ(prompts_.lines.size(), 1u);
  EXPECT_EQ(prompts_.lines[0].rfind("*** E4016S:", 0), 0u) << prompts_.lines[0];
  core->exec_control().SetPolling(0);
  EXPECT_EQ(core->IsTargetRunning(), 1);
  prompts_.answers = {ide::kAnswerYes};
  {
    CDebStateGuard guard;
    err_push(16);
    EXPECT_EQ(DebShowPendingMessages(), ide::kAnswerYes);
  }
  ASSERT_EQ(prompts_.boxes.size(), 1u);
  EXPECT_EQ(prompts_.boxes[0].style, ide::kBoxYesNo);
  EXPECT_NE(prompts_.boxes[0].text.find("Abort?"), std::string::npos) << prompts_.boxes[0].text;
  wait_for_stop();
  EXPECT_EQ(core->IsTargetRunning(), 0);
}

TEST_F(Runs, AbortAndResetOutsideARunAreIgnored) {
  CDebCore* core = DebGetCore();
  EXPECT_EQ(core->exec_control().RequestAbort(), 0);
  EXPECT_EQ(core->exec_control().RequestReset(), 0);
  stop_at("done");
  CDebStateGuard guard;
  // Kept, either would end the next run before its break.
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(pc(), symbol("done"));
  EXPECT_EQ(err_count(), 0);
}

TEST_F(Runs, AQuitDuringARunEndsItWithResultZeroAndEndsTheThread) {
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    const deb_addr done{symbol("done"), 0, 0};
    ASSERT_EQ(reg_set_position(&done), 0);
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  }
  ASSERT_EQ(core->IsTargetRunning(), 1);
  core->exec_control().Quit();
  wait_for_stop();
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{0});
  EXPECT_EQ(exec_is_running(), 0);
  // The thread is gone: a run cannot start, the session still ends.
  CDebStateGuard guard;
  EXPECT_EQ(core->StartExecution(kExecGo, 0, 1), -1);
  EXPECT_EQ(err_number_at(0), 8707u);
  err_clear();
  EXPECT_EQ(core->EndSession(), 0);
}

// The GUI thread's calls while the target runs: a command the run allows,
// a refresh that reads the target, each between two of the thread's polls.
TEST_F(Runs, CallsOfTheGuiThreadInterleaveWithARun) {
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    const deb_addr done{symbol("done"), 0, 0};
    ASSERT_EQ(reg_set_position(&done), 0);
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
    // A second run is refused; the first goes on.
    EXPECT_EQ(core->StartExecution(kExecStepIn, kUnitInstruction, 1), -1);
    EXPECT_EQ(err_number_at(0), 1028u);
    err_clear();
    EXPECT_EQ(core->IsExecuting(), 1);
  }
  for (int i = 0; i < 50; ++i) {
    CDebStateGuard guard;
    EXPECT_EQ(core->IsTargetRunning(), 1);
    core->RefreshStatusPanes();
    typed_value v{};
    v.kind = kValueInteger;
    v.size = 2;
    const deb_addr at{symbol("start"), 0, 0};
    mem_read_value(&at, &v);
    err_clear();
  }
  {
    CDebStateGuard guard;
    EXPECT_EQ(core->StopExecution(0), 0);
  }
  wait_for_stop();
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{0});
  EXPECT_EQ(pc(), symbol("done"));
}

// A target asks for an input port's value from the execution thread; the
// user is asked on the GUI thread, the engine lock free meanwhile.
TEST_F(Runs, APortPromptOfTheExecutionThreadIsAskedOnTheGuiThread) {
  const WvdiMapRecord io_area{{0, 0, 0}, 0xFF, 3, {}};
  ASSERT_EQ(CallWvdiMapSet(&io_area), 0);
  PortSimulation input;
  input.address.address = kPort;
  input.mask = 0xFF;
  ASSERT_EQ(DebGetCore()->io_port().SetInput(input), 0);
  prompts_.typed = {"0x11", "0x22"};
  const DebPortCallbacks* table = dbg::fill_callback_record().port;
  std::atomic<int> answers[3] = {-1, -1, -1};
  std::thread target([&] {
    mark_exec_thread();
    EngineLockHold engine;
    const deb_addr at{kPort, 0, 0};
    for (std::atomic<int>& a : answers) a = table->port_access(&at, 1, 0, 0);
  });
  // The GUI thread holds the lock as a command would, and pumps.
  for (int i = 0; i < 2000 && answers[2] < 0; ++i) {
    CDebStateGuard guard;
    window_->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A thread still waiting for the GUI when the pumping ends would never
  // be answered: it is let go, and the test fails below rather than hangs.
  cancel_gui_waits(answers[2] < 0);
  target.join();
  cancel_gui_waits(false);
  EXPECT_EQ(answers[0], 0);
  EXPECT_EQ(answers[1], 0);
  EXPECT_EQ(answers[2], 1) << "the third prompt cancelled stops the run";
  ASSERT_EQ(prompts_.asked_on.size(), 3u);
  for (const std::thread::id& id : prompts_.asked_on) EXPECT_EQ(id, std::this_thread::get_id());
  CDebStateGuard guard;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 1;
  const deb_addr at{kPort, 0, 0};
  ASSERT_EQ(mem_read_value(&at, &v), 0);
  EXPECT_EQ(v.value.low, 0x22u);
}

// A break that lets the program go on stops it all the same: its stop is
// handled, its command list run, and the go resumed inside the wait that
// runs, not in a wait of its own on top of it.
TEST_F(Runs, ABreakThatDoesNotStayStoppedResumesInTheSameWait) {
  break_at("pass", 0, "PRINT PASS");
  break_at("done", 1, nullptr);
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), 0) << err_number_at(0);
  EXPECT_EQ(pc(), symbol("done"));
  EXPECT_EQ(reg("A"), 10000u);
  EXPECT_EQ(handled(ide::kNoticeStopped).size(), 10001u);
  EXPECT_EQ(DebGetCore()->IsExecuting(), 0);
}

// Without a wait on the stack (a go of a menu command) the next go
// follows once the stop's handling has returned.
TEST_F(Runs, WithoutAWaitTheResumeFollowsTheStopsHandling) {
  break_at("pass", 0, nullptr);
  break_at("done", 1, nullptr);
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  }
  // The first stop's handling queues the go; its wait sees the rest.
  for (int i = 0; i < 1000 && handled(ide::kNoticeStopped).size() < 10001; ++i) {
    core->exec_control().WaitForRunEnd(50);
    window_->pump();
  }
  CDebStateGuard guard;
  EXPECT_EQ(pc(), symbol("done"));
  EXPECT_EQ(handled(ide::kNoticeStopped).size(), 10001u);
}

}  // namespace
