#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/lst/listing.h"
#include "toolchain/asm/lst/tests/listing_fixture.h"

namespace qasm::lst {
namespace {

// Statements handed to the object part one by one, in a section of our
// own, with the listing set up as the phase sets it up. The records stand
// where the walk would leave them, with the values the back end left.
class ObjectPartTest : public test::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    section_name.name = "CODE1";
    section.name = &section_name;
    section.number = 1;
    section.relocatable = 1;
    run.fe.sections.current = &section;
  }
  Listing& make() {
    ListingFixture::make();
    L->part = kPartSource;
    return *L;
  }

  // A directive record of the kind, current in the walk.
  fe::StatementRecord& directive(uint32_t kind) {
    dir.kind = kind;
    record.kind = fe::kStmtDirective;
    record.directive = &dir;
    record.set_lines(1);
    run.fe.walk.current = &record;
    return record;
  }

  // An expression the back end evaluated to a number.
  fe::Expression* number(uint32_t value) {
    fe::Expression& e = expressions.emplace_back();
    fe::PostfixItem item;
    item.type = fe::kItemConstant;
    item.value = value;
    item.last = 1;
    e.items.assign(1, item);
    e.evaluated = e.items;
    return &e;
  }

  // An expression left to the linker: a label of a relocatable section.
  fe::Expression* relocatable() {
    label.kind = fe::kSymRelLabel;
    label.section = &section;
    label.name = "LBL";
    fe::Expression& e = expressions.emplace_back();
    fe::PostfixItem item;
    item.type = fe::kItemSymbol;
    item.symbol = &label;
    item.last = 1;
    e.items.assign(1, item);
    e.evaluated = e.items;
    e.relative = 1;
    e.flags = fe::kExprRelocatable | fe::kExprSectionRel;
    return &e;
  }

  fe::SymbolEntry section_name;
  fe::SymbolEntry label;
  fe::SectionRecord section;
  fe::StatementRecord record;
  fe::DirectiveRecord dir;
  std::deque<fe::Expression> expressions;
};

// A line that stands for lines of the preprocessor belongs to the call it
// was expanded from while a collapsed call is pending.
TEST_F(ObjectPartTest, ListingOnlyLineIsNotListedDuringAnExpansion) {
  Listing& l = make();
  record.kind = fe::kStmtListing;
  record.marks = 5;
  for (int state : {0, 1, 2}) {
    l.src.expansion = state;
    EXPECT_EQ(format_object_part(l, record), state == 0) << "expansion state " << state;
  }
  EXPECT_EQ(line(1), "");
}

// Under EXPOBJ the expansion's code stands beside the call's line, which
// carries no expansion letter; otherwise the letter marks the line.
TEST_F(ObjectPartTest, ExpansionLetterOnlyOutsideExpobj) {
  static const uint8_t code[] = {0x4A, 0x34, 0x12};
  fe::MachineRecord m;
  m.mnemonic = 4;
  m.code = code;
  m.code_length = 3;
  record.kind = fe::kStmtInstruction;
  record.machine = &m;
  record.macro_mark = 1;
  section.location = 0x10;
  for (int x : {1, 2}) {
    Listing& l = make();
    l.src.x_mode = x;
    ASSERT_TRUE(format_object_part(l, record));
    EXPECT_EQ(line(1), x == 2 ? "CO 000010 4A3412" : "CO 000010 4A3412                                &");
    std::fclose(L->out);
    delete L;
    L = nullptr;
  }
}

TEST_F(ObjectPartTest, PageBreaksOnlyAPageThatHoldsLines) {
  Listing& l = make();
  directive(fe::kDirKPage);
  l.page_lines = 2;
  EXPECT_FALSE(format_object_part(l, record));
  EXPECT_EQ(written(), "");
  l.page_lines = 3;
  EXPECT_FALSE(format_object_part(l, record));
  EXPECT_NE(written().find("- SOURCE LISTING - ( t )"), std::string::npos);
  EXPECT_EQ(l.page_lines, 2);
}

// Empty lines are written at once and never begin a page.
TEST_F(ObjectPartTest, SpaceStopsAtTheEndOfThePage) {
  struct Case {
    uint16_t pl;
    uint16_t on_page;
    uint32_t count;
    size_t written;
  };
  for (const Case& c : {Case{10, 7, 5, 3}, Case{10, 10, 5, 0}, Case{0, 700, 5, 5}, Case{10, 2, 0, 0}}) {
    Listing& l = make();
    l.pl = c.pl;
    l.page_lines = c.on_page;
    directive(fe::kDirKSpace);
    dir.expr[0] = number(c.count);
    EXPECT_FALSE(format_object_part(l, record));
    EXPECT_EQ(written(), std::string(c.written, '\n')) << c.pl << " " << c.on_page << " " << c.count;
    std::fclose(L->out);
    delete L;
    L = nullptr;
  }
}

