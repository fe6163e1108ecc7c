// Branch profiling under -zfe=p on whole sources: the branch points, the
// counter table and the descriptor with their initial values, and the
// calls of the two run-time routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

constexpr uint16_t kAddr = 5, kCallpe = 96, kBeq = 162, kBne = 165, kEfu = 177;

const BranchProfile& profile(CompiledSource& s) { return s.run().calls.builtins.profile; }

std::vector<const IcdRec*> entries(const IrRecord* object) {
  std::vector<const IcdRec*> list;
  for (const IrRecord* i = reinterpret_cast<const VarRec*>(object)->inits; i; i = i->link)
    list.push_back(reinterpret_cast<const IcdRec*>(i));
  return list;
}

uint32_t word(const IcdRec* icd) { return static_cast<uint32_t>(const_int_value(reinterpret_cast<const CntRec*>(icd->value))); }

std::string routine_name(const GenRec* call) {
  const IrRecord* callee = call->operands()[1];
  if (!callee || callee->kind != kKindErd) return "";
  const IrRecord* name = reinterpret_cast<const ErdRec*>(callee)->name;
  return name && name->kind == kKindCnt ? std::string(reinterpret_cast<const CntRec*>(name)->text()) : "";
}

// A profile call: the address of object + offset into a temporary, then
// the routine called with that temporary.
struct ProfileCall {
  std::string routine;
  const IrRecord* object;
  int32_t offset;
};

// The operations of a block as codes, the head sid and the end left out.
std::vector<uint16_t> codes(const OudRec* b) {
  std::vector<uint16_t> list;
  for (const IrRecord* o = b->first_op->link; o && o != b->last_op; o = o->link) list.push_back(o->code);
  return list;
}

std::vector<ProfileCall> calls_of(const OudRec* b) {
  std::vector<ProfileCall> list;
  for (const IrRecord* o = b->first_op; o; o = o->link) {
    if (o->code != kCallpe || !o->link) continue;
    const auto* call = reinterpret_cast<const GenRec*>(o);
    const std::string name = routine_name(call);
    if (name.rfind("___cc_branch_profile_", 0) != 0) continue;
    const auto* addr = reinterpret_cast<const GenRec*>(call->prev);
    EXPECT_EQ(addr->h.code, kAddr);
    const auto* list_record = reinterpret_cast<const AadRec*>(call->operands()[2]);
    EXPECT_EQ(list_record->count, 1u);
    EXPECT_EQ(list_record->entries->value, addr->operands()[0]);  // the address computed just before
    const auto* ref = reinterpret_cast<const MemRefRec*>(addr->operands()[1]);
    list.push_back({name, ref->base, ref->displacement});
  }
  return list;
}

PudRec* procedure(CompiledSource& s, const char* name) {
  for (PudRec* p = next_procedure(s.run().unit, 0, nullptr); p; p = next_procedure(s.run().unit, 0, p))
    if (p->name && p->name->text() == name) return p;
  return nullptr;
}

const char* const kTwoBranches =
    "int f(int x, int y)\n"
    "{\n"
    "  int r = 0;\n"
    "  if (x == 3)\n"
    "    r = 1;\n"
    "  if (y != 4)\n"
    "    r += 2;\n"
    "  return r;\n"
    "}\n";

