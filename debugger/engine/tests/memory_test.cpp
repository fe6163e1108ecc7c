/*
 * Exercises memory reads, fills, copies, searches and typed values against a fake target, checking
 * both the resulting bytes and the target calls made on the way. Requests larger than the target
 * takes at once are split, and the call log shows where each chunk starts and in which order the
 * chunks go. Each test starts from a reset and freshly bound engine. Transfer limits set on the
 * target later take effect directly, while a changed entry point list or arch table is followed by
 * another bind().
 */
#include "debugger/engine/memory/memory_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class Memory : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  // Returns the target's own storage by reference, so tests set up and inspect bytes without
  // adding calls to the log.
  static std::vector<uint8_t>& mem() { return fake::target().memory; }
  // The two zeros mark a plain byte address; the bit tests set them to a flag of 1 and a bit
  // number.
  static deb_addr at(uint32_t a) { return {a, 0, 0}; }
};

TEST_F(Memory, ReadsAndWritesGoInChunksOfTheTargetsCount) {
  for (uint32_t i = 0; i < 3000; ++i) mem()[0x1000 + i] = static_cast<uint8_t>(i);
  std::vector<uint8_t> buf(3000);
  const deb_addr a = at(0x1000);
  EXPECT_EQ(mem_read(&a, 1, 3000, buf.data()), 3000);
  EXPECT_EQ(buf[2999], static_cast<uint8_t>(2999));
  // Chunks of 1000 bytes advance by 0x3E8, from 0x1000 to 0x13E8 and 0x17D0.
  EXPECT_EQ(fake::calls("MemRead"), "MemRead(001000,1000); MemRead(0013E8,1000); MemRead(0017D0,1000)");
  // The result is the number of units read, so an unsupported unit size of 3 gives 0.
  EXPECT_EQ(mem_read(&a, 3, 1, buf.data()), 0);
}

TEST_F(Memory, AMissingTransferCountMovesOneUnitACall) {
  // The names given to bind() are left out of the target's entry points. Without a transfer count
  // each call carries a single unit, here 2 bytes.
  fake::bind({"WvdiMemGetReadCnt"});
  mem()[0x2002] = 0x77;
  uint8_t buf[4] = {};
  const deb_addr a = at(0x2000);
  EXPECT_EQ(mem_read(&a, 2, 2, buf), 2);
  // The byte at 0x2002 belongs to the second call and must land 2 bytes into the buffer.
  EXPECT_EQ(buf[2], 0x77);
  EXPECT_EQ(fake::calls("MemRead"), "MemRead(002000,2); MemRead(002002,2)");
}

TEST_F(Memory, AFillGoesOnWithItsPatternAcrossChunks) {
  fake::target().fill_count = 1000;
  const uint8_t abc[3] = {'A', 'B', 'C'};
  const deb_addr_range r{at(0x1000), at(0x1FFF)};
  ASSERT_EQ(mem_fill(&r, 1, 3, abc), 0);
  // 1000 is not a multiple of 3: the second chunk starts at pattern index 1000 % 3 = 1, so it must
  // begin with B and not restart at A.
  EXPECT_EQ(mem()[0x1000 + 1000], 'B');
  for (uint32_t i = 0; i < 0x1000; ++i) ASSERT_EQ(mem()[0x1000 + i], abc[i % 3]) << i;
  EXPECT_EQ(mem()[0x2000], 0);
  EXPECT_EQ(mem_fill(&r, 3, 1, abc), -1);
  EXPECT_EQ(err_number_at(0), 273u);
}

TEST_F(Memory, ACopyRunsBackwardsWhenItsDestinationLiesInItsSource) {
  fake::target().move_count = 0x40;
  for (uint32_t i = 0; i < 0x100; ++i) mem()[0x100 + i] = static_cast<uint8_t>(i);
  const deb_addr_range r{at(0x100), at(0x1FF)};
  const deb_addr up = at(0x180);
  ASSERT_EQ(mem_copy(&r, &up), 0);
  // The last 0x40 bytes go first. Moving forwards would overwrite 0x180 to 0x1FF, the second half
  // of the source, before it had been copied.
  EXPECT_EQ(fake::calls("MemMove"), "MemMove(0001C0,0001FF,000240); MemMove(000180,0001BF,000200); "
                                    "MemMove(000140,00017F,0001C0); MemMove(000100,00013F,000180)");
  for (uint32_t i = 0; i < 0x100; ++i) ASSERT_EQ(mem()[0x180 + i], static_cast<uint8_t>(i)) << i;
  fake::target().log.clear();
  const deb_addr down = at(0x080);
  ASSERT_EQ(mem_copy(&r, &down), 0);
  // With the destination below the source a forward copy is the one that preserves the data, so
  // the first chunk leads.
  EXPECT_EQ(fake::calls("MemMove").substr(0, 30), "MemMove(000100,00013F,000080);");
  // 0x100 bytes from 0xFFFF80 would run beyond the last address, 0xFFFFFF, so the copy is refused.
  const deb_addr top = at(0xFFFF80);
  EXPECT_EQ(mem_copy(&r, &top), -1);
  EXPECT_EQ(err_number_at(0), 265u);
}

