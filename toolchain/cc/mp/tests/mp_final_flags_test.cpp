// The last pass over the unit: floating compiler variables go back to
// variables while integer ones stay, and a counted loop whose known start
// passes its test loses the jump that entered it at the test.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/tests/mp_fixture.h"

namespace cc {
namespace {

// Walks the whole procedure, so the result covers operations outside the loop under test too. A
// name with no procedure gives an empty block list and therefore 0.
int count_ops(Optimised& c, const std::string& proc, unsigned code) {
  int n = 0;
  for (OudRec* b : c.blocks(proc))
    for (GenRec* g = first_op(b); g; g = next_op(g)) n += g->h.code == code;
  return n;
}

TEST(FinalFlags, FloatingCompilerVariablesBecomeVariablesIntegerOnesStay) {
  Optimised c(R"(double g; long h;
void f(double x, long y, int k) {
  double d = x * x; long l = y * y;
  if (k) { g = d + 1.0; h = l + 1; } else { g = d - 1.0; h = l - 1; }
})",
              {"-O", "-K3"});
  PudRec* p = c.proc("f");
  ASSERT_NE(p, nullptr);
  bool float_prg = false, int_prg = false;
  for (const IrRecord* r = p->prgs; r; r = r->link) {
    float_prg |= r->data_kind == kDkR4 || r->data_kind == kDkR8;
    int_prg |= r->data_kind == kDkI4;
  }
  EXPECT_FALSE(float_prg);
  EXPECT_TRUE(int_prg);
  // Set once an automatic double variable turns up as an operand. Without it the test would also
  // pass if the double values had simply disappeared from the operations.
  bool r8_operand_var = false;
  for (OudRec* b : c.blocks("f"))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) {
        // An operand slot can be null, so both checks below test the pointer first. The kind is
        // also tested before the cast, as only a kKindVar record may be read as a VarRec.
        const IrRecord* o = g->operands()[i];
        ASSERT_FALSE(o && o->kind == kKindPrg && (o->data_kind == kDkR4 || o->data_kind == kDkR8));
        if (o && o->kind == kKindVar && o->data_kind == kDkR8 &&
            reinterpret_cast<const VarRec*>(o)->area == kAreaAutomatic)
          r8_operand_var = true;
      }
  EXPECT_TRUE(r8_operand_var);
}

// The fg bytes of the procedure's accesses, in order.
std::string access_flags(Optimised& c, const std::string& proc) {
  // A space follows each value, so "3 " means exactly one access with fg 3, and an empty string
  // means that no access was found.
  std::string out;
  for (OudRec* b : c.blocks(proc))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
        if (is_memref(g->operands()[i]))
          out += std::to_string(reinterpret_cast<const MemRefRec*>(g->operands()[i])->fg) + " ";
  return out;
}

TEST(FinalFlags, AnInvariantAccessInALoopHeadGetsItsOffsetAndAWrittenArrayNone) {
  Optimised c(R"(int a[100], b[100];
int sum(int n, int k) { int i, s = 0; for (i = 0; i < n; i++) s += a[k]; return s; }
void fill(int n, int k) { int i; for (i = 0; i < n; i++) b[k] = i; })",
              {"-O", "-K3"});
  // A zero offset is given as 3: 0 would mean "not set".
  EXPECT_EQ(access_flags(c, "sum"), "3 ");
  // The loop stores into b, so its base counts as defined in the region; IsCandidate refuses the
  // access and fg keeps its 0.
  EXPECT_EQ(access_flags(c, "fill"), "0 ");
}

struct EntryCase {
  const char* loop;
  // Counts every goto left in f, so a case's loop text must bring in no other jump.
  int jumps_left;
};

class LoopEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LoopEntry, TheJumpGoesOnlyWhenTheStartPassesTheTest) {
  const EntryCase& e = GetParam();
  // The wrapper declares whatever the loop texts use: gi, i, u, k and both functions. A new case
  // has to keep to these names or extend the wrapper.
  Optimised c(std::string("int gi; void use(int); void set(void);\nvoid f(int k) {\n  int i; unsigned u;\n  ") + e.loop +
                  "\n}",
              {"-O", "-K3", "-Kloopcond"});
  EXPECT_EQ(count_ops(c, "f", kGoGoto), e.jumps_left) << e.loop;
}

// The known start is put into the test: 0 < 10 holds, so the entry jump goes and 0 remain, while
// 10 < 5 fails and the jump must stay to skip the body. A start copied from k is unknown, and
// set() may change the global gi before the test, so those jumps stay as well.
INSTANTIATE_TEST_SUITE_P(
    Starts, LoopEntry,
    ::testing::Values(EntryCase{"for (i = 0; i < 10; i++) use(i);", 0},
                      EntryCase{"for (i = 10; i < 5; i++) use(i);", 1},
                      EntryCase{"for (i = -1; i < 5; i++) use(i);", 0},
                      // -1 is 65535 to an unsigned test.
                      EntryCase{"for (u = 65535u; u < 5u; u++) use(u);", 1},
                      EntryCase{"for (i = 3; i != 3; i++) use(i);", 1},
                      EntryCase{"for (i = 0, i = k; i < 4; i++) use(i);", 1},
                      EntryCase{"for (gi = 0, set(); gi < 5; gi++) use(gi);", 1},
                      // The first test's call must still run.
                      EntryCase{"for (i = 0; set(), i < 10; i++) use(i);", 1}));

TEST(LoopEntryFold, TheEntryBlockFlowsIntoTheTopAfterTheFold) {
  Optimised c("void use(int);\nvoid f(void) { int i; for (i = 0; i < 10; i++) use(i); }", {"-O", "-K3", "-Kloopcond"});
  PudRec* p = c.proc("f");
  ASSERT_NE(p, nullptr);
  const IodRec* loop = reinterpret_cast<IodRec*>(p->iods)->child;
  ASSERT_NE(loop, nullptr);
  // The two checks below read through prev, so a missing block before the top has to end the test
  // here.
  ASSERT_NE(loop->top->prev, nullptr);
  EXPECT_TRUE(has_successor(loop->top->prev, loop->top));
  // An edge still leading to the test at the bottom would make this 2.
  EXPECT_EQ(loop->top->prev->successor_count, 1);
}

}  // namespace
}  // namespace cc
