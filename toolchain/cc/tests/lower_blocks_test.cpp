// The block lowering on statement lists built here: where blocks split,
// the control stack's faults, the function's end, the operand pass and
// the loop-nest records with their loop-variable pattern.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Raw operation codes; the expected shapes below print them as beq, bne and load.
constexpr unsigned kBeq = 162, kBne = 165, kLoad = 1;

// Gives each test a fresh run with one unit. Procedure set-up is left to begin(), so a test can
// first set the switches and the optimisation level that the lowering is to see.
class LowerBlocks : public ::testing::Test {
 protected:
  // The order matters: the pools come first because the IR state and the trees are bound to them,
  // and begin() needs the unit made here.
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    trees_init(run.trees, run.pools, run.ir);
  }
  // May be called again within a test. Each call replaces proc, so shape() shows just the newest
  // procedure, but block labels go on counting unless the test sets block_number back to 0.
  void begin() {
    proc = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6);
    lowering_begin(run, proc);
  }
  // The first operand is untyped because some kinds take a child node and others a constant
  // record. A source position is set only on kinds whose table entry has room for it, extra of 2
  // or more.
  TreeNode* node(unsigned kind, void* first = nullptr, TreeNode* second = nullptr) {
    TreeNode* n = node_make(run.trees, kind, nullptr, first, second);
    if (kTreeKinds[kind].extra >= 2) stmt_set_position(n, "t.c", 1);
    return n;
  }
  VarRec* var(const char* name) {
    return make_variable(run.ir, kDkI2, char_const(run.ir, name, std::strlen(name)), 4, 5);
  }
  // Adding an operation can itself open a new block, as after a goto, so read run.low.block after
  // this call to learn where the operation went.
  GenRec* op(unsigned code, std::initializer_list<IrRecord*> operands = {}) { return emit(run, code, 0, operands); }
  // The blocks as "label:op,op|": the markers left out, a jump with the
  // label it goes to.
  std::string shape() const {
    std::string s;
    for (const IrRecord* r = proc->first_block; r; r = r->link) {
      const auto* b = reinterpret_cast<const OudRec*>(r);
      s += std::to_string(b->label);
      s += ':';
      bool first = true;
      for (const IrRecord* o = b->first_op; o; o = o->link) {
        if (o->code == kOpSid || o->code == kOpEfu) continue;
        if (!first) s += ",";
        first = false;
        s += operation_name(o->code);
        const auto* g = reinterpret_cast<const GenRec*>(o);
        // The operand count comes from the operation table. Slots may be null, since the tests
        // leave out operands they don't care about, and only a record of the block kind may be
        // cast to read its label.
        const unsigned n = kOperations[o->code].operands;
        for (unsigned i = 0; i < n; ++i)
          if (g->operands()[i] && g->operands()[i]->kind == kKindOud) {
            s += '>';
            s += std::to_string(reinterpret_cast<const OudRec*>(g->operands()[i])->label);
          }
      }
      s += "|";
    }
    return s;
  }
  CcRun run;
  // Null until begin() has run; shape() reads it without a check.
  PudRec* proc = nullptr;
};

// Every block is framed by its head marker and its end marker.
TEST_F(LowerBlocks, BlocksKeepTheirMarkers) {
  begin();
  op(kLoad);
  OudRec* b = run.low.block;
  ASSERT_EQ(b->first_op->code, kOpSid);
  ASSERT_EQ(b->last_op->code, kOpEfu);
  // The block is still open here, yet it already has its end marker. New operations must therefore
  // be linked in before that marker and not after it.
  EXPECT_EQ(b->first_op->link->code, kLoad);
  EXPECT_EQ(b->first_op->link->link, b->last_op);
}

// One row: the codes are emitted in order into a new procedure, and shape is the text expected
// from shape() afterwards.
struct SplitCase {
  const char* name;
  bool letter_z;
  std::vector<unsigned> codes;
  const char* shape;
};

