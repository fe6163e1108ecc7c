// The code output's trees on records built here: the constructors and
// their marks, the register table's argument registers, the compact dump
// and the instruction emission.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_main.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Each test builds trees, statements and blocks by hand in a fresh CcRun, then compares their
// printed form or their links with expected values. The tests share helpers: var makes a variable
// record, dump turns a tree into text, and stop_of turns an internal error into text. Because
// TEST_F constructs the fixture anew, serials, label counters and free lists left by one test
// never reach the next. Tests that change target flags must call registers_setup again, since the
// setup here ran with the earlier flags.
class CoNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the IR state is bound to the pools, and the unit and constants are then
    // made through that bound state.
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    out = std::tmpfile();
    run.out = out;
    registers_setup(run);
  }
  void TearDown() override { std::fclose(out); }

  // A null name leaves the variable without a name constant. The address class is set to 1 after
  // creation, so a test that wants a four-byte address overwrites it with 2 afterwards.
  VarRec* var(const char* name, uint8_t kind, unsigned data_kind = kDkI2) {
    VarRec* v = make_variable(run.ir, data_kind, name ? char_const(run.ir, name, std::strlen(name)) : nullptr, 0, kind);
    v->address_class = 1;
    return v;
  }
  // The compact dump of one tree.
  std::string dump(const Mdt* n) {
    // Rewinding flushes pending output and truncating drops the previous dump; without both, the
    // tail of a longer earlier tree would follow a shorter one. On failure the result is "?",
    // which matches none of the expected dumps.
    std::rewind(out);
    if (ftruncate(fileno(out), 0) != 0) return "?";
    md_dump_tree(run, n, false);
    return file_text(out);
  }
  // The internal error a call ends in: its first line, or "none".
  template <class F>
  std::string stop_of(F f) {
    // The error text goes to stdout, so capture starts before the call and ends after the catch,
    // on the normal path as well. A call that returns leaves code at 0 and yields "none";
    // otherwise the exit code is put in front of the first printed line.
    testing::internal::CaptureStdout();
    int code = 0;
    try {
      f();
    } catch (const msg::RunEnd& e) {
      code = e.code;
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    if (code == 0) return "none";
    return std::to_string(code) + " " + printed.substr(0, printed.find('\n'));
  }

  CcRun run;
  std::FILE* out = nullptr;
};

TEST_F(CoNodes, VolatileTravelsUpAndRootMarksComeFromTheStatement) {
  VarRec* v = var("v", kVkStatic);
  v->vflags |= kVarVolatile;
  Mdt* load = n_MakeVarNode(run, v, 0, kModeContent);
  Mdt* sum = md_node(run, kMdAdd, kDkI2, kDkI2, load, md_const(run, 1, kDkI2));
  Mdt* dest = n_MakeVarNode(run, var("w", kVkStatic), 1, kModeContent);
  Mdt* move = md_node(run, kMdMove, kDkI2, kDkI2, dest, sum);
  md_statement(run, move);
  // The dump prints the right operand first, then the node, then the left operand, with one tab
  // per level. So V(1), the right operand of the add, comes first and the destination w last. The
  // /v mark climbs from the load through add to move, but w does not get it, being an operand and
  // not an ancestor of the load.
  EXPECT_EQ(dump(move),
            "\t\tconst(i2):V(1)\n"
            "\tadd(i2)/v\n"
            "\t\tcont(i2):var(v)/v\n"
            "\t\t\triraz(u2):var(v)\n"
            "move(i2)/r/v\n"
            "\tcont(i2):var(w)/d\n"
            "\t\triraz(u2):var(w)\n");
  // A later operand without the mark takes none away.
  Mdt* above = md_node(run, kMdConv, kDkI4, kDkI2, md_copy(run, move), md_const(run, 0, kDkI2));
  EXPECT_TRUE(above->flags & kMdtVolatile);
  // The conversion above was built on a copy of move, so the operands still name the original
  // nodes as their owners.
  EXPECT_EQ(sum->owner, move);
  EXPECT_EQ(load->owner, sum);
}

