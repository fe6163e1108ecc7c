// The code generators of operations, compares, branches, calls, inline
// routines and service calls on statements built here: the matcher and
// the code walk run over them, and the instructions they leave are read
// back as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_generators.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Three blocks give a branch a choice of targets, and the return test both a last block and one
// that is not last.
constexpr int kBlocks = 3;

// Runs the matcher and the code walk over statements made by hand. The helpers build trees in the
// fixture's own run; append hangs a statement on a block, generate rewrites the blocks in place,
// and block_code prints what is then in them. The run reaches the generators through a pointer to
// table, so table must live as long as the run is used.
class Codegen : public ::testing::Test {
 public:
  void SetUp() override {
    // The pools, the bound state, the unit and the constants come in the order in which they need
    // one another. The register set and the rule index must exist before generate runs the
    // matcher.
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.unit->file_name = char_const(run.ir, "t.c", 3);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    registers_setup(run);
    build_rule_index(run);
    proc.first_block = &blocks[0].h;
    // Chains the blocks in array order. The last keeps its null link, which ends the procedure.
    for (int i = 0; i + 1 < kBlocks; ++i) blocks[i].h.link = &blocks[i + 1].h;
    for (int i = 0; i < kBlocks; ++i) {
      blocks[i].h.kind = kKindOud;
      // Labels 1 to 3. Those made during generation start at L_50001, so the two ranges stay
      // apart.
      blocks[i].label = static_cast<uint32_t>(i + 1);
      blocks[i].flags_b = kBlockGenerate;
    }
    run.co.proc = &proc;
    // The highest pseudo register taken as used. The first one made during generation is therefore
    // p51, and the trees here keep to 40 to 44, below it.
    run.co.lower.max_pseudo = 50;
    register_move_generators(table);
    register_operation_generators(table);
    register_inline_generators(table);
    run.co.select.generators = &table;
  }

  // Gives the node one type for both its result and its operands. Conversions and compares, where
  // the two differ, call md_node directly.
  Mdt* n(int op, Mdt* left = nullptr, Mdt* right = nullptr, int type = kDkI2) {
    return md_node(run, op, type, type, left, right);
  }
  Mdt* r(int reg, int type = kDkI2) { return md_reg(run, reg, type); }
  Mdt* c(int32_t value, int type = kDkI2) { return md_const(run, value, type); }
  // The block's address travels in sym. The printed name comes from comparing that pointer with
  // the array, so to(1) reads back as B1.
  Mdt* to(int block) {
    Mdt* t = n(kMdRiraz, nullptr, nullptr, kDkU2);
    t->sym = &blocks[block].h;
    return t;
  }
  // The content of the frame slot at d (a local), of the type.
  Mdt* local(int32_t d, int type) {
    // For d = -2 this reads back as @RW3+-2. The address is a word whatever the type of the value
    // stored there.
    return n(kMdCont, n(kMdAdd, md_breg(run, kFrameRegister), md_disp(run, d, kDkU2), kDkU2), nullptr, type);
  }
  // A statement computing into p40 of the operation's type.
  Mdt* into(Mdt* op) { return n(kMdMove, r(40, op->type), op, op->type); }
  // Kind 1 gives the callee a 2-byte address and comes out as call; the default kind 2 of call()
  // gives a 4-byte one and comes out as callp.
  Mdt* callee(const char* name, uint8_t call_kind) {
    auto* erd = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
    erd->name = &char_const(run.ir, name, static_cast<uint32_t>(std::string(name).size()))->h;
    erd->call_kind = call_kind;
    Mdt* t = n(kMdRiraz, nullptr, nullptr, call_kind == 1 ? kDkU2 : kDkU4);
    t->sym = &erd->h;
    return t;
  }
  // The right operand is the number of argument bytes already pushed, which the generated code
  // must release after the call.
  Mdt* call(const char* name, int32_t pushed, int type, uint8_t call_kind = 2) {
    return n(kMdCall, callee(name, call_kind), md_disp(run, pushed, kDkU2), type);
  }
  // Arguments hang in one kMdIlarg node on the left, a third value such as a copy length goes on
  // the right, and value selects the routine. Without a first argument a second one is dropped.
  Mdt* inline_node(int number, Mdt* first, Mdt* second, Mdt* kept = nullptr, int type = kDkI2) {
    Mdt* args = first ? n(kMdIlarg, first, second, first->type) : nullptr;
    Mdt* in = n(kMdInline, args, kept, type);
    in->value = number;
    return in;
  }

  // Adds at the end of block b. The list is not cleared here, so a test that generates twice in
  // one block must empty it in between.
  void append(Mdt* root, int b = 0) {
    Mdtc* s = md_statement(run, root);
    OudRec& block = blocks[b];
    s->prev = block.last_mdtc;
    if (block.last_mdtc) block.last_mdtc->next = s; else block.first_mdtc = s;
    block.last_mdtc = s;
  }

