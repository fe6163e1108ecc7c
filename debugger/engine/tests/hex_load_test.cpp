// S-format, Intel HEX and binary-image downloads over the fake target:
// what reaches memory, and the download's start and end commands around it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class HexLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    err_clear();
    char name[] = "/tmp/hexload.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
    fake::reset_engine();
  }
  std::string file(const char* name, const std::string& text) {
    path_ = dir_ + "/" + name;
    std::ofstream(path_) << text;
    return path_;
  }
  static int first_error() { return err_count() ? int(err_number_at(0)) : 0; }
  static uint8_t at(uint32_t a) { return fake::target().memory[a]; }
  std::string dir_, path_;
};

TEST_F(HexLoad, WrongChecksumEndsTheDownloadWithTheFailure) {
  const std::string p = file("bad.hex", ":020010001234A8\n:02002000567800\n:00000001FF\n");
  fake::target().log.clear();
  EXPECT_EQ(load_hex(p.c_str()), -1);
  EXPECT_EQ(first_error(), 520);
  EXPECT_EQ(at(0x10), 0x12);  // what came before the bad record stays written
  EXPECT_EQ(at(0x20), 0x00);
  const std::string sent = fake::calls("SendCommand");
  EXPECT_EQ(sent.substr(0, sent.find(';')), "SendCommand(3,4,{3,0})") << sent;
  EXPECT_NE(sent.find("SendCommand(3,5,-1)"), std::string::npos) << sent;
}

// The download's start hands the target the kind of file (3 for S-format
// and Intel HEX, 2 for a binary image) and whether the first address the
// download writes lies in the ROM area of the chip's set-up.
TEST_F(HexLoad, TheDownloadStartNamesTheKindAndWhetherItBeginsInTheRom) {
  struct Case {
    const char* name;
    const char* text;  // a binary image when no record form
    uint32_t start;    // of a binary image
    const char* sent;
  } cases[] = {
      {"rom.mhx", "S00600006C6F77A7\nS30700FF10001234A3\nS70500000000FA\n", 0, "SendCommand(3,4,{3,1})"},
      {"ram.mhx", "S20600123412346D\nS804000000FB\n", 0, "SendCommand(3,4,{3,0})"},
      // The bases before the first data record count.
      {"rom.hex", ":0200000400FFFB\n:020010001234A8\n:00000001FF\n", 0, "SendCommand(3,4,{3,1})"},
      {"ram.hex", ":020010001234A8\n:00000001FF\n", 0, "SendCommand(3,4,{3,0})"},
      {"none.hex", ":00000001FF\n", 0, "SendCommand(3,4,{3,0})"},
      {"rom.bin", "\x01\x02", 0xFF0000, "SendCommand(3,4,{2,1})"},
      {"ram.bin", "\x01\x02", 0x4000, "SendCommand(3,4,{2,0})"},
  };
  McuSetup setup;
  setup.rom_area[0] = 0xFF0000;
  setup.rom_area[3] = 0xFFFFFF;
  ASSERT_EQ(mcu_setup_apply(&setup), 0);
  for (const Case& c : cases) {
    err_clear();
    fake::target().log.clear();
    const std::string p = file(c.name, c.text);
    const std::string name = c.name;
    int r = 0;
    if (name.ends_with(".mhx")) {
      r = load_srec(p.c_str());
    } else if (name.ends_with(".hex")) {
      r = load_hex(p.c_str());
    } else {
      const deb_addr start{c.start, 0, 0};
      r = load_binary(p.c_str(), &start, 0, 2, 1);
    }
    EXPECT_EQ(r, 0) << c.name << " " << first_error();
    EXPECT_EQ(fake::calls("SendCommand"), std::string(c.sent) + "; SendCommand(3,5,0)") << c.name;
    std::remove(p.c_str());
  }
  // Without a set-up no address lies in the ROM area.
  mcu_setup_forget();
  fake::target().log.clear();
  const std::string p = file("again.mhx", cases[0].text);
  EXPECT_EQ(load_srec(p.c_str()), 0);
  EXPECT_EQ(fake::calls("SendCommand"), "SendCommand(3,4,{3,0}); SendCommand(3,5,0)");
}

