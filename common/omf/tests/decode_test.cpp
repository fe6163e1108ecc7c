// Decoding of the record bodies of format 1, debug records included.
#include <gtest/gtest.h>

#include "common/omf/linker_control.h"
#include "tests/omf_builder/module_builder.h"

namespace {

using namespace omf;
using namespace omf_builder;

// A reader in format 1 after a module header of the given shape.
OmfReader format1(int address_size = 2, int segmented = 1, int shift = 16) {
  OmfReader r;
  omf_reader_init(r, 0, 0, 0, 1);
  r.address_size = address_size;
  r.segmented = segmented;
  r.segment_shift = shift;
  return r;
}

struct Decoded {
  int code;
  OmfRecordPtr record;
};

Decoded decode(OmfReader& r, int kind, const Body& body) {
  Decoded d;
  d.code = status_code(omf_decode_record(r, kind, body.b, d.record));
  return d;
}

TEST(OmfDecode, ModuleHeaderSetsTheReader) {
  OmfReader r = format1(0, 0, 0);
  Body b;
  b.u8(2).u8(255).text("20240229235958").u16(1).text("0103");
  b.raw({8, 1, 3, 16, 8, 12, 0, 0, 1});
  b.u8(1).u16(0).u16(2).num(0x123456, 3).u8(0).str("demo").str("V3QN-16LX");
  Decoded d = decode(r, 0x04, b);
  ASSERT_EQ(d.code, 0);
  const auto* h = omf_as<OmfModuleHeader>(d.record);
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h->date, "20240229235958");
  EXPECT_EQ(h->version_major, 1);
  EXPECT_EQ(h->version_second, 0);
  EXPECT_EQ(h->version_third, 3);
  EXPECT_EQ(h->marker, 0u);
  EXPECT_EQ(h->entry_section, 2u);
  EXPECT_EQ(h->entry_offset, 0x123456u);   // in the header's own address size
  EXPECT_STREQ(h->module_name, "demo");
  EXPECT_STREQ(h->family_text, "V3QN-16LX");
  EXPECT_EQ(r.address_size, 3);
  EXPECT_EQ(r.segmented, 1);
  EXPECT_EQ(r.segment_shift, 12);
  EXPECT_EQ(omf_address_mask(r)[0], 0xFFFFFFu);
  EXPECT_EQ(omf_minor_version(r), 3);
  EXPECT_EQ(r.version[0], 1);
}

// A linker's header carries the optional name and flag; entry flag 0
// leaves the entry fields 0; digits 1 0 give 256.
TEST(OmfDecode, ModuleHeaderOptionalBlock) {
  OmfReader r = format1();
  Body b;
  b.u8(0).u8(1).text("00000000000000").u16(3).text("1002").str("L_V3QN-16").u8(2);
  b.raw({8, 1, 2, 16, 8, 16, 0, 0, 1}).u8(0).u8(0).str("out").str("V3QN-16L");
  Decoded d = decode(r, 0x04, b);
  ASSERT_EQ(d.code, 0);
  const auto* h = omf_as<OmfModuleHeader>(d.record);
  EXPECT_EQ(h->version_major, 256);
  EXPECT_EQ(h->marker, 0xFFFFFFFFu);
  EXPECT_STREQ(h->optional_name, "L_V3QN-16");
  EXPECT_EQ(h->optional_flag, 2);
  EXPECT_EQ(h->entry_module, 0u);
  EXPECT_EQ(h->entry_offset, 0u);
  EXPECT_EQ(r.module_count, 3u);
}

