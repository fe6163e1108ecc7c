// Pass-2 evaluation: sources run through the front end, then their .EQU
// expressions are evaluated at their statements during a walk, as the
// back end's passes do.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::be {
namespace {

using fe::Expression;
using fe::PostfixItem;
using fe::StatementRecord;
using fe::SymbolEntry;

// Shared ground for the tests: assemble runs the source and rewinds, equ walks to a named .EQU and
// makes it the current statement, and the test then evaluates the returned expression there. The
// walk moves forward, so a test must ask for its .EQUs in source order, or call start again to go
// back to the top.
class Eval : public fe::test::FeFixture {
 protected:
  // Leaves the run in the first pass at the top of the source. Addresses may be given after this,
  // as long as it happens before equ enters the section concerned.
  void assemble(const std::string& text) {
    intermediate(text);
    fe::run_front_end(run);
    start(Pass::First);
  }

  // Rewinds the walk and resets the per-statement state, so a test can repeat its .EQUs in another
  // pass. Without the reset, a dry mark or operand index from earlier steps would change what the
  // next evaluation reports.
  void start(Pass pass) {
    // Pass::First runs under phase BE, and any other pass given here runs under OSY.
    run.phase = pass == Pass::First ? Phase::BE : Phase::OSY;
    run.be.pass = pass;
    // Without branch sizing only forward references make a statement dry.
    run.fe.branch_sizing = false;
    run.be.dry = false;
    run.be.bit_operand = false;
    run.be.operand_index = -1;
    fe::rewind_walk(run);
    run.be.statement = run.fe.walk.current;
  }

  // Walks on to the .EQU that defines `name`; its expression. Section
  // selections take effect on the way, as the directive step makes them.
  Expression& equ(const std::string& name) {
    // The search begins at the record where the walk stands, not at the top. Asking again for the
    // .EQU just found therefore works, while asking for an earlier one fails.
    for (StatementRecord* r = run.fe.walk.current; r; r = fe::next_record(run)) {
      if (r->kind != fe::kStmtDirective) continue;
      const fe::DirectiveRecord& d = *r->directive;
      if (d.kind == fe::kDirKSection && d.section) {
        fe::SectionRecord& s = *d.section;
        run.fe.sections.current = &s;
        // The base is copied on first entry, so locate must run before the walk gets here. Later
        // selections of a started section keep its location. The walk does not count .SKIP: in
        // kSections the location after ABS's .SKIP 2 is still 0x21000.
        if (!s.started) s.location = s.relocatable ? 0 : s.base;
        s.started = 1;
      }
      if (d.kind == fe::kDirKEqu && d.symbol && d.symbol->name == name) {
        run.be.statement = r;
        // The defining expression sits in slot 1 of the directive's expressions.
        return *d.expr[1];
      }
    }
    // A non-fatal failure: the test is marked failed but goes on, and the caller still needs an
    // expression to refer to, hence the spare.
    ADD_FAILURE() << "no .EQU of " << name;
    return spare;
  }

  // As with equ, a missing name fails the test without stopping it, and later writes land in the
  // spare symbol instead of going through a null pointer.
  SymbolEntry& sym(const std::string& name) {
    SymbolEntry* e = fe::look_up(run, name);
    EXPECT_NE(e, nullptr) << name;
    return e ? *e : spare_symbol;
  }

  // Gives labels and sections the addresses the back end's walk would.
  void place(const std::string& name, uint32_t value) { sym(name).value = value; }
  // A section's name is looked up like any symbol, and the base is set on the section record the
  // symbol points to. The name must be that of a section, or the pointer followed here is not
  // valid.
  void locate(const std::string& section, uint32_t base) { sym(section).section->base = base; }
  // The layout of kSections.
  void lay_out() {
    // The values follow the .SKIPs of the source: L2 is 0 + 4 and A2 is 0x21000 + 2. M1 and the
    // base of R are left as the front end set them.
    place("L1", 0);
    place("L2", 4);
    locate("ABS", 0x21000);
    place("A1", 0x21000);
    place("A2", 0x21002);
    // Rewinds after the bases are set, so that the next equ enters ABS with its location taken
    // from 0x21000.
    start(Pass::First);
  }

  // Makes a label a bit label, as the back end's pass does when it meets
  // the label inside bit data.
  void bit_label(const std::string& name, uint32_t bit) {
    // The byte address stays in value, and the bit number is kept apart in bit_value; the flag is
    // what makes the evaluation look at it.
    sym(name).flags |= fe::kSymFlagBit;
    sym(name).bit_value = bit;
  }

  // The evaluated copy as text: "L1 2 +", constants in hex, bit offsets
  // after a colon, a unary minus as "neg".
  static std::string shape(const Expression& e) {
    // Items are written in postfix order. For L2-5 they are the symbol L2, the constant 5 and the
    // operator, giving "L2 5 -"; a folded 16 is written "10".
    std::string s;
    for (const PostfixItem& i : e.evaluated) {
      if (!s.empty()) s += ' ';
      switch (i.type) {
        case fe::kItemConstant: {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%X", i.value);
          s += buf;
          break;
        }
        case fe::kItemSymbol: s += i.symbol->name; break;
        case fe::kItemLocation: s += '$'; break;
        default: s += i.value == fe::kOpMinus ? std::string("neg") : std::string(fe::operator_name(int(i.value)));
      }
      // A bit offset of 0 is left out, so "RB" stands both for a byte label and for a bit label
      // whose offset has been removed.
      if (i.type != fe::kItemOperator && i.bit_offset) {
        s += ':';
        s += std::to_string(i.bit_offset);
      }
    }
    // Appending this text makes each comparison of a shape also a check that the final item
    // carries the last mark.
    if (!e.evaluated.empty() && !e.evaluated.back().last) s += " (no last mark)";
    return s;
  }

  // Evaluates the .EQU `quick`, whose value takes a short way, and then
  // `general`, the same value sent the general way, each at its own
  // statement, and expects the same results of both; the two expressions.
  template <class F>
  std::pair<Expression*, Expression*> expect_alike(const std::string& quick, const std::string& general, F evaluate) {
    // The quick .EQU must stand before the general one in the source, because equ does not go
    // back. Its results are saved as plain values before the walk moves on to the second
    // statement.
    Expression& q = equ(quick);
    const int code = evaluate(q);
    const std::string made = shape(q);
    const uint16_t flags = q.flags & fe::kExprResultFlags;
    Expression& g = equ(general);
    EXPECT_EQ(code, evaluate(g));
    EXPECT_EQ(made, shape(g));
    EXPECT_EQ(flags, g.flags & fe::kExprResultFlags);
    // The stored count must match the list's real length, since a short way fills in both by
    // itself.
    EXPECT_EQ(q.evaluated_count, q.evaluated.size());
    return {&q, &g};
  }

