// The EQ7098 model's 8-byte trace frames by kind: the address fields
// (bits 5-28 of a big-endian word), the data of a data frame, the
// instruction bytes read from target memory, and the time fields.
#include <gtest/gtest.h>

#include <vector>

#include "targets/emu/e4/trace_decode.h"

namespace {

using emu::e4::TraceWords;

bool code(uint32_t address, uint8_t* out) {
  for (int i = 0; i < 7; ++i) out[i] = static_cast<uint8_t>(address + static_cast<uint32_t>(i));
  return true;
}
int three(const uint8_t*) { return 3; }
constexpr emu::e4::CodeReader kCode{code, three};

// A frame from its address word at a byte, laid out big-endian.
std::vector<uint8_t> with_address(std::vector<uint8_t> f, int at, uint32_t address) {
  const uint32_t v = (address & 0xFFFFFF) << 5 | (uint32_t{f[at]} << 24 & 0xE0000000u) | (f[at + 3] & 0x1Fu);
  for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  return f;
}

TEST(E4TraceDecode, FrameKinds) {
  struct Case {
    std::vector<uint8_t> frame;
    uint8_t kind;
    uint32_t address;
    uint32_t length;
  };
  const Case cases[] = {
      // An instruction frame: its address from bytes 0-3, its code read.
      {with_address({0x00, 0, 0, 0, 0, 0, 0, 0}, 0, 0x001234), 5, 0x001234, 3},
      // A data frame (byte 0 = 0x45).
      {{0x45, 0, 0, 0, 0, 0, 0, 0}, 2, 0, 0},
      // A branch frame: address from bytes 3-6, its data past the code.
      {with_address({0x80, 0, 0, 0, 0, 0, 0, 0}, 3, 0x00FF10), 5, 0x00FF10, 3},
      // An end-of-block frame (bits 3-5 = 5).
      {{0xE8, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TraceWords r = emu::e4::decode_trace_frame(c.frame.data(), kCode);
    EXPECT_EQ(r.kind(), c.kind) << int{c.frame[0]};
    EXPECT_EQ(r.w[0], c.address) << int{c.frame[0]};
    EXPECT_EQ(r.w[7], c.length) << int{c.frame[0]};
  }
  const std::vector<uint8_t> branch = with_address({0x80, 0, 0, 0, 0, 0, 0, 0}, 3, 0x00FF10);
  EXPECT_EQ(emu::e4::decode_trace_frame(branch.data(), kCode).w[4], 0x00FF13u);
  const std::vector<uint8_t> end{0xE8, 0, 0, 0, 0, 0, 0, 0};
  const TraceWords e = emu::e4::decode_trace_frame(end.data(), kCode);
  EXPECT_EQ(e.w[9], 2u);
  EXPECT_EQ(e.w[13], 0u);
}

TEST(E4TraceDecode, DataFrameValues) {
  // Byte 1 bit 7: a word of data from bits 13-28 of bytes 1-4.
  const uint8_t word[8] = {0x40, 0x80 | 0x20, 0x12, 0x34, 0x00, 0, 0, 0};
  const TraceWords w = emu::e4::decode_trace_frame(word, kCode);
  EXPECT_EQ(w.w[8], 1u);
  EXPECT_EQ(w.w[4], ((0xA0123400u) >> 13) & 0xFFFF);
  EXPECT_EQ(w.w[17], 57u);
  // A byte at an odd address comes from bits 21-28.
  const uint8_t odd[8] = {0x40, 0x40, 0x56, 0, 0x00, 0x00, 0x20, 0};
  const TraceWords b = emu::e4::decode_trace_frame(odd, kCode);
  EXPECT_EQ(b.w[0] & 1, 1u);
  EXPECT_EQ(b.w[4], (0x40560000u >> 21) & 0xFF);
  EXPECT_EQ(b.w[34], 2u);
}

TEST(E4TraceDecode, TimeFields) {
  // The short form: 13 bits at byte 6, also as a 64-bit value.
  const uint8_t plain[8] = {0xC0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  const TraceWords p = emu::e4::decode_trace_frame(plain, kCode);
  EXPECT_EQ(p.w[25], 0x1FFFu);
  EXPECT_EQ(p.w[28], 0x1FFFu);
  EXPECT_EQ(p.w[29], 0u);
  // The long form (0xD8-0xDF): 16 bits at byte 2, then 32 bits.
  const uint8_t wide[8] = {0xD8, 0, 0x12, 0x34, 0xAA, 0xBB, 0xCC, 0xDD};
  const TraceWords l = emu::e4::decode_trace_frame(wide, kCode);
  EXPECT_EQ(l.w[26], 1u);
  EXPECT_EQ(l.w[29], 0x1234u);
  EXPECT_EQ(l.w[25], 0xAABBCCDDu);
  EXPECT_EQ(l.w[28], 0xAABBCCDDu);
}

}  // namespace
