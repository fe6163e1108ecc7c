// The trace buffer's arithmetic: the frames one cache block asks for,
// the emulator's frame numbers, and a raw frame's decoding.
#include <gtest/gtest.h>

#include "targets/emu/e2/trace_records.h"

namespace {

using emu::e2::block_request;
using emu::e2::BlockRequest;

TEST(TraceBlocks, ABlockIsWhatOneReplyCarries) {
  EXPECT_EQ(emu::e2::frames_a_block(4096), 405u);
  EXPECT_EQ(emu::e2::frames_a_block(64), 2u);
  EXPECT_EQ(emu::e2::frames_a_block(40), 1u);  // never none
}

TEST(TraceBlocks, TheBlockOfAFrame) {
  struct Case {
    uint32_t frame, block, frames, multi;
    BlockRequest want;
  };
  const Case cases[] = {
      {500, 405, 809, 0, {405, 405}},
      {500, 405, 65536, 0, {405, 405}},
      // The last block: (N mod B) + 1, one past the last frame.
      {500, 405, 600, 0, {405, 196}},
      {404, 405, 405, 0, {0, 405}},
      {405, 405, 405, 0, {405, 1}},
      // Multi-trace blocks: the buffer rounded up to whole blocks of b.
      {500, 405, 400, 128, {405, 107}},
      {500, 405, 600, 512, {405, 405}},
      {0, 405, 1000, 512, {0, 405}},
      // No block reaches past the 65536th frame.
      {65535, 405, 65536, 0, {65205, 331}},
  };
  for (const Case& c : cases) {
    const BlockRequest got = block_request(c.frame, c.block, c.frames, c.multi);
    EXPECT_EQ(got.start, c.want.start) << c.frame << " of " << c.frames;
    EXPECT_EQ(got.count, c.want.count) << c.frame << " of " << c.frames;
  }
}

TEST(TraceBlocks, FrameNumbersWrapAtTheBuffersEnd) {
  EXPECT_EQ(emu::e2::emulator_frame(405, 0x10), 0x1A5u);
  EXPECT_EQ(emu::e2::emulator_frame(0x10, 0xFFF0), 0u);
  EXPECT_EQ(emu::e2::emulator_frame(0x20, 0xFFF0), 0x10u);
}

TEST(TraceFrames, AnAddressFrame) {
  const uint8_t raw[] = {0x12, 0x34, 0x56, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00};
  const emu::e2::TraceRecord r = emu::e2::decode_frame(raw);
  EXPECT_EQ(r.address, 0x563412u);
  EXPECT_EQ(r.status, 0x28);
  EXPECT_EQ(r.time, 256u);
  EXPECT_EQ(r.address_frame, 1);
  EXPECT_EQ(r.data_flags, 8);
  EXPECT_EQ(r.byte_lane, 2);  // even address
  EXPECT_EQ(r.valid, 1);
  EXPECT_EQ(r.instruction, 1);
}

TEST(TraceFrames, ADataFrameWithEventsAndMarks) {
  const uint8_t raw[] = {0xCD, 0xAB, 0xF3, 0xF5, 0xF1, 0x84, 0x12, 0x34, 0x56, 0x78};
  const emu::e2::TraceRecord r = emu::e2::decode_frame(raw);
  EXPECT_EQ(r.address, 0u);
  EXPECT_EQ(r.data, 0xABCD);
  EXPECT_EQ(r.data_flags, 3);
  // Byte 3 bits 4 and 7 set, bit 6 set (so bit 3 clear), data frame.
  EXPECT_EQ(r.status, 0x04 | 0x10 | 0x40);
  EXPECT_EQ(r.byte_lane, 0);  // byte 3 bit 5 set
  EXPECT_EQ(r.cycle_kind, 5);
  EXPECT_EQ(r.data_frame, 1);
  EXPECT_EQ(r.event_hits, 0x30);
  EXPECT_EQ(r.event_class, 0);  // the data event's bit wins
  EXPECT_EQ(r.event_bits, 0x84);
  EXPECT_EQ(r.time_wrap, 1);
  EXPECT_EQ(r.block_end, 0x80);
  EXPECT_EQ(r.time, 0x12345678u);
}

}  // namespace
