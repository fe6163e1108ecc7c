// The in-memory image on hand-made modules: who owns the bytes a text
// record carries, the regions the blocks make, a piece whose data goes to
// its read-only copy, and bytes stored across a bank end.
#include "toolchain/link/output/output_image.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/omf/omf.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk::AddressRange;
using lnk::OutputImage;

// One block header and the text record after it, as written.
struct Written {
  uint32_t module;
  uint32_t section;
  uint32_t source;
  uint32_t offset;
  std::vector<uint8_t> data;
};

std::vector<Written> written(const OutputImage& image) {
  std::vector<Written> out;
  image.write([&](std::span<const uint8_t> part) {
    EXPECT_EQ(part.size(), size_t{part[1]} << 8 | part[2]);
    const uint8_t* body = part.data() + omf::kPartHeader;
    auto be2 = [&](size_t i) { return uint32_t{body[i]} << 8 | body[i + 1]; };
    if (part[0] == (omf::kBlockHeader | omf::kLastPart)) {
      out.push_back({be2(0), be2(2), be2(4), 0, {}});
      return;
    }
    ASSERT_EQ(part[0], omf::kText | omf::kLastPart);
    ASSERT_FALSE(out.empty());
    ASSERT_TRUE(out.back().data.empty()) << "a text record without its own block header";
    out.back().offset = be2(0);
    out.back().data.assign(body + 3, body + 3 + body[2]);
    EXPECT_EQ(size_t{body[2]} + 3 + omf::kPartHeader + 1, part.size());
  });
  return out;
}

class Image : public ::testing::Test {
 protected:
  // A module numbered 1 (0 is the generated module's) with pieces at
  // these addresses.
  lnk::Module& module(std::vector<uint32_t> addresses) {
    lnk::Module& m = modules_.emplace_back();
    m.number = 1;
    for (uint32_t a : addresses) {
      lnk::SectionPiece& p = pieces_.emplace_back();
      p.a.address = p.b.address = a;
      p.index = static_cast<uint16_t>(m.pieces.size());
      p.module = &m;
      m.pieces.push_back(&p);
    }
    m.section_count = static_cast<uint16_t>(m.pieces.size());
    return m;
  }

  static std::vector<uint8_t> bytes(size_t n, uint8_t first) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(first + i);
    return v;
  }

  OutputImage image_;
  std::deque<lnk::Module> modules_;
  std::deque<lnk::SectionPiece> pieces_;
};

TEST_F(Image, TheFillOwnsOnlyTheBytesNoSectionGives) {
  image_.describe_module(module({0x1000, 0x2000}));
  image_.generate({0x1000, 0x11FF}, {0xEE, 0xEE, 0xEE, 0xEE});
  ASSERT_TRUE(image_.collect(1, 0, 3, 0x10, bytes(4, 0xA0)));
  image_.build();
  ASSERT_EQ(image_.regions().size(), 1u);
  const std::vector<Written> w = written(image_);
  // Before the code, the code under its own piece and source, then the
  // rest of the fill in chunks of at most 240 bytes, each under its own
  // header, offsets from the generated section's start.
  ASSERT_EQ(w.size(), 5u);
  const uint32_t expect[][5] = {
      {0, 0, 0, 0x00, 0x10}, {1, 0, 3, 0x10, 4}, {0, 0, 0, 0x14, 240}, {0, 0, 0, 0x104, 240}, {0, 0, 0, 0x1F4, 12},
  };
  for (size_t i = 0; i < w.size(); ++i) {
    EXPECT_EQ(w[i].module, expect[i][0]) << i;
    EXPECT_EQ(w[i].section, expect[i][1]) << i;
    EXPECT_EQ(w[i].source, expect[i][2]) << i;
    EXPECT_EQ(w[i].offset, expect[i][3]) << i;
    EXPECT_EQ(w[i].data.size(), expect[i][4]) << i;
  }
  EXPECT_EQ(w[1].data, bytes(4, 0xA0));
  EXPECT_EQ(w[0].data, std::vector<uint8_t>(0x10, 0xEE));
}

TEST_F(Image, LaterBlocksOverwriteEarlierOnesAndOwnWhatTheyWrote) {
  image_.describe_module(module({0x1000}));
  ASSERT_TRUE(image_.collect(1, 0, 0, 0, bytes(8, 0x10)));
  ASSERT_TRUE(image_.collect(1, 0, 1, 4, bytes(8, 0x80)));
  image_.build();
  const std::vector<Written> w = written(image_);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].source, 0u);
  EXPECT_EQ(w[0].data, bytes(4, 0x10));
  EXPECT_EQ(w[1].source, 1u);
  EXPECT_EQ(w[1].offset, 4u);
  EXPECT_EQ(w[1].data, bytes(8, 0x80));
}

TEST_F(Image, GapsAndBankEndsStartRegions) {
  image_.describe_module(module({0x3000}));
  // One byte between the blocks is a gap; adjoining blocks join.
  ASSERT_TRUE(image_.collect(1, 0, 0, 0, bytes(4, 0)));
  ASSERT_TRUE(image_.collect(1, 0, 0, 4, bytes(4, 4)));
  ASSERT_TRUE(image_.collect(1, 0, 0, 9, bytes(4, 9)));
  image_.generate({0xFFF0, 0x1000F}, {1, 2, 3, 4});
  image_.build();
  ASSERT_EQ(image_.generated().size(), 2u);
  EXPECT_EQ(image_.generated()[0].start, 0xFFF0u);
  EXPECT_EQ(image_.generated()[0].size, 0x10u);
  EXPECT_EQ(image_.generated()[1].start, 0x10000u);
  const auto& r = image_.regions();
  ASSERT_EQ(r.size(), 4u);
  const uint32_t bounds[][2] = {{0x3000, 0x3007}, {0x3009, 0x300C}, {0xFFF0, 0xFFFF}, {0x10000, 0x1000F}};
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].start, bounds[i][0]) << i;
    EXPECT_EQ(r[i].end, bounds[i][1]) << i;
  }
  // The pattern keeps to addresses: 0xFFF0 takes its first byte.
  EXPECT_EQ(r[2].bytes[0], 1);
  EXPECT_EQ(r[3].bytes[1], 2);
}

