// The real-time memory window in the runs of a session on the scripted
// emulator as model 328: the session takes the monitoring set-up's choice
// that the window follow the runs, and a go it follows shows the areas'
// values change while the program runs, read on the execution thread.
#include "debugger/core/emulator/tests/env_fixture.h"

#include <chrono>
#include <set>
#include <thread>

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/rmem/rmem_doc.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/window_reopen.h"

namespace {

class Frames : public WindowFrameHost {
 public:
  bool CreateFrame(CCmnDoc&) override { return true; }
  void ActivateFrame(CCmnDoc&) override {}
  void DestroyFrame(CCmnDoc&) override {}
};

std::string monitor(int32_t window) {
  return "[Monitor Environment]\r\nFlag=Enable\r\nRealtimeMemoryWindow=" + std::to_string(window) + "\r\n";
}

// Area 1 at F000 (the script's one record answers both areas), every byte
// valid; the target runs for the polls of `running` statuses and stops.
std::string running_script(int running) {
  std::string s = "WvdiEnvGetChip 64\nWvdi16MemReadRealtimeMonMap 0 1=0xF000,0,0\nWvdi16MemReadRealtimeMonValidFlag 0 1=";
  for (int i = 0; i < kRMemFlagBytes; ++i) s += i ? ",255" : "255";
  s += "\n";
  // Each read of an area finds its first byte one up.
  for (int i = 1; i <= 250; ++i) s += "Wvdi16MemReadRealtimeMonMem 0 1=" + std::to_string(i) + "\n";
  for (int i = 0; i < running; ++i) s += "WvdiExecReadStatusMCU 0 0=10\n";
  return s + "WvdiExecReadStatusMCU 0 0=2\n";
}

class RealtimeRuns : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    DebRegisterWindowHolders();
    DebSetWindowFrameHost(&frames_);
  }
  void TearDown() override {
    if (CDebCore* core = DebGetCore(); core && core->IsTargetRunning()) {
      core->exec_control().RequestReset();
      while (core->IsTargetRunning()) core->exec_control().WaitForRunEnd(100);
    }
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    DebSetWindowFrameHost(nullptr);
    EnvFixture::TearDown();
  }
  CRMemDoc* window() {
    CDebKindHolder* h = DebKindHolder(kRealtimeMemoryKind);
    return h ? dynamic_cast<CRMemDoc*>(h->FindDocument(nullptr)) : nullptr;
  }
  // The window's panes given a size, as their widgets would.
  void size_panes() {
    for (size_t i = 0; i < window()->pane_count(); ++i) {
      CCmnView& pane = *window()->GetViewAt(static_cast<int>(i));
      pane.SetMetrics(1, 1);
      pane.RecalcLayout(80, 6);
    }
    window()->RefreshPanes();
  }
  // The first data line of the window's first pane.
  std::string first_line() {
    CRMemDoc* doc = window();
    const CRMemView* pane = doc ? doc->GetViewAt(0) : nullptr;
    return pane ? pane->GetGridText(0, 1, pane->data_start() + 3 * 4) : std::string();
  }
  Frames frames_;
};

struct SessionCase {
  const char* name;
  int32_t model;
  std::string sections;
  int display;
};
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class SessionDisplay : public RealtimeRuns, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionDisplay, TheSessionTakesTheMonitoringSetUpsChoice) {
  const SessionCase& c = GetParam();
  ASSERT_EQ(start_scripted(c.model, c.sections), 0) << box_texts();
  EXPECT_EQ(DebGetCore()->exec_control().IsRealtimeDisplay(), c.display);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionDisplay,
    ::testing::Values(SessionCase{"model_328_window_on", 328, monitor(1), 1},
                      SessionCase{"model_328_window_off", 328, monitor(0), 0},
                      SessionCase{"section_disabled", 328, "[Monitor Environment]\r\nFlag=Disable\r\nRealtimeMemoryWindow=1\r\n", 0},
                      SessionCase{"model_320_has_no_monitor", 320, monitor(1), 0}),
    [](const ::testing::TestParamInfo<SessionCase>& i) { return std::string(i.param.name); });

// The monitoring page stores its choice during a session: the next run
// follows it, a session after that starts as its set-up says.
TEST_F(RealtimeRuns, TheMonitoringChoiceReachesTheRunsAtOnceAndTheNextSessionAsItsSetUpSays) {
  ASSERT_EQ(start_scripted(328, monitor(0)), 0) << box_texts();
  CDebCore* core = DebGetCore();
  core->emulator_environment().SetRealtimeMemoryWindow(1);
  EXPECT_EQ(core->exec_control().IsRealtimeDisplay(), 1);
  core->emulator_environment().SetRealtimeMemoryWindow(0);
  EXPECT_EQ(core->exec_control().IsRealtimeDisplay(), 0);
  core->emulator_environment().SetRealtimeMemoryWindow(1);
  ASSERT_EQ(core->EndSession(), 0);
  take_log();
  ASSERT_EQ(start_scripted(328, monitor(0)), 0) << box_texts();
  EXPECT_EQ(core->exec_control().IsRealtimeDisplay(), 0);
}

TEST_F(RealtimeRuns, AGoTheWindowFollowsShowsTheAreasChangeWhileTheProgramRuns) {
  ASSERT_EQ(start_scripted(328, monitor(1), running_script(100)), 0) << box_texts();
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    ASSERT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
  }
  ASSERT_NE(window(), nullptr);
  size_panes();
  const std::string before = first_line();
  ASSERT_EQ(before.substr(0, 8), "00F000  ") << before;
  std::set<std::string> while_running;
  {
    CDebStateGuard guard;
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0) << err_number_at(0);
  }
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (core->IsTargetRunning() && std::chrono::steady_clock::now() < bound) {
    window_->pump();
    if (core->IsTargetRunning()) while_running.insert(first_line());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(core->IsTargetRunning());
  window_->pump();
  // Until the first tick the pane shows what it read before the go.
  while_running.erase(before);
  EXPECT_GE(while_running.size(), 2u) << "before the go: " << before;
  EXPECT_FALSE(window()->follower().following()) << "the window heard of the end";
  // The main window's report of the end: the windows refresh, and the
  // real-time window reads the emulator itself again.
  const std::string last_shown = first_line();
  {
    CDebStateGuard guard;
    core->window_list().RefreshForSession();
    core->OnProgramStopped(0);
  }
  const std::string after = first_line();
  EXPECT_NE(after, last_shown);
  EXPECT_EQ(while_running.count(after), 0u) << after;
}

// A step, and a go while the window is not to follow the runs, leave the
// window to the monitoring tick as before: nothing is read for it on the
// execution thread.
TEST_F(RealtimeRuns, OnlyAGoTheDisplayTakesPartInIsFollowed) {
  ASSERT_EQ(start_scripted(328, monitor(0), running_script(4)), 0) << box_texts();
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    ASSERT_EQ(DebCmdOpenRealtimeMemoryWindow(nullptr), 0);
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0) << err_number_at(0);
  }
  bool followed = false;
  while (core->IsTargetRunning()) {
    followed |= window()->follower().following();
    window_->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(followed);
}

}  // namespace
