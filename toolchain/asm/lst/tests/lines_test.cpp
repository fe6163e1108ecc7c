#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "tests/run_end.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/lst/listing.h"
#include "toolchain/asm/lst/tests/listing_fixture.h"

namespace qasm::lst {
namespace {

using ListingTest = test::ListingFixture;

bool same(Field f, int start, int width) { return f.start == start && f.width == width; }

// ---- Layout ------------------------------------------------------------------

TEST_F(ListingTest, DefaultLayoutPutsTheColumnsWhereTheLinkerReadsThem) {
  const ListingLayout& y = make().layout;
  EXPECT_TRUE(same(y.sn, 0, 2));
  EXPECT_TRUE(same(y.loc, 3, 6));
  EXPECT_TRUE(same(y.obj, 10, 29));
  EXPECT_TRUE(same(y.value, 10, 25));
  EXPECT_TRUE(same(y.mark, 36, 1));
  EXPECT_TRUE(same(y.left, 0, 39));
  EXPECT_TRUE(same(y.fn, 40, 0));
  EXPECT_TRUE(same(y.sline, 40, 0));
  EXPECT_TRUE(same(y.lline, 40, 5));
  EXPECT_TRUE(same(y.nest, 45, 2));
  EXPECT_TRUE(same(y.status, 48, 1));
  EXPECT_TRUE(same(y.source, 51, 48));
  EXPECT_EQ(L->headings.source_columns,
            "SN LOC    OBJ                           LLINE      SOURCE\n\n");
}

TEST_F(ListingTest, LineAndFileNumbersNarrowTheObjectPartOnly) {
  option(kOpt_lsline, 1);
  option(kOpt_lfn, 1);
  const ListingLayout& y = make().layout;
  EXPECT_TRUE(same(y.obj, 10, 20));
  EXPECT_TRUE(same(y.value, 10, 16));
  EXPECT_TRUE(same(y.mark, 27, 1));
  EXPECT_TRUE(same(y.fn, 31, 2));
  EXPECT_TRUE(same(y.sline, 33, 7));
  EXPECT_TRUE(same(y.lline, 40, 5));
  EXPECT_TRUE(same(y.status, 48, 1));
  EXPECT_TRUE(same(y.source, 51, 48));
  EXPECT_EQ(L->headings.source_columns,
            "SN LOC    OBJ                  FN SLINE LLINE      SOURCE\n\n");
  EXPECT_EQ(sline_text(*L, 12), "(   12)");
  EXPECT_EQ(fn_text(*L, 3), " 3");
}

TEST_F(ListingTest, LittleEndianFormMirrorsTheLeftPart) {
  option(kOpt_llittle, 1);
  const ListingLayout& y = make().layout;
  EXPECT_TRUE(same(y.sn, 37, 2));
  EXPECT_TRUE(same(y.loc, 30, 6));
  EXPECT_TRUE(same(y.obj, 0, 29));
  EXPECT_TRUE(same(y.value, 4, 25));
  EXPECT_TRUE(same(y.mark, 2, 1));
  EXPECT_TRUE(same(y.left, 0, 39));
  EXPECT_TRUE(same(y.source, 51, 48));
  EXPECT_EQ(L->headings.source_columns.substr(0, 40), std::string(26, ' ') + "OBJ LOC    SN ");
}

TEST_F(ListingTest, ObjectWidthAndSwitchedOffColumnsMoveTheRest) {
  option(kOpt_lobjwid, 46);
  option(kOpt_lsn, 0);
  option(kOpt_llnest, 0);
  option(kOpt_pw, 120);
  const ListingLayout& y = make().layout;
  EXPECT_TRUE(same(y.sn, 0, 0));
  EXPECT_TRUE(same(y.loc, 0, 6));
  EXPECT_TRUE(same(y.obj, 7, 46));
  EXPECT_TRUE(same(y.lline, 54, 5));
  EXPECT_TRUE(same(y.nest, 59, 0));
  EXPECT_TRUE(same(y.status, 59, 1));
  EXPECT_TRUE(same(y.source, 62, 57));
  EXPECT_EQ(L->headings.source_columns.substr(0, 10), "LOC    OBJ");
}

TEST_F(ListingTest, ColumnTexts) {
  make();
  EXPECT_EQ(loc_text(*L, 0x1A), "00001A");
  EXPECT_EQ(loc_text(*L, 0x1234567), "1234567") << "put_field cuts it to the field";
  EXPECT_EQ(lline_text(*L, 42), "   42");
  EXPECT_EQ(nest_text(*L, 3), "=3");
  EXPECT_EQ(sn_number_text(*L, 5), " 5");
  EXPECT_EQ(reglist_text(*L, 0x0C), "=(0C)      ");
  put_field(*L, loc_text(*L, 0x1234567), L->layout.loc, 1);
  put_field(*L, "XYZ", Field{5, 0}, 1);
  EXPECT_EQ(line(1), "   123456");
}

// ---- Headings and pages ----------------------------------------------------------

TEST(ListingNumbers, FieldsAreThoseOfPrintf) {
  // Every field of every line is made without a format's parse; the
  // texts must stay printf's, to the width limits and the empty "%.0lX".
  const unsigned long values[] = {0, 1, 9, 10, 0xF, 0x10, 99999, 0xFFFFFFFFul, 0xFFFFFFFFFFFFFFFFul};
  const int widths[] = {-3, 0, 1, 2, 5, 8, 20, 32, 40};
  for (const unsigned long v : values) {
    for (const int w : widths) {
      char expected[80];
      std::string decimal(1, '<');
      append_decimal(decimal, v, w);
      std::snprintf(expected, sizeof expected, "<%*lu", std::clamp(w, 0, 32), v);
      EXPECT_EQ(decimal, expected) << v << " width " << w;
      std::string hex(1, '<');
      append_hex(hex, v, w);
      std::snprintf(expected, sizeof expected, "<%.*lX", std::clamp(w, 0, 32), v);
      EXPECT_EQ(hex, expected) << v << " digits " << w;
    }
  }
}

TEST_F(ListingTest, PageHeadingLinesHaveTheirFixedForm) {
  make();
  L->part = kPartSections;
  page_heading(*L);
  const auto v = written_lines();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0], std::string(77, '_'));
  EXPECT_EQ(v[1], "Z4QN-16 Family MERIDAX Assembler //TestMode// 1970-01-01 09:00:00   Page:   1");
  EXPECT_EQ(v[1].find("Page"), 68u);
  EXPECT_EQ(v[2], "- SECTION LISTING - ( t )");
  EXPECT_EQ(v[3], "");
  EXPECT_EQ(v[4], "   NO SECTION-NAME" + std::string(23, ' ') + "SIZE  ATTRIBUTES");
  EXPECT_EQ(v[5], "");
  EXPECT_EQ(L->page_lines, 2);
}

