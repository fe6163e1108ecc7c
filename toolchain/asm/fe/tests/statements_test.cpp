#include "toolchain/asm/fe/statements.h"

#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

class Statements : public test::FeFixture {
 protected:
  void SetUp() override {
    FeFixture::SetUp();
    symbols_init(run);
    statements_init(run);
  }

  SectionRecord* section(const char* text, bool relocatable, uint32_t base = 0) {
    SectionRecord* s = nullptr;
    EXPECT_EQ(open_section(run, name(text), kSecCode, &s), 0);
    set_attributes(run, *s, kSecCode, relocatable);
    s->base = base;
    return s;
  }

  void instruction(uint8_t length) {
    static const uint8_t kCode[8] = {};
    MachineRecord m;
    m.mnemonic = 2;
    set_machine(run, m);
    set_machine_code(run, kCode, length);
  }

  void label(const char* text, bool own_line) {
    SymbolEntry* entry = nullptr;
    ASSERT_EQ(define_label(run, name(text), &entry), 0);
    set_label(run, *entry);
    if (own_line) {
      run.fe.statements.pending_lines = 1;
      end_statement(run);
    } else {
      new_statement(run);
    }
  }

  void bits(uint32_t n) {
    DirectiveRecord& d = new_directive(run, kDirKData, kLocMoves);
    d.number[0] = kSizeBit;
    d.size_bits = n;
  }

  // Ends the statement with `lines` more source lines; an unfilled record
  // becomes a comment line so that it keeps them.
  void line(uint32_t lines = 1) {
    if (run.fe.statements.current->kind == kStmtEmpty) make_comment(run);
    run.fe.statements.pending_lines += lines;
    end_statement(run);
  }

  // The location counter at every record of one walk.
  std::vector<uint32_t> walk(Phase phase) {
    run.phase = phase;
    std::vector<uint32_t> at;
    rewind_walk(run);
    for (StatementRecord* r = run.fe.walk.current; r; r = next_record(run))
      at.push_back(run.fe.sections.current ? run.fe.sections.current->location : 0xFFFFFFFF);
    return at;
  }
};

// The scanner keeps the file record it read last; a statement closed in
// another file (an include entered, or left back to its parent) takes that
// file's level and expansion marks, never the kept record's.
TEST_F(Statements, AClosedStatementTakesItsOwnFilesRecord) {
  const int outer = enter_file(run, std::string("a.asm"), kEnterNested);
  const int inner = enter_file(run, std::string("b.inc"), kEnterNested);
  ASSERT_GE(outer, 0);
  ASSERT_GT(inner, outer);
  run.files.records[inner].in_expansion2 = true;
  for (const int kept : {outer, inner}) {
    run.fe.scanner.origin_file = kept;
    run.fe.scanner.origin_record = &run.files.records[kept];
    for (const int file : {outer, inner}) {
      run.files.current = file;
      line();
      const StatementRecord& r = *run.fe.statements.current->previous;
      EXPECT_EQ(r.file, file);
      EXPECT_EQ(r.entry_level, run.files.records[file].level) << kept << " " << file;
      EXPECT_EQ(r.generated_mark, file == inner ? 1 : 0) << kept << " " << file;
    }
  }
}

TEST_F(Statements, BitDataEndsAtTheNextByteBeforeAnInstruction) {
  SectionRecord* code = section("CODE", true);
  make_section_selection(run, *code);
  line();
  instruction(3);
  line();
  label("FLAGS", true);
  bits(3);
  line();
  label("MORE", true);
  bits(2);
  line();
  instruction(2);
  line();
  end_pass(run);

  std::vector<uint32_t> expected = {0, 0, 3, 3, 3, 3, 4, 6};
  EXPECT_EQ(walk(Phase::FECPU), expected);
  // A label alone on its line after bit data becomes a bit label.
  EXPECT_TRUE(look_up(run, "MORE")->flags & kSymFlagBit);
  EXPECT_FALSE(look_up(run, "FLAGS")->flags & kSymFlagBit);
  for (Phase p : {Phase::BE, Phase::OSY, Phase::OBJ, Phase::LST}) EXPECT_EQ(walk(p), expected);
}

TEST_F(Statements, LineCountersFollowTheLinesFields) {
  line(1);            // line 1
  line(3);            // lines 2-4, a continued statement
  mark_listing_line(run, 4, 7);
  line(0);            // lines 5-11 skipped
  mark_line_reset(run, 100, 1);
  line(0);            // the line directive
  line(1);            // line 100
  end_pass(run);

  run.phase = Phase::BE;
  std::vector<uint16_t> lines;
  std::vector<uint32_t> positions;
  rewind_walk(run);
  for (StatementRecord* r = run.fe.walk.current; r; r = next_record(run)) {
    lines.push_back(statement_line(run));
    positions.push_back(statement_position(run));
  }
  EXPECT_EQ(lines, (std::vector<uint16_t>{1, 2, 5, 12, 100, 101}));
  EXPECT_EQ(positions, (std::vector<uint32_t>{1, 2, 5, 12, 13, 14}));
}

