// Format 2: version words from the start record, strings by offset into
// the string tables, the W-wide and version-wide fields and the kinds of
// format 2 alone. No tool of the suite writes format 2, so the modules are
// built here.
#include <gtest/gtest.h>

#include "tests/omf_builder/module_builder.h"

namespace {

using namespace omf;
using namespace omf_builder;

// The text holds two digits for each of three version words, so "030100" is read as 3, 1, 0. The
// six bytes after it are kept in the record's bytes, where index 3 is the 7.
Body start2(const char* versions) { return Body().text(versions).raw({3, 2, 3, 7, 0, 0xFF}); }

// A module header of format 2 with the given address size (not segmented
// unless asked), its names by offset.
Body header2(StringTableBuilder& st, int address_size, int segmented = 0) {
  // Calling this interns two names into st, so it has to run before st.body() is taken for the
  // 0x82 record; otherwise the offsets written here would point past the table in the module.
  Body b;
  b.u8(0).u8(1).text("20240229235958").u32(1).raw({1, 2, 3, 4});
  // The last of these five, 9, is what the decoded header shows as optional_flag.
  b.raw({5, 6, 7, 8, 9});   // the optional block of header kind 0
  b.raw({8}).u8(segmented).u8(address_size).raw({16, 8, 16, 0, 0, 1});
  // The entry offset takes as many bytes as the address size says, so 0x1234 fills three bytes at
  // size 3 and four at size 4.
  b.u8(1).u32(0).u32(1).num(0x1234, address_size).u8(0);
  b.u32(st.intern("mod")).u32(st.intern("T_FAMILY"));
  return b;
}

// Reads a whole module; every record must decode but those named.
std::vector<Read> read_module(const Module& m, OmfReader& r) { return read_all(m.bytes, r); }

TEST(OmfFormat2, StartRecordSetsFormatAndVersions) {
  Module m;
  m.rec2(0x81, start2("020200"));
  OmfReader r;
  auto reads = read_module(m, r);
  ASSERT_EQ(reads.size(), 1u);
  ASSERT_EQ(reads[0].code, 0);
  const auto* s = omf_as<OmfStartRecord2>(reads[0].record);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(r.format, 2);
  EXPECT_EQ(r.version[0], 2);
  EXPECT_EQ(r.version[1], 2);
  EXPECT_EQ(r.version[2], 0);
  EXPECT_EQ(s->bytes[3], 7);
  // The minor version is the second of the three words. It is what separates "020100" from
  // "020200" in the field widths tested further down.
  EXPECT_EQ(omf_minor_version(r), 2);
}

TEST(OmfFormat2, HeaderAndSectionsByAddressSize) {
  // Sizes 3 and 4 fall on the two sides of the width rule for section fields, and both must come
  // out with the same values.
  for (int a : {3, 4}) {
    StringTableBuilder st;
    Body head = header2(st, a);
    const uint32_t name = st.intern("CODE");
    Body sec;
    sec.u8(1);
    // Section fields are four bytes wide at address size 4 and two otherwise. At size 3 the
    // header's entry offset thus takes three bytes while the section's offset, size and fixed
    // address take two each.
    const int w = a == 4 ? 4 : 2;
    sec.num(0x1122, w).u8(0).num(0x80, w).num(0x40, w).raw({0x01, 0x45}).u32(name);
    Module m;
    m.rec2(0x81, start2("030100")).rec2(0x82, Body{st.body()}).rec2(0x84, head).rec2(0x92, sec);
    OmfReader r;
    auto reads = read_module(m, r);
    ASSERT_EQ(reads.size(), 4u) << a;
    for (const Read& one : reads) EXPECT_EQ(one.code, 0) << a << " kind " << one.kind;
    const auto* h = omf_as<OmfModuleHeader>(reads[2].record);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->version_major, 3);
    EXPECT_EQ(h->version_second, 1);
    // header2 writes no such number; the reader fills it in for format 2.
    EXPECT_EQ(h->marker, 0xFFFFFFFFu);
    EXPECT_EQ(h->optional_flag, 9);
    EXPECT_EQ(h->entry_offset, 0x1234u);
    EXPECT_STREQ(h->module_name, "mod");
    EXPECT_STREQ(h->family_text, "T_FAMILY");
    const auto* s = omf_as<OmfSectionRecord>(reads[3].record);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->offset, 0x1122u) << a;
    EXPECT_EQ(s->size, 0x80u) << a;
    EXPECT_EQ(s->fixed_address, 0x40u) << a;
    EXPECT_STREQ(s->name, "CODE");
    // decoded_length refers to the record read last, here the section. Comparing it with the
    // body's size shows that the body was used up exactly, which the field checks alone would not.
    EXPECT_EQ(r.decoded_length, sec.b.size()) << a;
  }
}