TEST_F(ListingTest, CrossReferenceAndInformationTitles) {
  run.version = "V30L14";
  run.test_mode = false;
  run.dir(kDirProgram).str = std::string(50, 'm');
  make();
  L->part = kPartInformation;
  page_heading(*L);
  L->part = kPartCrossReference;
  page_heading(*L);
  const auto v = written_lines();
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[1].substr(0, 46), "Z4QN-16 Family MERIDAX Assembler V30L14       ");
  EXPECT_EQ(v[2], "- ASSEMBLE INFORMATION - ( " + std::string(46, 'm') + ".. )");
  EXPECT_EQ(L->page_lines, 2);
  EXPECT_EQ(v[4], "\f" + std::string(77, '_'));
  EXPECT_EQ(v[5].substr(68), "Page:   2");
  EXPECT_EQ(v[6], "- CROSSREFERENCE LISTING - ( " + std::string(46, 'm') + ".. )");
  EXPECT_EQ(v[8], " NAME" + std::string(25, ' ') + "ATTRIB.   VALUE    DEFINITION/REFERENCES");
}

TEST_F(ListingTest, TitleTextIsWrittenWithoutSubstitution) {
  run.dir(kDirTitle).set = true;
  run.dir(kDirTitle).str = "My %s title";
  make();
  L->part = kPartSource;
  page_heading(*L);
  EXPECT_EQ(written_lines()[2], "My %s title");
}

