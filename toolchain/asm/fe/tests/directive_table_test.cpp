/*
 * Drives the front end over small source texts and checks how a directive statement is split into
 * name, size suffix, label and operands before its handler runs. Some tests run a whole pass and
 * then read what it left behind: the directive state, the statement records, the symbols and the
 * printed messages. Others start the front end and step it by hand, either one statement at a time
 * with a structure current, or by calling the operand helpers directly on a single line. The
 * hand-driven fixtures close the scanner themselves before the base teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

class DirectiveRows : public test::FeFixture {
 protected:
  // The directive state in run.fe.dir outlives the pass, so a test whose text holds one directive
  // can inspect what that directive got.
  void pass(const std::string& text) {
    intermediate(text);
    run_front_end(run);
  }
  // Messages print a severity digit before the number and an A after it, so 556 is found as "556A"
  // inside "W1556A".
  bool shows(int number) { return printed().find(std::to_string(number) + "A") != std::string::npos; }
};

struct SizeCase {
  const char* statement;
  uint32_t size;   // the size the handler got; 0: the handler did not run
  int message;     // 0: none
};

// GoogleTest picks this up for failure output. Going through std::string quotes and escapes the
// text, so the tab in one of the cases stays visible.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.statement)); }

class SizeSuffix : public DirectiveRows, public ::testing::WithParamInterface<SizeCase> {};

// A suffix may end three ways: accepted, reported with the default size used, or reported with the
// statement dropped. Size and code must agree, both zero or both nonzero.
TEST_P(SizeSuffix, GivesTheHandlerTheSizeOrDropsTheStatement) {
  const SizeCase& c = GetParam();
  pass(std::string(" ") + c.statement + "\n");
  EXPECT_EQ(run.fe.dir.size, c.size) << c.statement;
  EXPECT_EQ(run.fe.dir.code != 0, c.size != 0) << c.statement;
  // All three numbers are looked for each time, so a case also fails when a second or a wrong one
  // of them appears. With message 0 none of them may be printed.
  for (int m : {605, 625, 626}) EXPECT_EQ(shows(m), m == c.message) << c.statement << " " << m << "\n" << printed();
  if (c.size == 0) {
    const std::vector<const StatementRecord*> r = records();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back()->kind, kStmtListing);
    EXPECT_EQ(r.back()->marks, kListDropped);
  }
}

// Suffix letters work in either case, and a tab ends the suffix as a blank does. A disallowed
// letter keeps the statement: ".BYTE.L 1" gives 626 and still runs with kSizeByte. An unknown,
// doubled or empty suffix gives 625, and a comma or quote directly after the operation gives 605;
// both drop the statement, leaving size 0.
INSTANTIATE_TEST_SUITE_P(
    Statements, SizeSuffix,
    ::testing::Values(SizeCase{".DATA 1", kSizeWord, 0}, SizeCase{".DATA.B 1", kSizeByte, 0},
                      SizeCase{".data.h 1", kSizeHalf, 0}, SizeCase{".DATA.E\t1", kSizeExtended, 0},
                      SizeCase{".DATA.L", kSizeLong, 0}, SizeCase{".RES.I 1", kSizeBit, 0},
                      SizeCase{".FDATA.D 1", kSizeDouble, 0}, SizeCase{".FRES.x 1", kSizeExtFloat, 0},
                      SizeCase{".DOUBLE 1", kSizeDouble, 0}, SizeCase{".BIT 1", kSizeBit, 0},
                      // A letter the row does not allow: reported, the default taken.
                      SizeCase{".BYTE.L 1", kSizeByte, 626}, SizeCase{".FDATA.B 1", kSizeSingle, 626},
                      SizeCase{".DATA.S 1", kSizeWord, 626},
                      SizeCase{".DATA.Q 1", 0, 625}, SizeCase{".DATA.BB 1", 0, 625},
                      SizeCase{".DATA.A 1", 0, 625}, SizeCase{".DATA. 1", 0, 625},
                      SizeCase{".DATA.B,1", 0, 605}, SizeCase{".DATA,1", 0, 605},
                      SizeCase{".DATA\"x\"", 0, 605}));

// The warning is not enough by itself: the label must also stay out of the symbol table.
TEST_F(DirectiveRows, ALabelOnADirectiveWithoutAddressIsIgnored) {
  pass(" .SECTION C, CODE\nL1: .ORG 0\n");
  EXPECT_EQ(count(545), 1) << printed();
  EXPECT_NE(printed().find("Label ignored : L1"), std::string::npos) << printed();
  EXPECT_EQ(look_up(run, "L1"), nullptr);
}

// Five records are expected from three lines, because each labelled directive yields a label
// record followed by its own. Thus r[1] and r[3] are the labels, and r[1] accounts for no source
// line. Only the label on .BIT carries the bit flag.
TEST_F(DirectiveRows, ALabelOnADataDirectiveGetsARecordBeforeIt) {
  pass(" .SECTION C, CODE\nL1: .DATA 1\nB1: .BIT 1\n");
  SymbolEntry* l1 = look_up(run, "L1");
  SymbolEntry* b1 = look_up(run, "B1");
  ASSERT_NE(l1, nullptr);
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(l1->kind, kSymRelLabel);
  EXPECT_EQ(l1->flags & kSymFlagBit, 0);
  EXPECT_NE(b1->flags & kSymFlagBit, 0);
  std::vector<const StatementRecord*> r = records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1]->kind, kStmtLabel);
  EXPECT_EQ(r[1]->label, l1);
  EXPECT_EQ(r[1]->lines(), 0);
  EXPECT_EQ(r[3]->label, b1);
  EXPECT_EQ(printed(), "");
}

// The byte size in the directive state shows that the handler ran despite the error on its label.
TEST_F(DirectiveRows, ALabelDefinedTwiceIsReportedAndTheDirectiveStillRuns) {
  pass(" .SECTION C, CODE\nL1:\nL1: .DATA.B 1\n");
  EXPECT_EQ(count(525), 1) << printed();
  EXPECT_EQ(run.fe.dir.size, kSizeByte);
}

struct NameCase {
  const char* statement;
  // True when a missing name must draw 556 and drop the statement.
  bool required;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.statement)); }

class NamedDirectives : public DirectiveRows, public ::testing::WithParamInterface<NameCase> {};

// The blank put before each statement leaves the label field empty. No structure is open here, so
// .ENDS stays silent about its name; inside one it does print 556, as a warning.
TEST_P(NamedDirectives, NeedTheirNameInTheLabelField) {
  const NameCase& c = GetParam();
  pass(std::string(" ") + c.statement + "\n");
  EXPECT_EQ(shows(556), c.required) << c.statement << "\n" << printed();
  if (c.required) {
    EXPECT_EQ(run.fe.dir.code, 0u);
    ASSERT_FALSE(records().empty());
    EXPECT_EQ(records().back()->marks, kListDropped);
  }
}

INSTANTIATE_TEST_SUITE_P(Statements, NamedDirectives,
                         ::testing::Values(NameCase{".EQU 5", true}, NameCase{".STRUCT", true},
                                           NameCase{".REG (RW0)", true}, NameCase{".BANK X", true},
                                           NameCase{".ENDS", false}, NameCase{".ASSIGNBANK X", false}));

// A pass driven statement by statement with a structure body current.
class StructureBody : public DirectiveRows {
 protected:
  // Builds the structure by hand instead of running .STRUCT: a dummy section is opened, given its
  // attributes and then flagged as a structure. A failed assertion returns from this helper only,
  // not from the calling test.
  void start(const std::string& text) {
    start_front_end(text);
    SectionRecord* s = nullptr;
    ASSERT_EQ(open_section(run, name("ST"), kSecDummy, &s), 0);
    set_attributes(run, *s, kSecDummy, false);
    s->structure = 1;
  }
  void TearDown() override {
    scanner_close(run);
    DirectiveRows::TearDown();
  }
  // The directive code the handler got; 0 when it did not run.
  uint32_t statement() {
    // Without this reset the code of the previous statement would remain, and a refused statement
    // after .BIT would seem to have run as .BIT.
    run.fe.dir = DirectiveState{};
    // Every line given to start() must hold an operation, with or without a label before it, or
    // this expectation fails.
    HeadResult h = read_statement_head(run);
    EXPECT_EQ(h, kHeadOperation);
    operation_statement(run);
    // A refused statement may leave its operands unread, so the rest is skipped before the
    // statement is ended.
    skip_statement(run);
    end_statement(run);
    return run.fe.dir.code;
  }
};

// .DATA and .HALF report the same code. The exact comparison of the printed text at the end also
// proves that the first five statements, ._LINE included, draw no message.
TEST_F(StructureBody, TakesOnlyTheStorageDirectives) {
  start(" .DATA 1\n .HALF 1\n .RES 2\n .BIT 1\n ._LINE 1, 2\n .ENDS\n");
  EXPECT_EQ(statement(), kDcData);
  EXPECT_EQ(statement(), kDcData);
  EXPECT_EQ(statement(), kDcRes);
  EXPECT_EQ(statement(), kDcBit);
  EXPECT_EQ(statement(), 0u);   // a debug directive
  EXPECT_EQ(statement(), kDcEnds);
  // Only the nameless .ENDS has something to say.
  EXPECT_EQ(printed(), "*** t.asm(6) W1556A: Name required\n");
}

TEST_F(StructureBody, RefusesOtherStatements) {
  start(" .ORG 0\n .DATAB 2, 1\n .END\n NOP\nR1 .REG (RW0)\n FOO\n");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(statement(), 0u) << i;
  const std::string p = printed();
  EXPECT_NE(p.find("t.asm(1) E4521A: Directive not allowed in a structure : .ORG"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(2) E4521A: Directive not allowed in a structure : .DATAB"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(3) E4716A"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(4) E4522A: Statement not allowed in a structure : NOP"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(5) E4522A: Statement not allowed in a structure : .REG"), std::string::npos) << p;
  // An unknown word is not a statement of the structure at all.
  EXPECT_NE(p.find("t.asm(6) E4600A"), std::string::npos) << p;
  // Refusal must come before any effect: the .END has not ended the source, and the refused .REG
  // has not defined R1.
  EXPECT_FALSE(run.fe.end_seen);
  EXPECT_EQ(look_up(run, "R1"), nullptr);
  for (const StatementRecord* r : records()) {
    if (r->kind == kStmtListing) {
      EXPECT_EQ(r->marks, kListDropped);
    }
  }
}

// --- The operand helpers ---

class Operands : public DirectiveRows {
 protected:
  // The scanner at the start of `line`, as a handler finds it.
  void at(const std::string& line) {
    // No statement head is read here, so the helper reads the line itself and sets the blank
    // skipping that inputs such as "  off" need.
    start_front_end(line + "\n");
    ASSERT_GE(read_line(run), 0);
    run.fe.scanner.skip_blanks = true;
  }
  void TearDown() override {
    scanner_close(run);
    DirectiveRows::TearDown();
  }
  int32_t token() { return run.fe.scanner.token.kind; }
};

// The low byte of the second field marks words that exclude each other: ON and OFF share 0x01, so
// OFF after ON is refused, while LIN has 0x02 and is still accepted. The true in LIN's row goes
// with its "= value" form; "LIN 5" without the sign is reported as 553.
constexpr Keyword kKeywords[] = {
    {"ON", 0x10001, 0, 1, false},
    {"OFF", 0x1000001, 0, 0, false},
    {"LIN", 0x2, 0, 0, true},
};

struct KeywordCase {
  const char* line;
  uint32_t used_before;
  // Index of the word in kKeywords, or -1 when the operand is refused.
  int result;
  int message;
  const char* text;   // the message's text
};

void PrintTo(const KeywordCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }

class Keywords : public Operands, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(Keywords, FindsTheWordOrReports) {
  const KeywordCase& c = GetParam();
  at(c.line);
  uint32_t used = c.used_before;
  EXPECT_EQ(check_keyword(run, kKeywords, used, 2), c.result) << c.line;
  const std::string p = printed();
  if (c.message == 0) {
    EXPECT_EQ(p, "") << c.line;
    // A word that is accepted must leave its low-byte mark in the caller's mask, which is how a
    // later conflicting word is caught. Rows without a message have a result of 0 or more, so the
    // index is valid.
    EXPECT_NE(used & (kKeywords[c.result].bits & 0xFF), 0u);
  } else {
    EXPECT_NE(p.find(std::to_string(c.message) + "A: "), std::string::npos) << c.line << "\n" << p;
    EXPECT_NE(p.find(c.text), std::string::npos) << c.line << "\n" << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Keywords,
    ::testing::Values(KeywordCase{"ON", 0, 0, 0, ""}, KeywordCase{"  off", 0, 1, 0, ""},
                      KeywordCase{"LIN = 5", 1, 2, 0, ""},
                      KeywordCase{"ONX", 0, -1, 542, ": ONX"}, KeywordCase{"5", 0, -1, 542, ": 5"},
                      KeywordCase{"OFF", 1, -1, 554, ": OFF"}, KeywordCase{"LIN 5", 0, -1, 553, ": LIN"},
                      KeywordCase{"", 0, -1, 548, "(in operand 2)"},
                      KeywordCase{", ON", 0, -1, 548, "(in operand 2)"}));

// The keyword check consumes the "=", so the expression helper can follow directly; it reads 7 and
// stops at the comma.
TEST_F(Operands, AKeywordWithAValueLeavesTheScannerAtTheExpression) {
  at("LIN = 7, X");
  uint32_t used = 0;
  ASSERT_EQ(check_keyword(run, kKeywords, used, 1), 2);
  Expression* e = nullptr;
  EXPECT_EQ(expression_operand(run, 1, 0, &e), 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->items.at(0).value, 7u);
  EXPECT_EQ(token(), ',');
}

struct ExprCase {
  const char* line;
  uint32_t flags;
  int result;        // 0, -3, or any error (-1 here)
  int32_t ends_at;   // the token the scanner is left at
  int message;       // the first message, or 0
  bool extra_text;   // warning 535
};

void PrintTo(const ExprCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.line));
  // Two cases share the line "(1, 3" and differ only in their flags, so the flags are needed to
  // tell them apart.
  if (c.flags) *os << ", flags " << c.flags;
}

class ExprOperands : public Operands, public ::testing::WithParamInterface<ExprCase> {};

TEST_P(ExprOperands, ReportAndSkipAsTheFlagsSay) {
  const ExprCase& c = GetParam();
  at(c.line);
  Expression* e = nullptr;
  const int rc = expression_operand(run, 3, c.flags, &e);
  // Here -1 stands for any negative code except -3. Those errors yield no expression, whereas -3
  // reports a problem and still hands one back.
  if (c.result == -1) {
    EXPECT_LT(rc, 0) << c.line;
    EXPECT_NE(rc, -3) << c.line;
    EXPECT_EQ(e, nullptr);
  } else {
    EXPECT_EQ(rc, c.result) << c.line;
    EXPECT_NE(e, nullptr);
  }
  EXPECT_EQ(token(), c.ends_at) << c.line;
  const std::string p = printed();
  if (c.message) {
    EXPECT_NE(p.find(std::to_string(c.message) + "A: "), std::string::npos) << c.line << "\n" << p;
  }
  // Warning 535 is exempt from the operand number check; the other messages must name operand 3,
  // the number passed in above.
  if (c.message && c.message != 535) {
    EXPECT_NE(p.find("(in operand 3)"), std::string::npos) << c.line << "\n" << p;
  }
  EXPECT_EQ(shows(535), c.extra_text) << c.line << "\n" << p;
  if (!c.message && !c.extra_text) {
    EXPECT_EQ(p, "") << c.line;
  }
}

// By default the scanner stops at the comma, even after an error, so the next operand can still be
// read. With kExprEndAfter nothing may follow: in "1, 2" the comma itself counts as extra text and
// the scanner goes to the end. kExprSkipToEndOnError does the same for "(1, 3", but only because
// the expression failed.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExprOperands,
    ::testing::Values(
        ExprCase{"1 + 2, 3", 0, 0, ',', 0, false}, ExprCase{"1 + 2", 0, 0, kTokEnd, 0, false},
        ExprCase{"1 2, 3", 0, 0, ',', 535, true},
        ExprCase{"1, 2", kExprEndAfter, 0, kTokEnd, 535, true},
        ExprCase{"1", kExprEndAfter, 0, kTokEnd, 0, false},
        ExprCase{"(1, 3", 0, -1, ',', 517, false},
        ExprCase{"(1, 3", kExprSkipToEndOnError, -1, kTokEnd, 517, false},
        ExprCase{", 3", 0, -1, ',', 501, false},
        // A folded division by zero is told, and the expression kept.
        ExprCase{"4 / 0, 1", 0, -3, ',', 512, false}));

TEST_F(Operands, ADirectiveGivenTwiceIsDropped) {
  at(".TITLE x");
  // Set by hand because no statement head was read; the message prints this name.
  run.fe.reader.operation.text = ".TITLE";
  EXPECT_FALSE(already_given(run, kDirTitle));
  EXPECT_EQ(printed(), "");
  run.dir(kDirTitle).set = true;
  EXPECT_TRUE(already_given(run, kDirTitle));
  EXPECT_NE(printed().find("E4536A: Directive specified twice : .TITLE"), std::string::npos) << printed();
  // The repeat turns the current statement into a dropped listing record and moves the scanner to
  // the end, so its operands are not processed.
  EXPECT_EQ(run.fe.statements.current->kind, kStmtListing);
  EXPECT_EQ(run.fe.statements.current->marks, kListDropped);
  EXPECT_EQ(token(), kTokEnd);
}

}  // namespace
}  // namespace qasm::fe
