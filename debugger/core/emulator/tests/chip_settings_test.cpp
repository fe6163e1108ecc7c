// What the start of a session sends an emulator for the project's chip:
// the chip selection takes the family's type, and the settings that only
// some chips take go by the chip code the opened target then reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "debugger/core/emulator/tests/env_fixture.h"

namespace {

using envtest::EnvFixture;

class ChipSettings : public EnvFixture {};

TEST_F(ChipSettings, TheSettingsFollowTheReportedChipCode) {
  struct Case {
    const char* mcu;
    int32_t model, code;
    const char* selection;
    bool io_ram_speed, ext_bus, native_check;
  } cases[] = {
      // RQN16FX: chip 80 takes neither the I/O end, the RAM end nor the ICE speed.
      {"KQ5F782", 336, 80, "WvdiEnvSetChip(5)", false, false, false},
      // RQN16: chip 64 takes the external bus type and the native check besides.
      {"KQ51254", 328, 64, "WvdiEnvSetChip(3)", true, true, true},
      // RQN16L: chip 68 takes the common ones only.
      {"KQ51242", 328, 68, "WvdiEnvSetChip(0)", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mcu);
    ide_->mcu_type = c.mcu;
    std::filesystem::create_directories(root_ + "lib/BootROM");
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
    ASSERT_EQ(start_scripted(c.model, "", "WvdiEnvGetChip " + std::to_string(c.code) + "\n", 0,
                             std::string("Mcu Name=") + c.mcu + "\r\n"),
              0)
        << box_texts();
    const std::string log = take_log();
    EXPECT_TRUE(host_.boxes.empty()) << "the chip's row reads cleanly: " << box_texts();
    EXPECT_TRUE(has_call(log, c.selection)) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetBusWidth").size(), 1u) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetIOMax").size(), c.io_ram_speed ? 1u : 0u) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetInRam").size(), c.io_ram_speed ? 1u : 0u) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetICESpeed").empty(), !c.io_ram_speed) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetExtBusType").size(), c.ext_bus ? 1u : 0u) << log;
    EXPECT_EQ(calls_of(log, "Wvdi16CPUSetNativeCheck").size(), c.native_check ? 1u : 0u) << log;
    ASSERT_EQ(DebGetCore()->EndSession(), 0);
    host_.boxes.clear();
  }
}

}  // namespace