TEST_F(ListingTest, HeadingDirectiveRetitlesOncePerStatement) {
  make();
  L->part = kPartSource;
  fe::DirectiveRecord d;
  d.kind = fe::kDirKHeading;
  d.strings = {"New %s heading"};
  fe::StatementRecord r;
  r.kind = fe::kStmtDirective;
  r.directive = &d;
  run.fe.walk.current = &r;
  L->src.statement_lines = 1;
  page_heading(*L);
  page_heading(*L);   // the same statement asks again: nothing
  run.fe.walk.current = nullptr;
  L->src.heading_written = false;
  page_heading(*L);   // a later statement keeps the heading's title
  const auto v = written_lines();
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[2], "New %s heading");
  EXPECT_EQ(v[4], "SN LOC    OBJ                           LLINE      SOURCE");
  EXPECT_EQ(v[8], "New %s heading");
}

TEST_F(ListingTest, AStatementBeginsNoTwoPagesInARow) {
  make();
  L->part = kPartSource;
  L->src.statement_lines = 3;
  page_heading(*L);
  page_heading(*L);   // nothing stands on the new page yet: refused
  const std::string s = written();
  EXPECT_EQ(std::count(s.begin(), s.end(), '\f'), 0);
  EXPECT_EQ(s.find("Page:   2"), std::string::npos);
}

TEST_F(ListingTest, ALongStatementNeverRunsPastThePageLength) {
  make();
  L->part = kPartSource;
  L->pl = 16;
  page_heading(*L);
  // One statement's 40 lines after the heading it began.
  for (int n = 1; n <= 40; ++n) place_text(*L, "x", 51, 10, n);
  put_lines(*L);
  const std::string s = written();
  EXPECT_EQ(std::count(s.begin(), s.end(), '\f'), 2);
  // Every page: the four heading lines not counted, then at most 16.
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\f', start + 1);
    if (end == std::string::npos) end = s.size();
    const std::string page = s.substr(start, end - start);
    EXPECT_LE(std::count(page.begin(), page.end(), '\n'), 16 + 4);
    start = end;
  }
}

// ---- Writing lines -------------------------------------------------------------

TEST_F(ListingTest, PutLinesTrimsBlanksTurnsZerosIntoBlanksAndCutsAtTheWidth) {
  make();
  char* b = group_line(*L, 1);
  b[0] = 'a';
  b[1] = 0;
  b[2] = 'b';
  b[10] = 0;
  place_text(*L, "0123456789ABCDEF", 90, 20, 2);
  group_line(*L, 3);
  put_lines(*L);
  EXPECT_EQ(written(), "a b\n" + std::string(90, ' ') + "012345678\n\n");
  EXPECT_EQ(L->page_lines, 3);
  EXPECT_EQ(L->group.greatest, 3);
  EXPECT_EQ(line(1), "") << "the buffers get the template back";
  EXPECT_EQ(line(2), "");
}

TEST_F(ListingTest, KeptLinesComeFirstAndMergedLinesTakeTheNextText) {
  make();
  place_text(*L, "label", 0, 10, 1);
  keep_lines(*L);
  place_text(*L, "own", 0, 10, 1);
  put_lines(*L);
  place_text(*L, "AB", 0, 10, 1);
  keep_lines(*L);
  merge_lines(*L);
  place_text(*L, "CD", 3, 10, 1);
  put_lines(*L);
  place_text(*L, "gone", 0, 10, 1);
  keep_lines(*L);
  place_text(*L, "gone too", 0, 10, 1);
  drop_lines(*L);
  place_text(*L, "last", 0, 10, 1);
  put_lines(*L);
  EXPECT_EQ(written(), "label\nown\nAB CD\nlast\n");
}

