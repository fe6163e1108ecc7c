/*
 * Checks the settings, switching and log text of the RAM checker against a fake emulator. Settings
 * live in a global state that each test starts and ends with cleared. Switching on passes several
 * conditions, each with its own error number, and then tells the execution control through a flag
 * in its state. The log functions are tested alone, on sample arrays built by hand.
 */
#include <gtest/gtest.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class RamChecker : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    ramchk_state() = RamCheckerState{};
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = 328;
    fake::bind();
  }
  void TearDown() override {
    ramchk_state() = RamCheckerState{};
    fake::reset_engine();
  }
};

TEST_F(RamChecker, AreasIntervalsAndBits) {
  const deb_addr top{0xFFFFFF, 0, 0};
  // At the last address, 0xFFFFFF, size selector 1 is refused and 0 is accepted. Selector 2 is
  // refused as well.
  EXPECT_EQ(ramchk_set_area(0, &top, 1), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  EXPECT_EQ(ramchk_set_area(0, &top, 0), 0);
  EXPECT_EQ(ramchk_set_area(0, &top, 2), -1);
  err_clear();
  // Cleared so that the next check shows a refused interval leaving the settings unmarked.
  ramchk_state().changed = 0;
  EXPECT_EQ(ramchk_set_interval(2), -1);
  EXPECT_EQ(ramchk_state().changed, 0);
  EXPECT_EQ(ramchk_set_interval_value(500), 0);
  EXPECT_EQ(ramchk_get_interval_value(), 500);
  // A single character is too short for the two that are kept, and the pair falls back to 01. Two
  // characters are stored as given.
  ramchk_set_bits("X");
  EXPECT_EQ(std::string(ramchk_state().bits, 2), "01");
  ramchk_set_bits("ab");
  EXPECT_EQ(std::string(ramchk_state().bits, 2), "ab");
  EXPECT_EQ(ramchk_set_overwrite(2), -1);
  EXPECT_EQ(ramchk_state().overwrite, 0);
}

TEST_F(RamChecker, SwitchingOnNeedsTheModeAndUsb) {
  fake::target().event_mode = 2;
  // Both conditions fail here, the event mode and the connection, and the mode is the one
  // reported.
  EXPECT_EQ(ramchk_enable(1), -1);
  EXPECT_EQ(err_number_at(0), 1050u);
  EXPECT_EQ(ramchk_is_enabled(), 0);
  err_clear();
  // The console host's connection is no USB device.
  fake::target().event_mode = 0;
  EXPECT_EQ(ramchk_enable(1), -1);
  EXPECT_EQ(err_number_at(0), 300u);
  err_clear();
  // An emulator with the capability bit has no RAM checker.
  fake::target().fpga = 1;
  // Without the feature even switching off is an error, yet the initialisation below succeeds
  // quietly, so a session can start on such an emulator.
  EXPECT_EQ(ramchk_enable(0), -1);
  EXPECT_EQ(err_number_at(0), 288u);
  EXPECT_EQ(ramchk_max_channel(), 0);
  err_clear();
  EXPECT_EQ(ramchk_init(), 0);
  EXPECT_EQ(err_count(), 0);
}

// Stands in for the host's connection query; 2 is the answer the engine accepts as USB.
int32_t usb() { return 2; }

TEST_F(RamChecker, TheExecutionControlIsToldWhetherItRuns) {
  HostServices host{};
  host.communication_kind = usb;
  install_host_services(&host);
  EXPECT_EQ(ramchk_enable(1), 0);
  EXPECT_EQ(exec_state().ram_checker_on, 1);
  EXPECT_EQ(ramchk_enable(0), 0);
  EXPECT_EQ(exec_state().ram_checker_on, 0);
  // Left on deliberately, so that the initialisation has something to switch off.
  EXPECT_EQ(ramchk_enable(1), 0);
  // A new session's settings start with it off.
  EXPECT_EQ(ramchk_init(), 0);
  EXPECT_EQ(exec_state().ram_checker_on, 0);
  // The host record is local to this test, so it is withdrawn before it goes out of scope. The
  // checks above are EXPECTs, so a failure does not skip this line.
  install_host_services(nullptr);
}

TEST_F(RamChecker, LogLines) {
  uint16_t values[80] = {};
  // The 80 values are five samples of 16 channels each. Channel 3 of sample g is at 3 + 16g, so
  // the line should show 1 to 5.
  for (int g = 0; g < 5; ++g) values[3 + 16 * g] = static_cast<uint16_t>(g + 1);
  // Bit 3 of the first word is channel 3's flag and prints as 01; the second word prints as 12.
  const uint16_t header[2] = {1u << 3, 0x12};
  char b[64];
  ramchk_log_line(7, header, values, 0x345, 3, b, sizeof b);
  EXPECT_STREQ(b, "01,12,0345,07,0001,0002,0003,0004,0005");
  ramchk_log_line_short(7, values, 3, b, sizeof b);
  EXPECT_STREQ(b, "07,0001,0002,0003,0004,0005");
  uint8_t out[2];
  const uint8_t in[2] = {0x12, 0x34};
  // The last argument selects byte swapping: 12 34 comes out with 34 first, and with 0 the order
  // is kept.
  ramchk_copy16(out, in, 1);
  EXPECT_EQ(out[0], 0x34);
  ramchk_copy16(out, in, 0);
  EXPECT_EQ(out[0], 0x12);
}

}  // namespace
