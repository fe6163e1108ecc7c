// The sections of monitor ID 336 on the scripted emulator: the guarded
// areas in place of the map areas, and events set under the lowest free
// number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/target/target_settings.h"

namespace {

using envtest::EnvFixture;

const char kMcu[] = "Mcu Name=KQ5F782\r\n";

class Model336 : public EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ5F782";
    // The boot-ROM image this emulator loads at its start.
    std::filesystem::create_directories(root_ + "lib/BootROM");
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
  }
};

TEST_F(Model336, ASaveWritesTheGuardedAreasAndLeavesThemSet) {
  ASSERT_EQ(start_scripted(336, "[Map]\r\nFlag=Enable\r\nGuardArea0=00001000 00001FFF 1\r\n"
                                "GuardArea1=00002000 00002FFF 2\r\nGuardArea2=00003000 00003FFF 3\r\n"
                                "GuardArea3=00004000 00004FFF\r\nGuardArea4=00005000 00005FFF 1\r\n"
                                "Area0=00000000 000000FF 3 7 0\r\n",
                           "", 0, kMcu),
            0)
      << box_texts();
  take_log();
  ASSERT_EQ(guard_area_count(), 4) << "two fields are no area";
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->BroadcastSave(nullptr, 1), 0) << box_texts();
  EXPECT_EQ(guard_area_count(), 4) << "still guarded after the save";
  setup_file_forget();
  const std::string saved = read_file(path_);
  EXPECT_EQ(value_of(saved, "Map", "GuardArea0"), "00001000 00001FFF 1");
  EXPECT_EQ(value_of(saved, "Map", "GuardArea3"), "00005000 00005FFF 1");
  EXPECT_EQ(value_of(saved, "Map", "GuardArea4"), "<absent>");
  EXPECT_EQ(value_of(saved, "Map", "Area0"), "00000000 000000FF 3 7 0") << "not this model's: left alone";
}

TEST_F(Model336, AnEventTakesTheLowestFreeNumber) {
  // number, enabled, address valid, address, mask valid, mask, data valid,
  // data, data-mask valid, data mask, not, modify, access valid, access,
  // length, three tail words, the first word, two tail words, pass count,
  // a tail word, symbol.
  ASSERT_EQ(start_scripted(336, "[Break Environment]\r\nFlag=Enable\r\n"
                                "EventCode5=5 1 1 00FF8000 0 00000000 0 00000000 0 00000000 0 0 0 0 0 0 1 0 0 0 0 "
                                "0 0 ?\r\n",
                           // Eight code events, every number free.
                           "Wvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\nlog Wvdi16EvtSet\n", 0, kMcu),
            0)
      << box_texts();
  const std::string log = take_log();
  // The record's first words: the first word, the number, enabled and
  // the address's valid word.
  EXPECT_EQ(calls_of(log, "Wvdi16EvtSet"), std::vector<std::string>{"Wvdi16EvtSet({0,1,1,1})"}) << log;
}

// At the open no frequency is read yet and no data event is set: the
// emulator is asked for no wait its table lacks, and its "no event" to
// the cancel of every data event is no failure.
TEST_F(Model336, ASessionOpensWithoutAFrequencyOrADataEvent) {
  ASSERT_EQ(start_scripted(336, "", "Wvdi16EvtCancelDataEvent 4\nlog Wvdi16EnvSetAutoWait\n", 0, kMcu), 0)
      << box_texts();
  ASSERT_EQ(DebGetCore()->EndSession(), 0);
  EXPECT_TRUE(calls_of(take_log(), "Wvdi16EnvSetAutoWait").empty());
}

// A step of the open that fails without a message of its own still ends
// the open with one.
TEST_F(Model336, AnOpenThatFailsUnexplainedSaysSo) {
  EXPECT_NE(start_scripted(336, "", "Wvdi16CPUSetBusWidth -1\n", 0, kMcu), 0);
  take_log();
  EXPECT_NE(box_texts().find("302"), std::string::npos) << box_texts();
}