  // "E3" and the like, the names of a table's .EQU statements.
  static std::string named(char letter, size_t i) {
    std::string s(1, letter);
    s += std::to_string(i);
    return s;
  }

  Expression spare;
  SymbolEntry spare_symbol;
};

// R and S are relocatable, ABS has a fixed address, EXT is imported and K is a plain number. The
// text ends inside ABS, so a test that needs its .EQUs in a relocatable section must select R
// again first.
constexpr const char* kSections =
    " .SECTION R, CODE, ALIGN=2\n"
    "L1:\n"
    " .SKIP 4\n"
    "L2:\n"
    " .SECTION S, DATA, ALIGN=2\n"
    "M1:\n"
    " .SECTION ABS, CODE, LOCATE=0x21000\n"
    "A1:\n"
    " .SKIP 2\n"
    "A2:\n"
    " .IMPORT EXT\n"
    "K .EQU 5\n";

// One row: the source expression, the evaluated copy as shape writes it, the class, and the return
// code, which is 0 unless the row names another.
struct FoldCase {
  const char* expr;
  const char* shape;
  int cls;
  int code = 0;
};

// Labels of one section cancel to a number: 3-L1+L2 is 3 - 0 + 4 = 7. L2-M1 spans two sections and
// stays. Numbers around a label are gathered, so L1+5-3 becomes L1+2, and -M1+L2 is reordered to
// start with the positive label. K*3+1 is 16, written "10". A division by zero returns its code
// and still leaves the number 0.
TEST_F(Eval, FoldsWhatTheAssemblerKnowsAndKeepsTheRestForTheLinker) {
  const std::vector<FoldCase> cases = {
      {"L2-L1", "4", kClassAbsolute},
      {"3-L1+L2", "7", kClassAbsolute},
      {"A2-A1+1", "3", kClassAbsolute},
      {"ABS", "21000", kClassAbsolute},
      {"L1+L2", "L1 L2 +", kClassComplex},
      {"L2-M1", "L2 M1 -", kClassComplex},
      {"-M1+L2", "L2 M1 -", kClassComplex},
      {"L1+5-3", "L1 2 +", kClassSimple},
      {"L2-5", "L2 5 -", kClassSimple},
      {"-(-L1)", "L1", kClassSimple},
      {"L2- -L1", "L2 L1 +", kClassComplex},
      {"-(-(L1*2))", "L1 2 *", kClassComplex},
      {"L2- -(L1*2)", "L2 L1 2 * +", kClassComplex},
      {"-(L1*2)", "L1 2 * neg", kClassComplex},
      {"R", "R", kClassSimple},
      {"~L1", "L1 ~", kClassComplex},
      {"L1*2", "L1 2 *", kClassComplex},
      {"EXT+2", "EXT 2 +", kClassComplex},
      {"K*3+1", "10", kClassAbsolute},
      {"10/(L2-L2)", "0", kClassAbsolute, fe::kExprDivZero},
      // "." keeps its left operand, whatever stands on its right.
      {"(L1+1).(K+1)", "L1 1 +", kClassSimple},
      {"(K+1).(L1+1)", "6", kClassAbsolute},
  };
  std::string text = kSections;
  text += " .SECTION R\n";
  // The .EQUs are written in row order, which is the order in which the checking loop below asks
  // for them.
  for (size_t i = 0; i < cases.size(); ++i) text += named('E', i) + " .EQU " + cases[i].expr + "\n";
  assemble(text);
  lay_out();
  for (size_t i = 0; i < cases.size(); ++i) {
    Expression& e = equ(named('E', i));
    EXPECT_EQ(evaluate_expression(run, e), cases[i].code) << cases[i].expr;
    EXPECT_EQ(shape(e), cases[i].shape) << cases[i].expr;
    EXPECT_EQ(classify_expression(run, e), cases[i].cls) << cases[i].expr;
  }
}

TEST_F(Eval, LocationCounterIsANumberOnlyInAnAbsoluteSection) {
  // X1 follows kSections directly and so stands in ABS, while X2 and X3 stand in R.
  assemble(std::string(kSections) + "X1 .EQU $+1\n .SECTION R\nX2 .EQU $-L1\nX3 .EQU $+2\n");
  lay_out();
  // A nonzero L1 makes the subtraction visible: with $ at 6 the result must be 4, whereas an
  // ignored label value would give 6.
  place("L1", 2);
  Expression& x1 = equ("X1");
  ASSERT_EQ(evaluate_expression(run, x1), 0);
  EXPECT_EQ(classify_expression(run, x1), kClassAbsolute);
  // The location is ABS's base, because the walk does not count the .SKIP 2, so $+1 is 0x21001.
  EXPECT_EQ(evaluated_value(x1), 0x21001u);

  Expression& x2 = equ("X2");
  const uint32_t offset = 6;
  // Set by hand after equ has entered R, since entering the section for the first time would
  // overwrite it with 0.
  run.fe.sections.current->location = offset;
  ASSERT_EQ(evaluate_expression(run, x2), 0);
  EXPECT_EQ(classify_expression(run, x2), kClassAbsolute);
  EXPECT_EQ(evaluated_value(x2), 4u);

  Expression& x3 = equ("X3");
  ASSERT_EQ(evaluate_expression(run, x3), 0);
  // In a relocatable section a lone $ cannot become a number and stays an item; section_offset_of
  // then resolves it to R plus 6 + 2 = 8.
  EXPECT_EQ(shape(x3), "$ 2 +");
  EXPECT_EQ(classify_expression(run, x3), kClassSimple);
  EXPECT_EQ(x3.flags & fe::kExprRelocatable, fe::kExprRelocatable);
  auto at = section_offset_of(run, x3);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->section, sym("R").section);
  EXPECT_EQ(at->offset, offset + 2);
}

