#include <gtest/gtest.h>

#include <vector>

#include "targets/montools/loader_protocol/packing.h"

namespace {

struct Frame {
  uint8_t seq;
  uint32_t start;
  size_t length;
  bool operator==(const Frame&) const = default;
};

struct Recorder {
  std::vector<Frame> frames;
  int fail_at = -1;
  loader::ImagePacker::Sender sender() {
    return [this](uint8_t seq, uint32_t start, std::span<const uint8_t> data) {
      frames.push_back({seq, start, data.size()});
      return static_cast<int>(frames.size()) - 1 == fail_at ? 17 : 0;
    };
  }
};

const std::vector<uint8_t> k16(16, 0x11);

TEST(LoaderPacking, ContiguousImageSendsItsFirstRecordTwice) {
  Recorder rec;
  loader::ImagePacker p(795, rec.sender());
  for (uint32_t a = 0x1000; a < 0x1040; a += 16) ASSERT_EQ(p.add(a, k16), 0);
  ASSERT_EQ(p.finish(), 0);
  std::vector<Frame> want = {{0, 0x1000, 16}, {0xFF, 0x1000, 64}};
  EXPECT_EQ(rec.frames, want);
}

TEST(LoaderPacking, GapsAndTheLimitStartNewBlocks) {
  Recorder rec;
  loader::ImagePacker p(48, rec.sender());
  p.add(0x0, k16);
  p.add(0x10, k16);
  p.add(0x20, k16);  // 32 + 16 is not below 48
  p.add(0x80, k16);  // a gap
  p.finish();
  std::vector<Frame> want = {{0, 0x0, 16}, {1, 0x0, 32}, {1, 0x20, 16}, {0xFF, 0x80, 16}};
  EXPECT_EQ(rec.frames, want);
}

TEST(LoaderPacking, NonDataRecordSendsThePendingBlockBeforeTheNextImage) {
  Recorder rec;
  loader::ImagePacker p(795, rec.sender());
  p.add(0x100, k16);
  p.add(0x110, k16);
  ASSERT_EQ(p.break_image(), 0);
  p.add(0x4000, k16);
  p.finish();
  std::vector<Frame> want = {{0, 0x100, 16}, {1, 0x100, 32}, {0, 0x4000, 16}, {0xFF, 0x4000, 16}};
  EXPECT_EQ(rec.frames, want);
}

TEST(LoaderPacking, EndRecordBeforeTheEndOfFileLeavesTheBlockToTheClosingFrame) {
  Recorder rec;
  loader::ImagePacker p(795, rec.sender());
  p.add(0x100, k16);
  p.add(0x110, k16);
  p.break_image();
  p.finish();
  std::vector<Frame> want = {{0, 0x100, 16}, {0xFF, 0x100, 32}};
  EXPECT_EQ(rec.frames, want);
}

TEST(LoaderPacking, SenderFailureEndsTheImage) {
  Recorder rec;
  rec.fail_at = 1;
  loader::ImagePacker p(20, rec.sender());
  EXPECT_EQ(p.add(0, k16), 0);
  EXPECT_EQ(p.add(0x10, k16), 17);
}

}  // namespace