TEST_F(HexLoad, RecordsOfEveryAddressForm) {
  struct Case {
    const char* name;
    const char* text;
    uint32_t address;
  };
  const Case cases[] = {
      {"seg.hex", ":020000021000EC\n:020010001234A8\n:00000001FF\n", 0x10010},
      {"lin.hex", ":02000004001FDB\n:020010001234A8\n:00000001FF\n", 0x1F0010},
      {"s2.mhx", "S00600006C6F77A7\nS20601234512344A\nS804000000FB\n", 0x012345},
      {"s3.mhx", "S30700FE123412346E\nS70500000000FA\n", 0xFE1234},
  };
  for (const Case& c : cases) {
    err_clear();
    const std::string p = file(c.name, c.text);
    const bool srec = std::string(c.name).find(".mhx") != std::string::npos;
    EXPECT_EQ(srec ? load_srec(p.c_str()) : load_hex(p.c_str()), 0) << c.name << " " << first_error();
    EXPECT_EQ(at(c.address), 0x12) << c.name;
    EXPECT_EQ(at(c.address + 1), 0x34) << c.name;
    std::remove(p.c_str());
  }
}

TEST_F(HexLoad, StartAddressRecordSetsTheProgramCounter) {
  const std::string p = file("entry.hex", ":0400000500FE1234B3\n:00000001FF\n");
  ASSERT_EQ(load_hex(p.c_str()), 0) << first_error();
  EXPECT_TRUE(load_state().has_entry);
  EXPECT_EQ(load_state().entry, 0xFE1234u);
  EXPECT_NE(fake::calls("RegWrite").find("RegWrite"), std::string::npos) << fake::calls();
}

// A binary image in units of a width: a unit cut by the start or the end
// is completed with 0xFF, and a block that would pass the top of the
// address space is refused before it is written.
TEST_F(HexLoad, BinaryImagesGoInWholeUnits) {
  struct Case {
    uint32_t start;
    uint32_t length;
    int width;
    int result;
    uint32_t error;
    uint32_t first;        // the first address to look at
    const char* expected;  // its bytes from there on, in hex
  } cases[] = {
      {0x1001, 5, 2, 0, 0, 0x1000, "FF0102030405" "00"},
      {0x1800, 3, 2, 0, 0, 0x1800, "010203FF" "00"},
      {0x2000, 4, 4, 0, 0, 0x2000, "01020304" "00"},
      {0x3003, 2, 4, 0, 0, 0x3000, "FFFFFF0102FFFFFF" "00"},
      {0xFFFFFE, 4, 2, -1, 267, 0xFFFFFE, "0102"},
  };
  const std::string p = file("image.bin", "\x01\x02\x03\x04\x05\x06\x07\x08");
  for (const Case& c : cases) {
    err_clear();
    const deb_addr start{c.start, 0, 0};
    EXPECT_EQ(load_binary(p.c_str(), &start, 0, c.length, c.width), c.result) << std::hex << c.start;
    EXPECT_EQ(first_error(), int(c.error)) << std::hex << c.start;
    std::string got;
    char hex[3];
    for (size_t i = 0; i < std::strlen(c.expected) / 2; ++i) {
      std::snprintf(hex, sizeof hex, "%02X", at(c.first + uint32_t(i)));
      got += hex;
    }
    EXPECT_EQ(got, c.expected) << std::hex << c.start;
  }
  // The image is read from the offset on; a width the target cannot
  // write is refused.
  const deb_addr at_4000{0x4000, 0, 0};
  EXPECT_EQ(load_binary(p.c_str(), &at_4000, 6, 2, 1), 0);
  EXPECT_EQ(at(0x4000), 0x07);
  EXPECT_EQ(at(0x4001), 0x08);
  err_clear();
  EXPECT_EQ(load_binary(p.c_str(), &at_4000, 0, 2, 3), -1);
  EXPECT_EQ(first_error(), 6);
}

}  // namespace