// A label (block 9) that every jump goes to, so the shapes stay short.
TEST_F(LowerBlocks, SplitsAfterJumps) {
  const SplitCase cases[] = {
      {"code after goto", false, {kOpGoto, kLoad}, "1:goto>2|3:load|"},
      {"branches then goto stay", false, {kBeq, kBne, kOpGoto, kLoad}, "1:beq>2,bne>2,goto>2|3:load|"},
      {"branch after goto splits", false, {kOpGoto, kBeq}, "1:goto>2|3:beq>2|"},
      {"code after return", false, {kOpReturn, kLoad}, "1:return|3:load|"},
      {"letter z splits every run", true, {kBeq, kBne, kLoad}, "1:beq>2|3:bne>2|4:load|"},
      {"straight code", false, {kLoad, kLoad}, "1:load,load|"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With the counter at 0 the entry block gets label 1 and the jump target 2, so the first split
    // gets 3. The target is never started, so it shows up as a destination but not as a block in
    // the chain.
    run.ir.block_number = 0;
    // Written for each row, as the switch would otherwise carry over from the row before. It is
    // set ahead of begin().
    run.sw.letter('z') = c.letter_z;
    begin();
    OudRec* target = block_new(run);
    for (unsigned code : c.codes) {
      // A goto takes its target as first operand, a three-operand branch as third. The test
      // against kLoad keeps a load from being handed a block as an operand.
      const unsigned n = kOperations[code].operands;
      if (code == kOpGoto)
        op(code, {&target->h});
      else if (n == 3 && code != kLoad)
        op(code, {nullptr, nullptr, &target->h});
      else
        op(code);
    }
    EXPECT_EQ(shape(), c.shape);
  }
}

// With the optimisation letter P a statement start past the G number
// begins a new block, unless the function has asm.
TEST_F(LowerBlocks, SizeSplitAtStatementStart) {
  run.sw.opt_letter('P') = 1;
  run.sw.g_number = 2;
  begin();
  for (int i = 0; i < 3; ++i) {
    op(kOpSid, {nullptr});
    op(kLoad);
  }
  // The second statement start opens block 2, but the third stays in it: the split depends on the
  // size reached, not on the statement count.
  EXPECT_EQ(shape(), "1:load|2:load,load|");
  run.ir.block_number = 0;
  begin();
  // The letter P and the G number are still set from the first half, so this flag alone accounts
  // for the missing split. It has to be set before the first operation.
  run.low.has_asm = true;
  for (int i = 0; i < 3; ++i) {
    op(kOpSid, {nullptr});
    op(kLoad);
  }
  EXPECT_EQ(shape(), "1:load,load,load|");
}

TEST_F(LowerBlocks, EmptyControlStackIsAnInternalError) {
  begin();
  // The exit happens in a child process, so the run in this process is untouched and the next
  // check starts from the same empty stack. An internal error ends with status 3.
  EXPECT_EXIT(ctl_pop(run), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(lower_statement(run, node(stmt::kNodeEnd)), ::testing::ExitedWithCode(3), "");
}

// The stack grows past its first allocation and keeps the entries.
TEST_F(LowerBlocks, ControlStackGrows) {
  begin();
  std::vector<OudRec*> exits;
  for (int i = 0; i < 1000; ++i) {
    // Each entry gets an exit block of its own, so an entry lost or moved while the stack grows is
    // noticed when the entries are popped in reverse.
    exits.push_back(block_new(run));
    ctl_push(run, CtlEntry{nullptr, nullptr, nullptr, nullptr, exits.back()});
  }
  for (int i = 999; i >= 0; --i) {
    ASSERT_EQ(ctl_top(run).exit, exits[static_cast<size_t>(i)]);
    ctl_pop(run);
  }
}

// `if (c) return; x; return;`: both returns reach the one exit block,
// the last goto to it is dropped, and the exit block closes the chain.
TEST_F(LowerBlocks, ReturnsShareTheExitBlock) {
  begin();
  // The condition is the constant 0, so block 1 ends in a plain goto to the join instead of a
  // compare and branch. The then part is still lowered, as block 2.
  TreeNode* cond = node(kNodeCond, node(kNodeIntConst, zero_const(run.ir, kDkI2)));
  for (TreeNode* s : {node(stmt::kNodeIf, cond), node(kNodeReturn), node(stmt::kNodeEnd)}) lower_statement(run, s);
  op(kLoad);
  for (TreeNode* s : {node(kNodeReturn), node(stmt::kNodeFunctionEnd), node(stmt::kNodeTerminate)})
    lower_statement(run, s);
  // 1 entry, 2 then, 3 else (the join), 4 exit.
  EXPECT_EQ(shape(), "1:goto>3|2:goto>4|3:load|4:return|");
  // The exit block must come last in the chain as well as being recorded as the end block.
  EXPECT_EQ(proc->end_block, proc->last_block);
  EXPECT_EQ(reinterpret_cast<OudRec*>(proc->end_block)->label, 4u);
}

// With the letter r a return is its own operation, and code after it
// starts a new block.
TEST_F(LowerBlocks, LetterRReturnsDirectly) {
  run.sw.letter('r') = 1;
  begin();
  lower_statement(run, node(kNodeReturn));
  op(kLoad);
  for (TreeNode* s : {node(stmt::kNodeFunctionEnd), node(stmt::kNodeTerminate)}) lower_statement(run, s);
  // The function's end still adds its own block with a return, here 3, so the early return in
  // block 1 needs no goto to it.
  EXPECT_EQ(shape(), "1:return|2:load|3:return|");
}

// The if reserves 3 as the place to go when the condition fails. The else closes the then part
// with a goto to 4 and starts block 3; the end starts block 4, where both paths meet.
TEST_F(LowerBlocks, ElseJumpsOverTheElsePart) {
  begin();
  TreeNode* cond = node(kNodeCond, node(kNodeIntConst, zero_const(run.ir, kDkI2)));
  lower_statement(run, node(stmt::kNodeIf, cond));
  op(kLoad);
  lower_statement(run, node(stmt::kNodeElse));
  op(kLoad);
  lower_statement(run, node(stmt::kNodeEnd));
  op(kLoad);
  EXPECT_EQ(shape(), "1:goto>3|2:load,goto>4|3:load|4:load|");
}

// Two operations naming one memory reference get one each.
TEST_F(LowerBlocks, OperandPassUnsharesMemoryReferences) {
  begin();
  auto* ref = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindBxd, kDkI2, sizeof(MemRefRec)));
  ref->base = &var("a")->h;
  ref->displacement = 4;
  StdRec* t = new_temp(run, kDkI2);
  GenRec* load = op(kLoad, {&t->h, &ref->h});
  GenRec* store = op(2, {&ref->h, &t->h});
  // The function is ended before the operands are looked at, and they are read back from the
  // operations, because the pointers passed in need not be the ones left there.
  lower_statement(run, node(stmt::kNodeFunctionEnd));
  lower_statement(run, node(stmt::kNodeTerminate));
  IrRecord* first = load->operands()[1];
  IrRecord* second = store->operands()[0];
  ASSERT_EQ(first->kind, kKindBxd);
  ASSERT_EQ(second->kind, kKindBxd);
  EXPECT_NE(first, second);
  EXPECT_EQ(reinterpret_cast<MemRefRec*>(second)->base, ref->base);
  EXPECT_EQ(reinterpret_cast<MemRefRec*>(second)->displacement, 4);
  // Only the store reads the temporary. The load writes it, which counts as its definition and not
  // as a use.
  EXPECT_EQ(t->uses, 1);
  EXPECT_EQ(t->def, &load->h);
}