TEST_F(Image, ABlockAcrossABankKeepsItsRegion) {
  image_.describe_module(module({0xFFF8}));
  ASSERT_TRUE(image_.collect(1, 0, 0, 0, bytes(0x10, 0)));
  image_.generate({0x10000, 0x1001F}, {0, 0, 0, 0});
  image_.build();
  ASSERT_EQ(image_.regions().size(), 1u);
  EXPECT_EQ(image_.regions()[0].end, 0x1001Fu);
}

TEST_F(Image, ACopiedPieceWritesItsDataAtAddressBUnderTheCopysIndex) {
  lnk::Module& m = module({0x8000, 0x9000});
  lnk::SectionPiece& p = *m.pieces[1];
  p.b_fixed = true;
  p.b.address = 0x1000;
  p.copy_index = 2;
  image_.describe_module(m);
  ASSERT_TRUE(image_.collect(1, 1, 0, 0x20, bytes(4, 0x40)));
  ASSERT_TRUE(image_.collect(1, 0, 0, 0, bytes(2, 0x50)));
  image_.build();
  const std::vector<Written> w = written(image_);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].section, 2u);
  EXPECT_EQ(w[0].offset, 0x20u);
  EXPECT_EQ(w[0].data, bytes(4, 0x40));
  EXPECT_EQ(image_.regions()[0].start, 0x1020u);
  EXPECT_EQ(w[1].section, 0u);
  EXPECT_EQ(image_.regions()[1].start, 0x8000u);
  const lnk::OutputSectionDescriptor* copy = image_.descriptor(1, 2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->address, 0x1000u);
  EXPECT_FALSE(copy->redirect);
  EXPECT_EQ(copy->w, 0);
  EXPECT_TRUE(image_.descriptor(1, 1)->redirect);
}

TEST_F(Image, DataWithoutADescriptorIsRefused) {
  image_.describe_module(module({0x1000}));
  EXPECT_FALSE(image_.collect(1, 1, 0, 0, bytes(2, 0)));
  EXPECT_FALSE(image_.collect(2, 0, 0, 0, bytes(2, 0)));
}

TEST_F(Image, ValuesAcrossABankEndGoIntoBothRegions) {
  image_.generate({0xFFFE, 0x10001}, {0, 0, 0, 0});
  image_.build();
  ASSERT_EQ(image_.regions().size(), 2u);
  const uint8_t value[] = {0xAA, 0xBB};
  image_.store(0xFFFF, value);
  std::vector<std::vector<uint8_t>> seen;
  image_.read({0xFFFE, 0x10001}, [&](std::span<const uint8_t> b) { seen.emplace_back(b.begin(), b.end()); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<uint8_t>{0, 0xAA}));
  EXPECT_EQ(seen[1], (std::vector<uint8_t>{0xBB, 0}));
}

// The generated sections from the option lists, and the check that a
// value is never stored where some check sum reads.
class FillSections : public lnk_test::Linker {
 protected:
  std::string analysed(const std::vector<std::string>& options) {
    std::vector<std::string> args = options;
    args.push_back("a.obj");
    return analyse(args);
  }
};

TEST_F(FillSections, CheckSumRangesAndCellsComeFirstThenTheFills) {
  ASSERT_EQ(analysed({"-fill", "0x10/0x13,0x77", "-cs", "0/0x1F,SUM16,@0x20,0x11"}), "");
  OutputImage image;
  ASSERT_TRUE(lnk::generate_fill_sections(run(), run().input, image));
  const auto& g = image.generated();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].start, 0u);
  EXPECT_EQ(g[1].start, 0x20u);
  EXPECT_EQ(g[1].size, 2u);
  EXPECT_EQ(g[2].start, 0x10u);
  lnk::write_image(run(), image, [](std::span<const uint8_t>) {});
  // The fill, made after the range, lies over its fill byte; the sum reads
  // both and its cells hold it.
  const uint32_t sum = 28 * 0x11 + 4 * 0x77;
  EXPECT_EQ(run().lists.check_sum_requests[0].result, sum);
  const auto& cells = image.regions()[0].bytes;
  ASSERT_EQ(cells.size(), 0x22u);
  EXPECT_EQ(cells[0x10], 0x77);
  EXPECT_EQ(cells[0x20], sum & 0xFF);
  EXPECT_EQ(cells[0x21], sum >> 8);
}

TEST_F(FillSections, AValueStoredInAnotherRequestsRangeStopsTheOutput) {
  ASSERT_EQ(analysed({"-cs", "0/0xFF,SUM16,@0x1FF", "-cs", "0x200/0x2FF,CRC32"}), "");
  OutputImage image;
  EXPECT_FALSE(lnk::generate_fill_sections(run(), run().input, image));
  EXPECT_NE(queued().find("E4704L"), std::string::npos);
  EXPECT_TRUE(image.generated().empty());
}

}  // namespace