// With a bit label, a number added counts bits, not bytes. B is bit 5 of byte 0x10, so B+4 is bit
// 9 from there, which carries to bit 1 of byte 0x11.
TEST_F(Eval, BitLabelsCountBitsAndCarryIntoTheByte) {
  assemble(
      " .SECTION ABS, CODE, LOCATE=0x10\nB:\n"
      " .SECTION R, CODE, ALIGN=2\n .SKIP 0x10\nRB:\n"
      "X1 .EQU B+4\nX2 .EQU RB+4\nX3 .EQU BITPOS RB\nX4 .EQU BITADR RB\nX5 .EQU BITADR(B:11)\n"
      "X6 .EQU BITPOS(B:11)\nX7 .EQU B*2\n");
  locate("ABS", 0x10);
  place("B", 0x10);
  place("RB", 0x10);
  bit_label("B", 5);
  bit_label("RB", 5);
  Expression& x1 = equ("X1");
  ASSERT_EQ(evaluate_expression(run, x1), 0);
  EXPECT_EQ(evaluated_value(x1), 0x11u);
  EXPECT_EQ(bit_offset_of(x1), 1u);

  Expression& x2 = equ("X2");
  ASSERT_EQ(evaluate_expression(run, x2), 0);
  // The relocatable sum keeps its label and the uncarried 5 + 4 = 9 bits. The carry into the byte
  // is made when section_offset_of takes the expression apart.
  EXPECT_EQ(shape(x2), "RB:9");
  auto at = section_offset_of(run, x2);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->offset, 0x11u);
  EXPECT_EQ(at->bit_offset, 1u);

  // The bits of a relocatable label do not depend on where it lands.
  Expression& x3 = equ("X3");
  ASSERT_EQ(evaluate_expression(run, x3), 0);
  EXPECT_EQ(shape(x3), "5");
  Expression& x4 = equ("X4");
  ASSERT_EQ(evaluate_expression(run, x4), 0);
  // BITADR drops the bit offset and leaves the relocatable byte address, a simple class again.
  EXPECT_EQ(shape(x4), "RB");
  EXPECT_EQ(classify_expression(run, x4), kClassSimple);
  Expression& x5 = equ("X5");
  ASSERT_EQ(evaluate_expression(run, x5), 0);
  // B:11 is bit 5 + 11 = 16, exactly two bytes on: the address is 0x12 and BITPOS, checked next,
  // is 0.
  EXPECT_EQ(shape(x5), "12");
  Expression& x6 = equ("X6");
  ASSERT_EQ(evaluate_expression(run, x6), 0);
  EXPECT_EQ(shape(x6), "0");
  Expression& x7 = equ("X7");
  // A bit address cannot be multiplied. The evaluation fails and names the operator, not the
  // label, in error_text.
  EXPECT_EQ(evaluate_expression(run, x7), fe::kExprSyntax);
  EXPECT_EQ(run.be.error_text, "*");
}

// One expression is evaluated several times while the statement kind, bit_operand and the pass
// change around it, since the verdict depends on those and not on the expression alone.
TEST_F(Eval, BitValueInAnInstructionsByteOperandFailsWhereTheStatementSpeaks) {
  assemble(" .SECTION ABS, CODE, LOCATE=0x10\nB:\nX .EQU B\n NOP\n");
  locate("ABS", 0x10);
  place("B", 0x10);
  bit_label("B", 5);
  Expression& x = equ("X");
  // A directive takes the bit value as it is.
  EXPECT_EQ(evaluate_expression(run, x), 0);
  EXPECT_EQ(bit_offset_of(x), 5u);
  // Starts from the .EQU that equ made current and walks on to the NOP. The expression x stays the
  // same; just the statement it is judged under changes.
  StatementRecord* nop = run.be.statement;
  while (nop && nop->kind != fe::kStmtInstruction) nop = fe::next_record(run);
  ASSERT_NE(nop, nullptr);
  run.be.statement = nop;
  EXPECT_EQ(evaluate_expression(run, x), fe::kExprSyntax);
  EXPECT_EQ(x.flags & fe::kExprEvalError, fe::kExprEvalError);
  // A failed evaluation leaves the number 0 as its result, marked with kExprEvalError, so later
  // steps still find a usable value.
  EXPECT_EQ(shape(x), "0");
  run.be.bit_operand = true;
  EXPECT_EQ(evaluate_expression(run, x), 0);
  // A later success clears the error mark, so the mark describes the latest evaluation.
  EXPECT_EQ(x.flags & fe::kExprEvalError, 0);
  run.be.bit_operand = false;
  // The pass between sizing decisions only sizes; the final pass speaks for
  // a statement that was dry in the first.
  run.be.pass = Pass::PostDecision;
  EXPECT_EQ(evaluate_expression(run, x), 0);
  EXPECT_EQ(bit_offset_of(x), 5u);
  run.be.pass = Pass::Final;
  EXPECT_EQ(evaluate_expression(run, x), fe::kExprSyntax);
}

// L9 and L1 share a section, yet L9-L1 stays open in the first pass because L9 stands after the
// .EQU. The same holds for a later .EQU name and a later section name.
TEST_F(Eval, LaterSymbolsAreForwardUntilTheFinalPass) {
  assemble(" .SECTION R, CODE, ALIGN=2\nL1:\nF1 .EQU L9-L1\nF2 .EQU K9+1\nF3 .EQU ABS\n .SKIP 3\nL9:\nK9 .EQU 7\n"
           " .SECTION ABS, DATA, LOCATE=0x300\n");
  place("L9", 3);
  locate("ABS", 0x300);
  Expression& f1 = equ("F1");
  ASSERT_EQ(evaluate_operand(run, f1), kValueForward);
  EXPECT_EQ(classify_expression(run, f1), kClassForward);
  // The difference is kept item by item instead of being folded, although L9 has already been
  // placed at 3.
  EXPECT_EQ(shape(f1), "L9 L1 -");
  EXPECT_EQ(f1.flags & (fe::kExprForward | fe::kExprRelocatable), fe::kExprForward | fe::kExprRelocatable);
  Expression& f2 = equ("F2");
  ASSERT_EQ(evaluate_operand(run, f2), kValueForward);
  Expression& f3 = equ("F3");
  ASSERT_EQ(evaluate_operand(run, f3), kValueForward);

  // The same three expressions are evaluated again from the top. In the final pass position no
  // longer matters: 3 - 0 = 3, 7 + 1 = 8, and ABS is 0x300.
  start(Pass::Final);
  Expression& g1 = equ("F1");
  ASSERT_EQ(evaluate_operand(run, g1), kValueAbsolute);
  EXPECT_EQ(evaluated_value(g1), 3u);
  // The forward mark from the first pass must not outlive the new evaluation, or the result would
  // still be taken for an open one.
  EXPECT_EQ(g1.flags & fe::kExprForward, 0);
  Expression& g2 = equ("F2");
  ASSERT_EQ(evaluate_operand(run, g2), kValueAbsolute);
  EXPECT_EQ(evaluated_value(g2), 8u);
  Expression& g3 = equ("F3");
  ASSERT_EQ(evaluate_operand(run, g3), kValueAbsolute);
  EXPECT_EQ(evaluated_value(g3), 0x300u);
  EXPECT_EQ(printed(), "");
}

