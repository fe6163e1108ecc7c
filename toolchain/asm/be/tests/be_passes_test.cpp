// The back end's passes on sources run through the front end: the
// locations they give labels, the sizes and values of the directives, the
// diagnostics and when they appear, and the machine code of statements.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::be {
namespace {

using fe::DirectiveRecord;
using fe::StatementRecord;
using fe::SymbolEntry;

using Options = std::vector<std::pair<OptId, int32_t>>;

class BePass : public fe::test::FeFixture {
 protected:
  void front_end(const std::string& text, const Options& options = {}) {
    for (auto [id, value] : options) {
      run.options[id].set = true;
      run.options[id].value = value;
    }
    intermediate(text);
    fe::run_front_end(run);
  }
  void first_pass() {
    run.phase = Phase::BE;
    run_back_end(run);
  }
  void later_passes() {
    run.phase = Phase::OSY;
    run_branch_sizing(run);
  }
  void assemble(const std::string& text, const Options& options = {}) {
    front_end(text, options);
    first_pass();
    later_passes();
  }

  SymbolEntry& sym(const std::string& name) {
    SymbolEntry* e = fe::look_up(run, name);
    EXPECT_NE(e, nullptr) << name;
    return e ? *e : spare;
  }

  std::vector<StatementRecord*> of_kind(uint32_t kind) {
    std::vector<StatementRecord*> v;
    for (StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == kind) v.push_back(r);
    return v;
  }
  std::vector<DirectiveRecord*> directives(uint32_t kind) {
    std::vector<DirectiveRecord*> v;
    for (StatementRecord* r : of_kind(fe::kStmtDirective))
      if (r->directive->kind == kind) v.push_back(r->directive);
    return v;
  }