// A temporary defined in one block and read in a later one is shared.
TEST_F(LowerBlocks, TemporaryAcrossBlocksIsShared) {
  begin();
  StdRec* here = new_temp(run, kDkI2);
  StdRec* across = new_temp(run, kDkI2);
  op(kLoad, {&here->h, nullptr});
  op(kLoad, {&across->h, nullptr});
  op(8, {nullptr, &here->h});
  block_start(run, block_new(run));
  op(8, {nullptr, &across->h});
  // The function is not ended before these checks, so the flag must be set while operations are
  // emitted, at the read that follows the change of block.
  EXPECT_FALSE(here->flags & kStdShared);
  EXPECT_TRUE(across->flags & kStdShared);
}

// Siblings keep source order, and appending does not walk the chain.
TEST_F(LowerBlocks, LoopNestsNestAndChain) {
  // Set before begin(), which is expected to leave a root record open for the whole function.
  run.opt.level = 2;
  begin();
  IodRec* root = run.low.iod;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->loopinit, run.low.block);
  IodRec* outer = loop_nest_open(run, 1);
  IodRec* a = loop_nest_open(run, 3);
  loop_nest_close(run);
  IodRec* b = loop_nest_open(run, 3);
  // The flag goes to the innermost open record, here b. The check on outer below shows that it is
  // not passed up to the parent.
  loop_nest_flag(run, kIodCall);
  loop_nest_close(run);
  loop_nest_close(run);
  IodRec* after = loop_nest_open(run, 2);
  loop_nest_close(run);
  EXPECT_EQ(run.low.iod, root);
  EXPECT_EQ(root->child, outer);
  EXPECT_EQ(outer->forward, after);
  EXPECT_EQ(outer->child, a);
  EXPECT_EQ(a->forward, b);
  EXPECT_EQ(b->parent, outer);
  EXPECT_EQ(b->flags, kIodCall);
  EXPECT_EQ(outer->flags, 0);
  // Walking to the last sibling on each append would take about 200 million steps here (20000 *
  // 20000 / 2). Nothing is timed, so a slow append shows only as a slow test.
  for (int i = 0; i < 20000; ++i) make_iod(run.ir, proc, a);
  EXPECT_EQ(a->child->parent, a);
}

