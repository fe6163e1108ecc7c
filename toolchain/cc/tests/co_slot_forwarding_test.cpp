// The forwarding of temporary-slot values before the frame layout, on
// statement lists built here.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "toolchain/cc/co/be_option.h"
#include "toolchain/cc/co/co_state.h"
#include "toolchain/cc/co/n_mdt.h"
#include "toolchain/cc/co/p_frame.h"
#include "toolchain/cc/co/t_slot_forwarding.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

struct Lists {
  Lists() {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.co.unit = run.unit;
    run.co.proc = &proc;
    proc.call_kind = 1;
    new_block();
  }
  OudRec* new_block() {
    OudRec& b = blocks.emplace_back();
    b.h.kind = kKindOud;
    b.flags_b = kBlockGenerate;
    if (blocks.size() == 1) proc.first_block = &b.h; else blocks[blocks.size() - 2].h.link = &b.h;
    current = &b;
    return &b;
  }
  Mdt* r(int reg) { return md_reg(run, reg, kDkI2); }
  Mdt* at(SpillSlot* s, bool dest) { return md_slot_address(run, s, dest ? 1 : 0, kModeContent, kDkI2); }
  Mdt* sum() { return md_node(run, kMdAdd, kDkI2, kDkI2, r(0), r(1)); }
  Mdt* call() { return md_node(run, kMdCall, kDkI2, kDkI2, nullptr, nullptr); }
  Mdtc* append(Mdt* root) {
    Mdtc* s = md_statement(run, root);
    s->prev = current->last_mdtc;
    if (current->last_mdtc) current->last_mdtc->next = s; else current->first_mdtc = s;
    current->last_mdtc = s;
    return s;
  }
  void move(Mdt* d, Mdt* s) { append(md_node(run, kMdMove, kDkI2, kDkI2, d, s)); }
  void store(SpillSlot* s, Mdt* v) { move(at(s, true), v); }
  void push(Mdt* v) { append(md_node(run, kMdPush, kDkI2, kDkI2, nullptr, v)); }
  void pop(Mdt* d) { append(md_node(run, kMdPop, kDkI2, kDkI2, d, nullptr)); }
  Mdt* neg(Mdt* v) { return md_node(run, kMdUmin, kDkI2, kDkI2, v, nullptr); }

  // A tree as "S<n>" for a slot's content, "R<n>" for a register.
  std::string show(const Mdt* n) {
    if (!n) return "_";
    if (n->op == kMdReg) return std::string(1, 'R').append(std::to_string(n->reg));
    if (n->op == kMdCont && n->left && n->left->op == kMdAdd && n->left->right && n->left->right->slot)
      return std::string(1, 'S').append(std::to_string(n->left->right->slot->number));
    // Built by appending: g++ 12 warns (-Wrestrict, falsely) on a literal
    // prepended to a returned string.
    std::string text;
    if (n->op == kMdAdd) return text.append("(").append(show(n->left)).append("+").append(show(n->right)).append(")");
    if (n->op == kMdUmin) return text.append("-").append(show(n->left));
    if (n->op == kMdCall) return "call";
    if (n->op == kMdMove) return show(n->left) + "=" + show(n->right);
    if (n->op == kMdPush) return text.append("push ").append(show(n->right));
    if (n->op == kMdPop) return text.append("pop ").append(show(n->left));
    return md_kind_name(n->op);
  }
  std::string list(const OudRec* b) {
    std::string out;
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) out += (out.empty() ? "" : "; ") + show(s->tree);
    return out;
  }
  SpillSlot* temp() { return spill_slot_request(run, 1, 2, 2); }

  CcRun run;
  PudRec proc{};
  std::deque<OudRec> blocks;
  OudRec* current = nullptr;
};

