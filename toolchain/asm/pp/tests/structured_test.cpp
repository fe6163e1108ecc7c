/*
 * Tests the structured statements from the bottom up: condition parsing, the branch tables, label
 * texts, keyword matching, and finally whole statements run through Statements. The parsing tests
 * call free functions and compare their results with tables of cases. The last test needs a Sink,
 * so a small recorder collects the made lines and diagnostics for comparison.
 */
#include "toolchain/asm/pp/structured.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qasm::pp::sc {
namespace {

struct TermCase {
  uint8_t code;
  TermForm form;
  const char* left;
  const char* right;
};

// One input with its expected parse. The diagnostics are the numeric values of Msg in the order
// they arose; for a dropped condition the logic and terms are not compared.
struct ConditionCase {
  const char* text;
  Logic logic;
  std::vector<TermCase> terms;
  std::vector<int> diagnostics;
  bool dropped;
};

TEST(StructuredCondition, TermsOperatorsAndDiagnostics) {
  const ConditionCase cases[] = {
      // The left operand keeps its blanks, the right one loses the leading ones.
      {" (A == 1)\n", kOneTerm, {{kEq, TermForm::Compare, "A ", "1"}}, {}, false},
      // Operators are looked for in a fixed order over the whole term, not
      // leftmost first: "==" wins over the earlier "<".
      {"(A < B == C)", kOneTerm, {{kEq, TermForm::Compare, "A < B ", "C"}}, {}, false},
      {"(A<=.uB)", kOneTerm, {{kLsU, TermForm::Compare, "A", "B"}}, {}, false},
      {"(A >.U B)", kOneTerm, {{kHiU, TermForm::Compare, "A ", "B"}}, {}, false},
      {"(A>=B)", kOneTerm, {{kGe, TermForm::Compare, "A", "B"}}, {}, false},
      {"(  X  )", kOneTerm, {{kBitSet, TermForm::Bit, "X", ""}}, {}, false},
      {"(!X)", kOneTerm, {{kBitClear, TermForm::Bit, "X", ""}}, {}, false},
      {"(<hs>)", kOneTerm, {{kHsU, TermForm::Flag, "", ""}}, {}, false},
      {"(<NT> && <N>)", kAnd, {{kNt, TermForm::Flag, "", ""}, {kNeg, TermForm::Flag, "", ""}}, {}, false},
      {"( A != 0 ||B )", kOr, {{kNe, TermForm::Compare, "A ", "0"}, {kBitSet, TermForm::Bit, "B", ""}}, {}, false},
      // Text after a flag form is reported but the term stays.
      {"(<Z>x)", kOneTerm, {{kEq, TermForm::Flag, "", ""}}, {107}, false},
      {"(<ZZ>)", kOneTerm, {}, {107}, true},
      {"(A && B || C)", kOneTerm, {}, {152}, true},
      {"A == 1", kOneTerm, {}, {107}, true},
      {"(A == 1", kOneTerm, {}, {107}, true},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.text);
    Condition cond;
    const ParseReport r = parse_condition(c.text, cond);
    EXPECT_EQ(r.dropped, c.dropped);
    std::vector<int> keys;
    for (int i = 0; i < r.count; ++i) keys.push_back(static_cast<int>(r.numbers[i]));
    EXPECT_EQ(keys, c.diagnostics);
    // A dropped parse may leave cond half filled, so only its diagnostics count.
    if (c.dropped) continue;
    EXPECT_EQ(cond.logic, c.logic);
    // Must stop the test on a mismatch, because the loop below indexes c.terms up to cond.count.
    ASSERT_EQ(cond.count, static_cast<int>(c.terms.size()));
    for (int i = 0; i < cond.count; ++i) {
      EXPECT_EQ(cond.terms[i].code, c.terms[i].code) << "term " << i;
      EXPECT_EQ(cond.terms[i].form, c.terms[i].form) << "term " << i;
      EXPECT_EQ(cond.terms[i].left, c.terms[i].left) << "term " << i;
      EXPECT_EQ(cond.terms[i].right, c.terms[i].right) << "term " << i;
    }
  }
}

TEST(StructuredCondition, NineTermsKeepEight) {
  Condition cond;
  const ParseReport r = parse_condition("(a||b||c||d||e||f||g||h||i)", cond);
  EXPECT_FALSE(r.dropped);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.numbers[0], Msg::kTooManyConditionTerms);
  ASSERT_EQ(cond.count, 8);
  // The terms kept are the first eight, "a" to "h"; "i" is the one given up.
  EXPECT_EQ(cond.terms[7].left, "h");
}