TEST(BranchProfile, EachConditionalBranchGetsABlockBehindAMarker) {
  CompiledSource s({"-zfe=p"}, kTwoBranches);
  const BranchProfile& p = profile(s);
  // Two branches, each reached and falling through.
  ASSERT_EQ(p.markers, 4u);
  EXPECT_TRUE(p.slots.empty());  // emptied once the calls are in
  PudRec* f = procedure(s, "f");
  ASSERT_NE(f, nullptr);
  std::vector<const OudRec*> branch_blocks, through_blocks;
  for (const IrRecord* r = f->first_block; r; r = r->link) {
    const auto* b = reinterpret_cast<const OudRec*>(r);
    const std::vector<uint16_t> c = codes(b);
    if (!c.empty() && (c.back() == kBne || c.back() == kBeq)) branch_blocks.push_back(b);
    if (c == std::vector<uint16_t>{176, kAddr, kCallpe}) through_blocks.push_back(b);
  }
  ASSERT_EQ(branch_blocks.size(), 2u);
  for (const OudRec* b : branch_blocks) {
    // Nothing but the marker and its count before the branch.
    EXPECT_EQ(codes(b), (std::vector<uint16_t>{176, kAddr, kCallpe, codes(b).back()}));
    // The way it falls through is counted in the next block.
    EXPECT_EQ(b->h.link, &through_blocks[b == branch_blocks[0] ? 0 : 1]->h);
  }
  // The counts name the entries in the order of the markers: 12 bytes
  // each in the counter table.
  std::vector<int32_t> offsets;
  for (const IrRecord* r = f->first_block; r; r = r->link)
    for (const ProfileCall& c : calls_of(reinterpret_cast<const OudRec*>(r)))
      if (c.routine == "___cc_branch_profile_countup") {
        EXPECT_EQ(c.object, p.counters);
        offsets.push_back(c.offset);
      }
  EXPECT_EQ(offsets, (std::vector<int32_t>{0, 12, 24, 36}));
}

TEST(BranchProfile, CountersAndDescriptorHoldTheirInitialWords) {
  CompiledSource s({"-zfe=p"}, kTwoBranches);
  const BranchProfile& p = profile(s);
  ASSERT_EQ(p.markers, 4u);
  const auto* counters = reinterpret_cast<const VarRec*>(p.counters);
  EXPECT_EQ(counters->object_size, 48u);
  const std::vector<const IcdRec*> c = entries(p.counters);
  ASSERT_EQ(c.size(), 12u);
  // Per branch point: the statement's line, the point's value (branch
  // number << 8, 1 reached, 2 fell through), a count of 0.
  const uint32_t want[12] = {4, 0x101, 0, 4, 0x102, 0, 6, 0x201, 0, 6, 0x202, 0};
  for (size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(c[k]->count, 1u);
    EXPECT_EQ(c[k]->value->data_kind, kDkU4);
    EXPECT_EQ(word(c[k]), want[k]) << "word " << k;
  }
  EXPECT_EQ(reinterpret_cast<const VarRec*>(p.descriptor)->object_size, 20u);
  const std::vector<const IcdRec*> d = entries(p.descriptor);
  ASSERT_EQ(d.size(), 5u);
  ASSERT_EQ(d[0]->value->kind, kKindAdc);
  EXPECT_EQ(reinterpret_cast<const AdcRec*>(d[0]->value)->target, p.name);
  EXPECT_EQ(reinterpret_cast<const AdcRec*>(d[1]->value)->target, p.counters);
  EXPECT_EQ(d[0]->value->data_kind, kDkU4);
  EXPECT_EQ(word(d[2]), 4u);
  EXPECT_EQ(word(d[3]), 0u);
  EXPECT_EQ(word(d[4]), 0u);
  const std::vector<const IcdRec*> name = entries(p.name);
  ASSERT_EQ(name.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(reinterpret_cast<const CntRec*>(name[0]->value)->chars()), "t.c.d");
}