TEST_F(ListingTest, FramedTemplateAndItsReset) {
  make();
  group_line(*L, 2);
  put_lines(*L);
  reset_template(*L, '|');
  place_text(*L, "x", 2, 10, 3);
  put_lines(*L);
  reset_template(*L, 0);
  group_line(*L, 1);
  put_lines(*L);
  const std::string framed = "|" + std::string(75, ' ') + "|";
  EXPECT_EQ(written(), "\n\n" + framed + "\n" + framed + "\n|" + " x" + std::string(73, ' ') + "|\n\n");
}

TEST_F(ListingTest, FullPageBeginsANewPageWithAFormFeed) {
  option(kOpt_pl, 20);
  make();
  ASSERT_EQ(L->pl, 16);
  L->part = kPartSections;
  page_heading(*L);
  for (int i = 0; i < 15; ++i) place_text(*L, "line" + std::to_string(i), 0, 10, i + 1);
  put_lines(*L);
  const auto v = written_lines();
  // 6 heading lines, 14 lines fill the page, 6 more heading lines, 1 line.
  ASSERT_EQ(v.size(), 27u);
  EXPECT_EQ(v[19], "line13");
  EXPECT_EQ(v[20], "\f" + std::string(77, '_'));
  EXPECT_EQ(v[21].substr(68), "Page:   2");
  EXPECT_EQ(v[26], "line14");
  EXPECT_EQ(L->page_lines, 3);
}

TEST_F(ListingTest, PageLengthZeroNeverPages) {
  option(kOpt_pl, 0);
  make();
  L->part = kPartSections;
  page_heading(*L);
  for (int i = 0; i < 300; ++i) place_text(*L, "x", 0, 10, i + 1);
  put_lines(*L);
  const std::string s = written();
  EXPECT_EQ(std::count(s.begin(), s.end(), '\f'), 0);
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 306);
  page_heading(*L);   // a new part's heading: no form feed without paging
  const std::string again = written();
  EXPECT_EQ(std::count(again.begin(), again.end(), '\f'), 0);
}

// ---- Text placement -----------------------------------------------------------

TEST_F(ListingTest, SetmlCutsIntoPiecesAndClampsItsArguments) {
  make();
  EXPECT_EQ(place_text(*L, "abcdefghij", 5, 4, 2), 3);
  EXPECT_EQ(line(2), "     abcd");
  EXPECT_EQ(line(3), "     efgh");
  EXPECT_EQ(line(4), "     ij");
  drop_lines(*L);
  EXPECT_EQ(place_text(*L, "xyz", -3, 0, -1), 3);
  EXPECT_EQ(line(1), "x");
  EXPECT_EQ(line(3), "z");
  drop_lines(*L);
  EXPECT_EQ(place_text(*L, "", 0, 10, 4), 1);
  EXPECT_EQ(L->group.used, 4) << "an empty text still uses its line";
}

TEST_F(ListingTest, TextEndsAtZeroOrFormFeed) {
  make();
  EXPECT_EQ(place_text(*L, std::string_view("ab\0cdefgh", 9), 0, 2, 1), 1);
  EXPECT_EQ(place_text(*L, "cd\fefgh", 3, 2, 2), 1);
  EXPECT_EQ(place_in_byte_order(*L, "ef\fgh", 0, 2, 3), 1);
  EXPECT_EQ(line(1), "ab");
  EXPECT_EQ(line(2), "   cd");
  EXPECT_EQ(line(3), "ef");
  EXPECT_EQ(line(4), "");
}

TEST_F(ListingTest, PiecesNeverSplitADoubleByteCharacter) {
  make();
  // Shift-JIS 0x82A0 is one character of two bytes.
  EXPECT_EQ(place_text(*L, "a\x82\xa0" "bc", 0, 2, 1), 3);
  EXPECT_EQ(line(1), "a");
  EXPECT_EQ(line(2), "\x82\xa0");
  EXPECT_EQ(line(3), "bc");
  drop_lines(*L);
  L->layout.little = true;
  EXPECT_EQ(place_in_byte_order(*L, "ab\x82\xa0" "c", 0, 2, 1), 3);
  EXPECT_EQ(line(1), " c");
  EXPECT_EQ(line(2), "\x82\xa0");
  EXPECT_EQ(line(3), "ab");
}