// The layout follows the low four bits of the class byte, as the linker
// reads it: only an object module's class (2) has no optional block.
TEST(OmfDecode, ModuleHeaderLayoutByTheClassNibble) {
  const struct {
    uint8_t module_class;
    bool optional;
  } cases[] = {{0, true}, {1, true}, {2, false}, {0x12, false}, {0x10, true}, {0x21, true}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.module_class));
    OmfReader r = format1();
    Body b;
    b.u8(c.module_class).u8(0).text("00000000000000").u16(1).text("0103");
    if (c.optional) b.str("L_V3QN-16").u8(0);
    b.raw({8, 1, 2, 16, 8, 16, 0, 0, 1}).u8(0).u8(0).str("m").str("V3QN-16L");
    Decoded d = decode(r, 0x04, b);
    ASSERT_EQ(d.code, 0);
    const auto* h = omf_as<OmfModuleHeader>(d.record);
    EXPECT_EQ(h->marker != 0, c.optional);
    EXPECT_STREQ(h->module_name, "m");
    EXPECT_STREQ(h->family_text, "V3QN-16L");
  }
}

// A saved -sc list: each form of placement, a wildcard name with its
// type filter; every cut of the body is refused.
TEST(OmfDecode, LinkerControlPlacementsAndEveryCut) {
  Body b;
  b.u8('1').u8(kControlPlacements).u16(3);
  b.u8(0).u16(1).u8(0).str("CODE");
  b.u8(2).u16(1).u16(0x2000).u16(2).u8(0).str("A").u8(kControlPattern + 1).str("D*");
  b.u8(3).str("ROM").u16(1).u8(0).str("C");
  LinkerControl c;
  ASSERT_TRUE(decode_linker_control(b.b, c));
  ASSERT_EQ(c.placements.size(), 3u);
  EXPECT_EQ(c.placements[0].names[0].name, "CODE");
  EXPECT_EQ(c.placements[1].high, 1);
  EXPECT_EQ(c.placements[1].low, 0x2000);
  EXPECT_EQ(c.placements[1].names[1].name_byte, kControlPattern + 1);
  EXPECT_EQ(c.placements[2].symbol, "ROM");
  for (size_t n = 0; n < b.b.size(); ++n)
    EXPECT_FALSE(decode_linker_control(std::span(b.b).first(n), c)) << n;
}

TEST(OmfDecode, LinkerControlGroupsAreasAndRefusals) {
  Body g;
  g.u8('1').u8(kControlGroups).u16(1).str("G").u16(2).u8(0).str("X").u8(0).str("Y");
  LinkerControl c;
  ASSERT_TRUE(decode_linker_control(g.b, c));
  ASSERT_EQ(c.groups.size(), 1u);
  EXPECT_EQ(c.groups[0].members[1].name, "Y");
  Body a;
  a.u8('1').u8(kControlRomAreas).u16(2).u8(1).u16(0x100).u16(0x1FF).str("R1");
  a.u8(2).u16(1).u16(0).u16(1).u16(0xFFFF).str("");
  ASSERT_TRUE(decode_linker_control(a.b, c));
  ASSERT_EQ(c.areas.size(), 2u);
  EXPECT_EQ(c.areas[0].end, 0x1FFu);
  EXPECT_EQ(c.areas[1].start, 0x10000u);
  EXPECT_EQ(c.areas[1].end, 0x1FFFFu);
  const struct {
    const char* what;
    Body body;
  } refused[] = {
      {"a placement of no form", Body().u8('1').u8(kControlPlacements).u16(1).u8(4).u16(0)},
      {"an empty section name", Body().u8('1').u8(kControlPlacements).u16(1).u8(0).u16(1).u8(0).str("")},
      {"an empty group name", Body().u8('1').u8(kControlGroups).u16(1).str("").u16(0)},
      {"an area of no form", Body().u8('1').u8(kControlRamAreas).u16(1).u8(3).u16(0).u16(0).str("A")},
      {"a count past the body", Body().u8('1').u8(kControlRamAreas).u16(60000)},
  };
  for (const auto& r : refused) EXPECT_FALSE(decode_linker_control(r.body.b, c)) << r.what;
  // A list of another kind holds nothing to read.
  EXPECT_TRUE(decode_linker_control(Body().u8('1').u8(1).u16(9).b, c));
}