  // Prints operands in a notation of the test's own: pseudo registers as p51, the halves of a long
  // as .lo and .hi, blocks as B0 to B2.
  std::string operand(const Mdt* x) {
    if (!x) return "";
    switch (x->op) {
      case kMdReg:
      case kMdArg: {
        std::string s = x->reg >= kFirstPseudo ? "p" + std::to_string(x->reg) : register_name(run, x->reg);
        if (x->part == 1) s += ".lo";
        if (x->part == 2) s += ".hi";
        return s;
      }
      case kMdNumber: return std::to_string(x->value);
      case kMdName: return s_name_text(x);
      case kMdBlockRef: {
        for (int i = 0; i < kBlocks; ++i)
          if (x->sym == &blocks[i].h) return "B" + std::to_string(i);
        return "B?";
      }
      case kMdImmediate: return "#" + operand(x->right);
      case kMdIndirect: return "@" + operand(x->right);
      // The plus is printed before a negative displacement too, hence @RW3+-2.
      case kMdOffset: return operand(x->left) + "+" + operand(x->right);
      case kMdQualifier: return operand(x->left) + ":" + operand(x->right);
      case kMdBnksym: return "bnksym " + operand(x->right);
      // An operand kind not handled here shows its number, so a comparison fails visibly.
      default: return "?" + std::to_string(x->op);
    }
  }
  std::string insn(const Mdt* t) {
    // A qualifier standing alone as a statement defines a label and prints as L_50001: with its
    // colon.
    if (t->op == kMdQualifier) return operand(t->left) + ":";
    // A call keeps its node kind instead of an instruction code, so its name is chosen by its
    // type: the 2-byte type is the near call.
    std::string s = t->op == kMdCall ? std::string(t->type == kDkU2 ? "call" : "callp") : md_kind_name(t->op);
    // The mark makes later phases keep the instruction; printing it as /v lets the expected text
    // check it.
    if (t->flags & kMdtVolatile) s += "/v";
    if (t->left) s += " " + operand(t->left);
    if (t->right) s += ", " + operand(t->right);
    return s;
  }
  std::string block_code(int b = 0) {
    std::string s;
    for (const Mdtc* t = blocks[b].first_mdtc; t; t = t->next) {
      if (!s.empty()) s += "; ";
      s += insn(t->tree);
    }
    return s;
  }
  // The matcher and the code walk over the blocks.
  void generate() {
    // The matcher must come first, since the code walk relies on the rules it has chosen. Both go
    // over the whole procedure, not one block.
    s_dpmain(run);
    s_code_mdt(run);
  }
  // Works on block 0 and returns everything in it, including what an earlier call has left there.
  std::string code_of(Mdt* root) {
    append(root);
    generate();
    return block_code();
  }
  // The run stopped by an internal error: its exit code and what it printed.
  std::string stopped(const std::function<void()>& step) {
    // The output is captured because the error text is checked together with the code. A -1 in
    // front means that the step ended normally.
    testing::internal::CaptureStdout();
    int code = -1;
    try {
      step();
    } catch (const msg::RunEnd& end) {
      code = end.code;
    }
    return std::to_string(code) + " " + testing::internal::GetCapturedStdout();
  }

  CcRun run;
  PudRec proc{};
  OudRec blocks[kBlocks]{};
  GeneratorTable table{};
};

struct Case {
  const char* what;
  // Takes the fixture as a parameter because the tables are made before a test runs, while the
  // tree must be built in the pools of the test that uses it.
  std::function<Mdt*(Codegen&)> tree;
  const char* code;
};

class CodegenCases : public Codegen, public ::testing::WithParamInterface<Case> {};

// The cut operation lands in p51; the move of p51 into the statement's
// own destination p40 that follows (rule 1, a move generator) is left out.
TEST_P(CodegenCases, Generates) {
  const Case& k = GetParam();
  std::string code = code_of(k.tree(*this));
  // A word moves in one instruction and a long goes through A in two, hence two tails. The size
  // test cuts a tail when something stands before it, and also keeps the unsigned subtraction from
  // wrapping.
  for (const std::string tail : {"; MOVW p40, p51", "; MOVL A, p51; MOVL p40, A"})
    if (code.size() > tail.size() && code.compare(code.size() - tail.size(), tail.size(), tail) == 0)
      code.resize(code.size() - tail.size());
  EXPECT_EQ(code, k.code) << k.what;
}