// The pass after the unit: definitions and uses marked, calls and table
// targets noted, and every statement start given a source position.
TEST_F(LowerBlocks, CleanupMarksOperands) {
  run.opt.level = 2;
  begin();
  VarRec* assigned = var("a");
  VarRec* read = var("b");
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = 7;
  op(kOpSid, {&sib->h});
  auto* ref = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindBxd, kDkI2, sizeof(MemRefRec)));
  ref->base = &assigned->h;
  StdRec* t = new_temp(run, kDkI2);
  op(kLoad, {&t->h, &read->h});
  op(2, {&ref->h, &t->h});
  StdRec* p = new_temp(run, kDkI2);
  op(kOpAddr, {&p->h, &t->h});
  ErdRec* callee = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
  callee->flags = kErdReturnsTwice;
  op(kOpCallpe, {nullptr, &callee->h});
  // Kept now because block_start below makes another block the current one.
  OudRec* call_block = run.low.block;
  BtlRec* table = make_jump_table(run.ir, 1);
  OudRec* target = block_new(run);
  // Both entries lead to one block, and no goto or branch names it, so its needs-label flag has to
  // come from the table.
  table->targets()[0] = target;
  table->targets()[1] = target;
  op(kOpGotbl, {&table->h, &t->h});
  block_start(run, target);
  lower_statement(run, node(stmt::kNodeFunctionEnd));
  lower_statement(run, node(stmt::kNodeTerminate));
  // Runs on finished procedures, hence after the function end and the terminate statement.
  procedures_cleanup(run);
  // The variable written through the memory reference counts as assigned and the one loaded as
  // referenced. Each is also checked for the other flag, so marking both ways would fail.
  EXPECT_TRUE(assigned->flag_word & kVarWAssigned);
  EXPECT_FALSE(assigned->flags1 & kVar1Referenced);
  EXPECT_TRUE(read->flags1 & kVar1Referenced);
  EXPECT_FALSE(read->flag_word & kVarWAssigned);
  EXPECT_TRUE(t->flags & kStdAddressTaken);
  // The visited mark must be cleared again by the time the pass is over.
  EXPECT_FALSE(ref->flags & kRefPassVisited);
  EXPECT_TRUE(call_block->flags_a & kBlockCall);
  EXPECT_TRUE(proc->co_flags & kPudCoCall);
  EXPECT_TRUE(proc->flags_c & kPudCReturnsTwice);
  EXPECT_TRUE(target->flags_a & kBlockNeedsLabel);
  // The target block's head marker took the position of the one before.
  const auto* head = reinterpret_cast<const GenRec*>(target->first_op);
  ASSERT_NE(head->operands()[0], nullptr);
  EXPECT_EQ(reinterpret_cast<const SibRec*>(head->operands()[0])->line, 7u);
}

