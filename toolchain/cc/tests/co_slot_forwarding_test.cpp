// The forwarding of temporary-slot values before the frame layout, on
// statement lists built here.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/peephole/t_slot_forwarding.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

// Each test builds statement lists through these helpers, runs t_slot_forwarding on run, and
// compares the block, turned back into text by list(), with an expected string. append() ties a
// new statement to the current block; the short builders above and below it only shape the trees.
// Slots are numbered within run and the expected texts name the first one S1, so every scenario
// starts from a fresh object.
struct Lists {
  Lists() {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    consts_init(run.ir);
    run.co.unit = run.unit;
    run.co.proc = &proc;
    proc.call_kind = 1;
    // Leaves current non-null, so append() can be called on a new object straight away.
    new_block();
  }
  OudRec* new_block() {
    OudRec& b = blocks.emplace_back();
    b.h.kind = kKindOud;
    b.flags_b = kBlockGenerate;
    // The first block becomes the procedure's entry; every later one hangs on the link of the
    // block before it, which is how the pass reaches it from proc.
    if (blocks.size() == 1) proc.first_block = &b.h; else blocks[blocks.size() - 2].h.link = &b.h;
    current = &b;
    return &b;
  }
  Mdt* r(int reg) { return md_reg(run, reg, kDkI2); }
  Mdt* at(SpillSlot* s, bool dest) { return md_slot_address(run, s, dest ? 1 : 0, kModeContent, kDkI2); }
  Mdt* sum() { return md_node(run, kMdAdd, kDkI2, kDkI2, r(0), r(1)); }
  Mdt* call() { return md_node(run, kMdCall, kDkI2, kDkI2, nullptr, nullptr); }
  // Keeps the block's list doubly linked: the old tail gets its next pointer, or first_mdtc is set
  // when the block was still empty. It needs a non-null current.
  Mdtc* append(Mdt* root) {
    Mdtc* s = md_statement(run, root);
    s->prev = current->last_mdtc;
    if (current->last_mdtc) current->last_mdtc->next = s; else current->first_mdtc = s;
    current->last_mdtc = s;
    return s;
  }
  void move(Mdt* d, Mdt* s) { append(md_node(run, kMdMove, kDkI2, kDkI2, d, s)); }
  void store(SpillSlot* s, Mdt* v) { move(at(s, true), v); }
  // A push keeps its value on the right and a pop its target on the left, the same sides as source
  // and destination of a move. show() reads them from there.
  void push(Mdt* v) { append(md_node(run, kMdPush, kDkI2, kDkI2, nullptr, v)); }
  void pop(Mdt* d) { append(md_node(run, kMdPop, kDkI2, kDkI2, d, nullptr)); }
  Mdt* neg(Mdt* v) { return md_node(run, kMdUmin, kDkI2, kDkI2, v, nullptr); }

