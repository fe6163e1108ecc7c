// The framing rules: parts, joining, check bytes, lengths, the end of the
// file, format detection from the start record, and seeking.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "tests/omf_builder/module_builder.h"

namespace {

using namespace omf;
using namespace omf_builder;

// One read reduced to two numbers; the defaulted comparison lets whole runs be compared as
// vectors.
struct Outcome {
  int code;
  int kind;   // -1: a read error, nothing stored
  bool operator==(const Outcome&) const = default;
};

// Spells out a failed case, as in (0, 128) (17, -1): the kinds come out in decimal, so 0x80 shows
// as 128.
std::string show(const std::vector<Outcome>& v) {
  std::ostringstream s;
  for (const Outcome& o : v) s << '(' << o.code << ", " << o.kind << ") ";
  return s.str();
}

struct FrameCase {
  const char* name;
  std::function<void(Module&)> build;
  // A clean end adds no entry: the case that ends at a record boundary wants just its two records.
  std::vector<Outcome> want;   // up to the end of the file
};

// A name list of three names in as many parts.
void three_parts(Module& m) {
  m.start1();
  // The count of 3 stands in the first part but covers names in all three, so the body makes sense
  // only once joined. Bit 7 of the kind byte is clear on a part that goes on and set on the last:
  // 0x05, 0x05, 0x85.
  m.part(0x05, Body().u16(3).str("a"));
  m.part(0x05, Body().str("bb"));
  m.part(0x85, Body().str("ccc"));
}

const FrameCase kCases[] = {
  {"three parts join into one record", three_parts, {{0, 0x80}, {0, 0x05}}},
  {"a continued part of another kind", [](Module& m) {
     // 0x94 without bit 7 is 0x14, not the 0x05 that the open record began with.
     m.start1().part(0x05, Body().u16(1)).part(0x94, Body().str("x"));
   }, {{0, 0x80}, {17, -1}}},
  {"the end of the file after a continued part", [](Module& m) {
     m.start1().part(0x05, Body().u16(1));
   }, {{0, 0x80}, {17, -1}}},
  {"a length field of 3", [](Module& m) { m.start1().raw({0xFF, 0x00, 0x03, 0xFD}); }, {{0, 0x80}, {17, -1}}},
  {"a check byte off by one", [](Module& m) { m.start1().raw({0xFF, 0x00, 0x04, 0xFD}); }, {{0, 0x80}, {10, -1}}},
  {"the end of the file inside the length", [](Module& m) { m.start1().raw({0xFF, 0x00}); }, {{0, 0x80}, {17, -1}}},
  {"the end of the file inside the body", [](Module& m) { m.start1().raw({0xA2, 0x00, 0x09, 1, 2}); },
   {{0, 0x80}, {17, -1}}},
  {"a clean end at a record boundary", [](Module& m) { m.start1().rec1(0x7F); }, {{0, 0x80}, {0, 0x7F}}},
  {"an unknown kind decodes as a format error", [](Module& m) { m.start1().rec1(0x01, Body().u8(0)); },
   {{0, 0x80}, {17, 0x01}}},
  {"a record before any start record has no format", [](Module& m) { m.rec1(0x7F); }, {{17, 0xFF}}},
  {"0x81 switches to 4-byte lengths", [](Module& m) {
     m.rec2(0x81, Body().text("020100").raw({3, 2, 3, 7, 0, 0xFF}));
     m.rec2(0x82, Body().raw({0, 'x', 0}));
     m.rec2(0x80, Body().raw({3, 2, 3, 3, 0, 0xFF}));   // a 2-byte length still
     m.rec2(0xFF);
   }, {{0, 0x81}, {0, 0x82}, {0, 0x80}, {0, 0xFF}}},
  {"a 4-byte length below 6", [](Module& m) {
     m.rec2(0x81, Body().text("020100").raw({3, 2, 3, 7, 0, 0xFF}));
     // The smallest part with a 4-byte length is 6 bytes: kind, four length bytes, check byte.
     // 0xFB is the right check byte (0xFF + 5 leaves 0x04 in a byte), so the length alone is at
     // fault.
     m.raw({0xFF, 0, 0, 0, 5, 0xFB});
   }, {{0, 0x81}, {17, -1}}},
};

TEST(OmfFraming, Cases) {
  for (const FrameCase& c : kCases) {
    Module m;
    c.build(m);
    OmfReader r;
    std::vector<Outcome> got;
    for (const Read& one : read_all(m.bytes, r)) got.push_back({one.code, one.kind});
    EXPECT_EQ(got, c.want) << c.name << ": " << show(got);
  }
}

TEST(OmfFraming, JoinedBodyAndSizes) {
  Module m;
  three_parts(m);
  OmfReader r;
  // Format 0 leaves the choice to the start record; the check of r.format at the end shows that it
  // picked 1.
  omf_reader_init(r, 0, 0, 0, 0);
  std::FILE* f = memory_file(m.bytes);
  int kind = 0;
  OmfRecordPtr start, rec;
  ASSERT_EQ(status_code(omf_next_record(r, f, kind, start)), 0);
  ASSERT_EQ(status_code(omf_next_record(r, f, kind, rec)), 0);
  std::fclose(f);
  const auto* names = omf_as<OmfNameList>(rec);
  ASSERT_NE(names, nullptr);
  ASSERT_EQ(names->count, 3u);
  EXPECT_STREQ(names->names[0], "a");
  EXPECT_STREQ(names->names[1], "bb");
  EXPECT_STREQ(names->names[2], "ccc");
  EXPECT_EQ(r.record_parts, 3u);
  // The size counts the record as if it were one part: the count, three counted strings and 4
  // bytes of framing make 15. In the file the three parts take 23 bytes, since each has its own
  // framing.
  EXPECT_EQ(omf_last_record_size(r), 2u + 2 + 3 + 4 + 4);
  EXPECT_EQ(r.format, 1);
}

// The end of the file where a record should begin: 15 and kind 0x7E;
// inside a part: 17.
TEST(OmfFraming, EndOfFileKinds) {
  Module m;
  m.start1();
  OmfReader r;
  omf_reader_init(r, 0, 0, 0, 0);
  std::FILE* f = memory_file(m.bytes);
  std::span<const uint8_t> body;
  int kind = 0;
  uint32_t length = 0;
  ASSERT_EQ(status_code(omf_read_record(r, f, body, kind, length)), 0);
  EXPECT_EQ(kind, 0x80);
  // The length is the body alone; the record size adds the kind, the length field and the check
  // byte, 6 + 4.
  EXPECT_EQ(length, 6u);
  EXPECT_EQ(omf_last_record_size(r), 10u);
  EXPECT_EQ(status_code(omf_read_record(r, f, body, kind, length)), status_code(OmfStatus::kEndOfFile));
  EXPECT_EQ(kind, kOmfKindEof);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(omf_last_record_size(r), 0u);
  std::fclose(f);

  Module cut;
  // Length 7 promises three body bytes and a check byte, but a single byte follows the length
  // field.
  cut.start1().raw({0x85, 0x00, 0x07, 0x00});
  f = memory_file(cut.bytes);
  omf_reader_init(r, 0, 0, 0, 0);
  ASSERT_EQ(status_code(omf_read_record(r, f, body, kind, length)), 0);
  EXPECT_EQ(status_code(omf_read_record(r, f, body, kind, length)), status_code(OmfStatus::kFormatError));
  EXPECT_EQ(r.frame.fault, OmfFrameFault::kTruncatedBody);
  EXPECT_TRUE(body.empty());
  std::fclose(f);
}

// A length field far beyond the file is refused as the file ends, not by
// allocating what the field claims.
TEST(OmfFraming, HugeLengthEndsAtTheFile) {
  Module m;
  m.rec2(0x81, Body().text("020100").raw({3, 2, 3, 7, 0, 0xFF}));
  // The length field claims almost 4 GiB and three bytes follow it; the buffer has to stay under 4
  // MiB all the same.
  m.raw({0xA2, 0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3});
  OmfReader r;
  auto reads = read_all(m.bytes, r);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[1].code, status_code(OmfStatus::kFormatError));
  EXPECT_LT(r.framer.buffer_capacity(), size_t{4} << 20);
}

