// The first peephole stage on small functions: the library calls it
// expands, the intrinsics it turns into operations, its value and
// address rules, the switches of option x that turn each off, and the
// dead assignments it leaves out.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/peephole/first_peephole.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// The source through the control-flow stage, f's data flow analysed;
// run() then applies the stage to f.
class Peephole : public Optimised {
 public:
  // The switches in mp reach the compile with a1 ahead of them. Afterwards f is the current
  // procedure with its coordinate ids and data flow open, so a test may inspect or edit the
  // operations first and then call stage().
  explicit Peephole(const std::string& text, const std::vector<std::string>& mp = {},
                    const std::vector<std::string>& args = {"-O", "-K2"})
      : Optimised(text, args, with_stop(mp)) {
    MpState& m = run().mp;
    // The scratch list needs a head while the data flow is built and while the stage runs; a
    // member gives it one that lives as long as the fixture.
    m.scratch = m.scratch_top = &root_;
    df_collect(run());
    m.cur_pud = proc("f");
    cid_open(run(), &m.cur_pud->h);
    df_analyse(run());
  }
  // root_ is destroyed before the Optimised base is, so the run state must let go of it first.
  ~Peephole() { run().mp.scratch = run().mp.scratch_top = nullptr; }

  void stage() { FirstPeephole(run(), run().mp.cur_pud); }

  // Every call of f gets the routine of that kind and number as callee.
  void call_routine(uint16_t number, uint8_t kind) {
    // Operand 1 of a callpe is the callee. All the calls share the one record, so a source given
    // to this helper should call nothing but the routine under test.
    IrRecord* r = cud_node_lookup(run(), number, kind);
    for (GenRec* g : ops("callpe")) op_slot(g, 1) = r;
  }

