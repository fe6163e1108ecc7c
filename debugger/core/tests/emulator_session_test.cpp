// Sessions on the scripted emulator: the target calls of the start and the
// end in their order, as the emulator's call log shows them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

using fixture::HostFixture;

// Runs a whole session in one call. The script's path reaches the emulator through an environment
// variable, and the emulator's call log comes back as captured stderr, so the tests below compare
// plain text.
class EmulatorSession : public HostFixture {
 protected:
  // Runs a start and, when it opened, the end with the script; the log.
  std::string run(const std::string& setup, const std::string& script, int* started) {
    const std::string path = write_setup("emu.sup", setup);
    const std::string script_path = write_setup("emu.script", script);
    // Has to be set before StartSession. The environment belongs to the whole process, so run()
    // removes the variable again before it returns, and a later test starts without this script.
    setenv("M513_SCRIPTED_EMULATOR", script_path.c_str(), 1);
    ::testing::internal::CaptureStderr();
    CDebCore* core = DebGetCore();
    *started = core->StartSession(0, path.c_str());
    // A failed start is not followed by EndSession. Whatever close calls appear in the log of a
    // failed start were therefore made by StartSession itself, which the cancel test below relies
    // on.
    if (*started == 0) core->EndSession();
    unsetenv("M513_SCRIPTED_EMULATOR");
    return ::testing::internal::GetCapturedStderr();
  }
};

// A set-up without monitor load, over USB. The loader tests write their own text, with Monitor
// Load=1 and a LAN host.
const char kUsbSetup[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n[Device]\nCommunication=USB\n";

// The lines of the log that begin with one of the names, in order.
std::vector<std::string> calls_of(const std::string& log, std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < log.size()) {
    size_t end = log.find('\n', at);
    // A last line without a newline still counts: end becomes the log's size, at moves one past it
    // and the loop stops.
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(at, end - at);
    // The opening bracket is part of the match and must follow the name at the start of the line.
    // WvdiExit thus finds "WvdiExit()" but no longer name that merely begins the same way.
    for (const char* n : names)
      if (line.rfind(std::string(n) + "(", 0) == 0) out.push_back(line);
    at = end + 1;
  }
  return out;
}

TEST_F(EmulatorSession, StartAndEndCallTheTargetInTheSessionsOrder) {
  int started = -1;
  const std::string log = run(kUsbSetup, "WvdiDllGetDebInformation 0\n", &started);
  ASSERT_EQ(started, 0) << box_texts() << log;
  // Only the names listed here are compared, so other calls in the log do not disturb the order
  // check. A call that should take part has to be added to this list as well as to the expected
  // one.
  const std::vector<std::string> calls =
      calls_of(log, {"WvdiDllInitialize", "WvdiDllSetCommonHandle",
                     "WvdiDllInitPeripheral", "WvdiEnvSendCommand", "WvdiDeviceOpenUSB", "WvdiInitOpen",
                     "WvdiExit", "WvdiInitClose", "WvdiDeviceClose", "WvdiEnvInitComNumber"});
  const std::vector<std::string> expected = {
      // The two information records are read before: the emulator answers
      // them itself, unlogged.
      "WvdiDllInitialize(tables)",      "WvdiDllSetCommonHandle(handle)", "WvdiDllInitPeripheral(handle)",  "WvdiEnvInitComNumber(4)",      "WvdiEnvSendCommand(4,0,0)",
      "WvdiDeviceOpenUSB(\"" + root_ + "bin/UxUSB.so\")",
      "WvdiInitOpen()",                 "WvdiEnvSendCommand(3,2,0)",    "WvdiEnvSendCommand(3,3,0)",
      "WvdiEnvSendCommand(3,1,0)",      "WvdiExit()",                   "WvdiInitClose()",
      "WvdiDeviceClose()"};
  // Stops the test on a different count, because the loop below indexes expected with the
  // positions of calls.
  ASSERT_EQ(calls.size(), expected.size()) << log;
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], expected[i]) << i;
  EXPECT_EQ(DebInfoGetDebugType(), -1);
}

}  // namespace

