// The register-node table and the simple register allocation on blocks of
// instructions built here: the entries and their occurrences, the
// allocator's errors, the allocation order, clashes, spills and reloads,
// the values that live across calls, the used and saved registers and
// the leaf renaming.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

constexpr int32_t P = kFirstPseudo;  // P + n: the n-th pseudo register

int code(const char* name) {
  for (int op = kMdFirstInstruction; op <= kMdLastInstruction; ++op)
    if (std::string(md_kind_name(op)) == name) return op;
  return -1;
}


class RegAlloc : public ::testing::Test {
 public:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.co.unit = run.unit;
    run.co.line_file = "t.c";
    proc.first_block = &blocks[0].h;
    blocks[0].h.link = &blocks[1].h;
    for (OudRec& b : blocks) b.flags_b = kBlockGenerate;
    run.co.proc = &proc;
    run.co.pseudo_counter = P + 30;
    registers_setup(run);
  }
  void control(int bit) { run.be.control[3][bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8)); }

  Mdt* r(int reg, int type = kDkI2) { return md_reg(run, reg, type); }
  Mdt* c(int32_t value) { return md_const(run, value, kDkI2); }
  Mdt* ins(int code, Mdt* left, Mdt* right = nullptr) {
    return md_node(run, code, left ? left->type : 0, right ? right->type : 0, left, right);
  }
  // p := constant, and A := p (a read).
  Mdtc* def(int reg, int type = kDkI2, int b = 0) { return append(ins(kInsMovw, r(reg, type), c(1)), b); }
  Mdtc* use(int reg, int type = kDkI2, int b = 0) { return append(ins(kInsMovw, r(kRegA), r(reg, type)), b); }
  Mdtc* call(int b = 0) { return append(md_node(run, kMdCall, kDkNone, kDkNone, nullptr, nullptr), b); }

  Mdtc* append(Mdt* root, int b = 0) {
    Mdtc* s = md_statement(run, root);
    OudRec& block = blocks[b];
    s->prev = block.last_mdtc;
    if (block.last_mdtc) block.last_mdtc->next = s;
    else block.first_mdtc = s;
    block.last_mdtc = s;
    return s;
  }

  void clear_blocks() {
    for (OudRec& b : blocks) b.first_mdtc = b.last_mdtc = nullptr;
  }
  std::string text(const Mdt* n) {
    if (!n) return "none";
    if (n->op == kMdReg) {
      if (n->reg >= P) return "p" + std::to_string(n->reg - P);
      const char* name = register_name(run, n->reg);
      return name ? name : "?";
    }
    if (n->op == kMdConst) return "#" + std::to_string(n->value);
    if (n->op == kMdCont && n->left && n->left->right && n->left->right->slot)
      return "S" + std::to_string(n->left->right->slot->number);
    if (n->op == kMdMove) return (n->rule == 13 ? "store " : "load ") + text(n->left) + "," + text(n->right);
    if (n->op == kMdCall) return "call";
    std::string s = md_kind_name(n->op);
    if (n->left) s += " " + text(n->left);
    if (n->right) s += "," + text(n->right);
    return s;
  }
  std::string block_text(int b = 0) {
    std::string s;
    for (const Mdtc* t = blocks[b].first_mdtc; t; t = t->next) s += (s.empty() ? "" : "; ") + text(t->tree);
    return s;
  }
  std::string stopped(const std::function<void()>& step) {
    testing::internal::CaptureStdout();
    int code = -1;
    try {
      step();
    } catch (const msg::RunEnd& end) {
      code = end.code;
    }
    return std::to_string(code) + " " + testing::internal::GetCapturedStdout();
  }
  std::string printed(const std::function<void()>& step) {
    testing::internal::CaptureStdout();
    step();
    return testing::internal::GetCapturedStdout();
  }
  RegNodeEntry* entry(int reg) { return r_entry(run, reg); }
  static int count(const Occurrence* o) {
    int n = 0;
    for (; o; o = o->next) ++n;
    return n;
  }

  CcRun run;
  PudRec proc{};
  OudRec blocks[2]{};
};