TEST_F(ListingTest, EucCharactersWhoseLeadByteIsAKatakanaCodeInShiftJisStayWhole) {
  make();
  L->kanji = kKanjiEuc;
  // EUC 0xA4A2 (a hiragana): its lead byte is a single-byte katakana in
  // Shift-JIS, and a piece must still not end after it.
  EXPECT_EQ(place_text(*L, "a\xa4\xa2\xa4\xa2", 0, 4, 1), 2);
  EXPECT_EQ(line(1), "a\xa4\xa2");
  EXPECT_EQ(line(2), "\xa4\xa2");
}

TEST_F(ListingTest, Setml2StartsTheFirstPieceAtTheOffset) {
  make();
  EXPECT_EQ(place_text_at(*L, "abcdefgh", 10, 3, 5, 1), 3);
  EXPECT_EQ(line(1), std::string(13, ' ') + "ab");
  EXPECT_EQ(line(2), std::string(10, ' ') + "cdefg");
  EXPECT_EQ(line(3), std::string(10, ' ') + "h");
  drop_lines(*L);
  EXPECT_EQ(place_in_byte_order_at(*L, "abcdefgh", 10, 3, 5, 1), 3) << "the normal form is place_text_at";
  EXPECT_EQ(line(1), std::string(13, ' ') + "ab");
}

TEST_F(ListingTest, SetmlTExpandsTabsFromTheTextsFirstCharacter) {
  make();
  EXPECT_EQ(place_file_line(*L, "a\tb\tc\n", 51, 48, 1), 1);
  EXPECT_EQ(line(1), std::string(51, ' ') + "a       b       c");
  drop_lines(*L);
  // The blanks a tab still owes at a piece's end begin the next piece.
  EXPECT_EQ(place_file_line(*L, "abc\tx", 0, 4, 1), 3);
  EXPECT_EQ(line(1), "abc");
  EXPECT_EQ(line(2), "");
  EXPECT_EQ(line(3), "x");
  drop_lines(*L);
  EXPECT_EQ(place_file_line(*L, "abcd\n", 0, 4, 1), 1) << "the line end is not a character of the line";
  drop_lines(*L);
  L->tab = 0;
  EXPECT_EQ(place_file_line(*L, "a\tb", 0, 10, 1), 1);
  EXPECT_EQ(line(1), "a\tb");
  drop_lines(*L);
  L->tab = 4;
  EXPECT_EQ(place_file_line(*L, "\x82\xa0\tz", 0, 10, 1), 1);
  EXPECT_EQ(line(1), "\x82\xa0  z");
}

TEST_F(ListingTest, LittleEndianPlacementRightAlignsAndCutsFromTheEnd) {
  make();
  EXPECT_EQ(place_in_byte_order(*L, "abc", 10, 6, 1), 1);
  EXPECT_EQ(line(1), std::string(10, ' ') + "abc") << "normal form: as place_text";
  drop_lines(*L);
  L->layout.little = true;
  EXPECT_EQ(place_in_byte_order(*L, "abc", 10, 6, 1), 1);
  EXPECT_EQ(line(1), std::string(13, ' ') + "abc");
  drop_lines(*L);
  EXPECT_EQ(place_in_byte_order(*L, "abcdefgh", 10, 3, 1), 3);
  EXPECT_EQ(line(1), std::string(10, ' ') + "fgh");
  EXPECT_EQ(line(2), std::string(10, ' ') + "cde");
  EXPECT_EQ(line(3), std::string(11, ' ') + "ab");
  drop_lines(*L);
  EXPECT_EQ(place_in_byte_order(*L, "", 0, 3, 0), 1);
  EXPECT_EQ(L->group.used, 1);
  drop_lines(*L);
  // The offset keeps the first line's text that far left of the field's
  // right end, beside what already stands there.
  EXPECT_EQ(place_in_byte_order_at(*L, "AB", 10, 4, 10, 1), 1);
  EXPECT_EQ(line(1), std::string(14, ' ') + "AB");
  drop_lines(*L);
  EXPECT_EQ(place_in_byte_order_at(*L, "abcdefgh", 0, 4, 6, 1), 2);
  EXPECT_EQ(line(1), "gh");
  EXPECT_EQ(line(2), "abcdef");
}

