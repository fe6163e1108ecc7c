// The environment's small sections: the monitor combination an emulator
// session needs, the execution, monitor and window sections read at the
// start and written at the end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/target/target_settings.h"

namespace {

using fixture::HostFixture;

// Checks the small sections by running whole sessions: a set-up file is written, the core starts
// and ends on it, and the tests compare the environment's getters and the saved text with what
// went in. Emulator sessions go through start_emulator, which points the process at a scripted
// emulator; simulator sessions call StartSession directly. The core object is shared by successive
// sessions, so several tests start a second one to see what carries over and what is decided anew.
// Two parameterised suites reuse the fixture for the monitor combination and for real-time
// monitoring.
class EmulatorEnvironmentFile : public HostFixture {
 protected:
  void TearDown() override {
    // The variable belongs to the process; left set, it would still name this test's script when
    // the next test starts.
    unsetenv("M513_SCRIPTED_EMULATOR");
    HostFixture::TearDown();
  }
  // The keys follow directly on those of [Debug Type], so leading lines without a header belong to
  // that section and later headers open their own. They must end with a newline, because
  // "[Device]" is appended right behind them. The script's extra lines come after the one reply
  // given here.
  int start_emulator(const std::string& debug_type_keys, const std::string& script = "") {
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", "WvdiDllGetDebInformation 0\n" + script).c_str(), 1);
    path_ = write_setup("emu.sup", "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1\nMonitor Load=0\n" + debug_type_keys +
                                       "[Device]\nCommunication=USB\n");
    return DebGetCore()->StartSession(0, path_.c_str());
  }
  // The file of the last start_emulator, kept so that a test can read it after the end or start
  // from it again.
  std::string path_;
};

// Whether the file's monitor combination holds for the session's MCU.
struct CombinationCase {
  const char* name;
  // Becomes the project's MCU, against which the file's "Mcu Name" is held.
  const char* project_mcu;
  const char* keys;
  // False also means that a message box is expected before the start gives up.
  bool opens;
};
void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }

class MonitorCombination : public EmulatorEnvironmentFile, public ::testing::WithParamInterface<CombinationCase> {};

TEST_P(MonitorCombination, AnOldOrForeignOneSendsTheUserToTheWizard) {
  const CombinationCase& c = GetParam();
  ide_->mcu_type = c.project_mcu;
  const int started = start_emulator(c.keys);
  if (c.opens) {
    EXPECT_EQ(started, 0) << box_texts();
    EXPECT_EQ(mon_combination_version_old(), 0);
    EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  } else {
    // The stand-in manager's wizard is cancelled.
    EXPECT_EQ(started, -1);
    // An ASSERT, because the next line reads the first box.
    ASSERT_FALSE(host_.boxes.empty());
    EXPECT_EQ(host_.boxes[0].help_id, 46404u) << box_texts();
    // A start given up at the wizard must leave no target module behind.
    EXPECT_EQ(DebGetCore()->GetTargetDllHandle(), nullptr);
  }
}

// The name is compared without regard to case. The version is hexadecimal: 100FF is one below
// 10100 and already too old, and a missing version counts as old too. A foreign MCU is refused
// even with the higher version 20000.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorCombination,
    ::testing::Values(
        CombinationCase{"current", "KQ51242", "Mcu Name=kq51242\nMonitor Combination Version=10100\n", true},
        CombinationCase{"too_old", "KQ51242", "Mcu Name=KQ51242\nMonitor Combination Version=100FF\n", false},
        CombinationCase{"missing", "KQ51242", "Mcu Name=KQ51242\n", false},
        CombinationCase{"another_mcu", "KQ51242", "Mcu Name=KQ51673\nMonitor Combination Version=20000\n", false}),
    [](const ::testing::TestParamInfo<CombinationCase>& i) { return std::string(i.param.name); });