TEST_F(Eval, UndefinedSymbolWarnsAndCountsAsForward) {
  // Longer than the report has room for; the message shows the first 28 characters followed by two
  // dots.
  const std::string long_name(40, 'Q');
  assemble(" .SECTION R, CODE, ALIGN=2\nU1 .EQU UNDEF+1\nU2 .EQU " + long_name + "\n");
  Expression& u1 = equ("U1");
  EXPECT_EQ(evaluate_expression(run, u1), 0);
  EXPECT_EQ(classify_expression(run, u1), kClassForward);
  EXPECT_EQ(u1.flags & fe::kExprImported, fe::kExprImported);
  EXPECT_EQ(count(527), 1);
  EXPECT_NE(printed().find("Undefined symbol : UNDEF\n"), std::string::npos) << printed();

  // With this mark the symbol is accepted as undefined, so the warning count stays at 1.
  u1.flags |= fe::kExprUndefinedOk;
  EXPECT_EQ(evaluate_expression(run, u1), 0);
  EXPECT_EQ(count(527), 1);

  run.be.dry = true;
  // The mark is taken off again so that the silence checked next comes from dry alone.
  u1.flags &= static_cast<uint16_t>(~fe::kExprUndefinedOk);
  EXPECT_EQ(evaluate_expression(run, u1), 0);
  EXPECT_EQ(count(527), 1);
  run.be.dry = false;

  Expression& u2 = equ("U2");
  evaluate_expression(run, u2);
  EXPECT_NE(printed().find("Undefined symbol : " + std::string(28, 'Q') + "..\n"), std::string::npos) << printed();

  start(Pass::Final);
  Expression& f = equ("U1");
  // In the final pass the undefined name is no longer forward but treated as imported, and it
  // stays in the evaluated copy for the linker.
  EXPECT_EQ(evaluate_operand(run, f), kValueImported);
  EXPECT_EQ(classify_expression(run, f), kClassComplex);
  EXPECT_EQ(shape(f), "UNDEF 1 +");
}

// When code is not 0 the row's shape is not compared; text is then the operand name expected in
// error_text.
struct WordCase {
  const char* expr;
  const char* shape;   // "" when it fails
  int code;
  const char* text;
};

// The words differ in what they accept: PAGE takes any label here but not a relocatable section,
// BNKSEC takes sections but not labels, and BITADR refuses a number. For 0x21000, dropping the low
// 8 bits gives PAGE 210, and dropping the low 16 gives bank 2. Relocatable and imported operands
// stay unfolded.
TEST_F(Eval, OperatorWordsTakeTheirOwnKindOfOperand) {
  const std::vector<WordCase> cases = {
      {"SIZEOF ABS", "ABS sizeof", 0, ""},
      {"SIZEOF A1", "", fe::kExprCode8, "A1"},
      {"BITADR A1", "21000", 0, ""},
      {"BITPOS A1", "0", 0, ""},
      {"BITADR K", "", fe::kExprCode12, "K"},
      {"BITPOS ABS", "", fe::kExprCode12, "ABS"},
      {"PAGE A1", "210", 0, ""},
      {"PAGE ABS", "210", 0, ""},
      {"PAGE R", "", fe::kExprCode13, "R"},
      {"PAGE L1", "L1 PAGE", 0, ""},
      {"BNKSEC ABS", "2", 0, ""},
      {"BNKSEC A1", "", fe::kExprCode14, "A1"},
      {"BNKSEC R", "R BNKSEC", 0, ""},
      {"BNKSYM A1", "2", 0, ""},
      {"BNKSYM L1", "L1 BNKSYM", 0, ""},
      {"BNKSYM EXT", "EXT BNKSYM", 0, ""},
  };
  std::string text = kSections;
  for (size_t i = 0; i < cases.size(); ++i) text += named('W', i) + " .EQU " + cases[i].expr + "\n";
  assemble(text);
  lay_out();
  // The operands are defined before the .EQUs, so both passes must give the same codes and shapes.
  for (Pass pass : {Pass::First, Pass::Final}) {
    start(pass);
    for (size_t i = 0; i < cases.size(); ++i) {
      const WordCase& c = cases[i];
      Expression& e = equ(named('W', i));
      const int rc = evaluate_expression(run, e);
      EXPECT_EQ(rc, c.code) << c.expr;
      if (rc != 0) {
        EXPECT_EQ(run.be.error_text, c.text) << c.expr;
        continue;
      }
      EXPECT_EQ(shape(e), c.shape) << c.expr;
    }
  }
}

// Even for an absolute section the size is not folded. In the first pass it counts as forward, and
// in the final pass it becomes a relative value of complex class, even though its section has a
// known base.
TEST_F(Eval, SizeofIsOpenBeforeTheFinalPassAndLeftToTheLinker) {
  assemble(std::string(kSections) + "Z .EQU SIZEOF ABS\n");
  lay_out();
  Expression& z = equ("Z");
  ASSERT_EQ(evaluate_operand(run, z), kValueForward);
  EXPECT_EQ(classify_expression(run, z), kClassForward);
  EXPECT_EQ(z.flags & fe::kExprSectionRef, fe::kExprSectionRef);
  start(Pass::Final);
  Expression& f = equ("Z");
  ASSERT_EQ(evaluate_operand(run, f), kValueRelative);
  EXPECT_EQ(classify_expression(run, f), kClassComplex);
}

