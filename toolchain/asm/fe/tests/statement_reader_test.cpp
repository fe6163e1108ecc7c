/*
 * Feeds short sources to the statement head reader and checks the label, the operation and the
 * place it finds, then the handlers that act on its result. A test starts the front end on a text,
 * reads a head, passes it to the marker, label or error handler or skips the operands, and ends
 * the statement before it reads the next head. Reader, file table, statement records and counters
 * all live in the shared run. The look-up of operation words is tested here as well.
 */
#include "toolchain/asm/fe/statement_reader.h"

#include <string>

#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

class Reader : public test::FeFixture {
 protected:
  void start(const std::string& text) {
    start_front_end(text);
    // Entered by hand so that heads can meet a register and a reserved word: r0 in column one and
    // SIZEOF after a label are then refused.
    enter_register(run, "R0", 0, 1);
    enter_reserved_word(run, "SIZEOF", kSymSizeof);
  }
  void TearDown() override {
    scanner_close(run);
    FeFixture::TearDown();
  }
  // Reads one statement as the front-end pass would, operands skipped.
  HeadResult statement() {
    HeadResult h = read_statement_head(run);
    if (h == kHeadMarker) handle_marker_line(run);
    else skip_statement(run);
    // Skipping operands leaves the record unfilled; as a comment it keeps its source line, on
    // which the later line numbers depend.
    if (run.fe.statements.current->kind == kStmtEmpty) make_comment(run);
    end_statement(run);
    return h;
  }
};

struct HeadCase {
  const char* line;
  // Lets a word in column one be the operation: .END is then read as one, while without the option
  // it is a label error at the dot.
  bool mtopop;
  // Makes a semicolon separate statements instead of starting a comment. The colon in "  LAB:;x"
  // is then not followed by a comment, so LAB is read as the operation and not as a label.
  bool multiop;
  HeadResult result;
  const char* label;
  const char* operation;
};

// Printing the line as a std::string shows tabs and line ends as escapes, so cases that differ in
// blanks alone can be told apart.
void PrintTo(const HeadCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.line)) << (c.mtopop ? " -mtopop" : "") << (c.multiop ? " -mmultiop" : "");
}

class HeadCases : public Reader, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadCases, ClassifiesTheHead) {
  const HeadCase& c = GetParam();
  run.options[kOpt_mtopop].value = c.mtopop;
  run.options[kOpt_mmultiop].value = c.multiop;
  // The added line end completes the last line; for "L: \\\n" it forms the empty line that the
  // joint runs into.
  start(std::string(c.line) + "\n");
  EXPECT_EQ(read_statement_head(run), c.result) << c.line;
  EXPECT_EQ(run.fe.reader.label.text, c.label) << c.line;
  EXPECT_EQ(run.fe.reader.operation.text, c.operation) << c.line;
}

// An indented word is a label if its colon is followed by a blank, a tab, a comment or the line's
// end: "  LAB: NOP" has the label LAB, while "  LAB:X" has the operation LAB. In column one the
// colon may be left out, as in "LOOP NOP".
INSTANTIATE_TEST_SUITE_P(
    Lines, HeadCases,
    ::testing::Values(
        HeadCase{"LOOP: NOP", false, false, kHeadOperation, "LOOP", "NOP"},
        HeadCase{"LOOP NOP", false, false, kHeadOperation, "LOOP", "NOP"},
        HeadCase{"NOP", true, false, kHeadOperation, "", "NOP"},
        HeadCase{"LOOP:", false, false, kHeadLabelOnly, "LOOP", ""},
        HeadCase{"  LAB: NOP", false, false, kHeadOperation, "LAB", "NOP"},
        HeadCase{"  LAB:X", false, false, kHeadOperation, "", "LAB"},
        HeadCase{"  LAB:;x", false, false, kHeadLabelOnly, "LAB", ""},
        HeadCase{"  LAB:;x", false, true, kHeadOperation, "", "LAB"},
        HeadCase{"  LAB:// note", false, false, kHeadLabelOnly, "LAB", ""},
        HeadCase{"  /* c */ NOP", false, false, kHeadOperation, "", "NOP"},
        HeadCase{"L: /* c */ /* d */ NOP", false, false, kHeadOperation, "L", "NOP"},
        HeadCase{"  .data.b 1", false, false, kHeadOperation, "", ".data"},
        HeadCase{"L: .END", false, false, kHeadOperation, "L", ".END"},
        HeadCase{".END", true, false, kHeadOperation, "", ".END"},
        HeadCase{".END", false, false, kHeadLabelError, ".", "."},
        HeadCase{"", false, false, kHeadLabelOnly, "", ""},
        HeadCase{"   ", false, false, kHeadLabelOnly, "", ""},
        HeadCase{"  , x", false, false, kHeadOperationError, "", ","},
        // Blank runs passed without a token of their own, and those that
        // take the whole scan (a joint, a comment) before the same fields.
        HeadCase{"\tLAB:\tNOP", false, false, kHeadOperation, "LAB", "NOP"},
        HeadCase{"L:\t ", false, false, kHeadLabelOnly, "L", ""},
        HeadCase{"L \t/* c */\tNOP", false, false, kHeadOperation, "L", "NOP"},
        HeadCase{"  \\\n  NOP", false, false, kHeadOperation, "", "NOP"},
        HeadCase{"L: \\\n NOP", false, false, kHeadOperation, "L", "NOP"},
        HeadCase{"L: \\\n", false, false, kHeadLabelOnly, "L", ""},
        HeadCase{"\t'AB' x", false, false, kHeadOperationError, "", "'AB'"},
        HeadCase{"L \t, x", false, false, kHeadLabelError, "L", ","},
        HeadCase{"  .5", false, false, kHeadOperationError, "", "5"},
        HeadCase{"L:, x", false, false, kHeadLabelError, "L", ","},
        HeadCase{"r0 NOP", false, false, kHeadLabelError, "", "r0"},
        HeadCase{"L: SIZEOF", false, false, kHeadLabelError, "L", "SIZEOF"}));