TEST_F(Statements, WarningLevelDecidesWhetherTheRecordIsMade) {
  for (int level : {2, 3}) {
    run.options[kOpt_w].value = level;
    StatementRecord& r = *run.fe.statements.current;
    r.has_diagnostics = 0;
    run.fe.statements.last_diagnostic_record = nullptr;
    report_warning_at_statement(run, Msg::kBelowLocation, 3);
    EXPECT_EQ(record_diagnostics(run.fe.statements, r) != nullptr, level == 3) << "level " << level;
  }
}

TEST_F(Statements, PlaceholderPassesItsDiagnosticToTheRecordBefore) {
  StatementRecord* before = run.fe.statements.current;
  line();
  mark_placeholder(run);
  report_at_statement(run, Msg::kUnknownInstruction, msg::kError, std::string("FOO"));
  ASSERT_NE(record_diagnostics(run.fe.statements, *before), nullptr);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *before)->severity, msg::kError);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *before)->text, "FOO");
  EXPECT_NE(record_diagnostics(run.fe.statements, *before)->message.find("FOO"), std::string::npos);
  EXPECT_EQ(run.diag.counters().errors, 1);
}

// Diagnostics that alternate between two records each stay on their own
// record, in the order given.
TEST_F(Statements, DiagnosticsAlternatingBetweenRecordsKeepTheirOrder) {
  StatementRecord a, b;
  for (auto [record, text] : {std::pair{&a, "A1"}, {&b, "B1"}, {&a, "A2"}, {&a, "A3"}, {&b, "B2"}})
    add_statement_diagnostic(run, std::string("m"), 1, msg::kError, 0, std::string(text), *record);
  auto texts = [this](const StatementRecord& r) {
    std::vector<std::string> v;
    for (const StatementDiagnostic* d = record_diagnostics(run.fe.statements, r); d; d = d->next) v.push_back(d->text.value_or(""));
    return v;
  };
  EXPECT_EQ(texts(a), (std::vector<std::string>{"A1", "A2", "A3"}));
  EXPECT_EQ(texts(b), (std::vector<std::string>{"B1", "B2"}));
}

TEST_F(Statements, DroppedInstructionStaysANopAndCounts) {
  SectionRecord* code = section("CODE", true);
  make_section_selection(run, *code);
  line();
  drop_statement(run, true);
  StatementRecord& r = *run.fe.statements.current;
  EXPECT_EQ(r.kind, kStmtInstruction);
  EXPECT_EQ(r.machine->mnemonic, kMnemonicNop);
  EXPECT_EQ(code->instruction_count, 1);
  // A statement whose size may still change is left as it is.
  line();
  StatementRecord& pending = *run.fe.statements.current;
  pending.size_pending = 1;
  drop_statement(run, false);
  EXPECT_EQ(pending.kind, kStmtEmpty);
}

TEST_F(Statements, InsertedRecordsKeepTheLineCountOnTheLaterRecord) {
  line(2);
  StatementRecord& first = *run.fe.statements.head;
  StatementRecord* before = insert_before(run, first);
  EXPECT_EQ(before->lines(), 0);
  EXPECT_EQ(first.lines(), 2);
  EXPECT_EQ(run.fe.statements.head, before);
  StatementRecord* after = insert_generated_instruction(run, first);
  EXPECT_EQ(first.lines(), 0);
  EXPECT_EQ(after->lines(), 2);
  EXPECT_EQ(after->machine->mnemonic, kMnemonicNop);
  EXPECT_EQ(listing_mark_letter(*after), 'O');
  EXPECT_EQ(first.next, after);
  cancel_record(*after);
  EXPECT_EQ(listing_mark_letter(*after), 'x');
}

TEST_F(Statements, DiagnosticsOfALineIncludeItsLabelRecord) {
  make_section_selection(run, *section("CODE", true));
  line();
  SymbolEntry* here = nullptr;
  ASSERT_EQ(define_label(run, name("HERE"), &here), 0);
  set_label(run, *here);
  report_at_statement(run, Msg::kAlreadyDefined, msg::kError, std::string("A"));
  new_statement(run);
  report_at_statement(run, Msg::kUnknownInstruction, msg::kError, std::string("B"));
  std::vector<std::string> texts;
  for (const StatementDiagnostic* d = first_diagnostic(run); d; d = next_diagnostic(run))
    texts.push_back(d->text.value_or(""));
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace qasm::fe

namespace qasm::fe {
namespace {

TEST_F(Statements, AWalkReportsOnTheRecordItIsAt) {
  for (int i = 0; i < 3; ++i) line();
  end_pass(run);
  run.phase = Phase::BE;
  rewind_walk(run);
  StatementRecord* second = next_record(run);
  report_at_statement(run, Msg::kOutOfRange, msg::kError);
  EXPECT_NE(record_diagnostics(run.fe.statements, *second), nullptr);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *run.fe.statements.tail), nullptr);
}

}  // namespace
}  // namespace qasm::fe