TEST(SlotForwarding, TheOnlyReaderRightAfterTheStoreTakesTheValue) {
  struct Case {
    const char* what;
    std::function<void(Lists&, SpillSlot*)> build;
    const char* expected;
  };
  const Case cases[] = {
      {"move", [](Lists& t, SpillSlot* s) { t.store(s, t.sum()); t.move(t.r(4), t.at(s, false)); },
       "R4=(R0+R1)"},
      {"push past other pushes",
       [](Lists& t, SpillSlot* s) { t.store(s, t.sum()); t.push(t.r(2)); t.push(t.at(s, false)); t.append(t.call()); },
       "push R2; push (R0+R1); call"},
      {"push through a unary minus",
       [](Lists& t, SpillSlot* s) { t.store(s, t.sum()); t.push(t.neg(t.at(s, false))); },
       "push -(R0+R1)"},
      {"two readers", [](Lists& t, SpillSlot* s) {
         t.store(s, t.sum()); t.move(t.r(4), t.at(s, false)); t.move(t.r(5), t.at(s, false)); },
       "S1=(R0+R1); R4=S1; R5=S1"},
      {"the reader not next",
       [](Lists& t, SpillSlot* s) { t.store(s, t.sum()); t.move(t.r(4), t.r(5)); t.move(t.r(6), t.at(s, false)); },
       "S1=(R0+R1); R4=R5; R6=S1"},
      {"a reader after a new store does not count",
       [](Lists& t, SpillSlot* s) {
         t.store(s, t.sum()); t.move(t.r(4), t.at(s, false)); t.store(s, t.r(2)); t.move(t.r(5), t.at(s, false));
         t.move(t.r(6), t.at(s, false)); },
       "R4=(R0+R1); S1=R2; R5=S1; R6=S1"},
      // Taken past the argument pushes, a call would sit among them.
      {"a call past pushes",
       [](Lists& t, SpillSlot* s) { t.store(s, t.call()); t.push(t.r(2)); t.push(t.at(s, false)); },
       "S1=call; push R2; push S1"},
      {"a pop then a move", [](Lists& t, SpillSlot* s) { t.pop(t.at(s, true)); t.move(t.r(4), t.at(s, false)); },
       "pop R4"},
      {"a pop then a push cancel",
       [](Lists& t, SpillSlot* s) { t.pop(t.at(s, true)); t.push(t.at(s, false)); t.append(t.call()); }, "call"},
      {"the slot in the reader's destination address",
       [](Lists& t, SpillSlot* s) {
         t.store(s, t.sum());
         t.move(md_node(t.run, kMdCont, kDkI2, kDkI2, t.at(s, false), nullptr), t.r(3)); },
       "S1=(R0+R1); cont=R3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lists t;
    SpillSlot* s = t.temp();
    c.build(t, s);
    t_slot_forwarding(t.run);
    EXPECT_EQ(t.list(t.current), c.expected);
  }
}

// A slot the front end shares between blocks: a store whose value may
// still be read in a later block stays; one that a new store in its own
// block ends is forwarded.
TEST(SlotForwarding, AStoreWhoseValueALaterBlockMayReadStays) {
  Lists f;
  SpillSlot* s = f.temp();
  f.store(s, f.sum());
  f.move(f.r(4), f.at(s, false));
  OudRec* first = f.current;
  f.new_block();
  f.move(f.r(5), f.at(s, false));
  t_slot_forwarding(f.run);
  EXPECT_EQ(f.list(first), "S1=(R0+R1); R4=S1");

  Lists t;
  SpillSlot* u = t.temp();
  t.store(u, t.sum());
  t.move(t.r(4), t.at(u, false));
  t.store(u, t.r(2));
  OudRec* b = t.current;
  t.new_block();
  t.move(t.r(5), t.at(u, false));
  t_slot_forwarding(t.run);
  EXPECT_EQ(t.list(b), "R4=(R0+R1); S1=R2");
}

TEST(SlotForwarding, OnlyTemporarySlotsAndOnlyWhenSwitchedOn) {
  Lists f;
  SpillSlot* spill = spill_slot_request(f.run, 5, 2, 2);
  f.store(spill, f.sum());
  f.move(f.r(4), f.at(spill, false));
  t_slot_forwarding(f.run);
  EXPECT_EQ(f.list(f.current), "S1=(R0+R1); R4=S1");

  Lists t;
  be_option(t.run.be, "be6=120");
  SpillSlot* s = t.temp();
  s->flags |= kSlotRequested;
  t.store(s, t.sum());
  t.move(t.r(4), t.at(s, false));
  t_slot_forwarding(t.run);
  EXPECT_EQ(t.list(t.current), "S1=(R0+R1); R4=S1");
  EXPECT_TRUE(s->flags & kSlotRequested);
}

TEST(SlotForwarding, AForwardedSlotLosesItsPlaceInTheFrame) {
  Lists f;
  SpillSlot* gone = f.temp();
  SpillSlot* kept = f.temp();
  gone->flags |= kSlotRequested;
  f.store(gone, f.sum());
  f.move(f.r(4), f.at(gone, false));
  f.store(kept, f.r(2));
  f.move(f.r(5), f.at(kept, false));
  f.move(f.r(6), f.at(kept, false));
  t_slot_forwarding(f.run);
  EXPECT_FALSE(gone->flags & kSlotRequested);
  EXPECT_TRUE(kept->flags & kSlotRequested);
}

}  // namespace
}  // namespace cc
