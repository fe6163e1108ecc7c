// What a session start runs after the target is open: the set-up's start
// batch file, the project's target file when the set-up loads it
// automatically with the batch files around that load, and the end of a
// session whose program still runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

using fixture::HostFixture;

// Starts sessions on the simulator from set-up files written by each test, then checks the loaded
// program, the registers, the message boxes and the notices the IDE received. The set-up text
// decides which batch files run and whether the project's target file is loaded, and a missing
// file is told in a box while the session start still returns 0. The last fixture goes on from a
// loaded program: it runs a function call to its return and checks who is given the result.
const std::string kProgram = std::string(M513_PROGRAMS) + "/report.abs";
inline constexpr uint32_t kRegPc = 0x0006, kRegPcb = 0x0008;
// Bank 0xFF with offset 0x8000, in the form pc() returns.
inline constexpr uint32_t kEntry = 0xFF8000;

// Ends with a line break so that tests can append further sections directly.
const char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

class SessionFiles : public HostFixture {
 protected:
  // Order matters here: notice 9 counts only when it comes after the first notice 16, so a 9 on
  // its own or ahead of it does not pass for a load.
  bool loaded_notices() const {
    const auto& c = ide_->calls;
    auto starts = std::find(c.begin(), c.end(), "UpdateDebuggerInfo 16");
    return starts != c.end() && std::find(starts, c.end(), "UpdateDebuggerInfo 9") != c.end();
  }
  // Joins the two registers into one address: bank 0xFF and offset 0x8000 give 0xFF8000. The mask
  // keeps upper bits of the offset value from changing the bank.
  uint32_t pc() {
    uint32_t pc = 0, pcb = 0;
    EXPECT_EQ(reg_read(kRegPc, &pc), 0);
    EXPECT_EQ(reg_read(kRegPcb, &pcb), 0);
    return (pcb << 16) | (pc & 0xFFFF);
  }
};