namespace {

TEST_F(EmulatorSession, CancellingThePowerOnPromptEndsTheStartWithTheDeviceClosed) {
  // Begins as 0 so that the -1 checked below can only have come from StartSession. The tests that
  // expect success begin with -1 for the same reason.
  int started = 0;
  host_.answers = {ide::kAnswerCancel};
  const std::string log =
      run(kUsbSetup, "WvdiDllGetDebInformation 0\nWvdiEnvGetMonitorID 320\nWvdi16EnvReadUserVolt 0 0=0\n", &started);
  EXPECT_EQ(started, -1);
  ASSERT_EQ(host_.boxes.size(), 1u) << box_texts();
  EXPECT_EQ(host_.boxes[0].help_id, 48350u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxOkCancel);
  const std::vector<std::string> closing = calls_of(log, {"WvdiDeviceClose", "WvdiInitClose"});
  // The failed start undoes its own opening, in the same order as a regular end: WvdiInitClose
  // first, then WvdiDeviceClose.
  EXPECT_EQ(closing, (std::vector<std::string>{"WvdiInitClose()", "WvdiDeviceClose()"})) << log;
  EXPECT_EQ(DebGetCore()->GetTargetDllHandle(), nullptr);
}

// The monitor loader's check answers and what the user is shown.
struct LoaderCase {
  // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  const char* answer;
  const char* shown;       // in the box texts
  const char* target_call;  // in the call log, or empty
};

class MonitorLoader : public EmulatorSession, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(MonitorLoader, AFailedCheckEndsTheStart) {
  const LoaderCase& c = GetParam();
  // The loader's answer also travels through the environment, so it is set before run() and
  // removed right after it.
  setenv("STAND_IN_WVBOOT_ANSWER", c.answer, 1);
  int started = 0;
  const std::string log = run(
      "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1\nMonitor Load=1\nMonitor Combination Version=10100\n[Device]\nCommunication=LAN host1\n",
      "WvdiDllGetDebInformation 0\n", &started);
  unsetenv("STAND_IN_WVBOOT_ANSWER");
  EXPECT_EQ(started, -1);
  EXPECT_NE(box_texts().find(c.shown), std::string::npos) << box_texts();
  if (*c.target_call) {
    EXPECT_NE(log.find(c.target_call), std::string::npos) << log;
  }
  // The check comes before the device is opened: when it fails, the LAN open must not show up in
  // the log at all.
  EXPECT_EQ(log.find("WvdiDeviceOpenLAN"), std::string::npos) << log;
  EXPECT_EQ(DebGetCore()->GetTargetDllHandle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonitorLoader,
                         ::testing::Values(LoaderCase{"set_up_error", "2", "[48706] *** F9202S: ", ""},
                                           LoaderCase{"analyser_error", "0x1005", "", "WvdiOtherGetAnlError(0,"},
                                           LoaderCase{"unknown_answer", "999", "[40006] *** E4006S: ", ""}),
                         [](const ::testing::TestParamInfo<LoaderCase>& i) { return std::string(i.param.name); });

TEST_F(EmulatorSession, APassedCheckOpensTheLanDevice) {
  setenv("STAND_IN_WVBOOT_ANSWER", "0", 1);
  int started = -1;
  const std::string log = run(
      "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1\nMonitor Load=1\nMonitor Combination Version=10100\n[Device]\nCommunication=LAN host1\n"
      "[Communication]\nSend=999999\n",
      "WvdiDllGetDebInformation 0\nWvdiEnvReadComNumber 0 0=8000 1=9000\n", &started);
  unsetenv("STAND_IN_WVBOOT_ANSWER");
  EXPECT_EQ(started, 0) << box_texts();
  const std::vector<std::string> calls =
      calls_of(log, {"WvdiEnvInitComNumber", "WvdiEnvSetSendLength", "WvdiEnvSetReceiveLength", "WvdiDeviceOpenLAN"});
  // The set-up asks for a send length of 999999, the script answers 8000 and 9000, and 8000 is
  // what the target is given. The set-up names no receive length, and 4000 goes out, which is
  // below the scripted 9000. Both lengths are set before the device is opened.
  EXPECT_EQ(calls, (std::vector<std::string>{"WvdiEnvInitComNumber(3)", "WvdiEnvSetSendLength(8000)",
                                             "WvdiEnvSetReceiveLength(4000)", "WvdiDeviceOpenLAN(\"host1\")"}))
      << log;
}

// A target that never reports a stop: the end asks it to stop, finds it
// still running and leaves the session open.
TEST_F(EmulatorSession, EndingWhileTheTargetDoesNotStopLeavesTheSessionOpen) {
  // Does not use run(), because the test has to act between the start and the end of the session.
  // It therefore handles the variable and the capture itself.
  const std::string path = write_setup("emu.sup", kUsbSetup);
  setenv("M513_SCRIPTED_EMULATOR",
         write_setup("emu.script", "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=10\nlog WvdiExecAbort\n").c_str(), 1);
  ::testing::internal::CaptureStderr();
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  ASSERT_EQ(core->IsTargetRunning(), 1);
  // A refused end must leave everything usable: the session open, the target ready and its library
  // handle still held, so that the end can be tried again below.
  EXPECT_EQ(core->EndSession(), -1);
  EXPECT_EQ(core->IsSessionOpen(), 1);
  EXPECT_EQ(core->IsTargetReady(), 1);
  EXPECT_NE(core->GetTargetDllHandle(), nullptr);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("WvdiExecAbortMCU()"), std::string::npos) << log;
  // Reset after all, the run ends and so does the session.
  EXPECT_EQ(core->exec_control().RequestReset(), 0);
  while (core->IsTargetRunning()) core->exec_control().WaitForRunEnd(100);
  // The same call that was refused above goes through now, since the loop has waited until the
  // target no longer counts as running.
  EXPECT_EQ(core->EndSession(), 0);
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
  unsetenv("M513_SCRIPTED_EMULATOR");
}

}  // namespace