TEST_F(Eval, SymbolsThatNoExpressionMayHoldFail) {
  assemble(" .SECTION R, CODE, ALIGN=2\n NOP\n");
  // Pairs a symbol kind with the code evaluate_expression returns and the number of the message
  // evaluate_operand prints.
  struct Case {
    uint32_t kind;
    int code, message;
  };
  for (const Case& c : {Case{fe::kSymRegList, fe::kExprCode10, 519}, Case{fe::kSymGroup, fe::kExprSyntax, 516},
                        Case{fe::kSymRegister, fe::kExprRegister, 514}}) {
    SymbolEntry s;
    s.kind = c.kind;
    s.name = "SYM" + std::to_string(c.kind);
    Expression e;
    PostfixItem item;
    item.type = fe::kItemSymbol;
    item.symbol = &s;
    // The evaluation needs a marked end; a hand-built list has to set it as the front end would.
    item.last = 1;
    e.items = {item};
    EXPECT_EQ(evaluate_expression(run, e), c.code) << s.name;
    EXPECT_EQ(run.be.error_text, s.name);

    // Reported once; from then on the expression is the number 0.
    e.flags &= static_cast<uint16_t>(~fe::kExprEvalError);
    EXPECT_EQ(evaluate_operand(run, e), kValueAbsolute);
    EXPECT_EQ(count(c.message), 1) << printed();
    EXPECT_NE(printed().find(s.name), std::string::npos);
    EXPECT_EQ(e.flags & fe::kExprReported, fe::kExprReported);
    EXPECT_EQ(shape(e), "0");
    // The reported mark makes further evaluations return the number 0 quietly, so a bad operand
    // evaluated in several steps gives one message.
    EXPECT_EQ(evaluate_operand(run, e), kValueAbsolute);
    EXPECT_EQ(evaluate_expression(run, e), 0);
    EXPECT_EQ(count(c.message), 1);
  }
  // The messages went to the statement for the listing.
  EXPECT_NE(fe::record_diagnostics(run.fe.statements, *run.be.statement), nullptr);
}

TEST_F(Eval, OperandResultsAndDivisionByZero) {
  assemble(std::string(kSections) + " .SECTION R\nV0 .EQU K+1\nV1 .EQU L1+L2\nV2 .EQU EXT\nV3 .EQU 10/(L2-L2)\nV4 .EQU L2\n");
  lay_out();
  // Operand indexes count from 0 but are printed from 1, so index 1 shows as "operand 2".
  run.be.operand_index = 1;
  EXPECT_EQ(evaluate_operand(run, equ("V0")), kValueAbsolute);
  EXPECT_EQ(evaluate_operand(run, equ("V1")), kValueRelative);
  Expression& v2 = equ("V2");
  EXPECT_EQ(evaluate_operand(run, v2), kValueImported);
  // An import is not also marked relocatable; the two flags lead to different treatment.
  EXPECT_EQ(v2.flags & (fe::kExprImported | fe::kExprRelocatable), fe::kExprImported);
  // Known to be imported: not evaluated again.
  v2.evaluated.clear();
  v2.evaluated.push_back(PostfixItem{});
  EXPECT_EQ(evaluate_operand(run, v2), kValueImported);
  EXPECT_EQ(v2.evaluated.size(), 1u);
  // The import is also noted on the statement itself, for readers that do not look at the
  // expression.
  EXPECT_EQ(run.be.statement->operand_marks & fe::kOperandImported, fe::kOperandImported);

  Expression& v3 = equ("V3");
  EXPECT_EQ(evaluate_operand(run, v3), kValueAbsolute);
  EXPECT_NE(printed().find("Division by zero (in operand 2)"), std::string::npos) << printed();
  // Unlike a wrong operand, a division by zero does not mark the expression as reported, though
  // its value is also the number 0.
  EXPECT_EQ(v3.flags & fe::kExprReported, 0);
  EXPECT_EQ(evaluate_operand(run, equ("V4")), kValueRelative);
}

TEST_F(Eval, DryStatementsAreSilentAndReportInTheFinalPass) {
  assemble(" .SECTION R, CODE, ALIGN=2\nL2:\nV .EQU 10/(L2-L2)\nP .EQU PAGE R\nW .EQU X1+1\n");
  Expression& v = equ("V");
  // The pending mark must be set before evaluating: evaluate_operand reads it and turns the
  // statement dry.
  run.be.statement->size_pending = 1;
  EXPECT_EQ(evaluate_operand(run, v), kValueAbsolute);
  EXPECT_TRUE(run.be.dry);
  // Direct reports are silenced as well, so callers need not test dry themselves.
  be_report(run, Msg::kOutOfRange, msg::kError, 0);
  be_warning(run, Msg::kBelowLocation, 1);
  Expression& p = equ("P");
  run.be.statement->size_pending = 1;
  EXPECT_EQ(evaluate_operand(run, p), kValueAbsolute);
  // Leaving the reported mark off matters: a mark set while silent would also suppress the message
  // in the final pass, and the error would be lost.
  EXPECT_EQ(p.flags & fe::kExprReported, 0);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(fe::record_diagnostics(run.fe.statements, *run.be.statement), nullptr);

  // The final pass speaks even for a statement that keeps its mark.
  start(Pass::Final);
  Expression& f = equ("P");
  run.be.statement->size_pending = 1;
  EXPECT_EQ(evaluate_operand(run, f), kValueAbsolute);
  EXPECT_FALSE(run.be.dry);
  EXPECT_NE(printed().find("PAGE operand must not be a relocatable section (R)\n"), std::string::npos) << printed();
  EXPECT_EQ(f.flags & fe::kExprReported, fe::kExprReported);
  Expression& w = equ("W");
  run.be.statement->size_pending = 1;
  evaluate_operand(run, w);
  // The undefined symbol X1 warns here in spite of the pending mark, as the final pass is not dry.
  EXPECT_EQ(count(527), 1);
}

TEST_F(Eval, ReportsCarryTheOperandOrTheText) {
  assemble(" .SECTION R, CODE, ALIGN=2\n NOP\n");
  // Covers the four forms of a report: an operand index, a text, an empty text, which prints no
  // parentheses, and neither. The one sent as fatal does not appear in the count of 541.
  be_report(run, Msg::kOutOfRange, msg::kError, 2);
  be_report(run, Msg::kOutOfRange, msg::kError, -1, std::string("align"));
  be_report(run, Msg::kOutOfRange, msg::kError, -1, std::string(""));
  be_report(run, Msg::kOutOfRange, msg::kFatal);
  be_warning(run, Msg::kStartNotInCode, 1);
  EXPECT_EQ(count(541), 3);
  EXPECT_EQ(count(558), 1);
  const std::string p = printed();
  EXPECT_NE(p.find("Value out of range (in operand 3)\n"), std::string::npos) << p;
  EXPECT_NE(p.find("Value out of range (align)\n"), std::string::npos) << p;
  EXPECT_NE(p.find("Value out of range\n"), std::string::npos) << p;
  EXPECT_EQ(in_operand(0), "in operand 1");
}

