// The move, stack and bit generators and the memory operands on compiled
// units: the instructions each statement gets at the code walk, before
// any register is allocated (pseudo registers print as p<n>, halves as
// .l and .h; a bank register's use count as {n}; /v marks a volatile
// access).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_main.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/selection/s_generators.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Turns instruction nodes into text and compares that text with what the move, stack and bit
// generators should give. For compiled units, a table whose entries all lead to one recording
// function is put into the run; that function calls the real generator and appends the new
// instructions to a string reached through a file-level pointer, so one such run can be recorded
// at a time. Trees built by hand skip the lowering and go straight to the generator of a given
// rule. A further test forms operands from addresses that no rule accepts and compares the stop's
// report.
std::string joined(std::string a, const char* b, const std::string& c) {
  a.append(b);
  a.append(c);
  return a;
}

// Works down the operand tree by calling itself, so a nested address reads from the outside in: an
// indirect node over pseudo register 45 plus 3 gives "@p45+3". A null node gives an empty text.
std::string operand_text(const CcRun& run, const Mdt* n) {
  if (!n) return "";
  switch (n->op) {
    case kMdReg:
    case kMdArg: {
      std::string s;
      // The range is tested before the name is looked up. A number outside it, or one without a
      // name, prints as a pseudo register, such as p45.
      if (const char* name = n->reg >= 0 && n->reg < kRegisterCount ? register_name(run, n->reg) : nullptr)
        s = name;
      else
        s = joined("p", "", std::to_string(n->reg));
      if (n->part == 1) s += ".l";
      if (n->part == 2) s += ".h";
      if (n->value) s = joined(s, "{", std::to_string(n->value)) + "}";
      return s;
    }
    case kMdNumber: return std::to_string(n->value);
    case kMdName: {
      // The I: prefix wins when a node has both flags.
      std::string s = (n->flags & kMdtIoPrefix) ? "I:" : (n->flags & kMdtDirectPage) ? "S:" : "";
      return s + s_name_text(n);
    }
    case kMdImmediate: return joined("#", "", operand_text(run, n->right));
    case kMdIndirect: return joined("@", "", operand_text(run, n->right));
    case kMdOffset: return joined(operand_text(run, n->left), "+", operand_text(run, n->right));
    case kMdQualifier: return joined(operand_text(run, n->left), ":", operand_text(run, n->right));
    case kMdBnksym: return joined("bnksym ", "", operand_text(run, n->right));
    // An operand kind not handled above shows as "?" and its kind name, so it stands out in a
    // failed comparison.
    default: return joined("?", md_kind_name(n->op) ? md_kind_name(n->op) : "", "");
  }
}

std::string insn_text(const CcRun& run, const Mdt* i) {
  std::string s = md_kind_name(i->op) ? md_kind_name(i->op) : "?";
  if (i->left) s = joined(s, " ", operand_text(run, i->left));
  if (i->right) s = joined(s, ", ", operand_text(run, i->right));
  // The mark comes from the instruction's own flags; flags on its operands are not looked at.
  if (i->flags & kMdtVolatile) s += " /v";
  return s;
}

// What each generated statement of the walk gave, in order.
std::string* g_recorded = nullptr;
// Holds the real generators while the run's table holds recording(). Looking them up in the run's
// table instead would make recording() call itself without end.
GeneratorTable g_real{};

void recording(CcRun& run, Mdt* root) {
  // Rules count from 1 and the table from 0, so rule 1 is entry 0.
  const int rule = root->rule;
  // The place is noted before the generator runs. What it adds then lies between this node and
  // names.current, and the loop prints that stretch without either end. With no place set, nothing
  // is recorded.
  Mdtc* at = run.co.select.code_at;
  g_real[static_cast<size_t>(rule - 1)](run, root);
  for (Mdtc* s = at ? at->next : nullptr; s && s != run.co.names.current; s = s->next) {
    if (!g_recorded->empty()) *g_recorded += "; ";
    *g_recorded += insn_text(run, s->tree);
  }
}

