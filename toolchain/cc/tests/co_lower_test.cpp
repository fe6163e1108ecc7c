// The lowering on compiled units where the compiler alone cannot show
// it: label marks, the procedure's high-water marks, slot reuse, the
// copies of optimised procedures, deep and wide blocks, and the stops on
// statements it cannot lower.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_main.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A unit through the front end, then the code output; what the code
// output printed and its stop, when it stopped.
struct Lowered {
  Lowered(const std::vector<std::string>& args, const std::string& text, void (*prepare)(CcRun&) = nullptr)
      : c(args, text) {
    if (prepare) prepare(c.run());
    std::FILE* sink = std::tmpfile();
    testing::internal::CaptureStdout();
    try {
      code = co_main(c.run(), sink);
    } catch (const msg::RunEnd& e) {
      code = e.code;
    }
    printed = testing::internal::GetCapturedStdout();
    dumps = c.printed();
    std::fclose(sink);
  }
  CcRun& run() { return c.run(); }
  PudRec* proc(const char* name) {
    for (PudRec* p = next_procedure(run().unit, 1, nullptr); p; p = next_procedure(run().unit, 1, p))
      if (p->name && std::string(reinterpret_cast<const char*>(p->name->chars()), p->name->w[0]) == name) return p;
    return nullptr;
  }
  std::string first_line() const { return printed.substr(0, printed.find('\n')); }

  CompiledSource c;
  int code = -1;
  std::string printed;  // the stop's report
  std::string dumps;
};

std::vector<OudRec*> blocks(PudRec* p) {
  std::vector<OudRec*> v;
  for (IrRecord* r = p->first_block; r; r = r->link) v.push_back(reinterpret_cast<OudRec*>(r));
  return v;
}

TEST(CoLower, JumpTargetsAreMarkedReferenced) {
  Lowered l({"-O", "-K2"},
            "int x;\nvoid f(int v) {\n  switch (v) {\n  case 1: x = 1; break; case 2: x = 5; break;\n"
            "  case 3: x = 7; break; case 4: x = 2; break; case 5: x = 9; break;\n  case 6: x = 4; break;\n"
            "  default: x = 0;\n  }\n}\n");
  ASSERT_EQ(l.code, 0) << l.printed;
  PudRec* f = l.proc("f");
  ASSERT_NE(f, nullptr);
  const BtlRec* table = nullptr;
  for (OudRec* b : blocks(f))
    for (IrRecord* r = b->first_op; r; r = r->link)
      if (r->kind == kKindLgh && r->code == 154) table = reinterpret_cast<const BtlRec*>(reinterpret_cast<GenRec*>(r)->operands()[0]);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->count, 6);
  // The jump table's code counts its uses on top.
  for (unsigned i = 0; i <= table->count; ++i) EXPECT_GE(table->targets()[i]->label_needed, 1) << i;
  // The entry block is no target.
  EXPECT_EQ(reinterpret_cast<OudRec*>(f->first_block)->label_needed, 0);
}

TEST(CoLower, OutgoingArgumentsByTheFrameArgumentSetting) {
  const std::string text =
      "extern void g(long, int);\nextern void h(int);\n"
      "void f(void) { h(1); g(2L, 3); h(4); }\n";
  // Pushed 6 bytes and a near return address of 2.
  Lowered pushed({}, text);
  ASSERT_EQ(pushed.code, 0) << pushed.printed;
  EXPECT_EQ(pushed.proc("f")->push_depth, 8u);
  EXPECT_EQ(pushed.proc("f")->frame_extra, 0u);
  EXPECT_TRUE(pushed.proc("f")->co_flags & kPudCoCall);
  Lowered framed({"-zbe=sarg"}, text);
  ASSERT_EQ(framed.code, 0) << framed.printed;
  EXPECT_EQ(framed.proc("f")->push_depth, 0u);
  EXPECT_EQ(framed.proc("f")->frame_extra, 8u);
}

TEST(CoLower, DoubleTemporariesTakeFreedSlotsInLaterBlocks) {
  // Three double temporaries a block: within the block each keeps its own
  // slot (a use may wait in a held tree), the second block takes the
  // three the first freed.
  Lowered l({}, "double a, b, c;\nint i;\nvoid f(void) { a = b * c; if (i) a = c * b; }\n");
  ASSERT_EQ(l.code, 0) << l.printed;
  int slots = 0;
  for (SpillSlot* s = l.run().co.frame.slots; s; s = s->next) ++slots;
  EXPECT_EQ(slots, 3);
}

void optimised_with_enh0033(CcRun& run) {
  run.opt.level = 2;
  run.be.target_flags |= kTargetEnh0033;
}

TEST(CoLower, SmallCopiesOfOptimisedProceduresAreMoves) {
  const std::string text =
      "struct W { int a; } w1, w2;\nstruct T { char s[3]; } t1, t2;\n"
      "void f(void) { w1 = w2; t1 = t2; }\n";
  Lowered l({"-zbe=be1=1"}, text, optimised_with_enh0033);
  ASSERT_EQ(l.code, 0) << l.printed;
  EXPECT_NE(l.dumps.find("\tcont(u2):bxd\n\t\triraz(u2):var(w2)\nmove(u2)/r\n\tcont(u2):bxd/d\n\t\triraz(u2):var(w1)\n"),
            std::string::npos)
      << l.dumps;
  // Three bytes stay an inline copy.
  EXPECT_NE(l.dumps.find("inline(struct)://memcpy:A(1)"), std::string::npos) << l.dumps;
  Lowered plain({"-zbe=be1=1"}, text);
  EXPECT_EQ(plain.dumps.find("move(u2)/r"), std::string::npos) << plain.dumps;
}