// A u4 on RW2 covers RW2 and RW3, each with its occurrence; only RW2's
// entry counts it. A statement without code takes its number and records
// nothing; A never gets an entry.
TEST_F(RegAlloc, TableEntriesAndOccurrences) {
  def(P + 1);
  Mdtc* skipped = use(P + 1);
  skipped->tree->rule = -1;
  Mdtc* pair = append(ins(kInsMovl, r(kRegA, kDkU4), r(kRW2, kDkU4)));
  Mdtc* last = use(P + 1);
  r_build_table(run, &blocks[0]);
  EXPECT_EQ(skipped->seq, 1);
  EXPECT_EQ(last->seq, 3);
  RegNodeEntry* rw2 = entry(kRW2);
  RegNodeEntry* rw3 = entry(kRW3);
  ASSERT_TRUE(rw2 && rw3);
  EXPECT_EQ(count(rw2->references), 1);
  EXPECT_EQ(count(rw3->references), 1);
  EXPECT_EQ(rw3->references->statement, pair);
  EXPECT_EQ(rw2->use_count, 1);
  EXPECT_EQ(rw2->last_index, 2);
  EXPECT_EQ(rw3->use_count, 0);
  EXPECT_EQ(rw3->last_index, 0);
  EXPECT_EQ(entry(kRegA), nullptr);
  RegNodeEntry* p = entry(P + 1);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->first_index, 0);
  EXPECT_EQ(p->last_index, 3);
  EXPECT_EQ(p->use_count, 2);
  EXPECT_EQ(count(p->definitions), 1);
  EXPECT_EQ(count(p->references), 1);
  r_free_table(run);
  EXPECT_EQ(entry(P + 1), nullptr);
  EXPECT_EQ(entry(kRW2), nullptr);
}

TEST_F(RegAlloc, TableErrors) {
  struct Case {
    std::function<void(RegAlloc&)> block;
    const char* report;
  };
  const Case cases[] = {
      {[](RegAlloc& t) { t.use(P + 1); t.def(P + 1); },
       "16 Internal Error at BE4@r_table@gather_regnode_information()@279/*Temporary reference precedes its "
       "definition.*/\n               in t.c@0\n"},
      {[](RegAlloc& t) { t.def(P + 31); },
       "16 Internal Error at BE4@r_table@gather_regnode_information()@274/*The number of temporaries exceeds the "
       "limit.*/\n               in t.c@0\n"},
      {[](RegAlloc& t) { t.append(t.ins(kInsMovw, t.r(kRegA), md_node(t.run, kMdPrg, kDkI2, kDkI2, nullptr, nullptr))); },
       "16 Internal Error at BE4@r_table@gather_regnode_information()@362/*Exist PRG-NODE in SIMPLE allocation.*/\n"
       "               in t.c@0\n"},
      {[](RegAlloc& t) { t.def(P + 1, kDkR8); },
       "16 Internal Error at BE4@r_table@create_rn_inf()@443/*The type is not exist process.*/\n"
       "               in t.c@0\n"},
  };
  for (const Case& k : cases) {
    clear_blocks();
    k.block(*this);
    EXPECT_EQ(stopped([&] { r_build_table(run, &blocks[0]); }), k.report);
  }
}

TEST_F(RegAlloc, TypeClasses) {
  EXPECT_EQ(r_get_xregister(run, kDkU1), 1);
  EXPECT_EQ(r_get_xregister(run, kDkR4), 2);
  EXPECT_EQ(r_get_xboundary(run, kDkI4), 2);
  EXPECT_EQ(r_get_xboundary(run, kDkI2), 1);
  EXPECT_TRUE(r_result_class(kDkU2));
  EXPECT_FALSE(r_register_type(kDkStruct));
  EXPECT_EQ(stopped([&] { r_get_xboundary(run, kDkR8); }),
            "16 Internal Error at BE4@r_common@r_get_xboundary()@522/*The type is not exist process.*/\n"
            "               in t.c@0\n");
  EXPECT_STREQ(r_error_text(8812), "Not definition error number.");
  std::array<int8_t, 8> a{};
  r_range_set(run, a, 6, kDkU4, int8_t{3});
  EXPECT_TRUE(r_range_test(run, a, 6, kDkI4, int8_t{3}));
  EXPECT_FALSE(r_range_test(run, a, 5, kDkI4, int8_t{3}));
}