  // The list is a snapshot in block order. Ask for it again after stage(), since the stage removes
  // and rewrites operations.
  std::vector<GenRec*> ops(const std::string& name) {
    std::vector<GenRec*> list;
    for (OudRec* b : blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (operation_name(g->h.code) == name) list.push_back(g);
    return list;
  }
  // Each block's operations end with a semicolon, so a search for a run such as "cmove move"
  // matches inside one block and not across two.
  std::string text() {
    std::string s;
    for (OudRec* b : blocks("f")) s += block_ops(b) + ";";
    return s;
  }

 private:
  // The vector is taken by value, so the caller's switches are left as they were.
  static std::vector<std::string> with_stop(std::vector<std::string> mp) {
    mp.insert(mp.begin(), "a1");
    return mp;
  }
  MpScratchNode root_{nullptr, nullptr};
};

// -99999 stands for an operand that is not a constant; no test here expects it as an answer, so a
// wrong operand shows up as a mismatch.
int64_t value(const IrRecord* r) {
  return is_kind(r, kKindCnt) ? const_int_value(reinterpret_cast<const CntRec*>(r)) : -99999;
}
// Null for an operand that is no memory reference, so that a test can assert on it before reading
// its fields.
const MemRefRec* memref(const IrRecord* r) { return is_memref(r) ? reinterpret_cast<const MemRefRec*>(r) : nullptr; }

constexpr const char* kFarCopies =
    "void *memcpy(void *, const void *, unsigned int);\n"
    "char *strcpy(char *, const char *);\n";

TEST(FirstPeephole, MemcpyOfFarPointersIsOneBlockCopy) {
  Peephole u(std::string(kFarCopies) + "void f(char *p, char *q, unsigned n) { memcpy(p, q, n); }", {},
             {"-O", "-K2", "-mc", "-Klib"});
  // The call must still be there before the stage runs; otherwise the copy found below could not
  // be put down to FirstPeephole.
  ASSERT_EQ(u.ops("callpe").size(), 1u) << u.text();
  u.stage();
  EXPECT_TRUE(u.ops("callpe").empty()) << u.text();
  const auto copies = u.ops("cmove");
  ASSERT_EQ(copies.size(), 1u) << u.text();
  GenRec* c = copies[0];
  EXPECT_EQ(c->h.data_kind, kDkChar);
  const MemRefRec* to = memref(op_at(c, 0));
  const MemRefRec* from = memref(op_at(c, 1));
  ASSERT_TRUE(to && from);
  // The length rides on both descriptors and on the copy.
  EXPECT_TRUE(to->flags & kRefHasExtra);
  EXPECT_TRUE(from->flags & kRefHasExtra);
  // Compared as pointers: both descriptors must name the very record the copy holds, not just an
  // equal length.
  EXPECT_EQ(to->extra, op_at(c, 2));
  EXPECT_EQ(from->extra, op_at(c, 2));
  EXPECT_NE(op_at(c, 2), nullptr);
}

TEST(FirstPeephole, StrcpyOfLiteralCopiesUpToItsZero) {
  Peephole u(std::string(kFarCopies) + "char *r; void f(char *p) { r = strcpy(p, \"hi\"); }", {}, {"-O", "-K2", "-mc", "-Klib"});
  u.stage();
  const auto copies = u.ops("cmove");
  ASSERT_EQ(copies.size(), 1u) << u.text();
  // Two characters and the closing zero make 3.
  EXPECT_EQ(value(op_at(copies[0], 2)), 3);
  // The call's value, the destination, is still stored.
  EXPECT_TRUE(u.ops("callpe").empty()) << u.text();
  EXPECT_NE(u.text().find("cmove move"), std::string::npos) << u.text();
}

TEST(FirstPeephole, NearPointersAndSwitchedOffCallsStay) {
  struct Case {
    std::vector<std::string> mp, args;
  } cases[] = {
      {{}, {"-O", "-K2"}},                 // 16-bit pointers
      {{"x8000"}, {"-O", "-K2", "-mc", "-Klib"}},   // memcpy off
  };
  for (const Case& c : cases) {
    Peephole u(std::string(kFarCopies) + "void f(char *p, char *q, unsigned n) { memcpy(p, q, n); }", c.mp, c.args);
    u.stage();
    // The call must stay and no copy may appear beside it, or the bytes would be moved twice.
    EXPECT_EQ(u.ops("callpe").size(), 1u) << u.text();
    EXPECT_TRUE(u.ops("cmove").empty()) << u.text();
  }
}

TEST(FirstPeephole, MemsetIsOneBlockSet) {
  const std::string src = "void *memset(void *, int, unsigned int);\nvoid f(char *p) { memset(p, 0, 16); }";
  for (const char* off : {"", "x10000"}) {
    Peephole u(src, {off}, {"-O", "-K2", "-mc", "-Klib"});
    // The callee is put in by hand between the compile and the stage, so that the stage meets the
    // routine by its number.
    u.call_routine(2004, kKindLbd);
    u.stage();
    const auto sets = u.ops("cset");
    // With x10000 given, no block set may appear.
    if (*off) {
      EXPECT_TRUE(sets.empty()) << u.text();
      continue;
    }
    ASSERT_EQ(sets.size(), 1u) << u.text();
    EXPECT_EQ(sets[0]->h.data_kind, kDkU1);
    // Operand 1 is the fill value; the length is read from the extra part of the destination's
    // descriptor.
    EXPECT_EQ(value(op_at(sets[0], 1)), 0);
    const MemRefRec* to = memref(op_at(sets[0], 0));
    ASSERT_TRUE(to);
    EXPECT_EQ(value(to->extra), 16);
    EXPECT_TRUE(u.ops("callpe").empty()) << u.text();
  }
}

TEST(FirstPeephole, StrcmpOfTwoLiteralsIsItsAnswer) {
  struct Case {
    const char* a;
    const char* b;
    // The answer is -1, 0 or 1 and not a byte difference. Bytes compare as unsigned: the doubled
    // backslash leaves \xff in the compiled source, and 255 against 97 for 'a' gives 1, where a
    // signed char would give -1.
    int64_t answer;
  } cases[] = {{"ab", "ac", -1}, {"ab", "ab", 0}, {"b", "ab", 1}, {"", "a", -1}, {"\\xff", "a", 1}};
  for (const Case& c : cases) {
    Peephole u(std::string("int strcmp(const char *, const char *);\nint r; void f(void) { r = strcmp(\"") + c.a +
               "\", \"" + c.b + "\"); }");
    u.call_routine(2036, kKindLbd);
    u.stage();
    EXPECT_TRUE(u.ops("callpe").empty()) << c.a << " " << c.b << " " << u.text();
    bool found = false;
    // The answer has to turn up as the source of a move, in place of the call's value.
    for (GenRec* m : u.ops("move"))
      if (value(op_at(m, 1)) == c.answer) found = true;
    EXPECT_TRUE(found) << c.a << " " << c.b << " " << u.text();
  }
}

TEST(FirstPeephole, IntrinsicAbsIsTheOperation) {
  for (const char* off : {"", "x80000"}) {
    Peephole u("int abs(int);\nint r; void f(int a) { r = abs(a); }", {off});
    u.call_routine(22, kKindInd);
    u.stage();
    // The two counts are opposites: either the operation has replaced the call, or x80000 was
    // given and the call is left alone.
    EXPECT_EQ(u.ops("abs").size(), *off ? 0u : 1u) << u.text();
    EXPECT_EQ(u.ops("callpe").size(), *off ? 1u : 0u) << u.text();
  }
}

TEST(FirstPeephole, MultiplyBy204OfLong) {
  Peephole u("long r; void f(long x) { r = (x + 1) * 204; }");
  u.stage();
  const auto mults = u.ops("mult");
  // 204 is 3 * 17 * 4, and the 17 is made as 16 + 1. With x = 1 the product of 2 goes 2 * 3 = 6, 6
  // * 16 = 96, 96 + 6 = 102, 102 * 4 = 408.
  ASSERT_EQ(mults.size(), 3u) << u.text();
  EXPECT_EQ(value(op_at(mults[0], 2)), 3);
  EXPECT_EQ(value(op_at(mults[1], 2)), 16);
  EXPECT_EQ(value(op_at(mults[2], 2)), 4);
  // One add is the x + 1 of the source, the other joins the 3-fold and the 48-fold value.
  EXPECT_EQ(u.ops("add").size(), 2u) << u.text();
  // An int product, and one of a variable in memory, are left as they are.
  for (const char* src : {"int r; void f(int x) { r = (x + 1) * 204; }", "long r; void f(long x) { r = x * 204; }"}) {
    Peephole v(src);
    v.stage();
    EXPECT_EQ(v.ops("mult").size(), 1u) << src << " " << v.text();
  }
}

TEST(FirstPeephole, DifferenceComparedWithZero) {
  struct Case {
    const char* source;
    std::vector<std::string> mp;
    // Whether the subtraction should go and the branch compare a with b itself. For unsigned
    // operands 1 - 2 wraps to a large value, which is above 0 although 1 > 2 is false, so the >
    // test must stay while the != test may change.
    bool rewritten;
  } cases[] = {
      {"int g(void); int f(int a, int b) { if (a - b < 0) return g(); return 0; }", {}, true},
      {"int g(void); int f(int a, int b) { if (0 > a - b) return g(); return 0; }", {}, true},
      {"int g(void); int f(int a, int b) { if (a - b < 0) return g(); return 0; }", {"x2000000"}, false},
      // Unsigned: only equality carries over.
      {"int g(void); int f(unsigned a, unsigned b) { if (a - b > 0) return g(); return 0; }", {}, false},
      {"int g(void); int f(unsigned a, unsigned b) { if (a - b != 0) return g(); return 0; }", {}, true},
  };
  for (const Case& c : cases) {
    Peephole u(c.source, c.mp);
    const std::string before = u.text();
    u.stage();
    // Each source has a single subtraction, so one sub left over means that the branch still tests
    // the difference.
    const bool sub_left = u.ops("sub").size() == 1;
    EXPECT_EQ(!sub_left, c.rewritten) << c.source << "\n" << before << "\n" << u.text();
    for (OudRec* b : u.blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (kOperations[g->h.code].flags == kOpCompareBranch && c.rewritten) {
          // Once rewritten, the branch must have a variable on both sides; a temporary or the
          // constant 0 here would mean that the old test is still in place.
          EXPECT_TRUE(is_kind(op_at(g, 1), kKindVar) && is_kind(op_at(g, 2), kKindVar)) << c.source << u.text();
        }
  }
}

// A direct compare would read the operand after its change. In the second source i = 10 becomes 3,
// and 3 > 0 goes on, whereas comparing the new i with 7 would stop the loop.
TEST(FirstPeephole, DifferenceWithAChangedOperandStays) {
  for (const char* src : {"int g(void); int f(int a, int b) { int t = a - b; a = g(); if (t < 0) return a; return 0; }",
                          // The difference overwrites its own operand.
                          "int g(int); void f(int i) { do { g(i); i -= 7; } while (i > 0); }"}) {
    Peephole u(src);
    u.stage();
    // Set when a branch still has the constant 0 as its second value, the sign that the difference
    // itself is tested.
    bool zero = false;
    for (OudRec* b : u.blocks("f"))
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (kOperations[g->h.code].flags == kOpCompareBranch && value(op_at(g, 2)) == 0) zero = true;
    EXPECT_TRUE(zero) << src << " " << u.text();
  }
}

TEST(FirstPeephole, IncrementSunkOnlyWithItsSwitch) {
  // g takes the old v, so the copy has to come before the add. The add may then stand anywhere up
  // to h's read of v, and that is the freedom X2 makes use of.
  const char* src = "int w; void g(int); void h(int); void f(void) { int v = w; g(v++); h(v); }";
  for (bool on : {false, true}) {
    Peephole u(src, {on ? "X2" : ""});
    u.stage();
    const std::string ops = u.text();
    // The increment follows the copy, or stands just before h's read of v.
    EXPECT_EQ(ops.find(on ? "move callpe add move callpe" : "move add callpe move callpe") != std::string::npos, true)
        << on << " " << ops;
  }
}

TEST(FirstPeephole, CopyForwardingWritesTheTarget) {
  for (const char* off : {"", "x200000", "j"}) {
    Peephole u("int g(int); void f(int a) { int x; x = g(a); g(x); }", {off});
    u.stage();
    // Operand 0 of a callpe receives its value. A variable there means that the call writes x
    // directly, with no temporary and no move between them.
    bool forwarded = false;
    for (GenRec* c : u.ops("callpe"))
      if (is_kind(op_at(c, 0), kKindVar)) forwarded = true;
    // Both x200000 and j turn the forwarding off.
    EXPECT_EQ(forwarded, !*off) << off << " " << u.text();
  }
}

TEST(FirstPeephole, ConversionRoundTripReadsACopy) {
  // int to double and back: a move of a copy of the int; double to float
  // of the same: a conversion of the int itself.
  Peephole u("double d; float r; int s; void f(int a) { d = a; s = (int)(double)a; r = (float)(double)a; }");
  const std::string before = u.text();
  u.stage();
  // A conv carries the kind it converts from, so this counts the two casts back out of double and
  // not the widenings of a, of which the one for d has to stay.
  int from_double = 0, moves_of_copy = 0;
  for (GenRec* c : u.ops("conv")) from_double += c->h.data_kind == kDkR8;
  for (GenRec* m : u.ops("move")) moves_of_copy += is_kind(op_at(m, 1), kKindPrg);
  EXPECT_EQ(from_double, 0) << before << "\n" << u.text();
  EXPECT_EQ(moves_of_copy, 1) << before << "\n" << u.text();
  Peephole off("double d; float r; int s; void f(int a) { d = a; s = (int)(double)a; r = (float)(double)a; }",
               {"x400000"});
  off.stage();
  int kept = 0;
  for (GenRec* c : off.ops("conv")) kept += c->h.data_kind == kDkR8;
  // With x400000 the casts to int and to float both still start from the double.
  EXPECT_EQ(kept, 2) << off.text();
}

TEST(FirstPeephole, AddressCarriedIntoAccesses) {
  for (const char* off : {"", "x1000000"}) {
    Peephole u("int g(void); int f(void) { int x; int *p = &x; *p = g(); return *p + 1; }", {off});
    u.stage();
    // Through p's address the accesses reach x itself.
    EXPECT_EQ(u.ops("store").empty(), !*off) << off << " " << u.text();
    EXPECT_EQ(u.ops("load").empty(), !*off) << off << " " << u.text();
  }
}

// The front end forms p + i into the access itself; the load here reads
// through the sum's temporary as a pointer computed apart would be read.
TEST(FirstPeephole, SumFoldsIntoTheAccess) {
  struct Case {
    const char* source;
    const char* off;
    bool folded, indexed;
    // The constant of the sum is added to that of the access: 5 + 3 = 8 and -5 + 3 = -2. A
    // variable i becomes the index instead and leaves the 3 as it is.
    int32_t displacement;
  } cases[] = {
      {"int f(char *p, int i) { char *q = p + i; return q[3]; }", "", true, true, 3},
      {"int f(char *p, int i) { char *q = p + i; return q[3]; }", "x800000", false, false, 3},
      {"int f(char *p) { char *q = p + 5; return q[3]; }", "", true, false, 8},
      {"int f(char *p) { char *q = p - 5; return q[3]; }", "", true, false, -2},
  };
  for (const Case& c : cases) {
    // x200000 goes with each case to keep copy forwarding off, so that the sum still reaches q by
    // way of a temporary and a move.
    Peephole u(c.source, {c.off, "x200000"});
    auto loads = u.ops("load");
    auto copies = u.ops("move");
    ASSERT_EQ(loads.size(), 1u) << u.text();
    // The move that copies the sum's temporary into the variable q; its source is the base the
    // load is given below.
    GenRec* q = nullptr;
    for (GenRec* m : copies)
      if (is_kind(op_at(m, 0), kKindVar) && is_kind(op_at(m, 1), kKindStd)) q = m;
    ASSERT_TRUE(q) << u.text();
    auto* m = const_cast<MemRefRec*>(memref(op_at(loads[0], 1)));
    // The load must start out reading through q, or the edit that follows would change some other
    // access.
    ASSERT_TRUE(m && m->base == op_at(q, 0)) << u.text();
    m->base = op_at(q, 1);
    u.stage();
    // Looked up afresh, since the stage may have put another load or descriptor in place of the
    // one edited above.
    loads = u.ops("load");
    m = const_cast<MemRefRec*>(memref(op_at(loads[0], 1)));
    ASSERT_TRUE(m);
    // A folded access is based on the variable p again; one left alone still has the temporary as
    // its base.
    EXPECT_EQ(is_kind(m->base, kKindVar), c.folded) << c.source << " " << c.off << " " << u.text();
    EXPECT_EQ(m->index != nullptr, c.indexed) << c.source << " " << c.off << " " << u.text();
    EXPECT_EQ(m->displacement, c.displacement) << c.source << " " << c.off;
  }
}

TEST(FirstPeephole, DeadAssignmentsOfTheBlockGo) {
  Peephole u("int f(int a) { int x; x = a + 1; x = a + 2; return x; }");
  u.stage();
  // a + 1 is overwritten before x is read, so of the two adds just a + 2 is left.
  EXPECT_EQ(u.ops("add").size(), 1u) << u.text();
  // A global's last value is read after the procedure.
  Peephole v("int x; void f(int a) { x = a + 1; }");
  v.stage();
  EXPECT_EQ(v.ops("add").size(), 1u) << v.text();
}

}  // namespace
}  // namespace cc