TEST_F(Reader, ANulByteAfterTheColonIsNoLineEnd) {
  // Only the line's real end (or a blank, a tab, a comment) ends a label
  // there; a NUL byte is text like any other.
  start(std::string("  LAB:\0x\n", 10));
  EXPECT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(run.fe.reader.label.text, "");
  EXPECT_EQ(run.fe.reader.operation.text, "LAB");
}

TEST_F(Reader, RegisterInColumnOneIsAReservedWord) {
  start("r0: NOP\n");
  HeadResult head = read_statement_head(run);
  handle_head_error(run, head);
  // The refused word must not have been entered as a label on the way to the error.
  EXPECT_EQ(look_up(run, "r0"), nullptr);
  EXPECT_NE(printed().find("537"), std::string::npos) << printed();
  EXPECT_EQ(run.diag.counters().errors, 1);
}

TEST_F(Reader, TextInTheLabelFieldIsError530) {
  start("L:, x\n");
  handle_head_error(run, read_statement_head(run));
  // The label is still defined; the statement is a dropped line.
  ASSERT_NE(look_up(run, "L"), nullptr);
  EXPECT_EQ(look_up(run, "L")->kind, kSymRelLabel);
  EXPECT_NE(printed().find("530"), std::string::npos) << printed();
}

TEST_F(Reader, LabelDefinedTwiceIs525AndTheStatementIsDropped) {
  start("L:\nL:\n");
  ASSERT_EQ(read_statement_head(run), kHeadLabelOnly);
  handle_label_only(run);
  // Closes the first label's record, so that the drop below marks the second statement and not the
  // first definition.
  end_statement(run);
  ASSERT_EQ(read_statement_head(run), kHeadLabelOnly);
  handle_label_only(run);
  EXPECT_NE(printed().find("525"), std::string::npos) << printed();
  EXPECT_EQ(run.fe.statements.current->kind, kStmtListing);
  EXPECT_EQ(run.fe.statements.current->marks, kListDropped);
}

TEST_F(Reader, CountMarkersAddToTheFileLine) {
  start(";X>7\n NOP\n");
  ASSERT_EQ(read_statement_head(run), kHeadMarker);
  handle_marker_line(run);
  EXPECT_EQ(run.fe.statements.current->kind, kStmtListing);
  EXPECT_EQ(run.fe.statements.current->marks, 4u);
  end_statement(run);
  // Ending a statement opens a fresh record at the tail, so the marker's own record is the one
  // before it.
  EXPECT_EQ(run.fe.statements.tail->previous->lines(), 7);
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(current_line(run), 8);
}

TEST_F(Reader, IncludeAndLineMarkersMoveTheFileTable) {
  start(";S>0\n;I>1,\"inc.h\"\n NOP\n;J>1\n;N>1,50,other.asm\n NOP\n");
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(read_statement_head(run), kHeadMarker);
    handle_marker_line(run);
    end_statement(run);
  }
  EXPECT_EQ(record_name(run.files.records[run.files.current]), "inc.h");
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(*run.fe.reader.operation.file_name, "inc.h");
  EXPECT_EQ(run.fe.reader.operation.line, 1);
  skip_statement(run);
  end_statement(run);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(read_statement_head(run), kHeadMarker);
    handle_marker_line(run);
    end_statement(run);
  }
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(*run.fe.reader.operation.file_name, "other.asm");
  EXPECT_EQ(run.fe.reader.operation.line, 50);
}