// A load into A pushes its old low word up to AH, so MOVW A, p41; MOVN A, #5; ADDW A adds the two.
// MOVN serves constants up to 15, hence the other form at 16. Long masks are split into words:
// 0xFF00FFFF is 65280 above and all ones below, so AND leaves the low word alone, while 0x30001 is
// 3 and 1 and OR treats both. A byte in memory has to be loaded into A first, so x - b is made as
// b - x and negated. A count put in RW4 is read through R0.
const Case kOperations[] = {
    {"x + 5 takes MOVN and the one-operand add",
     [](Codegen& g) { return g.into(g.n(kMdAdd, g.r(41), g.c(5))); }, "MOVW A, p41; MOVN A, #5; ADDW A; MOVW p51, A"},
    {"x + 16 takes the immediate",
     [](Codegen& g) { return g.into(g.n(kMdAdd, g.r(41), g.c(16))); }, "MOVW A, p41; ADDW A, #16; MOVW p51, A"},
    {"x - y", [](Codegen& g) { return g.into(g.n(kMdSub, g.r(41), g.r(42))); }, "MOVW A, p41; SUBW A, p42; MOVW p51, A"},
    {"long x + y", [](Codegen& g) { return g.into(g.n(kMdAdd, g.r(41, kDkI4), g.r(42, kDkI4), kDkI4)); },
     "MOVL A, p41; ADDL A, p42; MOVL p51, A"},
    {"x & 255 is ZEXT", [](Codegen& g) { return g.into(g.n(kMdAnd, g.r(41), g.c(255))); }, "MOVW A, p41; ZEXT; MOVW p51, A"},
    {"long x & 255 is ZEXT and ZEXTW",
     [](Codegen& g) { return g.into(g.n(kMdAnd, g.r(41, kDkU4), g.c(255, kDkU4), kDkU4)); },
     "MOVL A, p41; ZEXT; ZEXTW; MOVL p51, A"},
    {"long x & 0xFF00FFFF touches the high word alone",
     [](Codegen& g) { return g.into(g.n(kMdAnd, g.r(41, kDkU4), g.c(static_cast<int32_t>(0xFF00FFFF), kDkU4), kDkU4)); },
     "MOVL A, p41; SWAPW; ANDW A, #65280; SWAPW; MOVL p51, A"},
    {"long x & 0xFFFF00F0 touches the low word alone",
     [](Codegen& g) { return g.into(g.n(kMdAnd, g.r(41, kDkU4), g.c(static_cast<int32_t>(0xFFFF00F0), kDkU4), kDkU4)); },
     "MOVL A, p41; ANDW A, #240; MOVL p51, A"},
    {"long x | 0x30001 sets both words",
     [](Codegen& g) { return g.into(g.n(kMdOr, g.r(41, kDkU4), g.c(0x30001, kDkU4), kDkU4)); },
     "MOVL A, p41; ORW A, #1; SWAPW; ORW A, #3; SWAPW; MOVL p51, A"},
    {"long x ^ 0x20000 leaves the low word",
     [](Codegen& g) { return g.into(g.n(kMdExor, g.r(41, kDkU4), g.c(0x20000, kDkU4), kDkU4)); },
     "MOVL A, p41; SWAPW; XORW A, #2; SWAPW; MOVL p51, A"},
    {"long x - 3 is SUBL", [](Codegen& g) { return g.into(g.n(kMdSub, g.r(41, kDkI4), g.c(3, kDkI4), kDkI4)); },
     "MOVL A, p41; SUBL A, #3; MOVL p51, A"},
    {"x << 2 repeats the one-bit shift",
     [](Codegen& g) { return g.into(g.n(kMdShftll, g.r(41), g.c(2))); }, "MOVW A, p41; LSLW A; LSLW A; MOVW p51, A"},
    {"x << 8 is ZEXT and SWAP", [](Codegen& g) { return g.into(g.n(kMdShftll, g.r(41), g.c(8))); },
     "MOVW A, p41; ZEXT; SWAP; MOVW p51, A"},
    {"signed x >> 8 is SWAP and EXT", [](Codegen& g) { return g.into(g.n(kMdShftra, g.r(41), g.c(8))); },
     "MOVW A, p41; SWAP; EXT; MOVW p51, A"},
    {"unsigned x >> 8 is SWAP and ZEXT",
     [](Codegen& g) { return g.into(g.n(kMdShftrl, g.r(41, kDkU2), g.c(8, kDkU2), kDkU2)); },
     "MOVW A, p41; SWAP; ZEXT; MOVW p51, A"},
    {"long x >> 16 signed is SWAPW and EXTW",
     [](Codegen& g) { return g.into(g.n(kMdShftra, g.r(41, kDkI4), g.c(16, kDkI4), kDkI4)); },
     "MOVL A, p41; SWAPW; EXTW; MOVL p51, A"},
    {"x << 5 counts in R0", [](Codegen& g) { return g.into(g.n(kMdShftll, g.r(41), g.c(5))); },
     "MOVW A, p41; MOV R0, #5; LSLW A, R0; MOVW p51, A"},
    {"x >> n counts in RW4", [](Codegen& g) { return g.into(g.n(kMdShftra, g.r(41), g.r(42))); },
     "MOVW A, p41; MOVW RW4, p42; ASRW A, R0; MOVW p51, A"},
    {"x + a word in memory", [](Codegen& g) { return g.into(g.n(kMdAdd, g.r(41), g.local(-2, kDkI2))); },
     "MOVW A, p41; ADDW A, @RW3+-2; MOVW p51, A"},
    {"x - a byte in memory: the byte first, then the negation",
     [](Codegen& g) { return g.into(g.n(kMdSub, g.r(41), g.local(-1, kDkU1))); },
     "MOV A, @RW3+-1; SUBW A, p41; NEGW A; MOVW p51, A"},
    {"x & a signed byte", [](Codegen& g) { return g.into(g.n(kMdAnd, g.r(41), g.local(-1, kDkI1))); },
     "MOVX A, @RW3+-1; ANDW A, p41; MOVW p51, A"},
    {"long x | a long in memory", [](Codegen& g) {
       // A long in memory already has the width of the operation, so ORL takes it directly. The
       // byte operands above need a load into A to widen them.
       return g.into(g.n(kMdOr, g.r(41, kDkU4), g.local(-4, kDkU4), kDkU4));
     }, "MOVL A, p41; ORL A, @RW3+-4; MOVL p51, A"},
    {"x * y", [](Codegen& g) { return g.into(g.n(kMdMult, g.r(41), g.r(42))); }, "MOVW A, p41; MULUW A, p42; MOVW p51, A"},
    {"signed x / y", [](Codegen& g) { return g.into(g.n(kMdDiv, g.r(41), g.r(42))); },
     "MOVW A, p41; EXTW; MOVW RW4, p42; DIVW A, RW4; MOVW p51, A"},
    {"unsigned x % y leaves the remainder in the destination",
     [](Codegen& g) { return g.into(g.n(kMdMod, g.r(41, kDkU2), g.r(42, kDkU2), kDkU2)); },
     "MOVW A, p41; ZEXTW; MOVW p51, p42; MODUW p51"},
    {"~x", [](Codegen& g) { return g.into(g.n(kMdNot, g.r(41))); }, "MOVW A, p41; NOTW A; MOVW p51, A"},
    {"long ~x", [](Codegen& g) { return g.into(g.n(kMdNot, g.r(41, kDkU4), nullptr, kDkU4)); },
     "MOVL A, p41; NOTW A; SWAPW; NOTW A; SWAPW; MOVL p51, A"},
    {"-f flips the sign of the high word",
     [](Codegen& g) { return g.into(g.n(kMdUmin, g.r(41, kDkR4), nullptr, kDkR4)); },
     "MOVL A, p41; MOVL p51, A; MOVW A, #32768; XORW p51.hi, A"},
};
INSTANTIATE_TEST_SUITE_P(Operations, CodegenCases, testing::ValuesIn(kOperations));

// Negates a double through pointers: to and from are the numbers of registers that hold addresses,
// and kMdCont stands for the eight bytes there. Equal numbers give a negation in place.
Mdt* negated_double(Codegen& g, int to, int from) {
  Mdt* source = g.n(kMdCont, g.r(from, kDkU2), nullptr, kDkR8);
  return g.n(kMdMove, g.n(kMdCont, g.r(to, kDkU2), nullptr, kDkR8), g.n(kMdUmin, source, nullptr, kDkR8), kDkR8);
}