// A value read after a call that follows its definition joins the list
// once; one read only before the call does not.
TEST_F(RegAlloc, LiveAcrossCallList) {
  def(P + 1);
  def(P + 2);
  use(P + 2);
  call();
  use(P + 1);
  use(P + 1);
  r_build_table(run, &blocks[0]);
  EXPECT_EQ(run.co.alloc.live_across_call, std::vector<int32_t>{P + 1});
  EXPECT_TRUE(entry(P + 1)->flags & kLiveAcrossCall);
  EXPECT_FALSE(entry(P + 2)->flags & kLiveAcrossCall);
  EXPECT_EQ(run.co.alloc.call_index, 3);
}

// Values alive together take the registers in the allocation order; a
// 32-bit one only an even pair whose registers can all be allocated.
TEST_F(RegAlloc, AllocationOrder) {
  for (int i = 1; i <= 7; ++i) def(P + i);
  for (int i = 1; i <= 7; ++i) use(P + i);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(),
            "MOVW RW0,#1; MOVW RW1,#1; MOVW RW4,#1; MOVW RW5,#1; MOVW RW7,#1; MOVW RW2,#1; MOVW RW6,#1; "
            "MOVW A,RW0; MOVW A,RW1; MOVW A,RW4; MOVW A,RW5; MOVW A,RW7; MOVW A,RW2; MOVW A,RW6");
}

TEST_F(RegAlloc, PairsTakeEvenRegisters) {
  for (int i = 1; i <= 3; ++i) def(P + i, kDkI4);
  for (int i = 1; i <= 3; ++i) use(P + i, kDkI4);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(),
            "MOVW RW0,#1; MOVW RW4,#1; MOVW RW6,#1; MOVW A,RW0; MOVW A,RW4; MOVW A,RW6");
}

// A register comes free at the value's last use, within the statement
// (the source is read before the destination is written).
TEST_F(RegAlloc, RegistersComeFreeAtTheLastUse) {
  def(P + 1);
  append(ins(kInsMovw, r(P + 2), r(P + 1)));
  use(P + 2);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW0,#1; MOVW RW0,RW0; MOVW A,RW0");
}

// An added register is reserved for its instruction: the tree's own
// pseudo registers take others, and it is free again after it.
TEST_F(RegAlloc, AddedRegistersAreReserved) {
  Mdtc* s = def(P + 1);
  s->addreg = md_addreg(run, P + 2, kDkI4);
  Mdtc* t = use(P + 1);
  t->addreg = md_addreg(run, kRW4, kDkI2);
  def(P + 3);
  use(P + 3);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(s->addreg->reg, kRW0);
  // RW4, named by the reading instruction, clashes too.
  EXPECT_EQ(block_text(), "MOVW RW5,#1; MOVW A,RW5; MOVW RW0,#1; MOVW A,RW0");
}

// An instruction naming RW0 while the value lives keeps it off RW0; at
// the edges of the life it does not.
TEST_F(RegAlloc, MachineRegisterOccurrencesClash) {
  def(P + 1);
  append(ins(kInsMovw, r(kRW0), r(kRegA)));
  use(P + 1);
  append(ins(kInsMovw, r(P + 2), r(kRW0)));
  append(ins(kInsMovw, r(kRW0), r(P + 2)));
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW1,#1; MOVW RW0,A; MOVW A,RW1; MOVW RW0,RW0; MOVW RW0,RW0");
}

