// Every row of the instruction table, written with a valid operand form,
// against every core: accepted exactly on the cores its mask names, and
// refused as an unknown word on the others.
#include "toolchain/asm/insn_table.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// One operand text each row's pattern accepts, by pattern number.
const std::map<int, std::string>& samples() {
  // Keys are the pattern numbers the rows of the table hold. statement() reads them with at(),
  // which throws on a missing key, so a pattern newly used by a row needs a sample here before the
  // core tests can build their text.
  static const std::map<int, std::string> m = {
      {0x01, "A"},      {0x0D, "DTB"},    {0x0F, "#1"},     {0x13, "#1"},     {0x14, "#1"},
      {0x16, "#1"},     {0x17, "#1"},     {0x1C, "1234H"},  {0x20, "10H:1"},  {0x22, "1234H:1"},
      {0x23, "1234H:1"}, {0x24, "$"},     {0x25, "$"},      {0x27, "@A"},     {0x30, "A"},
      {0x31, "A"},      {0x32, "A"},      {0x33, "A"},      {0x34, "RL0"},    {0x35, "R0"},
      {0x36, "RW0"},    {0x37, "R0"},     {0x38, "R0"},     {0x39, "R0"},     {0x3A, "RW0"},
      {0x3B, "RL0"},    {0x3C, "R0"},     {0x3D, "RW0"},    {0x3E, "RL0"},    {0x3F, "A"},
      {0x40, "#1"},     {0x41, "A"},      {0x42, "#1"},     {0x43, "A"},      {0x44, "#1"},
      {0x45, "A"},      {0x46, "R0"},     {0x47, "A"},      {0x48, "RW0"},    {0x49, "A"},
      {0x4A, "RL0"},    {0x4B, "R0"},     {0x4C, "1234H"},  {0x4D, "R0"},     {0x4E, "RW0"},
      {0x4F, "R0"},     {0x50, "RW0"},    {0x51, "RL0"},    {0x52, "A"},      {0x53, "1234H"},
      {0x54, "1234H"},  {0x55, "1234H"},  {0x56, "1234H"},  {0x57, "#1"},     {0x58, "(RW0, RW2)"},
      {0x59, "(RW0-RW3)"}, {0x5A, "A"},   {0x5B, "1234H"},
  };
  return m;
}

// The cores a mask names, written out apart from the availability rule.
const std::set<int>& cores_of(uint32_t mask) {
  // Mask 3 stands for all six cores, 1 for core 1 alone and 2 for cores 1, 2, 5 and 6. Any other
  // value, kMaskNever among them, falls to the empty set, so a row with a new mask is expected to
  // be refused everywhere until a case is added.
  static const std::set<int> every = {1, 2, 3, 4, 5, 6}, full = {1}, extended = {1, 2, 5, 6}, none = {};
  switch (mask) {
    case 3: return every;
    case 1: return full;
    case 2: return extended;
    default: return none;
  }
}

// Builds one source line from a row. A two-operand row with patterns 0x01 and 0x35 gives a tab,
// its name, then " A, R0" and a line feed.
std::string statement(const InsnRow& row) {
  std::string s = "\t";
  s += row.name;
  // kOneOrTwo is a marker and not a count, so it must not reach the loop as a number. The longer
  // form is written because it uses both patterns.
  const int n = row.operand_count == kOneOrTwo ? 2 : row.operand_count;
  for (int i = 0; i < n; ++i) {
    s += i ? ", " : " ";
    s += samples().at(row.pattern[i]);
  }
  return s + "\n";
}

// The parameter is the core number, 1 to 6.
class InsnTable : public test::FeFixture, public ::testing::WithParamInterface<int> {};