// The sign is the top bit of byte 7, and 128 is the mask that flips it. The other seven bytes are
// copied with RW0 = 7; when source and target are the same register there is nothing to copy.
const Case kNegations[] = {
    {"-d into another double flips the sign byte and copies the other seven",
     [](Codegen& g) { return negated_double(g, 43, 42); },
     "MOV A, @p42+7; XOR A, #128; MOV @p43+7, A; MOVN A, #7; MOVW RW0, A; MOVW A, p43; MOVW A, p42; MOVSI DTB, DTB"},
    {"d = -d only flips", [](Codegen& g) { return negated_double(g, 42, 42); },
     "MOV A, @p42+7; XOR A, #128; MOV @p42+7, A"},
};
INSTANTIATE_TEST_SUITE_P(Negations, CodegenCases, testing::ValuesIn(kNegations));

// The kMdRiraz on the right has no symbol and just carries the target type. The node's result type
// is to and its operand type is from, with the value in p41.
Mdt* conversion(Codegen& g, int to, int from) {
  Mdt* type = g.n(kMdRiraz, nullptr, nullptr, to);
  return g.into(md_node(g.run, kMdConv, to, from, g.r(41, from), type));
}

// Narrowing to a byte follows the sign of the target, EXT for i1 and ZEXT for u1. Widening follows
// the source, EXTW for i2 and ZEXTW for u1. A change of sign alone keeps the bits, and i4 to i2
// just takes the low half.
const Case kConversions[] = {
    {"i2 to i1 sign-extends the byte", [](Codegen& g) { return conversion(g, kDkI1, kDkI2); },
     "MOVW A, p41; EXT; MOVW p51, A"},
    {"i4 to i1 takes the low word", [](Codegen& g) { return conversion(g, kDkI1, kDkI4); },
     "MOVW A, p41.lo; EXT; MOVW p51, A"},
    {"i2 to i4 is EXTW", [](Codegen& g) { return conversion(g, kDkI4, kDkI2); }, "MOVW A, p41; EXTW; MOVL p51, A"},
    {"u1 to u4 is ZEXTW", [](Codegen& g) { return conversion(g, kDkU4, kDkU1); }, "MOVW A, p41; ZEXTW; MOVL p51, A"},
    {"i2 to u1 is ZEXT", [](Codegen& g) { return conversion(g, kDkU1, kDkI2); }, "MOVW A, p41; ZEXT; MOVW p51, A"},
    {"i4 to u4 is a move through A", [](Codegen& g) { return conversion(g, kDkU4, kDkI4); },
     "MOVL A, p41; MOVL p51, A"},
    {"i4 to i2 is a word move", [](Codegen& g) { return conversion(g, kDkI2, kDkI4); }, "MOVW p51, p41.lo"},
};
INSTANTIATE_TEST_SUITE_P(Conversions, CodegenCases, testing::ValuesIn(kConversions));

// The code in value tells a data address (0) from a code address (1) and so picks the bank
// register when a near pointer widens.
Mdt* pointer_conversion(Codegen& g, int to, int from, int32_t code) {
  Mdt* type = g.n(kMdRiraz, nullptr, nullptr, to);
  Mdt* p = md_node(g.run, kMdPconv, to, from, g.r(41, from), type);
  p->value = code;
  return g.into(p);
}

// The bank is loaded first, so that loading the offset pushes it into the upper word. A then holds
// bank and offset as one far address, ready for MOVL.
const Case kPointerConversions[] = {
    {"a near data address widens with DTB", [](Codegen& g) { return pointer_conversion(g, kDkU4, kDkU2, 0); },
     "MOV A, DTB; MOVW A, p41; MOVL p51, A"},
    {"a near code address widens with PCB", [](Codegen& g) { return pointer_conversion(g, kDkU4, kDkU2, 1); },
     "MOV A, PCB; MOVW A, p41; MOVL p51, A"},
    {"a far address narrows to its low word", [](Codegen& g) { return pointer_conversion(g, kDkU2, kDkU4, 0); },
     "MOVW p51, p41.lo"},
};
INSTANTIATE_TEST_SUITE_P(PointerConversions, CodegenCases, testing::ValuesIn(kPointerConversions));

// The result is a word whatever type the operands have. The relation goes in value, and into
// stores the 1 or 0.
Mdt* compare(Codegen& g, int op, Mdt* right, int type = kDkI2) {
  Mdt* cmp = md_node(g.run, kMdCmp, kDkI2, type, g.r(41, type), right);
  cmp->value = op;
  return g.into(cmp);
}
// Jumps to blocks[1] when the relation in value holds. The condition is the right operand of the
// goto; a goto without one is unconditional.
Mdt* branch(Codegen& g, int op, Mdt* right, int type = kDkI2) {
  Mdt* cc = g.n(kMdBcc, g.r(41, type), right, type);
  cc->value = op;
  return g.n(kMdGoto, g.to(1), cc, kDkNone);
}

