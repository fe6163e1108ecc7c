// The frame of a target function call over the fake target: where the
// arguments go by the calling convention, the return linkage, the
// interrupt frame on the system stack, the return area, the restore, and
// the call instructions that straddle the end of a bank.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/debug_fixture.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/values/typed_values.h"

namespace {

// Target register numbers of the fake.
inline constexpr int kA = 0, kUsp = 3, kSsp = 4, kPs = 5, kPc = 6, kPcb = 8, kUsb = 10, kSsb = 11, kRl0 = 0x27;

class CallFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::target().chip = 0x40;
    fake::bind();
    // A program only for the calling convention its CPU name gives.
    dbgfix::Abs1 a;
    a.start().header(1, -1, 0, 0, "V3QN-16L_ABI2").module("m", 1, {"m.c"}).section(0xFF0000, 0x40);
    a.debug_start().module_start(0).basic_sizes().end();
    path_ = dbgfix::write_file(a.bytes(), "call_frame.abs");
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    ASSERT_EQ(dbg_load_abs(f, path_.c_str(), kLoadDebugOnly), 0) << err_number_at(0);
    std::fclose(f);
    // Stopped at FF0010 on the user stack at 0800; the system stack at 0900.
    auto& r = fake::target().regs;
    r[kPc] = 0x0010;
    r[kPcb] = 0xFF;
    r[kUsp] = 0x0800;
    r[kUsb] = 0;
    r[kSsp] = 0x0900;
    r[kSsb] = 0;
    r[kPs] = 0x0040;
    r[kA] = 0x11112222;
    r[kRl0] = 0x33334444;
    reg_refresh();
    err_clear();
  }
  void TearDown() override {
    call_func_restore();
    fake::reset_engine();
    std::remove(path_.c_str());
  }
  static std::string bytes(uint32_t from, uint32_t to) {
    std::string s;
    char b[4];
    for (uint32_t a = from; a < to; ++a) {
      std::snprintf(b, sizeof b, "%02X", fake::target().memory[a]);
      s += b;
    }
    return s;
  }
  std::string path_;
};

typed_value integer(uint64_t v, uint32_t size, bool is_signed) { return int_value(v, size, is_signed); }

TEST_F(CallFrame, ArgumentsGoByTheCallingConvention) {
  struct Case {
    int abi;
    int param_form;
    uint32_t rl0;      // RW1 and RW0
    uint32_t frame;    // the stack pointer after the arguments
    const char* stack; // the bytes from there up to 0800
  } cases[] = {
      // The first two small integers in RW0 and RW1, the long on the stack.
      {1, 0, 0x0005FFFF, 0x07FC, "07000000"},
      // Every argument on the stack, the first at the lowest address.
      {1, 1, 0x33334444, 0x07F8, "FFFF050007000000"},
      {0, 0, 0x33334444, 0x07F8, "FFFF050007000000"},
  };
  const typed_value args[] = {integer(0xFF, 1, true), integer(5, 2, true), integer(7, 4, true)};
  for (const Case& c : cases) {
    dbg_model()->cpu_abi_flag = static_cast<uint8_t>(c.abi);
    std::fill(fake::target().memory.begin() + 0x0700, fake::target().memory.begin() + 0x0A00, 0);
    ASSERT_EQ(call_func_begin(), 0) << err_number_at(0);
    call_desc d{};
    d.param_form = c.param_form;
    d.return_address_size = 2;
    ASSERT_EQ(call_func_prepare(3, args, &d), 0) << err_number_at(0);
    EXPECT_EQ(fake::target().regs[kRl0], c.rl0) << c.abi << c.param_form;
    EXPECT_EQ(bytes(c.frame, 0x0800), c.stack) << c.abi << c.param_form;
    // The return address below the frame, the stack pointer on it.
    EXPECT_EQ(bytes(c.frame - 2, c.frame), "1000") << c.abi << c.param_form;
    EXPECT_EQ(fake::target().regs[kUsp], c.frame - 2) << c.abi << c.param_form;
    EXPECT_EQ(call_frame_state().frame_top, c.frame);
    ASSERT_EQ(call_func_restore(), 0);
    EXPECT_EQ(fake::target().regs[kUsp], 0x0800u);
    EXPECT_EQ(fake::target().regs[kRl0], 0x33334444u);
  }
}

TEST_F(CallFrame, AnInterruptFrameOnTheSystemStack) {
  ASSERT_EQ(call_func_begin(), 0);
  call_desc d{};
  d.system_stack = 1;
  ASSERT_EQ(call_func_prepare(0, nullptr, &d), 0) << err_number_at(0);
  // Twelve bytes: AH, AL, DPR, ADB, DTB, PCB, PC and PS, the first pushed
  // at the top.
  EXPECT_EQ(call_frame_state().frame_top, 0x08F4u);
  EXPECT_EQ(bytes(0x08F4, 0x0900), "4000" "1000" "FF" "00" "00" "00" "2222" "1111");
  const uint32_t ps = fake::target().regs[kPs];
  EXPECT_EQ(ps & 0x20, 0x20u);  // on the system stack
  EXPECT_EQ(ps & 0x40, 0u);     // interrupts off
  EXPECT_EQ(fake::target().regs[kSsp], 0x08F4u);
  ASSERT_EQ(call_func_restore(), 0);
  EXPECT_EQ(fake::target().regs[kPs], 0x0040u);
  EXPECT_EQ(fake::target().regs[kSsp], 0x0900u);
}

TEST_F(CallFrame, AStructureResultIsItsReturnArea) {
  ASSERT_EQ(call_func_begin(), 0);
  // A second call while one is active is refused.
  EXPECT_EQ(call_func_begin(), -1);
  EXPECT_EQ(err_number_at(0), 276u);
  err_clear();
  call_desc d{};
  d.returns_struct = 1;
  d.result_size = 6;
  d.return_address_size = 4;
  ASSERT_EQ(call_func_prepare(0, nullptr, &d), 0) << err_number_at(0);
  EXPECT_EQ(fake::target().regs[kA], 0x07FAu);
  EXPECT_EQ(bytes(0x07F6, 0x07FA), "1000FF00");
  int32_t form = -1;
  typed_value v{};
  ASSERT_EQ(call_func_result(&form, &v), 0);
  EXPECT_EQ(form, 1);
  EXPECT_EQ(v.value.low, 0x07FAu);
}

// A call instruction whose second byte lies past the end of its bank is
// read on from the start of the same bank.
TEST_F(CallFrame, AnInstructionAtTheEndOfABankGoesOnAtItsStart) {
  auto& m = fake::target().memory;
  m[0x01FFFF] = 0x71;  // with 0x20-0x3F after it: a call
  m[0x010000] = 0x20;
  m[0x020000] = 0x00;
  const deb_addr at{0x01FFFF, 0, 0};
  int32_t is_call = 0, length = 0;
  ASSERT_EQ(insn_is_call(&at, &is_call, &length), 0);
  EXPECT_EQ(is_call, 1);
  m[0x010000] = 0x00;
  ASSERT_EQ(insn_is_call(&at, &is_call, &length), 0);
  EXPECT_EQ(is_call, 0);
}

}  // namespace