  // A tree as "S<n>" for a slot's content, "R<n>" for a register.
  std::string show(const Mdt* n) {
    // Types are not printed, so an access to half of a slot looks like one to the whole slot: both
    // read S1.
    if (!n) return "_";
    if (n->op == kMdReg) return std::string(1, 'R').append(std::to_string(n->reg));
    // A slot's content is recognised by the slot on the right operand of its address sum, which
    // also holds the offset: 4 gives "S1+4", 0 gives plain "S1". This test stands before the stack
    // pointer one, so a slot is named by its number whatever its base is.
    if (n->op == kMdCont && n->left && n->left->op == kMdAdd && n->left->right && n->left->right->slot) {
      std::string slot = std::string(1, 'S').append(std::to_string(n->left->right->slot->number));
      if (n->left->right->value) slot.append("+").append(std::to_string(n->left->right->value));
      return slot;
    }
    if (n->op == kMdCont && n->left && n->left->op == kMdHparam) return "RET";
    if (n->op == kMdCont && n->left && n->left->op == kMdAdd && n->left->left && n->left->left->op == kMdBreg &&
        n->left->left->reg == kStackRegister)
      return "SP";
    // Built by appending: g++ 12 warns (-Wrestrict, falsely) on a literal
    // prepended to a returned string.
    std::string text;
    if (n->op == kMdAdd) return text.append("(").append(show(n->left)).append("+").append(show(n->right)).append(")");
    if (n->op == kMdUmin) return text.append("-").append(show(n->left));
    if (n->op == kMdCall) return "call";
    if (n->op == kMdMove) return show(n->left) + "=" + show(n->right);
    if (n->op == kMdPush) return text.append("push ").append(show(n->right));
    if (n->op == kMdPop) return text.append("pop ").append(show(n->left));
    // Any other operator gives its bare name without operands. A content whose address is itself
    // read from a slot therefore prints as "cont".
    return md_kind_name(n->op);
  }
  std::string list(const OudRec* b) {
    std::string out;
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) out += (out.empty() ? "" : "; ") + show(s->tree);
    return out;
  }
  // Kind 1 is the temporary kind that the pass works on. A slot requested with kind 5 is left
  // alone, as a later test checks.
  SpillSlot* temp() { return spill_slot_request(run, 1, 2, 2); }
  SpillSlot* temp8() { return spill_slot_request(run, 1, 8, 2); }
  // A double slot's content, or the part of it at `offset` of type `type`.
  Mdt* at8(SpillSlot* s, bool dest, int type = kDkR8, int32_t offset = 0) {
    Mdt* c = md_slot_address(run, s, dest ? 1 : 0, kModeContent, type);
    // The offset goes into the node that names the slot, the one show() reads back. at8(s, true,
    // kDkU4, 4) is the upper half of an eight-byte slot.
    c->left->right->value = offset;
    return c;
  }
  Mdt* r8(int reg) { return md_reg(run, reg, kDkR8); }
  Mdt* return_area() {
    return md_node(run, kMdCont, kDkR8, kDkR8, md_node(run, kMdHparam, kDkU2, kDkU2, nullptr, nullptr), nullptr);
  }
  // A double on the stack, above the stack pointer.
  Mdt* on_stack() {
    // The displacement counts from the stack pointer, so it is good only at one stack depth: after
    // a two-byte push the same 4 names a place two bytes off. show() leaves it out and prints SP.
    Mdt* a = md_node(run, kMdAdd, kDkU2, kDkU2, md_breg(run, kStackRegister), md_disp(run, 4, kDkU2));
    return md_node(run, kMdCont, kDkR8, kDkR8, a, nullptr);
  }
  void move8(Mdt* d, Mdt* s) { append(md_node(run, kMdMove, kDkR8, kDkR8, d, s)); }
  // Takes its width from the target, so a kDkU4 target makes a pop of half a double. move8 and
  // push8 are always of type kDkR8.
  void pop8(Mdt* d) { append(md_node(run, kMdPop, d->type, d->type, d, nullptr)); }
  void push8(Mdt* v) { append(md_node(run, kMdPush, kDkR8, kDkR8, nullptr, v)); }

  CcRun run;
  PudRec proc{};
  // A deque, because proc, the links and current point into it, and emplace_back at its end leaves
  // the earlier elements where they are. A vector could move them.
  std::deque<OudRec> blocks;
  OudRec* current = nullptr;
};