// NCC keeps the MOVN behind it from changing the flags, so the 1 can be loaded between compare and
// branch; if the relation holds, the branch skips the load of 0. A byte from memory is loaded
// first, so the operands change sides and the relation must follow: a < b becomes b > a, BGT, and
// unsigned a <= b becomes b >= a, BNC. Jumps to blocks come out in the long forms such as BEQ16,
// the jump over one MOVN in the short form.
const Case kCompares[] = {
    {"a < b signed gives 1 or 0 with a fresh label", [](Codegen& g) { return compare(g, kMdLt, g.r(42)); },
     "MOVW A, p41; CMPW A, p42; NCC; MOVN A, #1; BLT L_50001; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"unsigned a >= b is BNC", [](Codegen& g) { return compare(g, kMdGe, g.r(42, kDkU2), kDkU2); },
     "MOVW A, p41; CMPW A, p42; NCC; MOVN A, #1; BNC L_50001; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"long a == 7", [](Codegen& g) { return compare(g, kMdEq, g.c(7, kDkI4), kDkI4); },
     "MOVL A, p41; CMPL A, #7; NCC; MOVN A, #1; BEQ L_50001; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"a compare after a library compare reads the flags",
     [](Codegen& g) {
       // Both operands are null because the library compare has left its answer in the flags. A
       // CMPW here would destroy it.
       Mdt* cmp = md_node(g.run, kMdCmp, kDkU2, kDkR4, nullptr, nullptr);
       cmp->value = kMdGt;
       return g.into(cmp);
     },
     "NCC; MOVN A, #1; BGT L_50001; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"a < a byte in memory: the byte first and the condition mirrored",
     [](Codegen& g) { return compare(g, kMdLt, g.local(-1, kDkI1)); },
     "MOVX A, @RW3+-1; CMPW A, p41; NCC; MOVN A, #1; BGT L_50001; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"a branch on an unsigned byte in memory, mirrored",
     [](Codegen& g) { return branch(g, kMdBle, g.local(-1, kDkU1), kDkU2); }, "MOV A, @RW3+-1; CMPW A, p41; BNC16 B1"},
    {"a branch on a word in memory", [](Codegen& g) { return branch(g, kMdBeq, g.local(-2, kDkI2)); },
     "MOVW A, p41; CMPW A, @RW3+-2; BEQ16 B1"},
    {"a branch on a small constant", [](Codegen& g) { return branch(g, kMdBle, g.c(3)); },
     "MOVW A, p41; MOVN A, #3; CMPW A; BLE16 B1"},
    {"an unsigned branch on registers", [](Codegen& g) { return branch(g, kMdBgt, g.r(42, kDkU2), kDkU2); },
     "MOVW A, p41; CMPW A, p42; BHI16 B1"},
    {"a branch on library flags",
     [](Codegen& g) {
       // The branch has no operands either, so nothing but the jump itself may come out.
       Mdt* cc = g.n(kMdBcc, nullptr, nullptr, kDkR8);
       cc->value = kMdBne;
       return g.n(kMdGoto, g.to(2), cc, kDkNone);
     },
     "BNE16 B2"},
    {"goto", [](Codegen& g) { return g.n(kMdGoto, g.to(1), nullptr, kDkNone); }, "BRA16 B1"},
};
INSTANTIATE_TEST_SUITE_P(Compares, CodegenCases, testing::ValuesIn(kCompares));

// The result goes to p44, so the final move stays in the expected text: the cut in Generates
// applies to moves from p51 to p40.
Mdt* result_of(Codegen& g, Mdt* value) { return g.n(kMdMove, g.r(44, value->type), value, value->type); }
// A null destination means that the value is computed for its effect and dropped.
Mdt* no_result(Codegen& g, Mdt* value) { return g.n(kMdMove, nullptr, value, value->type); }

// The caller releases the arguments. Two bytes go with POPW AH, which works while the result is in
// the low word; a long result fills AH as well, so ADDSP #2 takes its place. A double is returned
// in memory: SP plus the pushed bytes is passed in A, with 4 loaded by MOVN and 20, above its
// limit of 15, added as an immediate.
const Case kCalls[] = {
    {"two bytes of arguments go with POPW AH",
     [](Codegen& g) { return result_of(g, g.call("g", 2, kDkI2)); }, "callp _g; POPW AH; MOVW p44, A"},
    {"a near callee, nothing pushed", [](Codegen& g) { return no_result(g, g.call("g", 0, kDkI2, 1)); }, "call _g"},
    {"a long result keeps AH: ADDSP #2",
     [](Codegen& g) { return result_of(g, g.call("g", 2, kDkI4)); }, "callp _g; ADDSP #2; MOVL p44, A"},
    {"six bytes", [](Codegen& g) { return no_result(g, g.call("g", 6, kDkI2)); }, "callp _g; ADDSP #6"},
    {"a double result: the return area's address above the arguments",
     [](Codegen& g) { return no_result(g, g.call("d", 4, kDkR8)); },
     "MOVW A, SP; MOVN A, #4; ADDW A; callp _d; ADDSP #4"},
    {"a double result past 15 bytes of arguments",
     [](Codegen& g) { return no_result(g, g.call("d", 20, kDkR8)); }, "MOVW A, SP; ADDW A, #20; callp _d; ADDSP #20"},
    {"through a near pointer",
     [](Codegen& g) { return no_result(g, g.n(kMdCall, g.r(43, kDkU2), md_disp(g.run, 0, kDkU2), kDkI2)); },
     "call @p43"},
    {"a library routine", [](Codegen& g) {
       // A library node here has no operands. Its value is the routine's number, and 10 comes out
       // as FADD.
       Mdt* lib = g.n(kMdLib, nullptr, nullptr, kDkR4);
       lib->value = 10;
       return result_of(g, lib);
     }, "callp FADD; MOVL p44, A"},
    {"a far block copy releases its ten bytes", [](Codegen& g) {
       // The tree gives no byte count for routine 41, so the ten bytes released come from the
       // generator's knowledge of the routine.
       Mdt* lib = g.n(kMdLib, nullptr, nullptr, kDkNone);
       lib->value = 41;
       return no_result(g, lib);
     }, "callp MEMCPYFF; ADDSP #10"},
    {"the hidden parameter in a register",
     [](Codegen& g) { return g.into(g.n(kMdHparam, nullptr, nullptr, kDkU2)); }, "MOVW A, SP; MOVW A, @A; MOVW p51, A"},
    {"inline assembly is one text line the later phases keep",
     [](Codegen& g) { return g.n(kMdAsmst, nullptr, nullptr, kDkNone); }, "text/v"},
    {"the stack adjustment", [](Codegen& g) {
       // SP as both the target and the base of the sum is recognised as a stack adjustment, and
       // one ADDSP replaces load, add and store.
       return g.n(kMdMove, md_breg(g.run, kRegSP), g.n(kMdAdd, md_breg(g.run, kRegSP), md_disp(g.run, -4, kDkU2), kDkU2), kDkU2);
     }, "ADDSP #-4"},
};
INSTANTIATE_TEST_SUITE_P(Calls, CodegenCases, testing::ValuesIn(kCalls));

