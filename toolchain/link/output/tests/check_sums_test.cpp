// Check sums against published check values of the CRC catalogue (over
// the nine ASCII digits "123456789") and sums worked by hand, the entries
// read from -cs texts so that the defaults are the ones the option gives.
#include "toolchain/link/output/check_sums.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/output/fill_patterns.h"

namespace {

using lnk::CheckSum;
using lnk::CheckSumRequest;

constexpr std::string_view kDigits = "123456789";

std::span<const uint8_t> digits() { return {reinterpret_cast<const uint8_t*>(kDigits.data()), kDigits.size()}; }

CheckSumRequest request_of(std::string_view argument) {
  auto r = lnk::read_check_sum_request(argument, argument);
  EXPECT_TRUE(r.request) << argument;
  return r.request ? *r.request : CheckSumRequest{};
}

uint32_t sum_of(std::string_view argument, std::span<const uint8_t> bytes) {
  CheckSum sum(request_of(argument));
  sum.feed(bytes);
  return sum.result();
}

TEST(CheckSums, CrcsGiveTheCatalogueCheckValues) {
  struct Case {
    std::string_view argument;
    uint32_t check;
    const char* model;
  };
  const Case cases[] = {
      {"0/8,CRC32", 0xCBF43926, "CRC-32 (the default)"},
      {"0/8,CRC16", 0x4B37, "CRC-16/MODBUS (the default)"},
      {"0/8,CRC16:0/OFF/0", 0xFEE8, "CRC-16/UMTS"},
      {"0/8,CRC16:0/ON/0", 0xBB3D, "CRC-16/ARC"},
      {"0/8,CRC16=0x1021:0xFFFF/OFF/0", 0x29B1, "CRC-16/IBM-3740"},
      {"0/8,CRC16=0x1021:0/ON/0", 0x2189, "CRC-16/KERMIT"},
      {"0/8,CRC32:0xFFFFFFFF/OFF/0xFFFFFFFF", 0xFC891918, "CRC-32/BZIP2"},
      {"0/8,CRC32:0xFFFFFFFF/OFF/0", 0x0376E6E7, "CRC-32/MPEG-2"},
      {"0/8,CRC32=0x1EDC6F41", 0xE3069283, "CRC-32/ISCSI"},
  };
  for (const Case& c : cases) EXPECT_EQ(sum_of(c.argument, digits()), c.check) << c.model;
}

TEST(CheckSums, SumsTakeTheirModeOverTheirWidth) {
  // The digits add up to 0x1DD.
  EXPECT_EQ(sum_of("0/8,SUM16", digits()), 0x01DDu);
  EXPECT_EQ(sum_of("0/8,SUM16=1", digits()), 0xFE22u);
  EXPECT_EQ(sum_of("0/8,SUM16=2", digits()), 0xFE23u);
  EXPECT_EQ(sum_of("0/8,SUM32=1", digits()), 0xFFFFFE22u);
  EXPECT_EQ(sum_of("0/8,SUM32=2", digits()), 0xFFFFFE23u);
  // The total runs in 32 bits: 70000 bytes of 0xFF make 0x01105E90, of
  // which SUM16 keeps the low half.
  const std::vector<uint8_t> ones(70000, 0xFF);
  EXPECT_EQ(sum_of("0/8,SUM32", ones), 70000u * 0xFF);
  EXPECT_EQ(sum_of("0/8,SUM16", ones), (70000u * 0xFF) & 0xFFFF);
}

TEST(CheckSums, TheValueRunsOnAcrossRanges) {
  for (std::string_view a : {"0/8,CRC32", "0/8,CRC16:0/OFF/0", "0/8,SUM32=1"}) {
    CheckSum split(request_of(a));
    split.feed(digits().subspan(0, 4));
    split.feed(digits().subspan(4));
    EXPECT_EQ(split.result(), sum_of(a, digits())) << a;
  }
}

TEST(CheckSums, StoredBytesKeepTheOrder) {
  using lnk::ByteOrder;
  EXPECT_EQ(lnk::stored_bytes(0x12345678, 4, ByteOrder::kLittle), (std::array<uint8_t, 4>{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(lnk::stored_bytes(0x12345678, 4, ByteOrder::kBig), (std::array<uint8_t, 4>{0x12, 0x34, 0x56, 0x78}));
  EXPECT_EQ(lnk::stored_bytes(0x4B37, 2, ByteOrder::kLittle), (std::array<uint8_t, 4>{0x37, 0x4B, 0, 0}));
  EXPECT_EQ(lnk::stored_bytes(0x4B37, 2, ByteOrder::kBig), (std::array<uint8_t, 4>{0x4B, 0x37, 0, 0}));
}

}  // namespace
