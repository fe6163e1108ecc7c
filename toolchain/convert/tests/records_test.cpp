// The record codecs: the syntax cases each reader accepts or refuses, the
// writers' exact lines, and random images written and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "toolchain/convert/coverage.h"
#include "toolchain/convert/fill_option.h"
#include "toolchain/convert/ihex.h"
#include "toolchain/convert/srec.h"

namespace convert {
namespace {

// A file over a text, closed with the scope.
struct TextFile {
  // Declared before f and filled first, because the stream reads straight out of this string's
  // buffer, which has to stay in place until f is closed.
  std::string text;
  std::FILE* f;
  explicit TextFile(std::string t) : text(std::move(t)) {
    // An empty text goes through tmpfile, since fmemopen may refuse a size of zero; the reader
    // still gets a stream, one that ends at once.
    f = text.empty() ? std::tmpfile() : fmemopen(text.data(), text.size(), "rb");
  }
  ~TextFile() { std::fclose(f); }
};

// Reads a text until the reader gives no more records and returns the status that stopped it: kEnd
// for an accepted text, kFormat or kChecksum for a refused one. The count leaves out the read that
// ended the loop.
template <class Reader, class Record>
ReadStatus last_status(const std::string& text, int* records = nullptr) {
  TextFile file(text);
  Reader reader(file.f);
  Record r;
  int n = 0;
  ReadStatus s;
  while ((s = reader.next(r)) == ReadStatus::kRecord) ++n;
  if (records) *records = n;
  return s;
}

constexpr ReadStatus kEnd = ReadStatus::kEnd, kFormat = ReadStatus::kFormat, kSum = ReadStatus::kChecksum;

// One text with the final status wanted from each reader. The strict reader refuses much that the
// lenient one reads through, while some faults, such as a record cut short, stop both.
struct SyntaxCase {
  const char* name;
  const char* text;
  ReadStatus strict;
  ReadStatus lenient;
};

// The sum byte is the ones' complement of the low byte of count, address and data added up: for
// S1050000AABB95, 05+00+00+AA+BB is 16A, and FF-6A is 95. Count 05 covers two address bytes, two
// data bytes and the sum. A changed text needs its sum worked out again, or it may test the sum
// instead of the rule in its name.
const SyntaxCase kSrecCases[] = {
    {"header HDR", "S00600004844521B\r\nS9030000FC\r\n", kEnd, kEnd},
    {"lower case", "S0030000FC\r\nS1050000aabb95\r\nS9030000FC\r\n", kFormat, kEnd},
    {"no header", "S1050000AABB95\r\nS9030000FC\r\n", kFormat, kEnd},
    {"second header", "S0030000FC\r\nS0030000FC\r\nS9030000FC\r\n", kFormat, kEnd},
    {"text before the first record", " S0030000FC\r\nS9030000FC\r\n", kFormat, kEnd},
    {"S9 then S1", "S0030000FC\r\nS9030000FC\r\nS1050000AABB95\r\n", kFormat, kEnd},
    {"S9, S1, S9", "S0030000FC\r\nS9030000FC\r\nS1050000AABB95\r\nS9030000FC\r\n", kEnd, kEnd},
    {"S5 that counts", "S0030000FC\r\nS1050000AABB95\r\nS5030001FB\r\nS9030000FC\r\n", kEnd, kEnd},
    {"S5 that miscounts", "S0030000FC\r\nS1050000AABB95\r\nS5030002FA\r\nS9030000FC\r\n", kFormat, kEnd},
    {"two S5", "S0030000FC\r\nS5030000FC\r\nS5030000FC\r\nS9030000FC\r\n", kFormat, kEnd},
    {"S9 with three address bytes", "S0030000FC\r\nS904000000FB\r\n", kFormat, kEnd},
    {"S4", "S0030000FC\r\nS4030000FC\r\nS9030000FC\r\n", kFormat, kEnd},
    {"S6", "S0030000FC\r\nS6030000FC\r\nS9030000FC\r\n", kFormat, kEnd},
    {"S1 shorter than its address", "S0030000FC\r\nS10200FD\r\nS9030000FC\r\n", kFormat, kFormat},
    {"wrong sum", "S0030000FC\r\nS1050000AABB96\r\nS9030000FC\r\n", kSum, kSum},
    // Z is no digit; its low bits make the same byte as F, so the sum holds.
    {"no digit, sum right", "S0030000FC\r\nS1050000ZABB45\r\nS9030000FC\r\n", kFormat, kSum},
    {"line end inside", "S0030000FC\r\nS10500\r\n00AABB95\r\nS9030000FC\r\n", kFormat, kSum},
    {"count below 3", "S0030000FC\r\nS102AA53\r\nS9030000FC\r\n", kFormat, kFormat},
    {"count 0", "S0030000FC\r\nS100FF\r\nS9030000FC\r\n", kFormat, kFormat},
    {"cut inside a record", "S0030000FC\r\nS1050000AA", kFormat, kFormat},
    {"no termination", "S0030000FC\r\nS1050000AABB95\r\n", kFormat, kEnd},
    {"empty", "", kFormat, kEnd},
};

TEST(SrecReaders, SyntaxCases) {
  for (const SyntaxCase& c : kSrecCases) {
    EXPECT_EQ((last_status<SrecStrictReader, SrecRecord>(c.text)), c.strict) << c.name;
    EXPECT_EQ((last_status<SrecLenientReader, SrecRecord>(c.text)), c.lenient) << c.name;
  }
}

TEST(SrecReaders, LenientReadsLowerCaseDigits) {
  TextFile f("junk S1050000aabb95");
  SrecLenientReader r(f.f);
  SrecRecord rec;
  ASSERT_EQ(r.next(rec), ReadStatus::kRecord);
  EXPECT_EQ(rec.type, '1');
  // The argument is the number of address bytes, which the caller knows from the type: two for S1,
  // so data(2) starts right after them and leaves out the sum.
  EXPECT_EQ(rec.address(2), 0u);
  ASSERT_EQ(rec.data(2).size(), 2u);
  EXPECT_EQ(rec.data(2)[0], 0xAA);
  EXPECT_EQ(rec.data(2)[1], 0xBB);
  EXPECT_EQ(r.next(rec), ReadStatus::kEnd);
  EXPECT_EQ(rec.type, 0);
}

// The sum byte brings the low byte of the whole record's total to 0: 03+00+30+00+02+33+7A is E2,
// and 100-E2 is 1E, so 1F gives kChecksum. The strict reader minds what the last record is: data
// after the end record is refused unless another end record follows.
const SyntaxCase kIhexCases[] = {
    {"data record", ":0300300002337A1E\r\n:00000001FF\r\n", kEnd, kEnd},
    {"data record, sum 1F", ":0300300002337A1F\r\n:00000001FF\r\n", kSum, kSum},
    {"no end record", ":0300300002337A1E\r\n", kFormat, kEnd},
    {"end record, then blanks", ":0300300002337A1E\r\n:00000001FF\r\n  \r\n", kEnd, kEnd},
    {"data after the end", ":00000001FF\r\n:0300300002337A1E\r\n", kFormat, kEnd},
    {"end, data, end", ":00000001FF\r\n:0300300002337A1E\r\n:00000001FF\r\n", kEnd, kEnd},
    {"type 06", ":00000006FA\r\n:00000001FF\r\n", kFormat, kEnd},
    {"lower case", ":0300300002337a1e\r\n:00000001ff\r\n", kFormat, kEnd},
    {"text before the first record", "x:00000001FF\r\n", kFormat, kEnd},
    {"start record too short", ":020000030000FB\r\n:00000001FF\r\n", kFormat, kEnd},
    {"cut inside a record", ":0300300002", kFormat, kFormat},
    {"empty", "", kFormat, kEnd},
};

TEST(IhexReaders, SyntaxCases) {
  for (const SyntaxCase& c : kIhexCases) {
    EXPECT_EQ((last_status<IhexStrictReader, IhexRecord>(c.text)), c.strict) << c.name;
    EXPECT_EQ((last_status<IhexLenientReader, IhexRecord>(c.text)), c.lenient) << c.name;
  }
}

// The address the strict reader gives the one data record of text.
uint32_t data_address(const std::string& text) {
  TextFile f(text);
  IhexStrictReader r(f.f);
  IhexRecord rec;
  ReadStatus s;
  // Stops at the first data record, whose address already has the bases of the 02 and 04 records
  // before it added in. What follows in the text is not read.
  while ((s = r.next(rec)) == ReadStatus::kRecord)
    if (rec.type == kIhexData) return rec.address;
  ADD_FAILURE() << "no data record";
  return 0;
}

// An 02 record counts in units of 16 bytes, an 04 record in units of 64 KiB. So 1000 gives
// 0x10000, and offset 0x10 makes it 0x10010; with 0001 from an 04 record another 0x10000 comes on
// top, giving 0x20010.
TEST(IhexReaders, SegmentAndLinearBasesAdd) {
  EXPECT_EQ(data_address(":020000021000EC\r\n:01001000AA45\r\n:00000001FF\r\n"), 0x10010u);
  // An 04 record leaves the 02 base in force, in either order.
  EXPECT_EQ(data_address(":020000021000EC\r\n:020000040001F9\r\n:01001000AA45\r\n:00000001FF\r\n"), 0x20010u);
  EXPECT_EQ(data_address(":020000040001F9\r\n:020000021000EC\r\n:01001000AA45\r\n:00000001FF\r\n"), 0x20010u);
  // A later record of the same kind replaces its own base only.
  EXPECT_EQ(data_address(":020000040001F9\r\n:020000021000EC\r\n:020000020000FC\r\n:01001000AA45\r\n:00000001FF\r\n"),
            0x10010u);
  // Each file starts at base 0.
  EXPECT_EQ(data_address(":01001000AA45\r\n:00000001FF\r\n"), 0x10u);
}

// Both records name the same address in their own form: type 03 holds segment and offset,
// 1000:2345, which is 0x1000 * 16 + 0x2345 = 0x12345; type 05 holds 00012345 as one 32-bit number.
TEST(IhexReaders, StartRecords) {
  TextFile f(":0400000310002345" "81\r\n:0400000500012345" "8E\r\n:00000001FF\r\n");
  IhexStrictReader r(f.f);
  IhexRecord rec;
  ASSERT_EQ(r.next(rec), ReadStatus::kRecord);
  EXPECT_EQ(rec.address, 0x12345u);
  ASSERT_EQ(r.next(rec), ReadStatus::kRecord);
  EXPECT_EQ(rec.address, 0x12345u);
}

// Each writer fills line and returns the number of characters, line end included; the string is
// built from that count after the call, so no closing zero is needed. The last check splits an
// address: 0x12345 becomes 1000:2345.
TEST(Writers, ExactLines) {
  char line[kSrecLineMax];
  const uint8_t hdr[] = {'H', 'D', 'R'};
  EXPECT_EQ(std::string(line, srec_put_record(line, '0', 0, 2, hdr, 3)), "S00600004844521B\r\n");
  EXPECT_EQ(std::string(line, srec_put_record(line, '9', 0, 2, nullptr, 0)), "S9030000FC\r\n");
  const uint8_t d[] = {0x02, 0x33, 0x7A};
  EXPECT_EQ(std::string(line, ihex_put_record(line, kIhexData, 0x30, d, 3)), ":0300300002337A1E\r\n");
  EXPECT_EQ(std::string(line, ihex_end_record(line)), ":00000001FF\r\n");
  EXPECT_EQ(std::string(line, ihex_segment_record(line, 0x1000)), ":020000021000EC\r\n");
  EXPECT_EQ(std::string(line, ihex_segment_record(line, 0)), ":020000020000FC\r\n");
  EXPECT_EQ(std::string(line, ihex_linear_record(line, 0)), ":020000040000FA\r\n");
  EXPECT_EQ(std::string(line, ihex_start_segment_of(line, 0x12345)), ":040000031000234581\r\n");
}

using Image = std::map<uint32_t, uint8_t>;

// Random blocks anywhere in the 32-bit space, none overlapping.
Image random_image(std::mt19937& rng, std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& blocks) {
  Image image;
  for (int i = 0; i < 60; ++i) {
    const uint32_t at = rng();
    const size_t n = 1 + rng() % 250;
    std::vector<uint8_t> bytes;
    // Worked in 64 bits, so a block running past 0xFFFFFFFF is seen: 0xFFFFFFF0 with n = 17 gives
    // 0x100000001 and is dropped, while n = 16 just fits. This also keeps the 32-bit additions
    // below from wrapping to 0.
    bool clash = uint64_t{at} + n > (uint64_t{1} << 32);
    for (size_t k = 0; k < n && !clash; ++k) clash = image.count(at + static_cast<uint32_t>(k)) > 0;
    if (clash) continue;
    for (size_t k = 0; k < n; ++k) {
      bytes.push_back(static_cast<uint8_t>(rng()));
      image[at + static_cast<uint32_t>(k)] = bytes.back();
    }
    // Blocks stay in the order drawn, not sorted by address, so the codecs get records that jump
    // about; the map holds the same bytes by address for the comparison.
    blocks.emplace_back(at, std::move(bytes));
  }
  return image;
}

TEST(RoundTrip, RandomImagesThroughBothCodecs) {
  // A fixed seed, with a generator whose sequence the C++ standard fixes, keeps the random numbers
  // the same in each run, so a failure can be repeated.
  std::mt19937 rng(513);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> blocks;
    const Image image = random_image(rng, blocks);
    std::string srec, ihex;
    char line[kSrecLineMax];
    srec.append(line, srec_put_record(line, '0', 0, 2, nullptr, 0));
    for (const auto& [at, bytes] : blocks)
      for (size_t k = 0; k < bytes.size(); k += 16) {
        const size_t n = std::min<size_t>(16, bytes.size() - k);
        const uint32_t a = at + static_cast<uint32_t>(k);
        srec.append(line, srec_put_record(line, '3', a, 4, bytes.data() + k, n));
        // A record never runs past its 64 KiB block here.
        for (size_t j = 0; j < n;) {
          // A data record carries only 16 address bits, so a piece that crosses a 64 KiB border is
          // written as two records. With a = 0x1FFF8 and n = 16, the first gets 8 bytes at FFF8
          // under base 0001, the second 8 bytes at 0000 under base 0002.
          const uint32_t b = a + static_cast<uint32_t>(j);
          const size_t m = std::min<size_t>(n - j, 0x10000 - (b & 0xFFFF));
          ihex.append(line, ihex_linear_record(line, static_cast<uint16_t>(b >> 16)));
          ihex.append(line, ihex_put_record(line, kIhexData, static_cast<uint16_t>(b), bytes.data() + k + j, m));
          j += m;
        }
      }
    srec.append(line, srec_put_record(line, '7', 0, 4, nullptr, 0));
    ihex.append(line, ihex_end_record(line));

    Image from_srec_strict, from_srec_lenient, from_ihex_strict;
    // Generic in the reader, so both S-record readers go through it. Only S3 records are stored;
    // the header and the termination matter just for the status returned.
    auto read_srec = [](auto& reader, Image& out) {
      SrecRecord r;
      ReadStatus s;
      while ((s = reader.next(r)) == ReadStatus::kRecord)
        if (r.type == '3')
          for (size_t k = 0; k < r.data(4).size(); ++k) out[r.address(4) + static_cast<uint32_t>(k)] = r.data(4)[k];
      return s;
    };
    {
      TextFile f(srec);
      SrecStrictReader strict(f.f);
      EXPECT_EQ(read_srec(strict, from_srec_strict), ReadStatus::kEnd);
    }
    {
      TextFile f(srec);
      SrecLenientReader lenient(f.f);
      EXPECT_EQ(read_srec(lenient, from_srec_lenient), ReadStatus::kEnd);
    }
    {
      TextFile f(ihex);
      IhexStrictReader strict(f.f);
      IhexRecord r;
      ReadStatus s;
      while ((s = strict.next(r)) == ReadStatus::kRecord)
        if (r.type == kIhexData)
          for (size_t k = 0; k < r.length; ++k) from_ihex_strict[r.address + static_cast<uint32_t>(k)] = r.data[k];
      EXPECT_EQ(s, ReadStatus::kEnd);
    }
    // Map equality compares addresses and bytes, so a missing, misplaced or extra byte fails as
    // well as a wrong one.
    EXPECT_EQ(from_srec_strict, image);
    EXPECT_EQ(from_srec_lenient, image);
    EXPECT_EQ(from_ihex_strict, image);
  }
}

TEST(Coverage, GapsAroundSpansInAnyOrder) {
  Coverage c;
  c.add(0x20, 0x2F);
  c.add(0x10, 0x17);
  c.add(0x14, 0x1B);  // overlaps the one before
  c.add(0xFFFFFFF0, 0xFFFFFFFF);
  std::vector<std::pair<uint32_t, uint32_t>> gaps;
  // Both ends of a span and of a gap are inclusive. The spans 10-17 and 14-1B act as one, 10-1B,
  // so the next gap starts at 1C; the span at the top lies outside the range asked for.
  c.gaps(0x08, 0x3F, [&](uint32_t a, uint32_t b) { gaps.emplace_back(a, b); });
  const std::vector<std::pair<uint32_t, uint32_t>> want = {{0x08, 0x0F}, {0x1C, 0x1F}, {0x30, 0x3F}};
  EXPECT_EQ(gaps, want);
  gaps.clear();
  // This span reaches the last 32-bit address, where one past the end would wrap to 0; the walk
  // must stop there and report no further gap.
  c.gaps(0xFFFFFFE0, 0xFFFFFFFF, [&](uint32_t a, uint32_t b) { gaps.emplace_back(a, b); });
  EXPECT_EQ(gaps, (std::vector<std::pair<uint32_t, uint32_t>>{{0xFFFFFFE0, 0xFFFFFFEF}}));
  gaps.clear();
  c.gaps(0x20, 0x2F, [&](uint32_t a, uint32_t b) { gaps.emplace_back(a, b); });
  EXPECT_TRUE(gaps.empty());
}

TEST(FillOption, Forms) {
  struct Case {
    const char* text;
    bool ok;
    uint8_t byte;
    uint32_t start, end;
  };
  // Numbers may be decimal or hexadecimal, with blanks around the commas: 287 is 0x11F. The fill
  // value keeps its low byte, 0x1FF giving 0xFF, but an address of more than 32 bits refuses the
  // whole option.
  const Case cases[] = {
      {"0xFF,0x100,0x11F", true, 0xFF, 0x100, 0x11F},
      {"0xff , 0X100 ,287", true, 0xFF, 0x100, 0x11F},
      {"0x1FF,0,0xFFFFFFFF", true, 0xFF, 0, 0xFFFFFFFF},
      {"0xFF", false, 0, 0, 0},
      {"0xFF,0x100", false, 0, 0, 0},
      {"0xFF,0x100,0x11F,1", false, 0, 0, 0},
      {"0xFF,,0x11F", false, 0, 0, 0},
      {"0xFF,0x100,0x100000000", false, 0, 0, 0},
      {"0xFF,0x1G0,0x11F", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto f = parse_fill(c.text);
    ASSERT_EQ(f.has_value(), c.ok) << c.text;
    if (!f) continue;
    EXPECT_EQ(f->byte, c.byte) << c.text;
    EXPECT_EQ(f->start, c.start) << c.text;
    EXPECT_EQ(f->end, c.end) << c.text;
  }
}

}  // namespace
}  // namespace convert
