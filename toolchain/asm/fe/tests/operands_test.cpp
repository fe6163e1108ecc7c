/*
 * Checks how the operands of an instruction are parsed against the patterns of its table row, and
 * the register, kind and pattern tables that the parsing reads. Most tests go through one fixture:
 * start() sets up the run and opens a section, instruction() takes the next statement through the
 * front end, and operands_of() and messages() turn the record and the diagnostics into short text
 * to compare. A long list of source lines with their expected text covers the syntax. Single tests
 * cover what that text doesn't show, such as sign marks, copies that outlive the work area and the
 * counts kept by a section. start() must come before instruction(), and each call of instruction()
 * uses up one statement.
 */
#include "toolchain/asm/fe/operands.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "tests/run_end.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::fe {
namespace {

// Finds a mnemonic in any letter case and returns its code, which is the index of the row plus
// one. The result 0 means no such row, as codes start at 1.
uint32_t code_of(const std::string& mnemonic) {
  std::string upper;
  // The cast to unsigned char is needed because toupper is undefined for a negative char.
  for (char c : mnemonic) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::span<const InsnRow> rows = insn_rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (upper == rows[i].name) return static_cast<uint32_t>(i + 1);
  return 0;
}

// Shows the value only when the expression is a single constant item. A signed item holding
// 0xFFFFFFFC prints as x=-4, an unsigned one as x=4294967292. Anything longer, or a symbol, is
// just "x", and a null expression is "x?".
std::string describe_expr(const Expression* e) {
  if (!e) return "x?";
  if (e->items.size() == 1 && e->items[0].type == kItemConstant) {
    const PostfixItem& c = e->items[0];
    return "x=" + (c.is_signed ? std::to_string(static_cast<int32_t>(c.value)) : std::to_string(c.value));
  }
  return "x";
}

// Walks the chain of elements and calls itself for what stands inside a group. For "@RW2+4\8" the
// chain gives "r3.2 x=4 s1": group 3 number 2, the constant 4, then the size code.
std::string describe_elements(const OperandElement* e) {
  std::string s;
  for (; e; e = e->next) {
    if (!s.empty()) s += ' ';
    switch (e->type) {
      case kElemRegister: s += "r" + std::to_string(e->group) + "." + std::to_string(e->value); break;
      case kElemExpression: s += describe_expr(e->expr); break;
      case kElemPc: s += "pc"; break;
      case kElemSize: s += "s" + std::to_string(e->value); break;
      // A group prints the @ signs of its own depth. In "@(@RW0+2)" the outer group has none and
      // the inner one has one, giving "(@(r3.0 x=2))", while the operand itself carries a depth of
      // 2.
      case kElemGroup: s += std::string(e->depth, '@') + "(" + describe_elements(e->inner) + ")"; break;
      default: s += "?" + std::to_string(e->type); break;
    }
    // The mark is tested for each type of element, so a whole group can carry it too: "@(RW2+4)+"
    // ends as "(r3.2 x=4)+".
    if (e->post_increment) s += '+';
  }
  return s;
}

// A compact picture of an operand record: category and value, the kind
// after "/", the qualifier words in brackets.
std::string describe(const OperandItem& op) {
  // The numbers are the stored ones and not those in the source name: RL2 prints as R4.4, group 4
  // with value 4. Qualifier words keep the spelling of the source, so "dtb:lab" gives [dtb].
  std::string s;
  switch (op.category) {
    case kCatRegister: s = "R" + std::to_string(op.group) + "." + std::to_string(op.value); break;
    case kCatRegList: {
      char mask[16];
      std::snprintf(mask, sizeof mask, "%x", op.value);
      // Bit n of the mask is register n, printed in hexadecimal. RW0, RW2, RW3 and RW4 give 1 + 4
      // + 8 + 16 = 29, shown as L1d.
      s = std::string("L") + mask;
      break;
    }
    case kCatAddress: s = "A"; break;
    case kCatImmediate: s = "#"; break;
    case kCatBitAddress: s = "B"; break;
    case kCatIndirect: s = std::string(op.depth, '@') + "{" + describe_elements(op.elements) + "}"; break;
    default: s = "?"; break;
  }
  s += "/k" + std::to_string(op.kind);
  if (op.qualifiers) {
    s += '[';
    for (const OperandElement* q = op.qualifiers; q; q = q->next) {
      s += q->word;
      if (q->next) s += ',';
    }
    s += ']';
  }
  return s;
}

// Holds the set-up and the text helpers that the tests below share. Tests of the tables alone skip
// start() and call only the set-up steps they need.
class OperandParser : public test::FeFixture {
 protected:
  // Registers and patterns are set up before a statement is read, because the parser looks names
  // and kinds up in them. Passing false for with_section lets a test see an instruction that has
  // no section to go to.
  void start(const std::string& text, bool with_section = true) {
    run.cpu.core_kind = 1;   // every row exists
    start_front_end(text);
    set_up_registers(run);
    set_up_patterns(run);
    if (!with_section) return;
    SectionRecord* s = nullptr;
    ASSERT_EQ(open_section(run, name("CODE"), kSecCode, &s), 0);
  }
  // Also runs after tests that never opened the scanner or have closed it themselves, so
  // scanner_close() has to cope with both.
  void TearDown() override {
    scanner_close(run);
    FeFixture::TearDown();
  }
  // Defines a name for a set of registers, where bit n of the mask is register n of the group. 0x6
  // is registers 1 and 2.
  void reg_symbol(const std::string& n, uint32_t mask, uint8_t group = kRegRW) {
    SymbolEntry* e = nullptr;
    ASSERT_EQ(define_register_list(run, name(n), &e), 0);
    e->value = mask;
    e->group = group;
  }
  // The next statement, an instruction, as the front-end pass handles it.
  StatementRecord* instruction() {
    // EXPECT is used here because ASSERT can't stand in a function that returns a value. On a
    // wrong head the helper goes on and the test fails afterwards.
    EXPECT_EQ(read_statement_head(run), kHeadOperation);
    const uint32_t code = code_of(std::string(run.fe.reader.operation.text));
    EXPECT_NE(code, 0u) << run.fe.reader.operation.text;
    instruction_statement(run, code);
    // The record is picked up before end_statement() finishes the statement, while it is still the
    // current one.
    StatementRecord* r = run.fe.statements.current;
    end_statement(run);
    return r;
  }
  // "-" for the shared NOP record (a NOP, or a dropped statement), else
  // the operands joined by " ; ".
  static std::string operands_of(const StatementRecord& r) {
    if (r.kind != kStmtInstruction || !r.machine) return "?";
    const MachineRecord& m = *r.machine;
    // A written NOP and a refused statement look the same here, so a case that expects "-" needs
    // its message text to tell them apart.
    if (m.mnemonic == kMnemonicNop && m.counts == 0) return "-";
    std::string s;
    for (int i = 0; i < m.operand_count(); ++i) {
      if (i) s += " ; ";
      s += describe(*m.operands[i]);
    }
    return s;
  }
  // The diagnostics printed, each without its "*** file(line) " head.
  std::string messages() {
    // Cutting the head off keeps line numbers out of the expected text. The expression is static
    // so that it is built once for all the cases.
    static const std::regex head(R"(\*\*\* t\.asm\(\d+\) )");
    return std::regex_replace(printed(), head, "");
  }
};

// The message text is compared whole, line feeds included, so an empty string demands that the
// line draws no diagnostic at all.
struct FormCase {
  const char* line;
  const char* operands;   // "-": the shared NOP record
  const char* messages;
};

// GoogleTest finds this by the type of its argument and shows the source line for a failed case
// instead of raw pointers.
void PrintTo(const FormCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }

class OperandForms : public OperandParser, public ::testing::WithParamInterface<FormCase> {};

TEST_P(OperandForms, ParseAgainstTheRowPatterns) {
  const FormCase& c = GetParam();
  start(std::string(" ") + c.line + "\n");
  // The three names exist for each case. PAIR is RW1 and RW2, FOUR is RW4 alone and BYTES is R0. A
  // name for one register can stand as that register, so "MOVW A, FOUR" gives R3.4; PAIR outside a
  // list is read as an address.
  reg_symbol("PAIR", 0x6);
  reg_symbol("FOUR", 0x10);
  reg_symbol("BYTES", 0x1, kRegR);
  StatementRecord* r = instruction();
  EXPECT_EQ(operands_of(*r), c.operands) << c.line;
  EXPECT_EQ(messages(), c.messages) << c.line;
}

// Each case gives the line, the operands and the messages. A syntax or type error drops the
// statement to "-", but some errors keep it: "#1/0" reports the division and the operand stays.
// Warnings keep it as well. In a register list a name adds its whole mask, so (RW0, PAIR) is 1 + 6
// = 7, shown as L7. A range may end in a name only if that is a single register: RW0-FOUR covers 0
// to 4 and gives L1f, while RW0-PAIR is refused. Operand numbers in messages count from 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, OperandForms,
    ::testing::Values(
        // registers
        FormCase{"MOV A, R3", "R1.0/k1 ; R2.3/k2", ""},
        FormCase{"mov a, r3", "R1.0/k1 ; R2.3/k2", ""},
        FormCase{"MOVW A, SP", "R1.0/k1 ; R7.0/k7", ""},
        FormCase{"MOVL A, RL2", "R1.0/k1 ; R4.4/k4", ""},
        FormCase{"MOV A, RW0", "-", "E4543A: Register of invalid group (in operand 2)\n"},
        FormCase{"MOVN A, RW0", "-", "E4639A: Operand type not allowed (in operand 2)\n"},
        FormCase{"JMP RW0", "-", "E4639A: Operand type not allowed (in operand 1)\n"},
        FormCase{"MOVW A, FOUR", "R1.0/k1 ; R3.4/k3", ""},
        FormCase{"MOVW A, PAIR", "R1.0/k1 ; A/k30", ""},   // a name of several registers is a symbol
        // immediates
        FormCase{"MOV A, #3", "R1.0/k1 ; #/k19", ""},
        FormCase{"MOVN A, #3", "R1.0/k1 ; #/k15", ""},
        FormCase{"MOV #3, A", "-", "E4639A: Operand type not allowed (in operand 1)\n"},
        FormCase{"CALLV 3", "-", "E4639A: Operand type not allowed (in operand 1)\n"},
        FormCase{"MOV A, #1/0", "R1.0/k1 ; #/k19", "E4512A: Division by zero (in operand 2)\n"},
        FormCase{"MOV A, #(1", "-", "E4517A: Unbalanced parentheses (in operand 2)\n"},
        FormCase{"MOV A, #RW0", "-", "E4514A: Register used in expression (RW0)\n"},
        // addresses and qualifiers
        FormCase{"MOV A, lab", "R1.0/k1 ; A/k30", ""},
        FormCase{"MOV A, DTB:lab", "R1.0/k1 ; A/k30[DTB]", ""},
        FormCase{"mov a, dtb:lab", "R1.0/k1 ; A/k30[dtb]", ""},
        FormCase{"MOV A, I:lab", "R1.0/k1 ; A/k30[I]", ""},
        FormCase{"JMP DTB:I:lab", "A/k38[DTB,I]", ""},
        FormCase{"MOV A, DTB:ADB:SPB:PCB:I:lab", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"JMP DTB:RW0", "-", "E4514A: Register used in expression (RW0)\n"},
        FormCase{"MOV A, DTB:RW0", "-", "E4543A: Register of invalid group (in operand 2)\n"},
        FormCase{"WBTS I:lab:1", "B/k32[I]", ""},
        FormCase{"WBTS DTB:lab:1", "B/k32", "E4629A: Invalid operand (DTB)\n"},
        FormCase{"WBTS I:DTB:lab:1", "B/k32[I]", "E4629A: Invalid operand (DTB)\n"},
        FormCase{"WBTS DTB:I:ADB:lab:1", "B/k32[I]", "E4629A: Invalid operand (DTB)\nE4629A: Invalid operand (ADB)\n"},
        FormCase{"MOV A, I:@RW0", "R1.0/k1 ; @{r3.0}/k41", "E4629A: Invalid operand (I)\n"},
        FormCase{"MOV A, DTB:@RW0", "R1.0/k1 ; @{r3.0}/k41[DTB]", ""},
        FormCase{"MOV A, @DTB:RW0", "R1.0/k1 ; @{r3.0}/k41[DTB]", ""},
        FormCase{"INTP I:lab", "A/k28[I]", ""},   // a kind without qualifiers leaves them to the encoder
        // bit addresses
        FormCase{"SETB lab:3", "B/k35", ""},
        FormCase{"SETB lab:3 x", "-", "E4629A: Invalid operand (in operand 1)\n"},
        FormCase{"MOV A, :3", "-", "E4629A: Invalid operand (in operand 2)\n"},
        // @A
        FormCase{"MOVP A, @A", "R1.0/k1 ; @{r1.0}/k39", ""},
        FormCase{"MOVP A, @RW0", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOVP A, @A+4", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOVN A, @A", "-", "E4639A: Operand type not allowed (in operand 2)\n"},
        // indirect forms
        FormCase{"MOVW A, @RW1+4", "R1.0/k1 ; @{r3.1 x=4}/k42", ""},
        FormCase{"MOVW A, @RW1+", "R1.0/k1 ; @{r3.1+}/k42", ""},
        FormCase{"MOVW A, @RW0+RW7", "R1.0/k1 ; @{r3.0 r3.7}/k42", ""},
        FormCase{"MOVW A, @RW0-4", "R1.0/k1 ; @{r3.0 x=-4}/k42", ""},
        FormCase{"MOVW A, @RW0.4", "R1.0/k1 ; @{r3.0 x=4}/k42", ""},
        FormCase{"MOVW A, @PC+10", "R1.0/k1 ; @{pc x=10}/k42", ""},
        FormCase{"MOVW A, @lab+RW2", "R1.0/k1 ; @{x r3.2}/k42", ""},
        FormCase{"MOVW A, @RW2+4\\8", "R1.0/k1 ; @{r3.2 x=4 s1}/k42", ""},
        FormCase{"MOVW A, @RW2+4\\16", "R1.0/k1 ; @{r3.2 x=4 s2}/k42", ""},
        FormCase{"MOVW A, @RW2+4\\32", "-", "E4622A: Unknown size qualifier (in operand 2)\n"},
        FormCase{"MOVW A, @RW2\\8", "-", "E4625A: Invalid size qualifier (in operand 2)\n"},
        FormCase{"MOVW A, @\\8", "-", "E4625A: Invalid size qualifier (in operand 2)\n"},
        FormCase{"MOVW A, @(RW2+4)", "R1.0/k1 ; @{(r3.2 x=4)}/k42", ""},
        FormCase{"MOVW A, @(RW2+4)+", "R1.0/k1 ; @{(r3.2 x=4)+}/k42", ""},
        FormCase{"MOVW A, @RW2+(2+3)*4", "R1.0/k1 ; @{r3.2 x=20}/k42", ""},
        FormCase{"MOVW A, @(2+3)*4+RW2", "R1.0/k1 ; @{x=20 r3.2}/k42", ""},
        FormCase{"MOVW A, @@RW0", "R1.0/k1 ; @@{r3.0}/k42", ""},
        FormCase{"MOVW A, @(@RW0+2)", "R1.0/k1 ; @@{(@(r3.0 x=2))}/k42", ""},
        // a parenthesised displacement is read once, and a qualifier in
        // parentheses makes a group
        FormCase{"MOVW A, @RW0+(1/0)", "R1.0/k1 ; @{r3.0 x=0}/k42", "E4512A: Division by zero (in operand 2)\n"},
        FormCase{"MOVW A, @(1/0)+RW0", "R1.0/k1 ; @{x=0 r3.0}/k42", "E4512A: Division by zero (in operand 2)\n"},
        FormCase{"MOVW A, @(DTB:lab)", "R1.0/k1 ; @{(x)}/k42[DTB]", ""},
        FormCase{"MOVW A, @RW0+(4", "-", "E4619A: ')' missing (in operand 2)\n"},
        FormCase{"MOVW A, @(RW0+4", "-", "E4619A: ')' missing (in operand 2)\n"},
        FormCase{"MOVW A, @(RW0+)", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOVW A, @RW0+RW1+RW2+RW3+RW4+RW5", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOVW A, @RW0 RW1", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOVW A, @", "-", "E4629A: Invalid operand (in operand 2)\n"},
        // register lists
        FormCase{"PUSHW (RW0, RW2-RW4)", "L1d/k14", ""},
        FormCase{"PUSHW (RW0, RW2-RW4, RW2)", "L1d/k14", "W1546A: Register specified twice in register list : RW2\n"},
        FormCase{"POPW (RW0,RW3,RW0-RW3)", "Lf/k14", "W1546A: Register specified twice in register list : RW0,RW3\n"},
        FormCase{"PUSHW (RW0, PAIR)", "L7/k14", ""},
        FormCase{"PUSHW (RW0-FOUR)", "L1f/k14", ""},
        FormCase{"PUSHW (FOUR, RW4)", "L10/k14", "W1546A: Register specified twice in register list : RW4\n"},
        FormCase{"PUSHW (RW4-RW2)", "-", "E4544A: Invalid register range or register-list name (in operand 1)\n"},
        FormCase{"PUSHW (RW0-PAIR)", "-", "E4544A: Invalid register range or register-list name (in operand 1)\n"},
        FormCase{"PUSHW (RW0, lab)", "-", "E4544A: Invalid register range or register-list name (in operand 1)\n"},
        FormCase{"PUSHW (RW0, R1)", "-", "E4543A: Register of invalid group (in operand 1)\n"},
        FormCase{"PUSHW (RW0, BYTES)", "-", "E4543A: Register of invalid group (in operand 1)\n"},
        FormCase{"PUSHW (R0, R1)", "-", "E4543A: Register of invalid group (in operand 1)\n"},
        FormCase{"PUSHW (RW0, RW1", "-", "E4619A: ')' missing (in operand 1)\n"},
        FormCase{"PUSHW (RW0 RW1)", "-", "E4629A: Invalid operand (in operand 1)\n"},
        FormCase{"PUSHW ()", "-", "E4629A: Invalid operand (in operand 1)\n"},
        // operand counts and the text around the operands
        FormCase{"NOP", "-", ""},
        FormCase{"NOP foo bar", "-", "W1535A: Extra text ignored : foo\nW1535A: Extra text ignored : bar\n"},
        FormCase{"MOV", "-", "E4616A: Too few operands\n"},
        FormCase{"MOV A", "-", "E4616A: Too few operands\n"},
        FormCase{"ADDW A", "R1.0/k1", ""},
        FormCase{"ADDW", "-", "E4616A: Too few operands\n"},
        FormCase{"MOV A, R0, R1", "R1.0/k1 ; R2.0/k2",
                 "W1617A: Too many operands; the rest ignored (in operand 3)\n"},
        FormCase{"MOV A, R0 R1", "R1.0/k1 ; R2.0/k2", "W1535A: Extra text ignored : R1\n"},
        FormCase{"MOV A R0", "-", "E4629A: Invalid operand (in operand 1)\n"},
        FormCase{"MOV A, ", "-", "E4656A: Operand missing (in operand 2)\n"},
        FormCase{"MOV ,A", "-", "E4656A: Operand missing (in operand 1)\n"},
        FormCase{"MOV A, \"s\"", "-", "E4629A: Invalid operand (in operand 2)\n"},
        FormCase{"MOV.B A, R0", "R1.0/k1 ; R2.0/k2", "E4605A: Invalid text after operation word\n"},
        FormCase{"CBNE A, #3, lab", "R1.0/k1 ; #/k19 ; A/k36", ""}));

TEST_F(OperandParser, TheDepthCountsEveryAtSignUpToItsByte) {
  // One sign is in the fixed text, so the two operands have 1 + 254 = 255 and 1 + 255 = 256 signs.
  // The first just fits in a byte.
  start(" MOVW A, @" + std::string(254, '@') + "RW0\n MOVW A, @" + std::string(255, '@') + "RW0\n");
  StatementRecord* deepest = instruction();
  ASSERT_EQ(deepest->machine->operand_count(), 2);
  EXPECT_EQ(deepest->machine->operands[1]->depth, 255);
  // 256 signs must be refused and not wrap round to a depth of 0. The single message below also
  // shows that the first statement passed in silence.
  EXPECT_EQ(operands_of(*instruction()), "-");
  EXPECT_EQ(messages(), "E4629A: Invalid operand (in operand 2)\n");
}

TEST_F(OperandParser, DuplicatesAreSilentUnderXreglstCheck) {
  // With the option at 0, naming RW0 twice still gives the mask 7 but no W1546A, which the list of
  // forms shows for such a line when the option is left alone.
  run.options[kOpt_reglst_check].value = 0;
  start(" PUSHW (RW0, RW0-RW2)\n");
  StatementRecord* r = instruction();
  EXPECT_EQ(operands_of(*r), "L7/k14");
  EXPECT_EQ(messages(), "");
}

TEST_F(OperandParser, SignedKindsMarkTheirExpressions) {
  start(" BRA lab\n MOV A, lab\n MOVW A, @RW0+lab\n MOV A, #-1\n");
  // Each of these four lines uses up one statement, so their order must follow the order in the
  // source text.
  const Expression* branch = instruction()->machine->operands[0]->expr;
  const Expression* address = instruction()->machine->operands[1]->expr;
  const OperandItem* ind = instruction()->machine->operands[1];
  const Expression* imm = instruction()->machine->operands[1]->expr;
  ASSERT_TRUE(branch && address && imm);
  EXPECT_TRUE(branch->flags & kExprSigned);
  EXPECT_FALSE(address->flags & kExprSigned);
  // The value is negative, yet the expression isn't marked: the mark follows the kind of operand
  // and not the sign of what is written.
  EXPECT_FALSE(imm->flags & kExprSigned);
  // The first element is RW0 and the second the displacement, which is where the mark belongs in
  // an indirect form.
  ASSERT_TRUE(ind->elements && ind->elements->next && ind->elements->next->expr);
  EXPECT_TRUE(ind->elements->next->expr->flags & kExprSigned);
}

TEST_F(OperandParser, SuccessCopiesTheOperandsAndMarksTheRecord) {
  // The second statement is there to overwrite the work area with other operands while the first
  // record is still held.
  start(" MOVW A, @RW0+lab\n MOVW A, lab, x y\n");
  StatementRecord* r = instruction();
  ASSERT_EQ(r->kind, kStmtInstruction);
  const MachineRecord& m = *r->machine;
  EXPECT_EQ(m.mnemonic, code_of("MOVW"));
  // The number of operands stands above the low three bits, so two operands with those bits clear
  // give 2 << 3 = 16.
  EXPECT_EQ(m.counts, 2 << 3);
  // The copies outlive the work area the next statement reuses.
  EXPECT_NE(m.operands[0], &run.fe.operands.work.operands[0]);
  EXPECT_NE(m.operands[1], &run.fe.operands.work.operands[1]);
  EXPECT_EQ(r->size_pending, 1);   // the displacement names a symbol
  // lab is not defined when the line is read, so the record is marked as a forward reference. The
  // test masks out this one bit and leaves the others free.
  EXPECT_EQ(r->operand_marks & kOperandForward, kOperandForward);

  StatementRecord* second = instruction();
  // Describing the first record again, after the second statement has been parsed, proves that its
  // elements were copied too and not only the top-level operand.
  EXPECT_EQ(describe(*m.operands[1]), "@{r3.0 x}/k42");
  EXPECT_EQ(operands_of(*second), "R1.0/k1 ; A/k30");
}

TEST_F(OperandParser, AFailedInstructionIsANopRecordThatCounts) {
  // The stray RW1 comes after the displacement has been read, so the parse fails late, with a
  // symbol already seen.
  start(" MOVW A, @RW0+lab RW1\n");
  SectionRecord* section = run.fe.sections.current;
  const uint32_t before = section->instruction_count;
  StatementRecord* r = instruction();
  EXPECT_EQ(r->kind, kStmtInstruction);
  // The pointers are compared, as failed statements share one NOP record instead of each getting
  // its own.
  EXPECT_EQ(r->machine, &run.fe.statements.nop);
  // Nothing noted about lab may stay behind: a record that ends as a NOP has no size to wait for
  // and no forward reference.
  EXPECT_EQ(r->size_pending, 0);
  EXPECT_EQ(r->operand_marks, 0);
  // The section counts the statement although it was refused.
  EXPECT_EQ(section->instruction_count, before + 1);
}

TEST_F(OperandParser, ALabelOnTheInstructionGetsItsOwnRecord) {
  start("L1: MOV A, R0\nL1: MOV A, R1\n");
  StatementRecord* first = instruction();
  // The label's record comes directly before the instruction's, linked through previous.
  ASSERT_TRUE(first->previous);
  EXPECT_EQ(first->previous->kind, kStmtLabel);
  StatementRecord* second = instruction();
  // The second L1 is refused as a label, but the instruction on the same line is still parsed in
  // full.
  EXPECT_EQ(operands_of(*second), "R1.0/k1 ; R2.1/k2");
  EXPECT_EQ(messages(), "E4525A: Symbol already defined : L1\n");
}

TEST_F(OperandParser, AnInstructionOutsideASectionMakesTheDefaultOne) {
  start(" MOV A, R0\n", false);
  StatementRecord* r = instruction();
  EXPECT_EQ(operands_of(*r), "R1.0/k1 ; R2.0/k2");
  // The missing section is reported, yet the statement is kept and counted in the section made for
  // it.
  ASSERT_TRUE(run.fe.sections.current);
  EXPECT_EQ(run.fe.sections.current->instruction_count, 1u);
  EXPECT_EQ(messages(), "E4502A: No current section\n");
}

TEST_F(OperandParser, RegistersAreReservedInAnySpelling) {
  run.cpu.core_kind = 1;
  // This test sets up by hand instead of calling start(). The symbol table must exist before the
  // registers are entered into it.
  symbols_init(run);
  set_up_registers(run);
  for (const RegisterRow& r : register_table()) {
    const SymbolEntry* e = look_up_upper(run, r.name);
    ASSERT_TRUE(e) << r.name;
    EXPECT_EQ(e->kind, kSymRegister);
    EXPECT_EQ(e->group, r.group);
    EXPECT_EQ(e->value, r.number);
  }
  intermediate("rl1 Pcb spcl x\n");
  scanner_open(run);
  ASSERT_GE(read_line(run), 0);
  // With blanks skipped, each call below returns the next word and not the gap before it.
  run.fe.scanner.skip_blanks = true;
  // A register token has its group in the upper half and its number in the low 16 bits. RL1 has
  // the number 2, in step with RL2, which the list of forms shows as 4.
  EXPECT_EQ(next_token(run).value, uint32_t{kRegRL} << 16 | 2);
  EXPECT_EQ(next_token(run).value, uint32_t{kRegBank} << 16 | 7);
  EXPECT_EQ(next_token(run).value, uint32_t{kRegSPC} << 16 | 1);
  // A word that is no register comes back as an ordinary name.
  EXPECT_EQ(next_token(run).kind, kTokName);
  scanner_close(run);
}

TEST_F(OperandParser, ARegisterThatCannotBeEnteredIsNamedOnTheConsole) {
  symbols_init(run);
  SymbolEntry* taken = nullptr;
  // SP is taken as a label first, so the register of that name can't be entered.
  ASSERT_EQ(define_label(run, name("SP"), &taken), 0);
  // Two rows that must fail stand before a good one: SP is already defined and XR has group 0. CCR
  // at the end shows that a failure doesn't stop the loop.
  const std::vector<RegisterRow> rows = {{"SP", kRegSP, 0}, {"XR", 0, 1}, {"CCR", kRegCCR, 0}};
  ::testing::internal::CaptureStdout();
  enter_registers(run, rows);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("SP"), std::string::npos);
  EXPECT_NE(out.find("XR"), std::string::npos);
  EXPECT_EQ(out.find("CCR"), std::string::npos);
  // The label keeps its own kind; a failed entry must not turn it into a register.
  EXPECT_NE(taken->kind, kSymRegister);
  EXPECT_EQ(look_up(run, "XR"), nullptr);
  EXPECT_EQ(look_up(run, "CCR")->kind, kSymRegister);
}