TEST(CoLower, DeepAndWideBlocks) {
  // A chain of 4000 temporaries each used once becomes one tree.
  std::string deep = "int g(int x, int y) { return x";
  for (int i = 0; i < 4000; ++i) deep += "+y";
  deep += "; }\n";
  CompiledSource d({}, deep);
  CcRun& run = d.run();
  run.co.unit = run.unit;
  registers_setup(run);
  run.co.proc = next_procedure(run.unit, 1, nullptr);
  o_main(run);
  OudRec* entry = reinterpret_cast<OudRec*>(run.co.proc->first_block);
  const Mdt* value = nullptr;
  for (Mdtc* s = entry->first_mdtc; s; s = s->next)
    if (s->tree && s->tree->op == kMdMove && s->tree->left && s->tree->left->op == kMdReg) value = s->tree->right;
  int adds = 0;
  for (; value && value->op == kMdAdd; value = value->left) ++adds;
  EXPECT_EQ(adds, 4000);

  // 20000 statements in one block, each store passing the temporaries.
  std::string wide = "int a[4];\nint f(int i) { int r; r = 0;\n";
  for (int k = 0; k < 20000; ++k) wide += " a[i] = r + " + std::to_string(k % 100) + "; r = a[i + 1];\n";
  wide += " return r; }\n";
  Lowered w({}, wide);
  EXPECT_EQ(w.code, 0) << w.first_line();
}

// A statement added by hand to the entry block of f, before its end mark.
GenRec* add_statement(CcRun& run, unsigned code, unsigned kind, std::vector<IrRecord*> operands) {
  PudRec* p = next_procedure(run.unit, 1, nullptr);
  auto* b = reinterpret_cast<OudRec*>(p->first_block);
  GenRec* g = make_operation(run.ir, b, code, kind);
  // Move it in front of the end mark the block closes with.
  auto* end = reinterpret_cast<GenRec*>(g->prev);
  auto* before = reinterpret_cast<GenRec*>(end->prev);
  before->h.link = &g->h;
  g->prev = &before->h;
  g->h.link = &end->h;
  end->prev = &g->h;
  end->h.link = nullptr;
  b->last_op = &end->h;
  for (size_t i = 0; i < operands.size(); ++i) g->operands()[i] = operands[i];
  return g;
}

StdRec* new_std(CcRun& run) { return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, kDkI2, sizeof(StdRec))); }

TEST(CoLower, BlockFillIsAnInlineFill) {
  // The front end makes no fill of its own: one by hand, of a word-aligned
  // four-byte object and of a byte-aligned one.
  auto prepare = [](CcRun& run) {
    for (IrRecord* v = run.unit->vars; v; v = v->link) {
      auto* m = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindBxd, kDkStruct, sizeof(MemRefRec)));
      m->base = v;
      m->size = 4;
      m->align = reinterpret_cast<VarRec*>(v)->align;
      add_statement(run, 71, kDkStruct, {&m->h, &int_const(run.ir, kDkU1, 0, 0)->h});
    }
  };
  Lowered l({"-zbe=be1=1"}, "struct W { int a, b; } w;\nstruct C { char c[4]; } c;\nvoid f(void) { }\n", prepare);
  // The inline code has no sequence for a fill: its generator stops.
  ASSERT_EQ(l.code, 16) << l.printed;
  EXPECT_NE(l.printed.find("s_inline_main()@236/*illegal inline No.*/"), std::string::npos) << l.printed;
  EXPECT_NE(l.dumps.find("\t\tconst(u2):V(4)\n\tinline(struct)://memset:A(2)\n\t\t\tconst(u1):V(0)\n\t\tilarg(u2)\n"
                         "\t\t\triraz(u2):var(w)\nmove(struct)/r\n"),
            std::string::npos)
      << l.dumps;
  EXPECT_NE(l.dumps.find("inline(struct)://memset:A(1)"), std::string::npos) << l.dumps;
}

TEST(CoLower, StatementsItCannotLowerStop) {
  const std::string text = "int x;\nvoid f(void) { x = 1; }\n";
  struct Case {
    void (*prepare)(CcRun&);
    const char* stop;
  } cases[] = {
      // An operator without a lowering.
      {[](CcRun& run) { add_statement(run, 16, kDkI2, {}); },
       "Internal Error at BE1@o_common@o_error()@64/*non support riraz gen.*/"},
      // A temporary used where none holds it.
      {[](CcRun& run) {
         add_statement(run, 8, kDkI2, {run.unit->vars, &new_std(run)->h});
       },
       "Internal Error at BE1@o_tempm@o_GetTempNode()@270"},
      {[](CcRun& run) { add_statement(run, 8, kDkI2, {&new_std(run)->h, &new_std(run)->h}); },
       "Internal Error at BE1@o_tempm@o_move()@110"},
      // A jump to something that is no label.
      {[](CcRun& run) { add_statement(run, 152, kDkNone, {run.unit->vars}); },
       "Internal Error at BE1@o_main@o_main()@852"},
  };
  for (const Case& c : cases) {
    Lowered l({}, text, c.prepare);
    EXPECT_EQ(l.code, 16) << c.stop;
    EXPECT_EQ(l.first_line(), c.stop);
  }
}

}  // namespace
}  // namespace cc
