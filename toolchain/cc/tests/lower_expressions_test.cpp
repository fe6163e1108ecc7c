// The expression lowering where the dump does not show it: bit-field
// access kinds, reference alignment, the marks of temporaries, calls'
// argument lists and flags, and expressions nested far deeper than a
// thread's stack would take by plain recursion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

using lowx::bit_field_kind;

// The operations of a procedure in order, markers left out.
std::vector<GenRec*> operations_of(CcRun& run, const char* name) {
  // Blocks are walked in link order and operations in link order within each block, so the list
  // follows the order of lowering and the tests may index it by statement. A name that no
  // procedure has gives an empty list, which the callers' size assertions catch.
  std::vector<GenRec*> ops;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p)) {
    // The length in w[0] is compared before the bytes, so a longer name that merely starts with
    // the wanted one is no match, and memcmp stays within both names.
    if (!p->name || p->name->w[0] != std::strlen(name) ||
        std::memcmp(p->name->chars(), name, p->name->w[0]) != 0)
      continue;
    for (IrRecord* b = p->first_block; b; b = b->link)
      for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link)
        if (o->code != kOpSid && o->code != 177) ops.push_back(reinterpret_cast<GenRec*>(o));
  }
  return ops;
}

// Keeps the order of the input, so the n-th entry belongs to the n-th matching statement of the
// source.
std::vector<GenRec*> with_code(const std::vector<GenRec*>& ops, unsigned code) {
  std::vector<GenRec*> r;
  for (GenRec* g : ops)
    if (g->h.code == code) r.push_back(g);
  return r;
}

// A check of its own kind, because the cast below has no check in it. It is an EXPECT since
// gtest's ASSERT macros need a function that returns void. The index must be one the operation
// has.
MemRefRec* reference(GenRec* g, unsigned i) {
  IrRecord* r = g->operands()[i];
  EXPECT_TRUE(lowx::is_memref(r)) << "operand " << i << " of " << operation_name(g->h.code);
  return reinterpret_cast<MemRefRec*>(r);
}