// A string instruction counts in RW0 without naming it: a value living
// across it keeps off RW0.
TEST_F(RegAlloc, StringInstructionsUseRw0) {
  def(P + 1);
  append(ins(code("MOVSI"), nullptr));
  use(P + 1);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW1,#1; MOVSI; MOVW A,RW1");
}

// Under the register-argument convention RW0 and RW1 are scratch: a
// value living across a call skips them and RW4 and RW5.
TEST_F(RegAlloc, ValuesAcrossCallsSkipScratchRegisters) {
  run.be.target_flags |= kTargetNewabi;
  registers_setup(run);
  def(P + 1);
  call();
  use(P + 1);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW7,#1; call; MOVW A,RW7");
}

// An instruction that reads and writes its operand marks it only as a
// destination: as the last occurrence it still keeps the value's life
// open, across a write of RW0 and across a call.
TEST_F(RegAlloc, ReadWriteOperandsEndTheLife) {
  run.be.target_flags |= kTargetNewabi;
  registers_setup(run);
  def(P + 1);
  call();
  append(ins(code("INCW"), r(P + 1)));
  def(P + 2);
  append(ins(kInsMovw, r(kRW7), r(kRegA)));
  append(ins(code("INCW"), r(P + 2)));
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW7,#1; call; INCW RW7; MOVW RW0,#1; MOVW RW7,A; INCW RW0");
}

// With every register taken, the owner of the lowest register that does
// not clash is spilled (RW1 here: every value lives across a write of
// RW0), not the first of the allocation order: stored right after its
// definition, reloaded before its next use.
TEST_F(RegAlloc, SpillsTheLowestRegisterWithoutClash) {
  control(kAllocSpillTrace);
  for (int i = 1; i <= 7; ++i) def(P + i);
  append(ins(kInsMovw, r(kRW0), r(kRegA)));
  def(P + 8);
  use(P + 8);
  use(P + 1);
  def(P + 9);
  use(P + 9);
  use(P + 1);
  for (int i = 2; i <= 7; ++i) use(P + i);
  const std::string trace = printed([&] { r_simple_block(run, &blocks[0]); });
  EXPECT_EQ(trace,
            "Spill(get) vr:46 type:i2 rr:1\n\tSpill(out) vr:40 type:i2 rr:1\n"
            "Spill(get) vr:40 type:i2 rr:1\n\tSpill(out) vr:46 type:i2 rr:1\n");
  // The reload of p1 cannot take the free RW0 (it clashes) and empties RW1.
  EXPECT_EQ(block_text(),
            "MOVW RW1,#1; store S1,RW1; MOVW RW4,#1; MOVW RW5,#1; MOVW RW7,#1; MOVW RW2,#1; MOVW RW6,#1; "
            "MOVW RW1,#1; store S2,RW1; MOVW RW0,A; MOVW RW0,#1; MOVW A,RW0; load RW1,S1; MOVW A,RW1; MOVW RW0,#1; "
            "MOVW A,RW0; MOVW A,RW1; MOVW A,RW4; MOVW A,RW5; MOVW A,RW7; MOVW A,RW2; MOVW A,RW6; load RW1,S2; "
            "MOVW A,RW1");
  ASSERT_TRUE(run.co.frame.slots);
  EXPECT_EQ(run.co.frame.slots->slot_class, kSpillClass);
  EXPECT_EQ(run.co.frame.slots->size, 2u);
}

// A value spilled twice: its slot came free at the reload and is taken
// again; the second store goes right before the statement, as the reload
// wrote the register after the definition.
TEST_F(RegAlloc, SpilledTwice) {
  for (int i = 1; i <= 7; ++i) def(P + i);
  def(P + 8);
  use(P + 8);
  use(P + 1);
  def(P + 9, kDkU1);
  use(P + 9, kDkU1);
  use(P + 1);
  for (int i = 2; i <= 7; ++i) use(P + i);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(),
            "MOVW RW0,#1; store S1,RW0; MOVW RW1,#1; MOVW RW4,#1; MOVW RW5,#1; MOVW RW7,#1; MOVW RW2,#1; "
            "MOVW RW6,#1; MOVW RW0,#1; MOVW A,RW0; load RW0,S1; MOVW A,RW0; store S1,RW0; MOVW RW0,#1; "
            "MOVW A,RW0; load RW0,S1; MOVW A,RW0; MOVW A,RW1; MOVW A,RW4; MOVW A,RW5; MOVW A,RW7; MOVW A,RW2; "
            "MOVW A,RW6");
  ASSERT_TRUE(run.co.frame.slots);
  EXPECT_EQ(run.co.frame.slots->next, nullptr);
  EXPECT_FALSE(run.co.frame.slots->in_use);
}