// 191 is 0xBF and clears the bit that 64 sets. A level in a variable is shifted by 13 into the top
// three bits of PS, and 8191, 0x1FFF, keeps the others. A vector takes four bytes, counted down
// from 65532: vector 5 lies at 65532 - 5 * 4 = 65512, which is 0xFFE8, and for a variable one the
// two LSLW multiply by 4. In the block copies RW0 holds the length, and A the target address above
// the source address.
const Case kInlines[] = {
    {"__DI", [](Codegen& g) { return no_result(g, g.inline_node(1, nullptr, nullptr)); }, "AND/v CCR, #191"},
    {"__EI", [](Codegen& g) { return no_result(g, g.inline_node(2, nullptr, nullptr)); }, "OR/v CCR, #64"},
    {"__set_il(3)", [](Codegen& g) { return no_result(g, g.inline_node(3, g.c(3), nullptr)); }, "MOV/v ILM, #3"},
    {"__set_il of a variable goes through PS",
     [](Codegen& g) { return no_result(g, g.inline_node(3, g.r(41), nullptr)); },
     "MOVW/v A, p41; MOV R0, #13; LSLW A, R0; PUSHW PS; POPW A; ANDW A, #8191; ORW A; PUSHW A; POPW PS"},
    {"__set_vect(5, h) writes at 0xFFE8 of bank 0xFF",
     [](Codegen& g) { return no_result(g, g.inline_node(4, g.c(5), g.r(42, kDkU2))); },
     "MOV A, #255; MOV ADB, A; MOVW RW7, #65512; MOV A, PCB; MOVW A, p42; MOVL ADB:@RW7, A"},
    {"__set_vect of a variable vector",
     [](Codegen& g) { return no_result(g, g.inline_node(4, g.r(41), g.r(42, kDkU4))); },
     "MOV A, #255; MOV ADB, A; MOVW A, #65532; MOVW A, p41; LSLW A; LSLW A; SUBW A; MOVW RW7, A; MOVL A, p42; "
     "MOVL ADB:@RW7, A"},
    {"__mulu", [](Codegen& g) { return g.into(g.inline_node(6, g.r(41, kDkU2), g.r(42, kDkU2), nullptr, kDkU4)); },
     "MOVW A, p41; MULUW A, p42; MOVL p51, A"},
    {"__div without a destination divides in RW7",
     [](Codegen& g) { return no_result(g, g.inline_node(7, g.r(41, kDkI4), g.r(42))); },
     "MOVL A, p41; MOVW RW7, p42; DIVW A, RW7; MOVW RW7, A"},
    {"__modu", [](Codegen& g) { return g.into(g.inline_node(10, g.r(41, kDkU4), g.r(42, kDkU2), nullptr, kDkU2)); },
     "MOVL A, p41; MOVW p51, p42; MODUW p51"},
    {"__wait_nop", [](Codegen& g) { return no_result(g, g.inline_node(17, nullptr, nullptr)); }, "NOP/v"},
    {"a structure into the caller's area",
     [](Codegen& g) {
       // The target is the address the caller passed for its result. It lies on the stack, so
       // MOVSI writes through SPB while it reads through DTB.
       Mdt* hidden = g.n(kMdHparam, nullptr, nullptr, kDkU2);
       return no_result(g, g.inline_node(14, hidden, g.r(42, kDkU2), g.c(10, kDkU2), kDkStruct));
     },
     "MOVN A, #10; MOVW RW0, A; MOVW A, SP; MOVW A, @A; MOVW A, p42; MOVSI SPB, DTB"},
    {"a ten-byte copy between near objects",
     [](Codegen& g) {
       // Two near addresses share DTB, so no bank register changes. The length is loaded first
       // because it goes through A, which must hold the two addresses when MOVSI starts.
       return no_result(g, g.inline_node(14, g.r(41, kDkU2), g.r(42, kDkU2), g.c(10, kDkU2), kDkStruct));
     },
     "MOVN A, #10; MOVW RW0, A; MOVW A, p41; MOVW A, p42; MOVSI DTB, DTB"},
    {"a copy between far objects keeps DTB on the stack",
     [](Codegen& g) {
       // Both banks must be set: the source takes DTB and the target ADB. Near data is reached
       // through DTB, so it is pushed first and restored at the end. The length 20 goes straight
       // into RW0 and leaves the addresses in A alone.
       return no_result(g, g.inline_node(14, g.r(41, kDkU4), g.r(42, kDkU4), g.c(20, kDkU2), kDkStruct));
     },
     "MOV A, DTB; PUSHW A; MOVW A, p42.hi; MOV DTB, A; MOVW A, p41.hi; MOV ADB, A; MOVW A, p41.lo; "
     "MOVW A, p42.lo; MOVW RW0, #20; MOVSI ADB, DTB; POPW A; MOV DTB, A"},
    {"a copy from a far source of a counted length",
     [](Codegen& g) {
       // With just the source far, its bank fits in ADB while DTB goes on serving the near target,
       // so nothing has to be saved.
       return no_result(g, g.inline_node(14, g.r(41, kDkU2), g.r(42, kDkU4), g.r(43, kDkU2), kDkStruct));
     },
     "MOVW A, p42.hi; MOV ADB, A; MOVW A, p41; MOVW A, p42.lo; MOVW RW0, p43; MOVSI DTB, ADB"},
};
INSTANTIATE_TEST_SUITE_P(Inlines, CodegenCases, testing::ValuesIn(kInlines));