TEST(OmfFraming, SeekType) {
  Module m;
  m.start1().header1().rec1(0x30).rec1(0x32, Body().u16(0)).rec1(0x7F);
  OmfReader r;
  omf_reader_init(r, 0, 0, 0, 1);
  std::FILE* f = memory_file(m.bytes);
  ASSERT_EQ(status_code(omf_seek_type(r, f, 0x32)), 0);
  int kind = 0;
  OmfRecordPtr rec;
  EXPECT_EQ(status_code(omf_next_record(r, f, kind, rec)), 0);
  EXPECT_EQ(kind, 0x32);
  EXPECT_NE(omf_as<OmfDebugHeaderValue>(rec), nullptr);
  // Positions are counted on from where the seek left the file.
  Module before;
  // The same three records built alone give the offset where 0x32 begins. That record is 2 body
  // bytes and 4 of framing, so the next one starts 6 further on.
  before.start1().header1().rec1(0x30);
  EXPECT_EQ(r.record_offset, static_cast<long>(before.bytes.size()));
  EXPECT_EQ(status_code(omf_next_record(r, f, kind, rec)), 0);
  EXPECT_EQ(r.record_offset, static_cast<long>(before.bytes.size() + 6));
  // A kind that is not found leaves the file at its end, not where the search began.
  EXPECT_EQ(status_code(omf_seek_type(r, f, 0x58)), status_code(OmfStatus::kEndOfFile));
  EXPECT_EQ(std::ftell(f), static_cast<long>(m.bytes.size()));
  std::fclose(f);
}

TEST(OmfFraming, FreeByKind) {
  OmfRecordPtr none;
  // An empty record is accepted; the kind alone decides the result.
  for (int kind : {0x30, 0x48, 0x7F, 0xB0, 0xFF}) EXPECT_EQ(status_code(omf_rec_free(none, kind)), 0) << kind;
  EXPECT_EQ(status_code(omf_rec_free(none, 0x01)), 1);
  OmfReader r;
  EXPECT_EQ(omf_reader_init(r, 2, 0, 1, 0), OmfStatus::kTableError);   // no string-table builder
}

}  // namespace