TEST(BitFieldKind, TheByteOfTheLastBitChoosesTheKind) {
  const struct {
    bool is_unsigned;
    unsigned offset, width, kind;
  } cases[] = {
      {true, 6, 3, kDkU2},   // bits 6..8 cross into the second byte
      {true, 0, 8, kDkU1},   {true, 5, 3, kDkU1},  {false, 6, 3, kDkI2}, {false, 0, 1, kDkI1},
      {true, 14, 3, kDkU4},  {true, 0, 32, kDkU4}, {false, 30, 4, kDkI8}, {true, 56, 8, kDkU8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bit_field_kind(c.is_unsigned, c.offset, c.width), c.kind) << c.offset << ":" << c.width;
}

// The layout never puts a field across its container's bytes, so the
// widening is seen on a field moved there by hand.
TEST(BitFieldReference, AThreeBitFieldAtBitSixOfACharIsAccessedInTwoBytes) {
  CompiledSource src({"-w0"}, "struct B { unsigned char a:3; unsigned char b:3; } s;\n");
  CcRun& run = src.run();
  // The compilation has already declared s, so entering the name again must find the same
  // identifier with its symbol attached; the assertion checks that before the tag is followed.
  IdentRec* id = ident_enter(run.scopes, run.scopes.ordinary, "s", 1);
  ASSERT_NE(id->global_sym, nullptr);
  SymbolRec* object = id->global_sym;
  auto* tag = static_cast<SymbolRec*>(object->type->upper);
  SymbolRec* b = tag->first_member->member_next;
  // Changed only after the compilation is done, so just the reference built below sees it. Bits 6
  // to 8 end in byte 1, which forces the two-byte kind although the member's type is an unsigned
  // char.
  b->bf_offset = 6;
  PudRec* proc = make_procedure(run.ir, run.unit, nullptr, char_const(run.ir, "f", 1), 6);
  // Opens a block for the operations emitted below. They are read from run.low.block before
  // lowering_end.
  lowering_begin(run, proc);
  TypeRec* uchar = b->type;
  TreeNode* sym = node_make1(run.trees, kNodeSymbol, object->type, object);
  TreeNode* addr = node_make1(run.trees, 43, type_pointer_to(run.types, uchar, 0), sym);
  // The second operand is the member's symbol, not a tree; the cast only fits it into the node.
  // The first operand is the address of the whole object, retyped as a pointer to the member's
  // type.
  TreeNode* field = node_make(run.trees, 78, uchar, addr, reinterpret_cast<TreeNode*>(b));
  MemRefRec* m = lowx::bit_field_reference(run, field);
  EXPECT_EQ(m->h.data_kind, kDkU2);
  EXPECT_TRUE(m->marks & kRefBitField);
  EXPECT_EQ(m->bit_offset, 6);
  EXPECT_EQ(m->bit_width, 3);
  // A register value goes in with one bstore of that kind; a field read
  // into another field takes a bload first.
  move_converted(run, &m->h, &int_const(run.ir, kDkU1, 0, 5)->h, true);
  // The copy lets one field be both source and destination without the same record standing in
  // both places.
  MemRefRec* other = lowx::reference_copy(run, m);
  move_converted(run, &other->h, &m->h, true);
  std::vector<unsigned> codes;
  std::vector<unsigned> kinds;
  for (IrRecord* o = run.low.block->first_op; o; o = o->link)
    if (o->code != kOpSid && o->code != 177) {
      codes.push_back(o->code);
      kinds.push_back(o->data_kind);
    }
  // The constant gives the single 73; the field-to-field move gives 72 and then 73. A load missing
  // from the second move, or an extra one in the first, would change this list.
  EXPECT_EQ(codes, (std::vector<unsigned>{73, 72, 73}));
  EXPECT_EQ(kinds, (std::vector<unsigned>{kDkU2, kDkU2, kDkU2}));
  lowering_end(run);
}

// The alignment claimed follows from what is known of the address. The struct is aligned to 2, so
// the char at displacement 2 may claim 2, while the one at 1 may claim only 1. With s.d[j] the
// index is unknown, so just the char's own alignment is left.
TEST(MemoryReference, TheTypesAlignmentWhenTheAccessLeavesTheBases) {
  CompiledSource src({"-w0"},
                     "struct S { char c; char d[3]; int i; } s;\n"
                     "char k;\n"
                     "void f(int j) { s.d[0] = 1; s.d[1] = 2; s.i = 3; s.d[j] = 4; k = 5; }\n");
  // Each of the five assignments must leave exactly one store, in source order, or the table below
  // would be matched against the wrong statements.
  const std::vector<GenRec*> stores = with_code(operations_of(src.run(), "f"), 2);
  ASSERT_EQ(stores.size(), 5u) << src.printed();
  const struct {
    int32_t displacement;
    uint8_t align;
  } want[] = {{1, 1}, {2, 2}, {4, 2}, {1, 1}, {0, 1}};
  for (size_t i = 0; i < stores.size(); ++i) {
    const MemRefRec* m = reference(stores[i], 0);
    EXPECT_EQ(m->displacement, want[i].displacement) << i;
    EXPECT_EQ(m->align, want[i].align) << i;
    EXPECT_EQ(m->misalign, 0) << i;
  }
  // The variable part sits in the index and the displacement stays that of d itself, which is why
  // the fourth row expects 1.
  EXPECT_NE(reference(stores[3], 0)->index, nullptr);
}

TEST(MemoryReference, VolatileAndIoMarks) {
  const char* text =
      "volatile int v; struct W { int a; volatile int b; } w; __io int port;\n"
      "void f(void) { v = 1; w.a = 2; port = 3; }\n";
  // The text is compiled twice, with volatile I/O on by default and then switched off. The first
  // two stores must come out alike both times; only the mark of the port depends on the option.
  for (bool volatile_io : {true, false}) {
    CompiledSource src(volatile_io ? std::vector<std::string>{"-w0"}
                                   : std::vector<std::string>{"-w0", "-zfe=Fno-volatile-io"},
                       text);
    const std::vector<GenRec*> stores = with_code(operations_of(src.run(), "f"), 2);
    ASSERT_EQ(stores.size(), 3u) << src.printed();
    EXPECT_TRUE(reference(stores[0], 0)->marks & kRefV);
    // The struct also has a volatile member, so this shows that the mark comes from the member
    // accessed and not from its neighbour.
    EXPECT_FALSE(reference(stores[1], 0)->marks & kRefV) << "a member that is not volatile";
    EXPECT_TRUE(reference(stores[2], 0)->access & kAccessIo);
    // The mask result is turned into a bool first, since the mark's bit need not be 1. The I/O
    // access above is expected either way.
    EXPECT_EQ((reference(stores[2], 0)->marks & kRefV) != 0, volatile_io);
  }
}

TEST(Temporaries, AddressesAreMarked) {
  CompiledSource src({"-w0"},
                     "int x, *p; void g(void); void (*fp)(void); int n;\n"
                     "void f(void) { p = &x; fp = &g; n = (int)p; }\n");
  const std::vector<GenRec*> ops = operations_of(src.run(), "f");
  const std::vector<GenRec*> addrs = with_code(ops, 5);
  ASSERT_EQ(addrs.size(), 2u) << src.printed();
  // The flags belong to the temporary in operand 0 of the address operation.
  const auto flags = [](GenRec* g) { return reinterpret_cast<StdRec*>(g->operands()[0])->flags; };
  // Masking with both flags checks the absent one too: the address of x must not carry the
  // function mark, which the address of g has in addition.
  EXPECT_EQ(flags(addrs[0]) & (kStdAddress | kStdFunctionAddress), kStdAddress);
  EXPECT_EQ(flags(addrs[1]) & (kStdAddress | kStdFunctionAddress), kStdAddress | kStdFunctionAddress);
  // An address turned into an integer is converted as an address.
  const std::vector<GenRec*> pconvs = with_code(ops, 47);
  // The program has one conversion, (int)p. It must appear as code 47 and leave no code 43 behind.
  ASSERT_EQ(pconvs.size(), 1u);
  EXPECT_EQ(with_code(ops, 43).size(), 0u);
}

TEST(AggregateInitializers, TheLiteralObjectHoldsTheInitialValues) {
  CompiledSource src({"-w0"}, "void f(void) { int a[4] = {5, 6}; }\n");
  const std::vector<GenRec*> copies = with_code(operations_of(src.run(), "f"), 64);
  ASSERT_EQ(copies.size(), 1u) << src.printed();
  // The array is filled by a single copy whose source, operand 1, refers to an object holding the
  // literal. The values are checked there, as the operations alone do not show them.
  const IrRecord* base = reference(copies[0], 1)->base;
  ASSERT_TRUE(base && base->kind == kKindVar);
  std::vector<int64_t> values;
  for (const IrRecord* r = reinterpret_cast<const VarRec*>(base)->inits; r; r = r->link) {
    // Each entry of the list is expected to hold a constant; the assertion stops the test before
    // the value is read as one.
    const IrRecord* v = reinterpret_cast<const IcdRec*>(r)->value;
    ASSERT_TRUE(v && v->kind == kKindCnt);
    values.push_back(const_int_value(reinterpret_cast<const CntRec*>(v)));
  }
  // The two values, then the zero fill of the last two elements.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], 5);
  EXPECT_EQ(values[1], 6);
  EXPECT_EQ(values[2], 0);
}

TEST(Calls, ArgumentListsAndCallFlags) {
  CompiledSource src({"-w0"},
                     "int sum(int, ...); int one(int); void none(void);\n"
                     "void f(void) { sum(1, 2, 3); one(4); none(); }\n"
                     "void g(void) { }\n");
  CcRun& run = src.run();
  // Operand 2 of a call is its argument list, so the three calls cover a variadic, a fixed and an
  // empty one.
  const std::vector<GenRec*> calls = with_code(operations_of(run, "f"), 96);
  ASSERT_EQ(calls.size(), 3u) << src.printed();
  const auto* variadic = reinterpret_cast<const AadRec*>(calls[0]->operands()[2]);
  const auto* fixed = reinterpret_cast<const AadRec*>(calls[1]->operands()[2]);
  ASSERT_TRUE(variadic && fixed);
  // The count takes in the named argument as well as the two variable ones.
  EXPECT_EQ(variadic->count, 3);
  EXPECT_TRUE(variadic->flags & lowx::kAadVariadic);
  EXPECT_FALSE(fixed->flags & lowx::kAadVariadic);
  EXPECT_EQ(calls[2]->operands()[2], nullptr) << "no argument list without arguments";
  // Only the procedure that calls is marked so.
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p)) {
    // The first letter is enough to tell the two procedures apart, as the source defines only f
    // and g. The flag must be set for f and clear for g, which has an empty body.
    const bool is_f = p->name && p->name->chars()[0] == 'f';
    EXPECT_EQ((p->co_flags & kPudCoCall) != 0, is_f);
  }
}

