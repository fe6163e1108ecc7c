// The ROM/RAM and array listings of the absolute assembly list, written
// from a hand-made load module through the debug reading: columns, the
// values read from the text records (the INIT/DCONST substitution, a
// read-only copy, values across two records, bit-fields), the order
// options, long names, page breaks, and the messages of a module whose
// bodies do not have the expected shape.
#include "toolchain/link/lists/symbol_listings.h"

#include <fstream>
#include <sstream>

#include "tests/dev_full.h"
#include "toolchain/link/lists/symbol_values.h"
#include "toolchain/link/lists/tests/symbol_fixture.h"

namespace {

using namespace symbol_test;

// Follows the form feed at every page break, ahead of the heading line, so an expected text that
// crosses a page holds "\f", this rule and then second_heading().
constexpr char kRule[] = "____________________\n";

// Debug records that the listings refuse, and the detail their message gives.
struct ShapeCase {
  // Appended to a failing expectation, since all cases of a table run through the same assertions.
  const char* name;
  // Text blocks placed between the format record and the debug records; an empty value gives a
  // module that has no section bytes at all.
  Bytes bodies;
  // Debug records in the order the reader meets them. An array or pointer record applies to the
  // symbol or member just before it, so the order carries meaning.
  std::vector<Bytes> records;
  const char* detail;
};

// Builds a module in memory, has SymbolRun read it into `symbols`, lets write_symbol_listings
// write to a real file through `state`, and compares that file's text. The table, the state and
// the output file last for a whole test, so a test that lists twice must clear or reset what the
// first pass left behind.
class SymbolListings : public SymbolRun {
 protected:
  // A fatal failure here, such as an output file that can't be opened, keeps the test body from
  // running, but TearDown still runs.
  void SetUp() override {
    SymbolRun::SetUp();
    run().input.model_set = true;
    run().input.model_byte = 0x80;  // model 0, with the flag bit
    state.title_line = "- SOURCE LISTING - ( prog )\n";
    state.rule_line = kRule;
    state.heading_line = "Z4QN-16 Family MERIDAX Assembler";
    lnk::set_heading_page(state);
    state.output_name = dir_ + "out.ALS";
    // Binary mode keeps newlines and form feeds as written, so the texts can be compared byte for
    // byte.
    state.output = std::fopen(state.output_name.c_str(), "w+b");
    ASSERT_NE(state.output, nullptr);
  }
  void TearDown() override {
    // The stream is null when an fopen failed, in SetUp or in a test that swaps the output; fclose
    // must not be given a null pointer.
    if (state.output) std::fclose(state.output);
    SymbolRun::TearDown();
  }

  // Sections of unit 1: INIT (RAM) at 0x0100, DCONST at 0x9000, code at
  // 0x8000; a data section with a read-only copy at 0xA000.
  void standard_tables() {
    // A section's position here is the number that records and blocks use: INIT is 0, DCONST 1, C
    // 2, D 3 and _ROM_D 4. So a symbol at section 0, offset 0x10 is listed at 0x0110, while its
    // initial bytes come from a block for section 1 at the same offset. Memory 1 is listed as RAM
    // and 0 as ROM; the 4 after D names its copy by position within the unit.
    tables.add_unit(1, "prog", {{0x0100, "INIT", 1}, {0x9000, "DCONST", 0}, {0x8000, "C", 0},
                                {0x0400, "D", 1, 4}, {0xA000, "_ROM_D", 0}});
  }

  // Each case's records, read whole, make the listings stop with exit 3 and
  // the case's detail.
  void expect_details(const std::vector<ShapeCase>& cases) {
    for (const ShapeCase& c : cases) {
      // Types and symbols of the case before would otherwise still be in the table and could
      // decide which detail comes out.
      symbols.clear();
      Bytes m = cat({kFormat, c.bodies, debug_start(), debug_module(1)});
      for (const Bytes& r : c.records) m = cat({m, r});
      m = cat({m, lines(), kEnd});
      // Reading has to succeed even for these records: the faults under test are found when the
      // listings are written, not by the debug reader.
      ASSERT_EQ(read(m), 0) << c.name << queued();
      lnk::SymbolListingSources sources{tables, symbols, reader, 1};
      // The listing state outlives a case, so the mark that a symbol page was begun is taken back
      // before the next one.
      state.symbol_page = false;
      EXPECT_EQ(lnk::write_symbol_listings(run(), run().input, state, sources), 3) << c.name;
      EXPECT_EQ(internal_detail(), c.detail) << c.name;
    }
  }