// The whole run happens in the constructor; afterwards code, printed and exit hold the results.
struct Generated {
  Generated(const std::vector<std::string>& args, const std::string& text) : c(args, text) {
    register_move_generators(g_real);
    register_operation_generators(g_real);
    register_inline_generators(g_real);
    for (auto& g : table) g = recording;
    // The run gets a pointer to this object's own table, so the object must stay where it was
    // built while the run uses it.
    c.run().co.select.generators = &table;
    // recording() uses this pointer without a test, so it must be set before co_main and is
    // cleared only after it ends.
    g_recorded = &code;
    std::FILE* sink = std::tmpfile();
    testing::internal::CaptureStdout();
    try {
      exit = co_main(c.run(), sink);
    } catch (const msg::RunEnd& e) {
      exit = e.code;
    }
    printed = testing::internal::GetCapturedStdout();
    std::fclose(sink);
    g_recorded = nullptr;
  }
  CompiledSource c;
  GeneratorTable table{};
  std::string code;
  std::string printed;
  // Stays -1 until co_main returns or stops, so it cannot be mistaken for success.
  int exit = -1;
};

struct MoveCase {
  const char* name;
  std::vector<std::string> args;
  const char* source;
  const char* code;  // the instructions of the unit's statements
};

// googletest finds this by overload and shows the case's name for the parameter instead of its
// bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveCode : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveCode, Instructions) {
  const MoveCase& c = GetParam();
  Generated g(c.args, c.source);
  EXPECT_EQ(g.exit, 0) << g.printed;
  // The whole text must match, so an extra, missing or reordered instruction anywhere in the unit
  // fails the case.
  EXPECT_EQ(g.code, c.code);
}

