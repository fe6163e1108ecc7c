// The -fill and -cs readers: what a text gives, the fault it reports and
// what that fault shows; and the fill pattern's bytes.
#include "toolchain/link/output/fill_patterns.h"

#include <gtest/gtest.h>

#include <string>

#include "toolchain/link/driver/diagnostics.h"

namespace {

using lnk::ByteOrder;
using lnk::CheckSumAlgorithm;
using lnk::Msg;

// A fault's number and the text it shows; 0 when the text reads.
struct Fault {
  uint16_t number;
  std::string shown;
};

template <typename Reading>
Fault fault_of(const Reading& r) {
  if (!r.fault) return {0, ""};
  return {static_cast<uint16_t>(r.fault->number), r.fault->text};
}

TEST(FillRequests, FaultsAndWhatTheyShow) {
  struct Case {
    std::string argument;
    uint16_t number;
    std::string shown;  // "" for the option text
  };
  const Case cases[] = {
      {"0x1000/0x1FFF,0xFF/Q", 0, ""},       // an unknown word is passed over
      {"0x1000/0x1FFF,0x123/8", 9026, ""},   // the value is wider than the width
      {"0x1000/0x1FFF,0x10000/16", 9026, ""},
      {"0x1000/0x1FFF,0x1FFFFFFFF/32", 9026, ""},
      {"0x1000/0x1000000,1", 9026, ""},
      {"0x1000/0x1FFG,1", 938, "G,1"},
      {"0x1000/0x1FFF,1x", 938, "x"},
      {"0x1000,0x1FFF", 937, ""},            // no "/"
      {"0x1000/0x1FFF", 937, ""},            // no ","
      {"/0x1FFF,1", 937, ""},
      {"0x1000/0x1FFF,", 937, ""},
      {"0x1000/0x1FFF,0x", 937, ""},
      {"0x2000/0x1FFF,1", 937, ""},          // the end below the start
      {"0x1000/0x1FFF,1/12", 937, ""},
      {"0x1000/0x1FFF,1/16/32", 937, ""},    // a second width
      {"0x1000/0x1FFF,1/B/L", 937, ""},      // a second order
      {"0x1000/0x1FFF,1//B", 937, ""},       // an empty field
  };
  for (const Case& c : cases) {
    const std::string option = "-fill " + c.argument;
    const Fault f = fault_of(lnk::read_fill_request(c.argument, option));
    EXPECT_EQ(f.number, c.number) << c.argument;
    if (c.number) {
      EXPECT_EQ(f.shown, c.shown.empty() ? option : c.shown) << c.argument;
    }
  }
}

TEST(FillRequests, FieldsAndDefaults) {
  auto r = lnk::read_fill_request("0x00FFF0/0x01000F,0x1234/16/B", "-fill");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->start, 0x00FFF0u);
  EXPECT_EQ(r.request->end, 0x01000Fu);
  EXPECT_EQ(r.request->value, 0x1234u);
  EXPECT_EQ(r.request->width, 16);
  EXPECT_EQ(r.request->order, ByteOrder::kBig);
  EXPECT_EQ(r.request->text, "-fill");
  // Blanks next to a comma and the quotes of the joined command line go;
  // "0X" is hexadecimal too; width 8, little-endian by default.
  r = lnk::read_fill_request("\"0X10/4096 ,\t 255\"", "-fill");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->start, 0x10u);
  EXPECT_EQ(r.request->end, 4096u);
  EXPECT_EQ(r.request->value, 255u);
  EXPECT_EQ(r.request->width, 8);
  EXPECT_EQ(r.request->order, ByteOrder::kLittle);
}

TEST(FillRequests, PatternKeepsToTheWidthAndOrder) {
  using P = std::array<uint8_t, 4>;
  EXPECT_EQ(lnk::fill_pattern(0xAB, 8, ByteOrder::kBig), (P{0xAB, 0xAB, 0xAB, 0xAB}));
  EXPECT_EQ(lnk::fill_pattern(0x1234, 16, ByteOrder::kBig), (P{0x12, 0x34, 0x12, 0x34}));
  EXPECT_EQ(lnk::fill_pattern(0x1234, 16, ByteOrder::kLittle), (P{0x34, 0x12, 0x34, 0x12}));
  EXPECT_EQ(lnk::fill_pattern(0x12345678, 32, ByteOrder::kBig), (P{0x12, 0x34, 0x56, 0x78}));
  EXPECT_EQ(lnk::fill_pattern(0x12345678, 32, ByteOrder::kLittle), (P{0x78, 0x56, 0x34, 0x12}));
}

