// The engine services on the simulator modules of the build, with
// programs the landed assembler and linker make: the decoder, the register
// file, the stop report of real runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/registers/register_file.h"
#include "debugger/engine/tests/program_image.h"
#include "tests/scratch.h"

namespace {

// Joined id of the program bank and counter, so one write sets the full 24-bit address.
inline constexpr uint32_t kRegIp = 0x4006;

// Each test runs once for every simulator module named in the instantiation at the end, and the
// parameter is the name the session opens.
class OnTarget : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(session_.open(GetParam(), error)) << error;
  }
  void TearDown() override { session_.close(); }

  void load(const char* program) {
    std::string error;
    ASSERT_TRUE(fixture::load_program(std::string(M513_PROGRAMS) + "/" + program, image_, error)) << error;
    // The symbols are handed over by address; image_ is a member, so it stays in place while the
    // test runs.
    fixture::install_symbols(&image_);
    ASSERT_TRUE(image_.entry);
    ASSERT_EQ(reg_write(kRegIp, *image_.entry), 0);
  }
  fixture::Session session_;
  fixture::ProgramImage image_;
};

TEST_P(OnTarget, TheDecoderTakesOnlyTheBytesItIsGiven) {
  const uint8_t movw[] = {0x4A, 0x0E, 0x10};  // MOVW A,#0x100E
  EXPECT_EQ(dasm_insn_length(movw, 1), -1);
  EXPECT_EQ(dasm_insn_length(movw, 3), 3);
  const deb_addr at{0xFF8000, 0, 0};
  char text[64] = "x";
  int32_t length = 0;
  // One byte of a three-byte instruction fails with an empty text, yet the length is set to at
  // least 2, which tells the caller that more bytes are needed.
  EXPECT_NE(dasm_decode(&at, movw, 1, text, sizeof text, &length), 0);
  EXPECT_STREQ(text, "");
  EXPECT_GE(length, 2);
  length = 0;
  ASSERT_EQ(dasm_decode(&at, movw, 3, text, sizeof text, &length), 0);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(std::string(text).substr(0, 4), "MOVW") << text;
  // The operand bytes 0E 10 are stored low byte first and read as 100E.
  EXPECT_NE(std::string(text).find("100E"), std::string::npos) << text;
  // A text cut to its room.
  ASSERT_EQ(dasm_decode(&at, movw, 3, text, 5, &length), 0);
  // Room for 5 leaves four characters and the terminator, and the cut is no error.
  EXPECT_STREQ(text, "MOVW");

  EXPECT_EQ(dasm_get_radix(), 10);
  // A radix that is refused leaves the current one in force.
  EXPECT_EQ(dasm_set_radix(12), -1);
  EXPECT_EQ(dasm_get_radix(), 10);
  EXPECT_EQ(dasm_set_radix(16), 0);
  EXPECT_EQ(dasm_get_radix(), 16);
  EXPECT_EQ(dasm_tables_fix(), 0);
}

TEST_P(OnTarget, ARegisterFileRestoresTheSet) {
  const char* names[] = {"A", "USP", "SSP", "DTB", "ADB", "RW0", "RW3", "RW7"};
  const uint32_t values[] = {0x12345678, 0x0700, 0x0800, 0x12, 0x34, 0xBEEF, 0x1234, 0xCAFE};
  for (size_t i = 0; i < std::size(names); ++i) ASSERT_EQ(reg_write(reg_number_by_name(names[i]), values[i]), 0);
  const std::filesystem::path dir = m513_test::unique_dir("regfile_");
  std::filesystem::create_directories(dir);
  // The module name is part of the file name, and the save adds the .rgt extension itself.
  const std::string name = (dir / (std::string(GetParam()) + "_set")).string();
  ASSERT_EQ(reg_file_save_named(name.c_str()), 0);
  std::ifstream in(name + ".rgt", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Two header lines of 3 bytes, then 19 values of eight digits with CR and LF: 6 + 190 = 196
  // bytes.
  ASSERT_EQ(bytes.size(), 6u + 19 * 10);
  EXPECT_EQ(bytes.substr(0, 16), "1\r\n0\r\n12345678\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "0000cafe\r\n");
  // The directory holds the saved file alone, so the save leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);

  // Zeroing first proves that the values compared below come from the file and not from the
  // earlier writes.
  for (const char* n : names) ASSERT_EQ(reg_write(reg_number_by_name(n), 0), 0);
  ASSERT_EQ(reg_file_load_named(name.c_str()), 0);
  for (size_t i = 0; i < std::size(names); ++i) {
    uint32_t v = 0;
    // Drops the cache, so the value is fetched from the target instead of being echoed from the
    // load.
    reg_forget();
    ASSERT_EQ(reg_read(reg_number_by_name(names[i]), &v), 0);
    EXPECT_EQ(v, values[i]) << names[i];
  }
  EXPECT_EQ(reg_file_load_named((dir / "missing").string().c_str()), -1);
  // A file that cannot be found is reported as error 515.
  EXPECT_EQ(err_number_at(0), 515u);
  err_clear();
  std::filesystem::remove_all(dir);
}

TEST_P(OnTarget, TheReportOfARunNamesTheStopsPosition) {
  load("report.abs");
  const deb_addr loop{image_.symbols.at("loop"), 0, 0};
  // The expected texts below spell this address out, so a change in the program's layout fails
  // here first.
  ASSERT_EQ(loop.address, 0xFF8003u);
  ASSERT_EQ(brk_set_at(&loop), 0);
  EXPECT_EQ(fixture::run_to_stop(kRunGo), "Break at loop(H'FF8003) by breakpoint");
  // A step onto the enabled break is a breakpoint as well.
  ASSERT_EQ(reg_write(kRegIp, *image_.entry), 0);
  // The entry lies one instruction before loop, so a single step from it lands on the break.
  EXPECT_EQ(fixture::run_to_stop(kRunStep, 1), "Break at loop(H'FF8003) by breakpoint");
  // A step elsewhere is the step command's.
  EXPECT_EQ(fixture::run_to_stop(kRunStep, 1), "Break at FF8006 by step command");
}

INSTANTIATE_TEST_SUITE_P(Simulators, OnTarget, ::testing::Values("Wv513f3", "Wd513s1"));

}  // namespace