TEST_F(Eval, NotAbsoluteDiagnosticByClass) {
  assemble(" .SECTION R, CODE, ALIGN=2\nL1:\nN1 .EQU L9\nN2 .EQU L1+1\nN3 .EQU L1+L1\nN4 .EQU 4\nL9:\n");
  // simple_ok says whether the caller would accept a label plus a number. N2 is such a value and
  // passes with it; N3, a sum of two labels, fails either way but under a different number.
  struct Case {
    const char* name;
    bool simple_ok;
    int number;   // 0: none
  };
  const std::vector<Case> cases = {{"N1", false, 533}, {"N2", false, 531}, {"N2", true, 0},
                                   {"N3", false, 531}, {"N3", true, 532}, {"N4", false, 0}};
  for (const Case& c : cases) {
    // Rewinding for each row lets a name appear twice in the table.
    start(Pass::First);
    Expression& e = equ(c.name);
    evaluate_expression(run, e);
    // Counts add up over the rows, so each row compares differences; the expected side is a
    // comparison that yields exactly 1 or 0.
    const int before531 = count(531), before532 = count(532), before533 = count(533);
    report_not_absolute(run, e, c.simple_ok, 0);
    EXPECT_EQ(count(531) - before531, c.number == 531) << c.name;
    EXPECT_EQ(count(532) - before532, c.number == 532) << c.name;
    EXPECT_EQ(count(533) - before533, c.number == 533) << c.name;
  }
}

// A value fits its element read as unsigned or as signed, whatever the
// expression's own signedness: 3-4 folds to the unsigned word 0xFFFFFFFF,
// which is the byte -1.
TEST_F(Eval, DataValueCheck) {
  // fits_ovfm1 is expected with the OVFM2 option off, fits_ovfm2 with it on.
  struct Case {
    uint32_t size;
    uint32_t value;
    bool fits_ovfm1, fits_ovfm2;
  };
  // With OVFM2 a byte holds -128 to 255, so 300 and -129 fail; without it both pass. 0x1000000 and
  // 0x80000000 fail for a byte under either setting. The extended size gives the same answers both
  // ways, at 0xFFFFFF and -0x800000 on the inside edge.
  const std::vector<Case> cases = {
      {fe::kSizeBit, 1, true, true},
      {fe::kSizeBit, 2, false, false},
      {fe::kSizeByte, 255, true, true},
      {fe::kSizeByte, 300, true, false},
      {fe::kSizeByte, uint32_t(-128), true, true},
      {fe::kSizeByte, uint32_t(-129), true, false},
      {fe::kSizeByte, 0xFFFFFFFF, true, true},
      {fe::kSizeByte, 0x1000000, false, false},
      {fe::kSizeByte, 0x80000000, false, false},
      {fe::kSizeWord, 65535, true, true},
      {fe::kSizeWord, 65536, true, false},
      {fe::kSizeHalf, uint32_t(-32768), true, true},
      {fe::kSizeHalf, uint32_t(-32769), true, false},
      {fe::kSizeExtended, 0xFFFFFF, true, true},
      {fe::kSizeExtended, 0x1000000, false, false},
      {fe::kSizeExtended, uint32_t(-0x800000), true, true},
      {fe::kSizeExtended, uint32_t(-0x800001), false, false},
      {fe::kSizeExtended, 0xFFFFFFFF, true, true},
      {fe::kSizeLong, 0xFFFFFFFF, true, true},
  };
  for (bool ovfm2 : {false, true}) {
    run.options[kOpt_OVFM2].set = ovfm2;
    for (const Case& c : cases)
      EXPECT_EQ(data_value_fits(run, c.size, c.value), ovfm2 ? c.fits_ovfm2 : c.fits_ovfm1)
          << "size " << c.size << " value " << c.value << (ovfm2 ? " OVFM2" : "");
  }
}

TEST_F(Eval, SetAbsvalAndAppends) {
  assemble(std::string(kSections) + " .SECTION R\nT .EQU L2\n");
  Expression& t = equ("T");
  append_subtract_location(run, t);
  append_subtract_constant(run, t, 2);
  EXPECT_EQ(t.flags & fe::kExprDollarSub, fe::kExprDollarSub);
  // L2 is one item, and the two appends add `$ -` and `2 -`: 1 + 2 + 2 = 5.
  EXPECT_EQ(t.item_count, 5u);
  ASSERT_EQ(evaluate_expression(run, t), 0);
  EXPECT_EQ(evaluated_value(t), sym("L2").value - run.fe.sections.current->location - 2);
  // With an evaluated copy no more appends are made.
  append_subtract_constant(run, t, 1);
  EXPECT_EQ(t.items.size(), 5u);
  // Undoes both appends: four items go, the last mark moves back to L2, and the flag and the
  // evaluated copy are dropped, since that copy described the longer list.
  strip_items(t, 4);
  EXPECT_EQ(t.items.size(), 1u);
  EXPECT_EQ(t.items[0].last, 1);
  EXPECT_EQ(t.flags & fe::kExprDollarSub, 0);
  EXPECT_TRUE(t.evaluated.empty());
  strip_items(t, 1);   // no mark: nothing happens
  EXPECT_EQ(t.items.size(), 1u);

  ASSERT_EQ(evaluate_expression(run, t), 0);
  EXPECT_EQ(classify_expression(run, t), kClassSimple);
  // Replaces the evaluated copy alone. The source items stay, so the expression can still be
  // evaluated anew.
  set_absolute(run, t, 0x1234, 3);
  EXPECT_EQ(classify_expression(run, t), kClassAbsolute);
  EXPECT_EQ(evaluated_value(t), 0x1234u);
  EXPECT_EQ(bit_offset_of(t), 3u);
  EXPECT_EQ(t.flags & (fe::kExprRelocatable | fe::kExprSectionRel), 0);
  EXPECT_EQ(t.items.size(), 1u);
}

// The distance a branch encoder appends in one step is the two appends
// one after the other: the same items, counts, flags and last mark.
TEST_F(Eval, DistanceIsBothAppendsInOne) {
  // P and Q are a lone label, D1 and D2 a longer sum, so that the append is checked on lists of
  // different length. Each pair stands in the order in which the loop asks for it.
  assemble(std::string(kSections) + " .SECTION R\nP .EQU L2\nQ .EQU L2\nD1 .EQU L1+K-2\nD2 .EQU L1+K-2\n");
  for (const auto& [one, two] : {std::pair{"P", "Q"}, std::pair{"D1", "D2"}}) {
    SCOPED_TRACE(one);
    Expression& a = equ(one);
    append_distance(run, a, 3);
    Expression& b = equ(two);
    append_subtract_location(run, b);
    append_subtract_constant(run, b, 3);
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) EXPECT_TRUE(fe::same_item(a.items[i], b.items[i])) << i;
    EXPECT_EQ(a.item_count, b.item_count);
    EXPECT_EQ(a.relative_count, b.relative_count);
    EXPECT_EQ(a.relative, b.relative);
    EXPECT_EQ(a.flags, b.flags);
    // Once made, a second distance adds nothing.
    append_distance(run, a, 5);
    EXPECT_EQ(a.items.size(), b.items.size());
  }
}