TEST_F(CoNodes, VariableAddressesByStorageClass) {
  run.opt.model = 'S';
  VarRec* far_static = var("f", kVkStatic);
  far_static->address_class = 2;
  VarRec* local = var("a", kVkAutomatic, kDkI4);
  VarRec* far_local = var("b", kVkAutomatic);
  far_local->address_class = 2;
  // A def of 1 puts /d on the top node. Address mode gives the bare address, content mode wraps it
  // in cont, and bit mode wraps it in bcont with a constant as right operand. Static and external
  // variables use a riraz on the symbol; automatic ones add a displacement to RW3. Address class 2
  // widens the address to u4, while the base register stays u2.
  struct Case {
    VarRec* v;
    int def, mode;
    const char* dump;
  } cases[] = {
      {var("x", kVkExtrCom), 0, kModeAddress, "riraz(u2):var(x)\n"},
      {var("y", kVkExtrRef), 0, kModeContent, "cont(i2):var(y)\n\triraz(u2):var(y)\n"},
      {far_static, 1, kModeContent, "cont(i2):var(f)/d\n\triraz(u4):var(f)\n"},
      {local, 0, kModeContent, "cont(i4):var(a)\n\t\tdisp(u2):var(a)\n\tadd(u2)\n\t\tbreg(u2):RW3\n"},
      {far_local, 1, kModeAddress, "\tdisp(u4):var(b)\nadd(u4)/d\n\tbreg(u2):RW3\n"},
      {local, 0, kModeBit, "\tconst(u2):V(0)\nbcont(i4):var(a)\n\t\tdisp(u2):var(a)\n\tadd(u2)\n\t\tbreg(u2):RW3\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dump(n_MakeVarNode(run, c.v, c.def, c.mode)), c.dump) << c.dump;
}

TEST_F(CoNodes, ConstructorsStopOnWhatTheyCannotBuild) {
  VarRec* dummy = var("p", kVkDummy);
  EXPECT_EQ(stop_of([&] { n_MakeVarNode(run, dummy, 0, kModeContent); }),
            "16 Internal Error at BE@n_mdt@n_MakeVarNode()@205/*illegal kind_code.*/");
  EXPECT_EQ(stop_of([&] { n_ModeProc(run, md_reg(run, kRW4, kDkU2), nullptr, 0, 3); }),
            "16 Internal Error at BE@n_mdt@n_ModeProc()@262/*illegal addr mode.*/");
  // The record starts with data kind kDkR8, which n_MakePrgNode refuses. The same record is
  // accepted below once its kind is kDkI2, so the data kind alone caused the stop.
  auto* prg = reinterpret_cast<PrgRec*>(ir_new_record(run.ir, kKindPrg, kDkR8, sizeof(PrgRec)));
  EXPECT_EQ(stop_of([&] { n_MakePrgNode(run, prg, 0); }),
            "16 Internal Error at BE@n_mdt@n_MakePrgNode()@301/*Exist illegal PRG_type_code.*/");
  prg->h.data_kind = kDkI2;
  // Register 40 has no name in the dump and so prints as REG(40).
  prg->reg = 40;
  EXPECT_EQ(dump(n_MakePrgNode(run, prg, 1)), "prg(i2):REG(40):prg/d\n");
}

TEST_F(CoNodes, ConstantOperands) {
  CntRec* chars = char_const(run.ir, "ab", 2);
  // A character constant cannot sit in the node itself, so the operand becomes a load through its
  // address, and the constant is flagged as needing storage.
  EXPECT_EQ(dump(md_const_operand(run, chars)), "cont(char)\n\triraz(u2):cnt\n");
  EXPECT_TRUE(chars->flags & kCntInMemory);
  // The value is narrowed to the operand's type: 0xFFFF as a signed two-byte integer becomes -1,
  // while 70000 below fits u4 and stays as it is.
  EXPECT_EQ(dump(md_const_operand(run, int_const(run.ir, kDkI2, 0, 0xFFFF))), "const(i2):V(-1)\n");
  EXPECT_EQ(dump(md_const_operand(run, int_const(run.ir, kDkU4, 0, 70000))), "const(u4):V(70000)\n");
  CntRec* real = real_const_r8(run.ir, 1.5);
  Mdt* r = md_const_operand(run, real);
  // A real constant's value stays in its record, reached through sym; the node's own value field
  // remains 0, hence V(0) in the dump.
  EXPECT_EQ(r->sym, &real->h);
  EXPECT_EQ(dump(r), "const(r8):V(0):cnt\n");
}

TEST_F(CoNodes, SlotAddressesFollowTheMemoryModel) {
  SpillSlot slot{};
  slot.offset = -6;
  // Models S and M give two-byte slot addresses, C and L four-byte ones. The base register RW3 is
  // u2 in all four.
  for (const auto& [model, dump_text] : {std::pair{'S', "\tdisp(u2)\nadd(u2)\n\tbreg(u2):RW3\n"},
                                         std::pair{'M', "\tdisp(u2)\nadd(u2)\n\tbreg(u2):RW3\n"},
                                         std::pair{'C', "\tdisp(u4)\nadd(u4)\n\tbreg(u2):RW3\n"},
                                         std::pair{'L', "\tdisp(u4)\nadd(u4)\n\tbreg(u2):RW3\n"}}) {
    run.opt.model = model;
    Mdt* a = md_slot_address(run, &slot, 0, kModeAddress);
    EXPECT_EQ(dump(a), dump_text) << model;
    // The dump shows no V(-6) on the displacement, so the offset has to be checked through
    // s_displacement, which finds the slot's value.
    EXPECT_EQ(s_displacement(a->right), -6);
  }
  // The loop leaves the model at 'L'. In content mode the given data kind types the load, and the
  // destination mark goes on the load, the top node.
  Mdt* c = md_slot_address(run, &slot, 1, kModeContent, kDkI4);
  EXPECT_EQ(c->op, kMdCont);
  EXPECT_EQ(c->type, kDkI4);
  EXPECT_TRUE(c->flags & kMdtDest);
}

TEST_F(CoNodes, ArgumentRegistersOfTheTwoConventions) {
  // With the flag set, indexes 0 and 1 map to RW0 and RW1 and index 2 stops the run. With it
  // cleared below, the count is 0 and even index 0 stops. The table is rebuilt by registers_setup
  // after both changes.
  run.be.target_flags |= kTargetNewabi;
  registers_setup(run);
  EXPECT_EQ(md_arg(run, kDkI2, 0)->reg, kRW0);
  EXPECT_EQ(md_arg(run, kDkI2, 1)->reg, kRW1);
  EXPECT_EQ(n_GetINRegNo(run, 1), kRW1);
  EXPECT_EQ(out_register_count(run), 2);
  EXPECT_EQ(dump(md_arg(run, kDkI2, 1)), "arg(i2):RW1:V(1)\n");
  EXPECT_EQ(stop_of([&] { n_GetOUTRegNo(run, 2); }), "16 Internal Error at BE@n_regman@n_GetOUTRegNo()@148");
  EXPECT_EQ(stop_of([&] { n_GetINRegNo(run, 2); }), "16 Internal Error at BE@n_regman@n_GetINRegNo()@112");
  run.be.target_flags &= ~kTargetNewabi;
  registers_setup(run);
  EXPECT_EQ(out_register_count(run), 0);
  // The error names n_GetOUTRegNo, which shows that md_arg takes its register from there and
  // inherits its range check.
  EXPECT_EQ(stop_of([&] { md_arg(run, kDkI2, 0); }), "16 Internal Error at BE@n_regman@n_GetOUTRegNo()@148");
  EXPECT_EQ(stop_of([&] { n_GetINRegNo(run, 0); }), "16 Internal Error at BE@n_regman@n_GetINRegNo()@112");
}

TEST_F(CoNodes, CompactDumpOfEachKindOfField) {
  // A reg of -1 means no register, so the dump prints none unless a case passes one.
  auto node = [&](int op, int type, int32_t value, int32_t reg = -1) {
    Mdt* n = md_node(run, op, type, type, nullptr, nullptr);
    n->value = value;
    n->reg = reg;
    return n;
  };
  Mdt* ruled = node(kMdAdd, kDkI2, 0, 42);
  ruled->rule = 7;
  Mdt* copy = node(kMdInline, kDkNone, 0);
  copy->attr = 2;
  PudRec* p = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "main", 4), 6);
  Mdt* call = node(kMdCall, kDkI2, 0);
  call->sym = &p->h;
  Mdt* gen = node(kMdDisp, kDkU2, 4);
  gen->sym = &var(nullptr, kVkAutomatic)->h;
  // An unnamed variable is spelled GEN followed by its number in hexadecimal: 26 gives GEN1A.
  reinterpret_cast<VarRec*>(gen->sym)->number = 26;
  Mdt* w = node(kMdReg, kDkU1, 0, kR3);
  w->flags |= kMdtW;
  // How value prints depends on the operator: const shows it even when 0, disp drops a 0, and lib,
  // cmp and bcc turn it into a name. Numbers outside those name tables print an "illegal" text
  // instead of stopping, so a damaged tree can still be dumped.
  struct Case {
    Mdt* n;
    const char* line;
  } cases[] = {
      {node(kMdConst, kDkI2, 0), "const(i2):V(0)\n"},
      {node(kMdDisp, kDkU2, 0), "disp(u2)\n"},
      {node(kMdDisp, kDkU2, -2), "disp(u2):V(-2)\n"},
      {node(kMdReg, kDkI4, 0, kRL1), "reg(i4):RL1\n"},
      {node(kMdReg, kDkI2, 0, 38), "reg(i2):REG(38)\n"},
      {ruled, "add(i2):rule007:REG(42)\n"},
      {node(kMdLib, kDkI4, 10), "lib(i4):FADD\n"},
      {node(kMdLib, kDkI4, 44), "lib(i4):MEMCPYFF\n"},
      {node(kMdLib, kDkI4, 76), "lib(i4):illegal libno(76)\n"},
      {node(kMdCmp, kDkI2, kMdLe), "cmp(i2):le\n"},
      {node(kMdBcc, kDkNone, kMdBne), "bcc(none):bne\n"},
      {node(kMdBcc, kDkNone, 300), "bcc(none):illegal cmp/bcc number(300)\n"},
      {copy, "inline(none):illegal inline no(0):A(2)\n"},
      {call, "call(i2):pud(main)\n"},
      {gen, "disp(u2):V(4):var(GEN1A)\n"},
      {w, "reg(u1):R3/w\n"},
      {node(kMdStmt, kDkNone, 0), "(none)\n"},
      {node(kMdSid, kDkNone, 0), "sid(none)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dump(c.n), c.line);
}

TEST_F(CoNodes, StatementAndAddedRegisterDumps) {
  Mdtc* s = md_statement(run, md_node(run, kMdMove, kDkI2, kDkI2, md_reg(run, kRW4, kDkI2), md_reg(run, 40, kDkI2)));
  s->addreg = md_addreg(run, kRW4, kDkI2);
  s->addreg->next = md_addreg(run, 40, kDkU4);
  std::rewind(out);
  md_dump_statement(run, s, false);
  const std::string text = file_text(out);
  // The first line is cut off because it carries the statement's serial. In the ADDREG line an
  // unnamed register appears as a bare 40, unlike the REG(40) form used in trees.
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "ADDREG:\tRW4(i2)\t40(u4)\n"
            "\treg(i2):REG(40)\n"
            "move(i2)/r\n"
            "\treg(i2):RW4/d\n"
            "\n");
}

TEST_F(CoNodes, StatementListsSplicedAndUnlinked) {
  OudRec* b = make_block(run.ir, make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6));
  auto stmt = [&](int value) {
    Mdtc* s = md_statement(run, md_const(run, value, kDkI2));
    s->addreg = md_addreg(run, kRW4, kDkI2);
    return s;
  };
  // A "!" is added wherever the next statement does not point back, so a plain digit string proves
  // the links in both directions.
  auto values = [&] {
    std::string v;
    for (Mdtc* s = b->first_mdtc; s; s = s->next) {
      v += std::to_string(s->tree->value);
      if (s->next && s->next->prev != s) v += "!";
    }
    return v;
  };
  Mdtc* one = stmt(1);
  Mdtc* three = stmt(3);
  b->first_mdtc = one;
  // With false the chain goes behind the anchor and its last statement is returned, ready to be
  // stored as the block's new end.
  b->last_mdtc = md_splice(three, three, one, false);
  EXPECT_EQ(b->last_mdtc, three);
  Mdtc* a = stmt(2);
  Mdtc* z = stmt(2);
  a->next = z;
  z->prev = a;
  // With true the chain goes in front of the anchor and its first statement is returned. Putting
  // 2, 2 in front of 3 in the list 1, 3 gives 1223; the block's first statement is still one, so
  // neither block end changes.
  EXPECT_EQ(md_splice(a, z, three, true), a);
  EXPECT_EQ(values(), "1223");
  EXPECT_EQ(md_splice(a, z, nullptr, true), a);  // no anchor: the chain as it was
  // Removing the first and then the last statement checks that md_unlink_statement moves both
  // block ends inward, to a and z.
  md_unlink_statement(run, b, one);
  md_unlink_statement(run, b, three);
  EXPECT_EQ(values(), "22");
  EXPECT_EQ(b->first_mdtc, a);
  EXPECT_EQ(b->last_mdtc, z);
  // The released wrapper, its tree and its added registers are reused.
  EXPECT_NE(run.co.nodes.free_statements, nullptr);
  EXPECT_NE(run.co.nodes.free_addregs, nullptr);
  // A wrapper taken from the free list must come back with its old link cleared, or a new
  // statement would drag a stale chain along.
  EXPECT_EQ(md_statement(run, nullptr)->next, nullptr);
}