// "Limit Volt EQ7098": two numbers set both limits; fewer take the
// defaults of both, as a missing key does.
TEST_F(Model336, OneLimitVoltageIsNoPair) {
  std::vector<std::pair<double, double>> limits;
  for (const char* value : std::initializer_list<const char*>{"3.30 2.5", "3.30", nullptr}) {
    std::string keys = "[Emulation Environment]\r\nFlag=Enable\r\n";
    if (value) keys += std::string("Limit Volt EQ7098=") + value + "\r\n";
    ASSERT_EQ(start_scripted(336, keys, "", 0, kMcu), 0) << box_texts();
    take_log();
    double upper = 0, lower = 0;
    volt_limits_get(&upper, &lower);
    limits.emplace_back(upper, lower);
    ASSERT_EQ(DebGetCore()->EndSession(), 0);
  }
  EXPECT_EQ(limits[0], std::make_pair(3.30, 2.5));
  EXPECT_EQ(limits[1], limits[2]);
  EXPECT_EQ(limits[2].first, kVoltUpperDefault);
}

// The performance areas of Wd513e4 over the stand-in: the target numbers
// its triggers 1 to 4, so area 1 (the engine's pair 0) is set there and
// both areas come back from a save as they were read.
TEST_F(Model336, BothPerformanceAreasReachTheTargetAndTheFile) {
  std::ofstream(root_ + "lib/BootROM/KQ5F782_0007_E.mhx") << "S00B0000424F4F5420563031E9\n";
  ASSERT_TRUE(start_stand_in("e4"));
  ASSERT_EQ(start_over_stand_in("Wd513e4", "[Break Environment]\r\nFlag=Enable\r\n"
                                           "Performance Trigger0=00FF8000 00FF8010 1 ? ?\r\n"
                                           "Performance Trigger1=00FF8100 00FF8110 0 ? ?\r\n"),
            0)
      << box_texts();
  deb_addr start{}, end{};
  int32_t enabled = -1;
  ASSERT_EQ(trg_pfm_get(0, &start, &end, &enabled), 0);
  EXPECT_EQ(start.address, 0xFF8000u);
  EXPECT_EQ(end.address, 0xFF8010u);
  EXPECT_EQ(enabled, 1);
  ASSERT_EQ(trg_pfm_get(1, &start, &end, &enabled), 0);
  EXPECT_EQ(enabled, 0);
  const std::string saved = end_and_read();
  EXPECT_EQ(value_of(saved, "Break Environment", "Performance Trigger0"), "00FF8000 00FF8010 1 ? ?");
  EXPECT_EQ(value_of(saved, "Break Environment", "Performance Trigger1"), "00FF8100 00FF8110 0 ? ?");
}

// A start that fails at its boot-ROM image ends without a save: the
// user's set-up file stays as it was, byte for byte.
TEST_F(Model336, AStartWithoutItsBootRomLeavesTheSetUpFileAlone) {
  std::filesystem::remove(root_ + "lib/BootROM/KQ5F782_0000_E.mhx");
  const std::string sections =
      "[Break Environment]\r\nFlag=Enable\r\nCode0=00FF8000 1 1 1 ?\r\nCodeBreakFlag0=Enable\r\n"
      "[Emulation Environment]\r\nFlag=Enable\r\nFrequency=1000\r\n";
  // The file as the fixture writes it.
  const std::string before = std::string("[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e1\r\nMonitor Load=0\r\n"
                                         "Monitor Combination Version=10100\r\n") +
                             kMcu + "[Device]\r\nCommunication=USB\r\n" + sections;
  ASSERT_NE(start_scripted(336, sections, "", 0, kMcu), 0);
  take_log();
  EXPECT_NE(box_texts().find("8709"), std::string::npos) << box_texts();
  EXPECT_FALSE(DebGetCore()->IsSessionOpen());
  setup_file_forget();
  EXPECT_EQ(read_file(path_), before);
  // The engine's clock outlives the session: the tests after start unset.
  DebGetCore()->emulator_environment().SetFrequency(0);
}

}  // namespace