TEST(OmfDecode, SectionStartOfASegmentedModule) {
  OmfReader r = format1(2, 1, 16);
  Decoded d = decode(r, 0x12, Body().u8(0).u16(2).u16(0x1234).u8(1).u16(0xAAAA).u16(0).raw({0x1F, 0x9C}).str("RAM"));
  ASSERT_EQ(d.code, 0);
  const auto* s = omf_as<OmfSectionRecord>(d.record);
  EXPECT_EQ(s->start_address, 0x21234u);
  EXPECT_EQ(s->size, 0u);   // size flag 1: the field is skipped
  EXPECT_EQ(s->class_high, 1);
  EXPECT_EQ(s->class_low, 15);
  EXPECT_EQ(s->mode[0], 2);
  EXPECT_EQ(s->mode[1], 1);
  EXPECT_EQ(s->mode[2], 3);
  EXPECT_EQ(s->mode[3], 0);
  EXPECT_STREQ(s->name, "RAM");
}

// The list counts come from the last module summary.
TEST(OmfDecode, ListsTakeTheSummaryCounts) {
  OmfReader r = format1();
  Body sum;
  sum.u8(1).u16(1).u16(2).u16(3).str("m").str("A_V3QN-16").text("19700101000000").raw({0, 0x81, 255}).u16(1).str("a.asm");
  ASSERT_EQ(decode(r, 0x10, sum).code, 0);
  EXPECT_EQ(r.external_ref_count, 2u);
  Decoded refs = decode(r, 0x14, Body().u8(255).str("e1").u8(255).str("e2"));
  ASSERT_EQ(refs.code, 0);
  EXPECT_STREQ(omf_as<OmfExternalRefList>(refs.record)->entries[1].name, "e2");

  Body defs;
  defs.u8(2).u16(0).u16(4).str("start");          // label
  defs.u8(3).u8(1).u8(1).u8(0xFF).str("MINUS");   // value: type, length, bytes
  defs.u8(7).str("other");                        // kind 6 or more: the name alone
  Decoded d = decode(r, 0x16, defs);
  ASSERT_EQ(d.code, 0);
  const auto* l = omf_as<OmfExternalDefList>(d.record);
  ASSERT_EQ(l->count, 3u);
  EXPECT_EQ(l->entries[0].value, 4u);
  EXPECT_EQ(l->entries[1].section, 0u);
  EXPECT_EQ(l->entries[1].type_byte, 1);
  EXPECT_EQ(l->entries[1].bytes, Bytes{0xFF});
  EXPECT_STREQ(l->entries[2].name, "other");

  // One entry fewer than the summary asks for.
  EXPECT_EQ(decode(r, 0x14, Body().u8(255).str("e1")).code, status_code(OmfStatus::kFormatError));
}