// These are the numbers handed to loop_nest_open. A do loop gets its kind from the node that opens
// it; the closing do-while node gives 0.
TEST_F(LowerBlocks, LoopKinds) {
  EXPECT_EQ(loop_kind_of(kNodeWhile), 1);
  EXPECT_EQ(loop_kind_of(kNodeFor), 3);
  EXPECT_EQ(loop_kind_of(stmt::kNodeDo), 2);
  EXPECT_EQ(loop_kind_of(kNodeDoWhile), 0);
}

// Adds three int symbols to the fixture, addressed by index: 0 is i, 1 is n and 2 is j. Each is
// tied through back_sym to its variable record, which is what the pattern is expected to report.
class LoopPattern : public LowerBlocks {
 protected:
  void SetUp() override {
    // The base set-up must come first, as the symbols and variables below are allocated from its
    // pools.
    LowerBlocks::SetUp();
    run.opt.level = 2;
    begin();
    int_type.kind = kTyInt;
    for (const char* name : {"i", "n", "j"}) {
      auto* sym = static_cast<SymbolRec*>(perm_zalloc_host(run.pools, sizeof(SymbolRec)));
      sym->rec_tag = 178;
      sym->sym_kind = kSymObject;
      sym->type = &int_type;
      sym->back_sym = var(name);
      syms.push_back(sym);
    }
  }
  TreeNode* sym(int k) { return node(kNodeSymbol, syms[static_cast<size_t>(k)]); }
  TreeNode* constant(uint32_t v) { return node(kNodeIntConst, int_const(run.ir, kDkI2, 0, v)); }
  TreeNode* rel(unsigned kind, TreeNode* l, TreeNode* r) { return node(kNodeCond, node(kind, l, r)); }
  TreeNode* step(unsigned kind, int k, uint32_t by) {
    return node(kind, sym(k), node(79, int_const(run.ir, kDkI2, 0, by)));
  }
  IrRecord* v(int k) { return static_cast<IrRecord*>(syms[static_cast<size_t>(k)]->back_sym); }
  std::vector<SymbolRec*> syms;
  TypeRec int_type{};
};