TEST(SlotForwarding, TheOnlyReaderRightAfterTheStoreTakesTheValue) {
  struct Case {
    const char* what;
    std::function<void(Lists&, SpillSlot*)> build;
    const char* expected;
  };
  // Pushes may stand between the store and its reader, as in "push R2; push (R0+R1); call", but a
  // move in between keeps the slot. A pop into a slot followed by a push of it leaves nothing of
  // either.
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
         // Forwarding would compute the sum twice or lose it for the second reader, so all three
         // statements stay.
         t.store(s, t.sum()); t.move(t.r(4), t.at(s, false)); t.move(t.r(5), t.at(s, false)); },
       "S1=(R0+R1); R4=S1; R5=S1"},
      {"the reader not next",
       [](Lists& t, SpillSlot* s) { t.store(s, t.sum()); t.move(t.r(4), t.r(5)); t.move(t.r(6), t.at(s, false)); },
       "S1=(R0+R1); R4=R5; R6=S1"},
      {"a reader after a new store does not count",
       [](Lists& t, SpillSlot* s) {
         // Readers are counted per stored value, not per slot. The sum has one reader before the
         // new store and is forwarded; R2 has two after it and stays in S1.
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
         // The slot is read here to find where R3 goes, not as the moved value. The store stays.
         t.store(s, t.sum());
         t.move(md_node(t.run, kMdCont, kDkI2, kDkI2, t.at(s, false), nullptr), t.r(3)); },
       "S1=(R0+R1); cont=R3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object per case, so that the slot is S1 again and no statement is left from the case
    // before.
    Lists t;
    SpillSlot* s = t.temp();
    c.build(t, s);
    t_slot_forwarding(t.run);
    EXPECT_EQ(t.list(t.current), c.expected);
  }
}

