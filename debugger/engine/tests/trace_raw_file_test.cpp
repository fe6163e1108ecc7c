/*
 * Saves trace frames to a real file in a temporary folder and checks the bytes written and what
 * remains after a failure. The fixture sets the data origin to 10, so frame n is target index n +
 * 9, and in this setup each frame takes four bytes that show its index. A successful save is a
 * fixed header followed by the frames; a failed one must leave the folder as it was, which the
 * tests check by reading the file back and counting the entries.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/trace/trace_raw_file.h"

namespace {

// A file that does not exist reads as an empty string, which the failure test relies on.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TraceRawFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = 336;
    fake::target().trace_status[kTrcValid] = 1;
    fake::target().trace_status[kTrcDataOrigin] = 10;
    fake::target().trace_status[kTrcDataLast] = 5;
    fake::bind();
    target_dll_path_set("/opt/tools/lib/Wi513e6.so");
    char dir[] = "/tmp/trace_raw_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    path_ = dir_ + "/run.STB";
  }
  void TearDown() override {
    // The file goes first, because rmdir removes only an empty folder.
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
    fake::reset_engine();
  }
  // Nothing but the file of the name is left in the folder.
  bool folder_holds_only_the_file() {
    // An empty folder passes too, as the failure cases need. The -A option counts names that begin
    // with a dot, so a hidden temporary file would be noticed.
    return system(("test $(ls -A " + dir_ + " | wc -l) -le 1").c_str()) == 0;
  }
  std::string dir_, path_;
};

TEST_F(TraceRawFile, HeaderAndFramesOfARange) {
  ASSERT_EQ(trc_save_raw(path_.c_str(), -1, 1), 0);
  const std::string f = read_file(path_);
  ASSERT_EQ(f.size(), kRawHeaderSize + 3 * 4);
  EXPECT_EQ(f.substr(0, 50), "EMULATOR TRACE MEMORY IMAGE - RAW FRAME DATA FILE\n");
  EXPECT_EQ(f.substr(50, 78), std::string(78, '\0'));
  // The length is given because the text holds zero bytes: 11 characters up to the line feed, then
  // two zeros.
  EXPECT_EQ(f.substr(128, 13), std::string("Wi513e6.so\n\0\0", 13));
  // The range appears as 32-bit hexadecimal, so the first frame, -1, is FFFFFFFF. The fields take
  // 39 characters and 89 "0" characters, not zero bytes, fill the block to 128.
  EXPECT_EQ(f.substr(256, 128), "01,00,00,00,00000001,FFFFFFFF,00000001," + std::string(89, '0'));
  // Frames -1, 0 and 1 are the target's indexes 8, 9 and 10.
  EXPECT_EQ(f.substr(384), std::string("\x08\0\0\0\x09\0\0\0\x0A\0\0\0", 12));
  EXPECT_TRUE(folder_holds_only_the_file());
}

TEST_F(TraceRawFile, EmptyRangeWritesTheHeader) {
  ASSERT_EQ(trc_save_raw(path_.c_str(), 3, 2), 0);
  EXPECT_EQ(read_file(path_).size(), kRawHeaderSize);
}

TEST_F(TraceRawFile, FailuresLeaveNoFile) {
  // A failing frame read keeps its error and leaves nothing, not even an
  // earlier file of the name half replaced.
  { std::ofstream(path_) << "before"; }
  // Index 10 is frame 1, so frame 0 is read successfully and the save fails in the middle of the
  // range.
  fake::target().ice_fail_index = 10;
  EXPECT_EQ(trc_save_raw(path_.c_str(), 0, 4), -1);
  EXPECT_EQ(err_number_at(0), 1281u);
  EXPECT_EQ(read_file(path_), "before");
  EXPECT_TRUE(folder_holds_only_the_file());
  std::remove(path_.c_str());
  err_clear();
  // The multi-trace mode refuses the first read.
  fake::target().event_mode = kEventModeMulti;
  EXPECT_EQ(trc_save_raw(path_.c_str(), 0, 0), -1);
  EXPECT_EQ(err_number_at(0), 1034u);
  EXPECT_TRUE(folder_holds_only_the_file());
  EXPECT_EQ(read_file(path_), "");
  err_clear();
  // A file that cannot be made names its path.
  const std::string nowhere = dir_ + "/missing/run.STB";
  EXPECT_EQ(trc_save_raw(nowhere.c_str(), 0, 0), -1);
  EXPECT_EQ(err_number_at(0), 515u);
  EXPECT_STREQ(err_entry_at(0)->text, nowhere.c_str());
}

TEST_F(TraceRawFile, FrameReadRules) {
  uint8_t b[kRawFrameMax];
  int32_t size = 0;
  EXPECT_EQ(trc_read_raw(1, 2, b, &size), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  err_clear();
  // Model 336 refuses a negative index without an error.
  EXPECT_EQ(trc_read_raw(-10, 1, b, &size), -1);
  EXPECT_EQ(err_count(), 0);
  fake::target().debug_type = kDebugSimulator;
  fake::bind();
  EXPECT_EQ(trc_read_raw(1, 1, b, &size), -1);
  EXPECT_EQ(err_number_at(0), 1034u);
}

}  // namespace
