// Keys of the emulator's sections read into a session on the scripted
// emulator, as the emulator's call log shows them, and the core's small
// queries.
#include <gtest/gtest.h>

#include <algorithm>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/target/optional_features.h"

namespace {

using envtest::EnvFixture;

class EmulationSection : public EnvFixture {};

// "ParallelPort": a port outside 0 to 2 is none, and a missing mode is 0.
TEST_F(EmulationSection, TheParallelPortIsSetOnlyWhenItIsOneOfTheThree) {
  const struct {
    const char* value;
    const char* call;
  } cases[] = {{"3 1", "WvdiPrlSetPort(-1)"}, {"2", "WvdiPrlSetPort(2)"}, {"1 1", "WvdiPrlSetPort(1)"}};
  for (const auto& c : cases) {
    ASSERT_EQ(start_scripted(328, std::string("[Emulation Environment]\r\nFlag=Enable\r\nParallelPort=") + c.value +
                                      "\r\n",
                             "log WvdiPrlSetPort\n"),
              0)
        << box_texts();
    const std::string log = take_log();
    EXPECT_EQ(calls_of(log, "WvdiPrlSetPort"), std::vector<std::string>{c.call}) << c.value << "\n" << log;
    ASSERT_EQ(DebGetCore()->EndSession(), 0);
  }
}

TEST_F(EmulationSection, AMonitorChoiceOutsideTheListStopsTheRead) {
  ASSERT_NE(start_scripted(328, "[IceMonitor Environment]\r\nMode=0\r\n[Exec Environment]\r\nGoTrcCtrl=3\r\n"), 0);
  take_log();
  EXPECT_NE(box_texts().find("9224"), std::string::npos) << box_texts();
  EXPECT_EQ(DebGetCore()->emulator_environment().stored_trace_control(), 2) << "read after the monitor choice";
}

TEST_F(EmulationSection, OnMonitor328DebugAreaOneIsFixedAndGoesAtTheSave) {
  ASSERT_EQ(start_scripted(328, "[Emulation Environment]\r\nFlag=Enable\r\nDebugArea1=1000 1FFF 3 0 0\r\n"
                                "DebugArea3=2000 2FFF 9 0 0\r\n",
                           "log Wvdi16BreakMapSet\n"),
            0)
      << box_texts();
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16BreakMapSet").size(), 1u) << log;
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Emulation Environment", "DebugArea1"), "<absent>");
}

TEST_F(EmulationSection, TheTransportQueriesAndTheCoverageFolderAnswerBeforeAnySetting) {
  int count = -1;
  int* table = &count;
  EXPECT_EQ(CDebCore::GetIceTransSpeeds(1, &count, &table), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(CDebCore::GetIceTransSpeeds(2, &count, &table), 0);
  ASSERT_EQ(count, 9);
  EXPECT_EQ(table[8], 256000);
  EXPECT_EQ(CDebCore::GetIceTransType(), 3);
  ide_->project_dir = dir_;
  EXPECT_EQ(DebGetCore()->emulator_environment().GetCoverageFolder(), DebGetCore()->setup().GetProjectDirCopy());
  EXPECT_FALSE(DebGetCore()->emulator_environment().GetCoverageFolder().empty());
}

// The flag bar's state after a refresh of the stopped program: each of
// the seven flags 1 or 0, H never present.
TEST_F(EmulationSection, TheFlagBarTakesTheFlagsOfTheStoppedProgram) {
  ASSERT_EQ(start_simulator("Wv513f3.dll", ""), 0) << box_texts();
  CDebCore* core = DebGetCore();
  core->window_list().RefreshAll(-1);
  const CDebFlagBarState& s = core->flag_bar_state();
  EXPECT_EQ(s.flags[0], -1);
  for (size_t i = 1; i < s.flags.size(); ++i) EXPECT_TRUE(s.flags[i] == 0 || s.flags[i] == 1) << i;
}

// An emulator without the multi-trace hardware on an MCU whose monitor
// offers the trace enhancement: the keys it cannot use go through the
// memory image and come back unchanged.
TEST_F(EmulationSection, TheMultiTraceKeysOfAnEmulatorWithoutItsHardwareSurviveASave) {
  const char* const kept[][2] = {{"Trace Environment", "Multi Trace Status"},
                                 {"Trace Environment", "Multi Trace Break"},
                                 {"Trace Environment", "Trace Delay Single"},
                                 {"Trace Environment", "Multi Trace Size"},
                                 {"Trace Environment", "Multi Trace TriggerKind1"},
                                 {"Trace Environment", "Multi Trace Trigger1"},
                                 {"Break Environment", "Multi WatchBreak1"},
                                 {"Emulation Environment", "Multi Sequence2 Function"}};
  const std::string sections =
      "[Trace Environment]\r\nMulti Trace Status=1\r\nMulti Trace Break=1\r\nTrace Delay Single=5\r\n"
      "Multi Trace Size=3\r\nMulti Trace TriggerKind1=1\r\nMulti Trace Trigger1=00FF8000 1 1 0 ?\r\n"
      "[Break Environment]\r\nFlag=Enable\r\n"
      "Multi WatchBreak1=1 00FF8000 00000200 FFFFFFFF 0 3 0 0 00000000 00000000 ? ?\r\n"
      "[Emulation Environment]\r\nFlag=Enable\r\nMulti Sequence2 Function=2\r\n";
  ASSERT_EQ(start_scripted(328, sections, "", 0,
                           "Monitor Select Count=1\r\nMonitor Connect Condition0=1\r\n"
                           "Monitor Combination0=1/2/3:RAM Checker,4/5:Trace Enhancement\r\n"),
            0)
      << box_texts();
  take_log();
  ASSERT_EQ(opt_has_feature(1), 1);
  const std::string before = read_file(path_);
  const std::string saved = end_and_read();
  for (const auto& [section, key] : kept) {
    ASSERT_NE(value_of(before, section, key), "<absent>") << key;
    EXPECT_EQ(value_of(saved, section, key), value_of(before, section, key)) << key;
  }
}

// "EventMode" 1 (multi trace) on model 328 needs the multi-trace
// hardware: without it the file's 1 sets mode 0, as the file's 0 does.
TEST_F(EmulationSection, TheMultiTraceModeNeedsItsHardware) {
  const auto mode_ones = [&](const char* mode, int32_t fpga) {
    EXPECT_EQ(start_scripted(328, std::string("[Emulation Environment]\r\nFlag=Enable\r\nEventMode=") + mode + "\r\n",
                             "log Wvdi16EvtSetMode\n", fpga),
              0)
        << box_texts();
    const std::vector<std::string> calls = calls_of(take_log(), "Wvdi16EvtSetMode");
    EXPECT_EQ(DebGetCore()->EndSession(), 0);
    return std::count(calls.begin(), calls.end(), "Wvdi16EvtSetMode(1)");
  };
  EXPECT_EQ(mode_ones("1", 0), mode_ones("0", 0));
  EXPECT_EQ(mode_ones("1", 1), mode_ones("0", 1) + 1);
}

// Trace triggers of model 328: a disabled one is set and switched off
// again, one without its value is skipped and the list goes on.
TEST_F(EmulationSection, ADisabledTriggerIsSetAndSwitchedOffAgain) {
  ASSERT_EQ(start_scripted(328, "[Trace Environment]\r\nTrace TriggerKind1=1\r\nTrace Trigger1=00FF8000 -1 1 0 ?\r\n"
                                "Trace TriggerKind2=1\r\nTrace TriggerKind3=2\r\n"
                                "Trace Trigger3=00FF8010 1 1 0 FFFFFFFF 0 3 0 0 00000012 000000FF ?\r\n",
                           "log Wvdi16EvtSet Wvdi16EvtDisable\n"),
            0)
      << box_texts();
  const std::string log = take_log();
  EXPECT_EQ(calls_of(log, "Wvdi16EvtSet"), std::vector<std::string>{"Wvdi16EvtSet({0,1,1,1})"}) << log;
  EXPECT_EQ(calls_of(log, "Wvdi16EvtDisable"), std::vector<std::string>{"Wvdi16EvtDisable(1,{1})"}) << log;
  // The third, a data trigger, takes the next event (sent again with the
  // event state of the mode at the end of the section).
  const std::vector<std::string> data = calls_of(log, "Wvdi16EvtSetDataEvent");
  ASSERT_FALSE(data.empty()) << log;
  EXPECT_EQ(data.front(), "Wvdi16EvtSetDataEvent({0,2,1,1})");
}

// A sequence whose first level holds state 0 (kept, switched off) comes
// back from a save with its levels and that state; 1 and -1 as before.
TEST_F(EmulationSection, ASequenceKeptOffSurvivesASave) {
  for (const char* state : {"0", "-1", "1"}) {
    const std::string levels = std::string("Sequence2 LevelKind1=1\r\nSequence2 Level1=00FF8000 ") + state +
                               " 0 ?\r\nSequence2 LevelKind2=1\r\nSequence2 Level2=00FF8010 " + state +
                               " 0 ?\r\n";
    ASSERT_EQ(start_scripted(328, "[Emulation Environment]\r\nFlag=Enable\r\nSequence2 Function=0\r\n" + levels), 0)
        << box_texts();
    take_log();
    const std::string saved = end_and_read();
    EXPECT_EQ(value_of(saved, "Emulation Environment", "Sequence2 LevelKind1"), "1") << state;
    EXPECT_EQ(value_of(saved, "Emulation Environment", "Sequence2 Level1"), std::string("00FF8000 ") + state + " 0 ?");
    EXPECT_EQ(value_of(saved, "Emulation Environment", "Sequence2 Level2"), std::string("00FF8010 ") + state + " 0 ?");
    // Read once more: the second save gives the same.
    ASSERT_EQ(restart(), 0) << box_texts();
    const std::string again = end_and_read();
    for (const char* key : {"Sequence2 LevelKind1", "Sequence2 Level1", "Sequence2 LevelKind2", "Sequence2 Level2"})
      EXPECT_EQ(value_of(again, "Emulation Environment", key), value_of(saved, "Emulation Environment", key))
          << state << " " << key;
  }
}

}  // namespace