// clang-format off
const MoveCase kMoveCases[] = {
    {"NearLoadsAndStores", {},
     "int g; long gl; char gc; void f(void) { int y; long z; y = g; z = gl; gc = 9; }",
     "MOVW p39, _g; MOVW A, p39; MOVW @RW3+-2, A; MOVL A, _gl; MOVL p40, A; MOVL A, p40; MOVL @RW3+-6, A; "
     "MOVN A, #9; MOV _gc, A"},
    {"FarVariablesOfOneSectionShareTheBankLoad", {},
     "int __far a; int __far b; void f(void) { a = 1; b = 2; }",
     "MOV A, #bnksym _a; MOV ADB{1}, A; MOVN A, #1; MOVW ADB:_a, A; MOVN A, #2; MOVW ADB:_b, A"},
    {"FarLoadsShareTheBankLoad", {},
     "int __far a; int __far b; int y; void f(void) { y = a; y = b; }",
     "MOV A, #bnksym _a; MOV ADB{1}, A; MOVW p41, ADB:_a; MOVW A, p41; MOVW _y, A; MOVW p42, ADB:_b; "
     "MOVW A, p42; MOVW _y, A"},
    {"CallsAndJumpTargetsForgetTheBank", {},
     "int __far a; int __far b; int y; void g(void); void f(void) { a = 1; g(); b = 2; while (y) a = 3; }",
     "MOV A, #bnksym _a; MOV ADB{1}, A; MOVN A, #1; MOVW ADB:_a, A; call _g; MOV A, #bnksym _b; "
     "MOV ADB{1}, A; MOVN A, #2; MOVW ADB:_b, A; MOVW p40, _y; MOVW A, p40; MOVN A, #0; CMPW A; "
     "BEQ16 ?block; MOV A, #bnksym _a; MOV ADB{1}, A; MOVN A, #3; MOVW ADB:_a, A; BRA16 ?block"},
    {"FarVariablesOfOtherSectionsLoadTheirBanks", {},
     "int __far a; const int __far k = 1; int __far c = 2; int y; void f(void) { y = a; y = k; y = c; }",
     "MOV A, #bnksym _a; MOV ADB{1}, A; MOVW p42, ADB:_a; MOVW A, p42; MOVW _y, A; MOV A, #bnksym _k; "
     "MOV ADB{1}, A; MOVW p43, ADB:_k; MOVW A, p43; MOVW _y, A; MOV A, #bnksym _c; MOV ADB{1}, A; "
     "MOVW p44, ADB:_c; MOVW A, p44; MOVW _y, A"},
    {"IoVariableInTheSmallModel", {},
     "__io unsigned char io1; void f(void) { io1 = 3; }",
     "MOVN A, #3; MOV I:_io1, A /v"},
    {"ByteStoresOfConstants", {},
     "unsigned char c; void f(void) { c = 200; c = 9; }",
     "MOV _c, #200; MOVN A, #9; MOV _c, A"},
    {"LongConstantPushes", {},
     "void take(long, long); void f(void) { take(0L, 70000L); }",
     "MOVL A, #70000; PUSHW AH; PUSHW A; MOVN A, #0; PUSHW A; PUSHW A; call _take; ADDSP #8"},
    {"BitOfADirectByte", {},
     "struct B { unsigned char a:1, b:1, c:6; } v; int y; void f(void) { v.b = 0; v.a = 1; y = v.a; }",
     "CLRB _v:1; SETB _v:0; MOVB A, _v:0; NEG A; MOVW p42, A; MOVW p41, p42; MOVW A, p41; MOVW _y, A"},
    {"FarPointerInSeries0GoesThroughA", {"-zbe=513series=kq51050"},
     "int __far *fp; int y; void f(void) { *fp = y; y = fp[3]; }",
     "MOVL A, _fp; MOVL p43, A; MOVW p44, _y; MOVL A, p43; MOVPW @A, p44; MOVL A, _fp; MOVL p46, A; "
     "MOVL A, p46; ADDL A, #6; MOVPW A, @A; MOVW p45, A; MOVW A, p45; MOVW _y, A"},
    {"FarPointerWithALongDisplacement", {},
     "int __far *fp; int y; void f(void) { fp[20000] = y; }",
     "MOVL A, _fp; MOVL p41, A; MOVW p42, _y; MOVL A, p41; ADDL A, #40000; MOVL RL2, A; MOVW A, p42; "
     "MOVW @RL2+0, A"},
    {"VolatileAccessesCarryTheBit", {},
     "volatile int v; int y; void f(void) { v = 4; y = v; }",
     "MOVN A, #4; MOVW _v, A /v; MOVW p40, _v /v; MOVW p39, p40; MOVW A, p39; MOVW _y, A"},
    {"FloatAndDoubleConstantsByTheirBits", {},
     "float f1; double d1; void f(void) { f1 = 1.5f; d1 = 2.5; }",
     "MOVL A, #1069547520; MOVL _f1, A; MOVN A, #0; ZEXTW; MOVL _d1, A; MOVL A, #1074003968; MOVL _d1+4, A"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, MoveCode, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// Gives the exit code, a space and the first line of the report. When the call returns normally
// the result is "0 " and nothing more, which matches none of the expected stops.
std::string stop_of(CcRun& run, Mdt* (*form)(CcRun&, Mdt*, int), Mdt* address) {
  testing::internal::CaptureStdout();
  int code = 0;
  try {
    form(run, address, kDkI2);
  } catch (const msg::RunEnd& e) {
    code = e.code;
  }
  const std::string out = testing::internal::GetCapturedStdout();
  return std::to_string(code) + " " + out.substr(0, out.find('\n'));
}

// Gives s_doing_memory the three-parameter form stop_of takes; the type is dropped.
Mdt* memory_former(CcRun& run, Mdt* a, int) { return s_doing_memory(run, a); }

// Addresses no rule gives: a constant, and a link-time address of a block.
TEST(MoveOperands, AddressesOfOtherNodesStopWithTheirLines) {
  CompiledSource c({}, "int g;");
  CcRun& run = c.run();
  // co_main is not called in this test, so the registers are set up by hand before nodes are made.
  registers_setup(run);
  Mdt* constant = md_const(run, 4, kDkU2);
  EXPECT_EQ(stop_of(run, memory_former, constant), "16 Internal Error at BE5b@s_cghdf@s_doing_memory()@868/*Bad NODE*/");
  EXPECT_EQ(stop_of(run, s_doing_ldst, constant), "16 Internal Error at BE5b@s_cghdf@s_doing_ldst()@1263/*Bad NODE*/");
  OudRec block{};
  Mdt* label = md_node(run, kMdRiraz, kDkU2, kDkU2, nullptr, nullptr);
  // The link-time address now names a block record where a variable would normally stand, which is
  // what the formers refuse.
  label->sym = &block.h;
  EXPECT_EQ(stop_of(run, memory_former, label),
            "16 Internal Error at BE5b@s_cghdf@s_doing_memory()@845/*BO is unexpected*/");
  // The same block address inside a sum reaches another check in s_doing_ldst, with its own number
  // and text.
  Mdt* sum = md_node(run, kMdAdd, kDkU2, kDkU2, label, md_disp(run, 2, kDkU2));
  EXPECT_EQ(stop_of(run, s_doing_ldst, sum), "16 Internal Error at BE5b@s_cghdf@s_doing_ldst()@1025/*BO is unexpected*/");
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// Statements the lowering of unoptimised code never makes, built by hand
// and given to the generator of their rule.
class HandBuilt : public ::testing::Test {
 protected:
  // The source is there for its variables, which symbol() looks up by name. Instructions go to the
  // fixture's own empty block, not to one of f's, so generate() can read them back from its start.
  HandBuilt() : c({}, "unsigned char b; double d; int y; int __far fx; void f(void) {}") {
    registers_setup(run());
    // Only the move generators are entered, so a rule passed to generate() must be one that this
    // call registers.
    register_move_generators(generators);
    run().co.names.block = &block;
    run().co.names.current = nullptr;
  }
  CcRun& run() { return c.run(); }
  // Gives the variable's link-time address, or null when the unit has no variable of that name.
  // The null would go into the tree unnoticed, so names must match the source in the constructor.
  Mdt* symbol(const char* name) {
    for (IrRecord* e = run().unit->vars; e; e = e->link) {
      auto* v = reinterpret_cast<VarRec*>(e);
      if (v->name && v->name->text() == name) return md_link_address(run(), e);
    }
    return nullptr;
  }
  Mdt* n(int op, int type, Mdt* left = nullptr, Mdt* right = nullptr) { return md_node(run(), op, type, type, left, right); }
  Mdt* reg(int number, int type = kDkU2) { return md_reg(run(), number, type); }
  Mdt* cst(int32_t v, int type = kDkU1) { return md_const(run(), v, type); }
  // The bit number counts from the top of the byte: bit 0 is worth 128 and bit 7 is worth 1. The
  // tests below work with 7 minus this number as the shift.
  Mdt* bit_of(Mdt* address, int bit) { return n(kMdBcont, kDkU1, n(kMdCont, kDkU1, address), cst(bit, kDkU2)); }
  // Prints everything in the block, so a second call in one test would show the first call's
  // instructions again.
  std::string generate(int rule, Mdt* root) {
    root->rule = rule;
    generators[static_cast<size_t>(rule - 1)](run(), root);
    std::string s;
    for (const Mdtc* i = block.first_mdtc; i; i = i->next) {
      if (!s.empty()) s += "; ";
      s += insn_text(run(), i->tree);
    }
    return s;
  }

  CompiledSource c;
  GeneratorTable generators{};
  OudRec block{};
};

// Bit 5 from the top lies 7 - 5 = 2 places up, hence two single shifts before the mask with 1.
TEST_F(HandBuilt, BitThroughARegisterIsShiftedOut) {
  EXPECT_EQ(generate(130, n(kMdMove, kDkU1, reg(50, kDkU1), bit_of(reg(45), 5))),
            "MOV A, @p45; LSRW A; LSRW A; MOVN A, #1; ANDW A; MOVW p50, A");
}

// Bit 0 is 7 places up, and the count goes through R0 instead of seven single shifts. NEG then
// turns a set bit into -1, the value of a signed one-bit field.
TEST_F(HandBuilt, SignedBitThroughARegisterShiftsByR0) {
  Mdt* b = bit_of(reg(45), 0);
  // bit_of makes an unsigned node, so the type is changed afterwards to get the signed sequence.
  b->type = kDkI1;
  EXPECT_EQ(generate(130, n(kMdMove, kDkI1, reg(50, kDkI1), b)),
            "MOV A, @p45; MOV R0, #7; LSR A, R0; AND A, #1; NEG A; MOVW p50, A");
}

// Bit 6 is worth 2: the value is cut to one bit and shifted once, and 255 - 2 = 253 clears the old
// bit. R0 holds the new bit while A loads the byte, and the displacement 3 must appear in both the
// load and the store.
TEST_F(HandBuilt, RegisterIntoABitThroughARegister) {
  Mdt* at = n(kMdAdd, kDkU2, reg(45), md_disp(run(), 3, kDkU2));
  EXPECT_EQ(generate(133, n(kMdMove, kDkU1, bit_of(at, 6), reg(46))),
            "MOVW A, p46; AND A, #1; LSLW A; MOV R0, A; MOV A, @p45+3; AND A, #253; OR A, R0; MOV @p45+3, A");
}

// Bit 7 is worth 1, so setting it is an OR of 1 straight into memory.
TEST_F(HandBuilt, ConstantsIntoABitThroughARegister) {
  EXPECT_EQ(generate(134, n(kMdMove, kDkU1, bit_of(reg(45), 7), cst(1))), "MOVN A, #1; OR @p45, A");
}

// Bit 3 is worth 16, and 255 - 16 = 239 keeps all the other bits.
TEST_F(HandBuilt, ClearedBitThroughARegister) {
  EXPECT_EQ(generate(134, n(kMdMove, kDkU1, bit_of(reg(45), 3), cst(0))), "MOV A, #239; AND @p45, A");
}

// 251 is 255 - 4, so the one clear bit is number 2. CLRB counts from the low end, unlike bit_of.
TEST_F(HandBuilt, MaskWithOneClearBitOnADirectByteIsClrb) {
  EXPECT_EQ(generate(108, n(kMdBand, kDkU1, n(kMdCont, kDkU1, symbol("b")), cst(251))), "CLRB _b:2");
}

// 0x9F is 159 and clears bits 5 and 6; one CLRB cannot do that, so the mask is loaded into A.
TEST_F(HandBuilt, MaskWithTwoClearBitsGoesThroughA) {
  EXPECT_EQ(generate(108, n(kMdBand, kDkU1, n(kMdCont, kDkU1, symbol("b")), cst(0x9F))), "MOV A, #159; AND _b, A");
}

// 0x10 has just bit 4 set, which is the number SETB shows.
TEST_F(HandBuilt, SingleSetBitIsSetb) {
  EXPECT_EQ(generate(109, n(kMdBor, kDkU1, n(kMdCont, kDkU1, symbol("b")), cst(0x10))), "SETB _b:4");
}

// The minus is folded into the immediate, so no NEG and no register is needed.
TEST_F(HandBuilt, NegatedConstantStore) {
  EXPECT_EQ(generate(20, n(kMdMove, kDkI2, n(kMdCont, kDkI2, symbol("y")), n(kMdUmin, kDkI2, cst(5, kDkI2)))),
            "MOVW _y, #-5");
}

// The high half of 1.5 is 0x3FF80000; with the sign bit set it is 0xBFF80000, or -1074266112 as a
// signed long. The high half is pushed first, and the low half is zero, so the same word is pushed
// twice.
TEST_F(HandBuilt, NegatedDoublePushes) {
  Mdt* one_and_half = md_const_operand(run(), real_const_r8(run().ir, 1.5));
  EXPECT_EQ(generate(123, n(kMdPush, kDkR8, nullptr, n(kMdUmin, kDkR8, one_and_half))),
            "MOVL A, #-1074266112; PUSHW AH; PUSHW A; MOVN A, #0; PUSHW A; PUSHW A");
}

// The sign is the top bit of the highest word, 32768. SWAPW brings that word to where XORW can
// reach it, which is why the first pair is pushed as A then AH and the untouched low half as AH
// then A.
TEST_F(HandBuilt, NegatedDoubleFromMemoryFlipsTheHighHalf) {
  EXPECT_EQ(generate(122, n(kMdPush, kDkR8, nullptr, n(kMdUmin, kDkR8, n(kMdCont, kDkR8, symbol("d"))))),
            "MOVL A, _d+4; SWAPW; XORW A, #32768; PUSHW A; PUSHW AH; MOVL A, _d; PUSHW AH; PUSHW A");
}

// The source is a signed short, so EXTW copies its sign into the upper word before the long store.
TEST_F(HandBuilt, ShortRegisterIntoALongOneIsWidened) {
  EXPECT_EQ(generate(1, n(kMdMove, kDkI4, reg(50, kDkI4), reg(45, kDkI2))), "MOVW A, p45; EXTW; MOVL p50, A");
}

TEST_F(HandBuilt, LongRegisterIntoAShortOneGivesItsLowWord) {
  EXPECT_EQ(generate(1, n(kMdMove, kDkU2, reg(51, kDkU2), reg(50, kDkI4))), "MOVW p51, p50.l");
}

// The bank load goes through A: a value in A is kept out of its way.
TEST_F(HandBuilt, ValueInAStoredToAFarVariable) {
  EXPECT_EQ(generate(16, n(kMdMove, kDkI2, n(kMdCont, kDkI2, symbol("fx")), reg(kRegA, kDkI2))),
            "MOVW p39, A; MOV A, #bnksym _fx; MOV ADB{1}, A; MOVW A, p39; MOVW ADB:_fx, A");
}

// The area's address is first read from the stack into RW4. The high half of 1.5, 0x3FF80000 or
// 1073217536, goes to offset 4, and the zero low half is made by MOVN and ZEXTW and goes to offset
// 0.
TEST_F(HandBuilt, DoubleConstantIntoTheReturnArea) {
  Mdt* area = n(kMdCont, kDkR8, n(kMdHparam, kDkU2));
  Mdt* one_and_half = md_const_operand(run(), real_const_r8(run().ir, 1.5));
  EXPECT_EQ(generate(124, n(kMdMove, kDkR8, area, one_and_half)),
            "MOVW A, SP; MOVW A, @A; MOVW RW4, A; MOVL A, #1073217536; MOVL @RW4+4, A; MOVN A, #0; ZEXTW; "
            "MOVL @RW4, A");
}

}  // namespace
}  // namespace cc