TEST(InsnTableRows, HaveTheCodesAndMasksTheEncodersAndAliasesRelyOn) {
  // Codes count from 1: code c is element c - 1 of insn_rows(), so the last of the 189 rows has
  // code 189. A row put in or taken out in the middle would shift the codes after it.
  ASSERT_EQ(insn_rows().size(), 189u);
  EXPECT_STREQ(insn_row(1)->name, "NOP");
  EXPECT_STREQ(insn_row(188)->name, "DWBNZ16");
  EXPECT_STREQ(insn_row(189)->name, "##MACRO##");
  EXPECT_EQ(insn_row(189)->core_mask, kMaskNever);
  // The codes the encoders and the bank-prefix rules name.
  const std::vector<std::pair<uint16_t, const char*>> named = {
      {kInsnMov, "MOV"},       {kInsnMovw, "MOVW"},     {kInsnMovl, "MOVL"},     {kInsnMovp, "MOVP"},
      {kInsnMovpl, "MOVPL"},   {kInsnMovx, "MOVX"},     {kInsnMovpx, "MOVPX"},   {kInsnAbs, "ABS"},
      {kInsnNrml, "NRML"},     {kInsnAsr, "ASR"},       {kInsnLsll, "LSLL"},     {kInsnBra, "BRA"},
      {kInsnBhi, "BHI"},       {kInsnJmp, "JMP"},       {kInsnJmpp, "JMPP"},     {kInsnCall, "CALL"},
      {kInsnCallp, "CALLP"},   {kInsnCallv, "CALLV"},   {kInsnCbne, "CBNE"},     {kInsnCwbne, "CWBNE"},
      {kInsnDbnz, "DBNZ"},     {kInsnDwbnz, "DWBNZ"},   {kInsnInt, "INT"},       {kInsnPopw, "POPW"},
      {kInsnAddsp, "ADDSP"},   {kInsnBtscnd, "BTSCND"}, {kInsnWbts, "WBTS"},     {kInsnWbtc, "WBTC"},
      {kInsnSwap, "SWAP"},     {kInsnZextw, "ZEXTW"},   {kInsnMovs, "MOVS"},     {kInsnFilswi, "FILSWI"},
      {kInsnMovm, "MOVM"},     {kInsnMovmw, "MOVMW"},   {kInsnMv, "MV"},         {kInsnCmp, "CMP"},
      {kInsnShrw, "SHRW"},     {kInsnShlw, "SHLW"},     {kInsnBeq, "BEQ"},       {kInsnAdb, "ADB"},
      {kInsnDtb, "DTB"},       {kInsnPcb, "PCB"},       {kInsnSpb, "SPB"}};
  for (const auto& [code, name] : named) EXPECT_STREQ(insn_row(code)->name, name) << code;
  // 0 and 190 lie just outside the codes 1 to 189, and both must give null instead of a
  // neighbouring row.
  EXPECT_EQ(insn_row(0), nullptr);
  EXPECT_EQ(insn_row(190), nullptr);
  // Aliases share opcodes but keep codes of their own.
  EXPECT_EQ(insn_row(73)->opcode, insn_row(77)->opcode);   // BEQ BZ
  EXPECT_EQ(insn_row(65)->opcode, insn_row(66)->opcode);   // LSRW SHRW
  // The pseudo-branches name the codes of the branches they expand into.
  EXPECT_EQ(insn_row(161)->opcode[0], 72);                 // BRA16 -> BRA
  EXPECT_EQ(insn_row(162)->opcode[0], 73);                 // BEQ16 -> BEQ, BNE
  EXPECT_EQ(insn_row(162)->opcode[1], 74);
  // The pseudo rows are one unbroken run, 161 to 188. Row 189 belongs to neither loop.
  for (uint32_t code = 161; code <= 188; ++code) EXPECT_EQ(insn_row(code)->pseudo, 1) << code;
  for (uint32_t code = 1; code <= 160; ++code) EXPECT_EQ(insn_row(code)->pseudo, 0) << code;
}

TEST(InsnTableRows, ImmediateShiftCountsAreFullCoreFormsForEveryShiftFromAsrToLsll) {
  // Codes 61 to 71 form the run; 58 to 60 and 72 are the neighbours that show where it ends on
  // both sides.
  for (uint32_t code : {61u, 62u, 63u, 64u, 65u, 66u, 67u, 68u, 69u, 70u, 71u})
    EXPECT_TRUE(immediate_count_full_core_only(code)) << insn_row(code)->name;
  for (uint32_t code : {58u, 59u, 60u, 72u}) EXPECT_FALSE(immediate_count_full_core_only(code));
}

TEST_P(InsnTable, EveryRowIsAcceptedExactlyOnTheCoresOfItsMask) {
  const int core = GetParam();
  // Core 3 is given as 0x10003; the other cores are just their number.
  run.cpu.core_kind = static_cast<uint32_t>(core) | (core == 3 ? 0x10000u : 0u);
  // The section comes first because an instruction without one draws a diagnostic of its own.
  std::string text = "\t.SECTION CODE1, CODE\n";
  std::span<const InsnRow> rows = insn_rows();
  // The bound stops one short and leaves out the last row, ##MACRO##, whose name is no word to
  // write in a source line. That makes 188 statements.
  for (size_t i = 0; i + 1 < rows.size(); ++i) text += statement(rows[i]);
  intermediate(text);
  run_front_end(run);

  run.phase = Phase::BE;
  rewind_walk(run);
  std::vector<const StatementRecord*> insns;
  for (StatementRecord* r = run.fe.walk.current; r; r = next_record(run)) {
    // Only instruction records are kept, so that insns[i] lines up with rows[i]; the section
    // statement would shift the index.
    if (r->kind == kStmtInstruction) insns.push_back(r);
  }
  // A refused statement still leaves a record, so the count is the same on each core. It must hold
  // before the loop, which pairs the two lists by index.
  ASSERT_EQ(insns.size(), rows.size() - 1) << printed();
  for (size_t i = 0; i < insns.size(); ++i) {
    const InsnRow& row = rows[i];
    // A row with mask 2 is expected on core 5 but not on core 3, while a row with mask 3 is
    // expected on both.
    const bool expected = cores_of(row.core_mask).count(core) > 0;
    const StatementRecord& r = *insns[i];
    SCOPED_TRACE(statement(row));
    if (expected) {
      EXPECT_EQ(r.machine->mnemonic, i + 1);
      // The streamed part runs only when the check fails, and then the pointer is not null, so
      // reading its message is valid.
      EXPECT_EQ(record_diagnostics(run.fe.statements, r), nullptr) << record_diagnostics(run.fe.statements, r)->message;
    } else {
      EXPECT_EQ(r.machine->mnemonic, kInsnNop);
      // This has to be an ASSERT, since the next check reads the message through the pointer.
      ASSERT_NE(record_diagnostics(run.fe.statements, r), nullptr);
      EXPECT_NE(record_diagnostics(run.fe.statements, r)->message.find("600"), std::string::npos) << record_diagnostics(run.fe.statements, r)->message;
    }
  }
}

// Each value runs the whole table once. The list matches the full set in cores_of().
INSTANTIATE_TEST_SUITE_P(Cores, InsnTable, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace qasm::fe