// No register without a clash: error 8802.
TEST_F(RegAlloc, NoRegisterLeft) {
  def(P + 1);
  for (int reg = kRW0; reg <= kRW7; ++reg) append(ins(kInsMovw, r(reg), r(kRegA)));
  use(P + 1);
  EXPECT_EQ(stopped([&] { r_simple_block(run, &blocks[0]); }),
            "16 Internal Error at BE4@r_simple@get_tmp_register()@1136/*Can't allocate a spill register.*/\n"
            "               in t.c@0\n");
}

TEST_F(RegAlloc, FreeingASlotThatIsNotThereStops) {
  def(P + 1);
  r_build_table(run, &blocks[0]);
  EXPECT_EQ(stopped([&] { n_FreeSpill(run, P + 1); }),
            "16 Internal Error at BE@n_spill@n_FreeSpill()@204/*spill area not find*/\n               in t.c@0\n");
}

// Under bit 29 a value living across a call is stored after its
// definition and read back into a new pseudo register before the read
// past the call.
TEST_F(RegAlloc, SplitAcrossCalls) {
  control(kAllocLiveAcrossCall);
  control(kAllocPrintLiveAcrossCall);
  def(P + 1);
  use(P + 1);
  call();
  use(P + 1);
  EXPECT_EQ(printed([&] { r_simple_block(run, &blocks[0]); }), "XCALL vr:40 type:i2\n");
  EXPECT_EQ(block_text(), "MOVW RW0,#1; store S1,RW0; MOVW A,RW0; call; load RW0,S1; MOVW A,RW0");
  EXPECT_EQ(run.co.pseudo_counter, P + 31);
}

// In an optimised procedure a value living across a call gets a
// callee-saved register that keeps its value for the whole block; a
// 32-bit one cannot and is split instead.
TEST_F(RegAlloc, BlockWideRegistersAcrossCalls) {
  control(kAllocLiveAcrossCall);
  run.co.alloc.global_allocation = true;
  run.be.target_flags |= kTargetNewabi;  // RW0 and RW1 are scratch
  registers_setup(run);
  def(P + 1);
  def(P + 2, kDkI4);
  call();
  use(P + 1);
  use(P + 2, kDkI4);
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(block_text(), "MOVW RW2,#1; MOVW RW0,#1; store S1,RW0; call; MOVW A,RW2; load RW0,S1; MOVW A,RW0");
}

// The saved registers: callee-saved ones when used; in an interrupt
// procedure every used one, and the scratch ones when it calls.
TEST_F(RegAlloc, SavedRegisters) {
  struct Case {
    uint8_t flags2;
    bool calls;
    uint32_t usage;
  };
  const Case cases[] = {
      {0, false, 0x80000000u},                       // RW0
      {kPudCoInterrupt, false, 0x88000000u},         // RW0 RW4
      {kPudCoInterrupt, true, 0x8c000000u},          // RW0 RW4 RW5
  };
  for (const Case& k : cases) {
    clear_blocks();
    proc.co_flags2 = k.flags2;
    proc.co_flags = k.calls ? kPudCoCall : 0;
    proc.reg_usage[0] = 0;
    def(P + 1);
    append(ins(kInsMovw, r(kRW4), c(1)));
    use(P + 1);
    r_be4b(run);
    EXPECT_EQ(proc.reg_usage[0], k.usage) << int{k.flags2} << k.calls;
    EXPECT_EQ(blocks[0].co_alloc, nullptr);
  }
}

