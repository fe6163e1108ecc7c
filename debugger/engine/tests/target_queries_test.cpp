/*
 * Checks the questions the engine answers about its target: which menu commands are allowed,
 * whether a module's CPU name fits the chip, how a register converts to and from a typed value,
 * and whether the load option applies. The fixture binds a fake target, and on() changes its kind
 * and binds it again. A test without any target resets the engine and skips the bind.
 */
#include "debugger/engine/target/target_queries.h"

#include <gtest/gtest.h>

#include "debugger/engine/errors.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class TargetQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  static void on(int32_t debug_type) {
    fake::target().debug_type = debug_type;
    fake::bind();
  }
};

TEST_F(TargetQueries, MenuCommandsByTargetKindAndRunState) {
  struct Case {
    int id;
    int32_t debug_type;
    int running, ready, allowed;
  } cases[] = {
      {35206, 0, 0, 0, 1}, {35206, 1, 1, 0, 0}, {35206, 2, 0, 0, 1},  // 0x77: every kind while stopped
      {35434, 0, 0, 0, 1}, {35434, 1, 0, 0, 0}, {35434, 0, 1, 0, 0},  // 0x22: an emulator while stopped
      {35215, -1, 0, 0, 1}, {35215, 2, 1, 0, 1},                       // 0x207: also without a target
      {35491, 1, 0, 1, 1}, {35491, 1, 0, 0, 0}, {35491, 1, 1, 1, 0},  // 0x177: needs the kernel
      {35202, 0, 1, 0, 1}, {35202, 2, 1, 0, 0}, {35200, 0, 1, 0, 0},
      {35413, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Type -1 stands for no target. The following case binds one again through on().
    if (c.debug_type < 0) fake::reset_engine();
    else on(c.debug_type);
    EXPECT_EQ(menu_cmd_allowed(menu_cmd_index(c.id), c.running, c.ready), c.allowed)
        << c.id << " on " << c.debug_type << (c.running ? " running" : "");
  }
  // Indexes start at 0 for id 35200. An id outside the table gives -1, which menu_cmd_allowed()
  // answers with 0.
  EXPECT_EQ(menu_cmd_index(35199), -1);
  EXPECT_EQ(menu_cmd_index(35802), -1);
  EXPECT_EQ(menu_cmd_index(35200), 0);
  EXPECT_EQ(menu_cmd_allowed(-1, 0, 0), 0);
}

TEST_F(TargetQueries, ModuleCpuNamesAgainstTheChip) {
  struct Case {
    const char* name;
    int32_t chip;
    // The name with the ABI2 suffix gives 0x10 on chip 0x46 and 0x11 on 0x40, so the low digit
    // carries the chip comparison. A result of 2 marks a name that is not recognised, which
    // includes a lower-case spelling.
    int check;
  } cases[] = {
      {"V3QN-16LX_ABI2", 0x46, 0x10}, {"V3QN-16LX_ABI2", 0x40, 0x11}, {"V3QN-16", 0x46, 2},
      {"V3QN-16L", 0x44, 0},          {"v3qn-16l", 0x44, 2},          {"V3QN-16FX", 0x50, 0},
  };
  for (const Case& c : cases) {
    fake::target().chip = c.chip;
    EXPECT_EQ(cpu_name_check(c.name), c.check) << c.name;
  }
}

TEST_F(TargetQueries, RegistersAsTypedValues) {
  fake::target().regs[0] = 0x80;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 1;
  v.is_signed = 1;
  ASSERT_EQ(reg_read_value(0, &v), 0);
  // A signed byte is extended through the low word only: 0x80 becomes 0xFFFFFF80 and the high word
  // stays 0.
  EXPECT_EQ(v.value.low, 0xFFFFFF80u);
  EXPECT_EQ(v.value.high, 0);
  v.is_signed = 0;
  ASSERT_EQ(reg_read_value(0, &v), 0);
  EXPECT_EQ(v.value.low, 0x80u);
  v.kind = kValueBit;
  EXPECT_EQ(reg_read_value(0, &v), -1);
  EXPECT_EQ(reg_write_value(0, &v), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  // The refused read and the refused write each recorded an error, so there are two entries.
  EXPECT_EQ(err_number_at(1), 6u);
  // A floating value of 8 bytes spans two consecutive registers.
  typed_value d{};
  d.kind = kValueFloat;
  d.size = 8;
  for (int i = 0; i < 8; ++i) d.bytes[i] = static_cast<uint8_t>(i + 1);
  fake::target().log.clear();
  ASSERT_EQ(reg_write_value(0x27, &d), 0);
  // Bytes 1 to 4 go to register 0x27, which is 39, and bytes 5 to 8 to register 40, lowest byte
  // first.
  EXPECT_EQ(fake::calls("RegWrite"), "RegWrite(39,4030201); RegWrite(40,8070605)");
}

TEST_F(TargetQueries, TheLoadOptionIsAnEmulatorsOnly) {
  load_option_set(1);
  // The default fake target is not an emulator, so setting the option has no effect there.
  EXPECT_EQ(load_option_get(), 0);
  on(0);
  load_option_set(1);
  EXPECT_EQ(load_option_get(), 1);
}

}  // namespace