// A .FORM keeps the value it does not name from the one before, and the
// command line's page size wins over both.
TEST_F(ObjectPartTest, FormChangesThePageUnlessTheCommandLineFixedIt) {
  Listing& l = make();
  directive(fe::kDirKForm);
  dir.expr[0] = number(30);
  dir.expr[1] = number(120);
  EXPECT_TRUE(format_object_part(l, record));
  EXPECT_EQ(l.pl, 26);
  EXPECT_EQ(l.width, 119);
  EXPECT_EQ(l.layout.source.width, 119 - 51);
  dir.expr[0] = nullptr;
  dir.expr[1] = number(80);
  format_object_part(l, record);
  EXPECT_EQ(l.pl, 26);
  EXPECT_EQ(l.width, 79);
  EXPECT_EQ(l.layout.source.width, 79 - 51);
  dir.expr[0] = number(0);
  dir.expr[1] = nullptr;
  format_object_part(l, record);
  EXPECT_EQ(l.pl, 0);
  EXPECT_EQ(l.width, 79);
  EXPECT_EQ(line(1), "");

  option(kOpt_pl, 40);
  option(kOpt_pw, 90);
  Listing& fixed = *new Listing(run);
  fixed.pl = 36;
  fixed.width = 89;
  dir.expr[0] = number(30);
  dir.expr[1] = number(120);
  format_object_part(fixed, record);
  EXPECT_EQ(fixed.pl, 36);
  EXPECT_EQ(fixed.width, 89);
  delete &fixed;
}

// Bits read from the right in the little-endian form; a value the linker
// completes shows as "R".
TEST_F(ObjectPartTest, BitValuesAndTheirOrder) {
  section.location = 0x20;
  section.bit_offset = 3;
  for (bool little : {false, true}) {
    option(kOpt_llittle, little ? 1 : 0);
    Listing& l = make();
    directive(fe::kDirKBit);
    dir.values = {number(1), number(0), relocatable(), number(1)};
    EXPECT_TRUE(format_object_part(l, record));
    EXPECT_EQ(line(1), little ? "                       1R01 3:000020 CO" : "CO 000020:3 10R1");
    std::fclose(L->out);
    delete L;
    L = nullptr;
  }
}

// The section's name stands in the middle of the dashes, for odd and even
// widths of the object part, and is cut at its end.
TEST_F(ObjectPartTest, SectionNameCentredInTheObjectPart) {
  struct Case {
    int width;
    const char* name;
    const char* obj;
  };
  const Case cases[] = {
      {29, "CODE1", "-----------<CODE1>-----------"},
      {28, "CODE1", "----------<CODE1>-----------"},
      {14, "AB", "-----<AB>-----"},
      {15, "AB", "-----<AB>------"},
      {14, "A_VERY_LONG_NAME", "<A_VERY_LONG_N"},
  };
  for (const Case& c : cases) {
    option(kOpt_lobjwid, c.width);
    Listing& l = make();
    section_name.name = c.name;
    directive(fe::kDirKSection);
    dir.section = &section;
    EXPECT_TRUE(format_object_part(l, record));
    EXPECT_EQ(line(1), std::string(c.name).substr(0, 2) + " 000000 " + c.obj) << c.width << " " << c.name;
    std::fclose(L->out);
    delete L;
    L = nullptr;
  }
}

// In the little-endian form the counts of a gap go beside "start -" when
// ten columns are left there, else onto the next line, over the object
// part, LOC and SN.
TEST_F(ObjectPartTest, LittleEndianGapCountsMoveToTheNextLineWhenNarrow) {
  option(kOpt_llittle, 1);
  section.location = 0x104;
  struct Case {
    int width;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {18, "[4] > [3] 000101 - 000104 CO", ""},
      {17, "         000101 - 000104 CO", "                [4] > [3]"},
  };
  for (const Case& c : cases) {
    option(kOpt_lobjwid, c.width);
    Listing& l = make();
    directive(fe::kDirKAlign);
    dir.number[0] = 4;
    dir.number[1] = 3;
    EXPECT_TRUE(format_object_part(l, record));
    EXPECT_EQ(line(1), c.first) << c.width;
    EXPECT_EQ(line(2), c.second) << c.width;
    std::fclose(L->out);
    delete L;
    L = nullptr;
  }
}

}  // namespace
}  // namespace qasm::lst