TEST_F(OperandParser, PatternRecordsKnowTheirCategoriesAndLastQualifier) {
  set_up_patterns(run);
  const OperandState& st = run.fe.operands;
  ASSERT_TRUE(st.patterns_ready);
  // Pattern numbers and kind numbers are separate. Pattern 8 accepts only kind 7, while pattern 47
  // happens to accept the kind of the same number.
  EXPECT_EQ(st.patterns[8].kinds, std::vector<uint8_t>{7});
  EXPECT_EQ(st.patterns[47].kinds, std::vector<uint8_t>{47});
  const OperandPattern& p = st.patterns[64];
  EXPECT_EQ(p.kinds, (std::vector<uint8_t>{1, 2, 5, 10, 11, 13, 19, 30, 41}));
  // The array is compared whole, so the check also proves that pattern 64 has none of the other
  // six categories.
  std::array<bool, 10> cats{};
  cats[kCatRegister] = cats[kCatAddress] = cats[kCatImmediate] = cats[kCatIndirect] = true;
  EXPECT_EQ(p.has_category, cats);
  EXPECT_EQ(p.qualifier, kQualBank);
  EXPECT_EQ(st.patterns[87].qualifier, kQualAny);   // 24 27
  EXPECT_EQ(st.patterns[88].has_category[kCatRegList], true);
  EXPECT_EQ(st.patterns[91].kinds, (std::vector<uint8_t>{29, 44}));
}