TEST_F(Reader, ErrorMarkersCountWithoutPrintingAndAttachToTheLineBefore) {
  start(" NOP\n;E>E,110,1,FOO\n;E>W,124,1,\n NOP\n");
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  make_comment(run);
  skip_statement(run);
  end_statement(run);
  // The tail is by now the open record for the next statement; the NOP, to which both markers must
  // attach, is the one before.
  StatementRecord* first = run.fe.statements.tail->previous;
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(read_statement_head(run), kHeadMarker);
    handle_marker_line(run);
    end_statement(run);
  }
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_EQ(run.diag.counters().warnings, 1);
  EXPECT_EQ(run.diag.counters().first_error_line, 1);
  EXPECT_EQ(printed(), "");
  ASSERT_NE(record_diagnostics(run.fe.statements, *first), nullptr);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *first)->severity, msg::kError);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *first)->text, "FOO");
  ASSERT_NE(record_diagnostics(run.fe.statements, *first)->next, nullptr);
  // Nothing follows the last comma of the W marker, which gives a diagnostic without a text and
  // not one with an empty text.
  EXPECT_FALSE(record_diagnostics(run.fe.statements, *first)->next->text.has_value());
  // The next statement reuses the placeholder and carries the mark.
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(run.fe.statements.current->pp_diagnostic, 1u);
}

TEST_F(Reader, ExpansionMarkersStopTheLineNumber) {
  start(" NOP\n;C>1\n;A>\"exp\"\n NOP\n NOP\n;B>\n NOP\n");
  statement();                    // line 1
  statement();                    // the call takes line 2
  statement();
  EXPECT_TRUE(run.files.records[0].in_expansion1);
  EXPECT_EQ(run.slots[kSlotPp8].name, "exp");
  EXPECT_EQ(statement(), kHeadOperation);
  EXPECT_EQ(statement(), kHeadOperation);
  EXPECT_EQ(current_line(run), 2);   // the expansion shows the call's line
  statement();
  EXPECT_FALSE(run.files.records[0].in_expansion1);
  EXPECT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(current_line(run), 3);
}

}  // namespace
}  // namespace qasm::fe