TEST(CheckSumRequests, FaultsAndWhatTheyShow) {
  struct Case {
    std::string argument;
    uint16_t number;
    std::string shown;  // "" for the option text
  };
  const Case cases[] = {
      {"0/0xFF,CRC16=0x11021", 939, "0x11021"},
      {"0/0xFF,CRC16=0x1021", 0, ""},
      {"0/0xFF,CRC32=0x11021", 0, ""},
      {"0/0xFF,CRC16:0/XY/0", 937, ""},
      {"0/0xFF,CRC16:0/OFF", 937, ""},      // the ":" part without two "/"
      {"0/0xFF,CRC16:0x10000/OFF/0", 9026, ""},
      {"0/0xFF,SUM16:1/2/3", 0, ""},        // a sum's ":" part is not used
      {"0/0xFF,SUM16=3", 937, ""},
      {"0/0xFF,SUM16=", 937, ""},
      {"0/0xFF,sum16", 937, ""},            // the names are exact
      {"0/0xFF,MD5", 937, ""},
      {"SUM16", 937, ""},                   // no range
      {"0/0xFF", 937, ""},                  // no algorithm
      {"0xFF/0x10,SUM16", 937, ""},
      {"0/0x1000000,SUM16", 9026, ""},
      {"0/0xFF,0x100,SUM16", 937, ""},      // a range without "/"
      {"0/0xFF,SUM16,@0xFFFFFE", 0, ""},
      {"0/0xFF,SUM16,@0xFFFFFF", 9026, ""},
      {"0/0xFF,CRC32,@0xFFFFFC", 0, ""},
      {"0/0xFF,CRC32,@0xFFFFFD", 9026, ""},
      {"0/0xFF,CRC32,@", 937, ""},
      {"0/0xFF,CRC32,@/B", 937, ""},
      {"0/0xFF,CRC32,@0x100/X", 937, ""},
      {"0/0xFF,CRC32,@0x100,@0x200", 937, ""},
      {"0/0xFF,CRC32,1,2", 937, ""},
      {"0/0xFF,CRC32,0x100", 9026, ""},
      {"0/0xFF,CRC32,XYZ", 937, ""},
      {"0/0xFF,CRC32,", 937, ""},
      {"0/0xFF,CRC32,@0x10Q", 938, "Q"},
  };
  for (const Case& c : cases) {
    const std::string option = "-cs " + c.argument;
    const Fault f = fault_of(lnk::read_check_sum_request(c.argument, option));
    EXPECT_EQ(f.number, c.number) << c.argument;
    if (c.number) {
      EXPECT_EQ(f.shown, c.shown.empty() ? option : c.shown) << c.argument;
    }
  }
}

TEST(CheckSumRequests, FieldsInAnyOrderAfterTheAlgorithm) {
  auto r = lnk::read_check_sum_request("0/0xFF, 0x200/0x2FF ,SUM32=2,0x5A,@0x300/B", "-cs");
  ASSERT_TRUE(r.request);
  const lnk::CheckSumRequest& s = *r.request;
  ASSERT_EQ(s.ranges.size(), 2u);
  EXPECT_EQ(s.ranges[1].start, 0x200u);
  EXPECT_EQ(s.ranges[1].end, 0x2FFu);
  EXPECT_EQ(s.algorithm, CheckSumAlgorithm::kSum32);
  EXPECT_EQ(s.algorithm_text, "SUM32=2");
  EXPECT_EQ(s.parameter, 2u);
  EXPECT_EQ(s.fill, 0x5A);
  EXPECT_TRUE(s.store);
  EXPECT_EQ(s.store_address, 0x300u);
  EXPECT_EQ(s.order, ByteOrder::kBig);

  r = lnk::read_check_sum_request("0/0xFF,CRC16", "-cs");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->fill, 0xFF);
  EXPECT_FALSE(r.request->store);
  EXPECT_EQ(r.request->parameter, 0x8005u);
  EXPECT_EQ(r.request->initial, 0xFFFFu);
  EXPECT_TRUE(r.request->reflect);
  EXPECT_EQ(r.request->final_xor, 0u);

  r = lnk::read_check_sum_request("0/0xFF,CRC32=0x1EDC6F41:0/OFF/0x55", "-cs");
  ASSERT_TRUE(r.request);
  EXPECT_EQ(r.request->parameter, 0x1EDC6F41u);
  EXPECT_EQ(r.request->initial, 0u);
  EXPECT_FALSE(r.request->reflect);
  EXPECT_EQ(r.request->final_xor, 0x55u);
  EXPECT_EQ(r.request->order, ByteOrder::kLittle);
}

}  // namespace