TEST_F(CoNodes, ProcedureDumpShowsTheGeneratedBlocksAndTheirLines) {
  PudRec* p = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "main", 4), 6);
  OudRec* skipped = make_block(run.ir, p);
  OudRec* b = make_block(run.ir, p);
  // Only this block is marked for generation. The other one holds a statement too, yet must not
  // appear in the dump.
  b->flags_b |= kBlockGenerate;
  skipped->first_mdtc = md_statement(run, md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = 12;
  // The sid node reaches the source line through its operand, whose symbol is the sib record; the
  // dump prints that line, 12, ahead of the statement.
  Mdt* operand = md_link_address(run, &sib->h);
  Mdt* mark = md_node(run, kMdSid, kDkNone, kDkNone, operand, nullptr);
  b->first_mdtc = b->last_mdtc = md_statement(run, mark);
  md_dump_procedure(run, p, false);
  char head[64], block[32], stmt[32];
  // Serials are handed out at run time, so the expected headings are built from the records rather
  // than written as fixed text.
  std::snprintf(head, sizeof head, "PUD(%08lx)\tmain\n", static_cast<unsigned long>(p->h.serial));
  std::snprintf(block, sizeof block, "OUD(%08lx)\n", static_cast<unsigned long>(b->h.serial));
  std::snprintf(stmt, sizeof stmt, "MDTC(%08lx)\n", static_cast<unsigned long>(b->first_mdtc->serial));
  EXPECT_EQ(file_text(out), std::string(head) + block + "*****line no is 12 *****\n" + stmt +
                                "sid(none)/r\n\triraz(u2):sib/d\n\n\n");
}