// A forward branch target, `label $ - n -` as the branch encoders append
// it, has a short way of its own; `+0` sends the same sum the general way.
// The branch stands in the label's relocatable section or in an absolute
// one, where $ is a number.
TEST_F(Eval, ForwardBranchTargetsGiveWhatTheGeneralEvaluationGives) {
  // The edges of 32-bit arithmetic: nothing, a small step, the largest signed value, the sign bit
  // alone and all bits set.
  const std::vector<uint32_t> distances = {0u, 2u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  std::string source = " .SECTION R, CODE, ALIGN=2\n .SECTION ABS, CODE, LOCATE=0x21000\n";
  for (const char* here : {"R", "ABS"}) {
    source += " .SECTION " + std::string(here) + "\n .SKIP 6\n";
    for (size_t i = 0; i < distances.size(); ++i) {
      const std::string k = std::string(here) + std::to_string(i);
      // T gets its distance appended by the test, while U spells out the same one. U's items are
      // `L9 $ - n - 0 +`, seven in all.
      source += "T" + k + " .EQU L9\nU" + k + " .EQU L9-$-" + std::to_string(distances[i]) + "+0\n";
    }
  }
  assemble(source + " .SECTION R\n .SKIP 3\nL9:\n");
  place("L9", 9);
  // A position beyond any statement makes L9 forward wherever the walk stands.
  sym("L9").position = UINT32_MAX;
  locate("ABS", 0x21000);
  start(Pass::First);
  for (const char* here : {"R", "ABS"}) {
    for (size_t i = 0; i < distances.size(); ++i) {
      const std::string k = std::string(here) + std::to_string(i);
      SCOPED_TRACE(k);
      Expression& t = equ("T" + k);
      // Must follow equ, since the append uses the run's current section, which the walk has just
      // selected.
      append_subtract_location(run, t);
      append_subtract_constant(run, t, distances[i]);
      ASSERT_EQ(evaluate_operand(run, t), kValueForward);
      const std::string quick = shape(t);
      const uint16_t quick_flags = t.flags & fe::kExprResultFlags;
      Expression& u = equ("U" + k);
      ASSERT_EQ(u.items.size(), 7u);
      ASSERT_EQ(evaluate_operand(run, u), kValueForward);
      EXPECT_EQ(quick, shape(u));
      EXPECT_EQ(quick_flags, u.flags & fe::kExprResultFlags);
      EXPECT_EQ(t.evaluated_count, t.evaluated.size());
    }
  }
  EXPECT_EQ(printed(), "");
}

// Sums of a label and a label or a number have short ways of their own;
// `+0` sends the same sum the general way. L9 is forward before the final
// pass, M1 lies in another section.
TEST_F(Eval, ShortSumsGiveWhatTheGeneralEvaluationGives) {
  // Covers differences that fold, ones that stay open, labels of two sections and numbers that
  // wrap in 32 bits. L9-L1 is kept in the first pass and becomes 7 in the final one.
  const std::vector<std::string> sums = {"L2-L1", "L9-L1", "L1-L9", "L1-M1", "L1+4", "L1-4", "L1-0x80000000",
                                         "L1+0xFFFFFFFF", "L9+4", "L2-L2"};
  std::string source = " .SECTION R, CODE, ALIGN=2\nL1:\n .SKIP 4\nL2:\n .SECTION S, DATA, ALIGN=2\nM1:\n .SECTION R\n";
  for (size_t i = 0; i < sums.size(); ++i)
    source += named('Q', i) + " .EQU " + sums[i] + "\n" + named('G', i) + " .EQU " + sums[i] + "+0\n";
  assemble(source + " .SKIP 3\nL9:\n");
  place("L2", 4);
  place("L9", 7);
  // Where the walk stands at the .EQUs: past L1, L2 and M1, before L9.
  for (const char* known : {"L1", "L2", "M1"}) sym(known).position = 0;
  sym("L9").position = UINT32_MAX;
  for (Pass pass : {Pass::First, Pass::Final}) {
    start(pass);
    for (size_t i = 0; i < sums.size(); ++i) {
      SCOPED_TRACE(sums[i] + " in pass " + std::to_string(int(pass)));
      const auto [q, g] = expect_alike(named('Q', i), named('G', i), [&](Expression& e) { return evaluate_operand(run, e); });
      // Label, label or number, and operator make three items; the added `0 +` makes five. This
      // confirms that the two statements reach the evaluation in different forms.
      EXPECT_EQ(q->items.size(), 3u);
      EXPECT_EQ(g->items.size(), 5u);
    }
  }
  EXPECT_EQ(printed(), "");
}

// A label with a number or none under an operator the linker applies has
// a short way; a leading `+`, which the evaluation drops, sends the same
// expression the general way. L9 is forward before the final pass; the
// last rows are not of the short way's shape and must still agree.
TEST_F(Eval, LabelSumsUnderAnOperatorGiveWhatTheGeneralEvaluationGives) {
  // The rows include offsets that cancel or wrap, a zero divisor and a forward label. From
  // (L1+M1)>>1 on they hold two labels, nested sums, a bit offset and an absolute label.
  const std::vector<std::string> sums = {"(L1+6)>>1",   "(L2-6)>>1",      "(L1+0)*3",       "L2<<2",
                                         "(L9+2)&0xFF", "L1/0",           "(L2-0x80000000)|1",
                                         "(L1+0xFFFFFFFF)%7", "L2==4",   "(L2+-3)^5",      "(L1+M1)>>1",
                                         "(L1+2)+4",    "(L2+2):3",       "(A1+2)>>1"};
  std::string source = kSections;
  source += " .SECTION R\n";
  for (size_t i = 0; i < sums.size(); ++i)
    source += named('Q', i) + " .EQU " + sums[i] + "\n" + named('G', i) + " .EQU +" + sums[i] + "\n";
  assemble(source + " .SKIP 3\nL9:\n");
  lay_out();
  place("L9", 7);
  for (const char* known : {"L1", "L2", "M1", "A1"}) sym(known).position = 0;
  sym("L9").position = UINT32_MAX;
  for (Pass pass : {Pass::First, Pass::Final}) {
    start(pass);
    for (size_t i = 0; i < sums.size(); ++i) {
      SCOPED_TRACE(sums[i] + " in pass " + std::to_string(int(pass)));
      const auto [q, g] =
          expect_alike(named('Q', i), named('G', i), [&](Expression& e) { return evaluate_expression(run, e); });
      // The leading plus must still be among the source items, otherwise both statements would
      // take the same way and prove nothing.
      EXPECT_GT(g->items.size(), q->items.size());
      EXPECT_EQ(classify_expression(run, *q), classify_expression(run, *g));
    }
  }
  EXPECT_EQ(printed(), "");
}

// A lone number has a short way through evaluate_operand: a forward mark
// left on it still makes its statement pending before the final pass
// (without branch sizing), and the evaluation clears the mark.
TEST_F(Eval, LoneNumberKeepsTheMarksOfTheLongWay) {
  assemble(" .SECTION R, CODE, ALIGN=2\nC .EQU 5\n");
  for (Pass pass : {Pass::First, Pass::Final}) {
    SCOPED_TRACE(int(pass));
    start(pass);
    Expression& c = equ("C");
    ASSERT_EQ(c.items.size(), 1u);
    c.flags |= fe::kExprForward;
    // Cleared so that the pending mark checked below can come from the forward flag alone. It must
    // turn to 1 in the first pass and stay 0 in the final one.
    run.be.statement->size_pending = 0;
    ASSERT_EQ(evaluate_operand(run, c), kValueAbsolute);
    EXPECT_EQ(evaluated_value(c), 5u);
    EXPECT_EQ(c.flags & fe::kExprResultFlags, 0);
    EXPECT_EQ(run.be.statement->size_pending, pass == Pass::First ? 1 : 0);
    EXPECT_EQ(run.be.dry, pass == Pass::First);
  }
  EXPECT_EQ(printed(), "");
}

// A lone number's result is the number marked last, signed 0 or 1: only an
// item that already stands so may be shared, any other gets a copy of
// its own in that form, and a later value never reaches the source.
TEST_F(Eval, LoneNumberSharesOnlyAnItemThatIsItsResult) {
  assemble(" .SECTION R, CODE, ALIGN=2\nC .EQU 5\n");
  Expression& c = equ("C");
  ASSERT_EQ(c.items.size(), 1u);
  // A row gives the marks set on the source item and whether the result may share its list.
  // Signedness 2 counts as signed but is not in its final form, so it needs a copy that holds 1.
  struct Case {
    uint8_t last, is_signed;
    bool shared;
  };
  for (const Case& k : {Case{1, 0, true}, Case{1, 1, true}, Case{0, 0, false}, Case{1, 2, false}}) {
    SCOPED_TRACE(std::to_string(k.last) + "/" + std::to_string(k.is_signed));
    c.evaluated.clear();   // nothing shares the items while they are set
    c.items[0].last = k.last;
    c.items[0].is_signed = k.is_signed;
    // A successful evaluation must clear this text, even on the short way.
    run.be.error_text = "stale";
    ASSERT_EQ(evaluate_expression(run, c), fe::kExprOk);
    // Read only: a write through a shared list would copy it first.
    const fe::ItemList& result = c.evaluated;
    const fe::ItemList& source = c.items;
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(c.evaluated_count, 1u);
    EXPECT_EQ(result.shared() && result.data() == source.data(), k.shared);
    EXPECT_EQ(result[0].last, 1);
    EXPECT_EQ(result[0].is_signed, k.is_signed != 0 ? 1 : 0);
    EXPECT_EQ(evaluated_value(c), 5u);
    EXPECT_TRUE(run.be.error_text.empty());
    // Where the list is shared, this write must separate it first. Otherwise the source item would
    // turn from 5 into 9, and a later evaluation would start from the wrong number.
    set_absolute(run, c, 9);
    EXPECT_EQ(evaluated_value(c), 9u);
    EXPECT_EQ(c.items[0].value, 5u);
    EXPECT_EQ(c.items[0].last, k.last);
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(Eval, CopiesAreDeepAndForgetTheEvaluation) {
  assemble(std::string(kSections) + " .SECTION R\nT .EQU L9+1\nL9:\n");
  Expression& t = equ("T");
  evaluate_expression(run, t);
  // Two kinds of flag: reported, like forward, belongs to one evaluation and must be gone from the
  // copy, while signed belongs to the expression and must be kept.
  t.flags |= fe::kExprReported | fe::kExprSigned;
  t.outer = fe::kOpBitposW;
  Expression* c = duplicate_expression(run, t);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c, &t);
  EXPECT_EQ(c->items.size(), 3u);
  EXPECT_EQ(c->item_count, 3u);
  EXPECT_TRUE(c->evaluated.empty());
  EXPECT_EQ(c->flags & (fe::kExprReported | fe::kExprForward), 0);
  EXPECT_EQ(c->flags & fe::kExprSigned, fe::kExprSigned);
  EXPECT_EQ(c->outer, fe::kOpBitposW);
  // Changing the copy and then reading the original shows that the two lists do not affect each
  // other.
  c->items[0].value = 99;
  EXPECT_NE(t.items[0].value, 99u);

  // Items after the last mark are not copied.
  std::vector<PostfixItem> from(4), to;
  from[1].last = 1;
  EXPECT_EQ(copy_items(run, from, to), 2u);
  EXPECT_EQ(to.size(), 2u);

  // Null entries keep their place as null, so indexes in the copied list still match the original.
  std::vector<Expression*> list = duplicate_expressions(run, {&t, nullptr});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0], &t);
  EXPECT_EQ(list[1], nullptr);

  // A small tree: outer holds inner, which holds the expression, and is followed by second. The
  // copy must duplicate along inner, next and expr, and must end where the original ends.
  fe::OperandElement inner, outer, second;
  inner.expr = &t;
  outer.inner = &inner;
  outer.next = &second;
  second.value = 7;
  fe::OperandElement* copy = duplicate_elements(run, &outer);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &outer);
  ASSERT_NE(copy->inner, nullptr);
  EXPECT_NE(copy->inner, &inner);
  EXPECT_NE(copy->inner->expr, &t);
  EXPECT_EQ(copy->inner->expr->items.size(), 3u);
  ASSERT_NE(copy->next, nullptr);
  EXPECT_NE(copy->next, &second);
  EXPECT_EQ(copy->next->value, 7u);
  EXPECT_EQ(copy->next->next, nullptr);
}

}  // namespace
}  // namespace qasm::be
