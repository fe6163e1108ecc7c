// .BANK and .ASSIGNBANK: the operand checks of the front end, the lists
// the records keep, the bank prefixes that follow an assignment in the
// back end, and the one-bank rule of a group's absolute sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/dir_bank.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// Checks section groups and bank assignments by running short assembler sources and reading back
// the diagnostics, directive records and machine code. `front` stops after the front end, which is
// enough for operand checks and records. `assemble` builds on it and goes on through the back end
// and branch sizing, where prefixes and the one-bank rule show. Both leave their results in the
// fixture's `run`, which the helpers then read. Two tables of cases feed the parameterized suites.
class BankDirectives : public test::FeFixture {
 protected:
  // The closing .END is added here, so the sources in the tests leave it out.
  void front(const std::string& body) {
    intermediate(body + " .END\n");
    run_front_end(run);
  }
  // The stages share one `run` and depend on this order; `run.phase` is moved on by hand before
  // the back end and again before branch sizing.
  void assemble(const std::string& body) {
    run.cpu.core_kind = 1;
    front(body);
    run.phase = Phase::BE;
    be::run_back_end(run);
    run.phase = Phase::OSY;
    be::run_branch_sizing(run);
  }
  // `nth` counts from 0 among records of this kind: its test stands last in the condition, so it
  // is decremented for matching records alone. With too few matches the result is nullptr.
  const DirectiveRecord* directive(uint32_t kind, int nth = 0) {
    for (const StatementRecord* r : records())
      if (r->kind == kStmtDirective && r->directive && r->directive->kind == kind && nth-- == 0) return r->directive;
    return nullptr;
  }
  static std::vector<std::string> names(const DirectiveRecord& d) {
    std::vector<std::string> v;
    // A null symbol becomes a text, so a comparison fails with a readable list instead of a crash.
    for (const SymbolEntry* s : d.symbols) v.push_back(s ? s->name : "(null)");
    return v;
  }
  // The machine code of every instruction, in hex.
  std::string bytes() {
    std::string s;
    for (const StatementRecord* r : records()) {
      // Instructions without a machine record add nothing, so the string holds coded bytes alone,
      // one blank between them.
      if (r->kind != kStmtInstruction || !r->machine) continue;
      for (int i = 0; i < r->machine->code_length; ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02X", r->machine->code[i]);
        if (!s.empty()) s += ' ';
        s += b;
      }
    }
    return s;
  }
};

// `messages` is compared as a whole, so an extra, missing or reordered number fails the case.
struct OperandCase {
  const char* name;
  const char* source;
  std::vector<int> messages;
  const char* insert;   // a text the diagnostics print
};

// GoogleTest picks this up to print a parameter; without it a failure would dump the raw bytes of
// the struct.
void PrintTo(const OperandCase& c, std::ostream* os) { *os << c.name; }

class BankOperands : public BankDirectives, public ::testing::WithParamInterface<OperandCase> {};

TEST_P(BankOperands, AreReported) {
  front(GetParam().source);
  EXPECT_EQ(messages(), GetParam().messages) << printed();
  EXPECT_NE(printed().find(GetParam().insert), std::string::npos) << printed();
}

// LabelTaken expects 525 for the name K and then 753 twice, for a list of two sections. In
// SectionInTwoGroups, SB already belongs to B1 when B2 asks for it. The lambda turns `name` into
// part of the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BankOperands,
    ::testing::Values(
        OperandCase{"NoName", "B1 .BANK\n", {656}, "(in operand 1)"},
        OperandCase{"EmptyOperand", "B1 .BANK SA,,SB\n", {656}, "(in operand 2)"},
        OperandCase{"NumberAsName", "B1 .BANK SA,12\n", {504}, ": 12"},
        OperandCase{"ConstantAsSection", "K .EQU 1\nB1 .BANK SA,K\n", {570}, ": K"},
        OperandCase{"BlankForComma", "B1 .BANK SA SB\n", {629}, "(in operand 1)"},
        OperandCase{"LabelTaken", "K .EQU 1\nK .BANK SA,SB\n", {525, 753, 753}, ": SB"},
        OperandCase{"SectionInTwoGroups", "B1 .BANK SA,SB\nB2 .BANK SB\n", {755}, ": SB"},
        OperandCase{"BankRegisterRequired", " .ASSIGNBANK SB:SA\n", {534}, ": SB"},
        OperandCase{"DprHasNoPrefix", " .ASSIGNBANK DPR:SA\n", {543}, "group"},
        OperandCase{"AccumulatorIsNoBank", " .ASSIGNBANK A:SA\n", {543}, "group"},
        OperandCase{"SsbHasNoPrefix", " .ASSIGNBANK SSB:SA\n", {543}, "group"},
        OperandCase{"ColonRequired", " .ASSIGNBANK ADB,SA\n", {629}, "(,)"},
        OperandCase{"ConstantIsNoSection", "K .EQU 1\n .ASSIGNBANK ADB:SA,K\n", {570}, ": K"},
        OperandCase{"AssignBlankForComma", " .ASSIGNBANK ADB:SA SB\n", {629}, "(in operand 1)"}),
    [](const ::testing::TestParamInfo<OperandCase>& info) { return std::string(info.param.name); });

