/*
 * Covers the engine's text helpers: parsing numbers, writing typed values, target byte order,
 * paths, double-byte strings, the text sink and the record buffer. The value tests build a
 * typed_value with the fixture's helpers and compare the text that comes out. Byte order is read
 * from arch[9] of the fake target, and the tests call bind() after each change to it. The sink and
 * the record buffer keep state between calls, so each has to be started before it is filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/text/record_buffer.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/text/text_sink.h"
#include "debugger/engine/text/value_text.h"

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }

  static typed_value integer(uint32_t size, uint64_t v, bool is_signed = false) {
    typed_value t{};
    t.kind = kValueInteger;
    t.size = size;
    t.is_signed = is_signed;
    t.value = i64_make(static_cast<int32_t>(v >> 32), static_cast<uint32_t>(v));
    return t;
  }
  static std::string text(const typed_value& v, int radix, bool prefix) {
    char out[kValueTextSize];
    return val_to_text(out, &v, radix, prefix) ? out : "<none>";
  }
};

// A prefix wins over the radix argument: "-D'12" with radix 16 is -12. One sign may stand before
// the prefix; a sign after it or a second sign fails with 6, as do an empty text and a leftover
// character such as the G of "12G".
TEST_F(Text, NumbersParseWithTheirPrefixesOrFail) {
  struct Case {
    const char* text;
    int radix;
    int result;
    int64_t value;
  } cases[] = {
      {"H'1F", 10, 0, 31}, {"0x1f", 10, 0, 31}, {"-D'12", 16, 0, -12}, {"12G", 16, 6, 0},
      {"", 16, 6, 0},      {"H'-5", 16, 6, 0},  {"101", 2, 0, 5},      {"B'101", 16, 0, 5},
      {"--5", 10, 6, 0},   {"Q'17", 10, 0, 15}, {"ff", 16, 0, 255},    {"FFFFFFFFFF", 16, 0, 0xFFFFFFFFFF},
  };
  for (const Case& c : cases) {
    i64_value v{};
    EXPECT_EQ(num_parse(c.text, &v, c.radix), c.result) << c.text;
    if (c.result == 0) {
      // The low half is unsigned, so joining it cannot disturb the high half. Ten F digits arrive
      // as high 0xFF and low 0xFFFFFFFF.
      EXPECT_EQ(int64_t{v.high} << 32 | v.low, c.value) << c.text;
    }
  }
}

TEST_F(Text, DigitValues) {
  // The colon follows '9' in the character set, so it would pass as 10 if the digit range were
  // checked one too far.
  EXPECT_EQ(digit_value(':'), -1);
  EXPECT_EQ(digit_value('z'), 35);
  EXPECT_EQ(digit_value('7'), 7);
  EXPECT_EQ(digit_value('a'), 10);
}

// Radix 16, 8 and 2 pad to the full width of the value: two bytes give 4, 6 or 16 digits. Decimal
// is not padded, and a signed value puts its minus before the prefix, so the byte 0xFF is -D'1.
// The size 0xFF05 gives five binary digits, a width in bits and not in bytes.
TEST_F(Text, IntegersInEveryRadix) {
  struct Case {
    typed_value value;
    int radix;
    bool prefix;
    const char* text;
  } cases[] = {
      {integer(2, 255), 16, true, "H'00FF"},
      {integer(2, 255), 8, true, "Q'000377"},
      {integer(2, 255), 2, false, "0000000011111111"},
      {integer(1, 0xFF, true), 10, true, "-D'1"},
      {integer(1, 0x7F, true), 10, true, "D'127"},
      {integer(4, 0xFFFFFFFF, true), 10, false, "-1"},
      {integer(3, 0x123456), 16, false, "123456"},
      {integer(8, 0x123456789ABCDEF0), 16, true, "H'123456789ABCDEF0"},
      {integer(8, 0xFFFFFFFFFFFFFFFE, true), 10, false, "-2"},
      {integer(0xFF05, 0x1F), 2, false, "11111"},
      {integer(4, 0x12345678), 3, false, "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.value, c.radix, c.prefix), c.text) << c.text;
}

TEST_F(Text, ASingleBitIsItsLowestBit) {
  // 6 is binary 110, so its lowest bit is 0 although the value is not zero; 3 is binary 11 and
  // gives 1.
  typed_value v = integer(1, 6);
  v.kind = kValueBit;
  EXPECT_EQ(text(v, 10, false), "0");
  v.value = i64_from_uint(3);
  EXPECT_EQ(text(v, 2, true), "B'1");
}

TEST_F(Text, AFloatingValueIsWrittenMostSignificantByteFirst) {
  typed_value v{};
  v.kind = kValueFloat;
  v.size = 4;
  const uint8_t bytes[4] = {1, 2, 3, 4};
  std::memcpy(v.bytes, bytes, 4);
  // Outside radix 10 the raw bytes are shown, not the number. On a little-endian target the last
  // stored byte comes first, and the octal form writes the same 0x04030201 in eleven digits,
  // enough for 32 bits.
  EXPECT_EQ(text(v, 16, true), "H'04030201.S");
  EXPECT_EQ(text(v, 8, false), "00400601001.S");
  fake::target().arch[9] = 1;  // big-endian: the stored order is the order
  fake::bind();
  EXPECT_EQ(text(v, 16, false), "01020304.S");
  const float f = 1.5f;
  // The bytes of f are copied in the host's order, so the target has to be little-endian again to
  // match a little-endian host.
  fake::target().arch[9] = 0;
  fake::bind();
  std::memcpy(v.bytes, &f, 4);
  EXPECT_EQ(text(v, 10, false), " 1.5S+0");
}

TEST_F(Text, WideCountersInDecimal) {
  char buf[8];
  // The size must include the terminator: four digits need 5. With 4 the function returns 0 and
  // leaves the buffer as it was.
  EXPECT_EQ(u64_to_dec_text(0, 1234, buf, 5), 4);
  EXPECT_STREQ(buf, "1234");
  std::strcpy(buf, "keep");
  EXPECT_EQ(u64_to_dec_text(0, 1234, buf, 4), 0);
  EXPECT_STREQ(buf, "keep");
  // Zero also returns 0, but it empties the buffer, so the return value alone does not tell a zero
  // from a lack of room.
  EXPECT_EQ(u64_to_dec_text(0, 0, buf, 8), 0);
  EXPECT_STREQ(buf, "");
  char wide[24];
  EXPECT_EQ(u64_to_dec_text(0xFFFFFFFF, 0xFFFFFFFF, wide, sizeof wide), 20);
  EXPECT_STREQ(wide, "18446744073709551615");
}

TEST_F(Text, SixtyFourBitValuesReadBackInEitherByteOrder) {
  for (int big : {0, 1}) {
    fake::target().arch[9] = big;
    fake::bind();
    uint8_t raw[8];
    const i64_value v = i64_make(0x01234567, 0x89ABCDEF);
    tgt_put64(v, raw);
    // The first stored byte shows the order: 0x01 is the top of the high half, 0xEF the bottom of
    // the low half. Reading back alone would pass even if both directions used the wrong order.
    EXPECT_EQ(raw[0], big ? 0x01 : 0xEF);
    i64_value back{};
    tgt_get64(raw, &back);
    EXPECT_EQ(back.low, v.low);
    EXPECT_EQ(back.high, v.high);
    uint32_t w = 0;
    tgt_put16(0x1234, raw);
    EXPECT_EQ(tgt_get16(raw, &w), 0x1234u);
  }
}

TEST_F(Text, DoubleByteCharactersAreNeverSplit) {
  // A lead byte followed by the terminator is not a pair. Counting it as two would carry a scan
  // past the end of the string.
  const char lead_at_end[] = {'\x81', 0};
  EXPECT_EQ(mb_lead_len(lead_at_end), 0);
  // 0x5C, the second byte of a pair, is no path separator.
  const char path[] = "dir\\\x95\\name.c";
  EXPECT_STREQ(path_file_part(path), "\x95\\name.c");
  // Slash, backslash and colon all separate, and the last one found decides.
  EXPECT_STREQ(path_file_part("a/b\\c:d.e"), "d.e");
  // The dot belongs to the directory, so the file has no extension.
  EXPECT_EQ(path_find_ext("dir.x/name"), nullptr);
  char out[32];
  EXPECT_STREQ(path_add_default_ext("prog", out, ".abs"), "prog.abs");
  EXPECT_STREQ(path_add_default_ext("prog.obj", out, ".abs"), "prog.obj");
  char s[] = "a  =  b = c";
  str_squeeze_around(s, '=');
  EXPECT_STREQ(s, "a=b=c");
}

TEST_F(Text, TheSinkKeepsItsTerminatorAndRoom) {
  char buf[8];
  // The 5 counts characters without the terminator, so the buffer must have at least one byte
  // more. Of "defg" only "de" still fits, and tx_back() gives room back.
  tx_set_sink(buf, 5);
  tx_put("abc");
  tx_put("defg");
  EXPECT_STREQ(buf, "abcde");
  EXPECT_EQ(tx_remaining(), 0u);
  tx_back(2);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(tx_remaining(), 2u);
}

TEST_F(Text, TheRecordBufferGrowsAndHandsItsBlockOver) {
  recbuf_begin(sizeof(int), 0);
  for (int i = 0; i < 250; ++i) ASSERT_EQ(recbuf_add(&i), 0);
  size_t count = 0;
  // Taking the block passes ownership to the caller, who releases it with free().
  int* block = static_cast<int*>(recbuf_take(&count));
  ASSERT_EQ(count, 250u);
  EXPECT_EQ(block[249], 249);
  std::free(block);
  // With a record size of 0 the buffer has nothing it could store, so adding is refused.
  recbuf_begin(0, 0);
  int one = 1;
  EXPECT_EQ(recbuf_add(&one), -1);
  recbuf_free();
}

int g_box_checks = 0, g_box_ends = 0;
// Answering 0 lets the collection carry on; the counter only records that it asked.
int32_t count_check() {
  ++g_box_checks;
  return 0;
}
void count_end() { ++g_box_ends; }

// A collection with progress read inside a listing (the waiting tasks of
// each task listed) must not close the listing's progress box unless its
// own growth asked that box: else every next abort check of the listing
// opens a fresh box and an abort is never seen.
TEST_F(Text, TheRecordBufferClosesOnlyTheProgressBoxItAsked) {
  HostServices h{};
  h.progress_check_abort = count_check;
  h.progress_end = count_end;
  install_host_services(&h);
  struct Case {
    int records;
    int checks, ends;
  };
  // The first 100 records fit without a question. Record 101 makes the buffer grow and ask once,
  // and 250 records ask twice, yet the box is closed a single time.
  for (const Case c : {Case{5, 0, 0}, Case{100, 0, 0}, Case{101, 1, 1}, Case{250, 2, 1}}) {
    // Both counters restart for each case, but not before the second collection below, which has
    // to leave the end count where it stands.
    g_box_checks = g_box_ends = 0;
    recbuf_begin(sizeof(int), 1);
    for (int i = 0; i < c.records; ++i) ASSERT_EQ(recbuf_add(&i), 0);
    std::free(recbuf_take(nullptr));
    EXPECT_EQ(g_box_checks, c.checks) << c.records;
    EXPECT_EQ(g_box_ends, c.ends) << c.records;
    // A later collection that never asks closes nothing either.
    recbuf_begin(sizeof(int), 1);
    recbuf_free();
    EXPECT_EQ(g_box_ends, c.ends) << c.records;
  }
  install_host_services(nullptr);
}

}  // namespace