  SymbolEntry spare;
};

// --- Directive values, their checks and the locations they give ---

struct DirectiveCase {
  const char* name;
  const char* body;       // statements after " .SECTION S, CODE"
  Options options;
  std::vector<int> messages;
  uint32_t after = 0;     // the value of label E, which ends the body
};

void PrintTo(const DirectiveCase& c, std::ostream* os) { *os << c.name; }

class Directives : public BePass, public ::testing::WithParamInterface<DirectiveCase> {};

TEST_P(Directives, CheckTheirValuesAndMoveTheLocationCounter) {
  const DirectiveCase& c = GetParam();
  assemble(std::string(" .SECTION S, CODE\n") + c.body + "E:\n .END\n", c.options);
  EXPECT_EQ(messages(), c.messages) << printed();
  EXPECT_EQ(sym("E").value, c.after);
}

const Options kOvfm2{{kOpt_OVFM2, 1}};
const Options kShowAll{{kOpt_w, 3}};

INSTANTIATE_TEST_SUITE_P(
    Table, Directives,
    ::testing::Values(
        DirectiveCase{"AlignNotPowerOfTwo", " .DATA.B 1\n .ALIGN 3\n", {}, {565, 572}, 4},
        DirectiveCase{"AlignZero", " .DATA.B 1\n .ALIGN 0\n", {}, {541}, 1},
        DirectiveCase{"AlignAboveTheSection", " .DATA.B 1\n .ALIGN 0x10000\n", {}, {541}, 1},
        DirectiveCase{"AlignNamingAValueWarnsOnce", " .DATA.B 1\nK .EQU 8\n .ALIGN K\n", {}, {572}, 8},
        DirectiveCase{"ByteDataLooseByDefault", " .DATA.B 300, -200\n", {}, {}, 2},
        DirectiveCase{"ByteDataExactUnderOvfm2", " .DATA.B 300, 255, -128, -129\n", kOvfm2, {541, 541}, 4},
        DirectiveCase{"WordDataExactUnderOvfm2", " .DATA.W 65535, 65536\n", kOvfm2, {541}, 4},
        DirectiveCase{"ExtendedDataAlways", " .DATA.E 0xFFFFFF, 0x1000000\n", {}, {541}, 6},
        DirectiveCase{"LongDataNever", " .DATA.L 0xFFFFFFFF\n", kOvfm2, {}, 4},
        DirectiveCase{"BitData", " .DATA.I 1, 0, 2\n NOP\n", {}, {541}, 2},
        DirectiveCase{"BitReservation", " .RES.I 9\n NOP\n", {}, {}, 3},
        DirectiveCase{"BitReservationLimit", " .RES.I 0x80001\n NOP\n", {}, {541}, 1},
        DirectiveCase{"OrgBelowTheLocation", " .SKIP 8\n .ORG 4\n", kShowAll, {711}, 4},
        DirectiveCase{"OrgBelowIsInformative", " .SKIP 8\n .ORG 4\n", {}, {}, 4},
        DirectiveCase{"OrgIntoAHigherBank", " .ORG 0x10000\n", {}, {541}, 0},
        DirectiveCase{"OrgToALabel", "L:\n .SKIP 8\n .ORG L+2\n", kShowAll, {711}, 2},
        DirectiveCase{"OrgToAnotherSection", " .SECTION T, DATA\nT1:\n .SECTION S\n .ORG T1\n", {}, {552}, 0},
        DirectiveCase{"OrgPastTheEndOfTheSection", " .RES.B 0x8000\n .RES.B 0x8000\n .ORG 0x10004\n",
                      {{kOpt_XOforward, 1}}, {550}, 0x10000},
        DirectiveCase{"SkipAboveTheSection", " .SKIP 0x10000\n", {}, {550}, 0},
        DirectiveCase{"ReserveTheWholeSection", " .RES.W 0x8000\n", {}, {}, 0x10000},
        DirectiveCase{"ReserveBeyondTheSection", " .RES.B 0x10001\n", {}, {541}, 0},
        DirectiveCase{"ReserveForward", " .RES.B N\nN .EQU 2\n", {}, {533}, 0},
        DirectiveCase{"ReserveForwardWithoutSizing", " .RES.B N\nN .EQU 2\n", {{kOpt_XOforward, 1}}, {533}, 0},
        DirectiveCase{"DataBlockBelowTheLimit", " .DATAB.B 0xFFFFF, 0\n", {}, {550}, 0},
        DirectiveCase{"DataBlockAtTheLimit", " .DATAB.B 0x100000, 0\n", {}, {541}, 0},
        DirectiveCase{"DataBlockNoLimit", " .DATAB.B 0x100000, 0\n", {{kOpt_mblimit, 0}}, {550}, 0},
        DirectiveCase{"DataBlockFillValue", " .DATAB.B 2, 300\n", kOvfm2, {541}, 2},
        DirectiveCase{"StringBlockAtTheLimit", " .SDATAB 0x100000, \"A\"\n", {}, {541}, 0},
        DirectiveCase{"StringBlockNoLimit", " .SDATAB 0x100000, \"A\"\n", {{kOpt_mblimit, 0}}, {550}, 0},
        DirectiveCase{"StringBlock", " .SDATAB 3, \"AB\"\n", {}, {}, 6},
        DirectiveCase{"FloatBlockNoLimit", " .FDATAB.S 0x4001, 1.0\n", {{kOpt_mblimit, 0}}, {550}, 0},
        DirectiveCase{"Form", " .FORM LIN=0, COL=80\n .FORM LIN=19, COL=1024\n", {}, {541, 541}, 0},
        DirectiveCase{"Space", " .SPACE 255\n .SPACE 256\n", {}, {541}, 0},
        DirectiveCase{"ExportOfAnUndefinedName", " .EXPORT NOWHERE\n", {}, {526}, 0},
        DirectiveCase{"EquMixesBitValues", "B .EQU 3:1\nC .EQU B+1\n", {}, {534}, 0},
        DirectiveCase{"EquTakesABitLabelApart", " .DATA.I 1\nB:\n .DATA.I 1\nP .EQU BITPOS B\n .DATA.B P\n", {}, {}, 2},
        // Reported once, in the final pass that checks every value of the
        // statement.
        DirectiveCase{"DataValueBeforeALaterOne", " .DATA.B 300, E\n", kOvfm2, {541}, 2},
        DirectiveCase{"NegativeDataOfUnsignedValues", " .DATA.B 3-4\nL:\n .DATA.W L-E\n", kOvfm2, {}, 3}),
    [](const ::testing::TestParamInfo<DirectiveCase>& info) { return std::string(info.param.name); });

TEST_F(BePass, SectionAlignmentIsAPowerOfTwoFixedByTheFirstSelection) {
  assemble(
      " .SECTION P, CODE, ALIGN=3\n"
      " .SECTION Q, CODE, ALIGN=0\n"
      " .SECTION R, CODE, ALIGN=4\n"
      " .SECTION R, ALIGN=8\n"
      " .SECTION R, ALIGN=4\n"
      " .SECTION T, CODE, LOCATE=0x1000\n"
      " .SECTION T, LOCATE=0x2000\n"
      " .END\n");
  EXPECT_EQ(messages(), (std::vector<int>{565, 541, 540, 540})) << printed();
  EXPECT_EQ(sym("P").section->base, 4u);
  EXPECT_EQ(sym("Q").section->base, 2u);   // the default alignment
  EXPECT_EQ(sym("R").section->base, 4u);
  EXPECT_EQ(sym("T").section->base, 0x1000u);
}

TEST_F(BePass, AbsoluteSectionsStartAtTheirLocateAddress) {
  assemble(
      " .SECTION D, DATA, LOCATE=0x1000\n"
      "D1: .DATA.B 1\n"
      " .ORG 0x0FFF\n"
      " .SECTION S, CODE\n"
      " .SECTION D\n"
      "D2:\n"
      " .END\n");
  EXPECT_EQ(messages(), (std::vector<int>{571})) << printed();
  EXPECT_EQ(sym("D1").value, 0x1000u);
  EXPECT_EQ(sym("D2").value, 0x1001u);
}

// --- The start address ---

struct StartCase {
  const char* name;
  const char* end;
  std::vector<int> messages;
  bool entry;
  uint16_t section;
  uint32_t offset;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartAddress : public BePass, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartAddress, LiesInsideASection) {
  const StartCase& c = GetParam();
  assemble(std::string(" .SECTION S, CODE\nS1:\n .SKIP 4\nS2:\n"
                       " .SECTION D, DATA, LOCATE=0x100\n .SKIP 2\n"
                       " .SECTION S\n") +
           c.end + "\n");
  EXPECT_EQ(messages(), c.messages) << printed();
  EXPECT_EQ(run.be.entry, c.entry);
  if (!c.entry) return;
  EXPECT_EQ(run.be.entry_section, c.section);
  EXPECT_EQ(run.be.entry_offset, c.offset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartAddress,
    ::testing::Values(StartCase{"Relocatable", " .END S1+2", {}, true, 0, 2},
                      StartCase{"AtTheSectionsEnd", " .END S2", {}, true, 0, 4},
                      StartCase{"BeyondTheSectionsSize", " .END S2+1", {557}, false, 0, 0},
                      StartCase{"AbsoluteInADataSection", " .END 0x101", {558}, true, 1, 1},
                      StartCase{"AbsoluteOutsideEverySection", " .END 0x102", {557}, false, 0, 0},
                      StartCase{"NotSimple", " .END S1+S2", {532}, false, 0, 0},
                      StartCase{"None", " .END", {}, false, 0, 0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// --- Labels and the walks after the back end ---

// Every walk after OSY replays the locations from the records alone; it
// must find each label where the back end put it.
TEST_F(BePass, TheObjectWalkFindsEveryLabelWhereThePassesPutIt) {
  assemble(
      " .SECTION S, CODE\n"
      "L0: NOP\n"
      "L1: .DATA.W 1\n"
      "L2: .DATA.I 1, 0, 1\n"
      "L3: .DATA.L 2\n"
      " .ALIGN 8\n"
      "L4:\n"
      " .SKIP 3\n"
      "L5: .RES.I 3\n"
      "L6:\n"
      " .SECTION T, DATA, LOCATE=0x100\n"
      "A1: .DATA.E 1\n"
      " .ORG 0x120\n"
      "A2: .SDATA \"xyz\"\n"
      " .SECTION S\n"
      "L7: JMP L8\n"
      "L8: .FDATA.D 1.0\n"
      "L9:\n"
      " .END\n",
      {{kOpt_mpack, 0}, {kOpt_mchkalign, 0}});
  EXPECT_EQ(printed().find("E4902"), std::string::npos) << printed();
  EXPECT_EQ(sym("L1").value, 2u);   // aligned after the NOP
  EXPECT_EQ(sym("L2").value, 4u);
  EXPECT_EQ(sym("L3").value, 8u);   // after the bits, aligned to 4
  EXPECT_EQ(sym("L4").value, 16u);
  EXPECT_EQ(sym("L6").value, 19u);   // a bit label, after the bits
  EXPECT_EQ(sym("L6").bit_value, 3u);
  EXPECT_EQ(sym("A1").value, 0x102u);   // 3-byte data at a multiple of 3
  EXPECT_EQ(sym("A2").value, 0x120u);
  EXPECT_EQ(sym("L8").value, 24u);
  EXPECT_EQ(sym("L9").value, 32u);

  run.phase = Phase::OBJ;
  fe::rewind_walk(run);
  int labels = 0;
  for (StatementRecord* r = run.fe.walk.current; r; r = fe::next_record(run)) {
    if (r->kind != fe::kStmtLabel) continue;
    ++labels;
    EXPECT_EQ(run.fe.sections.current->location, r->label->value) << r->label->name;
  }
  EXPECT_EQ(labels, 12);
}

// Under -mpack OFF data starts at its element size; the padding is an
// alignment statement of its own, before the label of the data's line.
TEST_F(BePass, DataAlignmentIsAnInsertedStatementUnlessDataIsPacked) {
  const char* source =
      " .SECTION S, CODE\n"
      " NOP\n"
      "W: .DATA.W 1\n"
      " .DATA.B 1\n"
      "X:\n"
      " .DATA.L 1\n"
      " .END\n";
  assemble(source, {{kOpt_mpack, 0}, {kOpt_mchkalign, 0}});
  EXPECT_EQ(sym("W").value, 2u);
  EXPECT_EQ(sym("X").value, 5u);   // a label on a line of its own stays
  std::vector<DirectiveRecord*> aligns = directives(fe::kDirKAlign);
  ASSERT_EQ(aligns.size(), 2u);
  EXPECT_EQ(aligns[0]->number[1], 1u);
  EXPECT_EQ(aligns[1]->number[1], 3u);
  EXPECT_TRUE(aligns[0]->number[2] & fe::kAlignInserted);
  EXPECT_EQ(of_kind(fe::kStmtLabel)[0]->previous->directive, aligns[0]);
  EXPECT_EQ(sym("S").section->size, 12u);
  EXPECT_EQ(messages(), std::vector<int>{});
}

class MovedLabel : public BePass, public ::testing::WithParamInterface<bool> {};

// Under LBA the label of a data line is a bit label while bits are
// pending; the data closes the bits and its padding goes before the label,
// which then stands at the aligned byte in every pass.
TEST_P(MovedLabel, TakesTheLocationAfterThePadding) {
  Options options{{kOpt_mpack, 0}, {kOpt_mchkalign, 0}, {kOpt_LBA, 1}};
  if (!GetParam()) options.push_back({kOpt_XOforward, 1});
  assemble(" .SECTION S, CODE\n .DATA.I 1\nB: .DATA.W 1\nE:\n .END\n", options);
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  EXPECT_EQ(sym("B").value, 2u);
  EXPECT_EQ(sym("B").bit_value, 0u);
  EXPECT_EQ(sym("E").value, 4u);
}

INSTANTIATE_TEST_SUITE_P(BranchSizing, MovedLabel, ::testing::Bool());

TEST_F(BePass, PackedDataIsNotAligned) {
  assemble(" .SECTION S, CODE\n NOP\nW: .DATA.W 1\n .END\n");
  EXPECT_EQ(sym("W").value, 1u);
  EXPECT_TRUE(directives(fe::kDirKAlign).empty());
}

struct CheckCase {
  const char* data;
  int32_t defalign;
  int message;   // 0 none
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.data)) << ", -mdefalign " << c.defalign;
}

class AlignmentCheck : public BePass, public ::testing::WithParamInterface<CheckCase> {};

// A section aligned to less than the data cannot keep the data's boundary
// once it is placed.
TEST_P(AlignmentCheck, WarnsWhenTheSectionIsAlignedToLess) {
  const CheckCase& c = GetParam();
  assemble(std::string(" .SECTION S, CODE, ALIGN=1\n") + c.data + "\n .END\n",
           {{kOpt_mpack, 0}, {kOpt_mdefalign, c.defalign}});
  EXPECT_EQ(messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{}) << printed();
}

INSTANTIATE_TEST_SUITE_P(Table, AlignmentCheck,
                         ::testing::Values(CheckCase{" .DATA.B 1", 2, 0}, CheckCase{" .DATA.W 1", 2, 574},
                                           CheckCase{" .DATA.L 1", 2, 575}, CheckCase{" .FDATA.D 1.0", 2, 575},
                                           CheckCase{" .RES.H 1", 2, 574}, CheckCase{" .DATA.E 1", 2, 574},
                                           CheckCase{" .DATA.E 1", 8, 576}, CheckCase{" .DATA.E 1", 4, 575},
                                           CheckCase{" .DATA.I 1", 2, 0}, CheckCase{" .SDATA \"ab\"", 2, 0}));

// --- Instructions ---

// Failing instructions keep their place as one NOP byte.
TEST_F(BePass, AFailingInstructionAssemblesAsOneZeroByte) {
  assemble(" .SECTION S, CODE\n ADD A,A\nL: NOP\n .END\n");
  EXPECT_EQ(messages(), std::vector<int>{639});
  std::vector<StatementRecord*> insns = of_kind(fe::kStmtInstruction);
  ASSERT_EQ(insns.size(), 2u);
  for (const StatementRecord* r : insns) {
    ASSERT_EQ(r->machine->code_length, 1);
    ASSERT_NE(r->machine->code, nullptr);
    EXPECT_EQ(r->machine->code[0], 0);
  }
  EXPECT_EQ(insns[0]->machine->mnemonic, fe::kMnemonicNop);
  EXPECT_EQ(sym("L").value, 1u);
  EXPECT_EQ(sym("S").section->instruction_count, 2);
}

class ForwardOperand : public BePass, public ::testing::WithParamInterface<bool> {};

// A statement whose operand is not final yet is encoded dry until the
// final pass, which alone reports.
TEST_P(ForwardOperand, IsDryUntilTheFinalPass) {
  front_end(" .SECTION S, CODE\n MOV PCB,#L\n .DATA.W L\nL: NOP\n .END\n",
            GetParam() ? Options{} : Options{{kOpt_XOforward, 1}});
  first_pass();
  const StatementRecord* failing = of_kind(fe::kStmtInstruction)[0];
  EXPECT_TRUE(failing->size_pending);
  EXPECT_EQ(failing->machine->code_length, 1);
  EXPECT_EQ(failing->machine->code, nullptr);
  EXPECT_EQ(sym("L").value, 3u);
  EXPECT_EQ(messages(), std::vector<int>{});
  later_passes();
  EXPECT_EQ(messages(), std::vector<int>{802});
  EXPECT_FALSE(failing->size_pending);
  ASSERT_NE(failing->machine->code, nullptr);
  EXPECT_EQ(failing->machine->code[0], 0);
  EXPECT_EQ(run.be.pass, Pass::Final);
}

INSTANTIATE_TEST_SUITE_P(BranchSizing, ForwardOperand, ::testing::Bool());

class PendingMarks : public BePass, public ::testing::WithParamInterface<bool> {};

// The passes before the final one leave the marks of pending statements
// alone; the final pass gives them afresh from its own evaluation, and a
// statement that is not pending (the import without branch sizing) keeps
// those of the first pass: relocatable for a label of the section,
// imported for X.
TEST_P(PendingMarks, ComeFromThePassThatEncodesForReal) {
  front_end(" .SECTION S, CODE\n .IMPORT X\n CALL L\n MOVW A,#X\n BRA L\n MOVW A,#1\nL: NOP\n .END\n",
            GetParam() ? Options{} : Options{{kOpt_XOforward, 1}});
  first_pass();
  later_passes();
  std::string letters;
  for (const StatementRecord* r : of_kind(fe::kStmtInstruction)) letters += fe::operand_mark_letter(*r);
  EXPECT_EQ(letters, "RIR  ");
  EXPECT_EQ(messages(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(BranchSizing, PendingMarks, ::testing::Bool());

TEST_F(BePass, ADirectiveValueNamingALaterSymbolIsCheckedInTheFinalPass) {
  front_end(" .SECTION S, CODE\n .DATA.B N\nN .EQU 300\n .END\n", {{kOpt_OVFM2, 1}, {kOpt_XOforward, 1}});
  first_pass();
  EXPECT_EQ(messages(), std::vector<int>{});
  later_passes();
  EXPECT_EQ(messages(), std::vector<int>{541});
}

class SettledSize : public BePass, public ::testing::WithParamInterface<bool> {};

// A size or place that names a value not known yet is reported once and
// keeps the safe value of the first pass in every later one, also where
// the value is an .EQU whose own value lies ahead: the labels after it
// stay where the first pass put them.
TEST_P(SettledSize, IsTheSameInEveryPass) {
  assemble(
      " .SECTION S, CODE\n"
      " .SKIP 4\n"
      " .ORG L\n"
      "X .EQU L\n"
      " .ALIGN X\n"
      " .RES.B X\n"
      " .SECTION T, CODE, ALIGN=X\n"
      " .SECTION S\n"
      "L: NOP\n"
      "E:\n"
      " .END\n",
      GetParam() ? Options{} : Options{{kOpt_XOforward, 1}});
  EXPECT_EQ(messages(), (std::vector<int>{533, 533, 533, 533})) << printed();
  EXPECT_EQ(sym("L").value, 4u);
  EXPECT_EQ(sym("E").value, 5u);
  EXPECT_EQ(sym("T").section->base, 2u);   // the default alignment
  EXPECT_EQ(sym("X").kind, fe::kSymRelLabel);
  EXPECT_EQ(sym("X").value, 4u);
}

INSTANTIATE_TEST_SUITE_P(BranchSizing, SettledSize, ::testing::Bool());

class LaterEqu : public BePass, public ::testing::WithParamInterface<bool> {};

// Data before an .EQU whose value lies ahead of it finds the value in the
// final pass, also through a chain of such .EQUs.
TEST_P(LaterEqu, IsBoundBeforeTheFinalPass) {
  assemble(
      " .SECTION S, CODE\n"
      " .DATA.B V, W\n"
      "Y .EQU Z+1\n"
      "V .EQU Y+1\n"
      "W .EQU L2\n"
      "L1: NOP\n"
      "L2: NOP\n"
      "Z .EQU 5\n"
      " .END\n",
      GetParam() ? Options{} : Options{{kOpt_XOforward, 1}});
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  const DirectiveRecord* data = directives(fe::kDirKData)[0];
  EXPECT_EQ(classify_expression(run, *data->values[0]), kClassAbsolute);
  EXPECT_EQ(evaluated_value(*data->values[0]), 7u);
  auto at = section_offset_of(run, *data->values[1]);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->section, sym("S").section);
  EXPECT_EQ(at->offset, 3u);
}

INSTANTIATE_TEST_SUITE_P(BranchSizing, LaterEqu, ::testing::Bool());

TEST_F(BePass, EquBindsItsSymbolOnceTheLabelsHaveTheirValues) {
  assemble(
      " .SECTION S, CODE\n"
      " NOP\n"
      "L: NOP\n"
      "R .EQU L+2\n"
      "Q .EQU L-$+7\n"
      "F .EQU LATER\n"
      "LATER:\n"
      " .END\n");
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  EXPECT_EQ(sym("R").kind, fe::kSymRelLabel);
  EXPECT_EQ(sym("R").section, sym("S").section);
  EXPECT_EQ(sym("R").value, 3u);
  EXPECT_EQ(sym("Q").kind, fe::kSymAbsolute);
  EXPECT_EQ(sym("Q").value, 6u);
  EXPECT_EQ(sym("F").kind, fe::kSymRelLabel);
  EXPECT_EQ(sym("F").value, 2u);
}

// --- Machine code items ---

TEST_F(BePass, FieldItemsFillTheFieldLeastSignificantByteFirst) {
  front_end(" .SECTION S, CODE\n NOP\n .END\n");
  run.phase = Phase::OSY;
  run.be.pass = Pass::Final;
  fe::Expression e;
  e.flags = fe::kExprRelocatable;
  const std::vector<std::vector<std::array<uint8_t, 2>>> parts = {
      {{0, 8}}, {{8, 8}, {0, 8}}, {{16, 8}, {8, 8}, {0, 8}}, {{24, 8}, {16, 8}, {8, 8}, {0, 8}}};
  for (int bytes = 1; bytes <= 4; ++bytes) {
    run.be.relocs = run.be.relocs_tail = nullptr;
    run.be.position = 1;
    run.be.code_bank = kRelocCodeBank;
    make_field_relocation(run, &e, bytes);
    const RelocItem* item = run.be.relocs;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->position, 1);
    EXPECT_EQ(item->flags, kRelocCodeBank);
    std::vector<std::array<uint8_t, 2>> got = {{item->bit_offset, item->bit_width}};
    for (int i = 0; i < item->extra_parts; ++i) got.push_back(item->parts[static_cast<size_t>(i)]);
    EXPECT_EQ(got, parts[static_cast<size_t>(bytes - 1)]) << bytes;
  }
  // Nothing for a value the assembler knows, nor while encoding dry.
  run.be.relocs = run.be.relocs_tail = nullptr;
  fe::Expression absolute;
  make_field_relocation(run, &absolute, 2);
  run.be.dry = true;
  make_part_relocation(run, &e, 5, 3);
  EXPECT_EQ(run.be.relocs, nullptr);
  run.be.dry = false;
  make_part_relocation(run, &e, 5, 3);
  ASSERT_NE(run.be.relocs, nullptr);
  EXPECT_EQ(run.be.relocs->extra_parts, 0);
  EXPECT_EQ(run.be.relocs->bit_offset, 5);
  // A value naming an imported symbol is the linker's to complete as well.
  run.be.relocs = run.be.relocs_tail = nullptr;
  fe::Expression imported;
  imported.flags = fe::kExprImported;
  make_field_relocation(run, &imported, 2);
  ASSERT_NE(run.be.relocs, nullptr);
  EXPECT_EQ(run.be.relocs->expr, &imported);
}

// What a pseudo-branch does: statements inserted after it, then it is
// cancelled and the pass goes on with the first inserted one.
TEST_F(BePass, InsertedStatementsFollowTheRetiredOne) {
  front_end(" .SECTION S, CODE\n JMP 1\nL: NOP\n .END\n");
  run.phase = Phase::OSY;
  fe::rewind_walk(run);
  StatementRecord* jmp = of_kind(fe::kStmtInstruction)[0];
  run.fe.walk.current = jmp;
  const uint16_t lines = jmp->lines();

  run.be.pass = Pass::Final;
  EXPECT_EQ(insert_instruction(run, *jmp->machine), nullptr);
  EXPECT_EQ(duplicate_machine(run, *jmp->machine), nullptr);

  run.be.pass = Pass::PostDecision;
  run.be.insert_origin = nullptr;
  fe::MachineRecord* copy = duplicate_machine(run, *jmp->machine);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->operands[0], jmp->machine->operands[0]);
  EXPECT_NE(copy->operands[0]->expr, jmp->machine->operands[0]->expr);
  StatementRecord* first = insert_instruction(run, *copy);
  StatementRecord* second = insert_instruction(run, fe::MachineRecord{});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(run.fe.walk.current, second);
  EXPECT_TRUE(first->size_pending && second->size_pending);
  retire_origin(run);
  EXPECT_EQ(run.fe.walk.current, jmp);
  EXPECT_EQ(jmp->kind, fe::kStmtListing);
  EXPECT_EQ(jmp->marks & fe::kListMarkX, fe::kListMarkX);
  EXPECT_EQ(jmp->next, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(second->next->label, &sym("L"));
  EXPECT_EQ(first->machine->mnemonic, copy->mnemonic);
  EXPECT_EQ(second->lines(), lines);
}

// --- The final pass's work files ---

TEST_F(BePass, DebugWorkFilesAreMadeForTheFinalPassUnderOptionG) {
  run.work_dir = dir.string() + "/";
  assemble(" .SECTION S, CODE\n NOP\n .DEBUG OFF\n .END\n", {{kOpt_g, 1}});
  for (int slot : {kSlotDebug, kSlotLineInfo}) {
    const WorkSlot& s = run.slots[static_cast<size_t>(slot)];
    ASSERT_TRUE(s.name.has_value()) << slot;
    EXPECT_TRUE(std::filesystem::exists(*s.name));
    EXPECT_EQ(s.stream, nullptr);
    EXPECT_TRUE(s.is_work_file);
  }
  EXPECT_EQ(run.directives[kDirDebug].value, 0);
}

TEST_F(BePass, NoDebugWorkFilesWithoutOptionG) {
  assemble(" .SECTION S, CODE\n NOP\n .END\n");
  EXPECT_FALSE(run.slots[kSlotDebug].name.has_value());
  EXPECT_FALSE(run.slots[kSlotLineInfo].name.has_value());
}

}  // namespace
}  // namespace qasm::be
