// A GO with the RAM checker's log-on-GO mark on the scripted emulator: the
// RAM-checker window's kind starts the log before the run (or keeps the GO
// from starting), writes its header as the run starts, appends on the
// monitoring ticks while logging is active, when the thread leaves the
// target's status alone, and stops the log after the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/windows/ramcheck_log_kind.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::ExecFixture;

const char kUsbSetup[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";
const char kStops[] = "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nlog WvdiExecReadStatusMCU\n";

// The log as the core drives it: what was called, in order; the log ends
// itself after three appends, as the emulator's final block does.
class LogKind : public CDebWindowKind, public CRamCheckLogKind {
 public:
  explicit LogKind(int32_t id) : CDebWindowKind(id) {}
  int Update(const DebWindowUpdate&) override { return 1; }
  int Open(const std::string&, const DebWindowRequest*) override {
    DebGetCore()->window_list().Register(this);
    return 1;
  }
  void Close(const std::string&) override { DebGetCore()->window_list().Unregister(id()); }
  int GetMonitoringPeriod(int& ms) override { return ms = 40, 1; }
  int StartLog() override { return calls.push_back("start"), start_answer; }
  int WriteLogHeader() override {
    calls.push_back("header");
    // The status polls from here on.
    ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    DebGetCore()->exec_control().SetRamCheckActive(1);
    return 0;
  }
  int UpdateLog() override {
    calls.push_back("append");
    if (++appends == 3) {
      // The polls made while logging was active.
      polls_while_active = static_cast<int>(::testing::internal::GetCapturedStderr().find("WvdiExecReadStatusMCU"));
      ::testing::internal::CaptureStderr();
      DebGetCore()->exec_control().SetRamCheckActive(0);
    }
    return 0;
  }
  int StopLog() override { return calls.push_back("stop"), 0; }

  static inline std::vector<std::string> calls;
  static inline int start_answer = 1, appends = 0, polls_while_active = 0;
};

class RamCheckGo : public ExecFixture {
 protected:
  void SetUp() override {
    LogKind::calls.clear();
    LogKind::start_answer = 1;
    LogKind::appends = 0;
    DebRegisterWindowKind(kKindRamCheck, [](int32_t id) { return std::make_unique<LogKind>(id); });
    ExecFixture::SetUp();
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", kStops).c_str(), 1);
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kUsbSetup).c_str()), 0) << box_texts();
    window_->pump();
  }
  void TearDown() override {
    ExecFixture::TearDown();
    DebRegisterWindowKind(kKindRamCheck, nullptr);
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
};

TEST_F(RamCheckGo, ALoggedGoStartsTheLogAppendsWithoutPollingAndStopsIt) {
  CDebCore* core = DebGetCore();
  core->exec_control().SetRamCheckOnGo(1);
  int period = 0;
  EXPECT_EQ(core->window_list().RamCheckMonitoringPeriod(period), 0) << "no window open yet";
  ::testing::internal::CaptureStderr();
  {
    CDebStateGuard guard;
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0) << err_number_at(0);
  }
  wait_for_stop();
  ::testing::internal::GetCapturedStderr();
  ASSERT_GE(LogKind::calls.size(), 5u);
  EXPECT_EQ(LogKind::calls.front(), "start");
  EXPECT_EQ(LogKind::calls[1], "header");
  EXPECT_EQ(LogKind::calls.back(), "stop");
  EXPECT_EQ(std::count(LogKind::calls.begin(), LogKind::calls.end(), "append"), 3)
      << "no final append once the log has ended itself";
  EXPECT_EQ(LogKind::polls_while_active, static_cast<int>(std::string::npos));
  EXPECT_EQ(core->exec_control().IsRamCheckActive(), 0);
  EXPECT_EQ(core->window_list().RamCheckMonitoringPeriod(period), 1);
  EXPECT_EQ(period, 40);
  core->exec_control().SetRamCheckOnGo(0);
}

TEST_F(RamCheckGo, AFailedStartKeepsTheGoFromStarting) {
  CDebCore* core = DebGetCore();
  core->exec_control().SetRamCheckOnGo(1);
  LogKind::start_answer = 0;
  {
    CDebStateGuard guard;
    EXPECT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  }
  EXPECT_EQ(core->IsTargetRunning(), 0);
  EXPECT_EQ(core->IsExecuting(), 0);
  EXPECT_EQ(LogKind::calls, std::vector<std::string>{"start"});
  core->exec_control().SetRamCheckOnGo(0);
}

}  // namespace