TEST_F(CoNodes, FullNodeDumpGroupsTheRecordBytes) {
  Mdt* n = md_const(run, 0x1234, kDkI2);
  md_dump_tree(run, n, true);
  const std::string text = file_text(out);
  const std::string first = text.substr(0, text.find('\n'));
  // Five groups of four bytes on each line.
  EXPECT_EQ(first.size(), std::string("MDT(00000000)\t").size() + 5 * 8 + 4);
  // The division rounds up, so a last line with fewer than 20 bytes still counts: 100 bytes take 5
  // lines, 104 take 6.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>((sizeof(Mdt) + 19) / 20));
  EXPECT_NE(text.find("\n\t\t"), std::string::npos);
  EXPECT_NE(text.find("34120000"), std::string::npos);  // the value, little-endian
}

TEST_F(CoNodes, DeepTreesAreCopiedDumpedAndReleasedWithoutRecursion) {
  // Levels alternate between hanging the subtree on the left (add) and on the right (sub), so a
  // walk that loops on one side and recurses on the other would still go deep. A level adds an
  // operator and a constant, so n levels make 1 + 2n nodes.
  auto deep = [&](int levels) {
    Mdt* t = md_reg(run, kRW4, kDkI2);
    for (int i = 0; i < levels; ++i)
      t = i % 2 ? md_node(run, kMdAdd, kDkI2, kDkI2, t, md_const(run, i, kDkI2))
                : md_node(run, kMdSub, kDkI2, kDkI2, md_const(run, i, kDkI2), t);
    return t;
  };
  // The compact dump indents each level, so its output grows with the
  // square of the depth: a shallower tree shows it needs no stack.
  Mdt* shallow = deep(5000);
  std::FILE* sink = std::fopen("/dev/null", "w");
  run.out = sink;
  md_dump_tree(run, shallow, false);
  md_dump_tree(run, shallow, true);
  std::fclose(sink);
  // The sink is closed, so output must go back to the fixture's file before anything else is
  // dumped.
  run.out = out;
  md_release_tree(run, shallow);
  // Emptying the free list forgets the shallow tree's nodes, so the count below covers just the
  // two deep trees.
  run.co.nodes.free_nodes = nullptr;
  Mdt* t = deep(200000);
  Mdt* c = md_copy_tree(run, t);
  md_release_tree(run, t);
  md_release_tree(run, c);
  // Every released node is on the free list, reused cleared.
  size_t free_nodes = 0;
  // A free node's link is kept in its first bytes, so the list is walked by reading those as a
  // pointer. Two trees of 400001 nodes give 800002.
  for (Mdt* n = run.co.nodes.free_nodes; n; n = *reinterpret_cast<Mdt**>(n)) ++free_nodes;
  EXPECT_EQ(free_nodes, 2u * (1 + 2 * 200000));
  // This node comes off the free list, so its old operands must be gone and its cost back at the
  // starting value, INT32_MAX.
  Mdt* again = md_reg(run, kRW5, kDkI2);
  EXPECT_EQ(again->left, nullptr);
  EXPECT_EQ(again->cost, INT32_MAX);
}