namespace qasm::fe {
namespace {

TEST_F(Statements, CodeAndAlignmentGoToTheRecordTheWalkIsAt) {
  SectionRecord* code = section("CODE", true);
  make_section_selection(run, *code);
  line();
  instruction(0);
  line();
  instruction(0);
  line();
  end_pass(run);
  run.phase = Phase::BE;
  rewind_walk(run);
  StatementRecord* first = next_record(run);
  static const uint8_t kBytes[3] = {1, 2, 3};
  set_machine_code(run, kBytes, 3);
  EXPECT_EQ(first->machine->code_length, 3);
  insert_alignment(run, 4, 1);
  ASSERT_EQ(first->previous->kind, kStmtDirective);
  EXPECT_EQ(first->previous->directive->kind, kDirKAlign);
  EXPECT_EQ(first->previous->directive->number[1], 1u);
  // Later walks see the padding and the code where the back end put them.
  EXPECT_EQ(walk(Phase::OBJ), (std::vector<uint32_t>{0, 1, 1, 4, 4}));
}

TEST_F(Statements, UnderLbaOnlyALabelSharingItsLineStaysInBitData) {
  run.options[kOpt_LBA].set = true;
  make_section_selection(run, *section("CODE", true));
  line();
  bits(3);
  line();
  label("SHARED", false);
  bits(2);
  line();
  label("LONE", true);
  bits(1);
  line();
  end_pass(run);
  walk(Phase::FECPU);
  EXPECT_FALSE(look_up(run, "LONE")->flags & kSymFlagBit);
  EXPECT_TRUE(look_up(run, "SHARED")->flags & kSymFlagBit);
}

TEST_F(Statements, TheLocationOfAnAbsoluteSectionIsNoRelocation) {
  SectionRecord* abs = section("ABS", false, 0x1000);
  run.fe.sections.current = abs;
  Expression e;
  PostfixItem dollar;
  dollar.type = kItemLocation;
  dollar.last = 1;
  e.items.push_back(dollar);
  new_directive(run, kDirKData, kLocMoves);
  mark_operand_expression(run, e);
  EXPECT_EQ(operand_mark_letter(*run.fe.statements.current), ' ');
  abs->relocatable = 1;
  mark_operand_expression(run, e);
  EXPECT_EQ(operand_mark_letter(*run.fe.statements.current), 'R');
}

}  // namespace
}  // namespace qasm::fe

namespace qasm::fe {
namespace {

// Most walk steps are taken without the whole step, inside a section's
// plain stretch: the instruction that fills a section to its 64 KB bound,
// the one past it, the steps into a switch of sections and out of bit
// data must still move and mark as the whole step does.
TEST_F(Statements, ShortWalkStepsLeaveBoundsSwitchesAndBitDataToTheWholeStep) {
  SectionRecord* code = section("CODE", true);
  SectionRecord* other = section("OTHER", true);
  make_section_selection(run, *code);
  line();
  for (int i = 0; i < 262; ++i) {
    instruction(250);
    line();
  }
  instruction(36);   // up to 65 536: full
  line();
  make_section_selection(run, *other);
  line();
  instruction(4);
  line();
  bits(3);
  line();
  label("BITS", true);
  instruction(2);
  line();
  make_section_selection(run, *code);
  line();
  instruction(1);    // past the bound
  line();
  end_pass(run);

  // While the sizes are found the size follows the location up to the bound.
  walk(Phase::BE);
  EXPECT_EQ(code->size, 65536u);
  // After the decisions the walk selects the sections itself.
  const std::vector<uint32_t> at = walk(Phase::OBJ);
  ASSERT_EQ(at.size(), 272u);
  EXPECT_EQ(at[1], 0u);
  EXPECT_EQ(at[263], 65500u);
  const std::vector<uint32_t> tail(at.begin() + 264, at.end());
  // OTHER from 0; the bits' byte closed before the instruction after the
  // label; CODE again at its bound, and past it a location of 0.
  EXPECT_EQ(tail, (std::vector<uint32_t>{0, 0, 4, 4, 5, 65536, 65536, 0}));
  EXPECT_EQ(other->location, 7u);
  EXPECT_TRUE(look_up(run, "BITS")->flags & kSymFlagBit);
}

}  // namespace
}  // namespace qasm::fe
