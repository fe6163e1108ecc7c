// The call stack of a compiled C program stopped on the simulator: the
// frames found through the frame pointers with their arguments, UP and
// DOWN over them, and the frame of a function at its entry.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/program_image.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006, kRegSp = 0x6003;
inline constexpr uint32_t kLinkLength = 2;  // LINK #0, the compiler's frame set-up

struct Model {
  const char* program;
  uint32_t return_bytes;  // of a call in this model
};
void PrintTo(const Model& m, std::ostream* os) { *os << m.program; }

class CallStack : public ::testing::TestWithParam<Model> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.open("Wv513f3", error)) << error;
    const std::string path = std::string(M513_PROGRAMS) + "/" + GetParam().program;
    ASSERT_TRUE(fixture::load_program(path, image_, error)) << error;
    ASSERT_EQ(load_abs(path.c_str(), 0), 0) << err_number_at(0);
    err_clear();  // the notice that the module was built for another chip
    ASSERT_TRUE(image_.entry);
    ASSERT_EQ(reg_write(kRegIp, *image_.entry), 0);
  }
  void TearDown() override { session_.close(); }

  // Runs from the entry to a break at the address.
  void run_to(uint32_t address) {
    const deb_addr at{address, 0, 0};
    ASSERT_EQ(brk_set_at(&at), 0);
    const std::string report = fixture::run_to_stop(kRunGo);
    ASSERT_NE(report.find("by breakpoint"), std::string::npos) << report;
    uint32_t ip = 0;
    ASSERT_EQ(reg_read(kRegIp, &ip), 0);
    ASSERT_EQ(ip & 0xFFFFFF, address);
  }

  static std::string text(const call_frame& f, int len = 256) {
    char buffer[256];
    EXPECT_EQ(stack_frame_text(&f, buffer, len, 1), 0);
    return buffer;
  }

  uint32_t symbol(const char* name) { return image_.symbols.at(name); }

  fixture::Session session_;
  fixture::ProgramImage image_;
};

TEST_P(CallStack, FramesReadOutwardWithTheirArguments) {
  run_to(symbol("_g") + kLinkLength);
  call_frame g{}, f{}, m{}, past{};
  ASSERT_EQ(stack_first(&g), 0);
  EXPECT_EQ(text(g), "g(0002,1234)");
  ASSERT_EQ(stack_next(&g, &f), 0) << err_number_at(0);
  EXPECT_EQ(text(f), "f(0003)");
  ASSERT_EQ(stack_next(&f, &m), 0) << err_number_at(0);
  EXPECT_EQ(text(m), "main()");
  EXPECT_EQ(m.flags & kFrameMain, kFrameMain);
  EXPECT_EQ(stack_next(&m, &past), 4);
  // Each frame's base is the one its callee saved; each code position
  // lies inside the caller.
  EXPECT_LT(g.frame_base.address, f.frame_base.address);
  EXPECT_LT(f.frame_base.address, m.frame_base.address);
  EXPECT_GT(f.code.address, symbol("_f"));
  EXPECT_LT(f.code.address, symbol("_g") > symbol("_f") ? symbol("_g") : symbol("_main"));

  // A text cut to its room stays terminated.
  char cut[5];
  stack_frame_text(&g, cut, sizeof cut, 1);
  EXPECT_STREQ(cut, "g(00");
  // Without arguments.
  char bare[32];
  ASSERT_EQ(stack_frame_text(&f, bare, sizeof bare, 0), 0);
  EXPECT_STREQ(bare, "f()");

  // A variable's frame: the nearest frame running the function.
  deb_addr base{};
  ASSERT_EQ(stack_find_module_frame(nullptr, "f", &base), 0);
  EXPECT_EQ(base.address, f.frame_base.address);
}

TEST_P(CallStack, UpAndDownStopAtTheEnds) {
  run_to(symbol("_g") + kLinkLength);
  deb_addr pc{};
  EXPECT_EQ(stack_current_pc(&pc), 0);
  EXPECT_EQ(stack_down(), -1);
  EXPECT_EQ(err_number_at(0), 278u);
  err_clear();
  // The first UP selects the caller of the innermost frame.
  ASSERT_EQ(stack_up(), 0);
  ASSERT_EQ(stack_current_pc(&pc), 1);
  EXPECT_GT(pc.address, symbol("_f"));
  ASSERT_EQ(stack_up(), 0);
  EXPECT_EQ(stack_up(), -1);
  EXPECT_EQ(err_number_at(0), 277u);
  err_clear();
  ASSERT_EQ(stack_down(), 0);
  ASSERT_EQ(stack_down(), 0);
  ASSERT_EQ(stack_current_pc(&pc), 1);
  EXPECT_EQ(pc.address, symbol("_g") + kLinkLength);
  EXPECT_EQ(stack_down(), -1);
  EXPECT_EQ(err_number_at(0), 278u);
  err_clear();
  // A register write forgets the frames.
  ASSERT_EQ(stack_up(), 0);
  uint32_t sp = 0;
  ASSERT_EQ(reg_read(kRegSp, &sp), 0);
  ASSERT_EQ(reg_write(kRegSp, sp), 0);
  EXPECT_EQ(stack_current_pc(&pc), 0);
}

TEST_P(CallStack, AtTheEntryTheReturnAddressComesFromTheStackPointer) {
  run_to(symbol("_g"));
  call_frame g{}, f{};
  ASSERT_EQ(stack_first(&g), 0);
  EXPECT_EQ(g.flags & kFrameAtEntry, kFrameAtEntry);
  EXPECT_EQ(text(g), "g(\?\?\?)");
  uint32_t sp = 0;
  ASSERT_EQ(reg_read(kRegSp, &sp), 0);
  ASSERT_EQ(stack_next(&g, &f), 0) << err_number_at(0);
  // The call's return address is the word (or long) at SP.
  const deb_addr at{sp & 0xFFFFFF, 0, 0};
  uint8_t bytes[4] = {};
  ASSERT_EQ(mem_read(&at, 1, static_cast<uint16_t>(GetParam().return_bytes), bytes), GetParam().return_bytes);
  uint32_t expected = bytes[0] | (bytes[1] << 8);
  expected = GetParam().return_bytes == 4 ? expected | (bytes[2] << 16) : (0xFF0000 | expected);
  EXPECT_EQ(f.code.address, expected);
  EXPECT_EQ(text(f), "f(0003)");
  deb_addr caller{};
  int found = 0;
  ASSERT_EQ(stack_caller_pc(&caller, &found), 0);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(caller.address, expected);
  // g has no frame of its own yet.
  deb_addr base{};
  EXPECT_EQ(stack_find_module_frame(nullptr, "g", &base), -1);
  EXPECT_EQ(err_number_at(0), 31u);
  err_clear();
}

INSTANTIATE_TEST_SUITE_P(Models, CallStack,
                         ::testing::Values(Model{"calls_small.abs", 2}, Model{"calls_large.abs", 4}),
                         [](const auto& info) { return std::string(info.param.return_bytes == 2 ? "Small" : "Large"); });

}  // namespace