TEST_F(CoNodes, EmitCopiesOperandsMarksTheDestinationAndTakesThePendingVolatile) {
  OudRec* b = make_block(run.ir, make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6));
  Mdtc* anchor = md_statement(run, md_node(run, kMdEfu, kDkNone, kDkNone, nullptr, nullptr));
  b->first_mdtc = b->last_mdtc = anchor;
  // s_emit takes its place from these two fields: the block, and the current instruction that new
  // ones go in front of.
  run.co.names.block = b;
  run.co.names.current = anchor;
  Mdt* dest = md_reg(run, kRW4, kDkI2);
  Mdt* src = md_reg(run, kRegA, kDkI2);
  // The pending mark is used up by the next emitted instruction: the first gets /v, the second
  // does not, and the field is cleared.
  run.co.names.volatile_pending = true;
  Mdt* first = s_emit(run, s_move_code(kDkI2), dest, src);
  Mdt* second = s_emit(run, s_move_code(kDkU4), dest, src);
  EXPECT_EQ(first->op, kInsMovw);
  EXPECT_EQ(second->op, kInsMovl);
  EXPECT_TRUE(first->flags & kMdtVolatile);
  EXPECT_FALSE(second->flags & kMdtVolatile);
  EXPECT_FALSE(run.co.names.volatile_pending);
  // Operands are copied, so the destination mark lands on the instruction's own node and the
  // caller can pass dest and src again unmarked.
  EXPECT_NE(first->left, dest);
  EXPECT_TRUE(first->left->flags & kMdtDest);
  EXPECT_FALSE(dest->flags & kMdtDest);
  // In emission order, in front of the current instruction.
  ASSERT_EQ(b->first_mdtc->tree, first);
  EXPECT_EQ(b->first_mdtc->next->tree, second);
  EXPECT_EQ(b->first_mdtc->next->next, anchor);
  EXPECT_EQ(anchor->prev->tree, second);
  EXPECT_EQ(dump(first), "\treg(i2):A\nMOVW(i2)/r/v\n\treg(i2):RW4/d\n");
  // Moves through A itself add nothing.
  s_move_to_a(run, kInsMovw, src);
  EXPECT_EQ(anchor->prev->tree, second);
  // Removing the head must make second the block's first statement and clear its back link.
  s_remove_instruction(run, b, b->first_mdtc);
  EXPECT_EQ(b->first_mdtc->tree, second);
  EXPECT_EQ(b->first_mdtc->prev, nullptr);
}