// An optimised procedure without calls: the frame register unused makes
// it frame-free, and a used callee-saved register becomes the first free
// scratch one, which needs no saving.
TEST_F(RegAlloc, LeafRenaming) {
  control(kAllocPrintUsage);
  run.co.alloc.global_allocation = true;
  def(P + 1);
  use(P + 1);
  EXPECT_EQ(printed([&] { r_be4b(run); }),
            "***** LEAF OPTIMIZED *****\n***** register_using_information (pud:       0) *****\n");
  EXPECT_EQ(block_text(), "MOVW RW4,#1; MOVW A,RW4");
  EXPECT_TRUE(proc.co_flags3 & kPudCoFrameFree);
  EXPECT_EQ(proc.reg_usage[0], 0u);
}

TEST_F(RegAlloc, NoRenamingWithCallsOrWideValues) {
  run.co.alloc.global_allocation = true;
  proc.co_flags |= kPudCoCall;
  def(P + 1);
  use(P + 1);
  r_be4b(run);
  EXPECT_EQ(block_text(), "MOVW RW0,#1; MOVW A,RW0");
  EXPECT_EQ(proc.reg_usage[0], 0x80000000u);
}

// Indirect operands through RW0-RW2 that RW4-RW7 have no form for set
// the wide flag.
TEST_F(RegAlloc, WideFlag) {
  struct Case {
    int reg;
    int disp;  // -1 alone, -2 a name
    bool wide;
  };
  const Case cases[] = {{kRW0, -1, true}, {kRW4, -1, false}, {kRW1, 5, false}, {kRW2, 200, true}, {kRW2, -2, true},
                        {kRW5, 200, false}};
  for (const Case& k : cases) {
    Mdt* address = r(k.reg);
    if (k.disp != -1) {
      Mdt* d = md_node(run, k.disp == -2 ? kMdName : kMdNumber, kDkNone, kDkNone, nullptr, nullptr);
      d->value = k.disp;
      address = md_node(run, kMdOffset, kDkNone, kDkNone, address, d);
    }
    Mdt* tree = ins(kInsMovw, r(kRegA), md_node(run, kMdIndirect, kDkI2, kDkI2, nullptr, address));
    std::array<uint8_t, 8> used{};
    bool wide = false;
    gather_used_register_mdt(run, tree, used, wide);
    EXPECT_EQ(wide, k.wide) << k.reg << " " << k.disp;
    EXPECT_TRUE(used[static_cast<size_t>(k.reg)]);
  }
}

TEST_F(RegAlloc, SimpleResultPrint) {
  control(kAllocPrintResult);
  control(kAllocPrintStates);
  def(P + 1, kDkU4);
  use(P + 1, kDkU4);
  EXPECT_EQ(printed([&] { r_simple_block(run, &blocks[0]); }),
            "********** simple result (oud:       0) **********\n"
            "regno: 0(RW0) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 1(RW1) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 2(RW2) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 3(RW3) kind:ASSIGN_NONE user:-1\n"
            "regno: 4(RW4) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 5(RW5) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 6(RW6) kind:ASSIGN_SIMPLE user:-1\n"
            "regno: 7(RW7) kind:ASSIGN_SIMPLE user:-1\n"
            "tmp:40  regno:0   type:u4\n"
            "\n");
}

// Tables are built per block with memory kept from block to block: a
// long block and many blocks cost what they use.
TEST_F(RegAlloc, LongBlocksAndManyBuilds) {
  run.co.pseudo_counter = P + 20000;
  for (int i = 1; i <= 20000; ++i) {
    def(P + i);
    use(P + i);
  }
  r_simple_block(run, &blocks[0]);
  EXPECT_EQ(blocks[0].last_mdtc->tree->right->reg, kRW0);
  for (int i = 0; i < 20000; ++i) {
    r_build_table(run, &blocks[1]);
    r_free_table(run);
  }
}

}  // namespace
}  // namespace cc
