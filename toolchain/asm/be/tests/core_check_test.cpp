// The check of the instruction statements against the core: the operand
// forms the smaller cores lack, and the accumulator-indirect moves of the
// L core without the A suffix.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/core_check.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::be {
namespace {

// The test over all cores compares these numbers as a range: 2 to 5 are expected to refuse the
// listed forms, while 1 and 6, on either side, accept them.
constexpr uint32_t kFull = 1, kLX = 2, kL = 3, kBase = 4, kFX = 5, kCommon = 6;
// ORed onto a core number, so it has to stay clear of the low bits that hold 1 to 6; the L core
// with the suffix is 0x10003.
constexpr uint32_t kASuffix = 1u << 16;

class CoreCheck : public fe::test::FeFixture {
 protected:
  void check(const std::string& body, uint32_t core) {
    run.cpu.core_kind = core;
    intermediate(" .SECTION C, CODE, LOCATE=0x1000\n" + body + "\n .END\n");
    fe::run_front_end(run);
    run.phase = Phase::FECPU;
    check_core(run);
  }
  // Diagnostic numbers kept with the statements, in list order.
  std::vector<int> kept() {
    std::vector<int> v;
    // The number is the three digits before "A:", so a message with E4629A: gives 629, without the
    // severity letter and the digit after it. A message lacking "A:" would make substr throw
    // std::out_of_range.
    for (const fe::StatementRecord* r : records())
      for (const fe::StatementDiagnostic* d = fe::record_diagnostics(run.fe.statements, *r); d; d = d->next)
        v.push_back(std::stoi(d->message.substr(d->message.find("A:") - 3, 3)));
    return v;
  }
};

// Every refused form, one statement each.
const char* const kRefused[] = {
    " MOV A,@SP+4",   " MOV @SP+4,A",   " MOV A,SPB",      " MOV SPB,A",     " MOV DTB,#1",
    " MOV ADB,#1",    " MOV SSB,#1",    " MOV USB,#1",     " MOV DPR,#1",    " MOV SPB,#1",
    " MOVW A,@SP+4",  " MOVW @SP+4,A",  " MOVW SPCU,#1",   " MOVW SPCL,#1",  " MOVW SP,#0x100",
    " MOVL A,@SP+4",  " MOVL @SP+4,A",  " MOVX A,@SP+4",   " ASR A,#3",      " LSR A,#3",
    " LSL A,#3",      " ASRW A,#3",     " LSRW A,#3",      " LSLW A,#3",     " ASRL A,#3",
    " LSRL A,#3",     " LSLL A,#3",     " SHRW A,#3",     " SHLW A,#3",
    " CBNE @RW0+,#1,$", " CWBNE @RW1+,#1,$",
};

// Near forms of the same instructions that every core has.
const char* const kAccepted[] = {
    " MOV A,@RW0+4", " MOV A,DTB",   " MOV DTB,A",     " MOV A,PCB",     " MOVW A,SP",     " MOVW SP,A",
    " MOVX A,@RW1",  " SHRW A,R0",   " SHLW A",        " ASR A,R0",     " LSRW A",        " LSRW A,R0",
    " CBNE @RW0,#1,$", " CBNE @RW0+2,#1,$", " CWBNE A,#1,$", " MOVX A,@A",
};

std::string lines(const char* const* first, const char* const* last) {
  std::string s;
  for (; first != last; ++first) s += std::string(*first) + "\n";
  return s;
}

class Cores : public CoreCheck, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(Cores, RefuseEveryListedFormOnTheSmallerOnes) {
  const uint32_t core = GetParam();
  const bool restricted = core >= kLX && core <= kFX;
  // The A suffix keeps the L core's accumulator check out of the count.
  check(lines(std::begin(kRefused), std::end(kRefused)) + lines(std::begin(kAccepted), std::end(kAccepted)),
        core | kASuffix);
  // The whole list is compared, so a near form refused by mistake fails the test just as a missed
  // refusal does. The parentheses ask for that many copies of 629; braces would list the elements
  // instead.
  EXPECT_EQ(messages(), std::vector<int>(restricted ? std::size(kRefused) : 0, 629)) << printed();
}

INSTANTIATE_TEST_SUITE_P(Table, Cores, ::testing::Values(kFull, kLX, kL, kBase, kFX, kCommon));

// The refused statement keeps its place in the listing and its code.
TEST_F(CoreCheck, ARefusedStatementIsKeptAndEncoded) {
  check(" LSRW A,#3\n SHRW A,#3", kLX);
  EXPECT_EQ(messages(), (std::vector<int>{629, 629})) << printed();
  EXPECT_NE(printed().find("t.asm(2) E4629A: Invalid operand\n"), std::string::npos) << printed();
  EXPECT_EQ(kept(), (std::vector<int>{629, 629}));
  // Encoding continues on the state that check left behind, in the order the back end needs:
  // statements first, then branch sizing.
  run.phase = Phase::BE;
  run_back_end(run);
  run.phase = Phase::OSY;
  run_branch_sizing(run);
  std::vector<int> lengths;
  for (const fe::StatementRecord* r : records())
    if (r->kind == fe::kStmtInstruction && r->machine) lengths.push_back(r->machine->code_length);
  // Both shifts keep their three bytes; a statement replaced by a NOP would count one.
  EXPECT_EQ(lengths, (std::vector<int>{3, 3}));
}

struct AccumulatorCase {
  const char* name;
  const char* source;
  uint32_t core;
  // How many times 999 is expected; 0 demands that no diagnostic of any number appears.
  int warnings;
};

void PrintTo(const AccumulatorCase& c, std::ostream* os) { *os << c.name; }

class AccumulatorIndirect : public CoreCheck, public ::testing::WithParamInterface<AccumulatorCase> {};

TEST_P(AccumulatorIndirect, WarnsOnTheLCore) {
  check(GetParam().source, GetParam().core);
  EXPECT_EQ(messages(), std::vector<int>(static_cast<size_t>(GetParam().warnings), 999)) << printed();
}

// In NotBeforeANop one warning is expected from three moves: the first has the NOP after it, the
// second has it before, and the third touches none. In EachForm no NOP intervenes and all five
// warn.
INSTANTIATE_TEST_SUITE_P(
    Table, AccumulatorIndirect,
    ::testing::Values(
        AccumulatorCase{"EachForm", " MOV A,@A\n MOVW A,@A\n MOVX A,@A\n MOV @AL,AH\n MOVW @AL,AH", kL, 5},
        AccumulatorCase{"OtherMovesOfA", " MOV A,@RW0\n MOVW @RW0,A\n MOVL A,@RW0\n MOV A,#1", kL, 0},
        AccumulatorCase{"NotBeforeANop", " MOV A,@A\n NOP\n MOV A,@A\n MOVW A,@A", kL, 1},
        AccumulatorCase{"NotAfterABankPrefix", " ADB\n MOV A,@A", kL, 0},
        AccumulatorCase{"NotAfterSpb", " SPB\n MOVW @AL,AH", kL, 0},
        AccumulatorCase{"NotWithABankQualifier", " MOV A,DTB:@A\n MOV A,@A", kL, 1},
        AccumulatorCase{"NotOnAnASuffixChip", " MOV A,@A", kL | kASuffix, 0},
        AccumulatorCase{"NotOnTheLxCore", " MOV A,@A", kLX, 0},
        AccumulatorCase{"NotOnTheBaseCore", " MOV A,@A", kBase, 0}),
    [](const ::testing::TestParamInfo<AccumulatorCase>& info) { return std::string(info.param.name); });

// Printed and counted at the default warning level, but kept for the
// listing only at level 3.
TEST_F(CoreCheck, AccumulatorWarningIsNotListedBelowLevelThree) {
  check(" MOV A,@A", kL);
  EXPECT_EQ(run.diag.counters().warnings, 1);
  EXPECT_EQ(kept(), std::vector<int>{});
}

TEST_F(CoreCheck, AccumulatorWarningIsListedAtLevelThree) {
  // Set before check, because the decision to keep the warning with its statement is made while
  // the core check runs.
  run.options[kOpt_w].value = 3;
  check(" MOV A,@A", kL);
  EXPECT_EQ(messages(), std::vector<int>{999}) << printed();
  EXPECT_EQ(kept(), std::vector<int>{999});
}

}  // namespace
}  // namespace qasm::be