TEST_F(CoNodes, AddressLoadsByTheOperandsBase) {
  OudRec* b = make_block(run.ir, make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6));
  // No current instruction is set in this test; the two loads still end up in the block in the
  // order they were emitted.
  run.co.names.block = b;
  Mdt* rw4 = md_reg(run, kRW4, kDkU2);
  Mdt* name = s_name(run, "_x");
  name->flags |= kMdtIoPrefix;
  Mdt* direct = md_node(run, kMdOffset, kDkU2, kDkU2, name, s_number(run, 2));
  // A base that is a name has an address known as a constant, so it is loaded with MOVW from an
  // immediate. A base held in a register needs the address computed, so the second call gives
  // MOVEA with the indirect operand kept.
  s_load_address(run, rw4, direct);
  Mdt* indirect = md_node(run, kMdIndirect, kDkU2, kDkU2, nullptr,
                          md_node(run, kMdOffset, kDkU2, kDkU2, md_reg(run, kRW3, kDkU2), s_number(run, -4)));
  s_load_address(run, rw4, indirect);
  ASSERT_NE(b->first_mdtc, nullptr);
  const Mdt* first = b->first_mdtc->tree;
  EXPECT_EQ(first->op, kInsMovw);
  ASSERT_EQ(first->right->op, kMdImmediate);
  // The path runs from the instruction's immediate to the offset inside it, and from there to the
  // name on the left.
  EXPECT_EQ(s_name_text(first->right->right->left), "_x");
  EXPECT_FALSE(first->right->right->left->flags & kMdtIoPrefix);  // an address takes no I: prefix
  EXPECT_TRUE(name->flags & kMdtIoPrefix);                         // and the operand keeps its own
  const Mdt* second = b->last_mdtc->tree;
  EXPECT_EQ(second->op, kInsMovea);
  EXPECT_EQ(second->right->op, kMdIndirect);
  EXPECT_EQ(b->first_mdtc->next, b->last_mdtc);
}

