// A kernel system call made by the stopped program: its parameters in
// the registers, its run to the return point through the service
// routines of a small fixture, its result value and text, and its
// refusals.
#include <gtest/gtest.h>

#include <string>

#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/syscall_issue.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/tests/program_image.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006, kRegAl = 0x2000, kRegAh = 0x2100, kRegAdb = 0x000C, kRegI = 0x2705;
inline constexpr int16_t kStaTsk = -23, kTerTsk = -25, kChgPri = -27, kCanWup = -40, kPgetBlk = -104;

uint32_t reg(uint32_t id) {
  uint32_t v = 0;
  EXPECT_EQ(reg_read(id, &v), 0);
  return v;
}

class SystemCall : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.open("Wv513f3", error)) << error;
    ASSERT_TRUE(fixture::load_program(std::string(M513_PROGRAMS) + "/kernel_calls.abs", image_, error)) << error;
    fixture::install_symbols(&image_);
    rtos_symbols_reset(1);
    ASSERT_EQ(reg_write(kRegIp, *image_.entry), 0);
    ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x0700), 0);
    ASSERT_EQ(reg_write(kRegI, 1), 0);
  }
  void TearDown() override { session_.close(); }

  // Issues the call and runs it to its return: the result text.
  std::string call(int16_t code, int32_t param) {
    const syscall_record r{code, {param, 0, 0}};
    if (call_func_syscall(&r) != 0) return "<refused>";
    const std::string stop = fixture::run_to_stop(kRunGo);
    const char* text = call_func_result_text();
    return text ? text : "<no result: " + stop + ">";
  }
  fixture::Session session_;
  fixture::ProgramImage image_;
};

TEST_F(SystemCall, ParametersGoToTheirRegisters) {
  const rtos_syscall_request chg{kChgPri, {3, 0x012345, 0}};
  ASSERT_EQ(rtos_syscall_set_params(&chg), 0);
  EXPECT_EQ(reg(kRegAl), 3u);
  EXPECT_EQ(reg(kRegAh), 0x2345u);
  EXPECT_EQ(reg(kRegAdb), 0x01u);
  EXPECT_EQ(reg(kRegI), 0u);
  EXPECT_EQ(reg(reg_id_of_name("S")), 1u);
}

TEST_F(SystemCall, ARunToTheReturnGivesTheResult) {
  EXPECT_EQ(call(kStaTsk, 1), "E_OK");
  i64_value v{};
  ASSERT_EQ(call_func_syscall_result(&v), 0);
  EXPECT_EQ(v.low & 0xFF00FFFFu, 0x01000000u);
  // The registers are the program's again.
  EXPECT_EQ(reg(kRegIp), *image_.entry);
  EXPECT_EQ(reg(kRegI), 1u);
  EXPECT_EQ(call_func_active(), 0);
  EXPECT_EQ(call(kTerTsk, 1), "E_PAR");
}

TEST_F(SystemCall, RefusalsLeaveTheProgramAsItWas) {
  ASSERT_EQ(reg_write(kRegI, 0), 0);
  const syscall_record sta{kStaTsk, {1, 0, 0}};
  EXPECT_EQ(call_func_syscall(&sta), -1);
  EXPECT_EQ(err_number_at(0), 1283u);
  err_clear();
  const syscall_record unknown{-28, {0, 0, 0}};  // ROT_RDQ: the fixture has no routine
  ASSERT_EQ(reg_write(kRegI, 1), 0);
  EXPECT_EQ(call_func_syscall(&unknown), -1);
  EXPECT_EQ(err_number_at(0), 1283u);
  err_clear();
  ASSERT_EQ(call_func_syscall(&sta), 0);
  // The call turned interrupts off; with them on again a second call is
  // still refused while the first one holds the registers.
  ASSERT_EQ(reg_write(kRegI, 1), 0);
  EXPECT_EQ(call_func_syscall(&sta), -1);
  EXPECT_EQ(err_number_at(0), 276u);
  err_clear();
  ASSERT_EQ(call_func_restore(), 0);
  EXPECT_EQ(reg(kRegIp), *image_.entry);
}

TEST(SystemCallTexts, ByCallAndResult) {
  char t[64];
  rtos_syscall_result_text(kStaTsk, 0x00001234, t, sizeof t);
  EXPECT_STREQ(t, "unknown error");
  rtos_syscall_result_text(kStaTsk, 0x0000FFDF, t, sizeof t);
  EXPECT_STREQ(t, "E_PAR");
  rtos_syscall_result_text(kPgetBlk, 0x01124000, t, sizeof t);
  EXPECT_STREQ(t, "blk = H'124000");
  rtos_syscall_result_text(kCanWup, 0x01000005, t, sizeof t);
  EXPECT_STREQ(t, "wupcnt = 5");
}

TEST(SystemCallOnFake, AFailingWriteRestoresTheRegisters) {
  fake::reset_engine();
  fake::bind();
  fixture::ProgramImage image;
  image.symbols["chg_pri"] = 0xFF8100;
  fixture::install_symbols(&image);
  rtos_symbols_reset(1);
  fake::target().regs[5] = 0x40;        // PS: interrupts on
  fake::target().regs[0] = 0x11112222;  // A
  fake::target().regs[12] = 0x33;       // ADB, by its target number
  fake::target().reg_write_fail = 12;
  const rtos_syscall_request chg{kChgPri, {3, 0x012345, 0}};
  EXPECT_EQ(rtos_syscall_issue(&chg), -1);
  EXPECT_EQ(call_func_active(), 0);
  EXPECT_EQ(fake::target().regs[0], 0x11112222u);
  EXPECT_EQ(fake::target().regs[12], 0x33u);
  fixture::remove_symbols();
  fake::reset_engine();
}

}  // namespace