namespace qasm::fe {
namespace {

TEST_F(Reader, OperationWordsAreFoundInAnySpellingAndTheFirstEntryWins) {
  start("\n");
  // NOP and nop are one word in two spellings, so value 1 must be found and never 3.
  const OpWordRow rows[] = {{"NOP", kWordInstruction, 1}, {".DATA", kWordDirective, 9}, {"nop", kWordDirective, 3}};
  op_words_build(run, rows);
  enter_structure_name(run, "Point", 4);
  for (const char* word : {"nop", "NOP", "Nop"}) {
    auto found = look_up_op_word(run, word);
    ASSERT_TRUE(found) << word;
    EXPECT_EQ(found->type, kWordInstruction);
    EXPECT_EQ(found->value, 1u);
  }
  auto point = look_up_op_word(run, "POINT");
  ASSERT_TRUE(point);
  EXPECT_EQ(point->type, kWordStructure);
  EXPECT_EQ(look_up_op_word(run, ".data")->value, 9u);
  EXPECT_FALSE(look_up_op_word(run, "NOPE"));
  // Names longer than the look-up's room on the stack take the other way.
  const std::string long_name(70, 'S');
  enter_structure_name(run, long_name + "x", 5);
  auto long_word = look_up_op_word(run, std::string(70, 's') + "X");
  ASSERT_TRUE(long_word);
  EXPECT_EQ(long_word->value, 5u);
  // The 70-character beginning of a 71-character name is no match: long names are compared to
  // their full length.
  EXPECT_FALSE(look_up_op_word(run, long_name));
  // This has to be the last look-up before the removal, so that a result remembered from it would
  // show up as a false hit afterwards.
  EXPECT_TRUE(look_up_op_word(run, "POINT"));
  remove_structure_names(run);
  // Also in the spelling found just before the removal.
  EXPECT_FALSE(look_up_op_word(run, "POINT"));
  EXPECT_FALSE(look_up_op_word(run, "point"));
  EXPECT_TRUE(look_up_op_word(run, "nop"));
}

// The blanks a head begins with or a label is followed by get no place of
// their own; the words after them stand where they are, also after a
// joint inside the blanks.
TEST_F(Reader, WordsAfterBlanksStandOnTheirOwnLines) {
  start("  NOP\n"
        "\n"
        "\t NOP\n"
        "  \\\n  NOP\n"
        " \\\n \\\n NOP\n"
        "L1: \\\n  NOP\n"
        "L2:\t NOP\n"
        "  L3: \\\n NOP\n");
  struct Expected {
    const char* label;
    uint16_t label_line;
    uint16_t operation_line;
  };
  const Expected expected[] = {{"", 0, 1}, {"", 0, 3}, {"", 0, 5}, {"", 0, 8},
                               {"L1", 9, 10}, {"L2", 11, 11}, {"L3", 12, 13}};
  for (const Expected& e : expected) {
    HeadResult h = read_statement_head(run);
    // The empty second line gives a label-only head with no label; it is closed as a comment so
    // that the lines after it keep their numbers.
    while (h == kHeadLabelOnly && run.fe.reader.label.text.empty()) {
      make_comment(run);
      end_statement(run);
      h = read_statement_head(run);
    }
    ASSERT_EQ(h, kHeadOperation) << e.operation_line;
    const StatementReader& r = run.fe.reader;
    EXPECT_EQ(r.label.text, e.label) << e.operation_line;
    if (*e.label) {
      EXPECT_EQ(r.label.line, e.label_line) << e.label;
    }
    EXPECT_EQ(r.operation.text, "NOP") << e.operation_line;
    EXPECT_EQ(r.operation.line, e.operation_line);
    EXPECT_EQ(r.operation.position, e.operation_line);
    skip_statement(run);
    end_statement(run);
  }
}

TEST_F(Reader, AMarkerEndingInABackslashJoinsNoLine) {
  start(";E>W,124,1,C:\\dir\\\n NOP\n");
  ASSERT_EQ(read_statement_head(run), kHeadMarker);
  // For a marker the operation holds the text after the letter and its sign, here with the final
  // backslash intact; joining would have pulled the NOP into it.
  EXPECT_EQ(run.fe.reader.operation.text, "W,124,1,C:\\dir\\");
  handle_marker_line(run);
  end_statement(run);
  EXPECT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(run.fe.reader.operation.text, "NOP");
}

TEST_F(Reader, ALineInsideAnOpenCommentIsNoMarker) {
  // Comments kept by the preprocessor must not forge line counts.
  start(" NOP /* open\n;S>5\n */ X\n");
  EXPECT_EQ(statement(), kHeadOperation);
  EXPECT_EQ(statement(), kHeadLabelOnly);
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  EXPECT_EQ(run.fe.reader.operation.text, "X");
  EXPECT_EQ(run.fe.reader.operation.line, 3);
}

TEST_F(Reader, AFileBeyondTheTableStopsThePass) {
  start(";I>1,\"deep.h\"\n NOP\n");
  // Fills the table to its maximum after the start, so the file named by the marker finds no room
  // for a record.
  run.files.records.resize(FileTable::kMaxRecords);
  ASSERT_EQ(read_statement_head(run), kHeadMarker);
  // Capturing starts right before the call because the notice goes to standard output, while the
  // error itself is checked through printed().
  testing::internal::CaptureStdout();
  handle_marker_line(run);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** Assembly processing is interrupted.\n");
  EXPECT_TRUE(run.fe.reader.stopped);
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_NE(printed().find("t.asm(1) E4698A"), std::string::npos) << printed();
}

}  // namespace
}  // namespace qasm::fe

namespace qasm::fe {
namespace {

TEST_F(Reader, StatementsSeparatedBySemicolonsMakeNoEmptyOnes) {
  run.options[kOpt_mmultiop].value = 1;
  start("A: NOP;B: NOP\nC: NOP\n");
  std::vector<std::string> heads;
  // The loop runs to the end of the source, so an empty statement made at a semicolon or a line
  // end would add an entry to heads.
  for (HeadResult h; (h = read_statement_head(run)) != kHeadEndOfSource;) {
    // The leading digit is the head result; 0 is kHeadOperation, so "0B/NOP" is an operation NOP
    // with the label B.
    heads.push_back(std::to_string(h) + std::string(run.fe.reader.label.text) + "/" + std::string(run.fe.reader.operation.text));
    skip_statement(run);
    make_comment(run);
    end_statement(run);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"0A/NOP", "0B/NOP", "0C/NOP"}));
}

}  // namespace
}  // namespace qasm::fe