TEST_F(Memory, SearchesFindAMatchThatStraddlesTwoChunks) {
  fake::target().search_count = 0x100;
  const uint8_t p[3] = {9, 8, 7};
  std::memcpy(&mem()[0x10FF], p, 3);
  deb_addr_range r{at(0x1000), at(0x1FFF)};
  // A result of 2 means found and 0 not found. On a hit the start of the caller's range moves to
  // the match while its end stays, so the search can be continued.
  EXPECT_EQ(mem_search(&r, p, 3, 1), 2);
  EXPECT_EQ(r.start.address, 0x10FFu);
  EXPECT_EQ(r.end.address, 0x1FFFu);
  // The match covers 0x10FF to 0x1101. The second chunk starts at 0x10FD, before the first one
  // ends, and so contains it whole.
  EXPECT_EQ(fake::calls("MemSearch"), "MemSearch(001000,0010FF); MemSearch(0010FD,0011FC)");
  // With a step of 2 the chunks overlap by 2 bytes.
  fake::target().log.clear();
  deb_addr_range r2{at(0x1000), at(0x1FFF)};
  const uint8_t q[3] = {1, 2, 3};
  EXPECT_EQ(mem_search(&r2, q, 3, 2), 0);
  EXPECT_EQ(fake::calls("MemSearch").substr(0, 50), "MemSearch(001000,0010FF); MemSearch(0010FE,0011FD)");
}

TEST_F(Memory, APatternLongerThanTheTargetSearchesIsSearchedHere) {
  fake::target().search_count = 256;
  std::vector<uint8_t> p(300);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i * 7 + 1);
  std::memcpy(&mem()[0x3456], p.data(), p.size());
  deb_addr_range r{at(0x3000), at(0x4000)};
  EXPECT_EQ(mem_search(&r, p.data(), 300, 1), 2);
  EXPECT_EQ(r.start.address, 0x3456u);
  // The 300-byte pattern exceeds the target's limit of 256, so the engine does the comparison
  // itself and makes no search call.
  EXPECT_EQ(fake::calls("MemSearch"), "");
}

TEST_F(Memory, TheFamilyNumbersBitsFromTheLeastSignificant) {
  mem()[0x101] = 0x04;
  typed_value v{};
  v.kind = kValueBit;
  v.size = 1;
  // Bit 10 from 0x100 is bit 2 of the next byte, since 10 = 8 + 2, and 0x04 at 0x101 has exactly
  // that bit set.
  const deb_addr bit10{0x100, 1, 10};
  ASSERT_EQ(mem_read_value(&bit10, &v), 0);
  EXPECT_EQ(v.value.low, 1u);
  v.value = i64_from_uint(1);
  const deb_addr bit7{0x101, 1, 7};
  ASSERT_EQ(mem_write_value(&bit7, &v), 0);
  // Only bit 7 is added: 0x04 with 0x80 gives 0x84, the neighbouring bits being kept.
  EXPECT_EQ(mem()[0x101], 0x84);
  // Counting from the top turns bit 7 into mask 0x01 and bit 0 into mask 0x80. In the byte 0x84
  // they therefore read 0 and 1.
  fake::target().arch[10] = 1;  // counted from the top
  fake::bind();
  ASSERT_EQ(mem_read_value(&bit7, &v), 0);
  EXPECT_EQ(v.value.low, 0u);
  const deb_addr bit0{0x101, 1, 0};
  ASSERT_EQ(mem_read_value(&bit0, &v), 0);
  EXPECT_EQ(v.value.low, 1u);
}

TEST_F(Memory, TypedIntegersInTheTargetsByteOrder) {
  mem()[0x200] = 0xFE;
  mem()[0x201] = 0xFF;
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 2;
  v.is_signed = 1;
  const deb_addr a = at(0x200);
  ASSERT_EQ(mem_read_value(&a, &v), 0);
  // The low byte comes first, so FE FF is 0xFFFE, or -2 as a signed 2-byte value. The sign also
  // has to fill the high half.
  EXPECT_EQ(static_cast<int32_t>(v.value.low), -2);
  EXPECT_EQ(v.value.high, -1);
  v.size = 16;
  EXPECT_EQ(mem_read_value(&a, &v), -1);
  EXPECT_EQ(mem_write_value(&a, &v), -1);
  EXPECT_EQ(err_number_at(0), 267u);
  // The refused read and the refused write each record an error, hence two entries.
  EXPECT_EQ(err_number_at(1), 267u);
}

}  // namespace