TEST_F(EmulatorEnvironmentFile, ItsSectionsAreReadAtTheStartAndWrittenAtTheEnd) {
  // The first two lines land in [Debug Type]. Several values are out of range on purpose, to show
  // what the read turns them into.
  const std::string keys =
      "Mode=1F\nMonitor Combination Version=10100\n"
      "[Exec Environment]\nGoTrcCtrl=3\nOnTheFlyBreakAdmit=5\n"
      "[Monitor Environment]\nRealtimeMemoryWindow=7\n"
      "[Window]\nPerfomance Mode=2\nPerfomance Scale=4 5 1.5\nCoverage Address=0x1234\nCoverage Type=1\n"
      "Coverage Type2=3\nCoverage SplitRow=2\nRMemory Change Color=1 2 3\n";
  ASSERT_EQ(start_emulator(keys), 0) << box_texts();
  const CEmuEnvironment& e = DebGetCore()->emulator_environment();
  // Mode is hexadecimal without a prefix, both here and in the saved line.
  EXPECT_EQ(e.debug_type_mode(), 0x1F);
  EXPECT_EQ(e.stored_trace_control(), 3);
  EXPECT_EQ(e.on_the_fly_break(), 0) << "only 1 admits";
  // 7 becomes 1 here, while 5 became 0 for OnTheFlyBreakAdmit: the two flags are not normalised
  // alike.
  EXPECT_EQ(e.realtime_memory_window(), 1);
  EXPECT_EQ(e.performance_display().mode, 2);
  EXPECT_EQ(e.GetCoverageView().first.address, 0x1234u);
  EXPECT_EQ(e.GetCoverageView().first_unit, 1);
  EXPECT_EQ(e.GetCoverageView().second_unit, 0) << "neither 0 nor 1";
  EXPECT_EQ(e.GetCoverageView().split_row, 2);
  // The first number goes to the low byte: 1 + 2 * 0x100 + 3 * 0x10000 = 0x030201. The save splits
  // it into "1 2 3" again.
  EXPECT_EQ(e.realtime_change_colour(), 0x030201u);

  ASSERT_EQ(DebGetCore()->EndSession(), 0);
  const std::string saved = read_file(path_);
  // The save writes the normalised values, not the file's: 5 comes back as 0, 7 as 1 and coverage
  // type 3 as 0. The "\r\n" in the patterns pins the end of the value, so "SplitRow=2" cannot
  // match 20.
  for (const char* line : {"Mode=1F\r\n", "GoTrcCtrl=3\r\n", "OnTheFlyBreakAdmit=0\r\n", "RealtimeMemoryWindow=1\r\n",
                           // Three numbers are not a scale: the default.
                           "Perfomance Scale=1 0 0.000000 0.000000\r\n", "Coverage SplitRow=2\r\n",
                           "Coverage Type2=H'00000000\r\n", "RMemory Change Color=1 2 3\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
  // The start-point colour is the file's own, never written.
  EXPECT_EQ(saved.find("Trace Time Start Point Color"), std::string::npos) << saved;
}

// The range the display dialog keeps is what the next session shows, set
// there whether or not the performance window was open.
TEST_F(EmulatorEnvironmentFile, TheKeptPerformanceRangeReachesTheNextSession) {
  const std::string keys = "Monitor Combination Version=10100\n[Window]\nFlag=Enable\n";
  ASSERT_EQ(start_emulator(keys), 0) << box_texts();
  CDebCore* core = DebGetCore();
  // The order is mode, automatic, scale, lower, width. The mode goes to its own key and the other
  // four make up "Perfomance Scale", hence "0 0 5.000000 3.000000" below.
  core->target_info().performance.SetAll(0, 0, 0, 5, 3);
  ASSERT_EQ(core->EndSession(), 0);
  const std::string saved = read_file(path_);
  EXPECT_NE(saved.find("Perfomance Scale=0 0 5.000000 3.000000\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Perfomance Mode=H'00000000\r\n"), std::string::npos) << saved;

  // Overwrites the kept range with other values, so that the ones read below can come from nowhere
  // but the file.
  core->target_info().performance.SetAll(1, 1, 0, 0, 0);
  ASSERT_EQ(core->StartSession(0, path_.c_str()), 0) << box_texts();
  // Starting at -1 makes a GetAll that fills nothing in fail the checks for 0.
  int mode = -1, automatic = -1, scale = -1;
  double lower = 0, width = 0;
  core->target_info().performance.GetAll(&mode, &automatic, &scale, &lower, &width);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(automatic, 0);
  EXPECT_EQ(lower, 5);
  EXPECT_EQ(width, 3);
}

// Real-time monitoring, which only the model 328 has, blocks the
// debugger's own monitoring of memory for the session.
struct RealtimeCase {
  const char* name;
  // What the scripted emulator returns from WvdiEnvGetMonitorID, which decides the model of the
  // session.
  int monitor_id;
  const char* keys;
  // Expected in the target's information and in the environment alike.
  int blocked;
};
void PrintTo(const RealtimeCase& c, std::ostream* os) { *os << c.name; }

class RealtimeMonitoring : public EmulatorEnvironmentFile, public ::testing::WithParamInterface<RealtimeCase> {};

TEST_P(RealtimeMonitoring, BlocksTheDebuggersMonitoringForTheSession) {
  const RealtimeCase& c = GetParam();
  const std::string keys = std::string("Monitor Combination Version=10100\n[Monitor Environment]\n") + c.keys;
  ASSERT_EQ(start_emulator(keys, "WvdiEnvGetMonitorID " + std::to_string(c.monitor_id) + "\n"), 0) << box_texts();
  CDebCore* core = DebGetCore();
  EXPECT_EQ(core->target_info().monitoring_blocked, c.blocked);
  EXPECT_EQ(core->emulator_environment().realtime_monitor(), c.blocked);
  ASSERT_EQ(core->EndSession(), 0);
  // The next session's target decides afresh.
  const std::string sim = write_setup("sim.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n");
  ASSERT_EQ(core->StartSession(0, sim.c_str()), 0) << box_texts();
  // The flag sits in the core, which outlives the session: without a reset at the start, the 1 of
  // model_328_on would still block the simulator.
  EXPECT_EQ(core->target_info().monitoring_blocked, 0);
}

// Mode=5 shows that a value other than 1 also switches it on, and that a section without a Flag
// key counts as enabled. Flag=Disable wins over Mode=1, and so does a model other than 328.
INSTANTIATE_TEST_SUITE_P(Cases, RealtimeMonitoring,
                         ::testing::Values(RealtimeCase{"model_328_on", 328, "Mode=5\n", 1},
                                           RealtimeCase{"model_328_off", 328, "Mode=0\n", 0},
                                           RealtimeCase{"section_disabled", 328, "Flag=Disable\nMode=1\n", 0},
                                           RealtimeCase{"another_model", 320, "Mode=1\n", 0}),
                         [](const ::testing::TestParamInfo<RealtimeCase>& i) { return std::string(i.param.name); });

TEST_F(EmulatorEnvironmentFile, ASimulatorSessionKeepsNoEmulatorMode) {
  const std::string path =
      write_setup("sim.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\nMode=3\n"
                             "[Window]\nFlag=Disable\nPerfomance Mode=9\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartSession(0, path.c_str()), 0) << box_texts();
  // The file says 9 in a disabled section, so 1 is the default.
  EXPECT_EQ(core->emulator_environment().performance_display().mode, 1) << "the window keys are not read";
  ASSERT_EQ(core->EndSession(), 0);
  const std::string saved = read_file(path);
  // The end removes the emulator's keys from the file as well as ignoring them: both were there at
  // the start.
  EXPECT_EQ(saved.find("Mode=3"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Perfomance Mode"), std::string::npos) << saved;
}

TEST_F(EmulatorEnvironmentFile, TheStartWritesTheFileOnlyToDropAFrequencyOfAnotherModel) {
  // With the flag at 0 the end does not save, so a change found in the file was made by the start.
  ide_->save_flag = 0;
  const std::string plain = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n";
  CDebCore* core = DebGetCore();
  const std::string untouched = write_setup("plain.sup", plain);
  ASSERT_EQ(core->StartSession(0, untouched.c_str()), 0) << box_texts();
  ASSERT_EQ(core->EndSession(), 0);
  // Compared as a whole: even the bare "\n" line ends must survive, which a rewrite with "\r\n"
  // would change.
  EXPECT_EQ(read_file(untouched), plain);

  const std::string with = write_setup("freq.sup", plain + "[Emulation Environment]\nFrequency=5\nOther=1\n");
  ASSERT_EQ(core->StartSession(0, with.c_str()), 0) << box_texts();
  ASSERT_EQ(core->EndSession(), 0);
  const std::string saved = read_file(with);
  EXPECT_EQ(saved.find("Frequency"), std::string::npos) << saved;
  // Just the one key goes; its neighbour in the same section stays.
  EXPECT_NE(saved.find("Other=1"), std::string::npos) << saved;
}

}  // namespace