TEST(Calls, AnInterruptReturnTypeMarksTheCall) {
  CompiledSource src({"-w0"}, "__interrupt void tick(void); void plain(void);\nvoid f(void) { tick(); plain(); }\n");
  const std::vector<GenRec*> calls = with_code(operations_of(src.run(), "f"), 96);
  ASSERT_EQ(calls.size(), 2u) << src.printed();
  // The mark depends on the declaration of the function called, so two calls in one procedure must
  // differ.
  EXPECT_TRUE(calls[0]->flags2 & lowx::kCallInterrupt);
  EXPECT_FALSE(calls[1]->flags2 & lowx::kCallInterrupt);
}

// Nesting many thousands deep lowers completely, each level once.
TEST(DeepNesting, SumsAndNegationsThousandsDeep) {
  // With a depth of 2 the first loop would give a+(a+(a)), which is two additions. The second
  // statement nests complements in the same way.
  constexpr int kDepth = 30000;
  std::string text = "int y; void f(int a) { y = ";
  for (int i = 0; i < kDepth; ++i) text += "a+(";
  text += "a";
  text.append(kDepth, ')');
  text += "; y = ";
  for (int i = 0; i < kDepth; ++i) text += "~(";
  text += "a";
  text.append(kDepth, ')');
  text += "; }\n";
  CompiledSource src({"-w0"}, text);
  const std::vector<GenRec*> ops = operations_of(src.run(), "f");
  // An exact count shows that no level is dropped, lowered twice or folded away, even though two
  // complements in a row would cancel.
  EXPECT_EQ(with_code(ops, 9).size(), static_cast<size_t>(kDepth));
  EXPECT_EQ(with_code(ops, 51).size(), static_cast<size_t>(kDepth));
  // The nesting counter must be back at zero once everything is lowered; a level left open would
  // show here.
  EXPECT_EQ(src.run().low.depth, 0u);
}

}  // namespace
}  // namespace cc