TEST_F(CoNodes, OperandBuilders) {
  EXPECT_EQ(s_new_label(run), 50001);
  EXPECT_EQ(s_new_label(run), 50002);
  EXPECT_EQ(s_name_text(s_label_name(run, 50001)), "L_50001");
  // A name longer than kNameCopy is cut to that length, here from 300 characters.
  EXPECT_EQ(s_name_text(s_name(run, std::string(300, 'x'))).size(), kNameCopy);
  OudRec* b = make_block(run.ir, make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6));
  EXPECT_EQ(s_MakeRirazLabel(run, &b->h)->sym, &b->h);
  // Only the block record is accepted here as a label; a variable ends in an internal error.
  EXPECT_EQ(stop_of([&] { s_MakeRirazLabel(run, &var("v", kVkStatic)->h); }),
            "16 Internal Error at BE5b@s_cgprts@s_MakeRirazLabel()@1038");
  run.be.target_flags |= kTargetNewabi;
  registers_setup(run);
  Mdt* arg = md_arg(run, kDkI4, 0);
  // Taking a part of an argument node keeps it an argument, while the accumulator node below turns
  // into a plain register node with the part set.
  EXPECT_EQ(s_reg_part(run, arg, 2)->op, kMdArg);
  Mdt* acc = md_node(run, kMdAcc, kDkI2, kDkI2, nullptr, nullptr);
  acc->reg = kRegA;
  Mdt* low = s_reg_part(run, acc, 1);
  EXPECT_EQ(low->op, kMdReg);
  EXPECT_EQ(low->part, 1);
  // The high half of a direct and of an indirect operand.
  Mdt* direct = md_node(run, kMdOffset, kDkR8, kDkR8, s_name(run, "_d"), s_number(run, 2));
  // The high half of an eight-byte operand lies 4 bytes further on, so offset 2 becomes 6. The
  // original keeps its 2, as the low half still needs it.
  EXPECT_EQ(s_high_half(run, direct)->right->value, 6);
  EXPECT_EQ(direct->right->value, 2);
  Mdt* indirect = md_node(run, kMdIndirect, kDkR8, kDkR8, nullptr, md_reg(run, kRW2, kDkU2));
  Mdt* high = s_high_half(run, indirect);
  // An indirect operand without an offset gets a new offset node: RW2 plus 4.
  ASSERT_EQ(high->right->op, kMdOffset);
  EXPECT_EQ(high->right->left->reg, kRW2);
  EXPECT_EQ(high->right->right->value, 4);
}