// A debug name offset equal to the debug string table's length gives 1
// under major version 3; under major version 2 it points into the string
// table.
TEST(OmfFormat2, DebugStringOffsets) {
  StringTableBuilder st;
  StringTableBuilder dst;
  const uint32_t dname = dst.intern("dbg");
  const uint32_t table_end = static_cast<uint32_t>(dst.body().size());
  // Interned before the header's names, this string starts at offset 1, the same offset "dbg" has
  // in the debug table, so one number names a different string in each table. It is also long
  // enough for table_end to fall inside it.
  st.intern("a-longer-table-of-names");
  Body head = header2(st, 2);
  auto symbol = [](uint32_t name) { return Body().u8(8).u32(0x10).u32(name); };
  for (const char* versions : {"030100", "020100"}) {
    Module m;
    m.rec2(0x81, start2(versions)).rec2(0x82, Body{st.body()}).rec2(0x84, head);
    m.rec2(0xB3, Body{dst.body()}).rec2(0xB4, symbol(dname)).rec2(0xB4, symbol(table_end));
    OmfReader r;
    auto reads = read_module(m, r);
    ASSERT_EQ(reads.size(), 6u);
    // versions[1] is the second digit of the major version: '3' in "030100", '2' in "020100".
    const bool v3 = versions[1] == '3';
    ASSERT_EQ(reads[4].code, 0);
    EXPECT_STREQ(omf_as<OmfDebugSymbol>(reads[4].record)->name, v3 ? "dbg" : "a-longer-table-of-names");
    if (v3) {
      // The record that fails still has its kind reported, with a null record next to it.
      EXPECT_EQ(reads[5].code, status_code(OmfStatus::kTableError));
      EXPECT_EQ(reads[5].record, nullptr);
      EXPECT_EQ(reads[5].kind, 0xB4);
    } else {
      ASSERT_EQ(reads[5].code, 0);
      // The string starts at offset 1, so an offset of table_end lies table_end - 1 characters
      // into it and names the rest of the string from there.
      EXPECT_STREQ(omf_as<OmfDebugSymbol>(reads[5].record)->name, "a-longer-table-of-names" + (table_end - 1));
    }
  }
}

// Strings by offset must lie inside a table that has been read.
TEST(OmfFormat2, StringOffsetsOutsideTheTable) {
  StringTableBuilder st;
  Body head = header2(st, 2);
  // Three ways to fail: no table read yet, so even offset 0 is outside; an offset equal to the
  // table's length, the first one past its end; and an offset inside a table whose string runs to
  // the end without a zero byte. The body of 0x85 is a count of one and then the offset.
  Module no_table;
  no_table.rec2(0x81, start2("020100")).rec2(0x85, Body().u32(1).u32(0));
  Module outside;
  outside.rec2(0x81, start2("020100")).rec2(0x82, Body{st.body()});
  outside.rec2(0x85, Body().u32(1).u32(static_cast<uint32_t>(st.body().size())));
  Module unterminated;
  unterminated.rec2(0x81, start2("020100")).rec2(0x82, Body().raw({0, 'a', 'b'})).rec2(0x85, Body().u32(1).u32(1));
  for (const Module* m : {&no_table, &outside, &unterminated}) {
    OmfReader r;
    auto reads = read_module(*m, r);
    // The modules differ in length, two records or three, so the name list is taken as the last
    // one read.
    ASSERT_GE(reads.size(), 2u);
    EXPECT_EQ(reads.back().code, status_code(OmfStatus::kFormatError));
    EXPECT_EQ(reads.back().record, nullptr);
  }
}

