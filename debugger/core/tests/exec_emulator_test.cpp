// Runs on the scripted emulator whose target ignores every abort: the
// run wait offers a reset, and a quit does not wait for the target.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

using fixture::ExecFixture;

const char kUsbSetup[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";
// The target runs on whatever it is asked.
const char kRunsForEver[] =
    "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=10\nlog WvdiExecAbort WvdiExecResetMCU WvdiExecInit\n";

size_t count_of(const std::string& log, const std::string& line) {
  size_t n = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
  return n;
}

class RunawayRuns : public ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", kRunsForEver).c_str(), 1);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kUsbSetup).c_str()), 0) << box_texts();
    window_->pump();
    notices_.clear();
    // The log from here on.
    ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
  }
  void TearDown() override {
    ExecFixture::TearDown();
    ::testing::internal::GetCapturedStderr();
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
};

TEST_F(RunawayRuns, AbortsTheTargetIgnoresEndInAResetAnd1043) {
  press_ = [] { return true; };
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), -1);
  EXPECT_EQ(DebGetCore()->IsTargetRunning(), 0);
  EXPECT_EQ(DebGetCore()->IsExecuting(), 0);
  ASSERT_GT(err_count(), 0);
  EXPECT_EQ(err_number_at(0), 1043u);
  err_clear();
  EXPECT_NE(std::find(box_texts_.begin(), box_texts_.end(), DebMessageText(9099, "")), box_texts_.end());
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{-1});
  const std::string log = ::testing::internal::GetCapturedStderr();
  ::testing::internal::CaptureStderr();
  EXPECT_GE(count_of(log, "WvdiExecAbortMCU()"), 10u) << log;
  // Once when the user took the offer, once more after the forced end.
  EXPECT_EQ(count_of(log, "WvdiExecResetMCU(0)"), 2u) << log;
  EXPECT_EQ(count_of(log, "WvdiExecInit()"), 1u) << log;
}

// A target that stops at once, and logs the run settings it is given.
class SettledRuns : public ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    setenv("M513_SCRIPTED_EMULATOR",
           write_setup("emu.script",
                       "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\n"
                       "log Wvdi16EnvSetInterrupt Wvdi16EnvSetSkipINTP Wvdi16TrcSetStartControl\n")
               .c_str(),
           1);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kUsbSetup).c_str()), 0) << box_texts();
    window_->pump();
    ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
  }
  void TearDown() override {
    ExecFixture::TearDown();
    ::testing::internal::GetCapturedStderr();
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
};

// The menu's runs take the session's interrupt mask, interrupt skip and
// trace start as the command language's do.
TEST_F(SettledRuns, TheMenusRunsTakeTheSessionsRunSettings) {
  DebSetStepMask(kMaskOn);
  DebSetStepIntSkip(kIntSkipOn);
  DebSetGoMask(kMaskOn);
  DebSetGoTraceControl(kTraceOn);
  {
    CDebStateGuard guard;
    EXPECT_EQ(DebCmdRunStepInWait(nullptr), 0) << err_number_at(0);
    EXPECT_EQ(DebCmdRunGoWait(nullptr), 0) << err_number_at(0);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(count_of(log, "Wvdi16EnvSetInterrupt(1,1)"), 1u) << log;
  EXPECT_EQ(count_of(log, "Wvdi16EnvSetSkipINTP(4)"), 1u) << log;
  EXPECT_EQ(count_of(log, "Wvdi16EnvSetInterrupt(0,1)"), 1u) << log;
  EXPECT_EQ(count_of(log, "Wvdi16TrcSetStartControl(2)"), 2u) << log;
  DebSetStepMask(kMaskOff);
  DebSetStepIntSkip(kIntSkipOff);
  DebSetGoMask(kMaskOff);
  DebSetGoTraceControl(kTraceOff);
}

class RunawayWindows : public RunawayRuns {
 protected:
  fixture::TestKinds kinds_;
};

// While the run is being stopped only the RAM checker's measurement is
// stepped on; the windows that follow a running target wait for the stop.
TEST_F(RunawayWindows, AStopInProgressStepsOnlyTheRamCheckersMeasurement) {
  fixture::TestKind& checker = kinds_.open(kKindRamCheck);
  fixture::TestKind& watch = kinds_.open(kKindWatch1);
  DebGetCore()->setup().environment().monitor_watch = 1;
  CDebCore* core = DebGetCore();
  int steps_while_stopping = 0, watch_while_stopping = 0;
  size_t watch_seen = 0;
  press_ = [&] {
    if (core->exec_control().IsStopping()) {
      watch_while_stopping += static_cast<int>(watch.events.size() - watch_seen);
      for (size_t i = 0; i < checker.events.size(); ++i)
        if (checker.events[i] == kEventMonitor && checker.sub_codes[i] == kMonitorStep) ++steps_while_stopping;
      checker.events.clear();
      checker.sub_codes.clear();
    }
    watch_seen = watch.events.size();
    return true;
  };
  CDebStateGuard guard;
  EXPECT_EQ(DebGo(), -1);
  err_clear();
  EXPECT_GT(steps_while_stopping, 0);
  EXPECT_EQ(watch_while_stopping, 0);
}

TEST_F(RunawayRuns, AQuitEndsTheRunWithoutWaitingForTheTarget) {
  CDebCore* core = DebGetCore();
  {
    CDebStateGuard guard;
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  }
  // Under way: the target is polled.
  while (handled(ide::kNoticeStatus).empty()) window_->pump();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  core->exec_control().Quit();
  wait_for_stop();
  EXPECT_EQ(handled(ide::kNoticeStopped), std::vector<intptr_t>{0});
  EXPECT_EQ(exec_is_running(), 0);
  const std::string log = ::testing::internal::GetCapturedStderr();
  ::testing::internal::CaptureStderr();
  EXPECT_NE(log.find("WvdiExecAbortMCU()"), std::string::npos) << log;
  EXPECT_EQ(count_of(log, "WvdiExecInit()"), 1u) << log;
}

}  // namespace