// The spellings of a compiled unit's objects, numbered as the code
// output numbers them.
std::vector<std::string> spellings(const std::vector<std::string>& args, const std::string& text) {
  CompiledSource c(args, text);
  CcRun& run = c.run();
  std::FILE* sink = std::tmpfile();
  // Code output has to run before the names are asked for, because the numbers in them come from
  // it. Its text goes to a temporary file and is dropped.
  co_main(run, sink);
  std::fclose(sink);
  std::vector<std::string> names;
  auto add = [&](IrRecord* list) {
    for (IrRecord* e = list; e; e = e->link)
      if (e->kind == kKindVar && reinterpret_cast<VarRec*>(e)->var_kind != kVkAutomatic)
        names.push_back(s_symbol_name(run, e));
  };
  add(run.unit->vars);
  // The walk starts from null and ends when next_procedure returns null; variables local to a
  // procedure come from that procedure's own list.
  for (PudRec* p = next_procedure(run.unit, 1, nullptr); p; p = next_procedure(run.unit, 1, p)) {
    names.push_back(s_symbol_name(run, &p->h));
    add(p->vars);
  }
  return names;
}

TEST(CoSpellings, ObjectsByKindAndTheVarnameSetting) {
  const std::string text =
      "extern int ext; int glob; static int file_s;\n"
      "int f(void) { static int count = 1; char *s = \"hi\"; return count + ext + file_s; }\n";
  std::vector<std::string> plain = spellings({}, text);
  // Sorting makes the comparison independent of the order in which the lists are walked.
  std::sort(plain.begin(), plain.end());
  // By default the two static variables get numbered LI_ labels and the string LS_1, while
  // external names keep their spelling behind an underscore. With varname below, the statics use
  // their own names and only the string stays numbered.
  EXPECT_EQ(plain, (std::vector<std::string>{"LI_1", "LI_2", "LS_1", "_ext", "_f", "_glob"}));
  std::vector<std::string> named = spellings({"-zbe=varname"}, text);
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::string>{"LS_1", "_count", "_ext", "_f", "_file_s", "_glob"}));
}

TEST_F(CoNodes, ConstantLabelsAreGivenOnFirstUseAndKept) {
  CntRec* a = real_const_r8(run.ir, 2.5);
  CntRec* b = real_const_r4(run.ir, 0x3FC00000);
  // Labels are numbered in the order of first request, whichever function asks. Asking for a again
  // after b has taken LC_2 still gives LC_1.
  EXPECT_EQ(s_const_label(run, a), "LC_1");
  EXPECT_EQ(s_symbol_name(run, &b->h), "LC_2");
  EXPECT_EQ(s_const_label(run, a), "LC_1");
  EXPECT_TRUE(b->flags & kCntInMemory);
  // The list keeps the constants in label order, so LC_1 is at index 0 and the repeated request
  // added no second entry.
  EXPECT_EQ(run.co.names.const_labels, (std::vector<CntRec*>{a, b}));
  VarRec* local = make_variable(run.ir, kDkI2, char_const(run.ir, "l", 1), 0, kVkAutomatic);
  EXPECT_EQ(stop_of([&] { s_varspell(run, local); }), "16 Internal Error at BE5b@s_cgprts@s_varspell()@414");
  EXPECT_EQ(stop_of([&] { s_symbol_name(run, ir_new_record(run.ir, kKindIcd, 0, sizeof(IcdRec))); }),
            "16 Internal Error at BE5b@s_cgprts@s_symbol_name()@470");
}

}  // namespace
}  // namespace cc