TEST_F(LoopPattern, Cases) {
  constexpr unsigned kLt = 24, kGt = 26, kPostInc = 40, kPostDec = 41, kPlusAssign = 18;
  constexpr int i = 0, n = 1, j = 2;
  // The bound needs 0xFFFF for none because `0 < i` has a real bound of 0. An increment is never
  // 0, so 0 can stand for none there.
  struct Case {
    const char* name;
    TreeNode* condition;
    TreeNode* increment;
    IrRecord* var;
    uint32_t bound;  // 0xFFFF: none
    uint32_t inc;    // 0: none
  };
  // The variable may stand on either side of the comparison, but with an increment it must be the
  // one stepped: `i < 10; j++` records nothing. A bound is kept only if it is constant, so n
  // leaves it null. The step is recorded for ++ and --, as 1 in both directions, while `i += 2`
  // keeps variable and bound but no step.
  const Case cases[] = {
      {"i < n; i++", rel(kLt, sym(i), sym(n)), step(kPostInc, i, 1), v(i), 0xFFFF, 1},
      {"n > i; i++ (second variable)", rel(kGt, sym(n), sym(i)), step(kPostInc, i, 1), v(i), 0xFFFF, 1},
      {"0 < i; i--", rel(kLt, constant(0), sym(i)), step(kPostDec, i, 1), v(i), 0, 1},
      {"while i < 10", rel(kLt, sym(i), constant(10)), nullptr, v(i), 10, 0},
      {"i < 10; i += 2", rel(kLt, sym(i), constant(10)), node(kPlusAssign, sym(i), constant(2)), v(i), 10, 0},
      {"i < 10; j++", rel(kLt, sym(i), constant(10)), step(kPostInc, j, 1), nullptr, 0xFFFF, 0},
      {"for (;;) i++", node(kNodeCond, constant(1)), step(kPostInc, i, 1), nullptr, 0xFFFF, 0},
      {"(typeconv) i < n", rel(kLt, node(129, sym(i)), sym(n)), nullptr, v(i), 0xFFFF, 0},
      {"error increment", rel(kLt, sym(i), sym(n)), run.trees.error, nullptr, 0xFFFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closed at once, as the pattern works on the record it is given and not on the one currently
    // open.
    IodRec* d = loop_nest_open(run, 3);
    loop_nest_close(run);
    loop_nest_pattern(run, d, c.condition, c.increment);
    EXPECT_EQ(d->var, c.var);
    // Bounds and steps are compared by address, which relies on int_const returning the same
    // record for equal values.
    if (c.bound == 0xFFFF)
      EXPECT_EQ(d->bound, nullptr);
    else
      EXPECT_EQ(d->bound, &int_const(run.ir, kDkI2, 0, c.bound)->h);
    if (c.inc)
      EXPECT_EQ(d->inc, &int_const(run.ir, kDkI2, 0, c.inc)->h);
    else
      EXPECT_EQ(d->inc, nullptr);
  }
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A null procedure counts as zero blocks.
size_t block_count(const PudRec* p) {
  size_t n = 0;
  for (const IrRecord* b = p ? p->first_block : nullptr; b; b = b->link) ++n;
  return n;
}

// Counts the head and end markers too, so the result is higher than the number of operations
// shape() would list.
size_t operation_count(const PudRec* p) {
  size_t n = 0;
  for (const IrRecord* b = p ? p->first_block : nullptr; b; b = b->link)
    for (const IrRecord* o = reinterpret_cast<const OudRec*>(b)->first_op; o; o = o->link) ++n;
  return n;
}

std::string repeated(const char* text, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += text;
  return s;
}

// Sources far beyond what a program writes: the lowering keeps no
// recursion and no walk over earlier blocks, so each compiles at once.
TEST(LowerBlocksLarge, HugeFunctionsCompile) {
  const int n = 10000;
  std::string labels;
  // The labels run 0, 3, 6 up to 29997: there are gaps between them, and all fit a signed 16-bit
  // int.
  for (int i = 0; i < n; ++i) {
    labels += "case ";
    labels += std::to_string(i * 3);
    labels += ": x = 1; break;\n";
  }
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string source;
    size_t min_blocks;
    size_t min_operations;
  };
  // The minimums are lower bounds, not exact counts: two blocks for each if, three for each while
  // and one for each case. With n at 10000 the nested loops must give at least 30000 blocks. A
  // minimum of 0 leaves the operations unchecked.
  const Case cases[] = {
      {"100000 statements", {"-O"}, "int x;\nvoid f(void){\n" + repeated("x = 1;\n", 100000) + "}\n", 1, 100000},
      {"nested ifs", {}, "int x;\nvoid f(void){\n" + repeated("if (x) {\n", n) + "x = 1;\n" + repeated("}\n", n) + "}\n",
       2 * static_cast<size_t>(n), 0},
      {"nested loops", {"-O"},
       "int x;\nvoid f(void){\n" + repeated("while (x) {\n", n) + "x = 1;\n" + repeated("}\n", n) + "}\n",
       3 * static_cast<size_t>(n), 0},
      {"a switch of 10000 cases, linear", {"-K0"}, "int x;\nvoid f(int v){\nswitch (v) {\n" + labels + "}\n}\n",
       static_cast<size_t>(n), 2 * static_cast<size_t>(n)},
      {"a switch of 10000 cases, dispatched", {"-O", "-K2"},
       "int x;\nvoid f(int v){\nswitch (v) {\n" + labels + "}\n}\n", static_cast<size_t>(n),
       2 * static_cast<size_t>(n)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The procedure examined below belongs to this object's run, so it is used only within the
    // same pass of the loop.
    CompiledSource s(c.args, c.source);
    EXPECT_EQ(s.run().diag.state().errors, 0u);
    const PudRec* p = s.run().unit->first_procedure;
    ASSERT_NE(p, nullptr);
    EXPECT_GE(block_count(p), c.min_blocks);
    EXPECT_GE(operation_count(p), c.min_operations);
  }
}

// The loop kind of each record, in source order: under
// Floop-condition-once every while and for counts as a do.
TEST(LowerBlocksLarge, LoopKindsOfTheRecords) {
  const std::string source =
      "int x;\nvoid f(int n){\nint i;\nfor (i = 0; i < n; i++) x = 1;\nwhile (x) x = 2;\ndo x = 3; while (x);\n}\n";
  // The kinds follow the source: 3 for the for, 1 for the while, 2 for the do.
  const struct {
    std::vector<std::string> args;
    std::vector<int> kinds;
  } cases[] = {
      {{"-O"}, {3, 1, 2}},
      {{"-O", "-zfe=Fno-loop-twice"}, {3, 1, 2}},
      {{"-O", "-zfe=Floop-condition-once"}, {2, 2, 2}},
      {{}, {}},  // no optimiser, no records
  };
  for (const auto& c : cases) {
    CompiledSource s(c.args, source);
    const PudRec* p = s.run().unit->first_procedure;
    ASSERT_NE(p, nullptr);
    std::vector<int> kinds;
    // Without the optimiser this is null, so the list stays empty and matches the last row.
    const auto* root = reinterpret_cast<const IodRec*>(p->iods);
    // The three loops stand side by side, so following forward from the root's first child meets
    // them all; nested loops would not be seen.
    for (const IodRec* d = root ? root->child : nullptr; d; d = d->forward) kinds.push_back(d->loop_kind);
    EXPECT_EQ(kinds, c.kinds) << (c.args.empty() ? "-K0" : c.args.back());
    if (root) {
      // The root stands for the function and not for a loop, so its kind is 0 and it reaches to
      // the end block.
      EXPECT_EQ(root->loop_kind, 0);
      EXPECT_EQ(&root->last->h, p->end_block);
    }
  }
}

// Loops nested ten thousand deep give as many loop-nest levels.
TEST(LowerBlocksLarge, DeepLoopNests) {
  const int n = 10000;
  CompiledSource s({"-O"}, "int x;\nvoid f(void){\n" + repeated("while (x) {\n", n) + "x = 1;\n" +
                               repeated("}\n", n) + "}\n");
  const PudRec* p = s.run().unit->first_procedure;
  ASSERT_NE(p, nullptr);
  int depth = 0;
  // Each level holds a single loop, so following child alone goes all the way down. The root adds
  // one, giving 10001.
  for (const IodRec* d = reinterpret_cast<const IodRec*>(p->iods); d; d = d->child) ++depth;
  EXPECT_EQ(depth, n + 1);
}

}  // namespace
}  // namespace cc