// The service number goes in value. used decides whether the returned code is stored in p40 or
// dropped.
Mdt* service(Codegen& g, int number, Mdt* first, Mdt* second, bool used) {
  Mdt* rsc = g.n(kMdRsc, first, second);
  rsc->value = number;
  return used ? g.into(rsc) : no_result(g, rsc);
}

// Arguments are loaded last to first, so the first ends in the low word of A and the second above
// it. get_tid has its value in A: it is stored through the pointer and replaced by 0, unless BNE
// skips both and leaves the code in A. ret_int and ret_wup leave an interrupt routine, hence
// UNLINK and RETI. After ext_tsk, BRA $ loops in place, so control cannot run on into what
// follows.
const Case kServices[] = {
    {"ext_tsk does not come back", [](Codegen& g) { return service(g, 11, nullptr, nullptr, false); },
     "INTP ext_tsk; BRA $"},
    {"wup_tsk(id)", [](Codegen& g) { return service(g, 45, g.r(41), nullptr, true); },
     "MOVW A, p41; INTP wup_tsk; MOVW p51, A"},
    {"act_cyc: the second argument first", [](Codegen& g) { return service(g, 0, g.r(41), g.r(42), false); },
     "MOVW A, p42; MOVW A, p41; INTP act_cyc"},
    {"get_tid: the value through the pointer",
     [](Codegen& g) { return service(g, 15, g.r(41, kDkU2), nullptr, true); },
     "INTP get_tid; BNE L_50001; MOVW @p41, A; MOVN A, #0; L_50001:; MOVW p51, A"},
    {"ret_int", [](Codegen& g) { return service(g, 27, nullptr, nullptr, false); }, "UNLINK; RETI"},
    {"ret_wup wakes the task up", [](Codegen& g) { return service(g, 29, g.r(41), nullptr, false); },
     "MOVW A, p41; INTP wup_tsk; UNLINK; RETI"},
    {"def_cyc: the pointer's bank", [](Codegen& g) { return service(g, 10, g.r(41), g.r(42, kDkU2), false); },
     "MOV A, DTB; MOV ADB, A; MOVW A, p42; MOVW A, p41; INTP def_cyc"},
};
INSTANTIATE_TEST_SUITE_P(Services, CodegenCases, testing::ValuesIn(kServices));

TEST_F(Codegen, JumpTableChecksTheIndexUnsignedAndCountsItsLabels) {
  // count covers the two cases, and the slot after them holds the default, so the record is made
  // with room for three targets. The local table hides the fixture's generator table.
  auto* table = reinterpret_cast<BtlRec*>(ir_new_record(run.ir, kKindBtl, 0, sizeof(BtlRec) + 3 * sizeof(OudRec*)));
  table->count = 2;
  table->targets()[0] = &blocks[1];
  table->targets()[1] = &blocks[2];
  table->targets()[2] = &blocks[2];
  Mdt* address = n(kMdRiraz, nullptr, nullptr, kDkU2);
  address->sym = &table->h;
  // The unsigned test catches a negative index as well: -1 is 65535, not below 2, and goes to the
  // default B2. LSLW turns the index into a byte offset, as an entry takes two bytes.
  EXPECT_EQ(code_of(n(kMdGoto, address, n(kMdGotbl, r(41), c(2)), kDkNone)),
            "MOVW A, p41; CMPW A, #2; BNC16 B2; LSLW A; ADDW A, #L_50001; MOVW A, PCB:@A; JMP @A; L_50001:; "
            ".DATA.H B1; .DATA.H B2");
  EXPECT_EQ(blocks[1].label_needed, 1);
  // One for the table entry and one for the default branch.
  EXPECT_EQ(blocks[2].label_needed, 2);
}

TEST_F(Codegen, ReleasesOfCallsInARowMergeUnderTheAddspFlag) {
  // The releases of f and g are put off until after h, and 2 + 4 + 2 = 8 bytes go with one ADDSP
  // before the result is stored.
  run.be.chip_flags |= kChipAddsp;
  append(no_result(*this, call("f", 2, kDkI2)));
  append(no_result(*this, call("g", 4, kDkI2)));
  append(result_of(*this, call("h", 2, kDkI2)));
  generate();
  EXPECT_EQ(block_code(), "callp _f; callp _g; callp _h; ADDSP #8; MOVW p44, A");
  // Without the flag each call releases its own.
  run.be.chip_flags = 0;
  blocks[1].first_mdtc = blocks[1].last_mdtc = nullptr;
  append(no_result(*this, call("f", 2, kDkI2)), 1);
  append(no_result(*this, call("g", 4, kDkI2)), 1);
  // Block 0 already holds finished instructions. Without its generate flag the second run leaves
  // it alone and works on block 1.
  blocks[0].flags_b = 0;
  generate();
  EXPECT_EQ(block_code(1), "callp _f; POPW AH; callp _g; ADDSP #4");
}

TEST_F(Codegen, FrameAddresses) {
  Mdt* frame = n(kMdAdd, md_breg(run, kFrameRegister), md_disp(run, -6, kDkU2), kDkU2);
  EXPECT_EQ(code_of(n(kMdMove, r(41, kDkU2), frame, kDkU2)), "MOVEA p41, @RW3+-6");
  // Off the stack pointer the sum is made in A.
  blocks[0].first_mdtc = blocks[0].last_mdtc = nullptr;
  // The block was emptied because code_of returns everything in it, and the MOVEA from the first
  // half would show up again.
  Mdt* stack = n(kMdAdd, md_breg(run, kRegSP), md_disp(run, 4, kDkU2), kDkU2);
  EXPECT_EQ(code_of(n(kMdMove, r(41, kDkU2), stack, kDkU2)), "MOVW A, SP; ADDW A, #4; MOVW p41, A");
}

