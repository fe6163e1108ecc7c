// "Ram Check" on the scripted emulator as model 328 over USB with a RAM
// checker of four channels.
#include <gtest/gtest.h>

#include <filesystem>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/emulator/ram_checker.h"

namespace {

using envtest::EnvFixture;

// The monitor's information offers the checker; four channels.
const char kChecker[] = "WvdiInitReadMonInf 0 0=0,3\nWvdiRamChkGetMaxChannel 4\nlog WvdiRamChk\n";

// Runs sessions whose "Ram Check" section comes from a set-up text and whose emulator answers from
// a script built on kChecker. The start shares the points of the file out over the channels; the
// end reads the channels back and rewrites the section. The tests look at the logged WvdiRamChk
// calls, at the engine's getters or at the saved text. Points tied to a "Debug File" go another
// way: they wait for that module and are set by its load.
class RamCheck : public EnvFixture {};

TEST_F(RamCheck, TwoChannelsAreSetTheOthersCancelledAndTheIntervalIsOne) {
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nPoint0=00000200 1 3 ?\r\nPoint1=00000300 0 3 ?\r\nMode=Enable\r\n"
                                "Log File=ram.log\r\nLog Format=1\r\n",
                           kChecker),
            0)
      << box_texts();
  const std::string log = take_log();
  // Point1 has 0 as its second field and still takes a channel, so two points make two calls.
  EXPECT_EQ(calls_of(log, "WvdiRamChkSetAddr").size(), 2u) << log;
  // Channels count from 0: four channels less points 0 and 1 leaves 2 and 3, cancelled in that
  // order.
  EXPECT_EQ(calls_of(log, "WvdiRamChkCancelAddr"),
            (std::vector<std::string>{"WvdiRamChkCancelAddr(2)", "WvdiRamChkCancelAddr(3)"}))
      << log;
  EXPECT_EQ(ramchk_is_enabled(), 1);
  // The section has no Interval key, so 1 is what the start falls back on.
  EXPECT_EQ(ramchk_get_interval_mode(), 1);
  EXPECT_EQ(ramchk_get_format(), 1);
}

TEST_F(RamCheck, ThePerformanceModeKeepsTheCheckerOff) {
  // Mode=Enable stands in the file, so the 0 expected below comes from the emulator's reply to
  // Wvdi16EvtReadMode, which outranks the key.
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nPoint0=00000200 1 3 ?\r\nMode=Enable\r\n",
                           std::string(kChecker) + "Wvdi16EvtReadMode 0 0=2\n"),
            0)
      << box_texts();
  take_log();
  EXPECT_EQ(ramchk_is_enabled(), 0);
}

TEST_F(RamCheck, ASaveWritesTheChannelsSetAndDeletesTheOthers) {
  // The WvdiRamChkGetAddr replies are used up call by call: channels 0 and 1 read back, then -1
  // reports a channel that is not set. Four points were read, so the save has to delete two.
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nPoint0=00000200 1 3 ?\r\nPoint1=00000300 0 3 ?\r\n"
                                "Point2=00000400 0 3 ?\r\nPoint3=00000500 0 3 ?\r\n",
                           std::string(kChecker) + "WvdiRamChkGetAddr 0\nWvdiRamChkGetAddr 0\nWvdiRamChkGetAddr -1\n"),
            0)
      << box_texts();
  take_log();
  const std::string saved = end_and_read();
  EXPECT_NE(value_of(saved, "Ram Check", "Point0"), "<absent>");
  EXPECT_NE(value_of(saved, "Ram Check", "Point1"), "<absent>");
  EXPECT_EQ(value_of(saved, "Ram Check", "Point2"), "<absent>");
  EXPECT_EQ(value_of(saved, "Ram Check", "Point3"), "<absent>");
  // Neither Interval nor Mode was in the file; the save adds both.
  EXPECT_EQ(value_of(saved, "Ram Check", "Interval"), "1");
  EXPECT_EQ(value_of(saved, "Ram Check", "Mode"), "Disable");
}

TEST_F(RamCheck, ASessionWithoutTheirModuleKeepsThePoints) {
  // A save that went by the channels would meet the -1 and delete Point0, so its survival shows
  // the waiting points are written from what was read.
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nDebug File=/nowhere/page.abs\r\nPoint0=00000200 1 3 ?\r\n",
                           std::string(kChecker) + "WvdiRamChkGetAddr -1\n"),
            0)
      << box_texts();
  take_log();
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Ram Check", "Point0"), "00000200 1 3 ?");
  EXPECT_EQ(value_of(saved, "Ram Check", "Debug File"), "/nowhere/page.abs");
}

// Points kept for a module come with it also when the load names it
// relative to the current directory.
TEST_F(RamCheck, ALoadByARelativeNameSetsThePointsOfItsModule) {
  // The copy below has no overwrite option and throws if the target exists, so the test relies on
  // a fresh dir_.
  std::filesystem::create_directories(dir_ + "proj");
  for (const char* ext : {".abs", ".mp1"})
    std::filesystem::copy_file(std::string(M513_CORE_PROGRAMS) + "/page" + ext, dir_ + "proj/page" + ext);
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nDebug File=" + dir_ + "proj/page.abs\r\nPoint0=00000200 1 3 ?\r\n",
                           kChecker),
            0)
      << box_texts();
  take_log();
  ::testing::internal::CaptureStderr();
  // The take_log above ended the capture of the start; the load needs a capture of its own, or its
  // calls would not reach the second take_log.
  capturing_ = true;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_ + "proj");
  const int loaded = DebGetCore()->var_table().LoadProgram("page.abs", 0);
  // The current directory belongs to the whole process, so it is put back before an ASSERT can
  // leave the test.
  std::filesystem::current_path(before);
  const std::string log = take_log();
  ASSERT_EQ(loaded, 0) << box_texts();
  EXPECT_EQ(calls_of(log, "WvdiRamChkSetAddr").size(), 1u) << log;
  EXPECT_EQ(DebGetCore()->emulator_environment().ram_check_debug_file(), dir_ + "proj/page.abs");
}

// Kept relative, a module beside the project's folder is named with a
// step up, which leads back to it.
TEST_F(RamCheck, ARelativeModuleBesideTheProjectIsFolded) {
  ide_->project_dir = dir_ + "proj/";
  DebGetCore()->setup().options().absolute_paths_relative = 1;
  // From proj/ the ".." drops "proj" and the "." vanishes, which gives lib/page.abs under dir_.
  // The test creates neither folder, so the folding must work on the text of the path.
  ASSERT_EQ(start_scripted(328, "[Ram Check]\r\nDebug File=../lib/./page.abs\r\nPoint0=00000200 1 3 ?\r\n",
                           std::string(kChecker) + "WvdiRamChkGetAddr -1\n"),
            0)
      << box_texts();
  take_log();
  EXPECT_EQ(DebGetCore()->emulator_environment().ram_check_debug_file(), dir_ + "lib/page.abs");
}

}  // namespace