TEST(OmfDecode, BodyAndFixups) {
  OmfReader r = format1();
  Decoded d = decode(r, 0x22, Body().u16(0x10).u8(3).raw({1, 2, 3}));
  ASSERT_EQ(d.code, 0);
  EXPECT_EQ(omf_as<OmfBodyData>(d.record)->bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(decode(r, 0x22, Body().u16(0).u8(0)).code, 0);

  Body fx;
  fx.u8(0x19).u16(6).raw({8, 8, 0, 8}).u16(12).u8(3).raw({0x02, 0, 0});
  fx.u8(0x00).u16(9).raw({0, 8}).u16(13).u8(1).raw({0xFF});
  d = decode(r, 0x24, fx);
  ASSERT_EQ(d.code, 0);
  const auto* l = omf_as<OmfFixupList>(d.record);
  ASSERT_EQ(l->count, 2u);
  const OmfFixup& a = l->entries[0];
  EXPECT_EQ(a.pairs_minus_one, 1);
  EXPECT_EQ(a.bit3, 1);
  EXPECT_EQ(a.low_bits, 1);
  EXPECT_EQ(a.location, 6u);
  EXPECT_EQ(a.pairs[1].second, 8);
  EXPECT_EQ(a.fixup_word, 12u);
  EXPECT_EQ(a.expression, (Bytes{0x02, 0, 0}));
  EXPECT_EQ(l->entries[1].location, 9u);
}

// Bodies whose own counts and lengths ask for more than they hold.
TEST(OmfDecode, BodiesThatEndEarly) {
  struct Case {
    const char* name;
    int kind;
    Body body;
  };
  const Case cases[] = {
    {"name list count above its names", 0x05, Body().u16(1000).str("a")},
    {"counted string past the end", 0x05, Body().u16(1).u8(9).text("abc")},
    {"text count above its bytes", 0x22, Body().u16(0).u8(5).raw({1, 2})},
    {"fixup expression length past the end", 0x24, Body().u8(0).u16(0).raw({0, 8}).u16(1).u8(40).raw({0xFF})},
    {"fixup pairs past the end", 0x24, Body().u8(0xF0).u16(0).raw({0, 8})},
    {"section without its name", 0x12, Body().u8(1).u16(0).u8(0).u16(1).u16(0).raw({0, 0})},
    {"grouped table: 3 in total, groups of 2 and 2", 0x58,
     Body().u16(3).u16(0).u16(2).u16(1).u16(0).u16(0).u16(2).u16(0).u16(0).u16(1).u16(2).u16(3).u16(0).u16(4).u16(0).u16(5).u16(0).u16(6)},
    {"grouped table that ends before its total", 0x58, Body().u16(2).u16(0).u16(1).u16(1).u16(0).u16(0)},
    {"address pairs above the body", 0x46, Body().u8(0).u16(0).u8(200).u16(1).u16(2)},
    {"value list of form 3", 0x52, Body().u8(0).u8(3)},
    {"debug symbol of type 10", 0x34, Body().u8(10).u16(0).str("x")},
    {"a header value without its word", 0x32, Body().u8(0)},
  };
  for (const Case& c : cases) {
    OmfReader r = format1(2, 0, 0);
    Decoded d = decode(r, c.kind, c.body);
    EXPECT_EQ(d.code, status_code(OmfStatus::kFormatError)) << c.name;
    EXPECT_EQ(d.record, nullptr) << c.name;
  }
}

TEST(OmfDecode, BitThirtyOneMarks) {
  struct Case {
    int kind;
    Body body;
    uint32_t want;
  };
  const Case cases[] = {
    {0x42, Body().u8(7).u8(1), 0x80000007u},
    {0x42, Body().u8(16).u8(1), 16u},
    {0x42, Body().u8(15).u8(0), 0x8000000Fu},
    {0x43, Body().u8(0).u16(0x10).u16(3).u8(1), 0x10u},
    {0x43, Body().u8(0).u16(2).u16(3).u8(1), 0x80000002u},
    {0x43, Body().u8(1), 0x80000000u},
    {0x34, Body().u8(4).u16(5).str("t").u8(0), 0x80000005u},
    {0x34, Body().u8(4).u16(0x20).str("t").u8(0), 0x20u},
  };
  for (const Case& c : cases) {
    OmfReader r = format1();
    Decoded d = decode(r, c.kind, c.body);
    ASSERT_EQ(d.code, 0) << c.kind;
    uint32_t got = 0;
    if (auto* p = omf_as<OmfDebugBytePair>(d.record)) got = p->first;
    if (auto* p = omf_as<OmfDebugReference>(d.record)) got = p->reference;
    if (auto* p = omf_as<OmfDebugSymbol>(d.record)) got = p->reference;
    EXPECT_EQ(got, c.want) << std::hex << c.kind;
  }
}

// Debug symbols as the assembler writes them for compiler sources: a name
// for storage codes 1 to 3, section and offset for 2 and 4, a word value
// for 6; the name of type 7 with code 3 is there too.
TEST(OmfDecode, DebugSymbolSubRecords) {
  struct Case {
    const char* name;
    Body body;
    std::function<void(const OmfDebugSymbol&)> check;
  };
  const Case cases[] = {
    {"type 0, storage 2", Body().u8(0).u16(0x20).str("f").u8(2).u16(1).u16(0x10).str("_f").u8(1),
     [](const OmfDebugSymbol& s) {
       EXPECT_EQ(s.sub->number, 1u);
       EXPECT_EQ(s.sub->value, 0x10u);
       EXPECT_STREQ(s.sub->name, "_f");
       EXPECT_EQ(s.sub->last, 1);
     }},
    {"type 0, storage 1", Body().u8(0).u16(0x20).str("f").u8(1).str("r").u8(0),
     [](const OmfDebugSymbol& s) { EXPECT_STREQ(s.sub->name, "r"); }},
    {"type 2, storage 6", Body().u8(2).u16(3).str("v").u8(6).u16(0xFFFE),
     [](const OmfDebugSymbol& s) { EXPECT_EQ(s.sub->value, 0xFFFEu); }},
    {"type 7, storage 3", Body().u8(7).u16(3).str("p").u8(3).str("q"),
     [](const OmfDebugSymbol& s) { EXPECT_STREQ(s.sub->second_name, "q"); }},
    {"type 1, storage 1", Body().u8(1).u16(3).str("p").u8(1).str("q"),
     [](const OmfDebugSymbol& s) { EXPECT_STREQ(s.sub->name, "q"); }},
    {"type 3, mode 6: only the second string", Body().u8(3).u16(0).str("k").u8(2).u8(6).u8(2).raw({9, 8}),
     [](const OmfDebugSymbol& s) {
       EXPECT_EQ(s.sub->name, nullptr);
       EXPECT_TRUE(s.sub->bytes.empty());
       EXPECT_EQ(s.sub->more_bytes, (Bytes{9, 8}));
     }},
    {"type 3, mode 4 (a bit symbol)", Body().u8(3).u16(0).str("k").u8(4).u8(4).u8(1).u8(0x20).u8(7),
     [](const OmfDebugSymbol& s) {
       EXPECT_EQ(s.sub->bytes, Bytes{0x20});
       EXPECT_EQ(s.sub->extra, 7);
     }},
    {"type 5, mode 2", Body().u8(5).u16(4).str("m").u8(2).u16(1).u16(2).u8(3),
     [](const OmfDebugSymbol& s) {
       EXPECT_EQ(s.sub->second_value, 2u);
       EXPECT_EQ(s.sub->last, 3);
     }},
    {"type 8: no sub-record", Body().u8(8).u16(5).str("y"),
     [](const OmfDebugSymbol& s) { EXPECT_EQ(s.sub, nullptr); }},
    {"type 9", Body().u8(9).u16(0).str("b").u8(4).u16(1).u16(2).u8(3),
     [](const OmfDebugSymbol& s) {
       EXPECT_EQ(s.sub->first, 4);
       EXPECT_EQ(s.sub->value, 2u);
       EXPECT_EQ(s.sub->last, 3);
     }},
  };
  for (const Case& c : cases) {
    OmfReader r = format1();
    Decoded d = decode(r, 0x34, c.body);
    ASSERT_EQ(d.code, 0) << c.name;
    const auto* s = omf_as<OmfDebugSymbol>(d.record);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(r.decoded_length, c.body.b.size()) << c.name;
    SCOPED_TRACE(c.name);
    c.check(*s);
  }
}

TEST(OmfDecode, DebugRecords) {
  OmfReader r = format1();
  Decoded d = decode(r, 0x52, Body().u8(0).u8(1).u16(1).u16(0x10).u8(2).u16(0x12).u16(0x14).u8(0).u16(8));
  ASSERT_EQ(d.code, 0);
  const auto* v = omf_as<OmfDebugValueList>(d.record);
  EXPECT_EQ(v->values, (std::vector<uint32_t>{0x12, 0x14}));
  EXPECT_EQ(v->end_value, 8u);
  d = decode(r, 0x52, Body().u8(0).u8(2).u16(1).u16(0x10).u8(1));
  ASSERT_EQ(d.code, 0);
  EXPECT_EQ(omf_as<OmfDebugValueList>(d.record)->end_value, 0u);
  EXPECT_TRUE(omf_as<OmfDebugValueList>(d.record)->values.empty());

  d = decode(r, 0x70, Body().u8(0x5A));
  ASSERT_EQ(d.code, 0);
  const auto* t = omf_as<OmfTaggedBytes>(d.record);
  EXPECT_EQ(t->tag_high, 5);
  EXPECT_EQ(t->tag_low, 10);
  EXPECT_EQ(t->length, 0u);

  d = decode(r, 0x58, Body().u16(3).u16(0).u16(2).u16(5).u16(0).u16(0).u16(6).u16(0).u16(2).u16(1).u16(1).u16(3).u16(0).u16(4));
  ASSERT_EQ(d.code, 0);
  const auto* g = omf_as<OmfGroupedAddressTable>(d.record);
  ASSERT_EQ(g->entries.size(), 3u);
  EXPECT_EQ(g->group_count, 2u);
  EXPECT_EQ(g->entries[2].key, 1u);
  EXPECT_EQ(g->entries[2].value, 4u);

  d = decode(r, 0x46, Body().u8(1).u16(0xEEEE).u8(1).u16(5).u16(6));
  ASSERT_EQ(d.code, 0);
  EXPECT_EQ(omf_as<OmfAddressPairList>(d.record)->base, 0u);
  EXPECT_EQ(omf_as<OmfAddressPairList>(d.record)->pairs[0].second, 6u);
}

// Address fields of 0 bytes and of more than 4.
TEST(OmfDecode, AddressSizes) {
  OmfReader r = format1(0, 0, 0);
  Decoded d = decode(r, 0x22, Body().u8(1).u8(9));
  ASSERT_EQ(d.code, 0);
  EXPECT_EQ(omf_as<OmfBodyData>(d.record)->offset, 0u);
  r = format1(6, 0, 0);
  d = decode(r, 0x22, Body().raw({0xAA, 0xBB, 1, 2, 3, 4}).u8(0));
  ASSERT_EQ(d.code, 0);
  EXPECT_EQ(omf_as<OmfBodyData>(d.record)->offset, 0x01020304u);
}

// Format-1 grouped tables of every address width: 2 and 4 are read a
// whole group at a time, 3 field by field; all give the same entries, and
// every cut of the body is refused rather than read in part.
TEST(OmfDecode, GroupedTableOfEveryAddressWidth) {
  for (int width : {2, 3, 4}) {
    SCOPED_TRACE(width);
    OmfReader r = format1(width);
    const uint32_t mask = width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
    Body b;
    b.u16(3).u16(7).u16(2);
    b.u16(0x1234).u16(0x0002).num(0x0A0B0C0D & mask, width);
    b.u16(0xFEDC).u16(0x0100).num(0x01020304 & mask, width);
    b.u16(9).u16(1).u16(0x0001).u16(0x8000).num(0xF0E0D0C0 & mask, width);
    const Decoded d = decode(r, 0x58, b);
    ASSERT_EQ(d.code, 0);
    const auto* g = omf_as<OmfGroupedAddressTable>(d.record);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->entries.size(), 3u);
    ASSERT_EQ(g->groups.size(), 2u);
    EXPECT_EQ(g->groups[1].key, 9u);
    EXPECT_EQ(g->groups[1].count, 1u);
    const uint32_t expected[3][4] = {{7, 0x1234, 0x0002, 0x0A0B0C0D & mask},
                                     {7, 0xFEDC, 0x0100, 0x01020304 & mask},
                                     {9, 0x0001, 0x8000, 0xF0E0D0C0 & mask}};
    for (size_t i = 0; i < 3; ++i) {
      const OmfGroupedEntry& e = g->entries[i];
      EXPECT_EQ(e.key, expected[i][0]) << i;
      EXPECT_EQ(e.first, expected[i][1]) << i;
      EXPECT_EQ(e.second, expected[i][2]) << i;
      EXPECT_EQ(e.value, expected[i][3]) << i;
      EXPECT_EQ(e.flag_bit | e.flag_value | e.extra, 0u) << i;
    }
    for (size_t cut = 0; cut < b.b.size(); ++cut) {
      Body part;
      part.b.assign(b.b.begin(), b.b.begin() + static_cast<long>(cut));
      const Decoded c = decode(r, 0x58, part);
      EXPECT_EQ(c.code, status_code(OmfStatus::kFormatError)) << "cut at " << cut;
      EXPECT_EQ(c.record, nullptr) << "cut at " << cut;
    }
  }
}

}  // namespace