// A double's slot: only a value that fills the slot is forwarded, and
// nothing that the stack pointer addresses reaches a point where the
// stack is deeper; the pop into the caller's return area is the one its
// generator places at that depth.
TEST(SlotForwarding, OnlyWholeValuesAndNothingTheStackPointerAddressesAtAnotherDepth) {
  struct Case {
    const char* what;
    std::function<void(Lists&, SpillSlot*)> build;
    const char* expected;
  };
  // With an eight-byte slot, a kDkU4 access covers four bytes and blocks the forwarding whether it
  // stands on the storing or the reading side. Values addressed by the stack pointer depend on
  // depth: pushed right after the store SP is still right, after "push R2" it is not, and as the
  // target of a pop it is refused too.
  const Case cases[] = {
      {"a double popped and stored", [](Lists& t, SpillSlot* s) { t.pop8(t.at8(s, true)); t.move8(t.r8(4), t.at8(s, false)); },
       "pop R4"},
      {"a half popped into the slot",
       [](Lists& t, SpillSlot* s) { t.pop8(t.at8(s, true, kDkU4)); t.move8(t.r8(4), t.at8(s, false)); },
       "pop S1; R4=S1"},
      {"both halves popped",
       [](Lists& t, SpillSlot* s) {
         // The two pops fill the slot between them, at offsets 0 and 4, but neither alone gives
         // the value that R4 reads.
         t.pop8(t.at8(s, true, kDkU4)); t.pop8(t.at8(s, true, kDkU4, 4)); t.move8(t.r8(4), t.at8(s, false)); },
       "pop S1; pop S1+4; R4=S1"},
      {"a half stored", [](Lists& t, SpillSlot* s) {
         // Built by hand, since move8 would give the move the type of a whole double.
         t.append(md_node(t.run, kMdMove, kDkU4, kDkU4, t.at8(s, true, kDkU4), md_reg(t.run, 0, kDkU4)));
         t.move8(t.r8(4), t.at8(s, false)); },
       "S1=R0; R4=S1"},
      {"a half read", [](Lists& t, SpillSlot* s) {
         // Here the store fills the slot and the reader takes only four bytes of it, so the value
         // does not fit the reader.
         t.move8(t.at8(s, true), t.r8(0));
         t.append(md_node(t.run, kMdMove, kDkU4, kDkU4, md_reg(t.run, 4, kDkU4), t.at8(s, false, kDkU4))); },
       "S1=R0; R4=S1"},
      {"a double popped into the return area",
       [](Lists& t, SpillSlot* s) { t.pop8(t.at8(s, true)); t.move8(t.return_area(), t.at8(s, false)); }, "pop RET"},
      {"a double popped under a value the stack pointer addresses",
       [](Lists& t, SpillSlot* s) { t.pop8(t.at8(s, true)); t.move8(t.on_stack(), t.at8(s, false)); },
       "pop S1; SP=S1"},
      {"a value on the stack, pushed right after its store",
       [](Lists& t, SpillSlot* s) { t.move8(t.at8(s, true), t.on_stack()); t.push8(t.at8(s, false)); }, "push SP"},
      {"a value on the stack, pushed after other pushes",
       [](Lists& t, SpillSlot* s) { t.move8(t.at8(s, true), t.on_stack()); t.push(t.r(2)); t.push8(t.at8(s, false)); },
       "S1=SP; push R2; push S1"},
      {"a chain of slots", [](Lists& t, SpillSlot* s) {
         // Both slots must go: R0 passes through the first and the second into R4. That works only
         // if a value already forwarded once can be forwarded again.
         SpillSlot* u = t.temp8();
         t.move8(t.at8(s, true), t.r8(0)); t.move8(t.at8(u, true), t.at8(s, false)); t.move8(t.r8(4), t.at8(u, false)); },
       "R4=R0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lists t;
    SpillSlot* s = t.temp8();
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
  // Kept aside because new_block() moves current on to the new block.
  OudRec* first = f.current;
  f.new_block();
  // This block reads the slot without storing into it first, so the read in the first block is not
  // the sum's only one.
  f.move(f.r(5), f.at(s, false));
  t_slot_forwarding(f.run);
  EXPECT_EQ(f.list(first), "S1=(R0+R1); R4=S1");

  Lists t;
  SpillSlot* u = t.temp();
  t.store(u, t.sum());
  t.move(t.r(4), t.at(u, false));
  // Ends the sum's value inside the block, so its single reader can take it. R2 is then the value
  // that the next block reads, and its store stays.
  t.store(u, t.r(2));
  OudRec* b = t.current;
  t.new_block();
  t.move(t.r(5), t.at(u, false));
  t_slot_forwarding(t.run);
  EXPECT_EQ(t.list(b), "R4=(R0+R1); S1=R2");

  // Taken again by a later block, which stores into it before it reads
  // it: the value of the first block ends there.
  Lists again;
  SpillSlot* v = again.temp();
  again.store(v, again.sum());
  again.move(again.r(4), again.at(v, false));
  OudRec* first_again = again.current;
  again.new_block();
  again.store(v, again.r(2));
  again.move(again.r(5), again.at(v, false));
  t_slot_forwarding(again.run);
  EXPECT_EQ(again.list(first_again), "R4=(R0+R1)");
  // The second block's own store is forwarded as well, its one reader being the next statement.
  EXPECT_EQ(again.list(again.current), "R5=R2");

  // Read at the block's head, before its store: round a loop, the
  // block's own store may reach that read.
  Lists loop;
  SpillSlot* w = loop.temp();
  loop.move(loop.r(6), loop.at(w, false));
  loop.store(w, loop.sum());
  loop.move(loop.r(4), loop.at(w, false));
  // The block has no link back to itself here; the early read alone is enough to keep the store.
  t_slot_forwarding(loop.run);
  EXPECT_EQ(loop.list(loop.current), "R6=S1; S1=(R0+R1); R4=S1");
}

TEST(SlotForwarding, OnlyTemporarySlotsAndOnlyWhenSwitchedOn) {
  Lists f;
  // A slot of another kind, in a pattern that is forwarded for a temporary slot.
  SpillSlot* spill = spill_slot_request(f.run, 5, 2, 2);
  f.store(spill, f.sum());
  f.move(f.r(4), f.at(spill, false));
  t_slot_forwarding(f.run);
  EXPECT_EQ(f.list(f.current), "S1=(R0+R1); R4=S1");

  Lists t;
  // With this option the pass must leave both the statements and the slot's flag as they were,
  // although the slot is a temporary with a single reader.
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
  // Set by hand so that the check below shows the pass clearing it. The second slot has two
  // readers, keeps its store and with it its flag.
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