// A group lends its sections to an assignment; names of sections opened
// only later are taken as they are.
TEST_F(BankDirectives, RecordsKeepTheGroupAndTheSections) {
  front("B1 .BANK SA,SB\n .ASSIGNBANK PCB:B1,SC\n .SECTION SA, DATA\n .SECTION SB, DATA\n"
        " .SECTION SC, DATA\n");
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  const DirectiveRecord* bank = directive(kDirKBank);
  const DirectiveRecord* assign = directive(kDirKAssignBank);
  ASSERT_TRUE(bank && assign);
  ASSERT_NE(bank->symbol, nullptr);
  EXPECT_EQ(bank->symbol->name, "B1");
  EXPECT_EQ(bank->symbol->kind, kSymGroup);
  EXPECT_EQ(names(*bank), (std::vector<std::string>{"SA", "SB"}));
  // B1 is replaced by its members at its own place in the list, so SA and SB come before SC.
  EXPECT_EQ(names(*assign), (std::vector<std::string>{"SA", "SB", "SC"}));
  EXPECT_EQ(bank_of_word(assign->number[0]), 7);
  // SA was first named by .BANK; opening the section later turned that same name into a section
  // symbol.
  EXPECT_EQ(look_up(run, "SA")->kind, kSymSection);
}

// Data of SA and SB named after the assignment take the ADB prefix,
// except in a form that reaches through ADB anyway; an assignment acts
// on what follows it and a later one of the same section wins.
TEST_F(BankDirectives, AssignmentGivesThePrefixToWhatFollows) {
  assemble(" .SECTION SA, DATA\nVA: .RES.W 1\n .SECTION SB, DATA\nVB: .RES.W 1\n"
           " .SECTION SC, DATA\nVC: .RES.W 1\n .SECTION C, CODE, LOCATE=0x1000\n"
           " MOVW A,VA\n"
           "B1 .BANK SA,SB\n .ASSIGNBANK ADB:B1\n"
           " MOVW A,VA\n MOVW A,VB\n MOVW A,@RW2+VA\n MOVW A,VC\n"
           " .ASSIGNBANK DTB:SA\n"
           " MOVW A,VA\n MOVW A,VB\n");
  EXPECT_EQ(messages(), std::vector<int>{}) << printed();
  // The first load precedes the assignment and has no prefix. Under ADB:B1, VA and VB get 06,
  // while the @RW2 form and VC, whose section is not in B1, do not. After DTB:SA the load of VA
  // loses its prefix and VB keeps 06.
  EXPECT_EQ(bytes(),
            "5A 00 00 "
            "06 5A 00 00 06 5A 00 00 73 9A 00 00 5A 00 00 "
            "5A 00 00 06 5A 00 00");
}

struct GroupCase {
  const char* name;
  const char* sections;
  std::vector<int> messages;
  const char* insert;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupBanks : public BankDirectives, public ::testing::WithParamInterface<GroupCase> {};

// The group is declared before its sections exist, so their addresses can be compared only in a
// later pass.
TEST_P(GroupBanks, AreCheckedInTheFinalPass) {
  assemble(std::string("G .BANK S1,S2,S3\n") + GetParam().sections);
  EXPECT_EQ(messages(), GetParam().messages) << printed();
  EXPECT_NE(printed().find(GetParam().insert), std::string::npos) << printed();
}

// The bank is the address above its low 16 bits: 0x010000 and 0x01FF00 both lie in bank 1,
// 0x020000 in bank 2. One message is expected even when S3 lies in a third bank. An empty `insert`
// is found in any text, so those cases rest on the empty message list.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupBanks,
    ::testing::Values(
        GroupCase{"OneBank",
                  " .SECTION S1, DATA, LOCATE=0x010000\n .SECTION S2, DATA, LOCATE=0x01FF00\n"
                  " .SECTION S3, DATA, LOCATE=0x010100\n",
                  {}, ""},
        GroupCase{"SecondInAnotherBankIsNamed",
                  " .SECTION S1, DATA, LOCATE=0x010000\n .SECTION S2, DATA, LOCATE=0x020000\n"
                  " .SECTION S3, DATA, LOCATE=0x030000\n",
                  {534}, ": S2"},
        GroupCase{"RelocatableMembersDoNotCount",
                  " .SECTION S1, DATA, ALIGN=2\n .SECTION S2, DATA, LOCATE=0x020000\n"
                  " .SECTION S3, DATA, LOCATE=0x020010\n",
                  {}, ""}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qasm::fe