// The string table stays with the reader when its record is freed.
TEST(OmfFormat2, FreedStringTableStaysReadable) {
  StringTableBuilder st;
  const uint32_t name = st.intern("kept");
  Module m;
  m.rec2(0x81, start2("020100")).rec2(0x82, Body{st.body()}).rec2(0x85, Body().u32(1).u32(name));
  OmfReader r;
  // The records are fetched one by one here because the freeing has to happen between the reads.
  omf_reader_init(r, 0, 0, 0, 0);
  std::FILE* f = memory_file(m.bytes);
  int kind = 0;
  OmfRecordPtr rec;
  // The two rounds read and free the start record and the string table, so the name list that
  // follows can find its string just in what the reader has kept.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(status_code(omf_next_record(r, f, kind, rec)), 0);
    EXPECT_EQ(status_code(omf_rec_free(rec, kind)), 0);
  }
  ASSERT_EQ(status_code(omf_next_record(r, f, kind, rec)), 0);
  std::fclose(f);
  EXPECT_STREQ(omf_as<OmfNameList>(rec)->names[0], "kept");
  // The body is 8 bytes, a four-byte count and a four-byte offset; the other 6 frame the record.
  EXPECT_EQ(omf_last_record_size(r), 8u + 6);   // a 4-byte length field
}

TEST(OmfFormat2, VersionWideFields) {
  struct Case {
    const char* versions;
    int kind;
    Body body;
    int code;
  };
  // For 0xC6 the count is one byte in version 2.1 and four in 2.2, and the same step widens the
  // middle field of 0xD0, so its bodies are 3 and 6 bytes. The second byte of 0xD2 picks the
  // outcome: 2 decodes, 3 and 4 give a table error and 5 a format error. The u16 values fit the
  // header's address size of 2.
  const Case cases[] = {
    {"020100", 0xC6, Body().u8(0).u16(0x10).u8(1).u16(1).u16(2), 0},             // one-byte count
    {"020200", 0xC6, Body().u8(0).u16(0x10).u32(1).u16(1).u16(2), 0},             // four-byte count
    {"020200", 0xD0, Body().u8(0).u32(0x12345).u8(3), 0},
    {"020100", 0xD0, Body().u8(0).u8(0x45).u8(3), 0},
    {"020100", 0xD2, Body().u8(0).u8(3), status_code(OmfStatus::kTableError)},
    {"020100", 0xD2, Body().u8(0).u8(4), status_code(OmfStatus::kTableError)},
    {"020100", 0xD2, Body().u8(0).u8(5), status_code(OmfStatus::kFormatError)},
    {"020100", 0xD2, Body().u8(0).u8(2).u32(7).u16(0x10).u8(1).u16(0x20), 0},   // end value always there
  };
  for (const Case& c : cases) {
    StringTableBuilder st;
    const Body head = header2(st, 2);
    Module m;
    m.rec2(0x81, start2(c.versions)).rec2(0x82, Body{st.body()}).rec2(0x84, head).rec2(c.kind, c.body);
    OmfReader r;
    auto reads = read_module(m, r);
    ASSERT_EQ(reads.size(), 4u);
    // The header must have decoded, since the address width used by the record under test comes
    // from it.
    ASSERT_EQ(reads[2].code, 0);
    EXPECT_EQ(reads[3].code, c.code) << c.versions << " kind " << std::hex << c.kind;
    if (c.code != 0) continue;
    EXPECT_EQ(r.decoded_length, c.body.b.size()) << c.versions << " kind " << std::hex << c.kind;
    // The cases hold different record types, so a cast that gives null skips its block and the
    // fields of the matching type are checked.
    if (auto* p = omf_as<OmfAddressPairList>(reads[3].record)) {
      ASSERT_EQ(p->count, 1u);
      EXPECT_EQ(p->pairs[0].second, 2u);
    }
    if (auto* d = omf_as<OmfDebugMode>(reads[3].record)) {
      EXPECT_EQ(d->second, 3);
    }
    if (auto* v = omf_as<OmfDebugValueList>(reads[3].record)) {
      EXPECT_EQ(v->end_value, 0x20u);
    }
  }
}