// The parser reads a pattern's kind choices and sign marks from tables
// built at set-up; they must give what walking its kinds gives, for the
// first kind of a category and for registers of a group with another
// group's kind ahead (pattern 64: A, R, AH, RP, ILM, a bank register, an
// 8-bit value, an address, an indirect form).
TEST_F(OperandParser, PatternTablesAnswerAsTheWalkOverTheKinds) {
  set_up_patterns(run);
  const OperandState& st = run.fe.operands;
  // The bound is inclusive and starts at 0, so the entry 0, which no row may name, is compared as
  // well.
  for (int n = 0; n <= kOperandPatterns; ++n) {
    const OperandPattern& p = st.patterns[static_cast<size_t>(n)];
    for (uint8_t category = 0; category < 10; ++category) {
      const KindChoice walked = walk_kinds(p, category, 0);
      EXPECT_EQ(p.chosen[category].kind, walked.kind) << n << " " << int{category};
      // Works out the mark apart from the table: the first kind of the category decides and the
      // loop stops there. Without such a kind the mark stays 0.
      uint8_t mark = 0;
      for (uint8_t k : p.kinds)
        if (operand_kind(k).category == category) {
          mark = operand_kind(k).sign_mode == kSignSigned;
          break;
        }
      EXPECT_EQ(p.sign_mark[category], mark) << n << " " << int{category};
    }
    for (uint8_t group = 0; group < kChoiceGroups; ++group) {
      for (uint8_t category : {kCatRegister, kCatRegList}) {
        const KindChoice walked = walk_kinds(p, category, group);
        // The table has two rows, 0 for registers and 1 for register lists, hence the subtraction
        // of kCatRegister.
        const KindChoice table = p.grouped[category - kCatRegister][group];
        EXPECT_EQ(table.kind, walked.kind) << n << " " << int{group};
        EXPECT_EQ(table.other_group, walked.other_group) << n << " " << int{group};
      }
    }
  }
  const OperandPattern& p = st.patterns[64];
  EXPECT_EQ(p.grouped[0][kRegR].kind, kKindR);
  EXPECT_EQ(p.grouped[0][kRegAH].kind, kKindAH);
  EXPECT_EQ(p.grouped[0][kRegRW].kind, 0);
  // Pattern 64 takes registers but none of group RW, so no kind is chosen and other_group is set.
  // This tells a register of the wrong group from a pattern that takes no register at all.
  EXPECT_EQ(p.grouped[0][kRegRW].other_group, 1);
  EXPECT_EQ(p.grouped[1][kRegRW].kind, 0);
  // No kind in pattern 64 is a register list, so there is no other group to speak of and the flag
  // stays 0.
  EXPECT_EQ(p.grouped[1][kRegRW].other_group, 0);
  EXPECT_EQ(p.chosen[kCatImmediate].kind, kKindValue8);
  // The kind's number is used as a pattern number here. Its address is signed, while the address
  // in pattern 64 is not.
  EXPECT_EQ(st.patterns[kKindRelative8].sign_mark[kCatAddress], 1);
  EXPECT_EQ(p.sign_mark[kCatAddress], 0);
}