// ---- Hexadecimal texts -----------------------------------------------------------

TEST_F(ListingTest, HexTextsInBothForms) {
  make();
  const uint8_t bytes[] = {0x12, 0x34, 0xAB, 0xCD};
  std::string out;
  struct Case {
    bool little;
    int step;
    const char* spaced;
    const char* packed;
  };
  const Case cases[] = {
      {false, 1, "12 34 AB CD ", "1234ABCD"},
      {false, 2, "1234 ABCD ", "1234ABCD"},
      {false, 4, "1234ABCD ", "1234ABCD"},
      {true, 1, "CD AB 34 12 ", "CDAB3412"},
      {true, 2, "CDAB 3412 ", "CDAB3412"},
      {true, 4, "CDAB3412 ", "CDAB3412"},
  };
  for (const Case& c : cases) {
    L->layout.little = c.little;
    EXPECT_EQ(hex_spaced(*L, out, bytes, 4, c.step), std::strlen(c.spaced));
    EXPECT_EQ(out, c.spaced) << c.step << c.little;
    EXPECT_EQ(hex_packed(*L, out, bytes, 4, c.step), std::strlen(c.packed));
    EXPECT_EQ(out, c.packed) << c.step << c.little;
  }
}

TEST_F(ListingTest, HexTextWithABadStepReportsOnStandardOutput) {
  make();
  const uint8_t bytes[] = {1, 2, 3};
  std::string out = "old";
  testing::internal::CaptureStdout();
  EXPECT_EQ(hex_spaced(*L, out, bytes, 3, 3), 0u);
  EXPECT_EQ(hex_packed(*L, out, bytes, 3, 0), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "*LSTstr2hext()\x82\xc5\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b\x8c\x9f\x8f\x6f*\n"
            "*LSTbin2hext()\x82\xc5\x93\xe0\x95\x94\x83\x47\x83\x89\x81\x5b\x8c\x9f\x8f\x6f*\n");
  EXPECT_EQ(out, "");
}

// ---- The phase -------------------------------------------------------------------

class ListingPhase : public ListingTest {
 protected:
  void SetUp() override {
    ListingTest::SetUp();
    option(kOpt_l, 1);
    option(kOpt_linf, 0);
    option(kOpt_lsrc, 0);
    option(kOpt_lsec, 0);
    target = (dir / "out.lst").string();
    run.slots[kSlotList].name = target;
  }
  std::vector<std::string> files() {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
  std::string target;
};

// The listing is closed whole under its work name and takes its name with
// the run's other outputs, at the end of the run.
TEST_F(ListingPhase, CompletedListingTakesItsNameAndLeavesNoWorkFile) {
  write_listing(run);
  const std::vector<std::string> closed = files();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].rfind("out.lst.", 0), 0u) << closed[0];
  commit_outputs(run);
  EXPECT_EQ(files(), std::vector<std::string>{"out.lst"});
  EXPECT_EQ(run.slots[kSlotList].name, target);
  EXPECT_FALSE(run.slots[kSlotList].is_work_file);
  EXPECT_EQ(run.slots[kSlotList].stream, nullptr);
}

TEST_F(ListingPhase, NothingWithoutTheListingOption) {
  run.options[kOpt_l] = cap::Value{};
  write_listing(run);
  EXPECT_TRUE(files().empty());
}

TEST_F(ListingPhase, AbortDuringTheListingLeavesNoFile) {
  frame::request_abort();
  EXPECT_EQ(m513_test::run_end_code([&] { write_listing(run); }), 3);
  frame::reset_abort();
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace qasm::lst
