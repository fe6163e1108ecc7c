/*
 * Checks the writing and the reading of framed parts against each other and against bytes spelled
 * out by hand. PartBuffer and frame_part produce parts, which are compared byte for byte or strung
 * together into files in memory. RecordReader then joins them into records, BodyCursor takes
 * bodies apart, and Framer is run over the same bytes from memory and from a temporary file.
 * Broken input is made by changing or cutting good frames, and the tests pin down the fault, its
 * offset and where reading stops.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "common/omf/record_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One part around the given body, with bit 7 of the kind byte left clear when continued is true.
// The result is the caller's own copy and does not depend on the local buffer.
Bytes framed(uint8_t kind, const Bytes& body, bool continued = false) {
  omf::PartBuffer b;
  b.start(kind);
  b.put_bytes(body.data(), body.size());
  return b.frame(continued);
}

// Braced bytes can stand beside framed parts here, which is how a damaged frame gets in behind a
// good one.
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The word-wise sum against the plain one, at every length a part can
// have and beyond, from every alignment, on bytes that make every lane
// carry (all 0xFF) and on mixed ones.
TEST(OmfFrame, ByteSumAgreesWithTheBytesOneByOne) {
  Bytes mixed(4200);
  uint32_t seed = 12345;
  // The fixed seed makes a failure repeatable, and the shift takes the upper bits because the low
  // bits of such a generator repeat after short cycles.
  for (uint8_t& b : mixed) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  const Bytes full(4200, 0xFF);
  // Lengths go up by one to 300 and then in steps of 97, so the short ones, where the words and
  // the left-over bytes meet in different ways, are all tried while the long ones stay cheap.
  for (const Bytes* data : {static_cast<const Bytes*>(&mixed), &full})
    for (size_t start = 0; start < 8; ++start)
      for (size_t n = 0; n + start <= data->size(); n += n < 300 ? 1 : 97) {
        uint8_t sum = 0;
        for (size_t i = 0; i < n; ++i) sum = static_cast<uint8_t>(sum + (*data)[start + i]);
        ASSERT_EQ(omf::byte_sum(data->data() + start, n), sum) << "length " << n << " from " << start;
      }
}

TEST(OmfFrame, FormatAndEndRecordsOnDisk) {
  // The check byte is the complement of the sum of the bytes before it. Here they add up to 0x194,
  // which leaves 0x94 in a byte, and the complement is 0x6B.
  EXPECT_EQ(framed(omf::kFormat, Bytes(omf::kFormatBody, omf::kFormatBody + 6)),
            (Bytes{0x80, 0x00, 0x0A, 0x03, 0x02, 0x03, 0x03, 0x00, 0xFF, 0x6B}));
  EXPECT_EQ(framed(omf::kEnd, {}), (Bytes{0xFF, 0x00, 0x04, 0xFC}));
  // A continued part keeps bit 7 clear and its check byte follows.
  EXPECT_EQ(framed(omf::kPublics, {0x01}, true), (Bytes{0x16, 0x00, 0x05, 0x01, 0xE3}));

  // The filler 0x55 would show through if any of the four bytes were left unwritten. The 3 passed
  // in counts the bytes before the check byte, here the header alone, and the result counts the
  // check byte too.
  uint8_t buf[4] = {0x55, 0x55, 0x55, 0x55};
  EXPECT_EQ(omf::frame_part(omf::kEnd, false, buf, 3), 4u);
  EXPECT_EQ(Bytes(buf, buf + 4), (Bytes{0xFF, 0x00, 0x04, 0xFC}));
}

TEST(OmfFrame, EveryPartSumsToFF) {
  omf::PartBuffer b;
  b.start(omf::kSection);
  b.put1(1);
  b.put2(0x1234);
  b.put4(0xDEADBEEF);
  // A value shorter than its width is padded with zeros in front: 0xABCDEF in 4 bytes is 00 AB CD
  // EF.
  b.put_number(0xABCDEF, 4);
  b.put_counted("CODE");
  const Bytes part = b.frame(false);
  EXPECT_EQ(part.size(), 3u + 1 + 2 + 4 + 4 + 5 + 1);
  EXPECT_EQ((Bytes{part.begin() + 3, part.end() - 1}),
            (Bytes{0x01, 0x12, 0x34, 0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0xAB, 0xCD, 0xEF, 0x04, 'C', 'O', 'D', 'E'}));
  uint8_t sum = 0;
  for (uint8_t v : part) sum = static_cast<uint8_t>(sum + v);
  EXPECT_EQ(sum, 0xFF);
  // The length field covers the whole part with its header and check byte, 20 bytes here, and not
  // just the body.
  EXPECT_EQ((part[1] << 8) | part[2], static_cast<int>(part.size()));
  // The buffer starts afresh with the same kind.
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.kind(), omf::kSection);
}

TEST(OmfFrame, CountedStringKeeps255Bytes) {
  omf::PartBuffer b;
  b.start(omf::kExternals);
  b.put_counted(std::string(300, 'x'));
  // The count is a single byte, so a longer string is cut to 255 characters; with the count in
  // front the body is 256 bytes.
  ASSERT_EQ(b.body_size(), 256u);
  EXPECT_EQ(b.body()[0], 255);
}

TEST(OmfFrame, FitsCountsTheHeaderAgainstTheLimit) {
  // The limit takes in the 3-byte header but not the check byte: with a limit of 10 there is room
  // for 7 body bytes, and an eighth is refused.
  omf::PartBuffer b(10);
  b.start(omf::kText);
  EXPECT_TRUE(b.fits(7));
  EXPECT_FALSE(b.fits(8));
  b.put_bytes(Bytes(7, 0).data(), 7);
  EXPECT_TRUE(b.fits(0));
  EXPECT_FALSE(b.fits(1));
  omf::PartBuffer full;
  full.start(omf::kFixup);
  EXPECT_TRUE(full.fits(omf::kMaxPartBeforeCheck - omf::kPartHeader));
  EXPECT_FALSE(full.fits(omf::kMaxPartBeforeCheck - omf::kPartHeader + 1));
}

// A value, the rule it is written and read by, and the expected bytes: a width of 1, 2 or 4 and
// then the number, most significant byte first.
struct SizedCase {
  uint32_t value;
  bool signed_rule;
  Bytes bytes;
};

TEST(OmfSized, WidthRulesAndReadBack) {
  // The smallest width that gives the value back is chosen, and the rule moves the borders. Signed
  // 128 needs two bytes, because a lone 0x80 reads back as -128, while unsigned 0xFF still fits in
  // one. There is no width 3, so 0x10000 goes straight to 4.
  const SizedCase cases[] = {
      {7, false, {0x01, 0x07}},
      {static_cast<uint32_t>(-1), true, {0x01, 0xFF}},
      {static_cast<uint32_t>(-1), false, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
      {127, true, {0x01, 0x7F}},
      {128, true, {0x02, 0x00, 0x80}},
      {static_cast<uint32_t>(-128), true, {0x01, 0x80}},
      {static_cast<uint32_t>(-129), true, {0x02, 0xFF, 0x7F}},
      {32767, true, {0x02, 0x7F, 0xFF}},
      {32768, true, {0x04, 0x00, 0x00, 0x80, 0x00}},
      {static_cast<uint32_t>(-32769), true, {0x04, 0xFF, 0xFF, 0x7F, 0xFF}},
      {0xFF, false, {0x01, 0xFF}},
      {0x100, false, {0x02, 0x01, 0x00}},
      {0xFFFF, false, {0x02, 0xFF, 0xFF}},
      {0x10000, false, {0x04, 0x00, 0x01, 0x00, 0x00}},
  };
  for (const SizedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.signed_rule ? " signed" : " unsigned"));
    omf::PartBuffer b;
    b.start(omf::kPublics);
    b.put_sized(c.value, c.signed_rule);
    EXPECT_EQ(Bytes(b.body(), b.body() + b.body_size()), c.bytes);
    // The cursor reads the expected bytes, not the writer's, so writer and reader cannot agree on
    // a shared mistake. A signed value comes back extended to 32 bits: 0xFF reads as 0xFFFFFFFF.
    omf::BodyCursor cur(c.bytes);
    EXPECT_EQ(cur.sized(c.signed_rule), c.value);
    EXPECT_TRUE(cur.done());
    EXPECT_FALSE(cur.failed);
  }
  // Read with the unsigned rule, a one-byte 0xFF stays 255.
  const Bytes ff = {0x01, 0xFF};
  omf::BodyCursor u(ff);
  EXPECT_EQ(u.sized(false), 0xFFu);
}

TEST(OmfCursor, ReadingPastTheEndFails) {
  const Bytes body = {0x12, 0x34, 0x03, 'a', 'b'};
  omf::BodyCursor c(body);
  EXPECT_EQ(c.get2(), 0x1234u);
  EXPECT_EQ(c.counted(), "");   // length 3, only 2 bytes left
  EXPECT_TRUE(c.failed);
  // Once a read has failed a further one gives 0, though 'a' and 'b' were never handed out.
  EXPECT_EQ(c.get1(), 0u);

  // Four bytes with a width of 3 in front: there are enough bytes for it, but the width itself is
  // not allowed.
  const Bytes bad_width = {0x03, 0x00, 0x00, 0x01};
  omf::BodyCursor w(bad_width);
  w.sized(false);
  EXPECT_TRUE(w.failed);
}

TEST(OmfReader, JoinsTheParts) {
  // Entries written with a tiny part limit so that the record splits.
  omf::PartBuffer b(3 + 4);
  b.start(omf::kExternals);
  Bytes file;
  const char* names[] = {"AB", "CD", "EF"};
  for (int i = 0; i < 3; ++i) {
    if (!b.fits(4)) {
      // Framing empties the buffer and keeps its kind, so the next entry can follow without
      // another start.
      const Bytes& p = b.frame(true);
      file.insert(file.end(), p.begin(), p.end());
    }
    b.put1(0xFF);
    b.put_counted(names[i]);
  }
  const Bytes& last = b.frame(false);
  file.insert(file.end(), last.begin(), last.end());
  const Bytes end = framed(omf::kEnd, {});
  file.insert(file.end(), end.begin(), end.end());
  // Each part is 3 + 4 + 1 = 8 bytes and the end record is 4, so the end record starts at offset
  // 24.
  ASSERT_EQ(file.size(), 3u * 8 + 4);
  EXPECT_EQ(file[0], 0x14);
  EXPECT_EQ(file[8], 0x14);
  EXPECT_EQ(file[16], 0x94);

  omf::RecordReader r(file);
  omf::Record rec;
  ASSERT_TRUE(r.next(rec)) << r.error();
  EXPECT_EQ(rec.kind, omf::kExternals);
  EXPECT_EQ(rec.parts, 3);
  EXPECT_EQ(rec.offset, 0u);
  EXPECT_EQ(rec.body, (Bytes{0xFF, 2, 'A', 'B', 0xFF, 2, 'C', 'D', 0xFF, 2, 'E', 'F'}));
  ASSERT_TRUE(r.next(rec));
  EXPECT_EQ(rec.kind, omf::kEnd);
  EXPECT_EQ(rec.offset, 24u);
  EXPECT_EQ(rec.parts, 1);
  EXPECT_TRUE(rec.body.empty());
  // next gives false at the end of the file and on an error alike; at_end and the empty error text
  // tell the two apart.
  EXPECT_FALSE(r.next(rec));
  EXPECT_TRUE(r.at_end());
  EXPECT_EQ(r.error(), "");
}

TEST(OmfReader, OwnOutputPartsUpTo2048) {
  const Bytes part = framed(omf::kText, Bytes(2044, 0x5A));
  ASSERT_EQ(part.size(), 2048u);
  omf::Record rec;
  omf::RecordReader own(part, omf::kMaxOwnPart);
  EXPECT_TRUE(own.next(rec)) << own.error();
  // Without a second argument the reader holds parts to a lower limit, 2000, so the same bytes are
  // refused.
  omf::RecordReader obj(part);
  EXPECT_FALSE(obj.next(rec));
  EXPECT_EQ(obj.error(), "at offset 0x000000: part length 2048 above 2000");
}

struct ReaderErrorCase {
  const char* what;
  Bytes file;
  const char* error;
};

TEST(OmfReader, BadFramesAreReportedWithTheirOffset) {
  // This record is 10 bytes long, which is why a bad frame behind it is reported at 0x00000A. A
  // 5-byte continued part in between moves the fault to 0x00000F.
  const Bytes fmt = framed(omf::kFormat, Bytes(omf::kFormatBody, omf::kFormatBody + 6));
  Bytes bad_check = framed(omf::kEnd, {});
  bad_check[3] ^= 1;
  Bytes too_long = framed(omf::kText, Bytes(1997, 0));   // 2001 bytes
  const ReaderErrorCase cases[] = {
      {"check byte off by one", cat({fmt, bad_check}), "at offset 0x00000A: bad check byte 0xFD, expected 0xFC"},
      {"length field 3", cat({fmt, {0xFF, 0x00, 0x03, 0xFD}}), "at offset 0x00000A: part length 3 below 4"},
      {"length above the maximum", too_long, "at offset 0x000000: part length 2001 above 2000"},
      {"end of file inside the header", cat({fmt, {0xFF, 0x00}}),
       "at offset 0x00000A: truncated part: 2 of 3 header bytes"},
      {"end of file inside the body", cat({fmt, {0x80, 0x00, 0x0A, 0x03}}),
       "at offset 0x00000A: truncated part: length 10, 4 bytes left"},
      {"kind change inside a record", cat({fmt, framed(omf::kPublics, {1}, true), framed(omf::kExternals, {1})}),
       "at offset 0x00000F: kind 0x14 inside a record of kind 0x16"},
      {"end of file after a continued part", cat({fmt, framed(omf::kPublics, {1}, true)}),
       "at offset 0x00000F: record of kind 0x16 ends without its last part"},
  };
  for (const ReaderErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    omf::RecordReader r(c.file);
    omf::Record rec;
    int records = 0;
    while (r.next(rec)) ++records;
    EXPECT_EQ(r.error(), c.error);
    // The format record is read before the fault in each case but the overlong part, which comes
    // first in its file. A record broken off between its parts is not counted.
    EXPECT_EQ(records, c.file == too_long ? 0 : 1);
    EXPECT_FALSE(r.next(rec));   // reading stops at the error
  }
}

TEST(OmfReader, PartsCanBeReadAndSkippedSingly) {
  const Bytes file = cat({framed(omf::kText, {1, 2}, true), framed(omf::kText, {3}), framed(omf::kEnd, {})});
  omf::RecordReader r(file);
  omf::Part p;
  ASSERT_TRUE(r.next_part(p));
  EXPECT_FALSE(p.last());
  EXPECT_EQ(p.kind(), omf::kText);
  EXPECT_EQ(p.length, 6u);
  // After a part has been read the position is that of the next one, here 6.
  const size_t second = r.position();
  ASSERT_TRUE(r.next_part(p));
  EXPECT_TRUE(p.last());
  EXPECT_EQ(p.offset, second);
  EXPECT_EQ(Bytes(p.body.begin(), p.body.end()), Bytes{3});
  // Going back to a part's start is enough to read again, this time with the two parts joined.
  r.seek(0);
  omf::Record rec;
  ASSERT_TRUE(r.next(rec));
  EXPECT_EQ(rec.body, (Bytes{1, 2, 3}));
}

TEST(OmfKinds, NamesOfTheWrittenKinds) {
  EXPECT_STREQ(omf::kind_name(0x80), "format record");
  EXPECT_STREQ(omf::kind_name(omf::kBasicType), "basic type record");
  EXPECT_STREQ(omf::kind_name(omf::kParameter), "parameter record");
  EXPECT_STREQ(omf::kind_name(0xFF), "end record");
  // A kind without a name gives a null pointer, not an empty string.
  EXPECT_EQ(omf::kind_name(0x06), nullptr);
}

}  // namespace

// The framer gives the same parts and the same faults over a file as over
// the bytes in memory, and into a caller's room as into its own buffer.
TEST(Framer, FileAndMemoryAgree) {
  const Bytes fmt = framed(omf::kFormat, Bytes(omf::kFormatBody, omf::kFormatBody + 6));
  Bytes bad_check = framed(omf::kEnd, {});
  bad_check[3] ^= 1;
  const Bytes wide = {0x81, 0x00, 0x05, 0x00, 0x79, 0xA4, 0x00, 0x00, 0x00, 0x06, 0x01, 0x54};
  // A body of kMaxPart bytes makes a part 4 bytes above the limit set below, since header and
  // check byte count too.
  const Bytes inputs[] = {
      cat({fmt, framed(omf::kPublics, {1, 2}, true), framed(omf::kPublics, {3}), framed(omf::kEnd, {})}),
      cat({fmt, bad_check, framed(omf::kEnd, {})}),
      cat({fmt, {0xFF, 0x00, 0x03, 0xFD}}),
      cat({fmt, framed(omf::kText, Bytes(1997, 7))}),
      cat({fmt, framed(omf::kText, Bytes(omf::kMaxPart, 7))}),
      cat({fmt, {0x80, 0x00, 0x0A, 0x03}}),
      cat({fmt, {0xFF}}),
      wide,
  };
  for (const Bytes& in : inputs) {
    SCOPED_TRACE(in.size());
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(in.data(), 1, in.size(), f);
    std::rewind(f);
    // Both file framers share one FILE and so one file position, which the loop below has to
    // juggle.
    omf::Framer memory(in), file(f, 0), room_file(f, 0);
    for (omf::Framer* fr : {&memory, &file, &room_file}) {
      fr->set_max_part(omf::kMaxPart);
      fr->set_wide_lengths(in[0] == 0x81);
    }
    std::vector<uint8_t> room(omf::kMaxPart);
    for (int n = 0; n < 10; ++n) {
      omf::FramedPart a, b, c;
      const omf::FrameFault fa = memory.next_part(a);
      const omf::FrameFault fb = file.next_part(b);
      const long at = std::ftell(f);
      // The room framer is put at its own place before it reads, and the FILE then goes back to
      // where the other framer left it. Without the second seek that one would read on from the
      // wrong spot after the two had drifted apart.
      std::fseek(f, static_cast<long>(room_file.position()), SEEK_SET);
      const omf::FrameFault fc = room_file.next_part_into(room, c);
      std::fseek(f, at, SEEK_SET);
      EXPECT_EQ(fa, fb);
      EXPECT_EQ(fa, fc);
      EXPECT_EQ(a.offset, b.offset);
      EXPECT_EQ(a.length, c.length);
      EXPECT_EQ(a.found, b.found);
      EXPECT_EQ(Bytes(a.bytes.begin(), a.bytes.end()), Bytes(b.bytes.begin(), b.bytes.end()));
      EXPECT_EQ(Bytes(a.bytes.begin(), a.bytes.end()), Bytes(c.bytes.begin(), c.bytes.end()));
      // After a bad check byte the length is still known, so both framers go on to the next part;
      // any other fault ends the loop.
      if (fa == omf::FrameFault::kNone || fa == omf::FrameFault::kCheckByte) {
        EXPECT_EQ(memory.position(), file.position());
        EXPECT_EQ(c.bytes.data(), room.data()) << "read into the room";
        continue;
      }
      break;
    }
    std::fclose(f);
  }
}

// A framer told the kinds it takes refuses any other at its kind byte,
// from a file as from memory, before its length is judged; without the
// set every kind passes.
TEST(Framer, KnownKindsRefuseOthers) {
  // The set starts out all false and is indexed by the whole kind byte, so a kind with bit 7 clear
  // is an entry of its own.
  omf::KindSet kinds{};
  kinds[omf::kFormat] = kinds[omf::kEnd] = true;
  const Bytes fmt = framed(omf::kFormat, Bytes(omf::kFormatBody, omf::kFormatBody + 6));
  // The middle part is wrong twice, with a kind outside the set and a length of 1. The fault
  // reported shows which test comes first: the kind with the set, the length without it.
  const Bytes in = cat({fmt, {0x13, 0x00, 0x01}, framed(omf::kEnd, {})});
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fwrite(in.data(), 1, in.size(), f);
  std::rewind(f);
  omf::Framer memory(in), file(f, 0), any(in);
  memory.set_known_kinds(&kinds);
  file.set_known_kinds(&kinds);
  for (omf::Framer* fr : {&memory, &file}) {
    omf::FramedPart p;
    EXPECT_EQ(fr->next_part(p), omf::FrameFault::kNone);
    EXPECT_EQ(fr->next_part(p), omf::FrameFault::kUnknownKind);
    EXPECT_EQ(p.offset, fmt.size());
    EXPECT_EQ(p.kind_byte, 0x13);
  }
  omf::FramedPart p;
  EXPECT_EQ(any.next_part(p), omf::FrameFault::kNone);
  EXPECT_EQ(any.next_part(p), omf::FrameFault::kLengthTooSmall);
  std::fclose(f);
}
