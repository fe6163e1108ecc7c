// The scans of one section image: which sequences after a write of the
// standby control register are accepted, which are reported, and by which
// check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/stbycheck/scan.h"

namespace stby {
namespace {

constexpr uint32_t kBase = 0x1000;

struct Found {
  uint32_t offset;
  int fetch_unit;
  std::string pattern;
  bool operator==(const Found&) const = default;
};

void PrintTo(const Found& f, std::ostream* os) {
  *os << "{" << f.offset << ", " << (f.fetch_unit ? "fetch" : "byte") << ", \"" << f.pattern << "\"}";
}

struct ScanCase {
  const char* name;
  std::vector<uint8_t> bytes;
  std::vector<Found> both;        // fetch-unit check, then byte check
  std::vector<Found> fetch_only;  // -Wf
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

std::vector<Found> scan(const std::vector<uint8_t>& bytes, bool byte_check_too) {
  SectionImage image;
  image.clear(kBase);
  std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
  image.end = kBase + static_cast<uint32_t>(bytes.size());
  image.length = static_cast<uint32_t>(bytes.size());
  WarningList warnings;
  stby_scan_image(image, ScanMode::kFetchUnit, warnings);
  if (byte_check_too) stby_scan_image(image, ScanMode::kByte, warnings);
  std::vector<Found> out;
  for (const TransitionWarning& w : warnings.list()) out.push_back({w.address - kBase, w.fetch_unit, w.pattern});
  return out;
}

class Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(Scan, ReportsWhatTheRulesReport) {
  const ScanCase& c = GetParam();
  EXPECT_EQ(scan(c.bytes, true), c.both);
  EXPECT_EQ(scan(c.bytes, false), c.fetch_only);
}

const char kIo[] = "mov  io, #imm8";

INSTANTIATE_TEST_SUITE_P(
    Table, Scan,
    ::testing::Values(
        // What may follow.
        ScanCase{"FollowFlagSet", {0x54, 0xA0, 0x10, 0x01}, {}, {}},
        ScanCase{"TwoNopsThenAfterNopsFlag", {0x54, 0xA0, 0x10, 0x00, 0x00, 0x61}, {}, {}},
        ScanCase{"FourNopsThenAfterNopsFlag", {0x54, 0xA0, 0x10, 0x00, 0x00, 0x00, 0x00, 0x13}, {}, {}},
        ScanCase{"OneNopIsNeverEnough", {0x54, 0xA0, 0x10, 0x00, 0x01}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        ScanCase{"TwoNopsThenNoAfterNopsFlag", {0x54, 0xA0, 0x10, 0x00, 0x00, 0x01}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        ScanCase{"NothingFollows", {0x54, 0xA0, 0x10}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        ScanCase{"NopsToTheEnd", {0x54, 0xA0, 0x10, 0x00, 0x00, 0x00}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        // Not transition instructions.
        ScanCase{"ModeBit4Clear", {0x54, 0xA0, 0x08}, {}, {}},
        ScanCase{"ModeBit3SetWithoutBits6And7", {0x54, 0xA0, 0x18}, {}, {}},
        ScanCase{"OtherIoAddress", {0x54, 0xA1, 0x10}, {}, {}},
        ScanCase{"ModeBitsPassWithBit6", {0x54, 0xA0, 0x50}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        // One transition after another.
        ScanCase{"WriteAfterWrite", {0x54, 0xA0, 0x10, 0x51, 0xA0},
                 {{0, 1, kIo}, {3, 1, "mov  io,A"}}, {{0, 1, kIo}, {3, 1, "mov  io,A"}}},
        ScanCase{"BitClearAfterWriteIsJudgedAndScannedAgain", {0x54, 0xA0, 0x10, 0x6C, 0x43, 0xA0},
                 {{3, 1, "clrb  io:bp"}}, {{3, 1, "clrb  io:bp"}}},
        ScanCase{"WriteAfterOneNop", {0x54, 0xA0, 0x10, 0x00, 0x54, 0xA0, 0x10, 0x01}, {{0, 1, kIo}}, {{0, 1, kIo}}},
        ScanCase{"WriteAfterTwoNops", {0x54, 0xA0, 0x10, 0x00, 0x00, 0x41, 0xA0, 0x01},
                 {{0, 1, kIo}}, {{0, 1, kIo}}},
        // Hidden in an operand: only the byte check sees it.
        ScanCase{"InsideAnOperandAccepted", {0x08, 0x54, 0xA0, 0x10, 0x01}, {}, {}},
        ScanCase{"InsideAnOperandReported", {0x08, 0x54, 0xA0, 0x10, 0x00, 0x01}, {{1, 0, kIo}}, {}},
        // Prefixes: the warning names the first prefix byte.
        ScanCase{"AfterAPrefix", {0x04, 0x54, 0xA0, 0x10}, {{0, 1, kIo}, {1, 0, kIo}}, {{0, 1, kIo}}},
        ScanCase{"AfterTwoPrefixes", {0x04, 0x04, 0x54, 0xA0, 0x10}, {{0, 1, kIo}, {2, 0, kIo}}, {{0, 1, kIo}}},
        // The fetch lengths decide what the fetch-unit check sees.
        ScanCase{"LengthOf6F20", {0x6F, 0x20, 0x54, 0x54, 0xA0, 0x10}, {{3, 1, kIo}}, {{3, 1, kIo}}},
        ScanCase{"LengthOf6C98", {0x6C, 0x98, 0x54, 0x54, 0x54, 0x54, 0xA0, 0x10}, {{5, 1, kIo}}, {{5, 1, kIo}}},
        ScanCase{"LengthOf72FF", {0x72, 0xFF, 0x54, 0x54, 0x54, 0xA0, 0x10}, {{4, 1, kIo}}, {{4, 1, kIo}}},
        // Word forms and the logic forms.
        ScanCase{"ImmediateToAnAbsoluteAddress", {0x71, 0xDF, 0xA0, 0x00, 0x90, 0x00, 0x01},
                 {{0, 1, "mov  addr16,#imm8"}}, {{0, 1, "mov  addr16,#imm8"}}},
        ScanCase{"OrOfA", {0x75, 0xBF, 0xA0, 0x00, 0x01}, {}, {}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

// The fill after a section's data reads as one-byte instructions without
// the follow flag.
TEST(ScanImage, FillAfterTheDataIsNotASafeFollower) {
  SectionImage image;
  image.clear(kBase);
  const uint8_t code[] = {0x54, 0xA0, 0x10};
  std::copy(std::begin(code), std::end(code), image.bytes.begin());
  image.length = 4;   // one fill byte inside the section
  WarningList warnings;
  stby_scan_image(image, ScanMode::kFetchUnit, warnings);
  ASSERT_EQ(warnings.count(), 1u);
}

// A section of prefixes alone: one fetch unit that runs past the image.
TEST(ScanImage, A64KRunOfPrefixesIsWalkedNotNested) {
  SectionImage image;
  image.clear(kBase);
  std::fill_n(image.bytes.begin(), 0x10000, 0x04);
  image.length = 0x10000;
  WarningList warnings;
  stby_scan_image(image, ScanMode::kFetchUnit, warnings);
  stby_scan_image(image, ScanMode::kByte, warnings);
  EXPECT_EQ(warnings.count(), 0u);
  std::fill(image.bytes.begin(), image.bytes.end(), 0x04);
  image.length = SectionImage::kSize;
  stby_scan_image(image, ScanMode::kFetchUnit, warnings);
  EXPECT_EQ(warnings.count(), 0u);
}

}  // namespace
}  // namespace stby