TEST(StructuredCondition, BranchesAreInverse) {
  for (uint8_t code = 0; code <= kBitClear; ++code) {
    // Each code's false branch is the true branch of its partner.
    const uint8_t partner = code ^ 1;
    // Flipping the lowest bit works because the enum puts opposite codes side by side, the even
    // one first: kLt is 8 and kGe is 9. A new code has to keep that pairing.
    EXPECT_STREQ(false_branch(code), true_branch(partner)) << int(code);
  }
  EXPECT_STREQ(true_branch(kLsU), "BLS16");
  EXPECT_STREQ(false_branch(kBitSet), "BBC16");
}

TEST(StructuredLabels, PrefixAndAtLeastFiveDigits) {
  EXPECT_EQ(label_text('I', 1), "__I00001");
  EXPECT_EQ(label_text('W', 65535), "__W65535");
  EXPECT_EQ(label_text('S', 0), "__S00000");
}

// Case is ignored, and some keywords match without a word end: ".elsewhere" is kElse with its text
// at 5, and ".FORX" is kFor, while ".form" and ".FORMAT" are no keyword. The offset counts the
// leading blanks too, so "\t.If" ends at 4.
TEST(StructuredKeywords, MatchAtLineStart) {
  struct Case {
    const char* line;
    Keyword keyword;
    size_t text_at;
  } const cases[] = {
      {"\t.If (x)\n", kIf, 4},       {" .ENDIF\n", kEndif, 7},   {".elsewhere\n", kElse, 5},
      {".FORX\n", kFor, 4},          {".form 1\n", kNoKeyword, 0}, {" .FORMAT\n", kNoKeyword, 0},
      {".endf\n", kEndf, 5},         {".endsw\n", kEndsw, 6},    {".endw\n", kEndw, 5},
      {"L: .if (x)\n", kNoKeyword, 0}, {".continue\n", kContinue, 9},
      // Long runs of blanks, passed in groups of eight and then one by one.
      {"        \t        .endif\n", kEndif, 23}, {"       .else\n", kElse, 12},
      {"                .while (x)\n", kWhile, 22}, {"         \n", kNoKeyword, 0},
  };
  for (const Case& c : cases) {
    size_t at = 0;
    EXPECT_EQ(match_keyword(c.line, &at), c.keyword) << c.line;
    // The offset is compared only for a match; the 0 in the kNoKeyword rows is just a filler.
    if (c.keyword != kNoKeyword) {
      EXPECT_EQ(at, c.text_at) << c.line;
    }
  }
}

TEST(StructuredKeywords, EndLine) {
  // The word may end at a blank, a tab, ";", "/", "\", the line end or the end of the text. The
  // long runs of blanks check that skipping them neither misses the word nor runs past the end.
  for (const char* yes : {".END\n", "  .end\tx\n", ".end;x\n", ".end/x\n", ".end\\\n", ".End", "        \t.end\n",
                          "                .END"}) {
    EXPECT_TRUE(is_end_line(yes)) << yes;
  }
  for (const char* no : {".endif\n", ".ends\n", "end\n", ". end\n", "                ", "        x.end\n"})
    EXPECT_FALSE(is_end_line(no)) << no;
}

// Joins the made lines into one text and keeps the diagnostic numbers in order. Whether one was a
// warning is not recorded.
class Recorder : public Sink {
 public:
  void made_line(std::string_view line) override { text += line; }
  void diagnose(Msg number, bool) override { numbers.push_back(static_cast<int>(number)); }
  std::string text;
  std::vector<int> numbers;
};

// A loop's condition must survive the blocks opened and released inside
// it, whose records are reused.
TEST(StructuredStatements, ConditionKeptAcrossReusedBlocks) {
  // Statements keeps a reference to the sink, so the recorder is declared first and outlives it.
  Recorder r;
  Statements s(r);
  s.run(kWhile, " (OUTER == 1)\n", false);
  // Each round opens and releases a block while the loop stays open. The operand is longer than
  // the outer one, so if the two shared storage the .endw output would show it.
  for (int i = 0; i < 3; ++i) {
    s.run(kIf, " (A_MUCH_LONGER_OPERAND_THAN_THE_OUTER_ONE_" + std::to_string(i) + " == 2)\n", false);
    s.run(kEndif, "\n", false);
  }
  // Leaves only what .endw makes to be compared.
  r.text.clear();
  s.run(kEndw, "\n", false);
  // The test comes at the end of the loop: label 2 stands before the compare, BZ16 goes to label 1
  // when OUTER equals 1, and label 3 follows the branch. The blank before the comma belongs to the
  // left operand, which the parse keeps as "OUTER ".
  EXPECT_EQ(r.text, "__W00002:\n CMP\tOUTER , 1\n BZ16\t__W00001\n__W00003:\n");
  EXPECT_TRUE(r.numbers.empty());
  EXPECT_FALSE(s.any_open());
}

}  // namespace
}  // namespace qasm::pp::sc