TEST_F(SessionFiles, TheTargetFileIsLoadedWhenTheSetupSaysSo) {
  ide_->target_file = kProgram;
  const std::string path = write_setup("auto.sup", std::string(kSimulator) + "[Target]\r\nAutoLoad=Enable\r\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // The simulator's chip is not the program's (the warning of another
  // series may show), but nothing failed.
  EXPECT_EQ(box_texts().find("*** E4"), std::string::npos) << box_texts();
  EXPECT_EQ(box_texts().find("*** F9"), std::string::npos) << box_texts();
  EXPECT_TRUE(loaded_notices());
  EXPECT_EQ(dbg_is_loaded(), 1);
  // The load also has to set the registers, leaving the program ready to run from its entry.
  EXPECT_EQ(pc(), kEntry);
  EXPECT_EQ(core->EndSession(), 0);
}

// The project names a target file here too. Only the [Target] section is left out, so the name
// alone must not cause a load.
TEST_F(SessionFiles, WithoutAutoLoadNothingIsLoaded) {
  ide_->target_file = kProgram;
  const std::string path = write_setup("manual.sup", kSimulator);
  ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
  EXPECT_FALSE(loaded_notices());
  EXPECT_EQ(dbg_is_loaded(), 0);
}

TEST_F(SessionFiles, AMissingTargetFileIsToldAndTheSessionStaysOpen) {
  ide_->target_file = dir_ + "absent.abs";
  const std::string path = write_setup("absent.sup", std::string(kSimulator) + "[Target]\r\nAutoLoad=Enable\r\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0);
  EXPECT_NE(box_texts().find("*** E4203S: "), std::string::npos) << box_texts();
  EXPECT_NE(box_texts().find(dir_ + "absent.abs"), std::string::npos) << box_texts();
  EXPECT_EQ(core->IsSessionOpen(), 1);
  // The errors were shown in the box and must not remain in the list, where a later command would
  // find them.
  EXPECT_EQ(err_count(), 0);
}

// The batch files of a start: which exist, and what the user sees.
struct BatchCase {
  const char* name;
  const char* setup;     // sections after the debug type; $DIR the test's files
  const char* present;   // a batch file made in the test's directory, or ""
  const char* missing;   // the path a box names, or "" for no box
  // Whether the load notices are expected, in the order loaded_notices() demands.
  bool loads;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the structure.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class SessionBatchFiles : public SessionFiles, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(SessionBatchFiles, RunOrAreToldAndTheLoadFollowsTheirResult) {
  const BatchCase& c = GetParam();
  auto expand = [this](std::string s) {
    // Each pass replaces the four characters of one $DIR and searches again from the start, so the
    // directory's own path must not contain that text.
    for (size_t at; (at = s.find("$DIR")) != std::string::npos;) s.replace(at, 4, dir_);
    return s;
  };
  // The file holds no command, so the case depends on the batch file being found and run, not on
  // what it does.
  if (*c.present) std::ofstream(dir_ + c.present) << "; nothing to do\n";
  ide_->target_file = kProgram;
  const std::string path = write_setup("batch.sup", kSimulator + expand(c.setup));
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  if (*c.missing) {
    EXPECT_NE(box_texts().find("*** E4203S: "), std::string::npos) << box_texts();
    // The quotes around the path make sure the box names the complete path, with the extension
    // that was added to it.
    EXPECT_NE(box_texts().find("\"" + expand(c.missing) + "\""), std::string::npos) << box_texts();
  } else {
    EXPECT_EQ(box_texts().find("*** E4"), std::string::npos) << box_texts();
  }
  EXPECT_EQ(loaded_notices(), c.loads);
  // Whether the batch file ran or was missing, neither a running batch nor an open progress box
  // may be left behind.
  EXPECT_EQ(core->batch_runner().IsRunning(), 0);
  EXPECT_EQ(core->progress_box(), nullptr);
}

// The names without an extension are looked for with .PRC, which is why the missing paths end in
// it. Both start cases leave out AutoLoad, so nothing is loaded whatever the batch does. A missing
// batch file before the load prevents it, while one missing after the load is told but leaves the
// program loaded.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBatchFiles,
    ::testing::Values(
        BatchCase{"start_batch_runs", "[Start]\r\nBatch File=$DIRstart\r\n", "start.PRC", "", false},
        BatchCase{"start_batch_missing", "[Start]\r\nBatch File=$DIRnone\r\n", "", "$DIRnone.PRC", false},
        BatchCase{"batches_around_the_load",
                  "[Target]\r\nAutoLoad=Enable\r\nBefore Batch File=$DIRaround.prc\r\n"
                  "After Batch File=$DIRaround.prc\r\n",
                  "around.prc", "", true},
        BatchCase{"missing_before_batch_stops_the_load",
                  "[Target]\r\nAutoLoad=Enable\r\nBefore Batch File=$DIRbefore\r\n", "", "$DIRbefore.PRC", false},
        BatchCase{"missing_after_batch_after_the_load",
                  "[Target]\r\nAutoLoad=Enable\r\nAfter Batch File=$DIRafter\r\n", "", "$DIRafter.PRC", true}),
    [](const ::testing::TestParamInfo<BatchCase>& i) { return std::string(i.param.name); });

TEST_F(SessionFiles, EndingTheSessionStopsARunningProgramFirst) {
  ide_->target_file = kProgram;
  const std::string path = write_setup("run.sup", std::string(kSimulator) + "[Target]\r\nAutoLoad=Enable\r\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // The program loops for ever.
  ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  ASSERT_EQ(core->IsTargetRunning(), 1);
  // No stop is requested beforehand: EndSession itself has to end the run, and both the core and
  // the execution engine must then report it stopped.
  EXPECT_EQ(core->EndSession(), 0);
  EXPECT_EQ(core->IsTargetRunning(), 0);
  EXPECT_EQ(exec_is_running(), 0);
  EXPECT_EQ(core->IsSessionOpen(), 0);
  EXPECT_EQ(core->GetTargetDllHandle(), nullptr);
}

// The chip the project names, checked against the CPU information.
TEST_F(SessionFiles, AChipTheCpuInformationLacksIsToldAndTheSessionGoesOn) {
  const std::string path = write_setup("chip.sup", kSimulator);
  CDebCore* core = DebGetCore();
  // The project's chip is set before StartSession, which checks it. The first session is ended
  // before the second one starts with another name.
  ide_->mcu_type = "KQ51242";
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  EXPECT_EQ(core->mcu_info().chip_text(), "KQ51242");
  EXPECT_EQ(core->EndSession(), 0);

  ide_->mcu_type = "KQ5999Z";
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0);
  ASSERT_EQ(host_.boxes.size(), 1u) << box_texts();
  EXPECT_EQ(host_.boxes[0].help_id, 46402u);
  // rfind with position 0 matches only at the beginning, so the warning has to open the text.
  EXPECT_EQ(host_.boxes[0].text.rfind("*** W1902S: ", 0), 0u) << box_texts();
  EXPECT_EQ(core->IsSessionOpen(), 1);
}

}  // namespace

namespace {

// The result of a function call the program ran, shown where the call
// came from.
class CallResult : public fixture::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ide_->target_file = std::string(M513_PROGRAMS) + "/calls_small.abs";
    const std::string path = write_setup("call.sup", std::string(kSimulator) + "[Target]\r\nAutoLoad=Enable\r\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    // Clears what the session start left, so that err_number_at(0) in a failure message tells of
    // the call itself.
    err_clear();
    // The stack and the data are in the first 64 KB.
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  }
  // Runs g(1, 2) to its return: whether it returned.
  bool call() {
    // The start-up's first instructions set the stack and the data bank.
    if (exec_start(kRunStep, 2, 4, 0) != 0) return false;
    // The number of polls is limited so that a program that never stops fails the test instead of
    // hanging it.
    for (int i = 0; exec_is_running() && i < 1000; ++i) exec_poll();
    // This only prepares the call; the function runs with the GO that follows. If the polls run
    // out before it returns, call() answers false.
    if (call_func_run("g(1, 2)", 0) != 0) return false;
    if (exec_start(kRunGo, 2, 0, 0) != 0) return false;
    for (int i = 0; exec_is_running() && i < 100000; ++i) exec_poll();
    return !exec_is_running();
  }
};

struct CallSeen {
  int calls = 0;
  std::string name, result;
};
// The callback is a plain function without a context argument, so what it saw is kept in a global
// that the test resets first.
CallSeen g_seen;
void record_call(const char* name, const char* result) {
  ++g_seen.calls;
  // A std::string must not be built from a null pointer, so null is recorded as a visible text.
  g_seen.name = name ? name : "(none)";
  g_seen.result = result ? result : "(none)";
}

TEST_F(CallResult, AClientsCallbackTakesTheResultOnce) {
  g_seen = {};
  ASSERT_TRUE(call()) << err_number_at(0);
  // The callback is set after the call has finished, since the result is handed over by
  // ShowCallResult and not by the run. It is used once: afterwards none is registered, and no
  // dialog opens beside it. For g(1, 2) it receives H'0003.
  call_func_set_callback(record_call);
  DebGetCore()->ShowCallResult(1);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.result, "H'0003");
  EXPECT_EQ(call_func_get_callback(), nullptr);
  EXPECT_TRUE(host_.dialogs.empty());
}

TEST_F(CallResult, WithoutACallbackTheResultDialogShowsWhenTheCallModeAsks) {
  ASSERT_TRUE(call()) << err_number_at(0);
  CDebCore* core = DebGetCore();
  core->ShowCallResult(0);
  EXPECT_TRUE(host_.dialogs.empty()) << "not a stop that ended a call";
  // Opens a progress box, so that the next lines can show it is closed when the result dialog
  // comes up.
  core->CheckProgressAbort(0);
  ASSERT_NE(core->progress_box(), nullptr);
  core->ShowCallResult(1);
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{"CFuncResultDlg"});
  EXPECT_EQ(core->progress_box(), nullptr);
  // In mode 0 the same request opens nothing: the count of dialogs stays at one, and the result is
  // not printed as a line either.
  call_func_set_mode(0);
  core->ShowCallResult(1);
  EXPECT_EQ(host_.dialogs.size(), 1u);
  EXPECT_TRUE(host_.lines.empty());
  // The mode is kept by the engine and not by the fixture, so the test does not leave it at 0.
  call_func_set_mode(1);
}

}  // namespace