// The twins that widen their counts and numbers, and the kinds of format
// 2 alone, in one module of major version 3.
TEST(OmfFormat2, RecordsOfAVersion3Module) {
  StringTableBuilder st;
  StringTableBuilder dst;
  Body head = header2(st, 4);
  Body sum;
  sum.u8(1).u32(0).u32(1).u32(2).u32(st.intern("mod")).u32(st.intern("A_X")).text("19700101000000");
  sum.raw({0, 0x85, 0, 1, 2, 3, 4}).u32(1).u32(st.intern("a.s"));
  Body refs = Body().u8(255).u32(st.intern("ext"));
  Body defs;
  // The value 0x10000 does not fit in 16 bits, so a reader that still used the narrow field would
  // lose it and go out of step with the next entry.
  defs.u8(2).u32(3).u32(0x10000).u32(st.intern("lab"));
  defs.u8(5).u32(0x20).u8(1).u8(2).raw({0xAB, 0xCD}).u32(st.intern("val"));
  Body fix;
  // Flag 0x10 announces two ranges, the pairs 8, 8 and 0, 8. Offset, line and expression length
  // take four bytes each here, where put_fixup_item writes two, two and one.
  fix.u8(0x10).u32(0x100).raw({8, 8, 0, 8}).u32(9).u32(2).raw({0x02, 0xFF});
  Body grouped;
  grouped.u32(2).u32(7).u32(2);
  // Bit 7 of 0x85 says that a nibble byte follows: the rest gives flag_value 5, and 0x3C splits
  // into 3 and 12. The next entry's 0x01 has the bit clear, so its last number comes directly
  // after the flag.
  grouped.u32(1).u32(2).u32(0x100).u8(0x85).u8(0x3C).u32(11);
  grouped.u32(3).u32(4).u32(0x104).u8(0x01).u32(12);
  Body strs = Body().u32(1).u32(st.intern("s")).u8(1).u8(2);
  // These names are interned ahead of the chain below, which copies both tables into the module as
  // they stand at that point.
  const uint32_t cf = st.intern("cf");
  const uint32_t d1 = dst.intern("one");
  const uint32_t d2 = dst.intern("two");
  Module m;
  m.rec2(0x81, start2("030100")).rec2(0x82, Body{st.body()}).rec2(0x84, head).rec2(0x90, sum);
  m.rec2(0x94, refs).rec2(0x96, defs);
  m.rec2(0xA0, Body().u32(0).u32(1).u32(2)).rec2(0xA2, Body().u32(0x10).u32(3).raw({1, 2, 3})).rec2(0xA4, fix);
  // The debug string table has to come before the records that name things by offset into it, such
  // as 0xC5, 0xCD and 0xB4.
  m.rec2(0xB0).rec2(0xB3, Body{dst.body()}).rec2(0xB2, Body().u32(5).u32(6)).rec2(0xD8, grouped).rec2(0x97, strs);
  m.rec2(0xB1, Body().u32(2).u32(10).u32(20)).rec2(0xC1, Body().u8(4));
  m.rec2(0xC4, Body().u32(1).u8(2).u8(1).u32(0xABCD)).rec2(0xC5, Body().u8(1).u32(d1).u32(2));
  m.rec2(0xC7, Body().u32(77)).rec2(0xCC, Body().u8(0).u32(1).u32(2)).rec2(0xCD, Body().u8(0).u32(3).u32(d1).u32(d2));
  // The string of 0xCF is an offset into the plain string table even in version 3, while its
  // neighbours 0xCE and 0xD4 use the debug table.
  m.rec2(0xCE, Body().u32(d2).u32(4)).rec2(0xCF, Body().u8(1).u32(cf)).rec2(0xD4, Body().u32(d1).u32(d2).u32(8));
  // After the symbol's own name comes a second kind byte, 5, which opens a nested symbol with name
  // "two" and the long 99.
  m.rec2(0xB4, Body().u8(5).u32(1).u32(d1).u8(5).u32(d2).u32(99));
  m.rec2(0xF0, Body().u8(0x12).raw({7})).rec2(0xFF);
  OmfReader r;
  auto reads = read_module(m, r);
  ASSERT_EQ(reads.size(), 27u);
  for (const Read& one : reads) EXPECT_EQ(one.code, 0) << std::hex << one.kind;
  // Gives the first record of a kind, which is enough because no kind occurs twice in this module.
  // The result is a reference, so the empty pointer for a kind not found is static and outlives
  // the call.
  auto at = [&](int kind) -> const OmfRecordPtr& {
    for (const Read& one : reads)
      if (one.kind == kind) return one.record;
    static const OmfRecordPtr none;
    return none;
  };
  const auto* s = omf_as<OmfModuleSummary>(at(0x90));
  EXPECT_EQ(s->extra[3], 4);
  EXPECT_EQ(s->model_flag, 1);
  EXPECT_STREQ(s->source_files[0], "a.s");
  EXPECT_STREQ(omf_as<OmfExternalRefList>(at(0x94))->entries[0].name, "ext");
  const auto* d = omf_as<OmfExternalDefList>(at(0x96));
  EXPECT_EQ(d->entries[0].section, 3u);
  EXPECT_EQ(d->entries[0].value, 0x10000u);
  EXPECT_EQ(d->entries[1].bytes, (Bytes{0xAB, 0xCD}));
  EXPECT_EQ(omf_as<OmfBodyData>(at(0xA2))->bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(omf_as<OmfFixupList>(at(0xA4))->entries[0].fixup_word, 9u);
  const auto* h = omf_as<OmfDebugHeaderValue>(at(0xB2));
  // The body starts with 5, yet the marker reads as all ones and second as 6: the marker is again
  // not taken from the bytes.
  EXPECT_EQ(h->marker, 0xFFFFFFFFu);
  EXPECT_EQ(h->second, 6u);
  const auto* g = omf_as<OmfGroupedAddressTable>(at(0xD8));
  EXPECT_EQ(g->marker, 0xFFFFFFFFu);
  EXPECT_EQ(g->entries[0].flag_value, 5u);
  EXPECT_EQ(g->entries[0].nibble_high, 3u);
  EXPECT_EQ(g->entries[0].nibble_low, 12u);
  EXPECT_EQ(g->entries[1].extra, 12u);
  EXPECT_STREQ(omf_as<OmfStringRefList>(at(0x97))->entries[0].string, "s");
  EXPECT_EQ(omf_as<OmfNumberList>(at(0xB1))->values[1], 20u);
  EXPECT_EQ(omf_as<OmfDebugValueFlag>(at(0xC4))->address, 0xABCDu);
  EXPECT_STREQ(omf_as<OmfDebugByteName>(at(0xC5))->name, "one");
  EXPECT_STREQ(omf_as<OmfDebugKindNames>(at(0xCD))->second_name, "two");
  EXPECT_STREQ(omf_as<OmfDebugNameValue>(at(0xCE))->name, "two");
  EXPECT_STREQ(omf_as<OmfDebugKindString>(at(0xCF))->string, "cf");
  EXPECT_STREQ(omf_as<OmfDebugNamePair>(at(0xD4))->second_name, "two");
  const auto* sym = omf_as<OmfDebugSymbol>(at(0xB4));
  EXPECT_EQ(sym->reference, 1u);   // no bit-31 marks in format 2
  EXPECT_STREQ(sym->sub->name, "two");
  EXPECT_EQ(sym->sub->extra_long, 99u);
  EXPECT_EQ(omf_as<OmfTaggedBytes>(at(0xF0))->rest, Bytes{7});
}

}  // namespace