// A 32-bit frame address takes the stack's bank: by the chip series, the
// interrupt mark, the chip flags and the procedure's stack marks.
TEST_F(Codegen, FarFrameAddressesTakeTheStacksBank) {
  // Rows that differ in one input show which one wins: the USB mark selects USB in series 2, but
  // kChipExcept turns the same row into a call of LOADSPB, as does having no mark at all.
  struct {
    uint32_t series, chip;
    uint8_t interrupt, marks;
    const char* bank;
  } cases[] = {
      {0, 0, 0, 0, "MOV A, SPB"},
      {2, 0, kPudCoInterrupt, 0, "MOV A, SSB"},
      {1, kChipSsb, 0, 0, "MOV A, SSB"},
      {2, kChipExcept, 0, kStackMarkUsb, "callp LOADSPB"},
      {2, 0, 0, kStackMarkUsb, "MOV A, USB"},
      {2, 0, 0, kStackMarkSsb, "MOV A, SSB"},
      {2, 0, 0, 0, "callp LOADSPB"},
  };
  for (const auto& k : cases) {
    run.be.chip_series = k.series;
    run.be.chip_flags = k.chip;
    // The run and the procedure are shared by the rows, so the four inputs are set anew in each
    // pass and none carries over.
    proc.co_flags2 = k.interrupt;
    proc.bank_marks = k.marks;
    blocks[0].first_mdtc = blocks[0].last_mdtc = nullptr;
    Mdt* frame = n(kMdAdd, md_breg(run, kFrameRegister), md_disp(run, 4, kDkU4), kDkU4);
    EXPECT_EQ(code_of(n(kMdMove, r(41, kDkU4), frame, kDkU4)), std::string(k.bank) + "; MOVEA A, @RW3+4; MOVL p41, A")
        << k.bank;
  }
  // Two rows call LOADSPB, routine 39, and the entry is still 1: it marks the use and does not
  // count calls.
  EXPECT_EQ(run.co.lib_used[39], 1);
}

TEST_F(Codegen, AddressOfASymbol) {
  auto* var = reinterpret_cast<VarRec*>(ir_new_record(run.ir, kKindVar, kDkI2, sizeof(VarRec)));
  var->var_kind = kVkStatic;
  // The number makes the assembler name LI_7. The displacement 4 is joined to it in the immediate,
  // so no addition is left for run time.
  var->static_number = 7;
  Mdt* symbol = n(kMdRiraz, nullptr, nullptr, kDkU2);
  symbol->sym = &var->h;
  EXPECT_EQ(code_of(n(kMdMove, r(41, kDkU2), n(kMdAdd, symbol, md_disp(run, 4, kDkU2), kDkU2), kDkU2)),
            "MOVW p51, #LI_7+4; MOVW p41, p51");
}

TEST_F(Codegen, InternalErrors) {
  // An inline routine without a sequence.
  append(no_result(*this, inline_node(11, r(41, kDkU2), r(42, kDkU2))));
  // Number 11 reaches the inline generator but has no sequence there. Comparing a prefix leaves
  // the rest of the message open.
  EXPECT_EQ(stopped([&] { generate(); }).substr(0, 64),
            "16 Internal Error at BE5b@s_cgilfc@s_inline_main()@236/*illegal ");
  // A return before the last block.
  blocks[0].first_mdtc = blocks[0].last_mdtc = nullptr;
  // The statement that stopped the run was still in the block, so the list was emptied first.
  // Block 0 has two blocks after it, and a return that gives no instruction would run on into
  // them.
  append(n(kMdReturn, nullptr, nullptr, kDkNone));
  EXPECT_EQ(stopped([&] { generate(); }).substr(0, 45), "16 Internal Error at BE5b@s_cgbra@s_return()@");
  // A 32-bit division that the library should have taken.
  blocks[0].first_mdtc = blocks[0].last_mdtc = nullptr;
  // Both operands are longs, while the inline division above shows DIVW taking a long by a word.
  append(into(n(kMdDiv, r(41, kDkI4), r(42, kDkI4), kDkI4)));
  EXPECT_EQ(stopped([&] { generate(); }).substr(0, 48), "16 Internal Error at BE5b@s_cgop@s_div_reg()@354");
}

TEST_F(Codegen, ReturnInTheLastBlockGivesNothing) {
  // In the last block control reaches the procedure's end anyway, so the statement vanishes
  // without an instruction.
  append(n(kMdReturn, nullptr, nullptr, kDkNone), kBlocks - 1);
  generate();
  EXPECT_EQ(block_code(kBlocks - 1), "");
}

// Every code the generators name has its mnemonic.
TEST(CodegenCodes, NamesFollowTheMnemonics) {
  EXPECT_STREQ(md_kind_name(Insn::kDataH), ".DATA.H");
  EXPECT_STREQ(md_kind_name(Insn::kBlt16), "BLT16");
  EXPECT_STREQ(md_kind_name(Insn::kCallp), "CALLP");
  EXPECT_STREQ(md_kind_name(Insn::kNcc), "NCC");
  EXPECT_STREQ(md_kind_name(Insn::kZextw), "ZEXTW");
  EXPECT_STREQ(md_kind_name(Insn::kMovpx), "MOVPX");
  EXPECT_STREQ(md_kind_name(Insn::kModuw), "MODUW");
}

// In chip series 0 a far address is taken into A and the operand is @A:
// the memory value comes first, through the MOVP codes.
TEST_F(Codegen, AnOperandAtAGoesFirst) {
  run.be.chip_series = 0;
  // The pointer in p43 is four bytes wide; the value read through it is a word.
  Mdt* far = n(kMdCont, r(43, kDkU4), nullptr, kDkI2);
  // A is needed for the address, so x cannot be loaded first: value - x is made and then negated.
  // This test does not go through the cut in Generates, so the closing move to p40 stays in the
  // text.
  EXPECT_EQ(code_of(into(n(kMdSub, r(41), far))), "MOVL A, p43; MOVPW A, @A; SUBW A, p41; NEGW A; MOVW p51, A; MOVW p40, p51");
}

}  // namespace
}  // namespace cc