TEST(BranchProfile, InitComesBeforeTheFirstBlocksFirstJump) {
  CompiledSource s({"-zfe=p"},
                   std::string(kTwoBranches) + "int g(void) { return 7; }\nint h(int x) { while (x) --x; return x; }\n");
  const BranchProfile& p = profile(s);
  for (const char* name : {"f", "g", "h"}) {
    PudRec* proc = procedure(s, name);
    ASSERT_NE(proc, nullptr) << name;
    const auto* first = reinterpret_cast<const OudRec*>(proc->first_block);
    const std::vector<ProfileCall> calls = calls_of(first);
    ASSERT_EQ(calls.size(), 1u) << name;
    EXPECT_EQ(calls[0].routine, "___cc_branch_profile_init");
    EXPECT_EQ(calls[0].object, p.descriptor);
    EXPECT_EQ(calls[0].offset, 0);
    // No jump before it; g's comes before its result is set.
    bool jump_before = false;
    for (const IrRecord* o = first->first_op; o && o->code != kCallpe; o = o->link)
      jump_before = jump_before || (kOperations[o->code].flags & kOpBitControl);
    EXPECT_FALSE(jump_before) << name;
    // Once a procedure.
    size_t inits = 0;
    for (const IrRecord* r = proc->first_block; r; r = r->link)
      for (const ProfileCall& c : calls_of(reinterpret_cast<const OudRec*>(r)))
        inits += c.routine == "___cc_branch_profile_init";
    EXPECT_EQ(inits, 1u) << name;
  }
  const std::vector<uint16_t> g = codes(reinterpret_cast<const OudRec*>(procedure(s, "g")->first_block));
  ASSERT_GE(g.size(), 3u);
  EXPECT_EQ(g[g.size() - 1], 137);  // putdfv after the call
}

TEST(BranchProfile, NothingWithoutAMarkerOrTheLetterOrAfterAnError) {
  const struct {
    std::vector<std::string> args;
    const char* source;
  } cases[] = {
      {{"-zfe=p"}, "int g(int x) { return x + 1; }\n"},  // no conditional branch
      {{}, kTwoBranches},                                 // letter p off
      {{"-zfe=p"}, "int g(int x) { if (x) return 1; return undeclared; }\n"},
  };
  for (const auto& c : cases) {
    CompiledSource s(c.args, c.source);
    const BranchProfile& p = profile(s);
    EXPECT_EQ(p.markers, 0u) << c.source;
    EXPECT_EQ(p.descriptor, nullptr) << c.source;
    for (const IrRecord* e = s.run().unit->erds; e; e = e->link) {
      const auto* name = reinterpret_cast<const ErdRec*>(e)->name;
      if (name && name->kind == kKindCnt) {
        EXPECT_NE(reinterpret_cast<const CntRec*>(name)->text().rfind("___cc_branch_profile_", 0), 0u);
      }
    }
    for (PudRec* f = next_procedure(s.run().unit, 0, nullptr); f; f = next_procedure(s.run().unit, 0, f))
      for (const IrRecord* r = f->first_block; r; r = r->link)
        EXPECT_TRUE(calls_of(reinterpret_cast<const OudRec*>(r)).empty());
  }
}

TEST(BranchProfile, TheSlotTableHoldsAtMost32767BranchPoints) {
  // 16400 conditional branches would need 32800 slots.
  std::string source = "int v;\nvoid f(int x)\n{\n";
  for (int k = 0; k < 16400; ++k) source += "  if (x == " + std::to_string(k) + ") ++v;\n";
  source += "}\n";
  CompiledSource s({"-zfe=p"}, source);
  const BranchProfile& p = profile(s);
  EXPECT_EQ(p.markers, 32766u);  // whole branch points only: a pair each
  EXPECT_EQ(reinterpret_cast<const VarRec*>(p.counters)->object_size, 12u * 32766u);
  // The last branches stay as they were: in blocks that hold more.
  size_t counted = 0, unmarked = 0;
  for (const IrRecord* r = procedure(s, "f")->first_block; r; r = r->link) {
    const auto* b = reinterpret_cast<const OudRec*>(r);
    const std::vector<uint16_t> c = codes(b);
    if (c.empty() || c.back() != kBne) continue;
    if (c.size() == 4 && c[0] == 176) ++counted;
    else ++unmarked;
  }
  EXPECT_EQ(counted, 16383u);
  EXPECT_EQ(unmarked, 17u);
  (void)kEfu;
}

}  // namespace
}  // namespace cc