  // The listings of module 1 from these bodies and debug records.
  std::string listings(const Bytes& bodies, std::initializer_list<Bytes> records, int expected = 0) {
    // The bodies come before the debug records, and every record belongs to module 1, the module
    // that the sources below ask for.
    Bytes m = cat({kFormat, bodies, debug_start(), debug_module(1)});
    for (const Bytes& r : records) m = cat({m, r});
    m = cat({m, lines(), kEnd});
    EXPECT_EQ(read(m), 0) << queued();
    lnk::SymbolListingSources sources{tables, symbols, reader, 1};
    EXPECT_EQ(lnk::write_symbol_listings(run(), run().input, state, sources), expected);
    // The file is read back through a second stream while this one stays open; text still in the
    // stdio buffer would be missing from the result.
    std::fflush(state.output);
    // Reads from the start of the file, not from where this call began writing. A second call in
    // one test also returns the earlier text unless the file was reopened or the first call wrote
    // nothing.
    std::ifstream in(state.output_name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Page layout, page number and output stream, kept across calls of listings() within a test.
  lnk::AbsoluteListState state;
};

// The INIT section's initial values in DCONST, code, and a structure type.
Bytes standard_bodies() {
  // Values are stored low byte first: 0x34, 0x12 is 0x1234, listed as 4660. Offset 0x10 holds a
  // structure of a two-byte -1 and a one-byte 7, offset 0x20 six single bytes for a 2 by 3 array,
  // and offset 0x100 the two-byte values 1, 2 and 3. Tests choose symbol offsets to match these.
  return cat({block(1, 1, 0x0000, {0x34, 0x12}), block(1, 1, 0x0010, {0xFF, 0xFF, 0x07}),
              block(1, 1, 0x0020, {10, 11, 12, 13, 14, 15}), block(1, 1, 0x0100, {1, 0, 2, 0, 3, 0}),
              block(1, 2, 0x0000, {0x42, 0x01})});
}
// The page heading line with page number 2 where the list puts it.
std::string second_heading() {
  // resize pads the text with blanks up to the page column; the number then stands right-aligned
  // in four columns.
  std::string h = "Z4QN-16 Family MERIDAX Assembler";
  h.resize(lnk::kHeadingPageColumn, ' ');
  return h + "   2\n";
}
std::string blanks(size_t n) { return std::string(n, ' '); }

// The records come as count, tab, s, m, main but are listed by name. An array or structure has a
// blank value in the first listing and its elements in the second. Bounds are last indexes, so {1,
// 2} means 2 by 3 elements: m[1][0] is element 1 * 3 + 0 = 3, at 0x0120 + 3 = 0x0123. For two-byte
// elements tab[2] is at 0x0200 + 2 * 2 = 0x0204.
TEST_F(SymbolListings, TheRomRamAndArrayListingsOfACompilerModule) {
  standard_tables();
  const std::string out = listings(standard_bodies(),
                                   {basic(5, 2), basic(2, 1), open_type(16, 3), member("a", 5, 0, 0, 2),
                                    member("b", 2, 0, 2, 1), close_type(), symbol(1, 5, "count", 2, 0, 0),
                                    symbol(1, 5, "tab", 2, 0, 0x100), array(2, {2}), symbol(1, 16, "s", 2, 0, 0x10),
                                    symbol(1, 2, "m", 2, 0, 0x20), array(1, {1, 2}), symbol(0, 5, "main", 2, 2, 0)});
  EXPECT_EQ(out,
            "- ROM/RAM LISTING - ( prog )\n"
            "\n"
            "NAME                 ADDRESS   VALUE         KIND MEMORY\n"
            "\n"
            "_count               00000100      4660      L    RAM\n"
            "_m                   00000120                L    RAM\n"
            "_main                00008000                F    ROM\n"
            "_s                   00000110                T    RAM\n"
            "_tab                 00000200                L    RAM\n"
            "\f____________________\n" +
            second_heading() +
            "- ARRAY LISTING - ( prog )\n"
            "\n"
            "NAME                 ADDRESS   VALUE\n"
            "\n"
            "_m[0][0]             00000120        10\n"
            "_m[0][1]             00000121        11\n"
            "_m[0][2]             00000122        12\n"
            "_m[1][0]             00000123        13\n"
            "_m[1][1]             00000124        14\n"
            "_m[1][2]             00000125        15\n"
            "_s.a                 00000110        -1\n"
            "_s.b                 00000112         7\n"
            "_tab[0]              00000200         1\n"
            "_tab[1]              00000202         2\n"
            "_tab[2]              00000204         3\n");
  // One break, between the two listings, has moved the page number from 1 to 2.
  EXPECT_TRUE(state.symbol_page);
  EXPECT_EQ(state.page_number, 2);
}

// Elements are opened down to basic values, with the path as the name. v starts at 0x0140, so
// v.arr[1] is at 0x0140 + 2 + 1 * 2 = 0x0144, and v.in.c at 0x0148. Type 17 is used by a member
// before its own definition is read. A pointer gets an address but no value, even though v.ptr has
// the bytes 0xAA 0xAA.
TEST_F(SymbolListings, MembersThatAreArraysStructuresOrPointers) {
  standard_tables();
  const Bytes bodies = block(1, 1, 0x0040, {1, 0, 2, 0, 3, 0, 0xAA, 0xAA, 9});
  const std::string out = listings(
      bodies, {basic(5, 2), basic(2, 1), open_type(16, 10), member("x", 5, 0, 0, 2), member("arr", 5, 0, 2, 4),
               array(2, {1}), member("ptr", 5, 0, 6, 2), pointer(), member("in", 17, 0, 8, 1), close_type(),
               open_type(17, 1), member("c", 2, 0, 0, 1), close_type(), symbol(1, 16, "v", 2, 0, 0x40),
               // An array of pointers to the structure, and a pointer to it.
               symbol(1, 16, "pp", 2, 0, 0x50), array(2, {1}), pointer(), symbol(1, 16, "q", 2, 0, 0x60), pointer()});
  const size_t array_listing = out.find("- ARRAY LISTING -");
  ASSERT_NE(array_listing, std::string::npos) << out;
  // With its bracket, "_pp[0]" first occurs in the array listing, so the comparison runs from
  // there to the end of the file. The elements are two-byte pointers and are not opened into the
  // structure they point to.
  EXPECT_EQ(out.substr(out.find("_pp[0]")),
            "_pp[0]               00000150" + blanks(10) + "\n"
            "_pp[1]               00000152" + blanks(10) + "\n"
            "_v.x                 00000140         1\n"
            "_v.arr[0]            00000142         2\n"
            "_v.arr[1]            00000144         3\n"
            "_v.ptr               00000146" + blanks(10) + "\n"
            "_v.in.c              00000148         9\n");
  // The pointer to a structure is in the ROM/RAM listing alone.
  EXPECT_NE(out.find("_q   "), std::string::npos);
  // The search starts at the array listing's title, because the name does stand in the listing
  // before it.
  EXPECT_EQ(out.find("_q", array_listing), std::string::npos);
}

// The option changes both the column order and the sorting: main is declared first but comes last,
// at 0x8000. The kind stays in column 45 whatever the name's length: for _tab that is 10 columns
// of address, 4 of name and 31 blanks.
TEST_F(SymbolListings, UnderAnTheAddressComesFirst) {
  run().settings.absolute_list.by_address = true;
  standard_tables();
  const std::string out = listings(standard_bodies(), {basic(5, 2), symbol(0, 5, "main", 2, 2, 0),
                                                       symbol(1, 5, "count", 2, 0, 0), symbol(1, 5, "tab", 2, 0, 0x100),
                                                       array(2, {1})});
  EXPECT_EQ(out,
            std::string("- ROM/RAM LISTING - ( prog )\n"
            "\n"
            "ADDRESS   NAME                 VALUE         KIND MEMORY\n"
            "\n"
            "00000100  _count                   4660      L    RAM\n") +
            "00000200  _tab" + blanks(31) + "L    RAM\n"
            "00008000  _main" + blanks(30) + "F    ROM\n"
            "\f____________________\n" +
            second_heading() +
            "- ARRAY LISTING - ( prog )\n"
            "\n"
            "ADDRESS   NAME                 VALUE\n"
            "\n"
            "00000200  _tab[0]                     1\n"
            "00000202  _tab[1]                     2\n");
}

// D has a copy, so its addresses are D's own, 0x0400 onwards, while its bytes come from the blocks
// for section 4. A bit-field member gives its width in the size field and its first bit in the
// last argument.
TEST_F(SymbolListings, ValuesFromACopyAcrossTwoRecordsAndOfBitFields) {
  standard_tables();
  // D's bytes stand at its copy (section index 4); the long's four bytes
  // run from one text record into the next.
  const Bytes bodies = cat({block(1, 4, 0x0000, {0x78, 0x56}), block(1, 4, 0x0002, {0x34, 0x12, 0xAB})});
  // big joins 78 56 from the first block and 34 12 from the second into 0x12345678, which is
  // 305419896. bits starts at offset 3, on big's last byte, and so reads 0x12, 0xAB.
  const std::string out =
      listings(bodies, {basic(7, 4), basic(6, 2), basic(5, 2), open_type(16, 2),
                        member("lo", 6, 2, 0, 4, 0), member("hi", 5, 2, 0, 3, 13), member("none", 6, 2, 0, 0, 4),
                        close_type(), symbol(1, 7, "big", 2, 3, 0), symbol(1, 16, "bits", 2, 3, 3)});
  // Nine digits overrun the eight-column value; one blank fewer follows, so the kind keeps its
  // column.
  EXPECT_NE(out.find("_big                 00000400  305419896     L    RAM\n"), std::string::npos) << out;
  // 0xAB12 read at offset 3: bits 0-3 unsigned 2; bits 13-15 signed -3.
  EXPECT_NE(out.find("_bits.lo             00000403         2\n"), std::string::npos) << out;
  // The top three bits of 0xAB12 are 101, or 5 unsigned; in a signed field of three bits that is 5
  // - 8 = -3.
  EXPECT_NE(out.find("_bits.hi             00000403        -3\n"), std::string::npos) << out;
  // A field of width 0 gives 0, not a blank.
  EXPECT_NE(out.find("_bits.none           00000403         0\n"), std::string::npos) << out;
}

// A name too long for its column gets a line of its own, and the rest of the entry follows with
// the name column left blank. At a page width of 30 the 24 characters still fit in one piece.
TEST_F(SymbolListings, LongNamesTakeTwoLinesAndPiecesOfThePageWidth) {
  standard_tables();
  state.page_width = 30;
  const std::string name = "a_name_of_24_characters";  // 24 with the "_"
  const std::string out = listings(standard_bodies(), {basic(5, 2), symbol(1, 5, name, 2, 0, 0),
                                                       symbol(1, 5, "tab_with_a_long_name", 2, 0, 0x100), array(2, {0})});
  EXPECT_NE(out.find("\n_a_name_of_24_characters\n"
                     "                     00000100      4660      L    RAM\n"),
            std::string::npos)
      << out;
  // "_tab_with_a_long_name[0]" is 24 characters: pieces of 30 columns.
  EXPECT_NE(out.find("\n_tab_with_a_long_name[0]\n"
                     "                     00000200         1\n"),
            std::string::npos)
      << out;
}

// A page width of 20 cuts names in the array listing but not in the ROM/RAM listing, where the 24
// characters stay on one line.
TEST_F(SymbolListings, AddressFirstLongNames) {
  run().settings.absolute_list.by_address = true;
  standard_tables();
  state.page_width = 20;
  const std::string out = listings(standard_bodies(), {basic(5, 2), symbol(1, 5, "a_name_of_24_characters", 2, 0, 0),
                                                       symbol(0, 5, "function_with_long_name", 2, 2, 0),
                                                       symbol(1, 5, "tab_with_a_long_name", 2, 0, 0x100), array(2, {0})});
  EXPECT_NE(out.find("00000100  _a_name_of_24_characters\n" + blanks(31) + "    4660      L    RAM\n"),
            std::string::npos)
      << out;
  // A function has no value, so its second line is blank up to the kind in column 45.
  EXPECT_NE(out.find("00008000  _function_with_long_name\n" + blanks(45) + "F    ROM\n"), std::string::npos) << out;
  // The address takes 10 of the 20 columns, leaving pieces of 10: the 24 characters of
  // _tab_with_a_long_name[0] split into 10, 10 and 4. Later pieces are indented under the first,
  // and the value follows on a line of its own in column 31.
  EXPECT_NE(out.find("00000200  _tab_with_\n"
                     "          a_long_nam\n"
                     "          e[0]\n" +
                     blanks(31) + "       1\n"),
            std::string::npos)
      << out;
}

// The title, the column header and their two empty lines take four of the eight lines, so four
// symbols fit and the fifth moves to the next page, where the headings are repeated. Nothing here
// is an array or structure, so no array listing and no further break follow.
TEST_F(SymbolListings, AFullPageBreaksWithTheListingsHeading) {
  standard_tables();
  state.page_length = 8;
  const std::string out = listings(standard_bodies(), {basic(5, 2), symbol(1, 5, "a", 2, 0, 0), symbol(1, 5, "b", 2, 0, 0),
                                                       symbol(1, 5, "c", 2, 0, 0), symbol(1, 5, "d", 2, 0, 0),
                                                       symbol(1, 5, "e", 2, 0, 0)});
  EXPECT_EQ(out,
            "- ROM/RAM LISTING - ( prog )\n\nNAME                 ADDRESS   VALUE         KIND MEMORY\n\n"
            "_a                   00000100      4660      L    RAM\n"
            "_b                   00000100      4660      L    RAM\n"
            "_c                   00000100      4660      L    RAM\n"
            "_d                   00000100      4660      L    RAM\n"
            "\f____________________\n" +
            second_heading() +
            "- ROM/RAM LISTING - ( prog )\n\nNAME                 ADDRESS   VALUE         KIND MEMORY\n\n"
            "_e                   00000100      4660      L    RAM\n");
}

TEST_F(SymbolListings, AModuleWithoutSymbolsGetsNothingAndATitleWithoutParenthesis) {
  standard_tables();
  // A type record alone declares no symbol, so not even a heading is written. That also leaves the
  // file empty for the second call below, whose text therefore begins at position 0.
  EXPECT_EQ(listings(standard_bodies(), {basic(5, 2)}), "");
  EXPECT_FALSE(state.symbol_page);

  state.title_line = "MY OWN TITLE\n";
  const std::string out = listings(standard_bodies(), {basic(5, 2), symbol(0, 5, "main", 2, 2, 0)});
  // The listing's title takes its ending from the "(" of the source title onwards. Without one,
  // the 20 characters of the title, one newline and the N of NAME make up the 22 compared; the
  // empty line before the column header is gone too.
  EXPECT_EQ(out.substr(0, 22), "- ROM/RAM LISTING - \nN");
}

// A static of each of two functions under one name: the later
// declaration, a plain int, leaves the array listing without the
// earlier array or structure.
TEST_F(SymbolListings, ANameDeclaredAgainAsABasicTypeHasNoArrayLines) {
  standard_tables();
  // Storage 4 records carry a section and offset but no second, underscored name, yet the listing
  // still shows _n. The structure variant sits at offset 0x10, so the expected address 0x0100 also
  // shows that the later declaration's place is the one listed.
  for (const Bytes& earlier : {cat({symbol(1, 5, "n", 4, 0, 0), array(2, {2})}), symbol(1, 16, "n", 4, 0, 0x10)}) {
    symbols.clear();
    const std::string out = listings(standard_bodies(), {basic(5, 2), basic(2, 1), open_type(16, 3),
                                                         member("a", 5, 0, 0, 2), close_type(), earlier,
                                                         symbol(1, 5, "n", 4, 0, 0)});
    EXPECT_EQ(out,
              "- ROM/RAM LISTING - ( prog )\n"
              "\n"
              "NAME                 ADDRESS   VALUE         KIND MEMORY\n"
              "\n"
              "_n                   00000100      4660      L    RAM\n");
    // Reopening with "w+b" empties the file, so the next round's text is compared without this
    // round's in front of it.
    std::fclose(state.output);
    state.output = std::fopen(state.output_name.c_str(), "w+b");
    state.symbol_page = false;
  }
}

// A section without any block is accepted: addresses are listed and values are left blank. This
// differs from a block header that lacks its text record, which stops the listing.
TEST_F(SymbolListings, WithoutTextRecordsValuesStayBlank) {
  standard_tables();
  const std::string out =
      listings({}, {basic(5, 2), symbol(1, 5, "count", 2, 0, 0), symbol(1, 5, "tab", 2, 0, 0x100), array(2, {0})});
  EXPECT_NE(out.find("_count               00000100                L    RAM\n"), std::string::npos) << out;
  EXPECT_NE(out.find("_tab[0]              00000200" + blanks(10) + "\n"), std::string::npos) << out;
}

// The module name becomes part of the section names: own in INIT_prog takes its value 2 from
// DCONST_prog, the block for section 3.
TEST_F(SymbolListings, ModelOneTakesTheModulesOwnSectionNames) {
  run().input.model_byte = 1;
  tables.add_unit(1, "prog", {{0x0100, "INIT", 1}, {0x9000, "DCONST", 0}, {0x0300, "INIT_prog", 1},
                              {0x9100, "DCONST_prog", 0}});
  const Bytes bodies = cat({block(1, 1, 0, {1, 0}), block(1, 3, 0, {2, 0})});
  const std::string out =
      listings(bodies, {basic(5, 2), symbol(1, 5, "plain", 2, 0, 0), symbol(1, 5, "own", 2, 2, 0)});
  // Under model 1 "INIT" is no INIT section: its own bytes (none) are read.
  EXPECT_NE(out.find("_own                 00000300         2"), std::string::npos) << out;
  // Ten blanks cover the two separating columns and the whole eight-column value. Had the 1 in
  // DCONST been used, the tenth would be a digit.
  EXPECT_NE(out.find("_plain               00000100          "), std::string::npos) << out;
}

TEST_F(SymbolListings, BodiesOutOfShapeGiveTheirDetail) {
  standard_tables();
  // Announces text for unit 1, section 1, but no text record follows it.
  const Bytes header_only = part(0x20, cat({be2(1), be2(1), be2(0)}));
  // The same broken body gives 309 when a plain variable's value is read and 316 when an array's
  // elements are, as the array and the function need no value in the first listing. In the last
  // two cases the int's low byte 0x34 is found and its high byte is not: the records either end
  // there (311) or go on with the header that has no text (312).
  const std::vector<ShapeCase> cases = {
      {"a size the value cannot have", {}, {basic(5, 0), symbol(1, 5, "v", 2, 0, 0)}, "310"},
      {"a block header without text, ROM/RAM", header_only, {basic(5, 2), symbol(1, 5, "v", 2, 0, 0)}, "309"},
      {"a block header without text, array",
       header_only,
       {basic(5, 2), symbol(1, 5, "v", 2, 0, 0), array(2, {1}), symbol(0, 5, "f", 2, 2, 0)},
       "316"},
      {"a value past the last record", block(1, 1, 0, {0x34}), {basic(5, 2), symbol(1, 5, "v", 2, 0, 0)}, "311"},
      {"a value into a header without text",
       cat({block(1, 1, 0, {0x34}), header_only}),
       {basic(5, 2), symbol(1, 5, "v", 2, 0, 0)},
       "312"},
  };
  expect_details(cases);
}

// Types that hold themselves, and more dimensions than any declaration
// has, come only from damaged records: a message, not a listing that
// nests without end.
TEST_F(SymbolListings, ElementsNestedWithoutEndGiveTheirDetail) {
  standard_tables();
  // Written by hand because array() takes a list fixed in the source. Each of the 255 dimensions
  // has last index 0, so there is one element however many dimensions are added: the depth is what
  // grows, not the number of lines. The body is 4 + 255 * 4 = 1024 bytes, within the two-byte
  // length of a part.
  Bytes dimensions = cat({{0}, be2(2), {255}});
  for (int i = 0; i < 255; ++i) dimensions = cat({dimensions, be2(0), be2(0)});
  // Extends the buffer in place; cat would copy everything gathered so far at each of the many
  // steps.
  const auto append = [](Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); };
  Bytes many;
  // 400 records of 255 dimensions follow one symbol and add up to 102000.
  for (int i = 0; i < 400; ++i) append(many, part(0x46, dimensions));
  // 1100 structures, each the only member of the one before.
  Bytes chain;
  // Types 16 to 1115, each holding the next number.
  for (uint16_t t = 16; t < 1116; ++t)
    append(chain, cat({open_type(t, 2), member("m", static_cast<uint16_t>(t + 1), 0, 0, 2), close_type()}));
  // Type 1116 ends the chain with an int, so this nesting is finite and is refused for its depth
  // alone.
  append(chain, cat({open_type(1116, 2), member("x", 5, 0, 0, 2), close_type()}));
  // The first two cases never reach a basic value, while the last two would after very many
  // levels. All give the same detail, so the limit must be on depth and not just on types that
  // repeat.
  const std::vector<ShapeCase> cases = {
      {"a structure with a member of its own type",
       {},
       {basic(5, 2), open_type(16, 4), member("x", 5, 0, 0, 2), member("self", 16, 0, 2, 4), close_type(),
        symbol(1, 16, "s", 2, 0, 0)},
       "317"},
      {"two structures holding each other",
       {},
       {open_type(16, 2), member("b", 17, 0, 0, 2), close_type(), open_type(17, 2), member("a", 16, 0, 0, 2),
        close_type(), symbol(1, 17, "s", 2, 0, 0)},
       "317"},
      {"an array of 102000 dimensions", {}, {basic(5, 2), symbol(1, 5, "v", 2, 0, 0), many}, "317"},
      {"structures nested 1100 deep", {}, {basic(5, 2), chain, symbol(1, 16, "s", 2, 0, 0)}, "317"},
  };
  expect_details(cases);
}

// Entries are put into the table by hand, so that they can name a module or lack a section as the
// case needs. The module file holds bodies but no debug records.
TEST_F(SymbolListings, ASymbolWithoutUnitOrSectionEntry) {
  standard_tables();
  ASSERT_EQ(hold(cat({kFormat, standard_bodies(), kEnd})), 0);
  struct Case {
    uint32_t module;
    uint8_t kind;
    std::optional<size_t> section;
    bool array;
    const char* detail;
  };
  // Module 9 has no unit, although section entry 0 does exist; module 1 has its unit, but the
  // symbol has no section. The array cases expect the array listing's own details, 313 and 314, in
  // place of 306 and 307.
  for (const Case& c : {Case{9, lnk::kClassVariable, 0, false, "306"}, Case{1, lnk::kClassVariable, std::nullopt, false, "307"},
                        Case{9, lnk::kClassBasicArray | lnk::kStructuredTypeMark, 0, true, "313"},
                        Case{1, lnk::kClassBasicArray | lnk::kStructuredTypeMark, std::nullopt, true, "314"}}) {
    symbols.clear();
    lnk::SymbolEntry* v = symbols.add_symbol(run(), c.module, "_v");
    v->kind = c.kind;
    v->type_number = 5;
    v->size = 2;
    v->section = c.section;
    ASSERT_EQ(symbols.add_to_public_list(run(), *v), 0);
    // The array listing works from the local entry, which hangs on the public one; both must be in
    // their lists before finish_reading.
    if (c.array) {
      symbols.add_local(*v).bounds = {1};
      ASSERT_EQ(symbols.add_to_local_list(run(), *v->local), 0);
    }
    ASSERT_EQ(symbols.finish_reading(run()), 0);
    lnk::SymbolListingSources sources{tables, symbols, reader, c.module};
    EXPECT_EQ(lnk::write_symbol_listings(run(), run().input, state, sources), 3) << c.detail;
    EXPECT_EQ(internal_detail(), c.detail);
  }
}

TEST_F(SymbolListings, AFailedWriteIsMessage114) {
  if (!m513_test::dev_full_is_device()) GTEST_SKIP() << m513_test::kNoDevFull;
  standard_tables();
  // The ordinary file is closed before the stream is replaced, leaving TearDown just the new one
  // to close.
  std::fclose(state.output);
  state.output = std::fopen(m513_test::kDevFull, "w");
  ASSERT_NE(state.output, nullptr);
  // Unbuffered, so a full device is reported by the write itself and not at some later flush.
  // setvbuf has to come before any other operation on the stream.
  setvbuf(state.output, nullptr, _IONBF, 0);
  Bytes m = cat({kFormat, standard_bodies(), debug_start(), debug_module(1), basic(5, 2), symbol(1, 5, "v", 2, 0, 0),
                 lines(), kEnd});
  ASSERT_EQ(read(m), 0);
  lnk::SymbolListingSources sources{tables, symbols, reader, 1};
  EXPECT_EQ(lnk::write_symbol_listings(run(), run().input, state, sources), 3);
  EXPECT_NE(queued().find("E0114L"), std::string::npos);
}

// One value as stored, low byte first, and the text expected for its type number.
struct ValueCase {
  uint16_t type;
  Bytes bytes;
  const char* text;
};

// Whole numbers are right-aligned in eight columns, and longer ones such as 4294967295 run over
// without being cut. Types 1 and 2 read the same byte 0x80 as -128 and 128. The floating cases are
// 0x3F800000, which is 1.0, and 0xC004000000000000, which is -2.5. Type 9 has no text form and
// gives eight blanks.
TEST(SymbolValues, EachTypeIsWrittenInItsFormat) {
  const std::vector<ValueCase> cases = {
      {1, {0x80}, "    -128"},
      {2, {0x80}, "     128"},
      {3, {0xFE, 0xFF}, "      -2"},
      {4, {0xFE, 0xFF}, "   65534"},
      {5, {0x34, 0x12}, "    4660"},
      {6, {0x00, 0x80}, "   32768"},
      {7, {0xFF, 0xFF, 0xFF, 0xFF}, "      -1"},
      {8, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
      {11, {0x00, 0x00, 0x80, 0x3F}, "1.000000E+00"},
      {12, {0, 0, 0, 0, 0, 0, 0x04, 0xC0}, "-2.500000E+00"},
      {9, {1, 2}, "        "},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(lnk::format_value(c.type, c.bytes), c.text) << c.type;
  EXPECT_EQ(lnk::value_bytes(13), 8u);
  EXPECT_EQ(lnk::value_bytes(0), 0u);
  const Bytes unit = {0x34, 0xAB};  // 0xAB34
  // 0xAB34 shifted right by 13 leaves 101: -3 for the signed type and 5 for the unsigned one
  // below.
  EXPECT_EQ(lnk::format_bit_field(5, unit, 13, 3), "      -3");
  EXPECT_EQ(lnk::format_bit_field(6, unit, 13, 3), "       5");
  // The low byte 0x34 is 52; its top bit is clear, so the signed type leaves it positive.
  EXPECT_EQ(lnk::format_bit_field(1, unit, 0, 8), "      52");
  EXPECT_EQ(lnk::format_bit_field(5, unit, 4, 0), "       0");
}

}  // namespace