TEST_F(OperandParser, EveryRowPatternIsDefined) {
  set_up_patterns(run);
  for (const InsnRow& row : insn_rows()) {
    const int n = row.operand_count == kOneOrTwo ? 2 : row.operand_count;
    for (int i = 0; i < n; ++i) {
      // The range is asserted before the number is used as an index into the patterns.
      ASSERT_GE(row.pattern[i], 1) << row.name;
      ASSERT_LE(row.pattern[i], kOperandPatterns) << row.name;
      // A number in range may still have no kinds, and then no operand could match it.
      EXPECT_FALSE(run.fe.operands.patterns[row.pattern[i]].kinds.empty()) << row.name;
    }
  }
}

TEST_F(OperandParser, KindsCarryTheirCategoriesAndSignModes) {
  EXPECT_EQ(operand_kind(3).category, kCatRegister);
  // The field has two uses: for a register kind it is the group, for a value or an address a
  // width, such as 32 for kind 18.
  EXPECT_EQ(operand_kind(3).group_or_width, kRegRW);
  EXPECT_EQ(operand_kind(14).category, kCatRegList);
  EXPECT_EQ(operand_kind(18).group_or_width, 32);
  EXPECT_EQ(operand_kind(24).sign_mode, kSignUnsigned);
  EXPECT_EQ(operand_kind(28).group_or_width, 24);
  EXPECT_EQ(operand_kind(32).qualifiers, kQualSpace);
  EXPECT_EQ(operand_kind(36).sign_mode, kSignSigned);
  EXPECT_EQ(operand_kind(39).element_template, 1);
  EXPECT_EQ(operand_kind(47).category, kCatIndirect);
  EXPECT_EQ(operand_kind(47).element_template, 255);
  // Kind 0 stands for no kind, which is why a choice that finds nothing can return 0.
  EXPECT_EQ(operand_kind(0).category, kCatNone);
}

TEST_F(OperandParser, ABrokenPatternListEndsTheRun) {
  // Works on a copy of the list, from which the eleventh row is then taken out to leave a gap.
  std::vector<PatternRow> rows(pattern_list().begin(), pattern_list().end());
  rows.erase(rows.begin() + 10);
  // A broken or empty list is not reported as a diagnostic: build_patterns() ends the run with
  // code 3, which the helper catches and returns.
  EXPECT_EQ(m513_test::run_end_code([&] { build_patterns(run, rows); }), 3);
  EXPECT_EQ(m513_test::run_end_code([&] { build_patterns(run, {}); }), 3);
}

}  // namespace
}  // namespace qasm::fe
